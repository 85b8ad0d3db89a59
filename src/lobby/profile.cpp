/*
 * Builds the rows of the profile list and keeps a current profile, working on kontext.Profilliste
 * and kontext.ProfilIndex. NeuesProfil asks through the caller's TEingabeFrage. It refuses blank
 * names with ProfilNameGueltig and names the record cannot hold with ProfilNameFehler, then
 * ProfilAnlegen appends the profile and makes its index current. profilueberwachung runs
 * NeuesProfil only for an empty list and then resets an out-of-range index to 0. ProfilWaehlen
 * sets the index from a clicked row, or -1 for none, except in editor mode.
 */
#include "lobby/profile.h"

#include <cmath>
#include <cstdio>

#include "lobby/lobbytexte.h"
#include "rules/satzdateien.h"
#include "util/bytebild.h"
#include "util/cp1252.h"
#include "util/kombinationszeichen.h"
#include "util/zufall.h"

namespace zorvan {

namespace {

// The number of characters of a UTF-8 text that fit in 255 characters.
std::string Auf255Zeichen(std::string_view text) {
    // A byte starts a character unless it has the form 10xxxxxx. When the 256th starting byte is
    // reached, the text is cut just before it, so only whole characters stay: 300 ASCII letters
    // keep their first 255 bytes, while 255 two-byte characters (510 bytes) are kept whole.
    size_t zeichen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) {
            if (zeichen == 255) return std::string(text.substr(0, i));
            ++zeichen;
        }
    }
    return std::string(text);
}

// A character named alone: a combining mark would sit on the quote mark
// before it, so it is shown on a dotted circle.
std::string EinzelnZeigbar(const std::string& zeichen) {
    return IstKombinationszeichen(ErstesZeichen(zeichen)) ? "\u25CC" + zeichen : zeichen;
}

std::string GanzzahlText(double wert) {
    char puffer[64];
    // nearbyint rounds in the current rounding mode, to even in the default one, so 1000.5 shows
    // as "1000" and 1001.5 as "1002".
    std::snprintf(puffer, sizeof puffer, "%.0f", std::nearbyint(wert));
    return puffer;
}

}  // namespace

std::vector<TProfilZeile> ProfilZeilen(const TProfile& profile) {
    std::vector<TProfilZeile> zeilen;
    zeilen.reserve(profile.size());
    for (const TSpielerProfil& p : profile) {
        zeilen.push_back({p.name, std::to_string(p.spiele), GanzzahlText(p.wertung)});
    }
    return zeilen;
}

std::string ProfilVorschlag(const TAnwendungsKontext& kontext) {
    return std::string(LobbyText(kontext, TextSpielerVorschlag)) +
           std::to_string(kontext.Profilliste.size() + 1);
}

// Returns true at the first byte that is no blank; an empty text never enters the loop and is
// refused.
bool ProfilNameGueltig(std::string_view name) {
    // Blanks: space, tab and the no-break space U+00A0 (UTF-8 C2 A0).
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ' ' || name[i] == '\t') continue;
        // A lone 0xC2 not followed by 0xA0 counts as no blank and makes the name valid; ++i steps
        // over the second byte of a no-break space.
        if (name.substr(i, 2) == "\u00A0") {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

std::string ProfilNameFehler(const TAnwendungsKontext& kontext, std::string_view name) {
    const auto text = [&kontext](TLobbyTextNummer nummer) {
        return std::string(LobbyText(kontext, nummer));
    };
    const std::vector<std::string> ohneByte = ZeichenOhneCp1252(name);
    if (!ohneByte.empty()) {
        std::string liste;
        for (const std::string& z : ohneByte) {
            if (!liste.empty()) liste += ", ";
            liste += text(TextZitatAnfang) + EinzelnZeigbar(z) + text(TextZitatEnde);
        }
        return text(TextProfilZeichenFehlen) + liste + text(TextProfilAendern);
    }
    // Every character left has its byte: the byte count is the character count.
    static_assert(TextKapazitaet == 255, "the refusal names 255 characters");
    const size_t zeichen = Utf8ZuCp1252(name).size();
    // A 300-character name gives the too-long text with "300" in it; exactly 255 passes.
    if (zeichen > TextKapazitaet)
        return text(TextProfilZuLang) + std::to_string(zeichen) + text(TextProfilAendern);
    return {};
}

int32_t ProfilAnlegen(TAnwendungsKontext& kontext, std::string_view name) {
    TSpielerProfil profil;
    ProfilInit(profil);
    // Names that passed ProfilNameFehler have at most 255 characters, so the cut changes only
    // names given here directly.
    profil.name = Auf255Zeichen(name);
    profil.code = ZufallsText(32, 32);
    kontext.ProfilIndex = ProfilAnhaengen(kontext.Profilliste, profil);
    return kontext.ProfilIndex;
}

bool NeuesProfil(TAnwendungsKontext& kontext, const TEingabeFrage& frage, const TMeldung& melden) {
    std::string vorschlag = ProfilVorschlag(kontext);
    for (;;) {
        std::optional<std::string> antwort =
            frage(LobbyText(kontext, TextNeuesProfilTitel),
                  LobbyText(kontext, TextNeuesProfilFrage), vorschlag);
        if (!antwort) return false;
        if (!ProfilNameGueltig(*antwort)) {
            melden(LobbyText(kontext, TextProfilNameFehlt));
            // A blank answer is replaced by a fresh proposal, while an unmappable or too-long
            // answer is offered again as typed so it can be corrected.
            vorschlag = ProfilVorschlag(kontext);
            continue;
        }
        if (const std::string fehler = ProfilNameFehler(kontext, *antwort); !fehler.empty()) {
            melden(fehler);
            vorschlag = std::move(*antwort);
            continue;
        }
        ProfilAnlegen(kontext, *antwort);
        return true;
    }
}

bool profilueberwachung(TAnwendungsKontext& kontext, const TEingabeFrage& frage,
                        const TMeldung& melden) {
    // Creation comes first so the index check sees a non-empty list; a successful creation has
    // already set a valid index, and a cancel returns false with the list still empty.
    if (kontext.Profilliste.empty() && !NeuesProfil(kontext, frage, melden)) return false;
    // An index of -1, as ProfilWaehlen leaves it for no row, becomes 0.
    if (kontext.ProfilIndex < 0 ||
        static_cast<size_t>(kontext.ProfilIndex) >= kontext.Profilliste.size())
        kontext.ProfilIndex = 0;
    return true;
}

std::optional<std::string> ProfilWaehlen(TAnwendungsKontext& kontext, int32_t zeile) {
    if (kontext.Netzmodus == NetzEditor) return std::nullopt;
    const bool gueltig = zeile >= 0 && static_cast<size_t>(zeile) < kontext.Profilliste.size();
    kontext.ProfilIndex = gueltig ? zeile : -1;
    if (!gueltig) return std::nullopt;
    // A profile named "Spieler 1" gives "Spieler 1's Spiel".
    return kontext.Profilliste[static_cast<size_t>(zeile)].name + "'" + "s Spiel";
}

}  // namespace zorvan
