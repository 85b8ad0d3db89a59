// Page switches, hints, the memo line, the password field, the lobby list and
// the network mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "apptest.h"
#include "lobby/eintraege.h"

namespace zorvan {
namespace {

using test::Dialoge;

using Hauptfenster = test::MitHauptfenster;

// Each case first shows its source page with SeiteZeigen, so no case depends on where the click
// before it led. It then clicks the button and expects the target page to be the only visible one
// of six pages.
TEST_F(Hauptfenster, SeitenwechselTabelle) {
    test::AnnaEintragen(k_);
    struct Fall {
        // Pointers to members let one table name pages and buttons; each is read from the current
        // f() with .* when its case runs.
        QGroupBox* TForm1::*von;
        QPushButton* TForm1::*knopf;
        QGroupBox* TForm1::*nach;
    };
    const std::vector<Fall> faelle{
        {&TForm1::GroupBox1, &TForm1::SpeedButton2, &TForm1::GroupBox2},
        {&TForm1::GroupBox1, &TForm1::SpeedButton16, &TForm1::GroupBox7},
        {&TForm1::GroupBox2, &TForm1::SpeedButton3, &TForm1::GroupBox5},
        {&TForm1::GroupBox2, &TForm1::SpeedButton4, &TForm1::GroupBox3},
        {&TForm1::GroupBox2, &TForm1::SpeedButton12, &TForm1::GroupBox1},
        {&TForm1::GroupBox5, &TForm1::SpeedButton14, &TForm1::GroupBox2},
        {&TForm1::GroupBox3, &TForm1::SpeedButton13, &TForm1::GroupBox2},
        {&TForm1::GroupBox6, &TForm1::SpeedButton8, &TForm1::GroupBox7},
        {&TForm1::GroupBox7, &TForm1::SpeedButton11, &TForm1::GroupBox1},
    };
    int aktualisiert = 0;
    // The refresh hook is swapped for a counter: of the nine clicks only "Teilnehmen" may call it,
    // hence exactly one call at the end.
    f().spieleAktualisieren = [&] { ++aktualisiert; };
    for (const Fall& fall : faelle) {
        f().SeiteZeigen(f().*fall.von);
        QTest::mouseClick(f().*fall.knopf, Qt::LeftButton);
        EXPECT_EQ(f().sichtbareSeite(), f().*fall.nach)
            << (f().*fall.knopf)->objectName().toStdString();
        // Counting visible pages checks that a switch also hides the page it leaves, not just
        // shows the new one.
        int sichtbar = 0;
        for (QGroupBox* s : {f().GroupBox1, f().GroupBox2, f().GroupBox3, f().GroupBox5,
                             f().GroupBox6, f().GroupBox7})
            sichtbar += s->isVisible() ? 1 : 0;
        EXPECT_EQ(sichtbar, 1);
    }
    EXPECT_EQ(aktualisiert, 1) << "\"Teilnehmen\" refreshes the open games";
}

// In lobby mode "Fertig" on GroupBox7 leads to the lobby page GroupBox6, where the table's last
// case goes to GroupBox1. It also enables the ready box and the team selector again and sends the
// game settings once.
TEST_F(Hauptfenster, FertigImLobbymodusFuehrtZurLobby) {
    int gesendet = 0;
    f().spieleinstellungSenden = [&] { ++gesendet; };
    f().NetzModusSetzen(NetzLobby);
    f().CheckBox2->setEnabled(false);
    f().SpinEdit2->setEnabled(false);
    f().SeiteZeigen(f().GroupBox7);
    QTest::mouseClick(f().SpeedButton11, Qt::LeftButton);
    EXPECT_EQ(f().sichtbareSeite(), f().GroupBox6);
    EXPECT_TRUE(f().CheckBox2->isEnabled());
    EXPECT_TRUE(f().SpinEdit2->isEnabled());
    EXPECT_EQ(gesendet, 1);
}

TEST_F(Hauptfenster, NetzwerkspielVerlangtEinProfil) {
    // Dialoge holds answers for the name prompt in order: first a cancel, then "Cleo".
    Dialoge d;
    d.Abbrechen();
    QTest::mouseClick(f().SpeedButton2, Qt::LeftButton);
    // A cancelled prompt stores no profile, so the page does not change.
    EXPECT_EQ(f().sichtbareSeite(), f().GroupBox1) << "cancelled: nothing happens";
    d.Eingabe("Cleo");
    QTest::mouseClick(f().SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(f().sichtbareSeite(), f().GroupBox2);
    EXPECT_EQ(k_.Profilliste.size(), 1u);
}

// The hint appears in the status text when the mouse is over a control, in the language set in the
// options at that moment.
TEST_F(Hauptfenster, HinweiseInBeidenSprachen) {
    struct Fall {
        QWidget* steuerelement;
        QString deutsch;
        QString englisch;
    };
    f().SeiteZeigen(f().GroupBox7);
    const std::vector<Fall> faelle{
        {f().CheckBox3, "Tandem - geschlagene Figuren kann der Partner einsetzen",
         "Bughouse - captured pieces may be used by teammates"},
        {f().CheckBox5, "Vierer - Bis zu vier Spieler spielen auf einem Brett",
         "Quad - Up to four players play on one board"},
        {f().SpinEdit3, "Die Breite der Bretter", "Boardwidth"},
        {f().SpinEdit4, "Höhe/Länger der Bretter", "Boardheight"},
        {f().CheckBox19, "Vom linken Rand kann man sich zum rechten Rand bewegen und umgekehrt",
         "The left side of the board is connected to the right side of the board"},
    };
    for (int sprache : {0, 1}) {
        k_.ProgrammOptionen.sprache = static_cast<uint8_t>(sprache);
        for (const Fall& fall : faelle) {
            // A control on a hidden tab of PageControl1 gets no mouse events, so its tab is
            // selected first.
            for (int i = 0; i < f().PageControl1->count(); ++i) {
                if (f().PageControl1->widget(i)->isAncestorOf(fall.steuerelement))
                    f().PageControl1->setCurrentIndex(i);
            }
            // Clearing the status text first keeps a hint left over from the last case from
            // passing.
            f().StatusText("");
            QTest::mouseMove(fall.steuerelement, QPoint(5, 5));
            QTest::mouseMove(fall.steuerelement, QPoint(8, 6));
            EXPECT_EQ(f().statusText(), sprache == 0 ? fall.deutsch : fall.englisch)
                << fall.steuerelement->objectName().toStdString();
        }
    }
    // The start page's "Netzwerkspiel" has its hint too; a control without one leaves the text.
    f().SeiteZeigen(f().GroupBox1);
    k_.ProgrammOptionen.sprache = 0;
    QTest::mouseMove(f().SpeedButton2, QPoint(6, 6));
    EXPECT_EQ(f().statusText(),
              "Starte ein neues Netzwerk- oder Internetspiel oder nehme daran teil");
    // SpeedButton1 has no hint of its own, so the hint from SpeedButton2 stays in the status text.
    QTest::mouseMove(f().SpeedButton1, QPoint(6, 6));
    EXPECT_EQ(f().statusText(),
              "Starte ein neues Netzwerk- oder Internetspiel oder nehme daran teil");
}

TEST_F(Hauptfenster, PasswortfeldFolgtDemHaken) {
    f().SeiteZeigen(f().GroupBox5);
    f().Edit2->setText("Gkfliqtw");
    // Ticking the box enables the field and selects its whole text. Unticking disables the field
    // but keeps the password.
    test::Anklicken(f().CheckBox1);
    EXPECT_TRUE(f().Edit2->isEnabled());
    EXPECT_EQ(f().Edit2->selectedText(), "Gkfliqtw");
    test::Anklicken(f().CheckBox1);
    EXPECT_FALSE(f().Edit2->isEnabled());
    EXPECT_EQ(f().Edit2->text(), "Gkfliqtw") << "the text stays";
    // Input stops at 256 characters: 300 go in, 256 stay.
    f().Edit2->setText(QString(300, 'x'));
    EXPECT_EQ(f().Edit2->text().size(), 256);
}

// The password shows as one star a character; the field keeps the password.
TEST_F(Hauptfenster, PasswortfeldZeigtSterne) {
    f().SeiteZeigen(f().GroupBox5);
    // The field already holds the password when the page opens.
    EXPECT_EQ(f().Edit2->text(), "Gkfliqtw");
    EXPECT_EQ(f().Edit2->displayText(), QString(8, '*'));
    test::Anklicken(f().CheckBox1);
    // Ticking selected the old text, so the typed text replaces it. "Geheim-ÄÖ 1" is 11
    // characters, each umlaut counting as one, which gives 11 stars.
    QTest::keyClicks(f().Edit2, QString::fromUtf8("Geheim-ÄÖ 1"));
    EXPECT_EQ(f().Edit2->text(), QString::fromUtf8("Geheim-ÄÖ 1"));
    EXPECT_EQ(f().Edit2->displayText(), QString(11, '*'));
}

TEST_F(Hauptfenster, MemoZeigtDieAdresseNachEinemKlick) {
    f().SeiteZeigen(f().GroupBox6);
    EXPECT_EQ(f().Memo1->toPlainText(), "Klicke hier, um deine IP anzuzeigen.");
    // With no lookup pages set, the worker's lookup ends in "Unknown error". That line is appended
    // as a second block, so the wait is on blockCount.
    QTest::mouseClick(f().Memo1->viewport(), Qt::LeftButton);
    // The lookup (no pages set) runs on a worker; the line follows its end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f().Memo1->blockCount() > 1; }, 10000));
    EXPECT_EQ(f().Memo1->toPlainText(),
              "Klicke hier, um deine IP anzuzeigen.\nDeine IP ist Unknown error");
    // A fixed answer replaces the lookup, so the second click needs no network.
    f().adresseSuchen = [] { return std::string("203.0.113.9"); };
    k_.ProgrammOptionen.sprache = 1;
    // Showing the window again puts back the prompt alone, now in English.
    f().hide();
    f().show();  // shown again after a game
    EXPECT_EQ(f().Memo1->toPlainText(), "Click here to show your IP.");
    QTest::mouseClick(f().Memo1->viewport(), Qt::LeftButton);
    // The result line follows the prompt, so only the end of the text is checked.
    EXPECT_TRUE(f().Memo1->toPlainText().endsWith("Your IP is 203.0.113.9"));
}

// Rows show the name and then the team, or "Zuschauer" for a spectator. Host keeps team 1 and Cleo
// shows the 3 set above.
TEST_F(Hauptfenster, LobbylisteMitZuschauerUndVerschieben) {
    f().SeiteZeigen(f().GroupBox6);
    for (const char* name : {"Host", "Bert", "Cleo"}) {
        namehinzufuegen(k_.LobbyListe, name, static_cast<int32_t>(k_.LobbyListe.size()));
    }
    k_.LobbyListe[1].zuschauer = true;
    k_.LobbyListe[2].team = 3;
    f().namenaktualisieren();
    ASSERT_EQ(f().ListView2->topLevelItemCount(), 3);
    const std::vector<std::pair<QString, QString>> zeilen{
        {"Host", "1"}, {"Bert", "Zuschauer"}, {"Cleo", "3"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f().ListView2->topLevelItem(i)->text(0), zeilen[static_cast<size_t>(i)].first);
        EXPECT_EQ(f().ListView2->topLevelItem(i)->text(1), zeilen[static_cast<size_t>(i)].second);
        EXPECT_FALSE(f().ListView2->topLevelItem(i)->icon(0).isNull());
    }

    // The arrows move only on the host.
    std::vector<int32_t> rdy;
    // rdyAnAlle records each list index sent to everyone after a move.
    f().rdyAnAlle = [&](int32_t i) { rdy.push_back(i); };
    f().ListView2->setCurrentItem(f().ListView2->topLevelItem(2));
    // While serverOffen is not replaced, the click neither moves a row nor sends anything.
    QTest::mouseClick(f().SpinButton1Hoch, Qt::LeftButton);
    EXPECT_TRUE(rdy.empty());
    EXPECT_EQ(f().ListView2->topLevelItem(2)->text(0), "Cleo");
    f().serverOffen = [] { return true; };
    // Cleo moves from row 2 to row 1. Both rows that changed places are sent, 2 then 1, and the
    // selection stays on row 2, now Bert.
    QTest::mouseClick(f().SpinButton1Hoch, Qt::LeftButton);
    EXPECT_EQ(f().ListView2->topLevelItem(1)->text(0), "Cleo");
    EXPECT_EQ(f().ListView2->currentItem(), f().ListView2->topLevelItem(2))
        << "the same row stays selected";
    EXPECT_EQ(rdy, (std::vector<int32_t>{2, 1}));
    // The first row up changes nothing and sends nothing.
    f().ListView2->setCurrentItem(f().ListView2->topLevelItem(0));
    rdy.clear();
    QTest::mouseClick(f().SpinButton1Hoch, Qt::LeftButton);
    EXPECT_TRUE(rdy.empty());
    EXPECT_EQ(f().ListView2->topLevelItem(0)->text(0), "Host");
}

TEST_F(Hauptfenster, TeamwaehlerFaerbtDasBildUndBereitSperrtIhn) {
    f().SeiteZeigen(f().GroupBox6);
    int gesendet = 0;
    f().spielerEinstellungSenden = [&] { ++gesendet; };
    // With SpinEdit6 at 4, teams 2, 3, 4 and 1 each colour the centre pixel of Image3, and each
    // change sends the player settings once.
    f().SpinEdit6->setValue(4);
    const std::vector<std::pair<int, QRgb>> farben{
        {2, qRgb(255, 255, 0)}, {3, qRgb(0, 255, 0)}, {4, qRgb(0, 0, 255)}, {1, qRgb(255, 0, 0)}};
    for (auto [team, farbe] : farben) {
        f().SpinEdit2->setValue(team);
        const QImage bild = f().Image3->pixmap().toImage();
        EXPECT_EQ(bild.pixel(bild.width() / 2, bild.height() / 2), farbe) << team;
    }
    EXPECT_EQ(gesendet, 4);
    f().CheckBox2->show();
    // Ticking "ready" locks the team selector and its label, which makes the fifth send.
    test::Anklicken(f().CheckBox2);
    EXPECT_FALSE(f().SpinEdit2->isEnabled());
    EXPECT_FALSE(f().Label3->isEnabled());
    EXPECT_EQ(gesendet, 5);
    // Entering the lobby unticks the ready box and frees the team selector.
    f().NetzModusSetzen(NetzLobby);
    EXPECT_FALSE(f().CheckBox2->isChecked());
    EXPECT_TRUE(f().SpinEdit2->isEnabled());
    EXPECT_TRUE(f().eingefroren());
    f().NetzModusSetzen(NetzLokal);
    EXPECT_FALSE(f().eingefroren());
}

// Choosing profile 0 sets the index and names the game after it. Choosing -1 clears the index but
// leaves the game's name as it was.
TEST_F(Hauptfenster, ProfilwahlBenenntDasSpiel) {
    k_.Profilliste = {{"Anna", "A", 0, 1000.0}};
    f().ProfilGewaehlt(0);
    EXPECT_EQ(k_.ProfilIndex, 0);
    EXPECT_EQ(f().Edit3->text(), "Anna's Spiel");
    f().ProfilGewaehlt(-1);
    EXPECT_EQ(k_.ProfilIndex, -1);
    EXPECT_EQ(f().Edit3->text(), "Anna's Spiel");
}

TEST_F(Hauptfenster, MenuesUndHaken) {
    int optionen = 0, ueber = 0, hilfe = 0;
    QString seite;
    f().optionenZeigen = [&] { ++optionen; };
    f().ueberZeigen = [&] { ++ueber; };
    f().hilfeZeigen = [&] { ++hilfe; };
    f().homepageOeffnen = [&](const QString& s) { seite = s; };
    // Each menu entry calls its replaced hook, and the homepage entry passes an https address.
    f().Optionen1->trigger();
    f().ber1->trigger();
    f().Performance1->trigger();
    f().Homepagebesuchen1->trigger();
    EXPECT_EQ(optionen + ueber + hilfe, 3);
    EXPECT_TRUE(seite.startsWith("https://"));
    EXPECT_EQ(f().Homepagebesuchen1->text(), "Homepage besuchen");
    // "Beenden" hides the main window, and closing writes benutzer.ini into the user folder.
    f().Beenden1->trigger();
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(QFileInfo::exists(ordner_.benutzer("benutzer.ini"))) << "closing wrote the files";
}

}  // namespace
}  // namespace zorvan
