#pragma once
// The chart record: what a diagram shows, in which colours, over which
// ranges, and with which fit. The drawing takes it by value.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fit/anpassung.h"
#include "fit/modelle.h"
#include "fit/wertepaar.h"
#include "fit/zahltext.h"
#include "util/punkte.h"

namespace zorvan {

// A dashed marker line with its label.
struct TTrennung {
    uint8_t Art = 0;  // 0 vertical at x = Position, 1 horizontal at y = Position, others not drawn
    double Position = 0.0;
    std::string Text;
    bool Gegenlinie = false;  // with a fit: add the other kind through the curve point

    friend bool operator==(const TTrennung&, const TTrennung&) = default;
};

struct TDiagramm {
    std::string Titel;
    bool Verbinden = false;     // join the points in ascending x
    bool Beschriftung = false;  // titles, axes, scale, marker lines and the wide margin
    bool OhneSkala = false;     // no ticks and tick numbers
    bool OhnePunkte = false;    // no point squares; the curve takes the point colour
    bool Fehlerbalken = false;
    int32_t Punktfarbe = 0x0000FF;  // colours are 0x00BBGGRR
    int32_t Linienfarbe = 0x000000;
    int32_t Hintergrundfarbe = 0xFFFFFF;
    int8_t DatenOrdnung = 0;  // > 0 integrate Y that often, < 0 differentiate
    TPunkt Stellen{3, 3};     // decimals of the x and y tick numbers (low byte)
    TAnpassungsEinstellungen Anpassung;
    std::string XAchsenTitel;
    std::string YAchsenTitel;
    TKoeffizientenNamen Namen;  // x name, y name, two spare
    bool XMinFest = false;
    bool XMaxFest = false;
    bool YMinFest = false;
    bool YMaxFest = false;
    double XMin = 0.0;
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;
    uint8_t TrennungAnzahl = 0;  // kept equal to the length of Trennungen
    std::vector<TTrennung> Trennungen;
    TZahlenformat Zahlenformat;
    TAnpassungsOptionen Optionen;
    bool TangenteZeigen = false;
    double TangentenX = 0.0;
    bool FormelZeigen = false;
    bool ErgebnisKastenZeigen = false;  // box instead of the formula line
    bool QuadratZeigen = false;         // mean squared residual in the box
    int8_t PunktStufe = 0;              // half-size of the squares 5 - PunktStufe / 2
    TWertepaar Fadenkreuz;              // also the box's top left corner
    TWertepaar LogBasis;                // a base above 1e-18 makes the axis logarithmic
    bool Tausenderskalierung = false;

    friend bool operator==(const TDiagramm&, const TDiagramm&) = default;
};

// Every field from a parameter. The markers are the first TrennungAnzahl of
// the list; a count beyond the list is cut to its length.
TDiagramm DiagrammErzeugen(
    bool verbinden, bool beschriftung, bool ohneSkala, bool ohnePunkte, bool tausenderskalierung,
    bool ausreisserFiltern, bool fehlerbalken, int32_t punktfarbe, int32_t linienfarbe,
    int32_t hintergrundfarbe, int8_t datenOrdnung, int8_t punktStufe, double ausreisserProzent,
    double tangentenX, uint8_t modell, const std::string& titel, const std::string& xAchsenTitel,
    const std::string& yAchsenTitel, const std::string& name0, const std::string& name1,
    const std::string& name2, const std::string& name3, bool xMinFest, bool xMaxFest, bool yMinFest,
    bool yMaxFest, bool startwerteVorgeben, bool tangenteZeigen, bool formelZeigen,
    bool ergebnisKastenZeigen, bool quadratZeigen, const std::array<double, 8>& startKoeffizienten,
    double xMin, double xMax, double yMin, double yMax, double xFehler, double yFehler,
    uint8_t trennungAnzahl, std::span<const TTrennung> trennungen, TZahlenformat zahlenformat,
    TAnpassungsOptionen optionen, uint8_t fehlerModus,
    const TKoeffizientenMenge& festeKoeffizienten, TWertepaar fadenkreuz, TWertepaar logBasis,
    TPunkt stellen);

// No fit, no error bars, linear axes, automatic ranges, ticks with 3 decimals.
TDiagramm DiagrammMitTrennungen(bool verbinden, bool beschriftung, bool ohneSkala, bool ohnePunkte,
                                bool tausenderskalierung, int32_t punktfarbe, int32_t linienfarbe,
                                int32_t hintergrundfarbe, int8_t datenOrdnung, int8_t punktStufe,
                                const std::string& xAchsenTitel, const std::string& yAchsenTitel,
                                uint8_t trennungAnzahl, std::span<const TTrennung> trennungen,
                                TZahlenformat zahlenformat);

// As above with points shown, no scaling, the data as given, no markers and
// the number format (3, 2, false).
TDiagramm DiagrammMitFarben(bool verbinden, bool beschriftung, bool ohneSkala, int8_t punktStufe,
                            int32_t punktfarbe, int32_t linienfarbe, int32_t hintergrundfarbe,
                            const std::string& xAchsenTitel, const std::string& yAchsenTitel);

// Red squares of half-size 5, black lines, white background.
TDiagramm StandardDiagramm(bool verbinden, bool beschriftung, bool ohneSkala,
                           const std::string& xAchsenTitel, const std::string& yAchsenTitel);

}  // namespace zorvan
