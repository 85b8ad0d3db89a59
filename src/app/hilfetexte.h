/*
 * Holds the help window's topic titles and texts as compile-time tables of string views, indexed
 * first by language and then by topic. Both tables share the shape THilfeTabelle, so a title and
 * its body sit at the same two indices: for example, Hilfethemen[1][2] and Hilfetexte[1][2] are
 * the English title and text of the third topic. Nothing here is computed or allocated at run
 * time. The views point at string literals with static storage, so they stay valid for the whole
 * run of the program and can be handed out freely.
 */
#pragma once
// The six help topics, [language][topic] with language 0 German and 1
// English. Lines of a text are joined by single CR characters. UTF-8.

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvan {

// Sets the inner array size of both tables. Adding a topic means raising this and adding a title
// and a text for each of the two languages. An initializer with more strings than this fails to
// compile.
inline constexpr size_t HilfethemenAnzahl = 6;

using THilfeTabelle = std::array<std::array<std::string_view, HilfethemenAnzahl>, 2>;

// The outer braces wrap the std::array's inner C array. The first inner group is therefore
// language 0 and the second language 1, each group holding the titles in topic order.
inline constexpr THilfeTabelle Hilfethemen{{
    {"Performance", "Material im Tandem", "Zauberschach", "Grafikfehler",
     "Über Netzwerk/Internet spielen", "Rollenspielschach"},
    {"Performance", "Reserver for Bughouse", "Enchantment chess", "Graphical errors",
     "Play on network/internet", "Roleplay chess"},
}};

// Each body is one view whose lines are separated by lone CR characters. Adjacent literals merge
// at compile time, so the first German text is a single view of three CR-separated lines. Escaped
// quotes keep option names quoted in the text as shown. Code that shows a body line by line must
// split or convert on CR itself, since no LF is present.
inline constexpr THilfeTabelle Hilfetexte{{
    {
        "Läuft das Programm zu langsam, helfen zwei Einstellungen:\r"
        "1. Schalte in den Optionen \"Mögliche Züge und Hilfen auf dem Brett anzeigen\" aus.\r"
        "2. Schalte im Tandem \"Matt einsetzen\" ein.",

        "Eine geschlagene Figur bekommt der Mitspieler im Team, der die wenigsten Figuren "
        "zum Einsetzen hat.\r"
        "Wer im Schach steht, zählt dabei drei Figuren weniger. So erhält er bis zu drei "
        "Figuren, bevor ein anderer Mitspieler eine bekommt.",

        "Jede Figur hat eine besondere Aktion. Sie beginnt mit einem Rechtsklick auf ein "
        "geeignetes Feld.\r"
        "Bauer: explodiert und trifft dabei auch eigene Figuren; eine versteinerte Figur, die "
        "er berührt, wird befreit.\r"
        "Springer: schlägt zwei Felder weit zu, ohne sich zu bewegen.\r"
        "Läufer: schießt einen Laser ein Feld weit schräg.\r"
        "Turm: versteinert alle Figuren um sich herum; sie können dann weder handeln noch "
        "geschlagen werden.\r"
        "Dame: heilt im Rollenspiel verbündete Figuren.\r"
        "König: erschafft einmal im Spiel einen Bauern.",

        "Auf manchen Computern kann es beim Spiel gegen den Computer zu Fehlern in der "
        "Darstellung kommen.\r"
        "In Netzwerkspielen treten sie nicht auf.",

        "Zorvan kann über ein lokales Netzwerk oder über das Internet gespielt werden.\r"
        "Die Firewall muss Zorvan durchlassen.\r"
        "Wer hinter einem Router sitzt, kann das VPN-Programm Hamachi benutzen (zu finden auf "
        "der Seite von Hamachi), oder der Gastgeber leitet den Port 80 weiter.\r"
        "Alle Spieler sollten dieselbe, am besten die neueste Version von Zorvan benutzen.",

        "Im Rollenspielschach hat jede Figur Angriff, Panzerung und Lebenspunkte.\r"
        "Alle drei Stufen steigen ihre Werte.",
    },
    {
        "If the program runs too slowly, two settings help:\r"
        "1. Switch off \"Show all possible moves\" in the options.\r"
        "2. In bughouse, switch on \"Checkmate by placing a piece\".",

        "A captured piece goes to the teammate who has the fewest pieces in hand.\r"
        "A player in check counts three pieces fewer, so he receives up to three pieces "
        "before any other teammate gets one.",

        "Every piece has an extra action, started by a right click on a suitable square.\r"
        "Pawn: explodes, hitting your own pieces too, and frees a petrified piece it touches.\r"
        "Knight: strikes two squares ahead without moving.\r"
        "Bishop: fires a laser one square diagonally.\r"
        "Rook: petrifies all pieces around it; they can then neither act nor be captured.\r"
        "Queen: heals allied pieces in roleplay.\r"
        "King: creates a pawn once per game.",

        "On some computers, drawing errors may occur when playing against the computer.\r"
        "They do not occur in network games.",

        "Zorvan can be played over a local network or over the internet.\r"
        "Your firewall must let Zorvan through.\r"
        "Players behind a router may use the VPN tool Hamachi (see the Hamachi download "
        "page), or the host may forward port 80.\r"
        "Everyone should use the same version of Zorvan, preferably the newest.",

        "In roleplay chess every piece has attack, armour and hit points.\r"
        "Its values rise every three levels.",
    },
}};

}  // namespace zorvan
