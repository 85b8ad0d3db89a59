// The open-games list as a person drives it: whole programs over their own
// data folders, their FTP account and pages read from "benutzer.ini", the
// host panel's "Einleiten", the lobby's "Spiel starten" and "Zurück", and a
// second program's "Teilnehmen" and "Aktualisieren", all against the loopback
// FTP and HTTP servers of the "internet_server" fixture.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "../internet/internettest.h"
#include "app/fenster.h"
#include "app/netzfenster.h"
#include "apptest.h"
#include "internet/internetauftraege.h"
#include "internet/interneteinstellungen.h"
#include "lobby/offenespiele.h"
#include "platform/datenordner.h"
#include "rules/satzdateien.h"

namespace zorvan {
namespace {

using test::Wurzel;

constexpr int Frist = 30000;  // the longest wait for one transfer, in ms

TDatumZeit Am(uint8_t tag, uint8_t stunde, uint8_t minute = 0) {
    return TDatumZeit{2026, 12, tag, stunde, minute};
}

// Page 1 answers 500, page 2 shows an invalid address, page 3 the address.
TIPSeiten Seiten() {
    return {test::Seite("/fehler500"), test::Seite("/ungueltig"), test::Seite("/gut")};
}

// A port nobody listens on.
uint16_t FreierPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

// Clicks a button the user can see and press.
void Klicken(QAbstractButton* knopf) {
    ASSERT_TRUE(knopf->isVisible()) << knopf->objectName().toStdString() << " is not shown";
    ASSERT_TRUE(knopf->isEnabled()) << knopf->objectName().toStdString() << " is disabled";
    QTest::mouseClick(knopf, Qt::LeftButton);
}

// Replaces a field's text by typing.
void Tippen(QWidget* feld, const QString& text) {
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
}

// One program over its own data folder, set up as after earlier runs: one
// profile, German, the chooser seen, the lobby on a free port, and the FTP
// account and pages in the "Internet" section. Its network listens on
// loopback only and its countdown moves by hand; its clock is the test's.
struct TProgrammInstanz {
    QTemporaryDir ordner;
    TProgramm p;
    TNetzFenster* netz = nullptr;
    TDatumZeit jetzt = Am(12, 20, 15);
    std::string code;

    // `port` 0: a free one.
    TProgrammInstanz(const std::string& name, const TFTPZugang& zugang,
                     const TIPSeiten& seiten = Seiten(), uint16_t port = 0) {
        code = name;
        code.resize(32, 'x');
        const QString schach = ordner.path() + "/schach";
        QString fehler;
        std::string text;
        EXPECT_TRUE(DatenordnerAnlegen(schach, fehler)) << fehler.toStdString();
        EXPECT_TRUE(OptionDateiSchreiben(TProgrammOptionen{},
                                         BenutzerDatei(schach, "option").toStdString(), text));
        EXPECT_TRUE(ProfileSchreiben(TProfile{{name, code, 0, 1000.0}},
                                     BenutzerDatei(schach, "profile").toStdString(), text));
        TBevorzugteEinstellungen w;
        w.ErsterStart = false;
        w.ProfilIndex = 0;
        w.ID = std::string(32, 'A');
        w.Port = port != 0 ? port : FreierPort();
        const QString ini = BenutzerDatei(schach, "benutzer.ini");
        EXPECT_TRUE(BevorzugteEinstellungenSchreiben(ini, w, fehler));
        {
            QSettings einstellungen(ini, QSettings::IniFormat);
            InternetEinstellungenSchreiben(einstellungen, zugang, seiten);
        }
        p.kontext.Datenordner = schach.toStdString();
        EXPECT_TRUE(FensterErzeugen(p));
        EXPECT_EQ(p.kontext.Onlinezugang, zugang) << "the account is read at start";
        netz = qobject_cast<TNetzFenster*>(p.netz.get());
        EXPECT_NE(netz, nullptr);
        netz->netz().nurLoopback = true;
        netz->netz().echterTakt = false;
        f().uhr = [this] { return jetzt; };
        f().show();
    }

    TForm1& f() { return *p.form1; }
    int32_t port() { return f().bevorzugteFelder().Port; }
    TInternetTransfers& internet() { return f().internet(); }
    std::string serverDatei() const { return Wurzel + "/schach/" + code; }

