/*
 * Builds each message by chaining fields through `TNachrichtSchreiber` in its keyword's line
 * order, and reads messages back line by line. `ZahlLesen` and `WertungLesen` get each field's
 * default as their second argument.
 */
#include "protocol/nachrichten.h"

#include "protocol/werte.h"

namespace zorvan {

std::string AuthBauen(int32_t code) {
    return TNachrichtSchreiber(BefehlAUTH).zahl(code).fertig();
}

std::string OutBauen(int32_t code) {
    return TNachrichtSchreiber(BefehlOUT).zahl(code).fertig();
}

std::string GoBauen() {
    return TNachrichtSchreiber(BefehlGO).fertig();
}

std::string PwBauen(std::string_view passwort, std::string_view name) {
    return TNachrichtSchreiber(BefehlPW)
        .text(passwort)
        .zahl(Protokollversion)
        .roh("")
        .text(name)
        .fertig();
}

std::string NameBauen(int32_t id, std::string_view name) {
    return TNachrichtSchreiber(BefehlNAME).zahl(id).text(name).fertig();
}

std::string RdyBauen(const TLobbySpieler& e) {
    return TNachrichtSchreiber(BefehlRDY)
        .schalter(e.bereit)
        .zahl(e.id)
        .zahl(e.team)
        .wertung(e.wertung)
        .text(e.code)
        .schalter(e.zuschauer)
        .roh("")
        .zahl(e.reihenfolge)
        .fertig();
}

std::string SayBauen(std::string_view text, int32_t sender, int32_t bereich, int32_t ziel) {
    return TNachrichtSchreiber(BefehlSAY).text(text).zahl(sender).zahl(bereich).zahl(ziel).fertig();
}

std::string LeavBauen(std::string_view code) {
    return TNachrichtSchreiber(BefehlLEAV).text(code).fertig();
}

std::string ActBauen(int32_t sender, int32_t spieler, int32_t art, int32_t argument) {
    TNachrichtSchreiber s(BefehlACT);
    s.zahl(sender).zahl(spieler).zahl(art);
    if (art == AktionAufgabe) {
        s.roh("");
    } else {
        s.zahl(argument);
    }
    return s.fertig();
}

int32_t CodeLesen(const TNachricht& n) {
    return ZahlLesen(n.zeile(1), -1);
}

TAnmeldung PwLesen(const TNachricht& n) {
    TAnmeldung a;
    // The name's wire length is kept in `nameBytes`, so the 255-byte limit can be checked on wire
    // bytes rather than on the UTF-8 text.
    a.passwort = ProgrammText(n.zeile(1), n.zeile(1).size());
    a.version = ZahlLesen(n.zeile(2), 1);
    a.name = ProgrammText(n.zeile(4), n.zeile(4).size());
    a.nameBytes = n.zeile(4).size();
    return a;
}

TNamensMeldung NameLesen(const TNachricht& n) {
    return {ZahlLesen(n.zeile(1), -1), ProgrammText(n.zeile(2))};
}

void RdyLesen(const TNachricht& n, TLobbySpieler& e) {
    e.bereit = SchalterLesen(n.zeile(1));
    e.id = ZahlLesen(n.zeile(2), -1);
    e.team = ZahlLesen(n.zeile(3), 1);
    e.wertung = WertungLesen(n.zeile(4), 1000.0);
    e.code = ProgrammText(n.zeile(5));
    e.zuschauer = SchalterLesen(n.zeile(6));
    e.reihenfolge = ZahlLesen(n.zeile(8), -1);
}

TChatZeile SayLesen(const TNachricht& n) {
    // A sender line that does not read gives -2, which matches neither `SagerClient` nor
    // `SagerSystem`.
    return {ProgrammText(n.zeile(1), ChatLaenge), ZahlLesen(n.zeile(2), -2),
            ZahlLesen(n.zeile(3), 0), ZahlLesen(n.zeile(4), -1)};
}

std::string LeavLesen(const TNachricht& n) {
    return ProgrammText(n.zeile(1));
}

TAktion AktionLesen(const TNachricht& n) {
    const int32_t art = ZahlLesen(n.zeile(3), -1);
    // An unreadable pass argument becomes -2 instead of -1, because -1 means `AlleHandfiguren`;
    // other kinds keep -1.
    const int32_t keinArgument = art == AktionWeitergabe ? WeitergabeUnlesbar : -1;
    return {ZahlLesen(n.zeile(1), -1), ZahlLesen(n.zeile(2), -1), art,
            ZahlLesen(n.zeile(4), keinArgument)};
}

}  // namespace zorvan
