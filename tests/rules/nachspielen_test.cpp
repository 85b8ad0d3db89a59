// A finished tandem match with shuffled seating, saved, loaded, rebuilt and
// replayed through the rules, ends where the played match ended.

#include <gtest/gtest.h>

#include "dateitest.h"
#include "rules/ausfuehrung.h"
#include "rules/neuesspiel.h"
#include "rules/notation.h"
#include "rules/zugliste.h"
#include "rules/partie.h"
#include "testspiele.h"

namespace zorvan {
namespace {

// One move of the script: on a board, by the player of a colour; a board move
// from a square, or a drop of a kind from his hand.
struct TSchritt {
    int brett;
    int farbe;
    bool einsetzen;
    TFigurArt art;  // drops only
    TPunkt von;     // board moves only
    TPunkt nach;
};

// Squares as in chess notation: file letter, rank; x = 0 is file h.
TPunkt F(const char* feld) { return {7 - (feld[0] - 'a'), feld[1] - '1'}; }

TSchritt Z(int brett, int farbe, const char* von, const char* nach) {
    return {brett, farbe, false, Bauer, F(von), F(nach)};
}
TSchritt E(int brett, int farbe, TFigurArt art, const char* nach) {
    return {brett, farbe, true, art, {-1, -1}, F(nach)};
}

int32_t SpielerMitFarbe(const TTandemBrett& spiel, int brett, int farbe) {
    for (int32_t index : spiel.bretter[static_cast<size_t>(brett)].sitze) {
        if (spiel.spieler[static_cast<size_t>(index)].farbe == farbe) return index;
    }
    ADD_FAILURE() << "nobody plays colour " << farbe << " on board " << brett;
    return -1;
}

TZug ZugFuer(const TTandemBrett& spiel, const TSchritt& s) {
    const TBrett& brett = spiel.bretter[static_cast<size_t>(s.brett)];
    const int32_t spieler = SpielerMitFarbe(spiel, s.brett, s.farbe);
    TZug zug;
    for (const TFigur& f : brett.figuren) {
        const bool passt = s.einsetzen ? (f.existiert && f.inHand && !f.geschlagen &&
                                          f.besitzer == spieler && f.art == s.art)
                                       : (f.existiert && !f.inHand && f.x == s.von.x && f.y == s.von.y);
        if (passt) {
            ZugAusFigur(zug, f);
            zug.nach = {static_cast<int8_t>(s.brett), s.nach.x, s.nach.y, false};
            return zug;
        }
    }
    ADD_FAILURE() << "no piece for the move on board " << s.brett;
    return zug;
}

// Moves carry no colour in the file; the rest of each list must agree. The file
// keeps each player's rating as it stood when the game was saved, that is after
// the finished match's update, so the replay's own update starts from there:
// ratings are left out of the comparison.
void FarbenVergessen(TMitschrift& m) {
    for (TZug& z : m.zuege) z.farbe = -1;
}
TTandemBrett Vergleichbar(TTandemBrett spiel) {
    for (TSpieler& s : spiel.spieler) {
        s.wertung = 0.0;
        s.wertungsAenderung = 0.0;
        s.teamAnteil = 0.0;
    }
    FarbenVergessen(spiel.mitschrift);
    for (TBrett& b : spiel.bretter) {
        FarbenVergessen(b.mitschrift);
        for (TFigur& f : b.figuren) FarbenVergessen(f.mitschrift);
    }
    return spiel;
}

TEST(Nachspielen, FinishedTandemMatchWithShuffledSeatingEndsTheSame) {
    TSpielOptionen o;  // tandem, partners receive captures, two boards
    o.Durchmischen = true;
    o.Zeitbonus = 3;
    o.Startwert = 20261212;
    o.Zufall.x = o.Startwert;
    const TSpielerListe liste = test::Spieler({1, 2, 1, 2});
    TTandemBrett spiel = test::Spiel(o, liste);
    std::vector<std::string> reihenfolge;
    for (const TSpieler& s : spiel.spieler) reihenfolge.push_back(s.name);
    ASSERT_NE(reihenfolge, (std::vector<std::string>{"P0", "P1", "P2", "P3"}))
        << "the seed should shuffle the players";

    // Board 1: black takes a white pawn, which goes to his partner (white on
    // board 0), who drops it. Board 0 ends in the scholar's mate, a contact
    // mate that no drop could block.
    const TSchritt skript[] = {
        Z(0, 0, "e2", "e4"), Z(1, 0, "e2", "e4"), Z(0, 1, "e7", "e5"), Z(1, 1, "d7", "d5"),
        Z(0, 0, "f1", "c4"), Z(1, 0, "b1", "c3"), Z(0, 1, "b8", "c6"), Z(1, 1, "d5", "e4"),
        Z(0, 0, "d1", "h5"), Z(0, 1, "g8", "f6"), E(0, 0, Bauer, "a3"), Z(0, 1, "a7", "a6"),
        Z(0, 0, "h5", "f7"),
    };
    for (const TSchritt& s : skript) {
        TZug zug = ZugFuer(spiel, s);
        ASSERT_TRUE(ZugAusfuehrenWennErlaubt(spiel, zug)) << "move " << spiel.mitschrift.anzahl + 1;
    }
    ASSERT_EQ(spiel.mitschrift.anzahl, 13);
    EXPECT_TRUE(spiel.mitschrift.zuege[7].flags & FlagSchlag);
    EXPECT_TRUE(spiel.mitschrift.zuege[10].flags & FlagEinsetzen);
    EXPECT_TRUE(spiel.mitschrift.zuege[12].flags & FlagMatt);
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(SpielerMitFarbe(spiel, 0, 1))].zustand,
              ZustandSchachmatt);
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(SpielerMitFarbe(spiel, 0, 0))].zustand,
              ZustandGewonnen);
    EXPECT_EQ(spiel.teamPunkte[1], 1.0);
    EXPECT_EQ(spiel.phase, PhaseBeendet);

    EXPECT_EQ(ZugNotation(spiel, spiel.mitschrift.zuege[7], 0, true), "8. [2s]d5xe4");
    EXPECT_EQ(ZugNotation(spiel, spiel.mitschrift.zuege[10], 1, false), "11. [1w]~a3");
    EXPECT_EQ(ZugNotation(spiel, spiel.mitschrift.zuege[12], 0, true), "13. [1w]Dh5xf7#");
    EXPECT_EQ(ZugNotation(spiel, spiel.mitschrift.zuege[12], 1, false), "13. [1w]Qf7x#");

    // Saved, loaded and rebuilt as the replay does it.
    test::TempOrdner ordner;
    const std::string datei = ordner.datei("tandem.par");
    TPartie partie;
    PartieAusSpiel(spiel, partie);
    std::string fehler;
    ASSERT_TRUE(PartieSpeichern(partie, datei, fehler)) << fehler;
    TPartie geladen;
    ASSERT_TRUE(PartieLaden(geladen, datei, fehler)) << fehler;
    TTandemBrett neu;
    SpielAusPartie(neu, geladen);
    for (size_t i = 0; i < neu.spieler.size(); ++i) EXPECT_EQ(neu.spieler[i].name, reihenfolge[i]);
    const TMitschrift zuege = neu.mitschrift;
    // The loaded moves carry no colour; their notation still names it.
    for (size_t i = 0; i < zuege.zuege.size(); ++i) {
        EXPECT_EQ(zuege.zuege[i].farbe, -1);
        for (uint8_t sprache : {0, 1}) {
            EXPECT_EQ(ZugNotation(neu, zuege.zuege[i], sprache, true),
                      ZugNotation(spiel, spiel.mitschrift.zuege[i], sprache, true));
        }
    }
    MitschriftLeeren(neu.mitschrift);
    for (const TZug& gespeichert : zuege.zuege) {
        TZug zug = gespeichert;
        ASSERT_TRUE(ZugAusfuehrenWennErlaubt(neu, zug)) << "replayed move " << gespeichert.index + 1;
    }

    EXPECT_EQ(neu.phase, PhaseBeendet);
    EXPECT_EQ(neu.teamPunkte, spiel.teamPunkte);
    for (size_t b = 0; b < spiel.bretter.size(); ++b) {
        EXPECT_EQ(test::Bild(neu.bretter[b]), test::Bild(spiel.bretter[b])) << "board " << b;
    }
    for (size_t i = 0; i < spiel.spieler.size(); ++i) {
        EXPECT_EQ(neu.spieler[i].zustand, spiel.spieler[i].zustand) << i;
        EXPECT_EQ(neu.spieler[i].uhr, spiel.spieler[i].uhr) << i;
    }
    // Everything else too: pieces, hands, slots, move lists, generator.
    const TTandemBrett a = Vergleichbar(neu), b = Vergleichbar(spiel);
    EXPECT_EQ(a.bretter, b.bretter);
    EXPECT_EQ(a.spieler, b.spieler);
    EXPECT_EQ(a.optionen, b.optionen);

    // A rebuild by a new game on the stored list shuffles it once more: other
    // players sit on the seats, so the replay is refused or the moves are
    // credited to the wrong players.
    TTandemBrett neuGemischt;
    neuGemischt.optionen = geladen.optionen;
    NeuesSpiel(neuGemischt, geladen.spieler);
    int abgelehnt = 0;
    for (const TZug& gespeichert : zuege.zuege) {
        TZug zug = gespeichert;
        if (!ZugAusfuehrenWennErlaubt(neuGemischt, zug)) ++abgelehnt;
    }
    EXPECT_TRUE(abgelehnt > 0 || Vergleichbar(neuGemischt).spieler != b.spieler);
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace zorvan
