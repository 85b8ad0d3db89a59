/*
 * Chooses the path of the program's data folder "schach" and creates it with its subfolders.
 * DatenordnerBestimmen only computes the path, and DatenordnerAnlegen must run before files are
 * written there. BenutzerDatei just joins strings and does not touch the disk.
 */
#include "platform/datenordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zorvan {

QString DatenordnerBestimmen() {
    const QString vorgabe = qEnvironmentVariable("ZORVAN_DATA");
    if (!vorgabe.isEmpty()) return QDir(vorgabe).filePath("schach");
    const QString programmOrdner = QCoreApplication::applicationDirPath();
    const QString nebenan = QDir(programmOrdner).filePath("schach");
    // An existing "schach" beside the executable is tested for writability itself; otherwise the
    // program folder is tested, since the folder would have to be created there.
    const QFileInfo ort(QFileInfo::exists(nebenan) ? nebenan : programmOrdner);
    if (!programmOrdner.isEmpty() && ort.isDir() && ort.isWritable()) return nebenan;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath("schach");
}

bool DatenordnerAnlegen(const QString& schach, QString& fehler) {
    const QStringList ordner{schach, schach + "/internet", schach + "/temporaer",
                             schach + "/partien", schach + "/benutzer"};
    for (const QString& o : ordner) {
        if (QFileInfo(o).isDir()) continue;
        // isDir is checked again after mkpath so that a failed creation reports the folder it
        // stopped at.
        if (!QDir().mkpath(o) || !QFileInfo(o).isDir()) {
            fehler = QDir::toNativeSeparators(o);
            return false;
        }
    }
    return true;
}

QString BenutzerDatei(const QString& schach, const QString& name) {
    return schach + "/benutzer/" + name;
}

}  // namespace zorvan
