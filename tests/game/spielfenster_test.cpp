// The game window's start, clocks and closing, its menu "Aktion" with the
// draw panel and the status banner, the enabling of its menus, the panel
// layout and the role-play panel; real widgets driven offscreen.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>
#include <tuple>

#include "../app/apptest.h"
#include "engine/computerthread.h"
#include "fenstertest.h"
#include "game/aktionen.h"
#include "game/brettflaeche.h"
#include "game/form5.h"
#include "game/netzanbindung.h"
#include "game/statistikdialog.h"
#include "game/uhren.h"
#include "gezeigt.h"
#include "lobby/einzelspiel.h"
#include "rules/partieende.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

// Q builds the QString from the view's explicit byte count as UTF-8, so the view need not end in a
// null byte and German texts such as "Weiß" or "Möchten" compare equal to the widgets' own texts.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An ACT as the window hands it to the network link: seat, kind, argument.
using TAct = std::tuple<int32_t, int32_t, int32_t>;

// Act reads the i-th recorded action with at(), which throws if fewer were recorded; callers
// therefore assert the count first and then compare the whole (seat, kind, argument) triple at
// once.
TAct Act(const TNetzAufzeichnung& netz, size_t i) {
    const TNetzAufzeichnung::TAktion& a = netz.aktionen.at(i);
    return {a.spieler, a.art, a.argument};
}

// A plain chess game of P0 (own, white) against P1, shown.
struct Zweier {
    // netz records every ACT the window hands to the network link; it is attached only after the
    // window is shown, so nothing sent during showing is recorded.
    TNetzAufzeichnung netz;
    TFenster f;
    TForm2* form = nullptr;

    // The steps run in a fixed order: the two-player chess game is set up first, then the own seat
    // is chosen, then the mode is set, then the window is shown and finally the recorder is
    // attached. Passing 255 as eigener leaves the window with no own seat (KeinSpieler).
    explicit Zweier(uint8_t modus = NetzLokal, int eigener = 0) {
        f.Zweierpartie(Schach(), 0);
        f.EigenerSpieler(eigener);
        f.kontext->Netzmodus = modus;
        form = &f.Zeigen();
        form->NetzAnbindungSetzen(&netz);
    }
    TTandemBrett& Spiel() { return f.Spiel(); }
    // Ich indexes spieler by the own seat with no bounds check, so it is only usable while an own
    // seat is set.
    TSpieler& Ich() { return Spiel().spieler[f.kontext->EigeneIdentitaet.spielerIndex]; }
    int32_t Ich_() const { return f.kontext->EigeneIdentitaet.spielerIndex; }
    // Gegner relies on there being exactly seats 0 and 1: an own seat of 0 gives 1 and an own seat
    // of 1 gives 0.
    int32_t Gegner() { return 1 - Ich_(); }
    QAction* Eintrag(int32_t i) { return form->AktionsEintrag(i); }
};

// --- Clocks and tick ---

TEST(Spielfenster, TickCountsDownToForfeitAndRefreshesPauseItemAndBanner) {
    // White's clock starts at 1 second. The first tick brings it to 0 while white is still
    // playing; only the second tick, at zero, forfeits and ends the match. After that, further
    // ticks must leave the whole game unchanged.
    Zweier z;
    TForm2& form = *z.form;
    form.UhrenZuordnen();
    form.UhrenSichtbarkeitAngleichen();
    form.Timer1()->start();
    form.PauseAnzeigeAngleichen();
    EXPECT_FALSE(form.StatusBild()->isVisible());
    // The side to move on board 0 is the one whose clock the tick counts down.
    const int32_t weiss = z.Spiel().bretter[0].amZug;
    z.Spiel().spieler[static_cast<size_t>(weiss)].uhr = 1;
    // Clock slot 0 shows the own seat and slot 1 the other seat, so white's clock is slot 0
    // exactly when white is the own seat; the assert confirms that UhrenZuordnen made this
    // assignment.
    const TUhr& uhr = form.Uhren()[static_cast<size_t>(weiss == z.Ich_() ? 0 : 1)];
    ASSERT_EQ(uhr.spieler, weiss);

    // First tick: 1 second becomes 0, but reaching zero alone does not forfeit, and pausing is
    // still allowed.
    form.Timer1Timer();
    EXPECT_EQ(z.Spiel().spieler[static_cast<size_t>(weiss)].uhr, 0);
    EXPECT_EQ(uhr.label->text(), "00:00");
    EXPECT_EQ(z.Spiel().spieler[static_cast<size_t>(weiss)].zustand, ZustandSpielt);
    EXPECT_TRUE(z.Eintrag(EintragPause)->isEnabled());

    // Second tick with the clock already at 0: white is marked out of time, the phase becomes
    // finished, pausing turns off and the status banner appears.
    form.Timer1Timer();
    EXPECT_EQ(z.Spiel().spieler[static_cast<size_t>(weiss)].zustand, ZustandZeitAbgelaufen);
    EXPECT_EQ(z.Spiel().phase, PhaseBeendet);
    EXPECT_EQ(uhr.label->text(), "00:00");
    EXPECT_TRUE(form.Zeit1()->title().contains("P0: 00:00")) << form.Zeit1()->title().toStdString();
    EXPECT_FALSE(z.Eintrag(EintragPause)->isEnabled()) << "the forfeit ended the match";
    EXPECT_TRUE(form.StatusBild()->isVisible());

    // Later ticks change nothing once the match is over.
    const TTandemBrett nachher = z.Spiel();
    form.Timer1Timer();
    EXPECT_EQ(z.Spiel(), nachher);
}

// The seconds become mm:ss, so 300 shows as "05:00" and 65 (1 minute 5 seconds) as "01:05". Each
// entry in the time menu caption is "name: time" followed by two spaces, including the last entry.
TEST(Spielfenster, ClockFacesLabelsHintsAndMenuCaption) {
    Zweier z;
    TForm2& form = *z.form;
    z.Spiel().spieler[0].name = "Anna";
    z.Spiel().spieler[0].uhr = 300;
    z.Spiel().spieler[1].name = "Bert";
    z.Spiel().spieler[1].uhr = 65;
    form.UhrenZuordnen();
    form.UhrenSichtbarkeitAngleichen();
    form.UhrenAktualisieren();
    EXPECT_EQ(form.Zeit1()->title(), "Anna: 05:00  Bert: 01:05  ");
    const TUhr& erste = form.Uhren()[0];
    EXPECT_TRUE(erste.bild->isVisible());
    // Only two clocks are used in a two-player game, so slot 2 stays hidden.
    EXPECT_FALSE(form.Uhren()[2].bild->isVisible());
    EXPECT_EQ(erste.label->text(), "05:00");
    EXPECT_EQ(form.Uhren()[1].label->text(), "01:05");
    EXPECT_EQ(erste.bild->pixmap().size(), QSize(20, 20));
    // The hint has four lines: name, team, board and colour. Team and board count from 1, so seat
    // 0 shows "Team: 1", and language 0 gives the German labels.
    EXPECT_EQ(HinweisGezeigt(erste.bild->toolTip()), Q("Anna\nTeam: 1\nBrett: 1\nFarbe: Weiß"));
    z.f.Optionen().sprache = 1;
    // Language 1 switches to English without any refresh, since ErstelleUhrHint reads the language
    // on every call. Slot 2, which is unused, and slot 9, which is out of range, both give an
    // empty hint.
    EXPECT_EQ(form.ErstelleUhrHint(1), "Bert\nTeam: 2\nBoard: 1\nColor: Black");
    EXPECT_EQ(form.ErstelleUhrHint(2), "");
    EXPECT_EQ(form.ErstelleUhrHint(9), "");
}

