#pragma once
// The records of a running match: the match with its boards, pieces, seated
// players and move lists. Every container is a value type, so assigning or
// passing a record by value is a deep copy; the computer player and every trial
// move work on such copies, so the grids are flat and nothing is allocated per
// square. `TTandemBrett` holds the parts `TTandemDaten` and `TTandemBrettSonder`
// (its dark grid `TTandemDunkel`) as its own fields, from `spielerAnzahl` on.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/optionen.h"
#include "util/punkte.h"

namespace zorvan {

// Piece kinds (`TFigurArt`).
using TFigurArt = uint8_t;
inline constexpr TFigurArt Bauer = 0;
inline constexpr TFigurArt Springer = 1;
inline constexpr TFigurArt Laeufer = 2;
inline constexpr TFigurArt Turm = 3;
inline constexpr TFigurArt Dame = 4;
inline constexpr TFigurArt Koenig = 5;

// Match phases (`TSpielPhase`).
using TSpielPhase = uint8_t;
inline constexpr TSpielPhase PhaseLaeuft = 0;
inline constexpr TSpielPhase PhaseNichtGestartet = 1;
inline constexpr TSpielPhase PhasePausiert = 2;
inline constexpr TSpielPhase PhaseBeendet = 3;
inline constexpr TSpielPhase PhaseKeinSpiel = 4;
inline constexpr TSpielPhase PhaseServerVerloren = 5;

// Player states (`TSpielerZustand`), texts in rules/vokabular.h.
using TSpielerZustand = uint8_t;
inline constexpr TSpielerZustand ZustandSchachmatt = 0;
inline constexpr TSpielerZustand Zustand50Zuege = 1;
inline constexpr TSpielerZustand ZustandPatt = 2;
inline constexpr TSpielerZustand ZustandRemis = 3;
inline constexpr TSpielerZustand ZustandAufgegeben = 4;
inline constexpr TSpielerZustand ZustandZugwiederholung = 5;
inline constexpr TSpielerZustand ZustandReklamiert = 6;
inline constexpr TSpielerZustand ZustandZeitAbgelaufen = 7;
inline constexpr TSpielerZustand ZustandSpielt = 8;
inline constexpr TSpielerZustand ZustandPassiv = 9;
inline constexpr TSpielerZustand ZustandGewonnen = 10;
inline constexpr TSpielerZustand ZustandVerloren = 11;

// 16-bit sets of states: bit v stands for state v.
using TZustandsMenge = uint16_t;
constexpr TZustandsMenge ZustandsBit(TSpielerZustand z) {
    return z < 16 ? static_cast<TZustandsMenge>(1u << z) : 0;
}
inline constexpr TZustandsMenge ZustaendeVerloren =
    ZustandsBit(0) | ZustandsBit(4) | ZustandsBit(6) | ZustandsBit(7) | ZustandsBit(11);
inline constexpr TZustandsMenge ZustaendeGewonnen = ZustandsBit(10);
inline constexpr TZustandsMenge ZustaendeRemis =
    ZustandsBit(1) | ZustandsBit(2) | ZustandsBit(3) | ZustandsBit(5);
constexpr bool ZustandIn(TSpielerZustand z, TZustandsMenge menge) {
    return (ZustandsBit(z) & menge) != 0;
}

// Move types (`TZugArt`) and move flags (`TZugFlags`).
using TZugArt = uint8_t;
inline constexpr TZugArt ZugArtUnbestimmt = 0;
inline constexpr TZugArt ZugArtBrett = 1;
inline constexpr TZugArt ZugArtEinsetzen = 2;
inline constexpr TZugArt ZugArtZauber = 3;

using TZugFlags = uint16_t;
inline constexpr TZugFlags FlagSchach = 1;
inline constexpr TZugFlags FlagMatt = 2;
inline constexpr TZugFlags FlagSchlag = 4;
inline constexpr TZugFlags FlagUmwandlung = 8;
inline constexpr TZugFlags FlagRochade = 16;
inline constexpr TZugFlags FlagEnPassant = 32;
inline constexpr TZugFlags FlagNeueRunde = 64;
inline constexpr TZugFlags FlagEinsetzen = 128;
inline constexpr TZugFlags FlagZauber = 256;

struct TZugFeld {
    int8_t brett = -1;
    int32_t x = -1;
    int32_t y = -1;
    bool inHand = false;  // the square is a tray position (colour, kind)

