// The open-games list on real main windows: a host announces its game through
// the loopback FTP server, a second instance refreshes its join page and picks
// the game; failures, the address lookup of the lobby memo, the "Internet"
// settings and a picture of the join page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "../game/gezeigt.h"
#include "../internet/internettest.h"
#include "app/form1.h"
#include "internet/internetauftraege.h"
#include "lobby/eintraege.h"

namespace zorvan {
namespace {

using test::Wurzel;

TDatumZeit Am(uint8_t tag, uint8_t stunde, uint8_t minute = 0) {
    return TDatumZeit{2026, 12, tag, stunde, minute};
}

TIPSeiten Seiten() {
    return {test::Seite("/fehler500"), test::Seite("/ungueltig"), test::Seite("/gut")};
}

// One running program: its own data folder, context and main window, its
// clock set by the test, its transfers on the loopback servers.
struct TInstanz {
    test::TempOrdner daten;
    TAnwendungsKontext k;
    std::unique_ptr<TForm1> f;
    TDatumZeit jetzt = Am(12, 22, 59);

    TInstanz() {
        k.Datenordner = daten.datei("schach");
        f = std::make_unique<TForm1>(k);
        EXPECT_TRUE(f->gestartet());
        f->uhr = [this] { return jetzt; };
        k.Onlinezugang = test::Zugang();
        k.IPSeiten = Seiten();
        f->internet().grenzenSetzen(test::Grenzen());
        f->show();
    }

    // Hosting's upload, waited for (bounded).
    bool hochladen() {
        QSignalSpy fertig(&f->internet(), &TInternetTransfers::HochladenFertig);
        f->AnkuendigungHochladen();
        if (!QTest::qWaitFor([&] { return fertig.count() == 1; }, 30000)) return false;
        EXPECT_TRUE(fertig.at(0).at(0).toBool()) << fertig.at(0).at(2).toString().toStdString();
        return fertig.at(0).at(0).toBool();
    }

    bool loeschen() {
        QSignalSpy fertig(&f->internet(), &TInternetTransfers::LoeschenFertig);
        f->AnkuendigungLoeschen();
        return QTest::qWaitFor([&] { return fertig.count() == 1; }, 30000);
    }

    // "Aktualisieren" clicked on the join page: the click returns at once with
    // "Bitte warten..." shown; the list follows the download's end.
    void aktualisieren() {
        f->SeiteZeigen(f->GroupBox3);
        QTest::mouseClick(f->SpeedButton5, Qt::LeftButton);
        EXPECT_TRUE(f->Label25->isVisibleTo(f->GroupBox3)) << "\"Bitte warten...\" while it loads";
        EXPECT_EQ(f->ListView1->topLevelItemCount(), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f->Label25->isVisibleTo(f->GroupBox3); }, 30000));
    }

    std::vector<QString> zeile(int i) const {
        const QTreeWidgetItem* z = f->ListView1->topLevelItem(i);
        if (z == nullptr) return {};
        return {z->text(0), z->text(1), z->text(2), z->text(3)};
    }

    std::vector<QString> details() const {
        return {test::BeschriftungGezeigt(f->GroupBox4->title()), f->Edit1->text(),
                f->Label23->text(), f->Label24->text()};
    }

    std::string code() const { return FindeCode(k); }
};

// The host panel as a user leaves it: the default game name, the password box
// unticked, four players, tandem on, four-player chess off, 5 minutes.
void HostpanelFuellen(TForm1& f, TAnwendungsKontext& k) {
    f.Edit3->setText("Neues Spiel");
    f.CheckBox1->setChecked(false);
    f.SpinEdit1->setValue(4);
    k.SpielOptionen.Tandem = true;
    k.SpielOptionen.Viererschach = false;
    f.BedenkzeitEinfuellen(300);
}

class OffeneSpieleFenster : public test::ServerTest {};