// --- Start, restart and close ---

// A local game started from the lobby as the main window does it: the
// profile (Anna), `bretter` seats of hers, no computers.
struct Lokal {
    // ordner stays alive for the whole life of the fixture, alongside the window.
    Datenordner ordner;
    TNetzAufzeichnung netz;
    TFenster f;
    TForm2* form = nullptr;

    explicit Lokal(TSpielOptionen optionen = Schach(), int32_t bretter = 2,
                   const std::string& profil = "Anna") {
        // The profile list is filled first and the first profile is then renamed, so tests can
        // seat players with any name.
        AnnaEintragen(*f.kontext);
        f.kontext->Profilliste[0].name = profil;
        // The computer count is forced to 0 whatever options are passed, so every seat in the
        // lobby is human.
        optionen.ComputerAnzahl = 0;
        f.kontext->SpielOptionen = optionen;
        // A new seed is drawn before the lobby entries are built, and StartelokalesSpiel later
        // copies it into the game (see the Startwert check in the start test).
        NeueSpielSaat(f.kontext->SpielOptionen);
        EinzelspielEintraege(*f.kontext, bretter, 0);
        f.kontext->Netzmodus = NetzLokal;
        form = &f.Zeigen();
        netz.clientVerbunden = false;  // a local game has no link
        form->NetzAnbindungSetzen(&netz);
        // The game is started only after the recorder is attached with the link down;
        // formshowangleich then brings the clocks, menus and panels in line with the started game.
        form->StartelokalesSpiel();
        form->formshowangleich();
    }
    TTandemBrett& Spiel() { return f.Spiel(); }
};

// The profile's name shows as typed in the own clock's hint, the first of its
// four lines, and in the time caption. Before, "<b>x</b>" showed a bold x in
// a hint of one run-together line, the <img> name had Qt load and draw the
// picture it names (a name naming /dev/zero ended the program), and the time
// caption showed "Tom & Jerry" as "Tom _Jerry".
TEST(Spielfenster, NamesShowAsTypedInTheOwnClockHintAndTheTimeCaption) {
    // bilder holds a picture file whose path MarkupNamen puts into one of the names; the directory
    // is removed when the test ends.
    QTemporaryDir bilder;
    // Every name builds a fresh Lokal, so each name is seated, shown and checked on its own.
    for (const std::string& name : MarkupNamen(BildDatei(bilder))) {
        SCOPED_TRACE(name);
        Lokal l(Schach(), 2, name);
        const uint8_t ich = l.f.kontext->EigeneIdentitaet.spielerIndex;
        ASSERT_LT(ich, l.Spiel().spieler.size());
        ASSERT_EQ(l.Spiel().spieler[ich].name, name);
        int32_t eigene = -1;
        // The search keeps the last visible clock that shows the own seat and leaves eigene at -1
        // when there is none, which the following assert reports.
        for (int32_t i = 0; i < UhrAnzahl; ++i) {
            const TUhr& u = l.form->Uhren()[static_cast<size_t>(i)];
            if (u.sichtbar && u.spieler == ich) eigene = i;
        }
        ASSERT_GE(eigene, 0) << "the own clock";
        const QString hinweis =
            HinweisGezeigt(l.form->Uhren()[static_cast<size_t>(eigene)].bild->toolTip());
        // The hint as displayed must equal the raw text from ErstelleUhrHint, so any markup in a
        // name is shown literally and not interpreted.
        EXPECT_EQ(hinweis, Q(l.form->ErstelleUhrHint(eigene)));
        // Splitting at newlines must give exactly four lines, with the name as the first line and
        // the own team, numbered from 1, as the second.
        const QStringList zeilen = hinweis.split('\n');
        EXPECT_EQ(zeilen.size(), 4) << hinweis.toStdString();
        EXPECT_EQ(zeilen.value(0), Q(name));
        EXPECT_EQ(zeilen.value(1), QString("Team: 1"));

        l.form->UhrenAktualisieren();
        // BeschriftungGezeigt gives the caption as displayed. It must match ZeitMenueText for the
        // own board, so an ampersand in a name must not be turned into a shortcut.
        const QString zeit = BeschriftungGezeigt(l.form->Zeit1()->title());
        EXPECT_EQ(zeit, Q(ZeitMenueText(l.Spiel(), l.Spiel().spieler[ich].brett)));
        // The own name either opens the caption or follows the two-space separator after an
        // earlier entry.
        EXPECT_TRUE(zeit.startsWith(Q(name + ": ")) || zeit.contains(Q("  " + name + ": ")))
            << zeit.toStdString();
    }
}

// A two-seat lobby gives two players. The game takes the lobby's seed, and the own seat is
// whichever seat carries Anna's name. Timer1 ticks the clocks once a second and Timer2 runs every
// 10 ms, and the first clock starts at 300 seconds.
TEST(Spielfenster, StartSeatsTheLobbyAndRunsTheClock) {
    Lokal l;
    EXPECT_EQ(l.Spiel().phase, PhaseLaeuft);
    ASSERT_EQ(l.Spiel().spieler.size(), 2u);
    EXPECT_EQ(l.Spiel().optionen.Startwert, l.f.kontext->SpielOptionen.Startwert);
    EXPECT_EQ(l.f.kontext->EigeneIdentitaet.spielerIndex,
              l.Spiel().spieler[0].name == "Anna" ? 0 : 1);
    EXPECT_TRUE(l.form->Timer1()->isActive());
    EXPECT_EQ(l.form->Timer1()->interval(), 1000);
    EXPECT_TRUE(l.form->Timer2()->isActive());
    EXPECT_EQ(l.form->Timer2()->interval(), 10);
    EXPECT_TRUE(l.form->Uhren()[0].bild->isVisible());
    EXPECT_EQ(l.form->Uhren()[0].label->text(), "05:00");
}

