/*
 * Orders and seats the players of a match. SpielerMischen, TeamsAusgleichen and TeamsVerzahnen
 * rearrange a player list. SpielerVerteilen renumbers the match's players, takes their order from
 * an interleaved copy, fills boards two or four seats at a time, and picks colours and army
 * positions. It then runs FarbAnzahlSetzen, FarbenTauschen and RichtungenSetzen on each board, in
 * that order, because directions read the colours the exchange may have swapped. TeamIndex maps
 * team numbers onto slots wherever players are grouped.
 */
#include "rules/sitzordnung.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"
#include "util/numerik.h"
#include "util/rangsortierung.h"

namespace zorvan {

namespace {

// Negative teams share slot 0 with team 0: -1 and 0 map to 0, and 3 maps to 3.
size_t TeamIndex(int8_t team) {
    return team > 0 ? static_cast<size_t>(team) : 0;
}

}  // namespace

void SpielerMischen(TZufallsGenerator& generator, TSpielerListe& liste) {
    const auto n = static_cast<int32_t>(liste.size());
    // An empty list returns before any draw, so the generator is not advanced.
    if (n == 0) return;
    std::vector<TIntPaar> paare(liste.size());
    // Keys are drawn one per player, in list order. With the same list and generator state, every
    // instance gets the same keys and so the same order.
    for (int32_t i = 0; i < n; ++i)
        paare[static_cast<size_t>(i)] = {i, ZufallsZahl(generator, 1000000)};
    RangSortierenInt(true, n, paare);
    TSpielerListe neu;
    neu.reserve(liste.size());
    for (const TIntPaar& paar : paare)
        neu.push_back(std::move(liste[static_cast<size_t>(paar.index)]));
    for (size_t k = 0; k < neu.size(); ++k) neu[k].sitzNummer = static_cast<int32_t>(k);
    liste = std::move(neu);
}

int8_t TeamsBilden(TTeamListe& teams, const TSpielerListe& liste) {
    const int8_t hoechste = TeamAnzahlBestimmen(liste);
    // One slot per team number 0..hoechste; teams 0, 2, 2 give three slots, with slot 1 empty.
    teams.assign(static_cast<size_t>(hoechste) + 1, TSpielerListe{});
    for (const TSpieler& s : liste) teams[TeamIndex(s.team)].push_back(s);
    return hoechste;
}

void TeamsAusgleichen(TSpielerListe& liste, bool nurComputer) {
    TTeamListe teams;
    const int8_t hoechste = TeamsBilden(teams, liste);
    // Team 0 takes no part; with fewer than two numbered teams there is nothing to balance.
    if (hoechste < 2) return;
    std::vector<int32_t> anzahl(static_cast<size_t>(hoechste));
    for (size_t k = 0; k < anzahl.size(); ++k)
        anzahl[k] = static_cast<int32_t>(teams[k + 1].size());
    int32_t vorigesD = 0;
    while (true) {
        // Counts are never empty here (two teams at least), so the indices are valid.
        const auto kMin = static_cast<size_t>(IndexMinIntWert(anzahl));
        const auto kMax = static_cast<size_t>(IndexMaxIntWert(anzahl));
        const int32_t d = anzahl[kMax] - anzahl[kMin];
        // Stops when the spread is under 2, when the largest team is empty, or when the last move
        // left the spread unchanged. With sizes 4 and 1 the spread is 3; one move gives 3 and 2, a
        // spread of 1, which ends it.
        if (d == vorigesD || anzahl[kMax] < 1 || d < 2) return;
        // Takes the first matching player in list order, limited to computer players when
        // nurComputer is set. If there is none, balancing stops there.
        auto spieler = std::find_if(liste.begin(), liste.end(), [&](const TSpieler& s) {
            return s.team == static_cast<int32_t>(kMax) + 1 && (!nurComputer || s.computer);
        });
        if (spieler == liste.end()) return;
        spieler->team = static_cast<int8_t>(kMin + 1);
        ++anzahl[kMin];
        --anzahl[kMax];
        vorigesD = d;
    }
}

void TeamsVerzahnen(TSpielerListe& liste) {
    const size_t n = liste.size();
    // There is one slot more than teams 0..highest. The extra slot never matches a player, so it
    // is marked exhausted on its first visit and skipped from then on.
    const size_t teamZahl = static_cast<size_t>(TeamAnzahlBestimmen(liste)) + 2;
    std::vector<bool> erschoepft(teamZahl, false);
    std::vector<bool> platziert(n, false);
    TSpielerListe ergebnis;
    ergebnis.reserve(n);
    size_t t = 0;
    auto naechstesTeam = [&] {
        do {
            t = (t + 1) % teamZahl;
        } while (erschoepft[t]);
    };
    // Starts at team 0 and moves on one team after each placement, taking each team's players in
    // list order. With A(0), B(1), C(1), D(2), the result is A, B, D, C: after D, the empty extra
    // slot and the emptied team 0 are exhausted in turn, then C fills team 1's next turn.
    for (size_t p = 0; p < n; ++p) {
        bool gesetzt = false;
        while (!gesetzt) {
            for (size_t i = 0; i < n && !gesetzt; ++i) {
                if (!platziert[i] && TeamIndex(liste[i].team) == t) {
                    ergebnis.push_back(liste[i]);
                    platziert[i] = true;
                    gesetzt = true;
                }
            }
            if (!gesetzt) {
                erschoepft[t] = true;
                // Once every slot is exhausted, the result is final.
                if (std::all_of(erschoepft.begin(), erschoepft.end(), [](bool e) { return e; })) {
                    liste = std::move(ergebnis);
                    return;
                }
            }
            naechstesTeam();
        }
    }
    liste = std::move(ergebnis);
}

namespace {

// The seat count, raised to the highest seated colour + 1: a one-seat board of
// colour 1 has two colour slots.
void FarbAnzahlSetzen(TTandemBrett& spiel, int32_t brett) {
    TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    int32_t anzahl = b.sitzAnzahl;
    for (int32_t index : b.sitze) {
        if (!SpielerIndexGueltig(spiel, index)) continue;
        anzahl = std::max<int32_t>(anzahl, spiel.spieler[static_cast<size_t>(index)].farbe + 1);
    }
    b.farbAnzahl = static_cast<uint8_t>(anzahl);
}

// Four seats per board: the colour this team has used least, preferring one not
// yet taken on the board.
int8_t VierFarbeWaehlen(const std::array<int32_t, 4>& benutzt, const std::array<bool, 4>& vergeben,
                        int32_t sitz) {
    // min_element returns the first lowest count, so ties go to the lower colour. With benutzt {1,
    // 0, 0, 2} and colour 1 taken, colour 1 is lowest but taken, so the scan picks colour 2. If
    // all four are taken, the seat number is used.
    size_t farbe =
        static_cast<size_t>(std::min_element(benutzt.begin(), benutzt.end()) - benutzt.begin());
    if (!vergeben[farbe]) return static_cast<int8_t>(farbe);
    int32_t beste = -1;
    for (size_t c = 0; c < 4; ++c) {
        if (!vergeben[c] && (beste < 0 || benutzt[c] < benutzt[static_cast<size_t>(beste)])) {
            beste = static_cast<int32_t>(c);
        }
    }
    return static_cast<int8_t>(beste >= 0 ? beste : sitz);
}

// Seat list and seat points of a board that receives `sitze` players.
void BrettOeffnen(TBrett& brett, int32_t sitze) {
    brett.sitzAnzahl = static_cast<int8_t>(sitze);
    brett.farbAnzahl = static_cast<uint8_t>(sitze);
    // -1 marks a seat not yet filled.
    brett.sitze.assign(static_cast<size_t>(sitze), -1);
    brett.sitzPunkte.assign(static_cast<size_t>(sitze), 0.0);
}

}  // namespace

void SpielerVerteilen(TTandemBrett& spiel) {
    const auto n = static_cast<int32_t>(spiel.spieler.size());
    // With no players, the boards are left as they were.
    if (n == 0) return;
    const bool vierer = spiel.optionen.Viererschach;
    const int32_t proBrett = vierer ? 4 : 2;
    // Seat numbers are indices into the match's list; renumbering keeps a list
    // whose numbers came from elsewhere from pointing outside it.
    for (int32_t k = 0; k < n; ++k) spiel.spieler[static_cast<size_t>(k)].sitzNummer = k;
    // Never fewer boards than the players need.
    const int32_t noetig = (n + proBrett - 1) / proBrett;
    // 5 players in two-player chess need 3 boards, even if BrettAnzahl is 1. brettAnzahl is capped
    // at 127 to fit int8_t; the board vector is not capped.
    const int32_t bretter = std::max<int32_t>(spiel.optionen.BrettAnzahl, noetig);
    spiel.bretter.resize(static_cast<size_t>(bretter));
    spiel.brettAnzahl = static_cast<int8_t>(std::min(bretter, 127));

    TSpielerListe verzahnt = spiel.spieler;
    // The copy only decides the order. Its sitzNummer values, set just above, lead back to the
    // match's own players, and those are the ones changed.
    TeamsVerzahnen(verzahnt);
    std::vector<std::array<int32_t, 4>> benutzt(
        static_cast<size_t>(TeamAnzahlBestimmen(verzahnt)) + 1, std::array<int32_t, 4>{});
    std::array<bool, 4> vergeben{};
    for (int32_t i = 0; i < static_cast<int32_t>(verzahnt.size()); ++i) {
        const int32_t index = verzahnt[static_cast<size_t>(i)].sitzNummer;
        TSpieler& p = spiel.spieler[static_cast<size_t>(index)];
        TBrett& brett = spiel.bretter[static_cast<size_t>(i / proBrett)];
        const int32_t sitz = i % proBrett;
        if (sitz == 0) {
            // A last, partly filled board gets only the remaining players. 5 players in two-player
            // chess leave one seat on board 2 (i = 4, n - i = 1).
            BrettOeffnen(brett, (n % proBrett != 0 && n - i < proBrett) ? n - i : proBrett);
            vergeben = {};
        }
        brett.sitze[static_cast<size_t>(sitz)] = index;
        p.brett = static_cast<int8_t>(i / proBrett);
        if (vierer) {
            std::array<int32_t, 4>& teamBenutzt = benutzt[TeamIndex(p.team)];
            const int8_t farbe = VierFarbeWaehlen(teamBenutzt, vergeben, sitz);
            p.farbe = farbe;
            ++teamBenutzt[static_cast<size_t>(farbe)];
            vergeben[static_cast<size_t>(farbe)] = true;
            p.armeePosition = spiel.optionen.Aufstellung;
        } else {
            // ((i + 1) / 2) % 2 gives 0, 1, 1, 0, 0, 1 for i = 0..5, so the seat holding colour 0
            // alternates from board to board.
            p.farbe = static_cast<int8_t>(((i + 1) / 2) % 2);
            p.armeePosition = 0;
        }
    }
    // FarbAnzahlSetzen runs before the exchange, which recomputes it for the boards it swaps.
    // Directions come last because they follow the final colours.
    for (int32_t b = 0; b < bretter; ++b) FarbAnzahlSetzen(spiel, b);
    for (int32_t b = 0; b < bretter; ++b) FarbenTauschen(spiel, b);
    for (int32_t b = 0; b < bretter; ++b) RichtungenSetzen(spiel, b);
}

void FarbenTauschen(TTandemBrett& spiel, int32_t brett) {
    if (!spiel.optionen.FarbenUmkehren || !BrettIndexGueltig(spiel, brett)) return;
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    // A one-seat board keeps its colour.
    if (b.sitzAnzahl < 2) return;
    for (int32_t index : b.sitze) {
        if (!SpielerIndexGueltig(spiel, index)) continue;
        TSpieler& s = spiel.spieler[static_cast<size_t>(index)];
        // XOR 1 swaps colour 0 with 1 and colour 2 with 3.
        if (s.farbe >= 0 && s.farbe <= 3) s.farbe = static_cast<int8_t>(s.farbe ^ 1);
    }
    // 0, 1, 2 become 1, 0, 3: colour 3 needs a fourth colour slot.
    FarbAnzahlSetzen(spiel, brett);
}

void RichtungenSetzen(TTandemBrett& spiel, int32_t brett) {
    if (!BrettIndexGueltig(spiel, brett)) return;
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    // Side by side needs four-player chess with Aufstellung 3; otherwise each direction follows
    // the colour.
    const bool nebeneinander = spiel.optionen.Viererschach && spiel.optionen.Aufstellung == 3;
    // Side by side: two players share each long side, one on each half.
    static constexpr std::array<uint8_t, 3> dreiSitze{1, 0, 2};
    static constexpr std::array<uint8_t, 4> vierSitze{1, 1, 2, 2};
    for (size_t k = 0; k < b.sitze.size(); ++k) {
        if (!SpielerIndexGueltig(spiel, b.sitze[k])) continue;
        TSpieler& s = spiel.spieler[static_cast<size_t>(b.sitze[k])];
        if (!nebeneinander) {
            s.richtung = Bauernrichtung(s.farbe);
            continue;
        }
        // Even seats move toward +y and odd seats toward -y. The army position, replacing the one
        // SpielerVerteilen set, comes from the seat: three seats give 1, 0, 2, four seats give 1,
        // 1, 2, 2, and any other count gives 0.
        s.richtung = k % 2 == 0 ? TPunkt{0, 1} : TPunkt{0, -1};
        if (b.sitze.size() == 3) {
            s.armeePosition = dreiSitze[k];
        } else if (b.sitze.size() == 4) {
            s.armeePosition = vierSitze[k];
        } else {
            s.armeePosition = 0;
        }
    }
}

}  // namespace zorvan
