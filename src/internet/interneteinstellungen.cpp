/*
 * Loads and stores the FTP account and the three IP page addresses under one QSettings group. Each
 * read falls back to its default and is cut to MaxZeichen characters. Each write ends with sync,
 * so the settings file exists on disk before its permissions are narrowed.
 */
#include "internet/interneteinstellungen.h"

#include <QFile>
#include <QFileInfo>

namespace zorvan {

namespace {

constexpr const char* Abschnitt = "Internet";
// The loops index this array by page position, so TIPSeiten must hold no more than these three
// pages.
constexpr const char* SeitenSchluessel[3] = {"IP-Seite1", "IP-Seite2", "IP-Seite3"};
constexpr int MaxZeichen = 255;

std::string Lesen(QSettings& e, const char* schluessel, std::string_view standard) {
    const QString wert =
        e.value(schluessel, QString::fromUtf8(standard.data(), static_cast<qsizetype>(standard.size())))
            .toString();
    // left() counts UTF-16 code units, so 300 ASCII characters come back as 255. toStdString then
    // converts the result to UTF-8.
    return wert.left(MaxZeichen).toStdString();
}

void Schreiben(QSettings& e, const char* schluessel, const std::string& wert) {
    e.setValue(schluessel, QString::fromStdString(wert));
}

}  // namespace

void InternetEinstellungenLesen(QSettings& einstellungen, TFTPZugang& zugang, TIPSeiten& seiten) {
    einstellungen.beginGroup(Abschnitt);
    zugang.Host = Lesen(einstellungen, "FTP-Host", "");
    zugang.Benutzer = Lesen(einstellungen, "FTP-Benutzer", "");
    zugang.Kennwort = Lesen(einstellungen, "FTP-Kennwort", StandardKennwort);
    for (size_t i = 0; i < seiten.size(); ++i) seiten[i] = Lesen(einstellungen, SeitenSchluessel[i], "");
    einstellungen.endGroup();
}

void InternetEinstellungenSchreiben(QSettings& einstellungen, const TFTPZugang& zugang,
                                    const TIPSeiten& seiten) {
    einstellungen.beginGroup(Abschnitt);
    Schreiben(einstellungen, "FTP-Host", zugang.Host);
    Schreiben(einstellungen, "FTP-Benutzer", zugang.Benutzer);
    Schreiben(einstellungen, "FTP-Kennwort", zugang.Kennwort);
    for (size_t i = 0; i < seiten.size(); ++i) Schreiben(einstellungen, SeitenSchluessel[i], seiten[i]);
    einstellungen.endGroup();
    // QSettings may write lazily, so without this sync the file could still be missing or stale
    // when its permissions are set below. For a non-file backend such as the Windows registry,
    // isFile is false and permissions are left alone.
    einstellungen.sync();
    const QString datei = einstellungen.fileName();
    if (QFileInfo(datei).isFile()) {
        QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

}  // namespace zorvan
