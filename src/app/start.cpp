#include "app/start.h"

#include "app/datenordner.h"
#include "lobby/einzelspiel.h"
#include "rules/satzdateien.h"

namespace zorvan {

namespace {

std::string Datei(const TAnwendungsKontext& kontext, const char* name) {
    return BenutzerDatei(QString::fromStdString(kontext.Datenordner), name).toStdString();
}

void FehlerAnhaengen(QString& fehler, const std::string& datei) {
    if (!fehler.isEmpty()) fehler += ", ";
    fehler += QString::fromStdString(datei);
}

}  // namespace

bool DatenVorbereiten(TAnwendungsKontext& kontext, QString& fehler) {
    NeueSpielSaat(kontext.SpielOptionen);
    if (!DatenordnerAnlegen(QString::fromStdString(kontext.Datenordner), fehler)) return false;
    std::string lesefehler;
    if (!OptionDateiLesen(kontext.ProgrammOptionen, Datei(kontext, "option"), lesefehler))
        kontext.ProgrammOptionen = TProgrammOptionen{};
    if (!EinstellungDateiLesen(kontext.SpielOptionen, Datei(kontext, "einstellung"), lesefehler))
        kontext.SpielOptionen = SpielOptionenStandard();
    if (!ProfileLesen(kontext.Profilliste, Datei(kontext, "profile"), lesefehler))
        kontext.Profilliste.clear();
    return true;
}

TBevorzugteEinstellungen BevorzugteEinstellungenUebernehmen(TAnwendungsKontext& kontext) {
    const TBevorzugteEinstellungen w = BevorzugteEinstellungenLesen(
        BenutzerDatei(QString::fromStdString(kontext.Datenordner), "benutzer.ini"),
        static_cast<int32_t>(kontext.Profilliste.size()));
    kontext.ProfilIndex = w.ProfilIndex;
    kontext.StandardCode = w.ID;
    kontext.ErsterStart = w.ErsterStart;
    return w;
}

bool DatenSchreiben(const TAnwendungsKontext& kontext, TBevorzugteEinstellungen felder,
                    QString& fehler) {
    std::string text;
    const std::string option = Datei(kontext, "option");
    if (!OptionDateiSchreiben(kontext.ProgrammOptionen, option, text)) FehlerAnhaengen(fehler, option);
    const std::string einstellung = Datei(kontext, "einstellung");
    if (!EinstellungDateiSchreiben(kontext.SpielOptionen, einstellung, text))
        FehlerAnhaengen(fehler, einstellung);
    const std::string profile = Datei(kontext, "profile");
    if (!ProfileSchreiben(kontext.Profilliste, profile, text)) FehlerAnhaengen(fehler, profile);
    felder.ErsterStart = false;
    felder.ProfilIndex = kontext.ProfilIndex;
    felder.ID = kontext.StandardCode;
    QString inifehler;
    const std::string ini = Datei(kontext, "benutzer.ini");
    if (!BevorzugteEinstellungenSchreiben(QString::fromStdString(ini), felder, inifehler))
        FehlerAnhaengen(fehler, ini);
    return fehler.isEmpty();
}

}  // namespace zorvan