    // Start page, "Netzwerkspiel", "Einleiten": the host panel.
    void zumHostpanel() {
        ASSERT_EQ(f().sichtbareSeite(), f().GroupBox1);
        Klicken(f().SpeedButton2);
        Klicken(f().SpeedButton3);
        ASSERT_EQ(f().sichtbareSeite(), f().GroupBox5);
    }

    // "Einleiten" on the host panel, and its upload waited for (bounded).
    // False when the upload did not end in time.
    bool einleiten(bool* ok = nullptr) {
        QSignalSpy fertig(&internet(), &TInternetTransfers::HochladenFertig);
        Klicken(f().SpeedButton7);
        if (!QTest::qWaitFor([&] { return fertig.count() == 1; }, Frist)) return false;
        if (ok != nullptr) *ok = fertig.at(0).at(0).toBool();
        return true;
    }

    // The lobby button, then the deletion it starts waited for (bounded).
    bool loeschenNach(QAbstractButton* knopf) {
        QSignalSpy fertig(&internet(), &TInternetTransfers::LoeschenFertig);
        Klicken(knopf);
        return QTest::qWaitFor([&] { return fertig.count() == 1; }, Frist);
    }

    std::vector<QString> lobbyZeilen() const {
        std::vector<QString> zeilen;
        for (int i = 0; i < p.form1->ListView2->topLevelItemCount(); ++i)
            zeilen.push_back(p.form1->ListView2->topLevelItem(i)->text(0));
        return zeilen;
    }

    // Waits for "Bitte warten..." to go after "Teilnehmen" or "Aktualisieren".
    bool listeGeladen() {
        return QTest::qWaitFor([&] { return !f().Label25->isVisibleTo(f().GroupBox3); }, Frist);
    }

    std::vector<std::vector<QString>> zeilen() const {
        std::vector<std::vector<QString>> alle;
        for (int i = 0; i < p.form1->ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* z = p.form1->ListView1->topLevelItem(i);
            alle.push_back({z->text(0), z->text(1), z->text(2), z->text(3)});
        }
        return alle;
    }

