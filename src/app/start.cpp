/*
 * Loads the application context's record files and "benutzer.ini" at program start and writes them
 * back at the end. DatenVorbereiten makes the data folder and reads "option", "einstellung" and
 * "profile", falling back to defaults and moving an unreadable file aside.
 * BevorzugteEinstellungenUebernehmen then takes the profile index, code, first-start flag and
 * Internet section from "benutzer.ini". DatenSchreiben tries every file in turn and gathers the
 * names of those that failed in one text, so one failure does not stop the others.
 */
#include "app/start.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "internet/interneteinstellungen.h"
#include "lobby/einzelspiel.h"
#include "platform/datenordner.h"
#include "rules/satzdateien.h"

namespace zorvan {

namespace {

// The full path of `name` in the context's data folder, as a standard string for the record
// readers and writers.
std::string Datei(const TAnwendungsKontext& kontext, const char* name) {
    return BenutzerDatei(QString::fromStdString(kontext.Datenordner), name).toStdString();
}

// A file that exists but cannot be read is kept as "<name>.unlesbar", so that
// writing the defaults at close does not destroy what it held.
void Beiseitelegen(const std::string& datei) {
    const QString name = QString::fromStdString(datei);
    // Only a regular file is moved, so a first start with no files renames nothing.
    if (!QFileInfo(name).isFile()) return;
    // An older ".unlesbar" copy is removed first, because QFile::rename does not overwrite an
    // existing file.
    QFile::remove(name + ".unlesbar");
    QFile::rename(name, name + ".unlesbar");
}

void FehlerAnhaengen(QString& fehler, const std::string& datei) {
    // The first name gets no separator; a failing "option" and "profile" give "…/option,
    // …/profile".
    if (!fehler.isEmpty()) fehler += ", ";
    fehler += QString::fromStdString(datei);
}

}  // namespace

bool DatenVorbereiten(TAnwendungsKontext& kontext, QString& fehler) {
    NeueSpielSaat(kontext.SpielOptionen);
    // Only a folder that cannot be made stops the start; unreadable record files below fall back
    // to defaults instead.
    if (!DatenordnerAnlegen(QString::fromStdString(kontext.Datenordner), fehler)) return false;
    std::string lesefehler;
    const std::string option = Datei(kontext, "option");
    if (!OptionDateiLesen(kontext.ProgrammOptionen, option, lesefehler)) {
        // Reset whole rather than keeping whatever the failed read left in the options.
        kontext.ProgrammOptionen = TProgrammOptionen{};
        Beiseitelegen(option);
    }
    const std::string einstellung = Datei(kontext, "einstellung");
    if (!EinstellungDateiLesen(kontext.SpielOptionen, einstellung, lesefehler)) {
        kontext.SpielOptionen = SpielOptionenStandard();
        Beiseitelegen(einstellung);
    }
    const std::string profile = Datei(kontext, "profile");
    if (!ProfileLesen(kontext.Profilliste, profile, lesefehler)) {
        // A failed profile read gives an empty list, not a partial one.
        kontext.Profilliste.clear();
        Beiseitelegen(profile);
    }
    return true;
}

TBevorzugteEinstellungen BevorzugteEinstellungenUebernehmen(TAnwendungsKontext& kontext) {
    // The count of profiles read by DatenVorbereiten is passed in, so this must run after it.
    const TBevorzugteEinstellungen w = BevorzugteEinstellungenLesen(
        BenutzerDatei(QString::fromStdString(kontext.Datenordner), "benutzer.ini"),
        static_cast<int32_t>(kontext.Profilliste.size()));
    kontext.ProfilIndex = w.ProfilIndex;
    kontext.StandardCode = w.ID;
    kontext.ErsterStart = w.ErsterStart;
    // `Onlinezugang` and the address pages: the "Internet" section.
    QSettings ini(BenutzerDatei(QString::fromStdString(kontext.Datenordner), "benutzer.ini"),
                  QSettings::IniFormat);
    InternetEinstellungenLesen(ini, kontext.Onlinezugang, kontext.IPSeiten);
    return w;
}

bool DatenSchreiben(const TAnwendungsKontext& kontext, TBevorzugteEinstellungen felder,
                    QString& fehler) {
    std::string text;
    const std::string option = Datei(kontext, "option");
    if (!OptionDateiSchreiben(kontext.ProgrammOptionen, option, text))
        FehlerAnhaengen(fehler, option);
    const std::string einstellung = Datei(kontext, "einstellung");
    // A host who left a lobby without players holds 0 boards, which the next
    // start would refuse together with every other option.
    TSpielOptionen optionen = kontext.SpielOptionen;
    // A count of 0 is written as 1; the context itself stays unchanged.
    optionen.BrettAnzahl = std::max<int8_t>(optionen.BrettAnzahl, 1);
    if (!EinstellungDateiSchreiben(optionen, einstellung, text))
        FehlerAnhaengen(fehler, einstellung);
    const std::string profile = Datei(kontext, "profile");
    if (!ProfileSchreiben(kontext.Profilliste, profile, text)) FehlerAnhaengen(fehler, profile);
    felder.ErsterStart = false;
    felder.ProfilIndex = kontext.ProfilIndex;
    felder.ID = kontext.StandardCode;
    QString inifehler;
    const std::string ini = Datei(kontext, "benutzer.ini");
    // The Internet section joins the file only after the preferred settings were written; when
    // they failed, the file's name is added once.
    if (BevorzugteEinstellungenSchreiben(QString::fromStdString(ini), felder, inifehler)) {
        QSettings internet(QString::fromStdString(ini), QSettings::IniFormat);
        InternetEinstellungenSchreiben(internet, kontext.Onlinezugang, kontext.IPSeiten);
        if (internet.status() != QSettings::NoError) FehlerAnhaengen(fehler, ini);
    } else {
        FehlerAnhaengen(fehler, ini);
    }
    // True only when `fehler` is still empty, so a caller passing a non-empty text gets false even
    // with every file written.
    return fehler.isEmpty();
}

}  // namespace zorvan
