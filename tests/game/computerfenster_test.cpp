// The computer thread running with the game window: its moves reach the match
// through the 10 ms hand-over while the clocks run, pausing and closing stop it,
// a restart drops what it proposed for the old match, and a draw it accepts
// shows at once as every other end of a board does.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "../app/apptest.h"
#include "../rules/regeltest.h"
#include "engine/computerthread.h"
#include "game/aktionen.h"
#include "game/spielende.h"
#include "lobby/einzelspiel.h"
#include "mausfenster.h"
#include "rules/partieende.h"

namespace zorvan::test {
namespace {

int32_t Zuege(const TTandemBrett& spiel) {
    int32_t n = 0;
    for (const TBrett& b : spiel.bretter) n += b.mitschrift.anzahl;
    return n;
}

TEST(Computerfenster, MovesArriveWhileTheClockRunsAndStopAtPauseAndClose) {
    Datenordner ordner;
    TFenster f;
    AnnaEintragen(*f.kontext);
    TSpielOptionen o;  // tandem on two boards: Anna and a computer, two computers
    f.kontext->SpielOptionen = o;
    NeueSpielSaat(f.kontext->SpielOptionen);
    EinzelspielEintraege(*f.kontext, 1, 3);
    f.kontext->Netzmodus = NetzLokal;
    // No sounds: the audio library's own threads are not what is checked here.
    f.Optionen().geraeusche = false;
    f.Optionen().stimme = false;
    TForm2& form = f.Zeigen();
    // Out of the idle class: on a busy machine it would get no processor time.
    TComputerUmgebung normal;
    normal.leerlauf = false;
    form.ComputerNeuAnlegen(normal);
    form.StartelokalesSpiel();
    form.formshowangleich();
    form.PruefeComputerThread(true);
    ASSERT_FALSE(form.Computer().Pausiert());
    ASSERT_TRUE(Warten([&] { return Zuege(f.Spiel()) >= 2; })) << "the computers move";

    // Paused: a proposal may be made but waits; the match stands still.
    form.Spielpausieren1Click();
    ASSERT_EQ(f.Spiel().phase, PhasePausiert);
    QCoreApplication::processEvents();
    const int32_t angehalten = Zuege(f.Spiel());
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Zuege(f.Spiel()), angehalten);

    // A restart starts a new generation: nothing of the old match is played into it.
    const uint64_t alt = form.Generation();
    form.Spielpausieren1Click();
    {
        Dialoge d;
        d.Knopf(QMessageBox::Yes);
        form.Partieneustarten1Click();
    }
    EXPECT_EQ(form.Generation(), alt + 1);
    EXPECT_EQ(f.Spiel().phase, PhaseLaeuft);
    EXPECT_LE(Zuege(f.Spiel()), 1) << "at most one fresh move right after the restart";
    ASSERT_TRUE(Warten([&] { return Zuege(f.Spiel()) >= 2; })) << "the new match goes on";

    form.close();
    EXPECT_TRUE(form.Computer().Pausiert());
    EXPECT_FALSE(form.Timer1()->isActive());
    const int32_t geschlossen = Zuege(f.Spiel());
    uhr.restart();
    while (uhr.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Zuege(f.Spiel()), geschlossen);
}

// A local game of Anna against computers on `bretter` boards with the options
// given, started through the window, the computer thread out of the idle class.
struct TComputerPartie {
    Datenordner ordner;
    TMausFenster f;
    TForm2* form = nullptr;

