// "benutzer.ini": defaults, checked values, both spellings of keys with a
// space, the round trip of every key and owner-only access.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/bevorzugt.h"

namespace zorvan {
namespace {

// The fixture writes each ini text into its own numbered file inside a temporary folder, so the
// cases within one test never read each other's files.
class Ini : public testing::Test {
  protected:
    QString Datei(const QString& inhalt) {
        const QString name = ordner_.filePath(QString("b%1.ini").arg(++nummer_));
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt.toUtf8());
        return name;
    }
    QTemporaryDir ordner_;
    int nummer_ = 0;
};

// A path that does not exist must yield every default, together with a freshly generated valid ID.
TEST_F(Ini, OhneDateiGeltenDieVorgaben) {
    const TBevorzugteEinstellungen w =
        BevorzugteEinstellungenLesen(ordner_.filePath("fehlt.ini"), 3);
    EXPECT_EQ(w.ProfilIndex, -1);
    EXPECT_EQ(w.IP, "127.0.0.1");
    EXPECT_EQ(w.Spielname, "Neues Spiel");
    EXPECT_EQ(w.Spieleranzahl, 4);
    EXPECT_TRUE(CodeGueltig(w.ID)) << w.ID;
    EXPECT_TRUE(w.ErsterStart);
    EXPECT_EQ(w.Port, 80);
    EXPECT_EQ(w.Passwort, "Gkfliqtw");
    // Reading the missing file a second time must produce a different ID, which shows that the
    // code is generated on each read rather than fixed.
    EXPECT_NE(BevorzugteEinstellungenLesen(ordner_.filePath("fehlt.ini"), 3).ID, w.ID)
        << "a fresh code each time";
}

TEST_F(Ini, GepruefteWerte) {
    struct Fall {
        const char* zeile;  // in section [Einstellung] unless it names another
        int32_t profilIndex;
        int32_t spieleranzahl;
        std::string ip;
        int32_t port;
    };
    // Out-of-range values fall back to the defaults instead of being clamped: profile index 3 when
    // the count is 3, player counts 1 and 257, and ports 0 and 70000. A key with a space is
    // accepted both raw and as %20.
    const std::vector<Fall> faelle{
        {"Profil Index=2", 2, 4, "127.0.0.1", 80},
        {"Profil%20Index=1", 1, 4, "127.0.0.1", 80},
        {"Profil Index=3", -1, 4, "127.0.0.1", 80},  // only three profiles
        {"Profil Index=-2", -1, 4, "127.0.0.1", 80},
        {"Profil Index=eins", -1, 4, "127.0.0.1", 80},
        {"Spieleranzahl=2", -1, 2, "127.0.0.1", 80},
        {"Spieleranzahl=256", -1, 256, "127.0.0.1", 80},
        {"Spieleranzahl=1", -1, 4, "127.0.0.1", 80},
        {"Spieleranzahl=257", -1, 4, "127.0.0.1", 80},
        {"IP=unbekannt", -1, 4, "127.0.0.1", 80},
        {"IP=192.168.100.200", -1, 4, "192.168.100.200", 80},
        {"IP=192.168.100.200.300", -1, 4, "192.168.100.200", 80},  // the field holds 15 characters
        {"Port=8080", -1, 4, "127.0.0.1", 8080},
        {"Port=0", -1, 4, "127.0.0.1", 80},
        {"Port=70000", -1, 4, "127.0.0.1", 80},
    };
    for (const Fall& f : faelle) {
        const QString datei = Datei(QString("[Einstellung]\n%1\n").arg(f.zeile));
        // The 3 passed here is the count that the profile index is checked against.
        const TBevorzugteEinstellungen w = BevorzugteEinstellungenLesen(datei, 3);
        EXPECT_EQ(w.ProfilIndex, f.profilIndex) << f.zeile;
        EXPECT_EQ(w.Spieleranzahl, f.spieleranzahl) << f.zeile;
        EXPECT_EQ(w.IP, f.ip) << f.zeile;
        EXPECT_EQ(w.Port, f.port) << f.zeile;
    }
}

TEST_F(Ini, CodeUndErsterStart) {
    const std::string gut = "abcdefghijABCDEFGHIJ0123456789xy";
    struct Fall {
        QString inhalt;
        bool codeBleibt;
        bool erster;
    };
    // Only the 32-character code of letters and digits survives; a code that is shorter, longer or
    // contains '-' is replaced. Erster Start reads 0 or false as false, while 1, true and
    // unreadable text leave it true.
    const std::vector<Fall> faelle{
        {"[Einstellung]\nID=" + QString::fromStdString(gut) + "\n", true, true},
        {"[Einstellung]\nID=abc\n", false, true},
        {"[Einstellung]\nID=abcdefghijABCDEFGHIJ0123456789x-\n", false, true},
        {"[Einstellung]\nID=abcdefghijABCDEFGHIJ0123456789xyz\n", false, true},
        {"[Allgemein]\nErster Start=0\n", false, false},
        {"[Allgemein]\nErster%20Start=1\n", false, true},
        {"[Allgemein]\nErster Start=false\n", false, false},
        {"[Allgemein]\nErster Start=true\n", false, true},
        {"[Allgemein]\nErster Start=vielleicht\n", false, true},
    };
    for (const Fall& f : faelle) {
        const TBevorzugteEinstellungen w = BevorzugteEinstellungenLesen(Datei(f.inhalt), 0);
        // Even a replaced code must itself pass CodeGueltig.
        EXPECT_TRUE(CodeGueltig(w.ID)) << f.inhalt.toStdString();
        EXPECT_EQ(w.ID == gut, f.codeBleibt) << f.inhalt.toStdString();
        EXPECT_EQ(w.ErsterStart, f.erster) << f.inhalt.toStdString();
    }
}

TEST_F(Ini, JederSchluesselUeberstehtSchreibenUndLesen) {
    TBevorzugteEinstellungen w;
    w.ProfilIndex = 1;
    w.IP = "10.0.0.7";
    // The umlaut, =, brackets, ; and # check that the game name survives the ini escaping.
    w.Spielname = "Jörgs Runde = [laut]; #1";
    w.Spieleranzahl = 17;
    w.ID = "ZZZZZZZZZZ0000000000aaaaaaaaaa12";
    w.ErsterStart = false;
    w.Port = 4711;
    w.Passwort = "geheim mit Leerzeichen";
    const QString datei = ordner_.filePath("rund.ini");
    QString fehler;
    ASSERT_TRUE(BevorzugteEinstellungenSchreiben(datei, w, fehler)) << fehler.toStdString();
    // The round trip compares whole records, so every field that is written must be read back.
    EXPECT_EQ(BevorzugteEinstellungenLesen(datei, 2), w);

    // Booleans are written as 0 and 1, and the file is its owner's alone.
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(inhalt.contains(QRegularExpression("Erster(%20| )Start=0")))
        << inhalt.toStdString();
    const QFile::Permissions rechte = QFile::permissions(datei);
    EXPECT_TRUE(rechte & QFile::ReadOwner);
    EXPECT_TRUE(rechte & QFile::WriteOwner);
    // Besides group and other access, the owner's execute bit must be off as well.
    EXPECT_FALSE(rechte & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                           QFile::WriteOther | QFile::ExeOwner));
}

// An existing file that group and others can read must lose those rights when it is written again.
TEST_F(Ini, BestehendeDateiWirdAufDenEigentuemerBeschraenkt) {
    const QString datei = Datei("[Einstellung]\nIP=1.2.3.4\n");
    QFile::setPermissions(
        datei, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
    QString fehler;
    ASSERT_TRUE(BevorzugteEinstellungenSchreiben(datei, TBevorzugteEinstellungen{}, fehler));
    EXPECT_FALSE(QFile::permissions(datei) & (QFile::ReadOther | QFile::ReadGroup));
}

}  // namespace
}  // namespace zorvan
