#pragma once
// The "Internet" section of "benutzer.ini": the FTP account of the open-games
// list and the three what-is-my-IP pages. Host, user and pages are empty
// unless set, which ends every transfer at once with its failure result.

#include <QSettings>

#include "lobby/onlinezugang.h"

namespace zorvan {

// Missing keys give the defaults; texts are cut to 255 characters.
void InternetEinstellungenLesen(QSettings& einstellungen, TFTPZugang& zugang, TIPSeiten& seiten);

// Writes the section and, for a settings file, makes the file readable by its
// owner only, since it holds the FTP password.
void InternetEinstellungenSchreiben(QSettings& einstellungen, const TFTPZugang& zugang,
                                    const TIPSeiten& seiten);

}  // namespace zorvan
