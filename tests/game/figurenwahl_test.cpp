// The promotion chooser: its layout, the sprites it shows for the promoting
// player's colour, the kind a click picks and what closing leaves.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "game/figurenwahl.h"
#include "platform/ressourcen.h"

namespace zorvan {
namespace {

struct Wahl : testing::Test {
    TAnwendungsKontext kontext;
    TForm6 form{kontext};

    Wahl() { kontext.Spiel.optionen.NeueFigur = 0; }

    // Shows the chooser modally for (farbe, brett) and runs `tun` once it is open.
    int Waehlen(int farbe, int8_t brett, std::function<void()> tun) {
        QTimer::singleShot(0, &form, std::move(tun));
        return form.Waehlen(farbe, brett);
    }
};

TEST_F(Wahl, VierBilderAnIhrenPlaetzen) {
    EXPECT_EQ(form.size(), QSize(324, 91));
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(form.Bild(i), nullptr);
        EXPECT_EQ(form.Bild(i)->geometry(), QRect(80 * (i - 1) + 12, 16, 64, 64)) << i;
        EXPECT_EQ(form.Bild(i)->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(form.Bild(0), nullptr);
    EXPECT_EQ(form.Bild(5), nullptr);
}

// Each image is white, framed black, and carries sprite colour x 6 + i where
// the sprite is opaque.
TEST_F(Wahl, ZeigtDieFigurenDerFarbeDesUmwandelnden) {
    // Colour and the sprite of image 1 (the knight); images 2..4 follow it.
    const std::pair<int, int> faelle[] = {{0, 1}, {1, 7}, {2, 13}, {3, 19}};
    for (const auto& [farbe, springer] : faelle) {
        SCOPED_TRACE(farbe);
        Waehlen(farbe, 0, [this, springer] {
            for (int i = 1; i <= 4; ++i) {
                const QImage gezeigt =
                    form.Bild(i)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage figur = FigurenBild(64, springer + i - 1);
                ASSERT_EQ(gezeigt.size(), QSize(64, 64));
                EXPECT_EQ(gezeigt.pixel(0, 0), qRgb(0, 0, 0));
                EXPECT_EQ(gezeigt.pixel(63, 40), qRgb(0, 0, 0));
                EXPECT_EQ(gezeigt.pixel(1, 1), qRgb(255, 255, 255));
                int deckend = 0;
                for (int y = 1; y < 63; ++y) {
                    for (int x = 1; x < 63; ++x) {
                        if (qAlpha(figur.pixel(x, y)) != 255) continue;
                        ++deckend;
                        ASSERT_EQ(gezeigt.pixel(x, y), figur.pixel(x, y))
                            << i << " " << x << "," << y;
                    }
                }
                EXPECT_GT(deckend, 100) << i;
            }
            form.close();
        });
    }
}

TEST_F(Wahl, KlickAufBildWaehltSeineArt) {
    for (int i = 1; i <= 4; ++i) {
        const int art =
            Waehlen(1, 2, [this, i] { QTest::mouseClick(form.Bild(i), Qt::LeftButton); });
        EXPECT_EQ(art, i);
        EXPECT_EQ(form.GewaehlteArt(), i);
        EXPECT_EQ(form.AndereBrett(), 2);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(Wahl, NurLinksklickWaehlt) {
    const int art = Waehlen(0, 1, [this] {
        QTest::mouseClick(form.Bild(1), Qt::RightButton);
        QTest::mouseClick(form.Bild(2), Qt::MiddleButton);
        EXPECT_TRUE(form.isVisible());
        QTest::mouseClick(form.Bild(3), Qt::LeftButton);
    });
    EXPECT_EQ(art, 3);
}

// Closing without a click keeps the preset: a queen under free choice, no kind
// under "take from another board"; a sender that is no image gives no kind.
TEST_F(Wahl, SchliessenOhneKlick) {
    struct Fall {
        uint8_t neueFigur;
        int art;
    };
    for (const Fall f : {Fall{0, 4}, Fall{1, -1}}) {
        kontext.Spiel.optionen.NeueFigur = f.neueFigur;
        EXPECT_EQ(Waehlen(0, 3, [this] { form.close(); }), f.art);
        EXPECT_EQ(Waehlen(1, 3, [this] { QTest::keyClick(&form, Qt::Key_Escape); }), f.art);
        EXPECT_EQ(form.AndereBrett(), 3);
    }
    kontext.Spiel.optionen.NeueFigur = 0;
    EXPECT_EQ(Waehlen(0, 0, [this] { form.klickaufbild(&form); }), -1);
    EXPECT_EQ(Waehlen(0, 0, [this] { form.klickaufbild(nullptr); }), -1);
}

// A new show starts from the preset again, not from the last choice.
TEST_F(Wahl, JedesZeigenBeginntMitDerDame) {
    EXPECT_EQ(Waehlen(0, 0, [this] { QTest::mouseClick(form.Bild(1), Qt::LeftButton); }), 1);
    EXPECT_EQ(Waehlen(0, 0, [this] { form.close(); }), 4);
}

TEST_F(Wahl, UnbekannteFarbeZeigtLeereFelder) {
    for (const int farbe : {-1, 4, 200}) {
        Waehlen(farbe, 0, [this] {
            const QImage gezeigt =
                form.Bild(4)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(gezeigt.pixel(32, 32), qRgb(255, 255, 255));
            EXPECT_EQ(gezeigt.pixel(0, 32), qRgb(0, 0, 0));
            form.close();
        });
    }
}

}  // namespace
}  // namespace zorvan