TEST_F(OffeneSpieleFenster, HostingAnnouncesTheGameFromThePanelFieldByField) {
    TInstanz host;
    HostpanelFuellen(*host.f, host.k);
    host.f->offeneVerbindungen = [] { return 2; };
    ASSERT_TRUE(host.hochladen());

    THochladeSpiel h;
    std::string fehler;
    ASSERT_TRUE(HochladeSpielLesen(h, Wurzel + "/schach/" + host.code(), fehler)) << fehler;
    EXPECT_EQ(std::filesystem::file_size(Wurzel + "/schach/" + host.code()), 796u);
    EXPECT_EQ(h.version, 3);
    EXPECT_EQ(h.adresse, "203.0.113.7") << "page 1 fails, page 2 is invalid, page 3 holds it";
    EXPECT_FALSE(h.passwort);
    EXPECT_EQ(h.spielerJetzt, 3) << "open connections + 1";
    EXPECT_EQ(h.spielerMaximal, 4);
    EXPECT_TRUE(h.tandem);
    EXPECT_FALSE(h.viererschach);
    EXPECT_EQ(h.spielName, "Neues Spiel");
    EXPECT_EQ((std::array<int, 5>{h.tag, h.monat, h.jahr, h.stunde, h.minute}),
              (std::array<int, 5>{12, 12, 2026, 22, 59}));
    EXPECT_EQ(h.code, host.code());
    EXPECT_EQ(h.bedenkzeit, 300);
}

TEST_F(OffeneSpieleFenster, RefreshOnASecondInstanceListsPicksAndForgetsTheGame) {
    TInstanz host, gast;
    HostpanelFuellen(*host.f, host.k);
    ASSERT_TRUE(host.hochladen());

    // The filter by the second instance's clock: same day, less than two
    // hours from the hour written (22).
    const struct {
        TDatumZeit jetzt;
        int zeilen;
    } uhren[] = {{Am(12, 23, 40), 1}, {Am(12, 21), 1}, {Am(13, 0), 0}, {Am(12, 20), 0}};
    for (const auto& u : uhren) {
        gast.jetzt = u.jetzt;
        gast.aktualisieren();
        EXPECT_EQ(gast.f->ListView1->topLevelItemCount(), u.zeilen) << int(u.jetzt.stunde);
        EXPECT_FALSE(gast.f->Label33->isVisibleTo(gast.f->GroupBox3)) << "a file was fetched";
    }
    gast.jetzt = Am(12, 23, 5);
    gast.f->Edit1->setText("10.0.0.1");
    gast.aktualisieren();
    ASSERT_EQ(gast.f->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(gast.zeile(0), (std::vector<QString>{"Neues Spiel", "1/4", "05:00", "Nein"}));
    EXPECT_EQ(gast.f->ListView1->currentItem(), gast.f->ListView1->topLevelItem(0));
    EXPECT_EQ(gast.details(), (std::vector<QString>{"Neues Spiel", "203.0.113.7", "Ja", "Nein"}))
        << "the first row is chosen";
    ASSERT_EQ(gast.k.OffeneSpiele.size(), 1u);
    EXPECT_EQ(gast.k.Internetdateien, std::vector<std::string>{host.code()});

    // The host announces anew with a password and an hour's thinking time;
    // a click on the row fills in the details again.
    host.f->CheckBox1->setChecked(true);
    host.f->BedenkzeitEinfuellen(3600);
    host.k.SpielOptionen.Tandem = false;
    host.k.SpielOptionen.Viererschach = true;
    ASSERT_TRUE(host.hochladen());
    gast.k.ProgrammOptionen.sprache = 1;
    gast.aktualisieren();
    EXPECT_EQ(gast.zeile(0), (std::vector<QString>{"Neues Spiel", "1/4", "01:00:00", "Yes"}));
    gast.f->Edit1->setText("");
    gast.f->GroupBox4->setTitle("Information");
    QTreeWidgetItem* z = gast.f->ListView1->topLevelItem(0);
    QTest::mouseClick(gast.f->ListView1->viewport(), Qt::LeftButton, {},
                      gast.f->ListView1->visualItemRect(z).center());
    EXPECT_EQ(gast.details(), (std::vector<QString>{"Neues Spiel", "203.0.113.7", "No", "Yes"}));
    EXPECT_EQ(test::Anzahl(test::Befehle(), "RETR " + host.code()), 6u)
        << "every refresh downloads anew";

    // Start or leaving takes the announcement back: the next refresh shows
    // the no-games text, in the language of the moment.
    ASSERT_TRUE(host.loeschen());
    EXPECT_FALSE(std::filesystem::exists(Wurzel + "/schach/" + host.code()));
    gast.aktualisieren();
    EXPECT_EQ(gast.f->ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(gast.f->Label33->isVisibleTo(gast.f->GroupBox3));
    EXPECT_EQ(gast.f->Label33->text(),
              "No games were found. Enter the IP of the server and click on \"connect\".");
    EXPECT_TRUE(gast.k.OffeneSpiele.empty());
    gast.k.ProgrammOptionen.sprache = 0;
    gast.aktualisieren();
    EXPECT_EQ(gast.f->Label33->text(),
              "Es wurden keine Spiele gefunden. Geben Sie die IP des Servers ein und klicken Sie "
              "auf \"Verbinden\".");
}

// "Teilnehmen" refreshes too; "Aktualisieren" while that download runs starts
// none, and the running one's end fills the list once. A stranger's game name
// is shown as it is, never read as markup.
TEST_F(OffeneSpieleFenster, TeilnehmenThenAktualisierenAtOnceDownloadOnce) {
    TInstanz host, gast;
    host.f->Edit3->setText("<b>Fett</b> & Co");
    ASSERT_TRUE(host.hochladen());
    gast.f->SeiteZeigen(gast.f->GroupBox2);
    QTest::mouseClick(gast.f->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(gast.f->sichtbareSeite(), gast.f->GroupBox3);
    EXPECT_TRUE(gast.f->internet().runterladenLaeuft());
    QTest::mouseClick(gast.f->SpeedButton5, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !gast.f->Label25->isVisibleTo(gast.f->GroupBox3); }, 30000));
    ASSERT_EQ(gast.f->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(test::Anzahl(test::Befehle(), "RETR " + host.code()), 1u);
    EXPECT_EQ(gast.zeile(0)[0], "<b>Fett</b> & Co");
    EXPECT_EQ(gast.details()[0].toStdString(), "<b>Fett</b> & Co");
}

TEST_F(OffeneSpieleFenster, HostAndLeaveAtOnceLeavesNoFile) {
    TInstanz host;
    QSignalSpy geloescht(&host.f->internet(), &TInternetTransfers::LoeschenFertig);
    host.f->AnkuendigungHochladen();
    host.f->AnkuendigungLoeschen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return geloescht.count() == 1; }, 30000));
    EXPECT_FALSE(host.f->internet().eigeneLaufen());
    EXPECT_FALSE(std::filesystem::exists(Wurzel + "/schach/" + host.code()))
        << "the deletion runs after the upload, not beside it";
}