// Four seats with both kinds of shuffling show that a restart reuses the stored seed: after one
// move and a yes, the game equals the first start exactly, and the lobby options keep their seed.
TEST(Spielfenster, RestartGivesTheSameSeatingAndArmiesAndAsksOnlyWhileRunningOrPaused) {
    TSpielOptionen o;  // tandem on two boards, players shuffled, starting lines shuffled
    o.Durchmischen = true;
    o.StartMischen = true;
    Lokal l(o, 4);
    const TTandemBrett erste = l.Spiel();
    const TSpielOptionen lobby = l.f.kontext->SpielOptionen;
    l.f.Ziehen("e2", "e4", 0);
    {
        // Answering No keeps the game with its one recorded move; the dialog title, text, icon and
        // default button are all checked.
        Dialoge d;
        d.Knopf(QMessageBox::No);
        l.form->Partieneustarten1Click();
        ASSERT_EQ(d.gesehen().size(), 1u);
        EXPECT_EQ(d.gesehen()[0].titel, "Partie neu starten");
        EXPECT_EQ(d.gesehen()[0].text, "Wollen Sie die Partie wirklich neu starten?");
        EXPECT_EQ(d.gesehen()[0].symbol, QMessageBox::Question);
        EXPECT_EQ(d.gesehen()[0].standard, QMessageBox::No);
        EXPECT_EQ(l.Spiel().mitschrift.anzahl, 1) << "No keeps the game";
    }
    {
        Dialoge d;
        d.Knopf(QMessageBox::Yes);
        l.form->Partieneustarten1Click();
        EXPECT_EQ(d.gesehen().size(), 1u);
    }
    EXPECT_EQ(l.Spiel(), erste) << "same seating, same armies, a fresh clock";
    EXPECT_EQ(l.f.kontext->SpielOptionen, lobby) << "the lobby seed is unchanged";

    // Over: no question, restarted at once.
    SpielerZustandSetzen(l.Spiel(), 0, ZustandAufgegeben);
    PhaseSetzen(l.Spiel(), PhaseBeendet);
    {
        Dialoge d;
        l.form->Partieneustarten1Click();
        EXPECT_TRUE(d.gesehen().empty());
        EXPECT_EQ(d.unerwartet(), 0);
    }
    EXPECT_EQ(l.Spiel(), erste);

    // In a network game the item is off and does nothing.
    l.f.kontext->Netzmodus = NetzSpiel;
    l.form->MenuAngleichen();
    EXPECT_FALSE(l.form->AktionsEintrag(EintragNeustart)->isEnabled());
    l.f.Ziehen("e2", "e4", 0);
    {
        Dialoge d;
        l.form->Partieneustarten1Click();
        EXPECT_TRUE(d.gesehen().empty());
    }
    EXPECT_EQ(l.Spiel().mitschrift.anzahl, 1);
}

// Close must run its steps in this order. First it saves, with the engine thread already paused,
// the clock timer still running and the game still running. Then it hands the mode over, with the
// timer stopped, the game ended and the seed unchanged. Finally it shows the main window, after a
// new seed has been drawn.
TEST(Spielfenster, CloseRunsItsStepsInOrder) {
    Lokal l;
    TForm2& form = *l.form;
    std::vector<std::string> schritte;
    const uint32_t saat = l.f.kontext->SpielOptionen.Startwert;
    form.partieSichern = [&] {
        schritte.push_back("sichern");
        EXPECT_TRUE(form.Computer().Pausiert()) << "the thread is paused first";
        EXPECT_TRUE(form.Timer1()->isActive()) << "clocks still on while saving";
        EXPECT_EQ(l.Spiel().phase, PhaseLaeuft);
    };
    form.netzModusSetzen = [&](uint8_t modus) {
        schritte.push_back("modus " + std::to_string(modus));
        EXPECT_FALSE(form.Timer1()->isActive());
        EXPECT_EQ(l.Spiel().phase, PhaseBeendet) << "settled before the mode changes";
        EXPECT_EQ(l.f.kontext->SpielOptionen.Startwert, saat);
    };
    form.hauptfensterZeigen = [&] {
        schritte.push_back("zeigen");
        EXPECT_NE(l.f.kontext->SpielOptionen.Startwert, saat) << "a new seed before the main window";
        // The new seed is taken from the random generator's state x.
        EXPECT_EQ(l.f.kontext->SpielOptionen.Startwert, l.f.kontext->SpielOptionen.Zufall.x);
    };
    form.close();
    // The mode callback receives 0. A local game sends no ACT while closing.
    EXPECT_EQ(schritte, (std::vector<std::string>{"sichern", "modus 0", "zeigen"}));
    EXPECT_TRUE(l.netz.aktionen.empty());
}

// The profile starts with 4 games and a rating of 1100. Zero moves or one move leaves both
// unchanged; two moves count the game (5) and copy the seat's settled rating into the profile.
TEST(Spielfenster, ClosingWritesTheProfileOnceAfterTwoMoves) {
    struct Fall {
        int zuege;
        int32_t spiele;
    };
    for (const Fall fall : {Fall{0, 4}, Fall{1, 4}, Fall{2, 5}}) {
        SCOPED_TRACE(fall.zuege);
        Lokal l;
        const char* zuege[][2] = {{"e2", "e4"}, {"e7", "e5"}};
        // White moves e2-e4 and black replies e7-e5, so the case with two moves has one move by
        // each side.
        for (int i = 0; i < fall.zuege; ++i) l.f.Ziehen(zuege[i][0], zuege[i][1]);
        l.form->close();
        const TSpielerProfil& anna = l.f.kontext->Profilliste[0];
        EXPECT_EQ(anna.spiele, fall.spiele);
        const int32_t ich = l.f.kontext->EigeneIdentitaet.spielerIndex;
        if (fall.zuege >= 2) {
            EXPECT_EQ(anna.wertung, l.Spiel().spieler[static_cast<size_t>(ich)].wertung);
        } else {
            EXPECT_EQ(anna.wertung, 1100.0);
        }
        // Closing again settles nothing twice.
        const TTandemBrett spiel = l.Spiel();
        // Showing and closing again must not count the game a second time or change the finished
        // game.
        l.form->show();
        l.form->close();
        EXPECT_EQ(l.f.kontext->Profilliste[0].spiele, fall.spiele);
        EXPECT_EQ(l.Spiel(), spiel);
    }
}

// Closing a network game goes back to the lobby when the client link is up and falls back to local
// mode when it is down. In neither case is an ACT sent.
TEST(Spielfenster, ClosingANetworkGameGoesToTheLobbyOnlyWithTheLinkUp) {
    for (const bool verbunden : {true, false}) {
        Zweier z(NetzSpiel);
        z.netz.clientVerbunden = verbunden;
        z.form->close();
        EXPECT_EQ(z.f.kontext->Netzmodus, verbunden ? NetzLobby : NetzLokal);
        EXPECT_TRUE(z.netz.aktionen.empty()) << "nothing is sent to the others";
    }
}

// The quick-chat window opens with the game window in a network game only.
TEST(Spielfenster, QuickChatOpensWithANetworkGameOnly) {
    // Form5 is visible only for NetzSpiel; local and editor modes leave it closed.
    const struct {
        uint8_t modus;
        bool offen;
    } faelle[] = {{NetzLokal, false}, {NetzSpiel, true}, {NetzEditor, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.modus));
        Zweier z(fall.modus);
        EXPECT_EQ(z.form->Form5().isVisible(), fall.offen);
    }
}

// --- Actions ---

// o's draw state set up through the rules: 1 he offered, 4 offered to him.
void RemisZustand(Zweier& z, uint8_t zustand) {
    // States 1 and 4 come from a real rules call that offers a draw (argument 1), made by the own
    // seat or by the opponent; state 0 makes no call. The assert in this void helper stops the
    // helper only, so callers see the failure and then carry on.
    if (zustand == 1) RemisAktion(z.Spiel(), z.Ich_(), 1);
    if (zustand == 4) RemisAktion(z.Spiel(), z.Gegner(), 1);
    ASSERT_EQ(z.Ich().remisAngebot, zustand);
}

// One table row gives the mode, the phase, the own draw state before the click, which item is
// clicked, and the expected local state and network message.
struct RemisFall {
    const char* name;
    uint8_t modus;
    TSpielPhase phase;
    uint8_t zustand;  // o's draw state before
    int32_t eintrag;  // 1 offer/accept, 2 withdraw/decline
    int32_t danach;   // o's draw state after (local), -1: unchanged
    std::optional<int32_t> act;  // ACT kind 0 argument sent
};