    std::vector<QString> details() {
        return {test::BeschriftungGezeigt(f().GroupBox4->title()), f().Edit1->text(),
                f().Label23->text(), f().Label24->text()};
    }
};

// The second program: start page, "Netzwerkspiel", "Teilnehmen".
void Teilnehmen(TProgrammInstanz& gast) {
    ASSERT_EQ(gast.f().sichtbareSeite(), gast.f().GroupBox1);
    Klicken(gast.f().SpeedButton2);
    Klicken(gast.f().SpeedButton4);
    EXPECT_EQ(gast.f().sichtbareSeite(), gast.f().GroupBox3);
    ASSERT_TRUE(gast.listeGeladen());
}

void Aktualisieren(TProgrammInstanz& gast) {
    Klicken(gast.f().SpeedButton5);
    ASSERT_TRUE(gast.listeGeladen());
}

const QString KeineSpiele =
    "Es wurden keine Spiele gefunden. Geben Sie die IP des Servers ein und klicken Sie auf "
    "\"Verbinden\".";

// The guest's list is empty and says so.
void KeineSpieleGezeigt(TProgrammInstanz& gast) {
    EXPECT_TRUE(gast.zeilen().empty());
    EXPECT_TRUE(gast.f().Label33->isVisibleTo(gast.f().GroupBox3));
    EXPECT_EQ(gast.f().Label33->text(), KeineSpiele);
    EXPECT_TRUE(gast.p.kontext.OffeneSpiele.empty());
}

// Position of the last server command starting with `anfang`, -1 when none.
std::ptrdiff_t LetzterBefehl(const std::string& anfang) {
    const std::vector<std::string> befehle = test::Befehle();
    for (size_t i = befehle.size(); i-- > 0;) {
        if (befehle[i].rfind(anfang, 0) == 0) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

class OffeneSpieleKnoepfe : public test::ServerTest {
  protected:
    test::Datenordner datenordner_;  // ZORVAN_DATA: nothing lands outside temporary folders
    test::Dialoge dialoge_;          // answers the questions asked for

    // No message box opened that the test did not answer.
    void TearDown() override {
        test::ServerTest::TearDown();
        for (const test::Gesehen& g : dialoge_.unerwartetGesehen()) {
            ADD_FAILURE() << "a box opened unasked: \"" << g.titel.toStdString() << "\" "
                          << g.text.toStdString();
        }
    }
};

// What the host panel and the options page hold is what the server holds,
// field by field, and what the second program lists and shows.
TEST_F(OffeneSpieleKnoepfe, EinleitenAnnouncesThePanelAndTeilnehmenListsIt) {
    const struct {
        const char* name;
        bool passwort;
        const char* spieler;  // typed into the player count
        const char *minuten, *sekunden;
        bool vierer;
        int32_t maximal, bedenkzeit;
        std::vector<QString> zeile, details;
    } faelle[] = {
        // clang-format off
        // The panel as it comes: "Neues Spiel", no password, four players, 5 minutes, tandem.
        {nullptr, false, nullptr, nullptr, nullptr, false, 4, 300,
         {"Neues Spiel", "1/4", "05:00", "Nein"}, {"Neues Spiel", "203.0.113.7", "Ja", "Nein"}},
        // The largest player count the panel takes, a password, four-player chess.
        {"Freitagsrunde", true, "256", "12", "30", true, 256, 750,
         {"Freitagsrunde", "1/256", "12:30", "Ja"}, {"Freitagsrunde", "203.0.113.7", "Ja", "Ja"}},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.maximal);
        std::filesystem::remove_all(Wurzel + "/schach");
        std::filesystem::remove(test::ServerOrdner + "/befehle.log");
        TProgrammInstanz host("Host", test::Zugang());
        TProgrammInstanz gast("Gast", test::Zugang());
        host.jetzt = Am(12, 22, 59);
        gast.jetzt = Am(12, 23, 40);
        TForm1& f = host.f();

        if (fall.minuten != nullptr) {
            Klicken(f.SpeedButton16);            // "Spieleinstellungen"
            f.PageControl1->setCurrentIndex(5);  // "Bedenkzeit"
            Tippen(f.Edit6, fall.minuten);
            Tippen(f.Edit7, fall.sekunden);
            if (fall.vierer) {
                f.PageControl1->setCurrentIndex(0);
                test::Anklicken(f.CheckBox5);
            }
            Klicken(f.SpeedButton11);  // "Fertig"
        }
        host.zumHostpanel();
        if (fall.name != nullptr) Tippen(f.Edit3, fall.name);
        if (fall.passwort) test::Anklicken(f.CheckBox1);
        if (fall.spieler != nullptr) Tippen(f.SpinEdit1, fall.spieler);
        bool ok = false;
        ASSERT_TRUE(host.einleiten(&ok));
        EXPECT_TRUE(ok);
        EXPECT_EQ(f.sichtbareSeite(), f.GroupBox6);
        EXPECT_EQ(f.GroupBox6->title(), fall.zeile[0]);
        EXPECT_EQ(host.p.kontext.Netzmodus, NetzLobby);

        // The server's file through the lobby's reader, as a guest reads it.
        const std::vector<THochladeSpiel> gelesen =
            OffeneSpieleLesen(Wurzel + "/schach", {host.code}, gast.jetzt);
        ASSERT_EQ(gelesen.size(), 1u);
        const THochladeSpiel& h = gelesen[0];
        EXPECT_EQ(std::filesystem::file_size(host.serverDatei()), HochladeSpielGroesse);
        EXPECT_EQ(test::DateiBytes(host.serverDatei()),
                  test::DateiBytes(host.p.kontext.Datenordner + "/temporaer/" + host.code))
            << "the own file in \"temporaer\" is what went up";
        EXPECT_EQ(h.version, 3);
        EXPECT_EQ(h.adresse, "203.0.113.7");
        EXPECT_EQ(h.passwort, fall.passwort);
        EXPECT_EQ(h.spielerJetzt, 1) << "the host's own client is not connected yet";
        EXPECT_EQ(h.spielerMaximal, fall.maximal);
        EXPECT_TRUE(h.tandem);
        EXPECT_EQ(h.viererschach, fall.vierer);
        EXPECT_EQ(QString::fromStdString(h.spielName), fall.zeile[0]);
        EXPECT_EQ((std::array<int, 5>{h.tag, h.monat, h.jahr, h.stunde, h.minute}),
                  (std::array<int, 5>{12, 12, 2026, 22, 59}));
        EXPECT_EQ(h.code, host.code);
        EXPECT_EQ(h.bedenkzeit, fall.bedenkzeit);

        Teilnehmen(gast);
        EXPECT_EQ(gast.zeilen(), std::vector<std::vector<QString>>{fall.zeile});
        EXPECT_EQ(gast.details(), fall.details) << "the first row is chosen";
        EXPECT_FALSE(gast.f().Label33->isVisibleTo(gast.f().GroupBox3));
        // A second look downloads anew and lists the same.
        gast.f().Edit1->clear();
        Aktualisieren(gast);
        EXPECT_EQ(gast.zeilen(), std::vector<std::vector<QString>>{fall.zeile});
        EXPECT_EQ(gast.details(), fall.details);
        EXPECT_EQ(test::Anzahl(test::Befehle(), "RETR " + host.code), 2u);
    }
    EXPECT_TRUE(dialoge_.gesehen().empty());
}

// The listed game is joined through its row: a click fills in the host's
// address, "Verbinden" brings the guest into the host's lobby, and the host's
// start takes the announcement back and opens both game windows.
TEST_F(OffeneSpieleKnoepfe, TheListedGameIsJoinedThroughItsRow) {
    const TIPSeiten lokal{test::Seite("/lokal"), "", ""};
    TProgrammInstanz host("Host", test::Zugang(), lokal);
    TProgrammInstanz gast("Gast", test::Zugang(), Seiten(), static_cast<uint16_t>(host.port()));
    host.zumHostpanel();
    Tippen(host.f().Edit3, "Offene Runde");
    ASSERT_TRUE(host.einleiten());
    Teilnehmen(gast);
    ASSERT_EQ(gast.zeilen().size(), 1u);
    gast.f().Edit1->clear();
    QTreeWidget* liste = gast.f().ListView1;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->topLevelItem(0)).center());
    EXPECT_EQ(gast.details(), (std::vector<QString>{"Offene Runde", "127.0.0.1", "Ja", "Nein"}));

