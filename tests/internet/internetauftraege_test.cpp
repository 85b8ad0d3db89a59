/*
 * Tests TInternetTransfers, which runs address lookup, upload, deletion and download off the GUI
 * thread and reports each end by a signal. TInstanz stands for one program instance with its own
 * data folder, transfer object and signal spies, so a host and a guest can share one test FTP
 * server. Tests start a transfer, wait on its spy while the event loop runs, then inspect the
 * server folder, the signal arguments, the command log and the refreshed game list. Equal
 * consecutive upload or delete triggers are dropped, a download while one runs is refused, and
 * destroying the object calls running transfers off.
 */
#include "internet/internetauftraege.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QElapsedTimer>
#include <QTimer>

#include "internettest.h"
#include "lobby/offenespiele.h"
#include "util/bytebild.h"

namespace zorvan {
namespace {

using test::Code;
using test::Wurzel;

// Fixed write time of every announcement; Um changes only its hour.
constexpr TDatumZeit Geschrieben{2026, 12, 12, 22, 59};

// Known host inputs, which the byte checks below read back at fixed offsets.
THostEingaben Host() {
    THostEingaben e;
    e.passwort = false;
    e.offeneVerbindungen = 1;
    e.spielerMaximal = 4;
    e.tandem = true;
    e.viererschach = false;
    e.spielName = "Neues Spiel";
    e.jetzt = Geschrieben;
    e.code = Code;
    e.bedenkzeit = 300;
    return e;
}

// The record as the GUI thread fills it before the upload starts; the worker
// puts in the address.
THochladeSpiel Ankuendigung() { return Findehochladespieler(Host(), ""); }

// The first two pages fail, so every lookup walks all three before finding the address.
TIPSeiten Seiten() {
    return {test::Seite("/fehler500"), test::Seite("/ungueltig"), test::Seite("/gut")};
}

// One instance of the program: its data folder and its transfer object.
struct TInstanz {
    // Members initialise in declaration order: the two paths derive from daten, and transfers from
    // both paths, so daten must come first.
    test::TempOrdner daten;
    std::string temporaer = daten.datei("temporaer");
    std::string internet = daten.datei("internet");
    TInternetTransfers transfers{temporaer, internet};
    // The spies are built after transfers, so they catch every end signal from the first call on.
    QSignalSpy hochgeladen{&transfers, &TInternetTransfers::HochladenFertig};
    QSignalSpy geloescht{&transfers, &TInternetTransfers::LoeschenFertig};
    QSignalSpy geladen{&transfers, &TInternetTransfers::RunterladenFertig};
    // Filled by the connections made in the constructor; tests compare it to the expected sequence
    // of ends.
    std::vector<std::string> folge;  // own transfers in the order they ended

    explicit TInstanz(const TFTPZugang& zugang = test::Zugang()) {
        std::filesystem::create_directories(temporaer);
        std::filesystem::create_directories(internet);
        transfers.zugangSetzen(zugang, Seiten());
        transfers.grenzenSetzen(test::Grenzen());
        QObject::connect(&transfers, &TInternetTransfers::HochladenFertig,
                         [this] { folge.push_back("hoch"); });
        QObject::connect(&transfers, &TInternetTransfers::LoeschenFertig,
                         [this] { folge.push_back("weg"); });
    }

    // Waits (bounded) until `spy` holds `anzahl` signals.
    static bool warten(QSignalSpy& spy, int anzahl) {
        // qWaitFor runs the event loop while polling, so signals queued from worker threads are
        // delivered; it gives up after 30 seconds and returns false.
        return QTest::qWaitFor([&] { return spy.count() >= anzahl; }, 30000);
    }