class Remis : public testing::TestWithParam<RemisFall> {};

// When act is set, exactly one ACT of kind AktArtRemis with that argument must be sent, and the
// network rows then expect no local change at all. Otherwise nothing is sent.
TEST_P(Remis, LocalRulesCallOrNetworkMessage) {
    const RemisFall& fall = GetParam();
    Zweier z(fall.modus);
    RemisZustand(z, fall.zustand);
    PhaseSetzen(z.Spiel(), fall.phase);
    const TTandemBrett vorher = z.Spiel();
    if (fall.eintrag == 1) {
        z.form->Remisanbieten1Click();
    } else {
        z.form->Remisangebotzurckziehen1Click();
    }
    if (fall.act) {
        ASSERT_EQ(z.netz.aktionen.size(), 1u);
        EXPECT_EQ(Act(z.netz, 0), TAct(z.Ich_(), AktArtRemis, *fall.act));
    } else {
        EXPECT_TRUE(z.netz.aktionen.empty());
    }
    if (fall.danach < 0) {
        EXPECT_EQ(z.Spiel(), vorher) << "nothing changes locally";
    } else {
        EXPECT_EQ(z.Ich().remisAngebot, fall.danach);
    }
}

// For example, LocalAccept starts from state 4 (offered to the own seat) and clicks item 1, which
// leaves state 3. NetAccept clicks the same item but only sends argument 1, which is the message
// number for accepting. Paused, finished, lobby and editor rows change nothing and send nothing.
// The lambda uses each row's name as the test name.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Remis,
    testing::Values(
        RemisFall{"LocalOffer", NetzLokal, PhaseLaeuft, 0, 1, 1, {}},
        RemisFall{"LocalAccept", NetzLokal, PhaseLaeuft, 4, 1, 3, {}},
        RemisFall{"LocalOfferAgainDoesNothing", NetzLokal, PhaseLaeuft, 1, 1, -1, {}},
        RemisFall{"LocalWithdraw", NetzLokal, PhaseLaeuft, 1, 2, 0, {}},
        RemisFall{"LocalDecline", NetzLokal, PhaseLaeuft, 4, 2, 0, {}},
        RemisFall{"LocalWithdrawWithoutOffer", NetzLokal, PhaseLaeuft, 0, 2, -1, {}},
        RemisFall{"LocalPaused", NetzLokal, PhasePausiert, 4, 1, -1, {}},
        RemisFall{"LocalOver", NetzLokal, PhaseBeendet, 0, 1, -1, {}},
        RemisFall{"NetOffer", NetzSpiel, PhaseLaeuft, 0, 1, -1, 2},
        RemisFall{"NetAccept", NetzSpiel, PhaseLaeuft, 4, 1, -1, 1},
        RemisFall{"NetWithdraw", NetzSpiel, PhaseLaeuft, 1, 2, -1, 3},
        RemisFall{"NetDecline", NetzSpiel, PhaseLaeuft, 4, 2, -1, 0},
        RemisFall{"NetOfferedAlready", NetzSpiel, PhaseLaeuft, 1, 1, -1, {}},
        RemisFall{"NetPaused", NetzSpiel, PhasePausiert, 0, 1, -1, {}},
        RemisFall{"LobbyMode", NetzLobby, PhaseLaeuft, 0, 1, -1, {}},
        RemisFall{"EditorMode", NetzEditor, PhaseLaeuft, 4, 2, -1, {}}),
    [](const testing::TestParamInfo<RemisFall>& info) { return std::string(info.param.name); });

// For example, withdrawing is rule action 0 but message argument 3, and declining is rule action 2
// but argument 0; the network rows in the table depend on this mapping.
TEST(Spielfenster, DrawNumberingsOfRulesAndMessage) {
    // Both numberings of each action in one place: the rules count withdraw,
    // offer, decline, accept; the message decline, accept, offer, withdraw.
    EXPECT_EQ(RemisZurueckziehen.regel, 0);
    EXPECT_EQ(RemisZurueckziehen.argument, 3);
    EXPECT_EQ(RemisAnbieten.regel, 1);
    EXPECT_EQ(RemisAnbieten.argument, 2);
    EXPECT_EQ(RemisAblehnen.regel, 2);
    EXPECT_EQ(RemisAblehnen.argument, 0);
    EXPECT_EQ(RemisAnnehmen.regel, 3);
    EXPECT_EQ(RemisAnnehmen.argument, 1);
}

// With no own seat, even an opponent's open offer must not let any handler change the game, send
// an ACT or open a dialog; this is checked for both local and network modes.
TEST(Spielfenster, WithoutOwnPlayerNoActionDoesAnything) {
    for (const uint8_t modus : {NetzLokal, NetzSpiel}) {
        Zweier z(modus, 255);
        ASSERT_EQ(z.f.kontext->EigeneIdentitaet.spielerIndex, KeinSpieler);
        RemisAktion(z.Spiel(), 0, 1);
        const TTandemBrett vorher = z.Spiel();
        Dialoge d;
        z.form->Aufgeben1Click();
        z.form->Remisanbieten1Click();
        z.form->Remisangebotzurckziehen1Click();
        z.form->Spielpausieren1Click();
        z.form->Remisanzeigeangleichen();
        EXPECT_EQ(z.Spiel(), vorher);
        EXPECT_TRUE(z.netz.aktionen.empty());
        EXPECT_TRUE(d.gesehen().empty());
    }
}

// bild1 and bild2 are the menu icon indices, with -1 meaning no icon; an1 and an2 are the enabled
// flags, and panel says whether the draw panel (Panel 8) is shown.
struct AnzeigeFall {
    uint8_t zustand;
    uint8_t sprache;
    const char* text1;
    const char* text2;
    int32_t bild1, bild2;
    bool an1, an2;
    bool panel;
};