    Klicken(gast.f().SpeedButton6);  // "Verbinden"
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return host.lobbyZeilen().size() == 2 && gast.lobbyZeilen().size() == 2; }, Frist));
    EXPECT_EQ(gast.lobbyZeilen(), host.lobbyZeilen());
    EXPECT_EQ(gast.f().sichtbareSeite(), gast.f().GroupBox6);
    EXPECT_EQ(gast.f().GroupBox6->title(), "Offene Runde");

    QSignalSpy geloescht(&host.internet(), &TInternetTransfers::LoeschenFertig);
    dialoge_.Knopf(QMessageBox::Yes);  // both in team 1
    Klicken(host.f().SpeedButton9);
    ASSERT_EQ(dialoge_.gesehen().size(), 1u);
    EXPECT_EQ(dialoge_.gesehen()[0].titel, "Alle Spieler sind verbündet");
    ASSERT_TRUE(QTest::qWaitFor([&] { return geloescht.count() == 1; }, Frist));
    EXPECT_FALSE(std::filesystem::exists(host.serverDatei()));
    for (int i = 0; i < 6; ++i) host.netz->netz().Timer1Timer();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return host.p.Fenster("TForm2")->isVisible() && gast.p.Fenster("TForm2")->isVisible();
        },
        Frist));
    EXPECT_EQ(gast.p.kontext.Spiel, host.p.kontext.Spiel);
}

