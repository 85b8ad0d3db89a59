/*
 * Handles the end of a match. Draw offers live in each seated player's remisAngebot and are
 * settled per board. Closing a match sums team points from finished boards, reveals dark grids
 * when that option is on, then turns team and board results into rating changes. The remaining
 * routines count a board's pieces by filter or by kind, and search other boards for promotion
 * candidates.
 */
#include "rules/partieende.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rules/abfragen.h"
#include "rules/legalitaet.h"
#include "rules/zugriff.h"
#include "rules/zustaende.h"
#include "util/elo.h"

namespace zorvan {

namespace {

// Value per piece kind, with the kind as the index; in BesteFigurAndererBretter a kind outside
// 0..5 is worth 0.
constexpr std::array<double, 6> Figurwerte{1.0, 2.75, 3.25, 4.85, 9.0, 0.0};

// Calls f on each player seated on the board; seat indices that resolve to no player are skipped.
template <class F>
void FuerSitzSpieler(TTandemBrett& spiel, const TBrett& brett, F&& f) {
    for (const int32_t index : brett.sitze) {
        if (TSpieler* s = zugriff::Spieler(spiel, index)) f(*s);
    }
}

// A board counts for points and ratings only when it is in use, was running and has ended.
bool Gewertet(const TBrett& b) {
    return b.benutzt && b.laeuft && b.beendet;
}

}  // namespace

// Writes the same draw state to every player seated on the board; an unknown board index does
// nothing.
void RemisStatusSetzen(TTandemBrett& spiel, uint8_t wert, int32_t brett) {
    const TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return;
    FuerSitzSpieler(spiel, *b, [&](TSpieler& s) { s.remisAngebot = wert; });
}

void RemisAktion(TTandemBrett& spiel, int32_t spieler, int32_t aktion) {
    TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr) return;
    const int32_t brett = s->brett;
    const TBrett* b = zugriff::Brett(spiel, brett);
    // A finished board keeps its result: an answer that comes after a mate or
    // a resignation (late over the network) changes nothing.
    if (b == nullptr || b->sitze.empty() || b->beendet) return;
    switch (aktion) {
        // Withdraw: when the offerer (state 1) withdraws, the whole board is cleared; anyone else
        // clears only his own state.
        case 0:
            if (s->remisAngebot == 1) {
                RemisStatusSetzen(spiel, 0, brett);
            } else {
                s->remisAngebot = 0;
            }
            break;
        // Offer: every other seated player goes to 4 and the offerer to 1, which replaces any
        // earlier offer on the board.
        case 1:
            RemisStatusSetzen(spiel, 4, brett);
            s->remisAngebot = 1;
            break;
        case 2:
            RemisStatusSetzen(spiel, 0, brett);
            break;
        // Accept: the draw is set only once every seated player is either the offerer (1) or has
        // accepted (3). With four seats, one offer and two acceptances leave one player at 4, so
        // the third acceptance triggers it.
        case 3: {
            s->remisAngebot = 3;
            bool einig = true;
            FuerSitzSpieler(spiel, *b, [&](TSpieler& sitz) {
                einig = einig && (sitz.remisAngebot == 1 || sitz.remisAngebot == 3);
            });
            if (einig) SpielerZustandSetzen(spiel, spieler, ZustandRemis);
            break;
        }
        default:
            break;
    }
}

// Returns the player index stored in the seat, not the seat position.
int32_t RemisAnbieter(const TTandemBrett& spiel, int32_t brett) {
    const TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return -1;
    for (const int32_t index : b->sitze) {
        const TSpieler* s = zugriff::Spieler(spiel, index);
        if (s != nullptr && s->remisAngebot == 1) return index;
    }
    return -1;
}

int32_t ComputerSpielerAnzahl(const TTandemBrett& spiel, int32_t brett) {
    int32_t anzahl = 0;
    for (const TSpieler& s : spiel.spieler) {
        if (s.computer && (brett < 0 || s.brett == brett)) ++anzahl;
    }
    return anzahl;
}

// Team points are summed first because WertungBerechnen reads teamPunkte.
void PartieAbschliessen(TTandemBrett& spiel) {
    TeamPunkteSummieren(spiel);
    if (spiel.optionen.NurBetretbareSichtbar) DunkelAufdecken(spiel, -1);
    WertungBerechnen(spiel);
}