// State 0 enables only "offer", state 1 enables only "withdraw", and state 4 relabels both items
// as accept and decline, with icons 14 and 13, and shows the panel. The panel sits in Panel 2 in
// the column layout; when hidden, it is parked in Panel 9.
TEST(Spielfenster, DrawDisplayByDrawStateInBothLanguages) {
    const AnzeigeFall faelle[] = {
        {0, 0, "Remis anbieten", "Remisangebot zurücknehmen", -1, 15, true, false, false},
        {0, 1, "Offer draw", "Take back draw-offer", -1, 15, true, false, false},
        {1, 0, "Remis anbieten", "Remisangebot zurücknehmen", -1, 15, false, true, false},
        {1, 1, "Offer draw", "Take back draw-offer", -1, 15, false, true, false},
        {4, 0, "Remis annehmen", "Remis ablehnen", 14, 13, true, true, true},
        {4, 1, "Accept draw", "Decline draw-offer", 14, 13, true, true, true},
    };
    for (const AnzeigeFall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.zustand) + " " + std::to_string(fall.sprache));
        Zweier z;
        z.f.Optionen().sprache = fall.sprache;
        RemisZustand(z, fall.zustand);
        z.form->Remisanzeigeangleichen();
        EXPECT_EQ(z.Eintrag(1)->text(), Q(fall.text1));
        EXPECT_EQ(z.Eintrag(2)->text(), Q(fall.text2));
        EXPECT_EQ(z.form->AktionsBild(1), fall.bild1);
        EXPECT_EQ(z.form->AktionsBild(2), fall.bild2);
        // Item 1 has a null icon exactly when its index is negative.
        EXPECT_EQ(z.Eintrag(1)->icon().isNull(), fall.bild1 < 0);
        EXPECT_EQ(z.Eintrag(1)->isEnabled(), fall.an1);
        EXPECT_EQ(z.Eintrag(2)->isEnabled(), fall.an2);
        EXPECT_EQ(z.form->Panel(8)->isVisible(), fall.panel);
        if (fall.panel) {
            EXPECT_EQ(z.form->Panel(8)->parentWidget(), z.form->Panel(2)) << "column layout";
            // The label names the offering opponent, seat 1, as "P1".
            EXPECT_EQ(z.form->Label(8)->text(), "P1");
        } else {
            EXPECT_EQ(z.form->Panel(8)->parentWidget(), z.form->Panel(9));
        }
    }
    // Accepted: both items off, the offering player named.
    Zweier z;
    RemisZustand(z, 1);
    z.Ich().remisAngebot = 3;
    z.Spiel().spieler[static_cast<size_t>(z.Gegner())].remisAngebot = 1;
    z.form->Remisanzeigeangleichen();
    EXPECT_FALSE(z.Eintrag(1)->isEnabled());
    EXPECT_FALSE(z.Eintrag(2)->isEnabled());
    EXPECT_EQ(z.form->Label(8)->text(), "P1");
    // Nobody offering: the name is unknown; in the strip the panel sits in Panel1.
    z.Ich().remisAngebot = 4;
    z.Spiel().spieler[static_cast<size_t>(z.Gegner())].remisAngebot = 0;
    z.f.Optionen().informationenLinks = false;
    z.f.Optionen().sprache = 1;
    z.form->Remisanzeigeangleichen();
    EXPECT_EQ(z.form->Label(8)->text(), "-unknown-");
    EXPECT_EQ(z.form->Panel(8)->parentWidget(), z.form->Panel(1));
}

// A real mouse click on the panel's buttons: SpeedButton1 accepts, which puts the own seat in a
// draw and ends the match, and SpeedButton2 declines, which clears both offers. The panel hides in
// both cases.
TEST(Spielfenster, PanelButtonsAcceptAndDecline) {
    for (const bool annehmen : {true, false}) {
        Zweier z;
        RemisZustand(z, 4);
        z.form->Remisanzeigeangleichen();
        ASSERT_TRUE(z.form->Panel(8)->isVisible());
        QToolButton* knopf = annehmen ? z.form->SpeedButton1() : z.form->SpeedButton2();
        EXPECT_EQ(knopf->text(), annehmen ? "Annehmen" : "Ablehnen");
        QTest::mouseClick(knopf, Qt::LeftButton);
        if (annehmen) {
            EXPECT_EQ(z.Ich().zustand, ZustandRemis);
            EXPECT_EQ(z.Spiel().phase, PhaseBeendet);
        } else {
            EXPECT_EQ(z.Ich().remisAngebot, 0);
            EXPECT_EQ(z.Spiel().spieler[static_cast<size_t>(z.Gegner())].remisAngebot, 0);
        }
        EXPECT_FALSE(z.form->Panel(8)->isVisible());
    }
}

// Locally the click switches between running and paused, and a finished match stays finished. In a
// network game only an AktArtPause ACT is sent, with argument 2 to pause and 0 to resume, and the
// phase stays as it was. Lobby mode does nothing.
TEST(Spielfenster, PauseAndResume) {
    struct Fall {
        uint8_t modus;
        TSpielPhase phase;
        TSpielPhase danach;
        std::optional<int32_t> act;
    };
    const Fall faelle[] = {{NetzLokal, PhaseLaeuft, PhasePausiert, {}},
                           {NetzLokal, PhasePausiert, PhaseLaeuft, {}},
                           {NetzLokal, PhaseBeendet, PhaseBeendet, {}},
                           {NetzSpiel, PhaseLaeuft, PhaseLaeuft, 2},
                           {NetzSpiel, PhasePausiert, PhasePausiert, 0},
                           {NetzLobby, PhaseLaeuft, PhaseLaeuft, {}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.modus) + " " + std::to_string(fall.phase));
        Zweier z(fall.modus);
        PhaseSetzen(z.Spiel(), fall.phase);
        z.form->Spielpausieren1Click();
        EXPECT_EQ(z.Spiel().phase, fall.danach);
        if (fall.act) {
            ASSERT_EQ(z.netz.aktionen.size(), 1u);
            EXPECT_EQ(Act(z.netz, 0), TAct(z.Ich_(), AktArtPause, *fall.act));
        } else {
            EXPECT_TRUE(z.netz.aktionen.empty());
        }
    }
    // The caption follows the phase after each click: once paused it reads "Resume" in English,
    // and once resumed it reads "Spiel pausieren" in German.
    Zweier z;
    z.f.Optionen().sprache = 1;
    z.form->Spielpausieren1Click();
    EXPECT_EQ(z.Eintrag(EintragPause)->text(), "Resume");
    EXPECT_TRUE(z.Eintrag(EintragPause)->isEnabled());
    z.f.Optionen().sprache = 0;
    z.form->Spielpausieren1Click();
    EXPECT_EQ(z.Eintrag(EintragPause)->text(), "Spiel pausieren");
    // After the match ends, PauseAnzeigeAngleichen disables the item and leaves its caption as it
    // was, and a click no longer changes the phase.
    PhaseSetzen(z.Spiel(), PhaseBeendet);
    z.form->PauseAnzeigeAngleichen();
    z.form->Spielpausieren1Click();
    EXPECT_EQ(z.Spiel().phase, PhaseBeendet);
    EXPECT_FALSE(z.Eintrag(EintragPause)->isEnabled());
    EXPECT_EQ(z.Eintrag(EintragPause)->text(), "Spiel pausieren") << "caption unchanged";
}