    // The refresh: download, then on its end signal read and filter the files.
    TAktualisierung aktualisieren(const TDatumZeit& jetzt) {
        // Counting first lets the wait expect one more signal even after earlier refreshes have
        // signalled.
        const int vorher = geladen.count();
        EXPECT_TRUE(transfers.SpieleRunterladen());
        EXPECT_TRUE(warten(geladen, vorher + 1));
        // Internetdateien holds the names the finished download kept; jetzt decides which
        // announcements are too old to list.
        return OffeneSpieleAktualisieren(internet, transfers.Internetdateien(), jetzt, 0);
    }
};

class Auftraege : public test::ServerTest {};

TDatumZeit Um(uint8_t stunde) {
    TDatumZeit t = Geschrieben;
    t.stunde = stunde;
    return t;
}

// The server file is exactly 796 bytes and equals the temporary copy. zahl reads little-endian
// integers, joining byte i shifted by 8*i, and text reads a length byte followed by that many
// characters. The address sits at offset 4, the name at 274 and the code at 536. Day, month, year,
// hour and minute are at 530 to 535, and the 300-second think time at 792. The signal carries
// success, the found address and an error text.
TEST_F(Auftraege, HostingUploadsTheAnnouncementFieldByField) {
    TInstanz host;
    ASSERT_TRUE(host.transfers.EinSpielHochladen(Ankuendigung(), 0));
    ASSERT_TRUE(TInstanz::warten(host.hochgeladen, 1));
    const QList<QVariant> signal = host.hochgeladen.at(0);
    // The third argument, the error text, is printed if the upload failed.
    EXPECT_TRUE(signal.at(0).toBool()) << signal.at(2).toString().toStdString();
    EXPECT_EQ(signal.at(1).toString(), "203.0.113.7");

    // The missing server folder was made; the file is the own code.
    const std::vector<uint8_t> bild = test::DateiBytes(Wurzel + "/schach/" + Code);
    ASSERT_EQ(bild.size(), 796u);
    EXPECT_EQ(test::DateiBytes(host.temporaer + "/" + Code), bild);
    const auto zahl = [&](size_t offset, size_t breite) {
        int64_t w = 0;
        for (size_t i = 0; i < breite; ++i) w |= int64_t{bild[offset + i]} << (8 * i);
        return w;
    };
    const auto text = [&](size_t offset) {
        return std::string(reinterpret_cast<const char*>(&bild[offset + 1]), bild[offset]);
    };
    const struct {
        size_t offset, breite;
        int64_t wert;
    } zahlen[] = {
        {0, 4, 3},     {260, 1, 0},    {261, 3, 0},  {264, 4, 2}, {268, 4, 4},
        {272, 1, 1},   {273, 1, 0},    {530, 1, 12}, {531, 1, 12}, {532, 2, 2026},
        {534, 1, 22},  {535, 1, 59},   {792, 4, 300},
    };
    for (const auto& z : zahlen) EXPECT_EQ(zahl(z.offset, z.breite), z.wert) << z.offset;
    EXPECT_EQ(text(4), "203.0.113.7");
    EXPECT_EQ(text(274), "Neues Spiel");
    EXPECT_EQ(text(536), Code);
}

// The lookup fails, yet the upload succeeds and the failure text fills the address field of the
// record.
TEST_F(Auftraege, AFailedLookupStillAnnouncesTheGameWithItsText) {
    TInstanz host;
    host.transfers.zugangSetzen(test::Zugang(), {test::Seite("/nichts"), "", ""});
    ASSERT_TRUE(host.transfers.EinSpielHochladen(Ankuendigung(), 1));
    ASSERT_TRUE(TInstanz::warten(host.hochgeladen, 1));
    EXPECT_TRUE(host.hochgeladen.at(0).at(0).toBool());
    THochladeSpiel h;
    std::string fehler;
    ASSERT_TRUE(HochladeSpielLesen(h, Wurzel + "/schach/" + Code, fehler)) << fehler;
    EXPECT_EQ(h.adresse, "IP address not found");
}

// The guest sees the host's game with its think time of 300 seconds shown as "05:00". After the
// file is rewritten, 3600 seconds show as "01:00:00" and the password as "Ja". Three RETR commands
// for the code prove each refresh fetches the file again rather than reusing the local copy. After
// the delete, keineSpiele is set and the guest's name list is empty.
TEST_F(Auftraege, RefreshOnAnotherInstanceListsDeletesAndFetchesAnew) {
    TInstanz host, gast;
    ASSERT_TRUE(host.transfers.EinSpielHochladen(Ankuendigung(), 0));
    ASSERT_TRUE(TInstanz::warten(host.hochgeladen, 1));

    TAktualisierung a = gast.aktualisieren(Um(22));
    EXPECT_FALSE(a.keineSpiele);
    ASSERT_EQ(a.zeilen.size(), 1u);
    EXPECT_EQ(a.zeilen[0], (TSpielZeile{"Neues Spiel", "2/4", "05:00", "Nein"}));
    EXPECT_EQ(SpielDetails(a.spiele, 0, 0),
              (TSpielDetails{"Neues Spiel", "203.0.113.7", "Ja", "Nein"}));
    // Two hours later the same file is no longer listed.
    EXPECT_TRUE(gast.aktualisieren(Um(0)).zeilen.empty());

    // The host changes its game: the next refresh fetches the file anew.
    THochladeSpiel neu = Ankuendigung();
    neu.spielName = "Lange Partie";
    neu.bedenkzeit = 3600;
    neu.passwort = true;
    test::BytesSchreiben(Wurzel + "/schach/" + Code, HochladeSpielBild(neu));
    a = gast.aktualisieren(Um(21));
    ASSERT_EQ(a.zeilen.size(), 1u);
    EXPECT_EQ(a.zeilen[0], (TSpielZeile{"Lange Partie", "2/4", "01:00:00", "Ja"}));
    EXPECT_EQ(test::Anzahl(test::Befehle(), "RETR " + Code), 3u);

    // Start (or leaving) deletes the file; the next refresh finds no games.
    ASSERT_TRUE(host.transfers.EinSpielLoeschen(Code));
    ASSERT_TRUE(TInstanz::warten(host.geloescht, 1));
    EXPECT_TRUE(host.geloescht.at(0).at(0).toBool());
    a = gast.aktualisieren(Um(22));
    EXPECT_TRUE(a.keineSpiele);
    EXPECT_TRUE(gast.transfers.Internetdateien().empty());
}

// Upload and delete queued back to back run in that order, so the file is made and then removed,
// and no own transfer remains afterwards.
TEST_F(Auftraege, HostAndLeaveAtOnceLeavesNoFile) {
    TInstanz host;
    ASSERT_TRUE(host.transfers.EinSpielHochladen(Ankuendigung(), 0));
    ASSERT_TRUE(host.transfers.EinSpielLoeschen(Code));
    ASSERT_TRUE(TInstanz::warten(host.geloescht, 1));
    EXPECT_EQ(host.folge, (std::vector<std::string>{"hoch", "weg"}));
    EXPECT_TRUE(host.geloescht.at(0).at(0).toBool());
    EXPECT_FALSE(std::filesystem::exists(Wurzel + "/schach/" + Code));
    EXPECT_FALSE(host.transfers.eigeneLaufen());
}

// A repeated upload or a repeated delete right after the same kind is refused. Alternating
// triggers are all accepted, giving three uploads and two deletes in order. The last one is an
// upload, so the file stays.
TEST_F(Auftraege, OnlyATriggerEqualToTheLastQueuedIsDropped) {
    TInstanz host;
    const struct {
        bool hochladen;
        bool angenommen;
    } ausloeser[] = {
        {true, true}, {true, false}, {false, true}, {false, false}, {true, true}, {false, true},
        {true, true},
    };
    for (const auto& a : ausloeser) {
        const bool angenommen = a.hochladen ? host.transfers.EinSpielHochladen(Ankuendigung(), 0)
                                            : host.transfers.EinSpielLoeschen(Code);
        EXPECT_EQ(angenommen, a.angenommen);
    }
    ASSERT_TRUE(TInstanz::warten(host.hochgeladen, 3));
    ASSERT_TRUE(TInstanz::warten(host.geloescht, 2));
    EXPECT_EQ(host.folge, (std::vector<std::string>{"hoch", "weg", "hoch", "weg", "hoch"}));
    EXPECT_TRUE(std::filesystem::exists(Wurzel + "/schach/" + Code));
}

// The second trigger is refused while the first download runs. The wait after two signals shows no
// third one comes. The second signal's first argument is the fetched name list, and two NLST
// commands confirm only two downloads ran.
TEST_F(Auftraege, ADownloadTriggerWhileOneRunsStartsNone) {
    SchachDatei(Code, HochladeSpielBild(Ankuendigung()));
    TInstanz gast;
    gast.aktualisieren(Um(22));
    ASSERT_EQ(gast.transfers.Internetdateien(), std::vector<std::string>{Code});

    ASSERT_TRUE(gast.transfers.SpieleRunterladen());
    // Emptied at the start, so a failing download lists nothing old.
    EXPECT_TRUE(gast.transfers.Internetdateien().empty());
    EXPECT_TRUE(gast.transfers.runterladenLaeuft());
    EXPECT_FALSE(gast.transfers.SpieleRunterladen());
    ASSERT_TRUE(TInstanz::warten(gast.geladen, 2));
    QTest::qWait(200);
    EXPECT_EQ(gast.geladen.count(), 2);
    EXPECT_EQ(gast.geladen.at(1).at(0).toStringList(), QStringList{QString::fromStdString(Code)});
    EXPECT_EQ(test::Anzahl(test::Befehle(), "NLST"), 2u);
}

// A silent server, a wrong password and an empty host each yield no games, and the error text in
// the second argument never holds the password. With the silent server the 10 ms timer ticks more
// than 20 times during the wait, so the transfer does not block the GUI thread.
TEST_F(Auftraege, FailuresListNoGamesWhileTheGuiKeepsTicking) {
    SchachDatei(Code, HochladeSpielBild(Ankuendigung()));
    // A server that takes the connection and never greets.
    QTcpServer stumm;
    ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost, 0));
    TFTPZugang schweigt = test::Zugang();
    schweigt.Host = "127.0.0.1:" + std::to_string(stumm.serverPort());
    TFTPZugang falsch = test::Zugang();
    falsch.Kennwort = "falsch";
    TFTPZugang leer = test::Zugang();
    leer.Host.clear();

