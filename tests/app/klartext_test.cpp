// Text from outside the program shown as typed: the shared conversions for
// hints, captions and window titles, the program's message, question and
// input boxes, the lobby frame and the game window's title.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolTip>
#include <functional>

#include "app/fensterhilfe.h"
#include "app/form1.h"
#include "app/netzfenster.h"
#include "apptest.h"
#include "game/form2.h"
#include "game/klartext.h"
#include "game/meldung.h"

namespace zorvan::test {
namespace {

// Each conversion gives a text that Qt shows exactly as the text given.
TEST(Klartext, HintsCaptionsAndTitlesShowTheTextAsTyped) {
    QTemporaryDir bilder;
    const QString bild = "<img src=\"" + BildDatei(bilder) + "\">";
    const QString faelle[] = {
        "Anna",
        "<b>x</b> & \"q\"",
        "Tom & Jerry",
        "&&",
        "Ende &",
        bild,
        "a < b > c",
        "&lt;b&gt; &amp;",
        "Spiel [*]",
        "[*][*] [*]",
        "  zwei  Leerzeichen  ",
        QString::fromUtf8("Anna\nTeam: 1\nBrett: 1\nFarbe: Weiß"),
        "<i>eins</i>\n\nzwei",
        QString::fromUtf8("René ♞ \u25CC\u0301"),
    };
    for (const QString& text : faelle) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(HinweisGezeigt(KlartextHinweis(text)), text);
        EXPECT_EQ(BeschriftungGezeigt(KlartextBeschriftung(text)), text);
        QWidget fenster;
        fenster.setWindowTitle(KlartextTitel(text));
        EXPECT_EQ(TitelGezeigt(fenster), text);
    }
    EXPECT_EQ(KlartextHinweis(""), "") << "no text, no hint";

    // The tool tip Qt opens shows the name and draws no picture.
    QWidget fenster;
    fenster.resize(100, 100);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QToolTip::showText(fenster.mapToGlobal(QPoint(50, 50)), KlartextHinweis(bild + "\nTeam: 1"),
                       &fenster);
    QLabel* label = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "qtooltip_label" && w->isVisible()) label = qobject_cast<QLabel*>(w);
    }
    ASSERT_NE(label, nullptr) << "the tool tip";
    EXPECT_EQ(LabelGezeigt(*label), bild + "\nTeam: 1");
    EXPECT_FALSE(ZeigtBild(*label)) << "the picture was drawn";
    QToolTip::hideText();
}

// Every box that can carry a name, a file name or a line from the wire shows
// it as typed and draws no picture it names. Before, each read it as markup:
// a bold x, and the picture drawn.
class KlartextBoxen : public MitHauptfenster {};

TEST_F(KlartextBoxen, MessageQuestionAndInputBoxesShowTheTextAsTyped) {
    TForm1& form1 = f();
    TNetzFenster netz(k_, form1, nullptr);
    QTemporaryDir bilder;
    const QString text = "<b>x</b> & \"q\" <img src=\"" + BildDatei(bilder) + "\">";
    const struct {
        const char* name;
        std::function<void()> oeffnen;
    } faelle[] = {
        {"message of the game window", [&] { MeldungZeigen(&form1, text); }},
        {"notice of the main window", [&] { HinweisZeigen(&form1, text); }},
        {"message of the lobby", [&] { netz.meldung(text.toStdString()); }},
        {"error at the start", [&] { FehlerZeigen(&form1, text); }},
        {"question", [&] { FrageStellen(&form1, "Speichern", text); }},
        {"input box", [&] { EingabeFragen(&form1, "Neues Profil", text, ""); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        bool bild = true;
        Dialoge d;
        d.Antwort([&](QWidget* w) {
            bild = ZeigtBild(*w);
            qobject_cast<QDialog*>(w)->reject();
        });
        fall.oeffnen();
        ASSERT_TRUE(d.alleBeantwortet());
        ASSERT_EQ(d.gesehen().size(), 1u);
        EXPECT_EQ(d.gesehen()[0].gezeigt, text);
        EXPECT_FALSE(bild) << "the picture was drawn";
    }
}

// The game's name that the host sends shows as typed in the lobby frame and
// in the game window's title. Before, the frame took "&" as a shortcut mark
// and the title dropped a "[*]".
TEST(Klartext, TheGameNameFromTheHostShowsAsTypedInTheLobbyFrameAndTheGameWindowTitle) {
    Datenordner ordner;
    for (const QString& name :
         {QString("Spiel & Spass"), QString("Spiel [*]"), QString("<b>Fett</b> && [*][*] &")}) {
        SCOPED_TRACE(name.toStdString());
        TAnwendungsKontext k;
        TForm1 form1(k);
        ASSERT_TRUE(form1.gestartet());
        TForm2 form2(k);
        TNetzFenster netz(k, form1, &form2);
        netz.optionenErhalten(name.toStdString());
        EXPECT_EQ(BeschriftungGezeigt(form1.GroupBox6->title()), name);
        EXPECT_EQ(TitelGezeigt(form2), name);
    }
}

}  // namespace
}  // namespace zorvan::test