// Hours typed past the largest thinking time every reader takes (99:99:99,
// 362439 s) are brought down to it when the page is taken, and the page shows
// what was taken; the game is then announced, listed and joined with it.
// Before, 101 or 999 hours went out as typed: the readers of the SET and of
// the announcement refused them, and the game was listed nowhere.
TEST_F(OffeneSpieleKnoepfe, ThinkingTimePastTheReadersIsTakenAtTheLargestTheyRead) {
    const struct {
        const char* stunden;  // typed into the hours field; minutes stay at 5
        int32_t sekunden;
        std::vector<QString> felder;  // hours, minutes, seconds shown after "Fertig"
        QString liste;                // the time in the second program's list
    } faelle[] = {
        {"100", 360300, {"100", "5", "0"}, "100:05:00"},
        {"101", 362439, {"100", "40", "39"}, "100:40:39"},
        {"999", 362439, {"100", "40", "39"}, "100:40:39"},
    };
    const TIPSeiten lokal{test::Seite("/lokal"), "", ""};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.stunden);
        std::filesystem::remove_all(Wurzel + "/schach");
        TProgrammInstanz host("Host", test::Zugang(), lokal);
        TProgrammInstanz gast("Gast", test::Zugang(), Seiten(), static_cast<uint16_t>(host.port()));
        TForm1& f = host.f();
        Klicken(f.SpeedButton16);            // "Spieleinstellungen"
        f.PageControl1->setCurrentIndex(5);  // "Bedenkzeit"
        Tippen(f.Edit5, fall.stunden);
        Klicken(f.SpeedButton11);  // "Fertig"
        EXPECT_EQ(host.p.kontext.SpielOptionen.Bedenkzeit, fall.sekunden);
        EXPECT_EQ((std::vector<QString>{f.Edit5->text(), f.Edit6->text(), f.Edit7->text()}),
                  fall.felder);

        host.zumHostpanel();
        ASSERT_TRUE(host.einleiten());
        Teilnehmen(gast);
        ASSERT_EQ(gast.zeilen().size(), 1u) << "the game is listed";
        EXPECT_EQ(gast.zeilen()[0][2], fall.liste);
        QTreeWidget* liste = gast.f().ListView1;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->topLevelItem(0)).center());
        Klicken(gast.f().SpeedButton6);  // "Verbinden"
        ASSERT_TRUE(QTest::qWaitFor([&] { return gast.lobbyZeilen().size() == 2; }, Frist));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return gast.p.kontext.SpielOptionen.Bedenkzeit == fall.sekunden; }, 5000))
            << "the guest takes the options";
        EXPECT_EQ(gast.f().Edit5->text(), fall.felder[0]);
    }
    EXPECT_TRUE(dialoge_.gesehen().empty());
}

// "Spiel starten" takes the announcement back only when the start goes
// ahead; the host alone is asked twice (one player left alone, one team).
TEST_F(OffeneSpieleKnoepfe, SpielStartenTakesTheAnnouncementBackWhenTheStartGoesAhead) {
    TProgrammInstanz host("Host", test::Zugang());
    TProgrammInstanz gast("Gast", test::Zugang());
    host.zumHostpanel();
    ASSERT_TRUE(host.einleiten());
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.lobbyZeilen().size() == 1; }, Frist));
    Teilnehmen(gast);
    ASSERT_EQ(gast.zeilen().size(), 1u);

    const struct {
        std::vector<QMessageBox::StandardButton> antworten;
        bool gestartet;
    } versuche[] = {
        {{QMessageBox::No}, false},
        {{QMessageBox::Yes, QMessageBox::No}, false},
        {{QMessageBox::Yes, QMessageBox::Yes}, true},
    };
    QSignalSpy geloescht(&host.internet(), &TInternetTransfers::LoeschenFertig);
    for (const auto& v : versuche) {
        SCOPED_TRACE(v.antworten.size());
        const size_t vorher = dialoge_.gesehen().size();
        for (QMessageBox::StandardButton a : v.antworten) dialoge_.Knopf(a);
        Klicken(host.f().SpeedButton9);
        EXPECT_TRUE(dialoge_.alleBeantwortet());
        ASSERT_EQ(dialoge_.gesehen().size(), vorher + v.antworten.size());
        EXPECT_EQ(dialoge_.gesehen()[vorher].titel, "Ungünstige Spieleranzahl");
        if (v.antworten.size() == 2) {
            EXPECT_EQ(dialoge_.gesehen()[vorher + 1].titel, "Alle Spieler sind verbündet");
        }
        if (v.gestartet) break;
        EXPECT_FALSE(host.internet().eigeneLaufen()) << "a start called off deletes nothing";
        EXPECT_TRUE(std::filesystem::exists(host.serverDatei()));
        EXPECT_FALSE(host.netz->netz().zaehlerLaeuft());
    }
    ASSERT_TRUE(host.netz->netz().zaehlerLaeuft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return geloescht.count() == 1; }, Frist));
    EXPECT_TRUE(geloescht.at(0).at(0).toBool()) << geloescht.at(0).at(1).toString().toStdString();
    EXPECT_FALSE(std::filesystem::exists(host.serverDatei()));
    EXPECT_GE(LetzterBefehl("DELE schach/" + host.code), 0);

    // The countdown runs to GO: the host's game window opens and nothing is
    // announced again.
    for (int i = 0; i < 6; ++i) host.netz->netz().Timer1Timer();
    QWidget* spiel = host.p.Fenster("TForm2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return spiel->isVisible(); }, Frist));
    EXPECT_EQ(host.p.kontext.Netzmodus, NetzSpiel);
    EXPECT_FALSE(host.internet().eigeneLaufen());
    EXPECT_EQ(test::Anzahl(test::Befehle(), "STOR "), 1u);

    Aktualisieren(gast);
    KeineSpieleGezeigt(gast);
}

