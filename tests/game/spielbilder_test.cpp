// Pictures of a local tandem game in the real window: running, paused, with a
// draw offer to the user and finished, in the column and in the strip layout.
// Run under xvfb-run to see them as the desktop draws them.

#include <QDir>
#include <QPixmap>

#include "../app/apptest.h"
#include "fenstertest.h"
#include "lobby/einzelspiel.h"
#include "rules/partieende.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

void Foto(TForm2& form, const std::string& name) {
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    const QString datei = QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + QString::fromStdString(name) + ".png";
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.grab().save(datei)) << datei.toStdString();
}

TEST(Spielbilder, LocalTandemGameRunningPausedDrawOfferAndOver) {
    for (const bool spalte : {true, false}) {
        const std::string ort = spalte ? "spalte" : "streifen";
        Datenordner ordner;
        TFenster f;
        AnnaEintragen(*f.kontext);
        TSpielOptionen o;
        o.ComputerAnzahl = 0;
        f.kontext->SpielOptionen = o;
        NeueSpielSaat(f.kontext->SpielOptionen);
        EinzelspielEintraege(*f.kontext, 4, 0);
        f.Optionen().informationenLinks = spalte;
        TForm2& form = f.Zeigen(900, 620);
        form.StartelokalesSpiel();
        form.formshowangleich();
        f.Ziehen("e2", "e4", 0);
        f.Ziehen("e7", "e5", 0);
        f.Ziehen("d2", "d4", 1);
        for (int i = 0; i < 17; ++i) form.Timer1Timer();
        form.Angleichen();
        Foto(form, "spiel_laeuft_" + ort);

        form.Spielpausieren1Click();
        ASSERT_EQ(f.Spiel().phase, PhasePausiert);
        Foto(form, "spiel_pausiert_" + ort);
        form.Spielpausieren1Click();

        const int32_t ich = f.kontext->EigeneIdentitaet.spielerIndex;
        int32_t gegner = -1;
        for (int32_t s : f.Spiel().bretter[static_cast<size_t>(f.Spiel().spieler[ich].brett)].sitze) {
            if (s != ich) gegner = s;
        }
        ASSERT_GE(gegner, 0);
        RemisAktion(f.Spiel(), gegner, 1);
        form.AktionsAnzeigeAngleichen();
        ASSERT_TRUE(form.Panel(8)->isVisible());
        Foto(form, "spiel_remisangebot_" + ort);

        RemisAktion(f.Spiel(), ich, 3);
        SpielerZustandSetzen(f.Spiel(), f.Spiel().bretter[1].amZug, ZustandAufgegeben);
        form.Angleichen();
        form.PauseAnzeigeAngleichen();
        ASSERT_EQ(f.Spiel().phase, PhaseBeendet);
        Foto(form, "spiel_beendet_" + ort);
    }
}

}  // namespace
}  // namespace zorvan::test