    TComputerPartie(const TSpielOptionen& optionen, int32_t computer) {
        AnnaEintragen(*f.kontext);
        f.kontext->SpielOptionen = optionen;
        NeueSpielSaat(f.kontext->SpielOptionen);
        EinzelspielEintraege(*f.kontext, 1, computer);
        f.kontext->Netzmodus = NetzLokal;
        f.Optionen().geraeusche = false;
        f.Optionen().stimme = false;
        form = &f.Zeigen();
        form->StartelokalesSpiel();
        form->formshowangleich();
    }
    TTandemBrett& Spiel() { return f.Spiel(); }
    int32_t Ich() const { return f.kontext->EigeneIdentitaet.spielerIndex; }
    int32_t Brett() { return Spiel().spieler[static_cast<size_t>(Ich())].brett; }
    // The computer facing Anna on her board.
    int32_t Gegner() {
        for (const int32_t s : Spiel().bretter[static_cast<size_t>(Brett())].sitze) {
            if (s != Ich()) return s;
        }
        return -1;
    }
    // The computer on Anna's board loses his queen and rooks before the first move.
    void GegnerOhneDameUndTuerme() { DameUndTuermeNehmen(Spiel(), Brett(), Gegner()); }
    void ComputerStarten() {
        TComputerUmgebung normal;
        normal.leerlauf = false;
        form->ComputerNeuAnlegen(normal);  // also hands the thread the match as it now stands
        form->PruefeComputerThread(true);
        ASSERT_FALSE(form->Computer().Pausiert());
    }
    // Anna offers a draw through "Aktion" and then plays a pawn by mouse, so
    // that the computer answers on his turn.
    void RemisAnbietenUndZiehen() {
        ASSERT_TRUE(Warten([&] {
            return Spiel().bretter[static_cast<size_t>(Brett())].amZug == Ich();
        }));
        form->AktionsEintrag(EintragRemisAnbieten)->trigger();
        ASSERT_EQ(Spiel().spieler[static_cast<size_t>(Ich())].remisAngebot, 1);
        TZug zug;
        ASSERT_TRUE(ErsterBauernzugVon(Spiel(), Ich(), zug));
        const TBildschirmKoordinaten von = form->HoleKoorsZurueck(Brett(), zug.von.x, zug.von.y, false);
        const TBildschirmKoordinaten nach =
            form->HoleKoorsZurueck(Brett(), zug.nach.x, zug.nach.y, false);
        f.Klicken(f.Punkt(von.ansicht, von.spalte, von.zeile));
        f.Klicken(f.Punkt(nach.ansicht, nach.spalte, nach.zeile));
        ASSERT_EQ(Spiel().bretter[static_cast<size_t>(Brett())].amZug, Gegner());
    }
    // Every view of the board shows its end box.
    bool ErgebnisKastenAuf(int32_t brett) {
        int32_t ansichten = 0;
        for (int32_t v = 0; v < AnsichtenMaximum; ++v) {
            if (!form->Ansicht(v).brett.sichtbar || form->WirklichesBrett(v, true) != brett) continue;
            ++ansichten;
            if (!form->Ansicht(v).ueberlagerung.sichtbar) return false;
        }
        return ansichten > 0;
    }
    std::string Teampunkte() {
        return form->TeamLabel(0)->text().toStdString() + " " +
               form->TeamLabel(1)->text().toStdString();
    }
    // The items "Aufgeben", "Remis anbieten" and "Remisangebot zurückziehen".
    bool RemisUndAufgabeAus() {
        for (const int32_t i : {EintragAufgeben, EintragRemisAnbieten, EintragRemisZurueck}) {
            if (form->AktionsEintrag(i)->isEnabled()) return false;
        }
        return !form->Panel(8)->isVisible();
    }
    // Two ticks of the game clock change no clock of the board.
    void UhrenStehen(int32_t brett) {
        std::vector<int32_t> vorher;
        for (const TSpieler& s : Spiel().spieler) vorher.push_back(s.uhr);
        form->Timer1Timer();
        form->Timer1Timer();
        for (const int32_t s : Spiel().bretter[static_cast<size_t>(brett)].sitze) {
            EXPECT_EQ(Spiel().spieler[static_cast<size_t>(s)].uhr, vorher[static_cast<size_t>(s)]);
        }
    }
};

// Anna offers a draw to a computer a queen and two rooks down, which accepts on
// its turn. The window shows the finished board at the moment the rules end
// it: the game-over banner, team points 0.5 and 0.5, the result box, stopped
// clocks and no draw or resign item left on. Before, the acceptance was made
// beside the window's update, which showed nothing of it.
TEST(Computerfenster, AnAcceptedDrawShowsTheFinishedBoardAtOnce) {
    TComputerPartie p(Schach(), 1);
    p.GegnerOhneDameUndTuerme();
    ASSERT_NO_FATAL_FAILURE(p.ComputerStarten());
    ASSERT_NO_FATAL_FAILURE(p.RemisAnbietenUndZiehen());
    bool banner = false;
    bool kasten = false;
    std::string punkte;
    bool aus = false;
    ASSERT_TRUE(Warten([&] {
        if (!p.Spiel().bretter[0].beendet) return false;
        // What the window shows the moment the board has ended.
        banner = p.form->StatusBild()->isVisible();
        kasten = p.ErgebnisKastenAuf(0);
        punkte = p.Teampunkte();
        aus = p.RemisUndAufgabeAus();
        return true;
    }, 15000)) << "the computer accepts";
    EXPECT_EQ(p.Spiel().spieler[static_cast<size_t>(p.Gegner())].zustand, ZustandRemis);
    EXPECT_EQ(p.Spiel().phase, PhaseBeendet);
    EXPECT_TRUE(banner) << "Das Spiel ist beendet";
    EXPECT_TRUE(kasten) << "the result box";
    EXPECT_EQ(punkte, "0.5 0.5");
    EXPECT_TRUE(aus) << "no draw or resign item, no panel";
    EXPECT_FALSE(p.form->AktionsEintrag(EintragPause)->isEnabled());
    p.UhrenStehen(0);
    p.form->close();
}

// In a tandem game Anna's computer opponent accepts her draw while the other
// board's computers play on. Anna's board shows its result at once with 0.5
// for each team; the other board keeps moving, and when its clock runs out
// the team points add up to 1.5 and 0.5 and the match is over. Before, the
// acceptance showed only when the other board's next move happened to refresh
// the window.
TEST(Computerfenster, ADrawAcceptedOnOneTandemBoardShowsWhileTheOtherPlaysOn) {
    TSpielOptionen tandem;  // two boards
    TComputerPartie p(tandem, 3);
    const int32_t brett = p.Brett();
    const int32_t anderes = 1 - brett;
    p.GegnerOhneDameUndTuerme();
    ASSERT_NO_FATAL_FAILURE(p.ComputerStarten());
    ASSERT_NO_FATAL_FAILURE(p.RemisAnbietenUndZiehen());
    bool kasten = false;
    std::string punkte;
    bool aus = false;
    int32_t zuegeAnderes = 0;
    ASSERT_TRUE(Warten([&] {
        if (!p.Spiel().bretter[static_cast<size_t>(brett)].beendet) return false;
        kasten = p.ErgebnisKastenAuf(brett);
        punkte = p.Teampunkte();
        aus = p.RemisUndAufgabeAus();
        zuegeAnderes = p.Spiel().bretter[static_cast<size_t>(anderes)].mitschrift.anzahl;
        return true;
    }, 15000)) << "the computer accepts";
    EXPECT_TRUE(kasten) << "the result box of Anna's board";
    EXPECT_EQ(punkte, "0.5 0.5");
    EXPECT_TRUE(aus) << "no draw or resign item, no panel";
    EXPECT_EQ(p.Spiel().phase, PhaseLaeuft);
    EXPECT_TRUE(p.form->AktionsEintrag(EintragPause)->isEnabled()) << "the match goes on";
    EXPECT_FALSE(p.form->StatusBild()->isVisible());
    p.UhrenStehen(brett);

    ASSERT_TRUE(Warten([&] {
        return p.Spiel().bretter[static_cast<size_t>(anderes)].mitschrift.anzahl >= zuegeAnderes + 2;
    }, 15000)) << "the other board plays on";
    // Both clocks of the other board run out: its player to move loses on time.
    for (const int32_t s : p.Spiel().bretter[static_cast<size_t>(anderes)].sitze) {
        p.Spiel().spieler[static_cast<size_t>(s)].uhr = 0;
    }
    p.form->Timer1Timer();
    p.form->Timer1Timer();
    ASSERT_TRUE(p.Spiel().bretter[static_cast<size_t>(anderes)].beendet);
    EXPECT_EQ(p.Spiel().phase, PhaseBeendet);
    EXPECT_TRUE(p.ErgebnisKastenAuf(anderes));
    const double t1 = TeamPunkte(p.Spiel(), 1);
    const double t2 = TeamPunkte(p.Spiel(), 2);
    EXPECT_EQ(t1 + t2, 2.0);
    EXPECT_EQ(std::max(t1, t2), 1.5);
    EXPECT_EQ(p.Teampunkte(), PunkteText(t1) + " " + PunkteText(t2));
    EXPECT_TRUE(p.form->StatusBild()->isVisible()) << "Das Spiel ist beendet";
    EXPECT_TRUE(p.RemisUndAufgabeAus());
    p.form->close();
}

}  // namespace
}  // namespace zorvan::test
