// The computer thread running with the game window: its moves reach the match
// through the 10 ms hand-over while the clocks run, pausing and closing stop it,
// and a restart drops what it proposed for the old match.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "../app/apptest.h"
#include "engine/computerthread.h"
#include "fenstertest.h"
#include "lobby/einzelspiel.h"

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

}  // namespace
}  // namespace zorvan::test