void TeamPunkteSummieren(TTandemBrett& spiel) {
    // Five team slots (0..4) are reset on each call, so sums never carry over between calls; a
    // player whose team is outside that range adds nothing.
    spiel.teamPunkte.assign(5, 0.0);
    for (const TBrett& b : spiel.bretter) {
        if (!Gewertet(b) || b.sitze.empty()) continue;
        // Seats and seat points are paired by position, up to the shorter of the two lists.
        for (size_t sitz = 0; sitz < b.sitze.size() && sitz < b.sitzPunkte.size(); ++sitz) {
            const TSpieler* s = zugriff::Spieler(spiel, b.sitze[sitz]);
            if (s != nullptr && s->team >= 0 && s->team < 5) {
                spiel.teamPunkte[static_cast<size_t>(s->team)] += b.sitzPunkte[sitz];
            }
        }
    }
}

double TeamPunkte(const TTandemBrett& spiel, int32_t team) {
    if (team < 0 || static_cast<size_t>(team) >= spiel.teamPunkte.size()) return 0.0;
    return spiel.teamPunkte[static_cast<size_t>(team)];
}

void DunkelAufdecken(TTandemBrett& spiel, int32_t brett) {
    if (brett < 0) {
        // A negative board means every valid board, one after another.
        for (int32_t b = 0; BrettIndexGueltig(spiel, b); ++b) DunkelAufdecken(spiel, b);
        return;
    }
    const TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return;
    TTandemDunkel& d = spiel.dunkel;
    for (const int32_t index : b->sitze) {
        if (index < 0 || index >= d.spielerAnzahl) continue;
        // Only the part of the board that the dark grid also covers is marked, and only for seated
        // players inside the grid's player count.
        for (int32_t x = 0; x < std::min(b->breite, d.breite); ++x) {
            for (int32_t y = 0; y < std::min(b->hoehe, d.hoehe); ++y) d.an(index, x, y) = 1;
        }
    }
}

void WertungBerechnen(TTandemBrett& spiel) {
    // Nothing changes when there is no board or fewer than two players.
    if (spiel.bretter.empty() || spiel.spieler.size() < 2) return;
    const double k = spiel.wertungK;
    const double dSkala = spiel.wertungD;
    auto aenderung = [&](double punkte, double gegner, double eigen) {
        return EloAenderung(dSkala, k, punkte, gegner, eigen);
    };
    // 1. Team changes.
    const int32_t t = spiel.teamAnzahl;
    // Holds t + 1 slots for teams 0..t, so a player's team indexes it directly.
    std::vector<double> teamAenderung(static_cast<size_t>(std::max(t, 0)) + 1, 0.0);
    double summePunkte = 0.0;
    for (const double p : spiel.teamPunkte) summePunkte += p;
    // Each team scores its share of all points against the mean of the other teams' sums (the
    // total minus its own, over t - 1) plus LogSkaliert. With a single team or no points at all,
    // every team change stays 0.
    if (t > 1 && summePunkte > 0.0) {
        const double alle = BrettWertungSumme(spiel, false, 0);
        for (int32_t i = 0; i <= t; ++i) {
            const double team = TeamWertungSumme(spiel, i);
            teamAenderung[static_cast<size_t>(i)] =
                aenderung(TeamPunkte(spiel, i) / summePunkte,
                          (alle - team) / (t - 1) + LogSkaliert(t, dSkala), team);
        }
    }
    // 2. Board changes.
    for (const TBrett& b : spiel.bretter) {
        const size_t n = std::min(b.sitze.size(), b.sitzPunkte.size());
        double punkteSumme = 0.0;
        for (size_t i = 0; i < n; ++i) punkteSumme += b.sitzPunkte[i];
        // Skips boards that are unscored, have fewer than two seats or gave out no points. Boards
        // with a seat that resolves to no player are skipped as well.
        if (!Gewertet(b) || n < 2 || punkteSumme <= 0.0) continue;
        std::vector<TSpieler*> sitze;
        for (size_t i = 0; i < n; ++i) sitze.push_back(zugriff::Spieler(spiel, b.sitze[i]));
        if (std::find(sitze.begin(), sitze.end(), nullptr) != sitze.end()) continue;
        // Two seats: seat 0's change comes from its points against seat 1's rating, and seat 1
        // gets the negation, so the pair sums to zero. Teammates facing each other get no change.
        if (n == 2) {
            if (sitze[0]->team == sitze[1]->team) continue;
            const double e = aenderung(b.sitzPunkte[0], sitze[1]->wertung, sitze[0]->wertung);
            sitze[0]->wertungsAenderung = e;
            sitze[1]->wertungsAenderung = -e;
            continue;
        }
        // With more seats, each player plays the mean rating of the others plus LogSkaliert. For
        // ratings 1500, 1600 and 1700 the sum is 4800, so the 1500 player faces (4800 - 1500) / 2
        // = 1650 plus that term.
        double summe = 0.0;
        for (const TSpieler* s : sitze) summe += s->wertung;
        const auto anzahl = static_cast<int32_t>(n);
        for (size_t j = 0; j < n; ++j) {
            const double r = sitze[j]->wertung;
            sitze[j]->wertungsAenderung = aenderung(
                b.sitzPunkte[j], (summe - r) / (anzahl - 1) + LogSkaliert(anzahl, dSkala), r);
        }
    }
    // 3. New ratings.
    for (TSpieler& s : spiel.spieler) {
        // A player whose team lies outside the team table gets no team share. The new rating adds
        // both the board change and the team change.
        s.teamAnteil = s.team >= 0 && static_cast<size_t>(s.team) < teamAenderung.size()
                           ? teamAenderung[static_cast<size_t>(s.team)]
                           : 0.0;
        s.wertung += s.wertungsAenderung + s.teamAnteil;
    }
}

