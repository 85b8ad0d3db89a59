// Screenshots of the real window for looking at; run under xvfb-run to see
// them as the desktop draws them.

#include <QDir>
#include <QPixmap>

#include "fenstertest.h"

namespace zorvan::test {
namespace {

TEST(Bildschirm, TandemWindow) {
    TFenster f;
    f.Starten(TSpielOptionen{}, {1, 2, 1, 2});
    f.EigeneFarbe(0);
    f.Ziehen("e2", "e4");
    f.Ziehen("d7", "d5");
    TForm2& form = f.Zeigen();
    const TBildschirmKoordinaten z = f.Zelle("e4");
    form.NeueMarkierung(z.ansicht, z.spalte, false, z.zeile);
    Foto(form, "tandem_814x585");
    f.Optionen().sprache = 1;
    form.Angleichen();
    Foto(form, "tandem_814x585_englisch");
}

TEST(Bildschirm, FourPlayerTandem) {
    TFenster f;
    TSpielOptionen o;
    o.Viererschach = true;
    o.BrettAnzahl = 2;
    f.Starten(o, {1, 2, 1, 2, 1, 2, 1, 2});
    ASSERT_TRUE(f.Spiel().optionen.Tandem);
    f.EigeneFarbe(2);
    f.Optionen().bretterProReiter = 1;
    TForm2& form = f.Zeigen(1009, 620);
    Foto(form, "viererschach");
}

TEST(Bildschirm, DarkChess) {
    TFenster f;
    TSpielOptionen o = Schach();
    o.NurBetretbareSichtbar = true;
    f.Zweierpartie(o, 1);
    f.Ziehen("e2", "e4");
    TForm2& form = f.Zeigen();
    Foto(form, "dunkelschach");
}

// White on board 0 of a dark tandem: board 1 shows only what the black
// team-mate there sees, the opponent's white army stays dark.
TEST(Bildschirm, DarkChessTandem) {
    TFenster f;
    TSpielOptionen o;
    o.NurBetretbareSichtbar = true;
    f.Tandempartie(o, 0);
    f.Ziehen("e2", "e4");
    f.Ziehen("e2", "e4", 1);
    TForm2& form = f.Zeigen();
    Foto(form, "dunkelschach_tandem");
}

// The role-play panel beside the board with the values of the queen under
// the mouse, in the column on the left.
TEST(Bildschirm, RolePlayPanel) {
    TFenster f;
    TForm2& form = f.RollenspielZeigen(true);
    const TBildschirmKoordinaten d1 = f.Zelle("d1");
    form.RollenSpielDingeNeu(d1.ansicht, d1.spalte, false, d1.zeile);
    Foto(form, "rollenspiel");
    Foto(*form.Panel(7), "rollenspiel_panel");
}

TEST(Bildschirm, FinishedBoard) {
    TFenster f;
    f.Zweierpartie(Schach(), 0);
    f.NarrenMatt();
    TForm2& form = f.Zeigen();
    Foto(form, "brett_beendet");
}

}  // namespace
}  // namespace zorvan::test