// A failed download lists nothing, not even what an earlier one fetched, and
// the GUI thread keeps running meanwhile.
TEST_F(OffeneSpieleFenster, FailuresShowTheNoGamesTextWhileAGuiTimerTicks) {
    TInstanz host, gast;
    ASSERT_TRUE(host.hochladen());
    QTcpServer stumm;  // takes the connection and never greets
    ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost));
    // The silent server is given up after a second.
    TTransferGrenzen kurz = test::Grenzen();
    kurz.verbindenMs = 1000;
    const struct {
        const char* fall;
        TFTPZugang zugang;
    } faelle[] = {
        {"server silent",
         {"127.0.0.1:" + std::to_string(stumm.serverPort()), "zorvan", test::ServerKennwort}},
        {"wrong password", {test::Zugang().Host, "zorvan", "falsch"}},
    };
    for (const auto& fall : faelle) {
        gast.k.Onlinezugang = test::Zugang();
        gast.f->internet().grenzenSetzen(test::Grenzen());
        gast.aktualisieren();
        ASSERT_EQ(gast.f->ListView1->topLevelItemCount(), 1) << fall.fall;

        gast.k.Onlinezugang = fall.zugang;
        gast.f->internet().grenzenSetzen(kurz);
        int takte = 0;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] { ++takte; });
        takt.start(10);
        gast.aktualisieren();
        EXPECT_GT(takte, 3) << fall.fall << ": the GUI thread ran while the transfer failed";
        EXPECT_EQ(gast.f->ListView1->topLevelItemCount(), 0) << fall.fall;
        EXPECT_TRUE(gast.f->Label33->isVisibleTo(gast.f->GroupBox3)) << fall.fall;
        EXPECT_TRUE(gast.f->Label33->text().startsWith("Es wurden keine Spiele gefunden."));
        EXPECT_TRUE(gast.k.Internetdateien.empty());
    }
}

TEST_F(OffeneSpieleFenster, AFailedLookupStillAnnouncesTheGameWithItsText) {
    const struct {
        TIPSeiten seiten;
        const char* adresse;
    } faelle[] = {
        {{test::Seite("/nichts"), "", ""}, "IP address not found"},
        {{test::Seite("/null"), "", ""}, "Invalid address: 0.0.0.0"},
        {{"", "", ""}, "Unknown error"},
    };
    for (const auto& fall : faelle) {
        std::filesystem::remove_all(Wurzel + "/schach");
        TInstanz host, gast;
        host.k.IPSeiten = fall.seiten;
        ASSERT_TRUE(host.hochladen()) << fall.adresse;
        gast.jetzt = host.jetzt;
        gast.aktualisieren();
        ASSERT_EQ(gast.f->ListView1->topLevelItemCount(), 1) << fall.adresse;
        // Shown whole, though typing stops at 15 characters.
        EXPECT_EQ(gast.f->Edit1->text(), fall.adresse);
    }
}

