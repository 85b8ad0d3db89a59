#pragma once
// Where the data folder "schach" lives and creating it with its subfolders.

#include <QString>

namespace zorvan {

// The folder "schach": in the folder named by ZORVAN_DATA when that is set;
// else beside the executable when that place is writable; else in the user's
// data folder.
QString DatenordnerBestimmen();

// Creates "schach" and inside it "internet", "temporaer", "partien" and
// "benutzer", each only when missing. False with a text naming the folder
// that could not be made.
bool DatenordnerAnlegen(const QString& schach, QString& fehler);

// The path of a file in the folder "benutzer".
QString BenutzerDatei(const QString& schach, const QString& name);

}  // namespace zorvan
