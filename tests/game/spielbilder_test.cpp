// Pictures of a local tandem game in the real window: running, paused, with a
// draw offer to the user and finished, in the column and in the strip layout.
// Run under xvfb-run to see them as the desktop draws them.

#include <QCoreApplication>

#include "../app/apptest.h"
#include "fenstertest.h"
#include "lobby/einzelspiel.h"
#include "rules/partieende.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

void Bild(TForm2& form, const std::string& name) {
    QCoreApplication::processEvents();
    Foto(form, name.c_str());
}

// A move entered through the window, as a click would route it.
void FensterZug(TFenster& f, const std::string& von, const std::string& nach, int32_t brett) {
    const TPunkt a = f.Feld(von, brett);
    const TPunkt b = f.Feld(nach, brett);
    const TFigur figur = FigurAufFeld(f.Spiel(), brett, a, false);
    TZug zug;
    ZugAusFigur(zug, figur);
    zug.typ = ZugArtBrett;
    zug.von = {static_cast<int8_t>(brett), a.x, a.y, false};
    zug.nach = {static_cast<int8_t>(brett), b.x, b.y, false};
    ASSERT_TRUE(f.form->ZugVerarbeitung(figur, zug)) << von << "-" << nach;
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
        FensterZug(f, "e2", "e4", 0);
        FensterZug(f, "e7", "e5", 0);
        FensterZug(f, "d2", "d4", 1);
        for (int i = 0; i < 17; ++i) form.Timer1Timer();
        form.Angleichen();
        Bild(form, "spiel_laeuft_" + ort);

        form.Spielpausieren1Click();
        ASSERT_EQ(f.Spiel().phase, PhasePausiert);
        Bild(form, "spiel_pausiert_" + ort);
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
        Bild(form, "spiel_remisangebot_" + ort);

        RemisAktion(f.Spiel(), ich, 3);
        SpielerZustandSetzen(f.Spiel(), f.Spiel().bretter[1].amZug, ZustandAufgegeben);
        form.Angleichen();
        form.PauseAnzeigeAngleichen();
        ASSERT_EQ(f.Spiel().phase, PhaseBeendet);
        Bild(form, "spiel_beendet_" + ort);
    }
}

}  // namespace
}  // namespace zorvan::test
