// Local games on a display with a window manager, played with the mouse
// through the display in German and English: two people at one screen who
// capture with two clicks, and a computer that accepts a draw, whose end the
// window shows at once. Pictures of the screen go into the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <optional>

#include "../rules/regeltest.h"
#include "app/testskript.h"
#include "engine/computerzug.h"
#include "fenstermanager.h"
#include "fensterprogramm.h"
#include "game/aktionen.h"
#include "game/form2.h"
#include "game/notationsmemo.h"
#include "rules/notation.h"

namespace zorvan {
namespace {

using test::Bildschirmfoto;
using test::Datenordner;
using test::Fenstermanager;
using test::Lage;
using test::MausKlick;
using test::Rahmen;
using test::Ruhig;
using test::TEinzelspiel;
using test::Warten;

class SpielendeUnterFenstermanager : public Fenstermanager,
                                     public testing::WithParamInterface<uint8_t> {
  protected:
    // The program started in the folder speaks the language of the test.
    void SetUp() override {
        Fenstermanager::SetUp();
        test::SpracheEintragen(ordner_, GetParam());
    }
    // The game window's frame on the screen, into the build folder.
    void Foto(const TForm2& spiel, const char* name) const {
        const QRect frei = spiel.screen()->availableGeometry();
        Bildschirmfoto(QString("spielende_fenstermanager_%1x%2_%3_%4")
                           .arg(frei.width())
                           .arg(frei.height())
                           .arg(GetParam() == 1 ? "englisch" : "deutsch")
                           .arg(name),
                       Rahmen(spiel));
    }

    Datenordner ordner_;
};

INSTANTIATE_TEST_SUITE_P(Fenstermanager, SpielendeUnterFenstermanager, testing::Values(0, 1),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                             return std::string(info.param == 1 ? "English" : "German");
                         });

// A point of the window's board area on the screen, where the display has the window.
std::optional<QPoint> AufDemSchirm(const TForm2& spiel, QPoint imBrett) {
    const std::optional<TFensterLage> lage = Lage(spiel);
    if (!lage) return std::nullopt;
    return lage->innen.topLeft() + spiel.TabControl1()->mapTo(&spiel, imBrett);
}

// A mouse click on the square of the board, through the display.
void FeldKlicken(TForm2& spiel, int32_t brett, const std::string& feld) {
    const std::optional<QPoint> imBrett = FeldPunkt(spiel, spiel.Kontext().Spiel, brett, feld);
    ASSERT_TRUE(imBrett.has_value()) << feld;
    const std::optional<QPoint> punkt = AufDemSchirm(spiel, *imBrett);
    ASSERT_TRUE(punkt.has_value());
    MausKlick(*punkt);
}

// Opens the menu "Aktion" with a mouse click on the menu bar.
bool AktionOeffnen(TForm2& spiel) {
    const std::optional<TFensterLage> lage = Lage(spiel);
    if (!lage) return false;
    QMenuBar* leiste = spiel.menuBar();
    const QRect titel = leiste->actionGeometry(spiel.Aktion1()->menuAction());
    MausKlick(lage->innen.topLeft() + leiste->mapTo(&spiel, titel.center()));
    return Warten([&] { return spiel.Aktion1()->isVisible(); }, 3000);
}

// Opens "Aktion" and clicks the item, as the user chooses it.
void AktionWaehlen(TForm2& spiel, int32_t eintrag) {
    ASSERT_TRUE(AktionOeffnen(spiel));
    QMenu* menue = spiel.Aktion1();
    const QRect ort = menue->actionGeometry(spiel.AktionsEintrag(eintrag));
    MausKlick(menue->mapToGlobal(ort.center()));
    ASSERT_TRUE(Warten([&] { return !menue->isVisible(); }, 3000));
}

std::string Notation(const TForm2& spiel) {
    return spiel.Memo2()->Notation().toStdString();
}

// Anna holds both seats of one board. After 1. e4 d5 a click on e4 selects the
// pawn and shows d5 among its targets; a click on the black pawn there takes
// it, where before the press made that pawn the selection instead.
TEST_P(SpielendeUnterFenstermanager, TwoClicksCaptureAtOneScreen) {
    TEinzelspiel e(2, 0);
    TForm2& spiel = e.spiel;
    ASSERT_EQ(spiel.Kontext().Spiel.brettAnzahl, 1);
    ASSERT_TRUE(Ruhig(spiel));
    for (const char* feld : {"e2", "e4", "d7", "d5"}) ASSERT_NO_FATAL_FAILURE(FeldKlicken(spiel, 0, feld));
    ASSERT_TRUE(Warten([&] { return Notation(spiel) == "1. e2-e4 d7-d5 "; }, 3000))
        << Notation(spiel);
    ASSERT_NO_FATAL_FAILURE(FeldKlicken(spiel, 0, "e4"));
    ASSERT_TRUE(Warten([&] {
        const TAuswahl& a = spiel.Auswahl();
        return a.aktiv && FeldName({a.brettX, a.brettY}, 8) == "e4";
    }, 3000));
    QTest::qWait(200);
    Foto(spiel, "zwei_klicks_auswahl");
    ASSERT_NO_FATAL_FAILURE(FeldKlicken(spiel, 0, "d5"));
    EXPECT_TRUE(Warten([&] { return Notation(spiel) == "1. e2-e4 d7-d5 2. e4xd5 "; }, 3000))
        << Notation(spiel);
    QTest::qWait(200);
    Foto(spiel, "zwei_klicks_geschlagen");
}

// Anna offers a draw from the menu to a computer a queen and two rooks down
// and moves a pawn; the computer accepts on its turn. The window shows the
// result box, 0.5 for each team and the game-over banner, and the menu
// "Aktion" leaves nothing on but "Partie neu starten" and "Bretter malen".
TEST_P(SpielendeUnterFenstermanager, AComputersAcceptedDrawShowsAtOnce) {
    TEinzelspiel e(1, 1);
    TForm2& spiel = e.spiel;
    TTandemBrett& s = e.allein.p.kontext.Spiel;
    const int32_t ich = e.allein.p.kontext.EigeneIdentitaet.spielerIndex;
    ASSERT_EQ(s.brettAnzahl, 1);
    ASSERT_TRUE(Warten([&] { return s.bretter[0].amZug == ich; }));
    test::DameUndTuermeNehmen(s, 0, 1 - ich);
    TComputerUmgebung normal;
    normal.leerlauf = false;  // on a busy machine the idle class gets no time
    spiel.ComputerNeuAnlegen(normal);
    spiel.PruefeComputerThread(true);
    spiel.FelderMalen();
    ASSERT_TRUE(Ruhig(spiel));

    ASSERT_NO_FATAL_FAILURE(AktionWaehlen(spiel, EintragRemisAnbieten));
    ASSERT_TRUE(Warten([&] { return s.spieler[static_cast<size_t>(ich)].remisAngebot == 1; }, 3000));
    TZug zug;
    ASSERT_TRUE(test::ErsterBauernzugVon(s, ich, zug));
    ASSERT_NO_FATAL_FAILURE(FeldKlicken(spiel, 0, FeldName({zug.von.x, zug.von.y}, 8)));
    ASSERT_NO_FATAL_FAILURE(FeldKlicken(spiel, 0, FeldName({zug.nach.x, zug.nach.y}, 8)));
    ASSERT_TRUE(Warten([&] { return s.bretter[0].beendet; }, 15000)) << "the computer accepts";
    EXPECT_TRUE(spiel.StatusBild()->isVisible());
    EXPECT_TRUE(spiel.Ansicht(0).ueberlagerung.sichtbar);
    EXPECT_EQ(spiel.TeamLabel(0)->text() + " " + spiel.TeamLabel(1)->text(), "0.5 0.5");
    QTest::qWait(200);
    Foto(spiel, "computer_remis");

    ASSERT_TRUE(AktionOeffnen(spiel));
    QTest::qWait(200);
    Foto(spiel, "computer_remis_aktion");
    for (int32_t i = EintragAufgeben; i <= EintragPause; ++i) {
        EXPECT_FALSE(spiel.AktionsEintrag(i)->isEnabled()) << "item " << i;
    }
    EXPECT_TRUE(spiel.AktionsEintrag(EintragNeustart)->isEnabled());
    QProcess::execute("xdotool", {"key", "Escape"});
    EXPECT_TRUE(Warten([&] { return !spiel.Aktion1()->isVisible(); }, 3000));
}

}  // namespace
}  // namespace zorvan
