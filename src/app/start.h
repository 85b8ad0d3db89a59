#pragma once
// Program start and end of the application context: the match seed, the data
// folders, the record files and "benutzer.ini".

#include <QString>

#include "app/bevorzugt.h"
#include "lobby/kontext.h"

namespace zorvan {

// Seeds a new match, creates the data folders under `kontext.Datenordner` and
// reads "option", "einstellung" and "profile" (defaults, or an empty list,
// when a file cannot be read; a file that exists but holds no valid record is
// kept as "<name>.unlesbar"). False with a text when a folder cannot be made.
bool DatenVorbereiten(TAnwendungsKontext& kontext, QString& fehler);

// Reads "benutzer.ini" into the context (`ProfilIndex`, `StandardCode`,
// `ErsterStart`); the values for the main window's fields are returned.
TBevorzugteEinstellungen BevorzugteEinstellungenUebernehmen(TAnwendungsKontext& kontext);

// Writes "option", "einstellung", "profile", then "benutzer.ini" with
// "Erster Start" false and the context's profile index and code. Every file is
// tried; false with the names of those that failed.
bool DatenSchreiben(const TAnwendungsKontext& kontext, TBevorzugteEinstellungen felder,
                    QString& fehler);

}  // namespace zorvan