// "Zurück" in the lobby takes the announcement back, also when pressed right
// after "Einleiten" while the upload still runs; hosting again announces anew.
TEST_F(OffeneSpieleKnoepfe, ZurueckInTheLobbyTakesTheAnnouncementBack) {
    TProgrammInstanz host("Host", test::Zugang());
    TProgrammInstanz gast("Gast", test::Zugang());
    TForm1& f = host.f();
    host.zumHostpanel();
    ASSERT_TRUE(host.einleiten());
    Teilnehmen(gast);
    ASSERT_EQ(gast.zeilen().size(), 1u);

    ASSERT_TRUE(host.loeschenNach(f.SpeedButton17));
    EXPECT_EQ(f.sichtbareSeite(), f.GroupBox5) << "the host is back on his panel";
    EXPECT_EQ(host.p.kontext.Netzmodus, NetzLokal);
    EXPECT_FALSE(std::filesystem::exists(host.serverDatei()));
    Aktualisieren(gast);
    KeineSpieleGezeigt(gast);

    // Both at once: the deletion waits for the upload, and leaving before the
    // own client is in reports no failed connection (no box may open).
    Klicken(f.SpeedButton7);
    Klicken(f.SpeedButton17);
    EXPECT_EQ(f.sichtbareSeite(), f.GroupBox5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.internet().eigeneLaufen(); }, 2 * Frist));
    EXPECT_FALSE(std::filesystem::exists(host.serverDatei()));
    EXPECT_LT(LetzterBefehl("STOR " + host.code), LetzterBefehl("DELE schach/" + host.code));
    Aktualisieren(gast);
    KeineSpieleGezeigt(gast);

    ASSERT_TRUE(host.einleiten());
    EXPECT_TRUE(std::filesystem::exists(host.serverDatei()));
    Aktualisieren(gast);
    EXPECT_EQ(gast.zeilen().size(), 1u);
    EXPECT_TRUE(dialoge_.gesehen().empty());
}

// "Zurück", then "Beenden" before the deletion got through (the server's
// login is slow): the program ends with the announcement gone. Calling the
// deletion off with the other transfers at the end left the file listed for
// hours, pointing at a host that had left.
TEST_F(OffeneSpieleKnoepfe, ZurueckThenBeendenLeavesNoFile) {
    auto host = std::make_unique<TProgrammInstanz>("Host", test::Zugang());
    host->zumHostpanel();
    ASSERT_TRUE(host->einleiten());
    ASSERT_TRUE(std::filesystem::exists(host->serverDatei()));
    const std::string datei = host->serverDatei();
    AnmeldungVerzoegern(1.0);
    Klicken(host->f().SpeedButton17);
    EXPECT_TRUE(host->internet().eigeneLaufen());
    host->f().Beenden1->trigger();
    host.reset();
    EXPECT_FALSE(std::filesystem::exists(datei));
}

