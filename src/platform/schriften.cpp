/*
 * Registers TrueType files from the system font directory with Qt and maps font names to the
 * families those files provide, so text is measured with the same fonts on every machine.
 * Registration needs a QGuiApplication and is done once. Lookup searches a fixed table and ignores
 * case and surrounding spaces.
 */
#include "platform/schriften.h"

#include <array>
#include <string_view>

#include <QFontDatabase>
#include <QGuiApplication>

namespace zorvan {

namespace {

struct TSchriftZuordnung {
    std::string_view windowsName;
    const char* familie;
};

constexpr std::array<TSchriftZuordnung, 4> zuordnungen{{
    {"arial", "Liberation Sans"},
    {"georgia", "DejaVu Serif"},
    {"times new roman", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
}};

constexpr std::array<const char*, 16> schriftDateien{
    "liberation/LiberationSans-Regular.ttf",
    "liberation/LiberationSans-Bold.ttf",
    "liberation/LiberationSans-Italic.ttf",
    "liberation/LiberationSans-BoldItalic.ttf",
    "liberation/LiberationSerif-Regular.ttf",
    "liberation/LiberationSerif-Bold.ttf",
    "liberation/LiberationSerif-Italic.ttf",
    "liberation/LiberationSerif-BoldItalic.ttf",
    "liberation/LiberationMono-Regular.ttf",
    "liberation/LiberationMono-Bold.ttf",
    "liberation/LiberationMono-Italic.ttf",
    "liberation/LiberationMono-BoldItalic.ttf",
    "dejavu/DejaVuSerif.ttf",
    "dejavu/DejaVuSerif-Bold.ttf",
    "dejavu/DejaVuSerif-Italic.ttf",
    "dejavu/DejaVuSerif-BoldItalic.ttf",
};

}  // namespace

bool SchriftenRegistrieren() {
    if (QGuiApplication::instance() == nullptr) return false;
    // The static initializer runs only on the first call made while an application exists; earlier
    // calls return false and leave registration for later.
    static const bool registriert = [] {
        for (const char* datei : schriftDateien) {
            // A missing file leaves Qt's own choice for that family.
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/") +
                                              QString::fromLatin1(datei));
        }
        return true;
    }();
    return registriert;
}

QString SchriftFamilie(const std::string& name) {
    const QString klein = QString::fromStdString(name).trimmed().toLower();
    for (const auto& z : zuordnungen) {
        const QString familie = QString::fromLatin1(z.familie);
        // A name matches either its Windows spelling or the mapped family itself, so "liberation
        // serif" also gives "Liberation Serif".
        if (klein ==
                QLatin1String(z.windowsName.data(), static_cast<qsizetype>(z.windowsName.size())) ||
            klein == familie.toLower()) {
            return familie;
        }
    }
    // The fallback is the first table entry, so reordering the table changes the default.
    return QString::fromLatin1(zuordnungen[0].familie);
}

}  // namespace zorvan