    friend bool operator==(const TZugFeld&, const TZugFeld&) = default;
};

struct TZug {
    int32_t index = -1;  // position in the list that holds this copy
    int8_t art = 0;      // kind of the moving piece
    int32_t spieler = -1;
    int8_t farbe = -1;
    TZugArt typ = ZugArtUnbestimmt;
    TZugFeld von;
    TZugFeld nach;
    TZugFlags flags = 0;
    int8_t anderesBrett = -1;     // board of a piece taken for a promotion
    int32_t umwandlungsArt = -1;  // kind chosen for a promotion (1..4)
    int32_t anderesX = -1;        // square of that piece on the other board
    int32_t anderesY = -1;

    friend bool operator==(const TZug&, const TZug&) = default;
};

// A move list; `anzahl` always equals zuege.size().
struct TMitschrift {
    int32_t anzahl = 0;
    std::vector<TZug> zuege;

    friend bool operator==(const TMitschrift&, const TMitschrift&) = default;
};

struct TFigur {
    bool existiert = false;
    int16_t slot = -1;  // own index in the board's figure array
    TFigurArt art = 255;
    uint8_t farbe = 255;
    uint8_t brett = 255;
    uint8_t besitzer = 255;  // player index
    int32_t x = -1;          // for a piece in hand: its tray place (colour, kind)
    int32_t y = -1;
    bool geschlagen = false;
    bool inHand = false;
    TMitschrift mitschrift;  // moves of this piece; empty = never moved
    // Role play.
    uint8_t angriff = 0;
    uint8_t verteidigung = 0;
    uint8_t lebenspunkte = 0;
    uint8_t maxLebenspunkte = 0;
    uint8_t stufe = 0;
    uint8_t bauernUebrig = 0;   // pawns this king may still create
    uint8_t zauberZustand = 0;  // 0 normal, 1 petrified

    friend bool operator==(const TFigur&, const TFigur&) = default;
};

// The header that a board shares with the computer player's compact board.
struct TBrettKopf {
    uint8_t rundenFarbe = 255;  // the colour that opens each round
    int32_t rundenNummer = 0;
    int16_t figurAnzahl = 0;  // length of the figure array
    int8_t sitzAnzahl = 0;
    uint8_t farbAnzahl = 0;  // seat count raised to the highest seated colour + 1
    int32_t breite = 0;      // columns
    int32_t hoehe = 0;       // rows
    uint8_t tandem = 0;
    uint8_t viererschach = 0;

    friend bool operator==(const TBrettKopf&, const TBrettKopf&) = default;
};

using TSpielerIndexListe = std::vector<int32_t>;

struct TBrett : TBrettKopf {
    bool benutzt = false;
    bool laeuft = false;
    bool beendet = false;
    int8_t brettIndex = -1;
    TSpielerIndexListe sitze;  // seat -> player index
    std::vector<TFigur> figuren;
    int32_t amZug = 0;  // player index, -1 none
    std::vector<double> sitzPunkte;
    TMitschrift mitschrift;
    // Figure slot on each square, -1 empty; column by column: index x * hoehe + y.
    std::vector<int16_t> feld;

    // The caller makes sure (x, y) lies on the board.
    int16_t& feldAn(int32_t x, int32_t y) { return feld[static_cast<size_t>(x * hoehe + y)]; }
    int16_t feldAn(int32_t x, int32_t y) const { return feld[static_cast<size_t>(x * hoehe + y)]; }

    friend bool operator==(const TBrett&, const TBrett&) = default;
};

struct TSpieler {
    std::string name;
    int32_t uhr = 0;            // remaining seconds
    TPunkt richtung{0, 0};      // pawn direction
    uint8_t armeePosition = 0;  // 0 centre, 1 left, 2 right, 4 cross
    int8_t brett = -1;
    int8_t farbe = -1;
    int8_t team = -1;         // 0 = no team
    int32_t sitzNummer = -1;  // his index in the player list
    int32_t lobbyId = -1;
    double wertung = -1.0;  // rating; strength for a computer player
    std::string code;       // 32-character identity code
    TSpielerZustand zustand = ZustandPassiv;
    uint8_t remisAngebot = 0;  // 0 none, 1 offered, 2 declined, 3 accepted, 4 open to him
    bool computer = false;
    double wertungsAenderung = 0.0;
    double teamAnteil = 0.0;
    int16_t schachAnzahl = 0;  // checks suffered
    TPunkt koenigsFeld{-1, -1};
    int32_t zuegeGemacht = 0;

    friend bool operator==(const TSpieler&, const TSpieler&) = default;
};

using TSpielerListe = std::vector<TSpieler>;
using TTeamListe = std::vector<TSpielerListe>;  // entry t: players of team t

// Dark chess: per player, which squares he sees. Flat: index
// (spieler * breite + x) * hoehe + y.
struct TTandemDunkel {
    int32_t spielerAnzahl = 0;
    int32_t breite = 0;
    int32_t hoehe = 0;
    std::vector<uint8_t> sichtbar;  // 0/1