// No keeps everything. Yes resigns the own seat, ends the match, turns pausing off and shows the
// banner. In a network game Yes only sends AktArtAufgabe with KeinArgument and changes nothing
// locally.
TEST(Spielfenster, ResignAsksAndChecksAgainAfterTheAnswer) {
    {
        Zweier z;
        const TTandemBrett vorher = z.Spiel();
        Dialoge d;
        d.Knopf(QMessageBox::No);
        z.form->Aufgeben1Click();
        ASSERT_EQ(d.gesehen().size(), 1u);
        EXPECT_EQ(d.gesehen()[0].titel, "Spiel Aufgeben");
        EXPECT_EQ(d.gesehen()[0].text, Q("Möchten Sie wirklich aufgeben?"));
        EXPECT_EQ(d.gesehen()[0].standard, QMessageBox::No);
        EXPECT_EQ(z.Spiel(), vorher) << "No changes nothing";
    }
    {
        Zweier z;
        z.f.Optionen().sprache = 1;
        Dialoge d;
        d.Knopf(QMessageBox::Yes);
        z.form->Aufgeben1Click();
        ASSERT_EQ(d.gesehen().size(), 1u);
        EXPECT_EQ(d.gesehen()[0].titel, "Resign");
        EXPECT_EQ(d.gesehen()[0].text, "Do you really want to resign?");
        EXPECT_EQ(z.Ich().zustand, ZustandAufgegeben);
        EXPECT_EQ(z.Spiel().phase, PhaseBeendet);
        EXPECT_FALSE(z.Eintrag(EintragPause)->isEnabled());
        EXPECT_TRUE(z.form->StatusBild()->isVisible());
    }
    {
        Zweier z(NetzSpiel);
        const TTandemBrett vorher = z.Spiel();
        Dialoge d;
        d.Knopf(QMessageBox::Yes);
        z.form->Aufgeben1Click();
        ASSERT_EQ(z.netz.aktionen.size(), 1u);
        EXPECT_EQ(Act(z.netz, 0), TAct(z.Ich_(), AktArtAufgabe, KeinArgument));
        EXPECT_EQ(z.Spiel(), vorher);
    }
    {
        // The match pauses while the question is open: the yes comes too late.
        Zweier z;
        // The zero-delay timer pauses the match while the question is open, so the handler must
        // check the phase again after the yes and then leave the own seat playing.
        QTimer::singleShot(0, [&] { PhaseSetzen(z.Spiel(), PhasePausiert); });
        Dialoge d;
        d.Knopf(QMessageBox::Yes);
        z.form->Aufgeben1Click();
        EXPECT_EQ(d.gesehen().size(), 1u);
        EXPECT_EQ(z.Ich().zustand, ZustandSpielt);
    }
    {
        // Out already (mated while other boards play): no second elimination.
        Zweier z;
        // An own seat that is already out is not asked at all and is not eliminated a second time.
        z.Ich().zustand = ZustandSchachmatt;
        const TTandemBrett vorher = z.Spiel();
        Dialoge d;
        z.form->Aufgeben1Click();
        EXPECT_TRUE(d.gesehen().empty());
        EXPECT_EQ(z.Spiel(), vorher);
    }
}

// --- Banner ---

TEST(Spielfenster, BannerPerPhaseAndLanguage) {
    // For every phase and language the banner text is checked, and then the drawn bitmap is
    // measured and compared pixel by pixel.
    struct Fall {
        TSpielPhase phase;
        uint8_t sprache;
        const char* text;
    };
    const Fall faelle[] = {
        {PhaseNichtGestartet, 0, "Das Spiel ist noch nicht gestartet"},
        {PhaseNichtGestartet, 1, "The game hasn't startet yet"},
        {PhasePausiert, 0, "Das Spiel ist pausiert"},
        {PhasePausiert, 1, "The game ist paused"},
        {PhaseBeendet, 0, "Das Spiel ist beendet"},
        {PhaseBeendet, 1, "Game over"},
        {PhaseKeinSpiel, 0, "Noch kein Spiel geladen (Menü > Partie > Laden)"},
        {PhaseKeinSpiel, 1, "No match loaded (Menue > Match > Load)"},
        {PhaseServerVerloren, 0, "Verbindung zum Server wurde getrennt"},
        {PhaseServerVerloren, 1, "Lost server connection"},
    };
    Zweier z;
    TForm2& form = *z.form;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(StatusText(fall.phase, fall.sprache), fall.text);
        z.Spiel().phase = fall.phase;
        z.f.Optionen().sprache = fall.sprache;
        form.StatusAnzeigeMalen();
        const TBitmap& b = form.StatusBitmap();
        TBitmap mass(1, 1);
        mass.Canvas().Font.Name = "Georgia";
        mass.Canvas().Font.Size = 10;
        // The text is measured with Georgia at size 10, the font the banner must use.
        const TSize t = mass.Canvas().TextExtent(fall.text);
        // There are 8 pixels of padding on each side and 4 above and below, so a text measuring
        // 200 by 16 gives a bitmap of 216 by 24.
        ASSERT_EQ(b.Width(), t.cx + 16);
        ASSERT_EQ(b.Height(), t.cy + 8);
        // The two opposite corners carry the frame colour Rgb(1, 1, 1).
        EXPECT_EQ(b.Canvas().Pixel(0, 0), Rgb(1, 1, 1));
        EXPECT_EQ(b.Canvas().Pixel(b.Width() - 1, b.Height() - 1), Rgb(1, 1, 1));
        // White inside the frame up to the text at (8, 4); the text inked after it.
        bool weiss = true;
        // Columns 1 to 7 and rows 1 to 3 inside the frame must be pure white, because the text
        // starts at (8, 4).
        for (int32_t x = 1; x < 8; ++x) {
            for (int32_t y = 1; y < b.Height() - 1; ++y) weiss = weiss && b.Canvas().Pixel(x, y) == 0xFFFFFF;
        }
        for (int32_t x = 1; x < b.Width() - 1; ++x) {
            for (int32_t y = 1; y < 4; ++y) weiss = weiss && b.Canvas().Pixel(x, y) == 0xFFFFFF;
        }
        EXPECT_TRUE(weiss);
        // The text is drawn again on a white bitmap at (8, 4) with the same font, and every pixel
        // inside the frame must match.
        TBitmap text(b.Width(), b.Height());
        text.Canvas().Font = mass.Canvas().Font;
        text.Canvas().Brush = {0xFFFFFF, TBrushStyle::Solid};
        text.Canvas().TextOut(8, 4, fall.text);
        bool gleich = true;
        for (int32_t x = 1; x < b.Width() - 1; ++x) {
            for (int32_t y = 1; y < b.Height() - 1; ++y) {
                gleich = gleich && b.Canvas().Pixel(x, y) == text.Canvas().Pixel(x, y);
            }
        }
        EXPECT_TRUE(gleich) << "the text sits at (8, 4)";
        QLabel* bild = form.StatusBild();
        EXPECT_TRUE(bild->isVisible());
        // The banner is centred horizontally over TabControl1 at a fixed y of 75, sized to the
        // bitmap; for a 216-wide bitmap the left edge is at (width - 216) / 2.
        EXPECT_EQ(bild->geometry(), QRect((form.TabControl1()->width() - b.Width()) / 2, 75,
                                          b.Width(), b.Height()));
    }
    z.Spiel().phase = PhaseLaeuft;
    form.StatusAnzeigeMalen();
    EXPECT_FALSE(form.StatusBild()->isVisible()) << "no banner while the game runs";
}

// --- Menus and layout ---

TEST(Spielfenster, MenusByModeAndPhase) {
    struct Fall {
        uint8_t modus;
        TSpielPhase phase;
        bool laden, aktion, neustart, aufgeben, pause;
    };
    const Fall faelle[] = {
        {NetzEditor, PhaseKeinSpiel, true, false, false, true, false},
        {NetzLokal, PhaseLaeuft, false, true, true, true, true},
        {NetzSpiel, PhaseLaeuft, false, true, false, true, true},
        {NetzLokal, PhaseBeendet, false, true, true, false, false},
        {NetzLokal, PhaseNichtGestartet, false, true, true, false, false},
        {NetzSpiel, PhaseServerVerloren, false, true, false, false, false},
        {NetzLokal, PhasePausiert, false, true, true, true, true},
    };
    // Full screen starts switched on, and optionenAbgeben counts how often the options are handed
    // on, so the editor's exit from full screen can be seen.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.modus) + " " + std::to_string(fall.phase));
        Zweier z(fall.modus);
        z.f.Optionen().vollbild = true;
        int abgegeben = 0;
        z.form->optionenAbgeben = [&] { ++abgegeben; };
        z.Spiel().phase = fall.phase;
        z.form->Menueauswahlangleichen();
        EXPECT_EQ(z.form->Laden1()->isEnabled(), fall.laden);
        EXPECT_EQ(z.form->Aktion1()->menuAction()->isEnabled(), fall.aktion);
        EXPECT_EQ(z.Eintrag(EintragNeustart)->isEnabled(), fall.neustart);
        // In the editor there is no game to resign or pause, so those two items are not checked
        // there.
        if (fall.modus != NetzEditor) {
            EXPECT_EQ(z.Eintrag(EintragAufgeben)->isEnabled(), fall.aufgeben);
            EXPECT_EQ(z.Eintrag(EintragPause)->isEnabled(), fall.pause);
        }
        EXPECT_EQ(z.f.Optionen().vollbild, fall.modus != NetzEditor) << "the editor leaves full screen";
        // Only the editor mode hands the options on, and it does so exactly once.
        EXPECT_EQ(abgegeben, fall.modus == NetzEditor ? 1 : 0);
    }
}