int32_t FigurenZaehlen(const TBrett& brett, const TFigurFilter& filter) {
    int32_t anzahl = 0;
    for (int32_t slot = 0; FigurIndexGueltig(brett, slot); ++slot) {
        if (FigurPasstZuFilter(brett.figuren[static_cast<size_t>(slot)], filter)) ++anzahl;
    }
    return anzahl;
}

int32_t FigurenNachArt(const TBrett& brett, TFigurFilter filter, std::array<int16_t, 7>& anzahl) {
    // One pass over the pieces; entry 0 stands for kind -1, which no piece has.
    std::array<int32_t, 7> proArt{};
    // The filter is passed by value, so switching off its kind test leaves the caller's filter
    // untouched; the array index splits the count by kind instead.
    filter.artBenutzen = false;
    for (int32_t slot = 0; FigurIndexGueltig(brett, slot); ++slot) {
        const TFigur& f = brett.figuren[static_cast<size_t>(slot)];
        // Kinds above Koenig are not counted and are left out of the returned sum too.
        if (f.art <= Koenig && FigurPasstZuFilter(f, filter))
            ++proArt[static_cast<size_t>(f.art) + 1];
    }
    int32_t summe = 0;
    for (size_t i = 0; i < proArt.size(); ++i) {
        anzahl[i] = static_cast<int16_t>(proArt[i]);
        summe += proArt[i];
    }
    return summe;
}

void BesteFigurAndererBretter(const TTandemBrett& spiel, int32_t spieler,
                              TFigurEinsetzInformation& info) {
    // The counts and the board list start empty on each call; besteBrett and besteFeld are written
    // only when a candidate is found.
    info.kandidatenAnzahl = 0;
    info.bretterMitKandidaten = 0;
    info.bretter.clear();
    double bester = -1.0;
    for (int32_t c = 0; BrettIndexGueltig(spiel, c); ++c) {
        const TBrett& b = spiel.bretter[static_cast<size_t>(c)];
        bool erster = true;
        for (int32_t slot = 0; FigurIndexGueltig(b, slot); ++slot) {
            if (!FigurVomAnderenBrett(spiel, c, slot, spieler)) continue;
            ++info.kandidatenAnzahl;
            // The first candidate on a board opens that board's entry, so back() is this board's
            // entry when its count is raised.
            if (erster) {
                info.bretter.push_back({c, 0});
                ++info.bretterMitKandidaten;
                erster = false;
            }
            ++info.bretter.back().anzahl;
            const TFigur& f = b.figuren[static_cast<size_t>(slot)];
            const double wert = f.art < Figurwerte.size() ? Figurwerte[f.art] : 0.0;
            // Strictly greater keeps the first of several equal-valued pieces in board and slot
            // order. Because bester starts below 0, the first candidate is always taken, even at
            // value 0.
            if (wert > bester) {
                bester = wert;
                info.besteBrett = c;
                info.besteFeld = {f.x, f.y};
            }
        }
    }
}

}  // namespace zorvan