    bool leer() const { return sichtbar.empty(); }
    // The caller checks player and square.
    uint8_t& an(int32_t spieler, int32_t x, int32_t y) {
        return sichtbar[static_cast<size_t>((spieler * breite + x) * hoehe + y)];
    }
    uint8_t an(int32_t spieler, int32_t x, int32_t y) const {
        return sichtbar[static_cast<size_t>((spieler * breite + x) * hoehe + y)];
    }

    friend bool operator==(const TTandemDunkel&, const TTandemDunkel&) = default;
};

// Sized [spielerAnzahl][breite][hoehe], every square invisible.
void DunkelAnlegen(TTandemDunkel& dunkel, int32_t spielerAnzahl, int32_t breite, int32_t hoehe);

struct TTandemBrett {
    std::vector<TBrett> bretter;
    TSpielerListe spieler;
    TSpielOptionen optionen;
    int8_t spielerAnzahl = 0;
    int8_t brettAnzahl = 0;
    int8_t teamAnzahl = 0;  // highest team number among the players
    double wertungsBasis = 1000.0;
    double wertungK = 30.0;          // rating factor
    double wertungD = 400.0;         // rating scale
    std::vector<double> teamPunkte;  // index = team number 0..4
    TMitschrift mitschrift;
    TSpielPhase phase = PhaseNichtGestartet;
    TTandemDunkel dunkel;  // only with NurBetretbareSichtbar

    friend bool operator==(const TTandemBrett&, const TTandemBrett&) = default;
};

struct TBewerteterZug {
    TZug zug;
    double bewertung = 0.0;

    friend bool operator==(const TBewerteterZug&, const TBewerteterZug&) = default;
};

// Search pattern for pieces; the default matches every existing piece that is
// not captured.
struct TFigurFilter {
    bool mussExistieren = true;
    bool besitzerBenutzen = false;
    int32_t besitzer = -1;
    bool artBenutzen = false;
    int32_t art = -1;
    bool brettBenutzen = false;
    int32_t brett = -1;
    bool feldBenutzen = false;
    TPunkt feld{-1, -1};
    bool inHandBenutzen = false;
    int32_t inHand = -1;
    bool geschlagenBenutzen = true;
    int32_t geschlagen = 0;
};

struct TSpielerFilter {
    bool aktiv = true;
    bool teamBenutzen = false;
    int32_t team = -1;
    bool zustandBenutzen = false;
    int32_t zustand = -1;
    bool brettBenutzen = false;
    int32_t brett = -1;
    bool farbeBenutzen = false;
    int32_t farbe = -1;
};

using TFlaeche = std::vector<TPunkt>;

// Pieces on other boards that may be taken for a promotion.
struct TBrettKandidaten {
    int32_t brett = -1;
    int32_t anzahl = 0;
};
struct TFigurEinsetzInformation {
    int32_t kandidatenAnzahl = 0;
    int32_t besteBrett = -1;
    TPunkt besteFeld{-1, -1};
    int32_t bretterMitKandidaten = 0;
    std::vector<TBrettKandidaten> bretter;
};

// Pawn direction by colour; (0, 0) for a colour outside 0..3.
TPunkt Bauernrichtung(int32_t farbe);

// Init and copy routines. Copies take the destination first and carry every field.
void SpielLeeren(TTandemBrett& spiel);  // options and dark grid stay
void SpielKopieren(TTandemBrett& ziel, const TTandemBrett& quelle);
void BrettInit(TBrett& brett);
void BrettKopieren(TBrett& ziel, const TBrett& quelle);
void FigurInit(TFigur& figur);
void FigurKopieren(TFigur& ziel, const TFigur& quelle);
void SpielerInit(TSpieler& spieler);
void SpielerKopieren(TSpieler& ziel, const TSpieler& quelle);
void SpielerListeKopieren(TSpielerListe& ziel, const TSpielerListe& quelle);
void ZugInit(TZug& zug);
void ZugKopieren(TZug& ziel, const TZug& quelle);
void MitschriftLeeren(TMitschrift& mitschrift);
void MitschriftKopieren(TMitschrift& ziel, const TMitschrift& quelle);
void BewerteterZugInit(TBewerteterZug& zug);
void FigurFilterInit(TFigurFilter& filter);
void SpielerFilterInit(TSpielerFilter& filter);
void FlaecheAnhaengen(TFlaeche& ziel, const TFlaeche& quelle);

// 0 on the board, 1 in hand, 2 gone (does not exist or captured).
uint8_t FigurStatus(const TFigur& figur);

}  // namespace zorvan