// In the column layout, Panel 2 is a left column 209 wide, Panel 1 takes the rest of the width
// with height 0, Panel 5 sits in the column at y 20, and Memo2 follows 4 pixels below it. In the
// strip layout, Panel 1 is a strip 137 high across the full width, Panel 2 has width 0, and Memo2
// sits 4 pixels to the right of Panel 5.
TEST(Spielfenster, ColumnAndStripLayout) {
    for (const bool spalte : {true, false}) {
        Zweier z;
        z.f.Optionen().informationenLinks = spalte;
        TForm2& form = *z.form;
        form.Angleichen();
        const int32_t w = form.centralWidget()->width();
        if (spalte) {
            EXPECT_EQ(form.Panel(2)->width(), 209);
            EXPECT_EQ(form.Panel(1)->width(), w - 209);
            EXPECT_EQ(form.Panel(1)->height(), 0);
            EXPECT_EQ(form.Panel(8)->width(), 209);
            EXPECT_EQ(form.Panel(5)->parentWidget(), form.Panel(2));
            EXPECT_EQ(form.Panel(5)->y(), 20);
            EXPECT_EQ(form.Memo2()->y(), form.Panel(5)->y() + form.Panel(5)->height() + 4);
        } else {
            EXPECT_EQ(form.Panel(1)->height(), 137);
            EXPECT_EQ(form.Panel(1)->width(), w);
            EXPECT_EQ(form.Panel(2)->width(), 0);
            // 145 wide, or wider where its buttons' captions need more room.
            EXPECT_GE(form.Panel(8)->width(), 145);
            // The decline button must fit inside the draw panel even when its caption forces the
            // panel wider than 145.
            EXPECT_TRUE(form.Panel(8)->rect().contains(form.SpeedButton2()->geometry()));
            EXPECT_EQ(form.Panel(5)->parentWidget(), form.Panel(1));
            EXPECT_EQ(form.Memo2()->x(), form.Panel(5)->x() + form.Panel(5)->width() + 4);
        }
        // The board tabs take whatever width the column leaves, which is the full width in the
        // strip layout.
        EXPECT_EQ(form.TabControl1()->width(), w - form.Panel(2)->width());
        // Panels not used in a local game (chat Panel 3 and role play Panel 7) are parked in Panel
        // 9 or hidden.
        EXPECT_EQ(form.Panel(3)->parentWidget(), form.Panel(9)) << "no chat in a local game";
        EXPECT_FALSE(form.Panel(7)->isVisible()) << "no role play";
        EXPECT_TRUE(form.Memo2()->isVisible());
    }
}

// A network game always keeps the 137-high strip for notation and chat, even in the column layout,
// where the strip is 209 narrower. The chat starts 4 pixels right of Memo2, and Panels 6 and 4 are
// parked in Panel 9.
TEST(Spielfenster, NetworkGameKeepsNotationAndChatInTheStrip) {
    for (const bool spalte : {true, false}) {
        Zweier z(NetzSpiel);
        z.f.Optionen().informationenLinks = spalte;
        TForm2& form = *z.form;
        form.Angleichen();
        const int32_t w = form.centralWidget()->width();
        EXPECT_EQ(form.Panel(1)->height(), 137);
        EXPECT_EQ(form.Panel(1)->width(), spalte ? w - 209 : w);
        EXPECT_EQ(form.Panel(2)->width(), spalte ? 209 : 0);
        EXPECT_EQ(form.Memo2()->parentWidget(), form.Panel(1));
        EXPECT_EQ(form.Panel(3)->parentWidget(), form.Panel(1));
        EXPECT_EQ(form.Panel(3)->x(), form.Memo2()->x() + form.Memo2()->width() + 4);
        EXPECT_EQ(form.Panel(5)->parentWidget(), spalte ? form.Panel(2) : form.Panel(1));
        EXPECT_EQ(form.Panel(6)->parentWidget(), form.Panel(9)) << "no charts in a network game";
        EXPECT_EQ(form.Panel(4)->parentWidget(), form.Panel(9));
        EXPECT_TRUE(form.Panel(3)->isVisible());
    }
}

// With only enterable squares visible, the notation is shown only in the editor, in every mode and
// in both layouts, while the chat panel appears only in network games.
TEST(Spielfenster, DarkChessHidesTheNotationExceptInTheEditor) {
    for (const uint8_t modus : {NetzLokal, NetzSpiel, NetzEditor}) {
        for (const bool spalte : {true, false}) {
            SCOPED_TRACE(std::to_string(modus) + (spalte ? " column" : " strip"));
            TFenster f;
            TSpielOptionen o = Schach();
            o.NurBetretbareSichtbar = true;
            f.Zweierpartie(o, 0);
            f.kontext->Netzmodus = modus;
            f.Optionen().informationenLinks = spalte;
            TForm2& form = f.Zeigen();
            EXPECT_EQ(form.Memo2()->isVisible(), modus == NetzEditor);
            EXPECT_EQ(form.Panel(3)->isVisible(), modus == NetzSpiel) << "chat in network games";
        }
    }
}

// --- Role play ---

TEST(Spielfenster, RolePlayValuesWithMaximumHealthZero) {
    // The labels show attack, defence, health as "current/max", level and pawns left. A maximum of
    // 0 is treated as 1, so 1 out of 0 fills the gauge to 100.
    Zweier z;
    TFigur f;
    f.angriff = 7;
    f.verteidigung = 3;
    f.lebenspunkte = 1;
    f.maxLebenspunkte = 0;
    f.stufe = 2;
    f.bauernUebrig = 4;
    z.form->zeigerollenspieldaten(f);
    EXPECT_EQ(z.form->Label(2)->text(), "7");
    EXPECT_EQ(z.form->Label(3)->text(), "3");
    EXPECT_EQ(z.form->Label(4)->text(), "1/0");
    EXPECT_EQ(z.form->Gauge2()->value(), 100) << "a maximum of 0 counts as 1";
    EXPECT_EQ(z.form->Label(6)->text(), "2");
    EXPECT_EQ(z.form->Label(5)->text(), "4");
    // 5 out of 8 is 62.5 percent, which gives 62.
    f.lebenspunkte = 5;
    f.maxLebenspunkte = 8;
    z.form->zeigerollenspieldaten(f);
    EXPECT_EQ(z.form->Gauge2()->value(), 62) << "62.5 rounds half to even";
}

