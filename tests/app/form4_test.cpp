// The about box: picture, name, credits and its button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/form4.h"

namespace zorvan::test {
namespace {

TEST(Ueber, PictureNameCreditsAndOk) {
    TForm4 f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Über"));
    EXPECT_EQ(f.Label1->text(), "Zorvan");
    EXPECT_FALSE(f.Label3->text().isEmpty());
    const QPixmap bild = f.Image1->pixmap();
    ASSERT_EQ(bild.size(), QSize(128, 128));
    // A light and a dark square of the board in the corners.
    const QImage b = bild.toImage();
    EXPECT_EQ(b.pixelColor(2, 2), QColor(0xEE, 0xD9, 0xB5));
    EXPECT_EQ(b.pixelColor(34, 2), QColor(0xB0, 0x86, 0x5A));
    f.show();
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zorvan::test