    for (const TFTPZugang& z : {schweigt, falsch, leer}) {
        TInstanz gast(z);
        TTransferGrenzen g = test::Grenzen();
        // Shortened limits let the silent server's case end within a couple of seconds.
        g.verbindenMs = 800;
        g.transferMs = 1500;
        gast.transfers.grenzenSetzen(g);
        int ticks = 0;
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [&] { ++ticks; });
        uhr.start(10);
        const TAktualisierung a = gast.aktualisieren(Um(22));
        EXPECT_TRUE(a.keineSpiele) << z.Host;
        EXPECT_EQ(gast.geladen.at(0).at(1).toString().contains(QString::fromStdString(z.Kennwort)), false);
        // The silent server holds the transfer until its timeout; the GUI
        // timer ticks on meanwhile.
        if (z.Host == schweigt.Host) {
            EXPECT_GT(ticks, 20);
        }
    }
}

// A download and a delete wait on a silent server under minute-long limits. Leaving the block
// destroys gast, whose transfers are called off, so the block ends well before either limit.
TEST_F(Auftraege, ClosingWhileATransferRunsCallsItOff) {
    QTcpServer stumm;
    ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost, 0));
    TFTPZugang schweigt = test::Zugang();
    schweigt.Host = "127.0.0.1:" + std::to_string(stumm.serverPort());
    QElapsedTimer t;
    t.start();
    {
        TInstanz gast(schweigt);
        TTransferGrenzen lang = test::Grenzen();
        lang.verbindenMs = 60000;
        lang.transferMs = 60000;
        gast.transfers.grenzenSetzen(lang);
        ASSERT_TRUE(gast.transfers.SpieleRunterladen());
        ASSERT_TRUE(gast.transfers.EinSpielLoeschen(Code));
        QTest::qWait(100);
    }
    // Far below the minute the transfers would otherwise wait for the server.
    EXPECT_LT(t.elapsed(), 30000);
}

// A second lookup while one runs is refused. The signal carries success and the normalised
// address. With no pages set, it reports failure with "Unknown error".
TEST_F(Auftraege, AddressLookupForTheLobbyMemoReportsBack) {
    TInstanz gast;
    QSignalSpy adresse{&gast.transfers, &TInternetTransfers::AdresseNachgeschlagen};
    ASSERT_TRUE(gast.transfers.AdresseNachschlagen());
    EXPECT_FALSE(gast.transfers.AdresseNachschlagen());
    ASSERT_TRUE(TInstanz::warten(adresse, 1));
    EXPECT_TRUE(adresse.at(0).at(0).toBool());
    EXPECT_EQ(adresse.at(0).at(1).toString(), "203.0.113.7");

    gast.transfers.zugangSetzen(test::Zugang(), {});
    ASSERT_TRUE(gast.transfers.AdresseNachschlagen());
    ASSERT_TRUE(TInstanz::warten(adresse, 2));
    EXPECT_FALSE(adresse.at(1).at(0).toBool());
    EXPECT_EQ(adresse.at(1).at(1).toString(), "Unknown error");
}

}  // namespace
}  // namespace zorvan
