// The English caption table applied over the program's windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <map>
#include <set>
#include <tuple>

#include "app/form10.h"
#include "app/form3.h"
#include "app/form9.h"
#include "app/sprachen.h"
#include "game/form2.h"
#include "game/form5.h"
#include "programmtest.h"

namespace zorvan::test {
namespace {

QString Q(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// What every row of the table shows now, for the rows whose control exists.
std::map<size_t, QString> Beschriftungen(TProgramm& p) {
    std::map<size_t, QString> texte;
    const auto tabelle = EnglischeBeschriftungen();
    for (size_t i = 0; i < tabelle.size(); ++i) {
        const QObject* o = SteuerelementSuchen(p.Fenster(tabelle[i].fenster), tabelle[i].objekt);
        if (o != nullptr) texte[i] = UebersetzungLesen(o, tabelle[i]);
    }
    return texte;
}

TEST(Beschriftungen, TableRowsAreWellFormedAndUnique) {
    std::set<std::tuple<std::string_view, std::string_view, TUebersetzungsArt, int>> gesehen;
    std::map<std::string_view, int> jeFenster;
    for (const TUebersetzung& z : EnglischeBeschriftungen()) {
        EXPECT_FALSE(z.objekt.empty());
        EXPECT_EQ(z.art == TUebersetzungsArt::Reiter, z.reiter >= 0) << z.objekt;
        EXPECT_TRUE(gesehen.insert({z.fenster, z.objekt, z.art, z.reiter}).second)
            << z.fenster << " " << z.objekt;
        ++jeFenster[z.fenster];
    }
    // Main window 30 labels, 23 boxes, 17 buttons, 7 pages, 7 tabs, 5 menu
    // entries; options dialog 21 controls and 7 tabs; quick chat 21; game
    // window 19.
    EXPECT_EQ(jeFenster["TForm1"], 89);
    EXPECT_EQ(jeFenster["TForm3"], 28);
    EXPECT_EQ(jeFenster["TForm5"], 21);
    EXPECT_EQ(jeFenster["TForm2"], 19);
    EXPECT_EQ(jeFenster.size(), 4u);
}

TEST(Beschriftungen, EnglishSetsEveryRowOfTheWindowsThatExist) {
    TTestProgramm t({.sprache = 1});
    TProgramm& p = t.programm();
    for (const TUebersetzung& z : EnglischeBeschriftungen()) {
        QWidget* fenster = p.Fenster(z.fenster);
        const QObject* o = SteuerelementSuchen(fenster, z.objekt);
        // The main window and the options dialog are complete; the game and
        // quick-chat windows add their rows' controls when they are built.
        if (z.fenster == "TForm1" || z.fenster == "TForm3") {
            ASSERT_NE(o, nullptr) << z.fenster << " " << z.objekt;
        }
        if (o == nullptr) continue;
        EXPECT_EQ(UebersetzungLesen(o, z), Q(z.text))
            << z.fenster << " " << z.objekt << " tab " << int(z.reiter);
    }
}

TEST(Beschriftungen, MisspellingsAreKept) {
    TTestProgramm t({.sprache = 1});
    TForm1& f = t.form1();
    auto text = [&](const char* name) {
        return f.findChild<QWidget*>(name)->property("text").toString();
    };
    EXPECT_EQ(text("Label27"), "Caputed pieces gets");
    EXPECT_EQ(text("CheckBox15"), "Pieces explode when they capture antoher piece");
    EXPECT_EQ(text("Label23"), "");
}

TEST(Beschriftungen, ControlsOutsideTheTableKeepGerman) {
    TTestProgramm t({.sprache = 1});
    TForm1& f1 = t.form1();
    EXPECT_EQ(f1.Homepagebesuchen1->text(), "Homepage besuchen");
    EXPECT_EQ(f1.Performance1->text(), "Hilfe");
    EXPECT_EQ(f1.SpeedButton11->text(), "Fertig");
    auto& f3 = t.Form<TForm3>("TForm3");
    EXPECT_EQ(f3.SpeedButton1->text(), QString::fromUtf8("Profil hinzufügen"));
    EXPECT_EQ(f3.windowTitle(), "Optionen");
    const QTreeWidgetItem* kopf = f3.ListView2->headerItem();
    EXPECT_EQ(kopf->text(0), "Spieler");
    EXPECT_EQ(kopf->text(1), "Spiele");
    EXPECT_EQ(kopf->text(2), "ELO");
    auto& f9 = t.Form<TForm9>("TForm9");
    EXPECT_EQ(f9.windowTitle(), "Hilfe");
    EXPECT_EQ(f9.BitBtn1->text(), "Fertig");
    EXPECT_EQ(f9.Label1->text(),
              QString::fromUtf8("Bitte wählen sie aus der Liste links ein Hilfethema"));
}

TEST(Beschriftungen, GermanChangesNothing) {
    TTestProgramm t({.sprache = 0});
    const std::map<size_t, QString> vorher = Beschriftungen(t.programm());
    t.Form<TForm10>("TForm10").SprachenAngleichen();
    EXPECT_EQ(Beschriftungen(t.programm()), vorher);
    EXPECT_EQ(t.form1().SpeedButton1->text(), "Einzelspiel");
    EXPECT_EQ(t.Form<TForm3>("TForm3").PageControl1->tabText(0), "Spieler");
    // An unknown language byte is not English either.
    t.kontext().ProgrammOptionen.sprache = 7;
    t.Form<TForm10>("TForm10").SprachenAngleichen();
    EXPECT_EQ(Beschriftungen(t.programm()), vorher);
}

// The width a caption needs on its tool button, as the style asks for it:
// the text in the button's font with the style's frame and margins around it.
int Noetig(const QToolButton& knopf) {
    QStyleOptionToolButton option;
    option.initFrom(&knopf);
    option.text = knopf.text();
    const QSize text = knopf.fontMetrics().size(Qt::TextShowMnemonic, knopf.text());
    return knopf.style()->sizeFromContents(QStyle::CT_ToolButton, &option, text, &knopf).width();
}

// Every caption of the quick chat and of the draw-offer panel fits its
// button in both languages, inside its window or panel; the quick chat's
// phrase buttons of one row stay alike. "Acceptable", "My status" and
// "Annehmen" need more than the 64 and 66 pixels the rows once gave.
TEST(Beschriftungen, QuickChatAndDrawOfferCaptionsFitTheirButtons) {
    for (const uint8_t sprache : {0, 1}) {
        TTestProgramm t({.sprache = sprache});
        auto& chat = t.Form<TForm5>("TForm5");
        QWidget& remis = *t.Form<TForm2>("TForm2").Panel(8);
        QList<QToolButton*> knoepfe = chat.findChildren<QToolButton*>();
        knoepfe += remis.findChildren<QToolButton*>();
        ASSERT_EQ(knoepfe.size(), 26u);
        for (const QToolButton* k : knoepfe) {
            EXPECT_GE(k->width(), Noetig(*k))
                << "language " << int(sprache) << ": \"" << k->text().toStdString() << "\"";
            EXPECT_TRUE(k->parentWidget()->rect().contains(k->geometry()))
                << k->text().toStdString();
        }
        std::map<int, std::set<int>> breitenJeReihe;
        for (int32_t i = 0; i < PhrasenAnzahl; ++i) {
            breitenJeReihe[chat.Phrase(i)->y()].insert(chat.Phrase(i)->width());
        }
        EXPECT_EQ(breitenJeReihe.size(), 3u);
        for (const auto& [y, breiten] : breitenJeReihe)
            EXPECT_EQ(breiten.size(), 1u) << "row at " << y;
        const QString sprachname = sprache == 1 ? "englisch" : "deutsch";
        QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
        EXPECT_TRUE(chat.grab().save(QString(ZORVAN_BILDSCHIRMFOTOS) + "/schnellchat_knoepfe_" +
                                     sprachname + ".png"));
        EXPECT_TRUE(remis.grab().save(QString(ZORVAN_BILDSCHIRMFOTOS) + "/remisangebot_knoepfe_" +
                                      sprachname + ".png"));
    }
}

TEST(Beschriftungen, SearchStaysInsideItsWindowButEntersMenus) {
    QWidget fenster;
    auto* eigenes = new QWidget(&fenster);
    auto* tief = new QCheckBox("deep", eigenes);
    tief->setObjectName("CheckBox1");
    // A dialog given the window as parent is a window of its own.
    auto* dialog = new QDialog(&fenster);
    auto* fremd = new QCheckBox("foreign", dialog);
    fremd->setObjectName("CheckBox2");
    auto* leiste = new QMenuBar(&fenster);
    QMenu* menue = leiste->addMenu("Spiel");
    menue->setObjectName("Spiel1");
    QAction* eintrag = menue->addAction("Beenden");
    eintrag->setObjectName("Beenden1");

    EXPECT_EQ(SteuerelementSuchen(&fenster, "CheckBox1"), tief);
    EXPECT_EQ(SteuerelementSuchen(&fenster, "CheckBox2"), nullptr);
    EXPECT_EQ(SteuerelementSuchen(&fenster, "Spiel1"), menue);
    EXPECT_EQ(SteuerelementSuchen(&fenster, "Beenden1"), eintrag);
    EXPECT_EQ(SteuerelementSuchen(&fenster, ""), nullptr);
    EXPECT_EQ(SteuerelementSuchen(nullptr, "CheckBox1"), nullptr);
}

TEST(Beschriftungen, RowsThatDoNotFitTheirControlAreSkipped) {
    QTabWidget reiter;
    reiter.addTab(new QWidget, "Eins");
    const TUebersetzung zweiterReiter{"X", "R", TUebersetzungsArt::Reiter, 1, "Two"};
    const TUebersetzung ersterReiter{"X", "R", TUebersetzungsArt::Reiter, 0, "One"};
    const TUebersetzung beschriftung{"X", "R", TUebersetzungsArt::Beschriftung, -1, "Text"};
    EXPECT_FALSE(UebersetzungSetzen(&reiter, zweiterReiter, "Two"));
    EXPECT_FALSE(UebersetzungSetzen(&reiter, beschriftung, "Text"));
    EXPECT_FALSE(UebersetzungSetzen(nullptr, beschriftung, "Text"));
    EXPECT_TRUE(UebersetzungSetzen(&reiter, ersterReiter, "One"));
    EXPECT_EQ(reiter.tabText(0), "One");

    // No window at all: nothing applied, nothing broken.
    EXPECT_EQ(BeschriftungenAnwenden([](std::string_view) { return nullptr; }), 0);
    EXPECT_EQ(BeschriftungenAnwenden({}), 0);
}

TEST(Beschriftungen, HintRowsSetTheToolTip) {
    QWidget fenster;
    auto* knopf = new QCheckBox("Alle", &fenster);
    knopf->setObjectName("SpeedButton3");
    const TUebersetzung hinweis{"TForm2", "SpeedButton3", TUebersetzungsArt::Hinweis, -1,
                                "Tell all"};
    ASSERT_TRUE(UebersetzungSetzen(knopf, hinweis, "Tell all"));
    EXPECT_EQ(knopf->toolTip(), "Tell all");
    EXPECT_EQ(knopf->text(), "Alle");
    // The game window's rows reach it once it is there.
    int32_t angewandt = BeschriftungenAnwenden(
        [&](std::string_view name) { return name == "TForm2" ? &fenster : nullptr; });
    EXPECT_EQ(angewandt, 1);
}

}  // namespace
}  // namespace zorvan::test
