/*
 * Loads the embedded piece sprites, image-list icons and role-play icons once into a lazily built
 * static store and returns them on request. Any size or index outside the tables gives a null
 * image. Resource registration runs at most once behind a call_once guard. Both the store and the
 * sound path lookup trigger that registration before they name any resource.
 */
#include "platform/ressourcen.h"

#include <array>
#include <mutex>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void ZorvanRessourcenEinbinden() {
    Q_INIT_RESOURCE(zorvan);
}

namespace zorvan {

namespace {

// Indices of the image list that have a picture.
constexpr int ListenIndizes[] = {0, 3, 6, 12, 13, 14, 15, 21, 22};
constexpr int ListenGroesse = 23;
// File names of the role-play icons in the order of TRollenspielWert.
constexpr const char* RollenspielNamen[] = {"angriff", "panzerung", "gesundheit"};

// A file that fails to decode stays a null image; the rest are converted to ARGB32 so painting
// code can read their pixels as QRgb.
QImage Laden(const QString& pfad) {
    QImage bild(pfad);
    if (bild.isNull()) return bild;
    return bild.convertToFormat(QImage::Format_ARGB32);
}

// Every picture decoded once; painting asks for sprites cell by cell.
struct TBildSpeicher {
    // Indices not listed in ListenIndizes stay null images, and ListenBild returns those for them.
    std::array<std::array<QImage, FigurenProListe>, std::size(FigurenGroessen)> figuren;
    std::array<QImage, ListenGroesse> liste;
    std::array<QImage, std::size(RollenspielNamen)> rollenspiel;

    TBildSpeicher() {
        RessourcenEinbinden();
        for (std::size_t g = 0; g < std::size(FigurenGroessen); ++g) {
            for (int i = 0; i < FigurenProListe; ++i) {
                figuren[g][i] =
                    Laden(QStringLiteral(":/figuren/%1/%2.png").arg(FigurenGroessen[g]).arg(i));
            }
        }
        for (const int i : ListenIndizes)
            liste[i] = Laden(QStringLiteral(":/bilder/%1.png").arg(i));
        for (std::size_t i = 0; i < rollenspiel.size(); ++i)
            rollenspiel[i] = Laden(QStringLiteral(":/bilder/%1.png").arg(RollenspielNamen[i]));
    }
};

const TBildSpeicher& Speicher() {
    // The store is a function-local static, built on first use; every accessor after that reads
    // the same decoded images.
    static const TBildSpeicher speicher;
    return speicher;
}

}  // namespace

void RessourcenEinbinden() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { ZorvanRessourcenEinbinden(); });
}

QImage FigurenBild(int groesse, int index) {
    if (index < 0 || index >= FigurenProListe) return {};
    for (std::size_t g = 0; g < std::size(FigurenGroessen); ++g) {
        // A size not in FigurenGroessen falls through to the null image below.
        if (FigurenGroessen[g] == groesse) return Speicher().figuren[g][index];
    }
    return {};
}

QImage ListenBild(int index) {
    if (index < 0 || index >= ListenGroesse) return {};
    return Speicher().liste[index];
}

QImage RollenspielBild(TRollenspielWert wert) {
    const auto i = static_cast<std::size_t>(wert);
    if (i >= std::size(RollenspielNamen)) return {};
    return Speicher().rollenspiel[i];
}

int BildIndexZuTeam(int team) {
    constexpr int Bilder[] = {22, 0, 21, 3, 6};
    if (team < 0 || team >= static_cast<int>(std::size(Bilder))) return -1;
    return Bilder[team];
}

QString KlangPfad(int n) {
    if (n < 1 || n > KlangAnzahl) return {};
    RessourcenEinbinden();
    return QStringLiteral(":/klaenge/%1.wav").arg(n);
}

}  // namespace zorvan
