/*
 * Preferred settings are read from and written to an INI file through QSettings. Reading starts
 * from a default-constructed record and takes a stored value only when it parses and lies in
 * range, so a bad value keeps the default. An invalid or missing ID is the exception and is
 * replaced by a fresh random 32-character code. Writing first makes sure the file exists with
 * owner-only permissions, then stores every field, syncs, and sets those permissions again.
 */
#include "app/bevorzugt.h"

#include <QFile>
#include <QSettings>

#include "util/zufall.h"

namespace zorvan {

namespace {

constexpr auto NurEigentuemer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A missing key or unparsable text gives nullopt, and surrounding whitespace is trimmed. For
// example, " 7 " gives 7, while "7x" gives nullopt.
std::optional<int32_t> Ganzzahl(const QSettings& ini, const QString& schluessel) {
    if (!ini.contains(schluessel)) return std::nullopt;
    bool ok = false;
    const int32_t wert = ini.value(schluessel).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int32_t>(wert) : std::nullopt;
}

// "true" and "false" are accepted in any case, and so is any integer, with nonzero meaning true.
// For example, "2" gives true, while "ja" gives nullopt.
std::optional<bool> Wahrheitswert(const QSettings& ini, const QString& schluessel) {
    if (!ini.contains(schluessel)) return std::nullopt;
    const QString text = ini.value(schluessel).toString().trimmed().toLower();
    if (text == "true") return true;
    if (text == "false") return false;
    bool ok = false;
    const int32_t wert = text.toInt(&ok);
    return ok ? std::optional<bool>(wert != 0) : std::nullopt;
}

// The text is cut to `maximum` characters before it is converted to UTF-8.
std::optional<std::string> Text(const QSettings& ini, const QString& schluessel, int32_t maximum) {
    if (!ini.contains(schluessel)) return std::nullopt;
    return ini.value(schluessel).toString().left(maximum).toStdString();
}

}  // namespace

// A valid code is exactly 32 characters, each an ASCII letter or digit.
bool CodeGueltig(std::string_view code) {
    if (code.size() != 32) return false;
    for (char c : code) {
        const bool ziffer = c >= '0' && c <= '9';
        const bool buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!ziffer && !buchstabe) return false;
    }
    return true;
}

TBevorzugteEinstellungen BevorzugteEinstellungenLesen(const QString& datei, int32_t profilAnzahl) {
    TBevorzugteEinstellungen w;
    const QSettings ini(datei, QSettings::IniFormat);
    // The value -1 is allowed, up to profilAnzahl - 1. With no profiles, only -1 passes.
    if (auto i = Ganzzahl(ini, "Einstellung/Profil Index"); i && *i >= -1 && *i < profilAnzahl)
        w.ProfilIndex = *i;
    if (auto ip = Text(ini, "Einstellung/IP", AdresseMaximum)) w.IP = *ip;
    if (w.IP == "unbekannt") w.IP = "127.0.0.1";
    if (auto name = Text(ini, "Einstellung/Spielname", SpielnameMaximum)) w.Spielname = *name;
    if (auto n = Ganzzahl(ini, "Einstellung/Spieleranzahl"); n && *n >= 2 && *n <= 256)
        w.Spieleranzahl = *n;
    // Reading up to 255 characters means an over-long ID fails the 32-character check instead of
    // being cut down to a valid-looking code.
    if (auto id = Text(ini, "Einstellung/ID", 255); id && CodeGueltig(*id)) {
        w.ID = *id;
    } else {
        w.ID = ZufallsText(32, 32);
    }
    if (auto erster = Wahrheitswert(ini, "Allgemein/Erster Start")) w.ErsterStart = *erster;
    if (auto port = Ganzzahl(ini, "Einstellung/Port"); port && *port >= 1 && *port <= 65535)
        w.Port = *port;
    if (auto pw = Text(ini, "Einstellung/Passwort", PasswortMaximum)) w.Passwort = *pw;
    return w;
}

bool BevorzugteEinstellungenSchreiben(const QString& datei, const TBevorzugteEinstellungen& w,
                                      QString& fehler) {
    // Created owner-only before anything is written, so the password is never
    // readable by others, not even for a moment.
    if (!QFile::exists(datei)) {
        QFile neu(datei);
        if (!neu.open(QIODevice::WriteOnly)) {
            fehler = neu.errorString();
            return false;
        }
        neu.close();
    }
    // The return value is not checked here; the final call at the end reports failure.
    QFile::setPermissions(datei, NurEigentuemer);
    {
        QSettings ini(datei, QSettings::IniFormat);
        ini.setValue("Allgemein/Erster Start", w.ErsterStart ? 1 : 0);
        ini.setValue("Einstellung/Profil Index", w.ProfilIndex);
        ini.setValue("Einstellung/IP", QString::fromStdString(w.IP));
        ini.setValue("Einstellung/Spielname", QString::fromStdString(w.Spielname));
        ini.setValue("Einstellung/Spieleranzahl", w.Spieleranzahl);
        ini.setValue("Einstellung/ID", QString::fromStdString(w.ID));
        ini.setValue("Einstellung/Port", w.Port);
        ini.setValue("Einstellung/Passwort", QString::fromStdString(w.Passwort));
        ini.sync();
        // A failed sync reports the file path as the error.
        if (ini.status() != QSettings::NoError) {
            fehler = datei;
            return false;
        }
    }
    if (!QFile::setPermissions(datei, NurEigentuemer)) {
        fehler = datei;
        return false;
    }
    return true;
}

}  // namespace zorvan
