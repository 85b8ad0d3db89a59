// A draw offer left open when its board ends another way, in a local game at
// one screen: the panel goes, the draw and resign items go off, and the result
// stands.

#include <QAction>
#include <QLabel>
#include <QMessageBox>

#include "../app/apptest.h"
#include "game/aktionen.h"
#include "lobby/einzelspiel.h"
#include "mausfenster.h"
#include "rules/partieende.h"

namespace zorvan::test {
namespace {

enum class TBrettEnde { Matt, Aufgabe, Zeit };

struct TOffenFall {
    const char* name;
    TBrettEnde ende;
    bool eigenesAngebot;        // Anna offered; else Anna1's offer is open to her
    TSpielerZustand verlierer;  // the state of the player the end goes against
};

class OffenesAngebotLokal : public testing::TestWithParam<TOffenFall> {};

// Anna plays both seats against herself. After 1. f3 e5 2. g4 a draw offer is
// open, and the board then ends by a mate given with the mouse, by Anna's
// resignation from the menu, or by Anna1's clock running out. The panel is
// hidden, "Aufgeben" and both draw items are off, and neither the items'
// handlers nor the panel's buttons change the finished board any more.
// Before, the items stayed on and a panel open to Anna stayed on show.
TEST_P(OffenesAngebotLokal, EndsWithItsBoard) {
    const TOffenFall& fall = GetParam();
    TMausFenster f;
    f.Anna();
    f.kontext->Netzmodus = NetzLokal;
    TForm2& form = f.ZeigenMitKlang();
    const int32_t anna = f.Index("Anna");
    const int32_t anna1 = f.Index("Anna1");
    f.MausZug("f2", "f3");
    f.MausZug("e7", "e5");
    f.MausZug("g2", "g4");
    ASSERT_EQ(f.Notation(), "1. f2-f3 e7-e5 2. g2-g4 ");
    if (fall.eigenesAngebot) {
        form.AktionsEintrag(EintragRemisAnbieten)->trigger();
        ASSERT_TRUE(form.AktionsEintrag(EintragRemisZurueck)->isEnabled());
    } else {
        form.RemisAnwenden(anna1, RemisAnbieten.regel);
        form.Remisanzeigeangleichen();
        ASSERT_TRUE(form.Panel(8)->isVisible());
    }
    ASSERT_EQ(f.Spiel().spieler[static_cast<size_t>(anna)].remisAngebot,
              fall.eigenesAngebot ? 1 : 4);

    int32_t verlierer = anna;
    switch (fall.ende) {
        case TBrettEnde::Matt:
            f.MausZug("d8", "h4");
            break;
        case TBrettEnde::Aufgabe: {
            Dialoge d;
            d.Knopf(QMessageBox::Yes);
            form.AktionsEintrag(EintragAufgeben)->trigger();
            EXPECT_TRUE(d.alleBeantwortet());
            break;
        }
        case TBrettEnde::Zeit:
            verlierer = anna1;
            f.Spiel().spieler[static_cast<size_t>(anna1)].uhr = 0;
            form.Timer1Timer();
            form.Timer1Timer();
            break;
    }
    ASSERT_TRUE(f.Spiel().bretter[0].beendet);
    EXPECT_EQ(f.Spiel().spieler[static_cast<size_t>(verlierer)].zustand, fall.verlierer);
    EXPECT_EQ(f.Spiel().phase, PhaseBeendet);
    EXPECT_FALSE(form.Panel(8)->isVisible());
    for (const int32_t i : {EintragAufgeben, EintragRemisAnbieten, EintragRemisZurueck}) {
        EXPECT_FALSE(form.AktionsEintrag(i)->isEnabled()) << "item " << i;
    }
    EXPECT_TRUE(form.StatusBild()->isVisible());
    EXPECT_TRUE(form.Ansicht(0).ueberlagerung.sichtbar) << "the result box";

    // The result stands: nothing that is left to press changes it.
    const TTandemBrett ergebnis = f.Spiel();
    form.Remisanbieten1Click();
    form.Remisangebotzurckziehen1Click();
    form.SpeedButton1Click();
    form.SpeedButton2Click();
    EXPECT_EQ(f.Spiel(), ergebnis);
    EXPECT_FALSE(form.Panel(8)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, OffenesAngebotLokal,
    testing::Values(TOffenFall{"EigenesMatt", TBrettEnde::Matt, true, ZustandSchachmatt},
                    TOffenFall{"EigenesAufgabe", TBrettEnde::Aufgabe, true, ZustandAufgegeben},
                    TOffenFall{"EigenesZeit", TBrettEnde::Zeit, true, ZustandZeitAbgelaufen},
                    TOffenFall{"AnnaOffenMatt", TBrettEnde::Matt, false, ZustandSchachmatt},
                    TOffenFall{"AnnaOffenAufgabe", TBrettEnde::Aufgabe, false, ZustandAufgegeben},
                    TOffenFall{"AnnaOffenZeit", TBrettEnde::Zeit, false, ZustandZeitAbgelaufen}),
    [](const testing::TestParamInfo<TOffenFall>& info) { return std::string(info.param.name); });

// A restart after the end turns the items on again, as at every new game.
TEST(OffenesAngebotLokal, ARestartTurnsTheItemsOnAgain) {
    Datenordner ordner;
    TMausFenster f;
    AnnaEintragen(*f.kontext);
    f.kontext->SpielOptionen = Schach();
    NeueSpielSaat(f.kontext->SpielOptionen);
    EinzelspielEintraege(*f.kontext, 2, 0);  // Anna and Anna1 at one screen
    f.kontext->Netzmodus = NetzLokal;
    TForm2& form = f.ZeigenMitKlang();
    form.StartelokalesSpiel();
    form.formshowangleich();
    form.AktionsEintrag(EintragRemisAnbieten)->trigger();
    {
        Dialoge d;
        d.Knopf(QMessageBox::Yes);
        form.AktionsEintrag(EintragAufgeben)->trigger();
    }
    ASSERT_EQ(f.Spiel().phase, PhaseBeendet);
    ASSERT_FALSE(form.AktionsEintrag(EintragAufgeben)->isEnabled());
    ASSERT_FALSE(form.AktionsEintrag(EintragRemisZurueck)->isEnabled());
    form.Partieneustarten1Click();  // over: no question
    ASSERT_EQ(f.Spiel().phase, PhaseLaeuft);
    EXPECT_TRUE(form.AktionsEintrag(EintragAufgeben)->isEnabled());
    EXPECT_TRUE(form.AktionsEintrag(EintragRemisAnbieten)->isEnabled());
    EXPECT_FALSE(form.AktionsEintrag(EintragRemisZurueck)->isEnabled());
    EXPECT_TRUE(form.AktionsEintrag(EintragPause)->isEnabled());
}

}  // namespace
}  // namespace zorvan::test
