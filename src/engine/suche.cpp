#include "engine/suche.h"

#include <algorithm>

#include "engine/kizuege.h"
#include "rules/schach.h"
#include "rules/zielfelder.h"

namespace zorvan {

namespace {

// Room for every candidate the board's figures can have, so that a depth's
// list never grows during the search.
size_t ListenKapazitaet(const TKiBrett& brett) {
    size_t n = 0;
    for (const TKiFigur& f : brett.figuren) {
        if (!f.existiert || f.status == KiWeg) continue;
        n += f.status == KiInHand ? static_cast<size_t>(brett.breite * brett.hoehe)
                                  : static_cast<size_t>(std::max<int32_t>(
                                        ZielFelderMaximum({brett.breite, brett.hoehe}, f.art), 0));
    }
    return n;
}

// The legal moves of the seat to move, in generation order.
void LegaleZuege(const TKiBrett& brett, TZugListe& liste) {
    liste.clear();
    ZuegeErzeugen(brett, liste, brett.amZug);
    std::erase_if(liste, [&](const TKiZug& z) { return !ZugGueltigKi(brett, z, KiAmZug); });
}

// A kept entry is searched only when it still fits the board: its figure on
// its source and the captured figure on its target.
bool EintragPasst(const TKiBrett& brett, const TKiZug& zug) {
    if (!KiZugMachbar(brett, zug)) return false;
    const TKiFigur& f = brett.figuren[static_cast<size_t>(zug.figur)];
    const uint8_t status = zug.typ == ZugArtEinsetzen ? KiInHand : KiAufBrett;
    return f.existiert && f.status == status && f.x == zug.vonX && f.y == zug.vonY &&
           AktiveFigurAuf(brett, {zug.nachX, zug.nachY}) == zug.geschlagen;
}

// Keys: the value of the position after each move for the evaluating colour,
// the turn left where it is.
void Ordnen(TKiSuche& suche, int32_t farbe, int32_t tiefe, bool absteigend) {
    const TZugListe& liste = suche.zuege[static_cast<size_t>(tiefe)];
    auto& paare = suche.schluessel[static_cast<size_t>(tiefe)];
    paare.resize(liste.size());
    suche.StandAufnehmen(farbe);
    for (size_t i = 0; i < liste.size(); ++i) {
        ZugMachenKi(suche.brett, liste[i], false);
        paare[i] = {static_cast<int64_t>(i), suche.BewertenNach(farbe, liste[i])};
        ZugZuruecknehmenKi(suche.brett, liste[i], false);
    }
    RangSortierenReal(!absteigend, static_cast<int32_t>(paare.size()), paare, suche.rangPuffer);
}

// Below depth 2 the children are leaves, scored against the record Ordnen
// made of this node's position.
double Kind(TKiSuche& suche, int32_t farbe, int32_t tiefe, const TKiZug& zug, double oben,
            double unten) {
    ZugMachenKi(suche.brett, zug, true);
    const double v = tiefe < 2 ? suche.BewertenNach(farbe, zug)
                               : AlphaBeta(suche, farbe, tiefe - 1, oben, unten);
    ZugZuruecknehmenKi(suche.brett, zug, true);
    return v;
}

// The player's compact board and colour; false when the player, his board or
// the seat of his colour is not valid.
bool SpielerBrett(const TTandemBrett& spiel, int32_t spieler, TKiBrett& brett, int32_t& farbe) {
    if (!SpielerIndexGueltig(spiel, spieler)) return false;
    const TSpieler& s = spiel.spieler[static_cast<size_t>(spieler)];
    if (!BrettIndexGueltig(spiel, s.brett)) return false;
    if (spiel.bretter[static_cast<size_t>(s.brett)].figurAnzahl < 1) return false;
    if (!KiBrettBauen(spiel, brett, s.brett)) return false;
    farbe = s.farbe;
    return SitzBesetzt(brett, farbe) && brett.sitze[static_cast<size_t>(farbe)].spieler == spieler;
}

}  // namespace

TKiSuche::TKiSuche(const TKiBrett& b, TKiSuchSteuerung* s) : brett(b), steuerung(s) {
    // A stop belongs to the search it ended; the counters run on.
    if (steuerung != nullptr) steuerung->abgebrochen = false;
}

double TKiSuche::Bewerten(int32_t farbe) {
    if (steuerung != nullptr) ++steuerung->bewertungen;
    return StatischeBewertung(brett, farbe, bewertungsPuffer);
}

void TKiSuche::StandAufnehmen(int32_t farbe) {
    StandBewerten(brett, farbe, bewertungsPuffer);
}

double TKiSuche::BewertenNach(int32_t farbe, const TKiZug& zug) {
    if (steuerung != nullptr) ++steuerung->bewertungen;
    return BewertungNachZug(brett, farbe, zug, bewertungsPuffer);
}

bool TKiSuche::Abbrechen() {
    if (steuerung == nullptr) return false;
    if ((steuerung->abbruch != nullptr && steuerung->abbruch->load(std::memory_order_relaxed)) ||
        (steuerung->knotenGrenze > 0 && steuerung->knoten >= steuerung->knotenGrenze) ||
        FristVorbei()) {
        steuerung->abgebrochen = true;
    }
    return steuerung->abgebrochen;
}

bool TKiSuche::FristVorbei() {
    if (!steuerung->frist || steuerung->bewertungen < naechsteFrage_) return false;
    naechsteFrage_ = steuerung->bewertungen + KiFristTakt;
    return steuerung->frist();
}

void TKiSuche::EbenenAnlegen(int32_t tiefe) {
    const auto n = static_cast<size_t>(std::max(tiefe, 0)) + 1;
    if (zuege.size() >= n) return;
    const size_t kapazitaet = ListenKapazitaet(brett);
    while (zuege.size() < n) {
        zuege.emplace_back().reserve(kapazitaet);
        schluessel.emplace_back().reserve(kapazitaet);
    }
}

double AlphaBeta(TKiSuche& suche, int32_t farbe, int32_t tiefe, double oben, double unten) {
    if (GleichesTeam(SitzTeam(suche.brett, farbe), SitzTeam(suche.brett, suche.brett.amZug))) {
        return MaxKnoten(suche, farbe, tiefe, oben, unten);
    }
    return MinKnoten(suche, farbe, tiefe, oben, unten);
}

namespace {

// Fail-hard: a child that reaches the bound returns the bound at once. A
// maximising node raises its lower bound, a minimising node lowers its upper
// bound; both order their moves best first for their side.
template <bool Max>
double Knoten(TKiSuche& suche, int32_t farbe, int32_t tiefe, double oben, double unten) {
    if (suche.Abbrechen()) return Max ? unten : oben;
    if (suche.steuerung != nullptr) {
        ++suche.steuerung->knoten;
        if (Max) ++suche.steuerung->maxKnoten;
    }
    if (tiefe <= 0) return suche.Bewerten(farbe);
    suche.EbenenAnlegen(tiefe);
    LegaleZuege(suche.brett, suche.zuege[static_cast<size_t>(tiefe)]);
    Ordnen(suche, farbe, tiefe, Max);
    const TZugListe& liste = suche.zuege[static_cast<size_t>(tiefe)];
    for (const TRealPaar& paar : suche.schluessel[static_cast<size_t>(tiefe)]) {
        const double v =
            Kind(suche, farbe, tiefe, liste[static_cast<size_t>(paar.index)], oben, unten);
        if (suche.Abbrechen()) return Max ? unten : oben;
        if (Max) {
            if (v >= oben) return oben;
            if (v > unten) unten = v;
        } else {
            if (v <= unten) return unten;
            if (v < oben) oben = v;
        }
    }
    return Max ? unten : oben;
}

}  // namespace

double MaxKnoten(TKiSuche& suche, int32_t farbe, int32_t tiefe, double oben, double unten) {
    return Knoten<true>(suche, farbe, tiefe, oben, unten);
}

double MinKnoten(TKiSuche& suche, int32_t farbe, int32_t tiefe, double oben, double unten) {
    return Knoten<false>(suche, farbe, tiefe, oben, unten);
}

double Wurzelsuche(const TKiBrett& brett, TKiSuchParameter& parameter, TZugAuswahl& zuege,
                   TKiSuchSteuerung* steuerung) {
    TKiSuche suche(brett, steuerung);
    const int32_t farbe = parameter.spieler;
    suche.brett.amZug = static_cast<int8_t>(farbe);
    // Scores go into a copy: a stopped search leaves the caller's list as it was.
    TZugAuswahl arbeit = zuege;
    if (arbeit.empty()) {
        TZugListe kandidaten;
        if (ZuegeErzeugen(suche.brett, kandidaten, farbe) == 0) return KiKeinZugWert;
        for (const TKiZug& zug : kandidaten) {
            if (ZugGueltigKi(suche.brett, zug, KiAmZug)) arbeit.push_back({zug, 1, KiUngesucht});
        }
    }
    for (TKiZugWahl& eintrag : arbeit) {
        if (!EintragPasst(suche.brett, eintrag.zug)) {
            eintrag.bewertung = KiUngesucht;
            continue;
        }
        ZugMachenKi(suche.brett, eintrag.zug, true);
        eintrag.bewertung =
            AlphaBeta(suche, farbe, parameter.tiefe, parameter.oben, parameter.unten);
        ZugZuruecknehmenKi(suche.brett, eintrag.zug, true);
        if (suche.Abbrechen()) return zuege.empty() ? KiKeinZugWert : zuege.front().bewertung;
    }
    ZugAuswahlSortieren(arbeit);
    zuege = std::move(arbeit);
    return zuege.empty() ? KiKeinZugWert : zuege.front().bewertung;
}

double BesterZug(const TTandemBrett& spiel, TKiSuchParameter& parameter, TZugAuswahl& zuege,
                 TKiSuchSteuerung* steuerung) {
    TKiBrett brett;
    int32_t farbe = -1;
    if (!SpielerBrett(spiel, parameter.spieler, brett, farbe)) return 0.0;
    const uint8_t spieler = parameter.spieler;
    parameter.spieler = static_cast<uint8_t>(farbe);
    const double ergebnis = Wurzelsuche(brett, parameter, zuege, steuerung);
    parameter.spieler = spieler;
    return ergebnis;
}

double Bewertung(const TTandemBrett& spiel, int32_t spieler, int32_t tiefe,
                 TKiSuchSteuerung* steuerung) {
    TKiBrett brett;
    int32_t farbe = -1;
    if (!SpielerBrett(spiel, spieler, brett, farbe)) return 0.0;
    TKiSuche suche(brett, steuerung);
    if (tiefe < 1) return suche.Bewerten(farbe);
    suche.brett.amZug = static_cast<int8_t>(farbe);
    return AlphaBeta(suche, farbe, tiefe, KiObereGrenze, KiUntereGrenze);
}

}  // namespace zorvan