// Attack, armour and health each have an icon with its hint, just left of
// the value on the same row, in both layouts; the largest values fit.
TEST(Spielfenster, RolePlayIconsBesideTheirValues) {
    // Each of the three icons must be 16 by 16 and differ from the others. It must lie inside the
    // panel and end at most 6 pixels left of its value, span the value's vertical centre, and
    // overlap no other child. The widest values, 99 and "100/100", must fit their labels.
    for (const bool spalte : {true, false}) {
        SCOPED_TRACE(spalte ? "column" : "strip");
        TFenster f;
        TForm2& form = f.RollenspielZeigen(spalte);
        QWidget* panel = form.Panel(7);
        ASSERT_TRUE(panel->isVisible());
        TFigur figur;
        figur.angriff = 99;
        figur.verteidigung = 99;
        figur.lebenspunkte = 100;
        figur.maxLebenspunkte = 100;
        form.zeigerollenspieldaten(figur);
        struct Fall {
            const char* hinweis;
            QLabel* wert;
        };
        const Fall faelle[] = {{"Angriff", form.Label(2)},
                               {"Panzerung", form.Label(3)},
                               {"Gesundheit", form.Label(4)}};
        std::vector<QImage> gesehen;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.hinweis);
            const QLabel* bild = nullptr;
            // Only a label with the hint and a non-null pixmap counts as the icon; if several
            // match, the last one is kept.
            for (const QLabel* l : panel->findChildren<QLabel*>()) {
                if (l->toolTip() == fall.hinweis && !l->pixmap().isNull()) bild = l;
            }
            ASSERT_NE(bild, nullptr) << "no icon";
            EXPECT_TRUE(bild->isVisible());
            const QImage b = bild->pixmap().toImage();
            EXPECT_EQ(b.size(), QSize(16, 16));
            for (const QImage& anderes : gesehen) EXPECT_NE(b, anderes);
            gesehen.push_back(b);
            const QRect ort = bild->geometry();
            const QRect wert = fall.wert->geometry();
            EXPECT_TRUE(panel->rect().contains(ort));
            EXPECT_LT(ort.right(), wert.left());
            EXPECT_LE(wert.left() - ort.right(), 6);
            EXPECT_LE(ort.top(), wert.center().y());
            EXPECT_GE(ort.bottom(), wert.center().y());
            EXPECT_TRUE(panel->rect().contains(wert));
            EXPECT_LE(fall.wert->fontMetrics().horizontalAdvance(fall.wert->text()), wert.width());
            for (const QWidget* w : panel->findChildren<QWidget*>()) {
                if (w == bild) continue;
                EXPECT_FALSE(ort.intersects(w->geometry())) << w->objectName().toStdString();
            }
        }
    }
}

// For each colour of the own seat, a piece is put on screen column 3, row 2 with 48-pixel squares,
// and the health gauge must appear over that square.
TEST(Spielfenster, HoverGaugeOverTheSquareInEveryOrientation) {
    for (const int farbe : {0, 1}) {
        SCOPED_TRACE(farbe);
        TFenster f;
        TSpielOptionen o = Schach();
        o.Rollenspiel = true;
        f.Zweierpartie(o, farbe);
        TForm2& form = f.Zeigen(814, 500);
        ASSERT_EQ(form.FeldGroesseABfragen(), 48);
        // Put a piece on screen column 3, row 2 by a pawn's single step.
        const TInterneKoordinaten k = form.Holeinternekoors(0, false, 3, 2);
        const std::string linie(1, static_cast<char>('a' + (7 - k.x)));
        // If the square is on black's sixth rank, white first makes a waiting move (a2-a3) so that
        // black's pawn can step from 7 to 6; otherwise it must be white's third rank, reached by
        // one white pawn step.
        if (k.y + 1 == 6) {
            f.Ziehen("a2", "a3");
            f.Ziehen(linie + "7", linie + "6");
        } else {
            ASSERT_EQ(k.y + 1, 3);
            f.Ziehen(linie + "2", linie + "3");
        }
        form.RollenSpielDingeNeu(0, 3, false, 2);
        const TRect& brett = form.Ansicht(0).brett.ort;
        QProgressBar* anzeige = form.Lebensanzeige();
        EXPECT_TRUE(anzeige->isVisible());
        // 148 is 3 squares of 48 plus 4, which matches (48 - 40) / 2 for a 40-wide gauge, and 91
        // is 5 above row 2's top at 96.
        EXPECT_EQ(anzeige->pos(), QPoint(brett.Left + 148, brett.Top + 91));
        EXPECT_EQ(anzeige->size(), QSize(40, 10));
        EXPECT_FALSE(form.Label(4)->text().isEmpty());
        EXPECT_FALSE(form.Panel(7)->parentWidget() == form.Panel(9));
        // An empty square or a negative cell changes nothing; leaving hides it.
        form.Lebensanzeige()->move(0, 0);
        // Row 4 is an empty square and column -1 is off the board; neither call may move the gauge
        // back from (0, 0). Leaving the tab control then hides it.
        form.RollenSpielDingeNeu(0, 3, false, 4);
        form.RollenSpielDingeNeu(0, -1, false, 2);
        EXPECT_EQ(anzeige->pos(), QPoint(0, 0));
        form.TabControl1Exit();
        EXPECT_FALSE(anzeige->isVisible());
    }
}

// --- Small handlers ---

TEST(Spielfenster, StatisticsAndOptionsAndQuit) {
    // Statistik1 opens a dialog whose title equals that of a fresh TForm8 on the same context.
    Zweier z;
    {
        Dialoge d;
        d.Abbrechen();
        z.form->Statistik1()->trigger();
        ASSERT_EQ(d.gesehen().size(), 1u);
        TForm8 statistik(*z.f.kontext);
        EXPECT_EQ(d.gesehen()[0].titel, statistik.windowTitle());
    }
    int optionen = 0;
    z.form->optionenZeigen = [&] { ++optionen; };
    // The item captioned "Einstellungen" opens the options through the optionenZeigen callback.
    z.form->Beenden1()->trigger();
    EXPECT_EQ(optionen, 1);
    EXPECT_EQ(z.form->Beenden1()->text(), "Einstellungen");
    {
        Dialoge d;
        d.Knopf(QMessageBox::No);
        // Quitting asks first: No keeps the window open, while Yes, with the English texts, closes
        // it.
        z.form->Schlieen1()->trigger();
        ASSERT_EQ(d.gesehen().size(), 1u);
        EXPECT_EQ(d.gesehen()[0].titel, "Spiel beenden");
        EXPECT_EQ(d.gesehen()[0].text, "Soll das Spiel wirklich beendet werden?");
        EXPECT_TRUE(z.form->isVisible());
    }
    {
        z.f.Optionen().sprache = 1;
        Dialoge d;
        d.Knopf(QMessageBox::Yes);
        z.form->Schlieen1()->trigger();
        ASSERT_EQ(d.gesehen().size(), 1u);
        EXPECT_EQ(d.gesehen()[0].titel, "Quit game");
        EXPECT_EQ(d.gesehen()[0].text, "Do you really want to quit the game?");
        EXPECT_FALSE(z.form->isVisible());
    }
}

}  // namespace
}  // namespace zorvan::test