TEST_F(OffeneSpieleFenster, MemoClickAppendsTheLookedUpAddressWithoutWaiting) {
    const struct {
        TIPSeiten seiten;
        const char* zeile;
    } faelle[] = {
        {Seiten(), "Deine IP ist 203.0.113.7"},
        {{test::Seite("/nichts"), "", ""}, "Deine IP ist IP address not found"},
        {{test::Seite("/ungueltig"), "", ""}, "Deine IP ist Invalid address: 999.1.1.1"},
        {{test::Seite("/fehlt"), "", ""}, nullptr},  // 404: the transfer's error text
    };
    for (const auto& fall : faelle) {
        TInstanz i;
        i.k.IPSeiten = fall.seiten;
        i.f->SeiteZeigen(i.f->GroupBox6);
        QPlainTextEdit* memo = i.f->Memo1;
        ASSERT_EQ(memo->blockCount(), 1);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        EXPECT_EQ(memo->blockCount(), 1) << "the clicks return before the lookup ends";
        ASSERT_TRUE(QTest::qWaitFor([&] { return memo->blockCount() == 3; }, 30000));
        const QStringList zeilen = memo->toPlainText().split('\n');
        EXPECT_EQ(zeilen[1], zeilen[2]) << "one line per click";
        if (fall.zeile != nullptr) {
            EXPECT_EQ(zeilen[1], fall.zeile);
        } else {
            EXPECT_TRUE(zeilen[1].startsWith("Deine IP ist ")) << zeilen[1].toStdString();
            EXPECT_NE(zeilen[1], "Deine IP ist Unknown error");
        }
    }
}

TEST_F(OffeneSpieleFenster, InternetSectionIsReadAtStartAndWrittenAtClose) {
    test::TempOrdner daten;
    const QString ini = QString::fromStdString(daten.datei("schach/benutzer/benutzer.ini"));
    std::filesystem::create_directories(daten.datei("schach/benutzer"));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("Internet/FTP-Host", "ftp.example.org:2121");
        s.setValue("Internet/FTP-Benutzer", "gast");
        s.setValue("Internet/IP-Seite2", "http://127.0.0.1:1/ip");
    }
    TAnwendungsKontext k;
    k.Datenordner = daten.datei("schach");
    {
        TForm1 f(k);
        ASSERT_TRUE(f.gestartet());
        EXPECT_EQ(k.Onlinezugang, (TFTPZugang{"ftp.example.org:2121", "gast", "rdtclkoi777"}));
        EXPECT_EQ(k.IPSeiten, (TIPSeiten{"", "http://127.0.0.1:1/ip", ""}));
        k.Onlinezugang.Kennwort = "anders";
        f.show();
        f.close();
    }
    QSettings s(ini, QSettings::IniFormat);
    EXPECT_EQ(s.value("Internet/FTP-Host").toString(), "ftp.example.org:2121");
    EXPECT_EQ(s.value("Internet/FTP-Kennwort").toString(), "anders");
    EXPECT_EQ(s.value("Internet/IP-Seite2").toString(), "http://127.0.0.1:1/ip");
    EXPECT_EQ(s.value("Einstellung/IP").toString(), "127.0.0.1") << "the other keys stay";
    EXPECT_EQ(QFile::permissions(ini) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions{});
}

// The join page with a listed game and its details, written into the build
// folder to be looked at; under xvfb-run with QT_QPA_PLATFORM=xcb a real window.
TEST_F(OffeneSpieleFenster, BildDerTeilnahmeseite) {
    TInstanz host, gast;
    HostpanelFuellen(*host.f, host.k);
    host.f->Edit3->setText("Abendrunde");
    ASSERT_TRUE(host.hochladen());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gast.f.get()));
    gast.aktualisieren();
    ASSERT_EQ(gast.f->ListView1->topLevelItemCount(), 1);
    QTest::qWait(50);
    const QImage bild = gast.f->grab().toImage();
    EXPECT_TRUE(bild.save(QString(ZORVAN_BILDER_ORDNER) + "/form1_offene_spiele.png"));
}

}  // namespace
}  // namespace zorvan
