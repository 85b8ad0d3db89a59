/*
 * Read-only helpers over boards, seats, pieces, teams and the move record. Board and player
 * lookups go through SpielerOderNichts and BrettOderNichts, which turn an index outside the match
 * into nullptr. FuerSitze visits a board's seat list in order and hands each valid player with its
 * index to a callback, which most board-level queries here use to collect colours, ratings, states
 * or king squares. Piece slots are checked with FigurIndexGueltig before any record is read.
 */
#include "rules/abfragen.h"

#include <algorithm>

#include "rules/gueltigkeit.h"
#include "util/geometrie.h"

namespace zorvan {

namespace {

const TSpieler* SpielerOderNichts(const TTandemBrett& spiel, int32_t index) {
    return SpielerIndexGueltig(spiel, index) ? &spiel.spieler[static_cast<size_t>(index)] : nullptr;
}

const TBrett* BrettOderNichts(const TTandemBrett& spiel, int32_t index) {
    return BrettIndexGueltig(spiel, index) ? &spiel.bretter[static_cast<size_t>(index)] : nullptr;
}

// Calls f(player) for every valid player seated on the board.
template <typename F>
void FuerSitze(const TTandemBrett& spiel, int32_t brett, F f) {
    const TBrett* b = BrettOderNichts(spiel, brett);
    if (b == nullptr) return;
    // A seat entry naming no valid player is skipped rather than read, so such entries neither
    // count nor stop the walk.
    for (int32_t index : b->sitze) {
        if (const TSpieler* s = SpielerOderNichts(spiel, index)) f(*s, index);
    }
}

double Feldabstand(TPunkt a, TPunkt b) {
    return Abstand({static_cast<double>(a.x), static_cast<double>(a.y)},
                   {static_cast<double>(b.x), static_cast<double>(b.y)});
}

}  // namespace

int8_t BrettAnzahlBestimmen(int32_t n, const TSpielOptionen& optionen) {
    const int32_t proBrett = optionen.Viererschach ? 4 : 2;
    // Ceiling division: 5 players at 2 per board give 2 + 1 = 3 boards, and 8 players with
    // Viererschach give 2. The clamp keeps the result within int8_t.
    const int32_t anzahl = n / proBrett + (n % proBrett != 0 ? 1 : 0);
    return static_cast<int8_t>(std::clamp(anzahl, 0, 127));
}

bool EinzelnerSpielerUebrig(int32_t n, const TSpielOptionen& optionen) {
    // The count is truncated to a byte first, so 257 counts as 1. With Viererschach only exactly
    // one player is alone; otherwise any odd count, such as 5, leaves one.
    const auto alsByte = static_cast<uint8_t>(n);
    return optionen.Viererschach ? alsByte == 1 : alsByte % 2 == 1;
}

int8_t TeamAnzahlBestimmen(const TSpielerListe& liste) {
    // Starts at 0, so an empty list or one with only negative teams gives 0.
    int8_t hoechste = 0;
    for (const TSpieler& s : liste) hoechste = std::max(hoechste, s.team);
    return hoechste;
}

TPunkt Zugrichtung(const TTandemBrett& spiel, int32_t brett, int32_t spieler) {
    const TSpieler* s = SpielerOderNichts(spiel, spieler);
    if (s == nullptr) return {0, 0};
    // On his own board the player sees his own colour's direction. Elsewhere he sees that of the
    // first seated teammate, or colour 0's when no teammate sits there.
    if (s->brett == brett) return Bauernrichtung(s->farbe);
    int32_t farbe = -1;
    FuerSitze(spiel, brett, [&](const TSpieler& sitz, int32_t) {
        if (farbe < 0 && sitz.team == s->team) farbe = sitz.farbe;
    });
    return farbe >= 0 ? Bauernrichtung(farbe) : Bauernrichtung(0);
}

int32_t FigurIndexAufFeld(const TTandemBrett& spiel, int32_t brett, TPunkt feld, bool inHand) {
    const TBrett* b = BrettOderNichts(spiel, brett);
    if (b == nullptr) return -1;
    // An off-board square returns -1 before the board's square table is read.
    if (!inHand) return FeldAufBrett(*b, feld) ? b->feldAn(feld.x, feld.y) : -1;
    // Tray pieces are not in the square table, so the slots are searched for an existing,
    // uncaptured piece in the tray whose stored x and y match.
    for (int32_t slot = 0; FigurIndexGueltig(*b, slot); ++slot) {
        const TFigur& f = b->figuren[static_cast<size_t>(slot)];
        if (f.existiert && !f.geschlagen && f.inHand && f.x == feld.x && f.y == feld.y) {
            return slot;
        }
    }
    return -1;
}

TFigur FigurAufFeld(const TTandemBrett& spiel, int32_t brett, TPunkt feld, bool inHand) {
    const int32_t slot = FigurIndexAufFeld(spiel, brett, feld, inHand);
    if (slot < 0) return TFigur{};
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    // FigurIndexAufFeld returns the square table's entry as it stands, so the slot is validated
    // again before the piece record is indexed.
    return FigurIndexGueltig(b, slot) ? b.figuren[static_cast<size_t>(slot)] : TFigur{};
}

int16_t ErsteFigurNachFilter(const TBrett& brett, const TFigurFilter& filter) {
    for (int32_t slot = 0; FigurIndexGueltig(brett, slot); ++slot) {
        if (FigurPasstZuFilter(brett.figuren[static_cast<size_t>(slot)], filter)) {
            return static_cast<int16_t>(slot);
        }
    }
    return -1;
}

int16_t FreierFigurPlatz(const TBrett& brett) {
    for (int32_t slot = 0; FigurIndexGueltig(brett, slot); ++slot) {
        if (!brett.figuren[static_cast<size_t>(slot)].existiert) return static_cast<int16_t>(slot);
    }
    return brett.figurAnzahl;
}

int32_t SpielerMitFarbe(const TTandemBrett& spiel, int32_t brett, int32_t farbe) {
    int32_t gefunden = -1;
    FuerSitze(spiel, brett, [&](const TSpieler& s, int32_t index) {
        if (gefunden < 0 && s.farbe == farbe) gefunden = index;
    });
    return gefunden;
}

uint8_t NaechsteFarbe(const TTandemBrett& spiel, int32_t brett) {
    const TBrett* b = BrettOderNichts(spiel, brett);
    if (b == nullptr) return 255;
    const TSpieler* amZug = SpielerOderNichts(spiel, b->amZug);
    if (amZug == nullptr || amZug->farbe < 0 || amZug->farbe > 3) return 255;
    const int32_t farbe = amZug->farbe;
    // With at most one seat no other colour can follow, so the player keeps the turn colour.
    if (b->sitzAnzahl <= 1) return static_cast<uint8_t>(farbe);
    // A four-player board may have fewer seats than colours (colours 0, 1, 3):
    // the turn goes to the next colour that is seated.
    for (int32_t schritt = 1; schritt <= 4; ++schritt) {
        // Colour 1 with seats of colours 0, 1 and 3: step 1 tries 2 and finds nobody, so step 2
        // gives 3. Step 4 comes back to the mover's own colour.
        const int32_t naechste = (farbe + schritt) % 4;
        if (SpielerMitFarbe(spiel, brett, naechste) >= 0) return static_cast<uint8_t>(naechste);
    }
    return static_cast<uint8_t>(farbe);
}

bool RundenfarbeDazwischen(const TTandemBrett& spiel, int32_t brett, uint8_t von, uint8_t bis) {
    const TBrett* b = BrettOderNichts(spiel, brett);
    if (b == nullptr) return false;
    // When bis is not above von the range wraps. For example, von 3 and bis 1 checks 3 and 4, that
    // is colours 3 and 0. With von equal to bis all four colours are checked.
    const int32_t ende = bis <= von ? bis + 4 : bis;
    for (int32_t farbe = von; farbe < ende; ++farbe) {
        if (farbe % 4 == b->rundenFarbe) return true;
    }
    return false;
}

double BrettWertungSumme(const TTandemBrett& spiel, bool einBrett, int32_t brett) {
    double summe = 0.0;
    auto brettSumme = [&](int32_t index) {
        FuerSitze(spiel, index, [&](const TSpieler& s, int32_t) { summe += s.wertung; });
    };
    // With einBrett only the given board counts, whether or not it is in use. Otherwise every used
    // board is summed through its seats.
    if (einBrett) {
        brettSumme(brett);
        return summe;
    }
    for (int32_t index = 0; BrettIndexGueltig(spiel, index); ++index) {
        if (spiel.bretter[static_cast<size_t>(index)].benutzt) brettSumme(index);
    }
    return summe;
}

double TeamWertungSumme(const TTandemBrett& spiel, int32_t team) {
    double summe = 0.0;
    for (const TSpieler& s : spiel.spieler) {
        if (s.team == team) summe += s.wertung;
    }
    return summe;
}

int32_t TeamSpielerAnzahl(const TTandemBrett& spiel, int32_t team) {
    return static_cast<int32_t>(
        std::count_if(spiel.spieler.begin(), spiel.spieler.end(),
                      [team](const TSpieler& s) { return s.team == team; }));
}

bool EinTeamUebrig(const TTandemBrett& spiel, int32_t brett) {
    if (BrettOderNichts(spiel, brett) == nullptr) return false;
    bool gesehen = false;
    int8_t team = 0;
    bool einTeam = true;
    FuerSitze(spiel, brett, [&](const TSpieler& s, int32_t) {
        // Only players still playing are compared, so a board where nobody plays still gives true.
        if (s.zustand != ZustandSpielt) return;
        if (!gesehen) {
            gesehen = true;
            team = s.team;
        } else if (s.team != team) {
            einTeam = false;
        }
    });
    return einTeam;
}

int32_t SpielerZaehlenNachZustand(const TTandemBrett& spiel, bool einBrett, int32_t brett,
                                  TZustandsMenge zustaende) {
    int32_t anzahl = 0;
    for (const TSpieler& s : spiel.spieler) {
        // The board filter uses each player's own board field, not the board's seat list as the
        // board queries above do.
        if (einBrett && s.brett != brett) continue;
        if (ZustandIn(s.zustand, zustaende)) ++anzahl;
    }
    return anzahl;
}

uint8_t Zustandsklasse(TSpielerZustand zustand) {
    if (ZustandIn(zustand, ZustaendeGewonnen)) return 1;
    if (ZustandIn(zustand, ZustaendeRemis)) return 2;
    return 0;
}

void ZustandsklassenZaehlen(const TTandemBrett& spiel, int32_t brett,
                            std::array<int32_t, 3>& anzahl) {
    // The counts are reset first. A state in none of the three sets is counted nowhere, and one in
    // several sets is counted in each.
    anzahl = {0, 0, 0};
    FuerSitze(spiel, brett, [&](const TSpieler& s, int32_t) {
        if (ZustandIn(s.zustand, ZustaendeVerloren)) ++anzahl[0];
        if (ZustandIn(s.zustand, ZustaendeGewonnen)) ++anzahl[1];
        if (ZustandIn(s.zustand, ZustaendeRemis)) ++anzahl[2];
    });
}

void LetzterZugVonSpieler(const TTandemBrett& spiel, int32_t spieler, int32_t n, TZug& ergebnis) {
    const std::vector<TZug>& zuege = spiel.mitschrift.zuege;
    if (zuege.empty()) return;
    const TSpieler* s = SpielerOderNichts(spiel, spieler);
    int32_t gefunden = 0;
    // Walks from the newest move and counts only his moves made from his current board: n 0 is his
    // last, n 1 the one before. An invalid player skips the loop and ends in ZugInit.
    for (auto zug = zuege.rbegin(); s != nullptr && zug != zuege.rend(); ++zug) {
        if (zug->spieler != spieler || zug->von.brett != s->brett) continue;
        if (gefunden == n) {
            ergebnis = *zug;
            return;
        }
        ++gefunden;
    }
    ZugInit(ergebnis);
}

double KoenigsAbstand(const TTandemBrett& spiel, int32_t brett, TPunkt feld, int32_t ausgenommen) {
    double kleinster = 100.0;
    FuerSitze(spiel, brett, [&](const TSpieler& s, int32_t index) {
        // Every seated player's king square counts, including the asking player's unless his index
        // is passed as ausgenommen.
        if (index != ausgenommen) kleinster = std::min(kleinster, Feldabstand(feld, s.koenigsFeld));
    });
    return kleinster;
}

}  // namespace zorvan