// "Einleiten" swaps the host panel for the lobby at once; a second hosting
// while the server is open (a click queued behind the first) changes nothing.
// Before, the panel stayed up until the own login came back, and a second
// click opened the open server again: a port message, the lobby torn down and
// the announcement left on the server with nobody hosting.
TEST_F(OffeneSpieleKnoepfe, EinleitenOpensTheLobbyAtOnceAndHostsOnce) {
    TProgrammInstanz host("Host", test::Zugang());
    TForm1& f = host.f();
    host.zumHostpanel();
    Tippen(f.Edit3, "Abendrunde");
    Klicken(f.SpeedButton7);
    EXPECT_EQ(f.sichtbareSeite(), f.GroupBox6);
    EXPECT_FALSE(f.SpeedButton7->isVisible());
    EXPECT_EQ(f.GroupBox6->title(), "Abendrunde");
    f.einleiten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.lobbyZeilen().size() == 1; }, Frist));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.internet().eigeneLaufen(); }, Frist));
    EXPECT_TRUE(host.netz->netz().serverOffen());
    EXPECT_TRUE(host.netz->netz().clientVerbunden());
    EXPECT_EQ(host.p.kontext.Netzmodus, NetzLobby);
    EXPECT_EQ(f.sichtbareSeite(), f.GroupBox6);
    EXPECT_TRUE(std::filesystem::exists(host.serverDatei()));
    EXPECT_EQ(test::Anzahl(test::Befehle(), "STOR "), 1u);
    EXPECT_TRUE(dialoge_.gesehen().empty());
    // The host's lobby, to be looked at; under xvfb-run with QT_QPA_PLATFORM=xcb a real window.
    EXPECT_TRUE(f.grab().save(QString(ZORVAN_BILDER_ORDNER) + "/form1_lobby_gastgeber.png"));
}

// Hosting against a server that is down, refuses the password or never
// answers: the lobby opens and works while the upload fails in the
// background, no message is shown, and leaving afterwards works too.
TEST_F(OffeneSpieleKnoepfe, EinleitenWithAFailingServerKeepsTheLobbyWorking) {
    QTcpServer stumm;  // takes connections and never greets
    ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost));
    const std::string kennwort = test::ServerKennwort;
    const struct {
        const char* fall;
        TFTPZugang zugang;
        bool haengt;  // the upload is still waiting when the lobby is up
    } faelle[] = {
        {"server down", {"127.0.0.1:" + std::to_string(FreierPort()), "zorvan", kennwort}, false},
        {"wrong password", {test::Zugang().Host, "zorvan", "falsch"}, false},
        {"server silent",
         {"127.0.0.1:" + std::to_string(stumm.serverPort()), "zorvan", kennwort},
         true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        TProgrammInstanz host("Host", fall.zugang);
        TTransferGrenzen kurz = test::Grenzen();
        kurz.verbindenMs = 1500;  // the silent server is given up soon
        host.internet().grenzenSetzen(kurz);
        TForm1& f = host.f();
        host.zumHostpanel();

        int takte = 0;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] { ++takte; });
        takt.start(10);
        QSignalSpy hochgeladen(&host.internet(), &TInternetTransfers::HochladenFertig);
        Klicken(f.SpeedButton7);
        EXPECT_EQ(f.sichtbareSeite(), f.GroupBox6) << "the lobby opens at once";
        EXPECT_TRUE(host.internet().eigeneLaufen()) << "the click does not wait for the upload";
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.lobbyZeilen().size() == 1; }, Frist))
            << "the lobby's own entry arrives";
        if (fall.haengt) {
            EXPECT_EQ(hochgeladen.count(), 0) << "the lobby works beside the upload";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return hochgeladen.count() == 1; }, Frist));
        EXPECT_FALSE(hochgeladen.at(0).at(0).toBool());
        const QString fehler = hochgeladen.at(0).at(2).toString();
        EXPECT_FALSE(fehler.isEmpty());
        EXPECT_FALSE(fehler.contains(QString::fromStdString(fall.zugang.Kennwort)));
        EXPECT_GT(takte, fall.haengt ? 50 : 0) << "the GUI thread ran while the upload failed";
        EXPECT_EQ(f.sichtbareSeite(), f.GroupBox6);
        EXPECT_EQ(host.p.kontext.Netzmodus, NetzLobby);

        ASSERT_TRUE(host.loeschenNach(f.SpeedButton17));
        EXPECT_EQ(f.sichtbareSeite(), f.GroupBox5);
        EXPECT_FALSE(std::filesystem::exists(host.serverDatei()));
        EXPECT_EQ(test::Anzahl(test::Befehle(), "STOR "), 0u);
        EXPECT_TRUE(dialoge_.gesehen().empty()) << "a failed transfer shows no message";
    }
}

}  // namespace
}  // namespace zorvan
