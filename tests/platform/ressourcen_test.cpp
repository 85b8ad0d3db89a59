// The embedded sprites, icons and sounds: all present, in the right colours, and
// nothing handed out for an index or size outside the set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QFile>
#include <QtEndian>

#include "platform/ressourcen.h"

namespace zorvan {
namespace {

// Player colours 0..3 as Qt's 0xRRGGBB.
constexpr QRgb Spielerfarben[] = {0xFFFFDE, 0x010101, 0xFFCC33, 0xA6A6A6};

// Counts pixels that are fully opaque and whose RGB equals farbe, so half-transparent edge pixels
// never add to the count. The alpha byte is masked off before comparing because QImage::pixel
// returns ARGB.
int AnzahlDeckend(const QImage& bild, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qAlpha(p) == 255 && (p & 0xFFFFFF) == farbe) ++n;
        }
    }
    return n;
}

// Sprites are indexed as farbe * 6 + kind, so each of the four player colours has six kinds at
// each size in FigurenGroessen. For a 48-pixel sprite the body threshold is 48 * 48 * 3 / 100 = 69
// opaque pixels in the player colour.
TEST(Ressourcen, JedeFigurInJederGroesseInSpielerfarbeMitDurchsichtigenEcken) {
    for (const int groesse : FigurenGroessen) {
        for (int farbe = 0; farbe < 4; ++farbe) {
            for (int kind = 0; kind < 6; ++kind) {
                SCOPED_TRACE(testing::Message()
                             << "Groesse " << groesse << " Farbe " << farbe << " Art " << kind);
                const QImage bild = FigurenBild(groesse, farbe * 6 + kind);
                ASSERT_FALSE(bild.isNull());
                EXPECT_EQ(bild.size(), QSize(groesse, groesse));
                EXPECT_TRUE(bild.hasAlphaChannel());
                // A body, not a few stray pixels: at least 3 % of the square.
                EXPECT_GE(AnzahlDeckend(bild, Spielerfarben[farbe]), groesse * groesse * 3 / 100);
                // The player colour of no other player appears fully in the sprite.
                for (int andere = 0; andere < 4; ++andere) {
                    if (andere == farbe) continue;
                    EXPECT_EQ(AnzahlDeckend(bild, Spielerfarben[andere]), 0);
                }
                // r is the last valid coordinate, so the four points are the corners of the
                // square, and each must be fully transparent.
                const int r = groesse - 1;
                for (const QPoint ecke : {QPoint(0, 0), QPoint(r, 0), QPoint(0, r), QPoint(r, r)}) {
                    EXPECT_EQ(qAlpha(bild.pixel(ecke)), 0);
                }
            }
        }
    }
}

// Neighbouring indices at size 48 must give different images, using QImage's pixel-by-pixel
// equality.
TEST(Ressourcen, DieArtenSindVerschiedeneBilder) {
    for (int kind = 1; kind < 6; ++kind) {
        EXPECT_NE(FigurenBild(48, kind), FigurenBild(48, kind - 1)) << kind;
    }
}

TEST(Ressourcen, TeambilderInDenTeamfarben) {
    // Teams 0..4 are mapped to list images through BildIndexZuTeam. Each image needs at least 30
    // opaque pixels in its team colour and a transparent top-left corner.
    constexpr QRgb Teamfarben[] = {0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x0000FF};
    for (int team = 0; team < 5; ++team) {
        const QImage bild = ListenBild(BildIndexZuTeam(team));
        ASSERT_FALSE(bild.isNull()) << team;
        EXPECT_EQ(bild.size(), QSize(16, 16));
        EXPECT_GE(AnzahlDeckend(bild, Teamfarben[team]), 30) << team;
        EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0) << team;
    }
}

TEST(Ressourcen, BildIndexZuTeam) {
    // Pairs of team and list index. Teams outside 0..4 map to -1, and the next test expects
    // ListenBild(-1) to be a null image.
    const std::pair<int, int> faelle[] = {{-1, -1}, {0, 22}, {1, 0},  {2, 21},
                                          {3, 3},   {4, 6},  {5, -1}, {127, -1}};
    for (const auto& [team, index] : faelle) EXPECT_EQ(BildIndexZuTeam(team), index) << team;
}

TEST(Ressourcen, BildlisteHatNurDieGezeichnetenBilder) {
    // Indices 12 to 15 must exist. The second loop picks indices between and beyond the team
    // indices, and each must give a null image.
    for (const int i : {12, 13, 14, 15}) {
        const QImage bild = ListenBild(i);
        ASSERT_FALSE(bild.isNull()) << i;
        EXPECT_EQ(bild.size(), QSize(16, 16));
    }
    for (const int i : {-1, 1, 2, 4, 11, 16, 20, 23, 1000})
        EXPECT_TRUE(ListenBild(i).isNull()) << i;
}

TEST(Ressourcen, RollenspielBilderMitDurchsichtigenEcken) {
    struct Fall {
        TRollenspielWert wert;
        QRgb farbe;  // the colour of its body: steel, blue shield, red heart
    };
    const Fall faelle[] = {{TRollenspielWert::Angriff, 0xC8D0D8},
                           {TRollenspielWert::Panzerung, 0x3050A0},
                           {TRollenspielWert::Gesundheit, 0xD81818}};
    // vorher starts as a null image, so the first case is compared with null and each later case
    // with the one before it.
    QImage vorher;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.wert));
        const QImage bild = RollenspielBild(f.wert);
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.size(), QSize(16, 16));
        EXPECT_EQ(bild.format(), QImage::Format_ARGB32);
        // Six opaque pixels of the body colour are enough to show the body was drawn in that
        // colour.
        EXPECT_GE(AnzahlDeckend(bild, f.farbe), 6);
        EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(bild.pixel(15, 15)), 0);
        EXPECT_NE(bild, vorher);
        vorher = bild;
    }
}

