/*
 * Installs or removes Qt's German translation, loading its file only once.
 */
#include "app/qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace zorvan {

bool TQtUebersetzung::Setzen(uint8_t sprache) {
    const bool deutsch = sprache == 0;
    if (deutsch == installiert_) return true;
    if (!deutsch) {
        QCoreApplication::removeTranslator(&deutsch_);
        installiert_ = false;
        return true;
    }
    // A loaded translator is reused. A failed load returns false and leaves nothing installed.
    if (deutsch_.isEmpty() && !deutsch_.load(QLocale(QLocale::German), "qtbase", "_",
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    installiert_ = QCoreApplication::installTranslator(&deutsch_);
    return installiert_;
}

}  // namespace zorvan
