#include "protocol/empfang.h"

#include <algorithm>

namespace zorvan {

namespace {

// Longest keyword of the table; a longer line is unknown without a look-up.
constexpr size_t LaengstesWort = 4;

// The keyword line upper-cased (letters a to z only) and looked up.
uint8_t WortNummer(std::string_view zeile) {
    if (zeile.size() > LaengstesWort) return BefehlUnbekannt;
    char gross[LaengstesWort];
    for (size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        gross[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return BefehlSuchen(std::string_view(gross, zeile.size()));
}

bool HatWirkung(uint8_t nummer) {
    return nummer != BefehlLeer && nummer != BefehlWHIS && nummer != BefehlDATA &&
           nummer < BefehlUnbekannt;
}

// Grows the text's memory for `zusaetzlich` more bytes, never past the cap.
void PlatzSchaffen(std::string& text, size_t zusaetzlich) {
    const size_t noetig = text.size() + zusaetzlich;
    if (noetig <= text.capacity()) return;
    text.reserve(std::min(VerbindungsPufferGrenze, std::max(noetig, 2 * text.capacity())));
}

void Freigeben(std::string& text) {
    std::string().swap(text);
}

}  // namespace

bool BefehlAusfuehren(TNachricht& nachricht, int32_t absender,
                      const TBefehlsBehandlung& behandlung) {
    if (!HatWirkung(nachricht.nummer) || !behandlung) return true;
    return behandlung(nachricht, absender);
}

TEmpfangsStatus TEmpfangspuffer::empfangen(std::string_view daten, int32_t absender,
                                           const TBefehlsBehandlung& behandlung) {
    if (laeuft_) {
        if (ueberlauf_ || !PasstUnterGrenze(groesse(), daten.size())) {
            ueberlauf_ = true;
            return TEmpfangsStatus::Schliessen;
        }
        PlatzSchaffen(nachgereicht_, daten.size());
        nachgereicht_.append(daten);
        return TEmpfangsStatus::Offen;
    }
    laeuft_ = true;
    TEmpfangsStatus status = stueckweise(daten, absender, behandlung);
    while (status == TEmpfangsStatus::Offen && !nachgereicht_.empty()) {
        std::string spaeter;
        spaeter.swap(nachgereicht_);
        status = stueckweise(spaeter, absender, behandlung);
    }
    laeuft_ = false;
    if (status == TEmpfangsStatus::Schliessen) leeren();
    return status;
}

TEmpfangsStatus TEmpfangspuffer::stueckweise(std::string_view daten, int32_t absender,
                                             const TBefehlsBehandlung& behandlung) {
    // Taken in pieces that fit the cap, so one huge read needs no more memory
    // than the cap either.
    do {
        vorneKuerzen();
        const size_t stueck = std::min(VerbindungsPufferGrenze - daten_.size(), daten.size());
        if (stueck == 0 && !daten.empty()) return TEmpfangsStatus::Schliessen;
        PlatzSchaffen(daten_, stueck);
        daten_.append(daten.substr(0, stueck));
        daten.remove_prefix(stueck);
        if (!zerlegen(absender, behandlung)) return TEmpfangsStatus::Schliessen;
    } while (!daten.empty());
    return TEmpfangsStatus::Offen;
}

// Drops the dispatched bytes; remembered positions move with the rest.
void TEmpfangspuffer::vorneKuerzen() {
    if (anfang_ == 0) return;
    daten_.erase(0, anfang_);
    if (teilweise_) teilPos_ -= anfang_;
    if (ohneEndeVon_ != std::string::npos && ohneEndeVon_ >= anfang_) {
        ohneEndeVon_ -= anfang_;
        ohneEndeBis_ -= anfang_;
    } else {
        ohneEndeVon_ = std::string::npos;
    }
    anfang_ = 0;
}

// One line from `pos`: CR, LF and CR LF each end a line; text after the last
// line end is no line yet.
bool TEmpfangspuffer::naechsteZeile(size_t& pos, std::string_view& zeile) {
    // The LF of a CR LF whose CR ended the line before in an earlier read.
    if (pos > 0 && pos < daten_.size() && daten_[pos] == '\n' && daten_[pos - 1] == '\r') ++pos;
    // A tail already searched is not searched again, so a long line arriving
    // in small reads costs linear time.
    const size_t von = pos == ohneEndeVon_ ? std::max(pos, ohneEndeBis_) : pos;
    const size_t ende = daten_.find_first_of("\r\n", von);
    if (ende == std::string::npos) {
        ohneEndeVon_ = pos;
        ohneEndeBis_ = daten_.size();
        return false;
    }
    zeile = std::string_view(daten_).substr(pos, ende - pos);
    pos = ende + 1;
    if (daten_[ende] == '\r' && pos < daten_.size() && daten_[pos] == '\n') ++pos;
    return true;
}

// Dispatches every whole message at the front; false when reading stops. A
// message whose lines have not all arrived is resumed where it stopped.
bool TEmpfangspuffer::zerlegen(int32_t absender, const TBefehlsBehandlung& behandlung) {
    for (;;) {
        size_t pos = anfang_;
        size_t gelesen = 0;
        std::string_view zeile;
        if (teilweise_) {
            pos = teilPos_;
            gelesen = teilZeilen_;
        } else {
            if (!naechsteZeile(pos, zeile)) return true;
            nachricht_.nummer = WortNummer(zeile);
            nachricht_.zeilen.resize(static_cast<size_t>(BefehlZeilen(nachricht_.nummer)));
        }
        for (; gelesen < nachricht_.zeilen.size(); ++gelesen) {
            if (!naechsteZeile(pos, zeile)) {  // the rest has not arrived
                teilweise_ = true;
                teilPos_ = pos;
                teilZeilen_ = gelesen;
                return true;
            }
            nachricht_.zeilen[gelesen].assign(zeile);
        }
        teilweise_ = false;
        anfang_ = pos;
        if (!BefehlAusfuehren(nachricht_, absender, behandlung) || ueberlauf_) return false;
    }
}

void TEmpfangspuffer::leeren() {
    Freigeben(daten_);
    Freigeben(nachgereicht_);
    anfang_ = 0;
    teilweise_ = false;
    ohneEndeVon_ = std::string::npos;
    ueberlauf_ = false;
    if (!laeuft_) nachricht_ = TNachricht{};  // a handler may still hold it
}

bool TSendepuffer::anhaengen(std::string_view text) {
    if (!PasstUnterGrenze(groesse(), text.size())) {
        leeren();
        return false;
    }
    daten_.erase(0, anfang_);
    anfang_ = 0;
    PlatzSchaffen(daten_, text.size());
    daten_.append(text);
    return true;
}

void TSendepuffer::gesendet(size_t anzahl) {
    anfang_ += std::min(anzahl, groesse());
    if (anfang_ == daten_.size()) {
        daten_.clear();
        anfang_ = 0;
    }
}

void TSendepuffer::leeren() {
    Freigeben(daten_);
    anfang_ = 0;
}

}  // namespace zorvan