TEST(Ressourcen, NichtsAusserhalbDerFigurenlisten) {
    struct Fall {
        int groesse;
        int index;
    };
    // Index 24 is one past the 4 * 6 sprites. Sizes 0, 40, 16 and -32 are expected to fall outside
    // the set, so each pair must give a null image.
    for (const Fall f :
         {Fall{48, -1}, Fall{48, 24}, Fall{0, 0}, Fall{40, 3}, Fall{16, 0}, Fall{-32, 1}}) {
        EXPECT_TRUE(FigurenBild(f.groesse, f.index).isNull()) << f.groesse << " " << f.index;
    }
}

// Reads the fields of a plain RIFF WAVE header that the sound layer relies on.
struct TWaveKopf {
    bool ok = false;
    int kanaele = 0;
    int bits = 0;
    int rate = 0;
    double sekunden = 0;
    // Filled only for 16-bit data; otherwise it stays 0.
    int spitze = 0;  // largest sample magnitude of 16-bit data
};

// Walks the RIFF chunks after the 12-byte RIFF/WAVE header. Each chunk is a four-byte id, a
// little-endian 32-bit length and a body padded to even length. From the fmt body it takes
// channels at offset 2, rate at 4, block align at 12 and bits at 14. The first usable data chunk
// ends the walk. An unreadable file, a short header or a missing chunk returns ok false.
TWaveKopf KopfLesen(const QString& pfad) {
    TWaveKopf kopf;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return kopf;
    const QByteArray d = datei.readAll();
    if (d.size() < 12 || d.left(4) != "RIFF" || d.mid(8, 4) != "WAVE") return kopf;
    qsizetype pos = 12;
    int blockbytes = 0;
    while (pos + 8 <= d.size()) {
        const QByteArray id = d.mid(pos, 4);
        const auto laenge = qFromLittleEndian<quint32>(d.constData() + pos + 4);
        // pos + 24 makes sure the 16 bytes of fmt fields read below lie inside the buffer.
        if (id == "fmt " && pos + 24 <= d.size()) {
            kopf.kanaele = qFromLittleEndian<quint16>(d.constData() + pos + 10);
            kopf.rate = static_cast<int>(qFromLittleEndian<quint32>(d.constData() + pos + 12));
            blockbytes = qFromLittleEndian<quint16>(d.constData() + pos + 20);
            kopf.bits = qFromLittleEndian<quint16>(d.constData() + pos + 22);
        } else if (id == "data" && blockbytes > 0 && kopf.rate > 0) {
            // Bytes divided by bytes per frame divided by frames per second. For example, 8820
            // bytes with block align 2 at 22050 Hz give 0.2 s.
            kopf.sekunden = static_cast<double>(laenge) / blockbytes / kopf.rate;
            // The chunk counts only if it is non-empty and its declared length fits in the file.
            // The sum is done in 64 bits so a huge length cannot wrap.
            kopf.ok = laenge > 0 &&
                      static_cast<quint64>(pos) + 8 + laenge <= static_cast<quint64>(d.size());
            if (kopf.ok && kopf.bits == 16) {
                // i + 1 < laenge reads only whole samples; an odd last byte is ignored.
                for (quint32 i = 0; i + 1 < laenge; i += 2) {
                    const int wert = qFromLittleEndian<qint16>(d.constData() + pos + 8 + i);
                    kopf.spitze = std::max(kopf.spitze, std::abs(wert));
                }
            }
            return kopf;
        }
        // Odd-length chunks carry one pad byte, hence laenge & 1. A length near 2^32 pushes pos
        // past d.size() and ends the loop.
        pos += 8 + laenge + (laenge & 1);
    }
    return kopf;
}

TEST(Ressourcen, JederKlangIstEinKurzesMonoWave) {
    QByteArray vorher;
    // Sounds are numbered 1 to KlangAnzahl. Each must be a mono 16-bit WAVE lasting between 0.02
    // and 0.5 seconds, with a peak above 8000 out of the 32767 range.
    for (int n = 1; n <= KlangAnzahl; ++n) {
        SCOPED_TRACE(n);
        const QString pfad = KlangPfad(n);
        EXPECT_EQ(pfad, QStringLiteral(":/klaenge/%1.wav").arg(n));
        const TWaveKopf kopf = KopfLesen(pfad);
        ASSERT_TRUE(kopf.ok);
        EXPECT_EQ(kopf.kanaele, 1);
        EXPECT_EQ(kopf.bits, 16);
        EXPECT_GT(kopf.sekunden, 0.02);
        EXPECT_LT(kopf.sekunden, 0.5);
        EXPECT_GT(kopf.spitze, 8000);  // audible, not silence
        // Distinct sounds: no two neighbours are the same file.
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        // vorher starts empty, so the first file is compared with an empty array.
        EXPECT_NE(inhalt, vorher);
        vorher = inhalt;
    }
    // Numbers just below the valid range and just above it give an empty path.
    for (const int n : {-1, 0, 16, 17}) EXPECT_TRUE(KlangPfad(n).isEmpty()) << n;
}

}  // namespace
}  // namespace zorvan
