/*
 * Tests the plain functions behind the internet features: finding and normalising a dotted IPv4
 * address in page text, looking up the public address by fetching up to three pages in turn, and
 * uploading, downloading and deleting announcement files over FTP against the local test servers
 * of test::ServerTest, plus the internet section of the settings file. The FTP tests check results
 * on disk under Wurzel and count the commands the server logged through Befehle(). Because of
 * that, each expected count includes the commands sent by earlier calls in the same test. Every
 * transfer takes its limits from test::Grenzen(), and single fields are changed per case.
 */
#include "internet/internet.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTcpServer>

#include <mutex>

#include "internet/interneteinstellungen.h"
#include "internet/ipsuche.h"
#include "internettest.h"
#include "lobby/offenespiele.h"

namespace zorvan {
namespace {

using test::Befehle;
using test::Code;
using test::Wurzel;

// Fills all n bytes with wert, so whole contents can be compared and different uploads told apart
// by their fill value.
std::vector<uint8_t> Bytes(size_t n, uint8_t wert) { return std::vector<uint8_t>(n, wert); }

// A loopback port nothing listens on.
int FreierPort() {
    // Listening on port 0 lets the system pick a free port; the server closes when s leaves scope,
    // so the returned port then has nothing behind it.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Each case gives the text and the substring ErsteIPv4Stelle must return: the leftmost place where
// four dot-separated runs of at most three digits start. So "1234.5.6.7" matches from its second
// digit, and "1.2.3.4567" stops after three digits of the last part. Parts above 255 still match
// here; range is left to IPv4Normalisieren. The megabyte inputs check that long runs of digits or
// dots are scanned through, the last three sevens forming the first part.
TEST(IPSuche, FirstMatchLeftmostThenLongest) {
    const struct {
        std::string text;
        const char* treffer;  // nullptr: none
    } faelle[] = {
        {"Your IP: 203.0.113.7", "203.0.113.7"},
        {"999.1.1.1 then 10.0.0.1", "999.1.1.1"},
        {"1234.5.6.7", "234.5.6.7"},
        {"1.2.3.4567", "1.2.3.456"},
        {"1.2.3.4.5", "1.2.3.4"},
        {"12..3.4.5.6", "3.4.5.6"},
        {"v1.2 and 1.2.3 and .4.5.6.7.", "4.5.6.7"},
        {"a1.2.3", nullptr},
        {"1.2.3.", nullptr},
        {"", nullptr},
        {"\xD9\xA1.\xD9\xA1.\xD9\xA1.\xD9\xA1", nullptr},  // Arabic-Indic digits are no \d here
        {std::string(1 << 20, '7') + ".1.1.1", "777.1.1.1"},
        {std::string(1 << 20, '.') + "8.8.4.4", "8.8.4.4"},
    };
    for (const auto& f : faelle) {
        const std::optional<std::string_view> t = ErsteIPv4Stelle(f.text);
        // Only 40 characters go into failure messages, since two inputs are a megabyte long.
        const std::string kurz = f.text.substr(0, 40);
        if (f.treffer == nullptr) {
            EXPECT_FALSE(t.has_value()) << kurz;
        } else {
            // ASSERT ends the iteration before *t could dereference an empty optional.
            ASSERT_TRUE(t.has_value()) << kurz;
            EXPECT_EQ(*t, f.treffer) << kurz;
        }
    }
}

// Normalising drops leading zeros per part, so "010" becomes "10". It refuses any part above 255,
// fewer or more than four parts, an empty part, trailing characters, and a part of four digits
// such as "0004".
TEST(IPSuche, DottedConversionNormalisesAndRefusesPartsAbove255) {
    const struct {
        const char* text;
        const char* adresse;  // nullptr: refused
    } faelle[] = {
        {"203.0.113.7", "203.0.113.7"}, {"010.001.002.003", "10.1.2.3"}, {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"}, {"999.1.1.1", nullptr}, {"256.0.0.1", nullptr},
        {"1.2.3", nullptr}, {"1.2.3.4 ", nullptr}, {"1.2.3.4.5", nullptr}, {"1..3.4", nullptr},
        {"1.2.3.0004", nullptr},
    };
    for (const auto& f : faelle) {
        const std::optional<std::string> a = IPv4Normalisieren(f.text);
        if (f.adresse == nullptr) {
            EXPECT_FALSE(a.has_value()) << f.text;
        } else {
            // value_or("-") keeps a wrongly refused case printable instead of throwing.
            EXPECT_EQ(a.value_or("-"), f.adresse) << f.text;
        }
    }
}

// True only when the permission bits are exactly owner read and owner write, with no execute,
// group or other bits.
bool NurEigentuemer(const QString& datei) {
    namespace fs = std::filesystem;
    return fs::status(datei.toStdString()).permissions() ==
           (fs::perms::owner_read | fs::perms::owner_write);
}

class Nachschlagen : public test::ServerTest {};

TEST_F(Nachschlagen, PagesInOrderUntilAnAddressIsFound) {
    using test::Seite;
    // A URL on a port with nothing behind it, so the first page of its case fails to connect; the
    // empty second entry is skipped and "/gut" answers.
    const std::string zu = "http://127.0.0.1:" + std::to_string(FreierPort()) + "/";
    const struct {
        TIPSeiten seiten;
        bool gefunden;
        std::string text;
    } faelle[] = {
        // 500: its error text, next page; 999.1.1.1: invalid, next; then found.
        {{Seite("/fehler500"), Seite("/ungueltig"), Seite("/gut")}, true, "203.0.113.7"},
        {{Seite("/fehler500"), "", ""}, false, "The requested URL returned error: 500"},
        {{Seite("/ungueltig"), "", ""}, false, "Invalid address: 999.1.1.1"},
        {{Seite("/null"), "", ""}, false, "Invalid address: 0.0.0.0"},
        {{Seite("/nichts"), "", ""}, false, "IP address not found"},
        {{"", "", ""}, false, "Unknown error"},
        {{Seite("/nullen"), "", ""}, true, "10.1.2.3"},
        // Only the start of a huge page is read; its address lies beyond.
        {{Seite("/riesig"), "", ""}, false, "IP address not found"},
        {{zu, "", Seite("/gut")}, true, "203.0.113.7"},
        {{Seite("/gut"), Seite("/null"), ""}, true, "203.0.113.7"},
        {{Seite("/nichts"), Seite("/fehler500"), ""}, false, "The requested URL returned error: 500"},
    };
    for (const auto& f : faelle) {
        // Starting from "alt" shows the text is overwritten on success and on failure alike.
        std::string text = "alt";
        EXPECT_EQ(HoleOeffentlicheIP(f.seiten, test::Grenzen(), text), f.gefunden) << f.seiten[0];
        EXPECT_EQ(text, f.text) << f.seiten[0];
    }
}

TEST_F(Nachschlagen, TimeoutsAndForeignSchemesEndWithAnErrorText) {
    TTransferGrenzen kurz = test::Grenzen();
    // The limit lies below the page's stall, so the transfer limit ends the fetch and its timeout
    // message fills the text.
    kurz.transferMs = 500;  // the page stalls for 5 s
    std::string text;
    EXPECT_FALSE(HoleOeffentlicheIP({test::Seite("/langsam"), "", ""}, kurz, text));
    EXPECT_NE(text.find("timed out"), std::string::npos) << text;

    for (const std::string& seite : {"ftp://127.0.0.1:" + std::to_string(test::Ports().ftp) + "/",
                                     std::string("file:///etc/hostname")}) {
        EXPECT_FALSE(HoleOeffentlicheIP({seite, "", ""}, test::Grenzen(), text));
        // A specific error text, not the generic one, shows the foreign scheme was refused on its
        // own grounds.
        EXPECT_NE(text, UnbekannterFehlerText) << seite;
        // No USER command proves no FTP login ever reached the test server through the lookup.
        EXPECT_EQ(test::Anzahl(Befehle(), "USER"), 0u) << seite;
    }
}

// Fixture adding a writer for the local file to upload and a shared error text that each transfer
// call overwrites.
class Ftp : public test::ServerTest {
  protected:
    // Always writes the same path, so each call replaces the content the next upload sends.
    std::string lokal(const std::vector<uint8_t>& bytes) {
        const std::string datei = ordner.datei("eigene");
        test::BytesSchreiben(datei, bytes);
        return datei;
    }
    std::string fehler;
};

TEST_F(Ftp, UploadMakesTheMissingFolderAndReplacesTheFile) {
    // The folder is absent at the start, so a successful upload must have created it.
    ASSERT_FALSE(std::filesystem::exists(Wurzel + "/schach"));
    ASSERT_TRUE(DateiHochladen("schach", lokal(Bytes(796, 1)), Code, test::Zugang(), test::Grenzen(), fehler))
        << fehler;
    EXPECT_EQ(test::DateiBytes(Wurzel + "/schach/" + Code), Bytes(796, 1));
    // Stored again: replaced, not appended.
    ASSERT_TRUE(DateiHochladen("schach", lokal(Bytes(796, 2)), Code, test::Zugang(), test::Grenzen(), fehler))
        << fehler;
    EXPECT_EQ(test::DateiBytes(Wurzel + "/schach/" + Code), Bytes(796, 2));
    // One connection from login to quit per upload.
    EXPECT_EQ(test::Anzahl(Befehle(), "USER"), 2u);
    EXPECT_EQ(test::Anzahl(Befehle(), "QUIT"), 2u);

    // No local file: nothing is sent.
    std::filesystem::remove(Wurzel + "/schach/" + Code);
    // The missing local file fails before any connection: USER stays at two and no empty file
    // appears on the server.
    EXPECT_FALSE(DateiHochladen("schach", ordner.datei("fehlt"), Code, test::Zugang(), test::Grenzen(), fehler));
    EXPECT_FALSE(std::filesystem::exists(Wurzel + "/schach/" + Code));
    EXPECT_EQ(test::Anzahl(Befehle(), "USER"), 2u);
}

// Both files come in one session: one login, one listing, a RETR per file, and QUIT last. The
// return value is the number of files fetched. namen is replaced rather than appended to, and its
// expected order puts b, whose uppercase letter is lower in byte order, before a.
TEST_F(Ftp, DownloadFetchesEveryAnnouncementInOneSession) {
    const std::string a(32, 'a'), b(32, 'B');
    SchachDatei(a, Bytes(796, 7));
    SchachDatei(b, Bytes(100, 8));  // short: fetched, the reader refuses it later
    // The folder does not exist yet; the download creates it.
    const std::string internet = ordner.datei("internet");  // made by the download
    std::vector<std::string> namen{"alt"};
    EXPECT_EQ(AlleDateienRunterladen("schach", internet, namen, test::Zugang(), test::Grenzen(), fehler), 2);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(namen, (std::vector<std::string>{b, a}));
    EXPECT_EQ(test::DateiBytes(internet + "/" + a), Bytes(796, 7));
    EXPECT_EQ(test::DateiBytes(internet + "/" + b), Bytes(100, 8));
    const std::vector<std::string> befehle = Befehle();
    EXPECT_EQ(test::Anzahl(befehle, "USER"), 1u);
    EXPECT_EQ(test::Anzahl(befehle, "NLST"), 1u);
    EXPECT_EQ(test::Anzahl(befehle, "RETR"), 2u);
    EXPECT_EQ(test::Anzahl(befehle, "QUIT"), 1u);
    EXPECT_EQ(befehle.back(), "QUIT");
}

// Without the server folder the call returns 0, clears namen and sets an error text, yet still
// ends its session with QUIT and fetches nothing.
TEST_F(Ftp, AMissingServerFolderEndsTheDownloadQuietly) {
    std::vector<std::string> namen{"alt"};
    EXPECT_EQ(AlleDateienRunterladen("schach", ordner.datei("internet"), namen, test::Zugang(),
                                     test::Grenzen(), fehler),
              0);
    EXPECT_TRUE(namen.empty());
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(test::Anzahl(Befehle(), "RETR"), 0u);
    EXPECT_EQ(test::Anzahl(Befehle(), "QUIT"), 1u);
}

// The crafted names go into nlst-extra, which the test server adds to its listing. All of them are
// refused without a RETR. Three are 32 characters long but hold a backslash, a relative path or a
// space. The 797-byte file is fetched and counted in the return value of 3, yet it is left out of
// namen. The error names the expected 796 bytes, and the older local copy keeps its content.
TEST_F(Ftp, CraftedListingWritesNothingOutsideTheDownloadFolder) {
    const std::string a(32, 'a'), b(32, 'b'), gross(32, 'g');
    SchachDatei(a, Bytes(796, 1));
    SchachDatei(b, Bytes(796, 2));
    SchachDatei(gross, Bytes(797, 3));
    // Files the crafted names would reach on a careless client.
    ServerDatei("x", Bytes(796, 9));
    ServerDatei("abs", Bytes(796, 9));
    const std::vector<std::string> boese{"../x", "a/b", "..", "/abs", "back\\slash" + std::string(22, 'q'),
                                         std::string(31, 'c'), std::string(33, 'c'),
                                         "../" + std::string(29, 'd'), std::string(16, 'e') + " " + std::string(15, 'e')};
    {
        std::ofstream aus(test::ServerOrdner + "/nlst-extra");
        for (const std::string& n : boese) aus << n << "\n";
    }
    std::filesystem::create_directories(ordner.datei("daten/internet"));
    const std::string internet = ordner.datei("daten/internet");
    // An older copy of the oversized one stays as it was and is not named.
    test::BytesSchreiben(internet + "/" + gross, Bytes(796, 4));

    std::vector<std::string> namen;
    EXPECT_EQ(AlleDateienRunterladen("schach", internet, namen, test::Zugang(), test::Grenzen(), fehler), 3);
    EXPECT_EQ(namen, (std::vector<std::string>{a, b}));
    EXPECT_NE(fehler.find("796"), std::string::npos) << fehler;
    EXPECT_EQ(test::DateiBytes(internet + "/" + gross), Bytes(796, 4));
    // Only the valid names were asked for.
    std::vector<std::string> abgerufen;
    for (const std::string& z : Befehle()) {
        if (z.rfind("RETR", 0) == 0) abgerufen.push_back(z);
    }
    EXPECT_EQ(abgerufen, (std::vector<std::string>{"RETR " + a, "RETR " + b, "RETR " + gross}));
    // The data folder holds the download folder and nothing else, which holds
    // the two fetched files and the old copy.
    std::vector<std::string> daten;
    // Walking the whole temporary folder proves no file landed outside daten/internet, such as
    // copies of x or abs.
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner.datei(""))) {
        daten.push_back(std::filesystem::relative(e.path(), ordner.datei("")).string());
    }
    std::sort(daten.begin(), daten.end());
    EXPECT_EQ(daten, (std::vector<std::string>{"daten", "daten/internet", "daten/internet/" + a,
                                               "daten/internet/" + b, "daten/internet/" + gross}));

    // The number of names fetched is capped.
    TTransferGrenzen zwei = test::Grenzen();
    // With namenMax 1, only the first valid name, a, is fetched, and the return value drops to 1.
    zwei.namenMax = 1;
    EXPECT_EQ(AlleDateienRunterladen("schach", internet, namen, test::Zugang(), zwei, fehler), 1);
    EXPECT_EQ(namen, (std::vector<std::string>{a}));
}

TEST_F(Ftp, LimitsBoundTheNamesTheListingAndTheTime) {
    const std::string a(32, 'a'), b(32, 'b'), c(32, 'c');
    for (const std::string& n : {a, b, c}) SchachDatei(n, Bytes(796, 1));
    // Already set, so a transfer that reads this flag through abbrechen stops before fetching
    // anything.
    const std::atomic<bool> abgebrochen{true};
    const struct {
        const char* was;
        void (*setzen)(TTransferGrenzen&, const std::atomic<bool>*);
        std::vector<std::string> namen;
    } faelle[] = {
        {"two names", [](TTransferGrenzen& g, const std::atomic<bool>*) { g.namenMax = 2; }, {a, b}},
        // Each line is 34 bytes: a cut listing keeps its whole lines only.
        {"listing cut in line 2", [](TTransferGrenzen& g, const std::atomic<bool>*) { g.listeMax = 40; }, {a}},
        {"listing cut in line 1", [](TTransferGrenzen& g, const std::atomic<bool>*) { g.listeMax = 20; }, {}},
        {"time up", [](TTransferGrenzen& g, const std::atomic<bool>*) { g.gesamtMs = -1; }, {}},
        {"called off", [](TTransferGrenzen& g, const std::atomic<bool>* ab) { g.abbrechen = ab; }, {}},
    };
    for (const auto& f : faelle) {
        TTransferGrenzen g = test::Grenzen();
        f.setzen(g, &abgebrochen);
        std::vector<std::string> namen{"alt"};
        const int32_t versucht =
            AlleDateienRunterladen("schach", ordner.datei("internet"), namen, test::Zugang(), g, fehler);
        EXPECT_EQ(namen, f.namen) << f.was;
        // Attempts equal kept names in every case, so each limit stops the fetching itself rather
        // than fetching and discarding.
        EXPECT_EQ(versucht, static_cast<int32_t>(f.namen.size())) << f.was;
    }
}

// A second delete of the same file fails with an error text. A name holding CR LF is refused
// before any command is sent: the log length is unchanged, the RMD never reaches the server, and
// the folder stays.
TEST_F(Ftp, DeleteRemovesTheFileAndRefusesLineBreaks) {
    SchachDatei(Code, Bytes(796, 1));
    ASSERT_TRUE(DateiLoeschen("schach/" + Code, test::Zugang(), test::Grenzen(), fehler)) << fehler;
    EXPECT_FALSE(std::filesystem::exists(Wurzel + "/schach/" + Code));
    EXPECT_FALSE(DateiLoeschen("schach/" + Code, test::Zugang(), test::Grenzen(), fehler));
    EXPECT_FALSE(fehler.empty());
    const size_t vorher = Befehle().size();
    EXPECT_FALSE(DateiLoeschen("schach/x\r\nRMD schach", test::Zugang(), test::Grenzen(), fehler));
    EXPECT_EQ(Befehle().size(), vorher);
    EXPECT_TRUE(std::filesystem::exists(Wurzel + "/schach"));
}

// Four bad accesses: a wrong password, a port with no server, an empty host, and a host carrying
// user and password. Download, upload and delete all fail for each of them and change nothing on
// the server or in the local folder. Every error text and every URL reported through
// adresseGesehen is then checked for the wrong, the server's and the default password.
TEST_F(Ftp, FailuresEndEveryTransferAndNameNoPassword) {
    const std::string internet = ordner.datei("internet");
    std::filesystem::create_directory(internet);
    SchachDatei(Code, Bytes(796, 1));
    const std::string falsch = "falsches-Kennwort-4711";
    TFTPZugang schlecht = test::Zugang();
    schlecht.Kennwort = falsch;
    TFTPZugang unten = test::Zugang();
    unten.Host = "127.0.0.1:" + std::to_string(FreierPort());
    TFTPZugang leer = test::Zugang();
    leer.Host = "";
    TFTPZugang boese = test::Zugang();
    boese.Host = "user:pw@127.0.0.1";

    std::mutex m;
    std::vector<std::string> texte;
    TTransferGrenzen g = test::Grenzen();
    // Records every URL the transfer layer reports, under a lock shared with nothing else, so the
    // final check covers addresses as well as error texts.
    g.adresseGesehen = [&](std::string_view url) {
        std::lock_guard lock(m);
        texte.emplace_back(url);
    };
    const std::string datei = ordner.datei("eigene");
    test::BytesSchreiben(datei, Bytes(796, 5));
    for (const TFTPZugang& z : {schlecht, unten, leer, boese}) {
        std::vector<std::string> namen{"alt"};
        EXPECT_EQ(AlleDateienRunterladen("schach", internet, namen, z, g, fehler), 0) << z.Host;
        EXPECT_TRUE(namen.empty()) << z.Host;
        texte.push_back(fehler);
        EXPECT_FALSE(DateiHochladen("schach", datei, std::string(32, 'n'), z, g, fehler)) << z.Host;
        texte.push_back(fehler);
        EXPECT_FALSE(DateiLoeschen("schach/" + Code, z, g, fehler)) << z.Host;
        texte.push_back(fehler);
    }
    EXPECT_TRUE(std::filesystem::exists(Wurzel + "/schach/" + Code));
    EXPECT_FALSE(std::filesystem::exists(Wurzel + "/schach/" + std::string(32, 'n')));
    EXPECT_TRUE(std::filesystem::is_empty(internet));
    // Only the wrong password ever reached the server's login.
    EXPECT_EQ(test::Anzahl(Befehle(), "USER"), 3u);

    // The good password too, on successful transfers.
    std::vector<std::string> namen;
    // A successful download with the real password adds its URLs to texte, so the check below also
    // covers that password.
    AlleDateienRunterladen("schach", internet, namen, test::Zugang(), g, fehler);
    EXPECT_EQ(namen.size(), 1u);
    // Twelve error texts from the loop plus at least one URL reported by the successful download.
    ASSERT_GT(texte.size(), 12u);
    for (const std::string& t : texte) {
        EXPECT_EQ(t.find(falsch), std::string::npos) << t;
        EXPECT_EQ(t.find(test::ServerKennwort), std::string::npos) << t;
        EXPECT_EQ(t.find(StandardKennwort), std::string::npos) << t;
    }
}

// Reading a file without an Internet section resets both structs to their defaults: empty host,
// user and pages, and the built-in default password. Writing makes the file owner-only, and a
// later save through another QSettings keeps it so. Values round-trip, other sections stay, and a
// user name above 255 characters is cut to 255.
TEST(Einstellungen, InternetSectionDefaultsRoundTripAndOwnerOnlyFile) {
    test::TempOrdner ordner;
    const QString datei = QString::fromStdString(ordner.datei("benutzer.ini"));
    // Non-default start values, so the read must overwrite every field.
    TFTPZugang zugang{"x", "y", "z"};
    TIPSeiten seiten{"a", "b", "c"};
    {
        QSettings s(datei, QSettings::IniFormat);
        s.setValue("Einstellung/IP", "127.0.0.1");
        InternetEinstellungenLesen(s, zugang, seiten);
    }
    EXPECT_EQ(zugang, (TFTPZugang{"", "", "rdtclkoi777"}));
    EXPECT_EQ(seiten, (TIPSeiten{"", "", ""}));

    const TFTPZugang gesetzt{"ftp.example.org:2121", "spiele", "geheim"};
    const TIPSeiten seiten2{"http://a.example/ip", "", "https://c.example/"};
    {
        QSettings s(datei, QSettings::IniFormat);
        InternetEinstellungenSchreiben(s, gesetzt, seiten2);
    }
    // The file holds the FTP password, so only the owner may read or write it.
    EXPECT_EQ(NurEigentuemer(datei), true);
    {
        // Another part of the program saves the same file later.
        QSettings s(datei, QSettings::IniFormat);
        s.setValue("Einstellung/Spieleranzahl", 8);
        // sync forces the rewrite now, so the following check sees the permissions after another
        // writer saved.
        s.sync();
    }
    EXPECT_EQ(NurEigentuemer(datei), true);
    QSettings s(datei, QSettings::IniFormat);
    InternetEinstellungenLesen(s, zugang, seiten);
    EXPECT_EQ(zugang, gesetzt);
    EXPECT_EQ(seiten, seiten2);
    EXPECT_EQ(s.value("Internet/FTP-Kennwort").toString(), "geheim");
    EXPECT_EQ(s.value("Einstellung/IP").toString(), "127.0.0.1");

    s.setValue("Internet/FTP-Benutzer", QString(300, 'u'));
    InternetEinstellungenLesen(s, zugang, seiten);
    // 300 characters were stored; the reader keeps only the first 255.
    EXPECT_EQ(zugang.Benutzer, std::string(255, 'u'));
}

}  // namespace
}  // namespace zorvan
