/*
 * Builds TDiagramm records from flat parameter lists. DiagrammErzeugen copies each parameter into
 * its field and cuts the marker list to the given count. The shorter builders fix more and more
 * values and pass on down the chain StandardDiagramm → DiagrammMitFarben → DiagrammMitTrennungen →
 * DiagrammErzeugen. Every result is built fresh and returned, with no state shared between calls.
 */
#include "diagram/diagramm.h"

#include <algorithm>

namespace zorvan {

// The parameters are not in field order; punktStufe, for example, is the twelfth argument but is
// stored near the end. A caller passing arguments by position must follow the declaration exactly,
// as DiagrammMitTrennungen does with its long run of literals.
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
    TPunkt stellen) {
    TDiagramm d;
    d.Titel = titel;
    d.Verbinden = verbinden;
    d.Beschriftung = beschriftung;
    d.OhneSkala = ohneSkala;
    d.OhnePunkte = ohnePunkte;
    d.Fehlerbalken = fehlerbalken;
    d.Punktfarbe = punktfarbe;
    d.Linienfarbe = linienfarbe;
    d.Hintergrundfarbe = hintergrundfarbe;
    d.DatenOrdnung = datenOrdnung;
    d.Stellen = stellen;
    d.Anpassung.Modell = modell;
    d.Anpassung.AusreisserFiltern = ausreisserFiltern;
    d.Anpassung.AusreisserProzent = ausreisserProzent;
    d.Anpassung.XFehler = xFehler;
    d.Anpassung.YFehler = yFehler;
    d.Anpassung.FehlerModus = fehlerModus;
    d.Anpassung.FesteKoeffizienten = festeKoeffizienten;
    d.Anpassung.StartwerteVorgeben = startwerteVorgeben;
    d.Anpassung.StartKoeffizienten = startKoeffizienten;
    d.XAchsenTitel = xAchsenTitel;
    d.YAchsenTitel = yAchsenTitel;
    // The cross-hair labels read entries 0 and 1 of these names, so name0 and name1 act as the x
    // and y names.
    d.Namen = KoeffizientenNamenErzeugen(name0, name1, name2, name3);
    d.XMinFest = xMinFest;
    d.XMaxFest = xMaxFest;
    d.YMinFest = yMinFest;
    d.YMaxFest = yMaxFest;
    d.XMin = xMin;
    d.XMax = xMax;
    d.YMin = yMin;
    d.YMax = yMax;
    // A count beyond the list would read past it; the drawing relies on
    // the count and the length being equal.
    const size_t anzahl = std::min<size_t>(trennungAnzahl, trennungen.size());
    // The narrowing cannot lose anything, because anzahl is at most trennungAnzahl, a uint8_t. For
    // example, a count of 5 with a list of 2 gives 2, and both markers are copied.
    d.TrennungAnzahl = static_cast<uint8_t>(anzahl);
    // Copies each marker with its text. A count of 0 gives an empty vector whatever the list
    // holds.
    d.Trennungen.assign(trennungen.begin(),
                        trennungen.begin() + static_cast<std::ptrdiff_t>(anzahl));
    d.Zahlenformat = zahlenformat;
    d.Optionen = optionen;
    d.TangenteZeigen = tangenteZeigen;
    d.TangentenX = tangentenX;
    d.FormelZeigen = formelZeigen;
    d.ErgebnisKastenZeigen = ergebnisKastenZeigen;
    d.QuadratZeigen = quadratZeigen;
    d.PunktStufe = punktStufe;
    d.Fadenkreuz = fadenkreuz;
    d.LogBasis = logBasis;
    d.Tausenderskalierung = tausenderskalierung;
    return d;
}

TDiagramm DiagrammMitTrennungen(bool verbinden, bool beschriftung, bool ohneSkala, bool ohnePunkte,
                                bool tausenderskalierung, int32_t punktfarbe, int32_t linienfarbe,
                                int32_t hintergrundfarbe, int8_t datenOrdnung, int8_t punktStufe,
                                const std::string& xAchsenTitel, const std::string& yAchsenTitel,
                                uint8_t trennungAnzahl, std::span<const TTrennung> trennungen,
                                TZahlenformat zahlenformat) {
    // Fixes no outlier filter, no error bars, model 0, an empty title and empty names, and
    // automatic ranges of 0. It also leaves every display flag off, zero start coefficients ({}
    // value-initialises the array), error mode 0 and an empty fixed set. The cross-hair and log
    // base are both (0, 0), and a base of 0 is not above 1e-18, so both axes stay linear.
    return DiagrammErzeugen(verbinden, beschriftung, ohneSkala, ohnePunkte, tausenderskalierung,
                            false, false, punktfarbe, linienfarbe, hintergrundfarbe, datenOrdnung,
                            punktStufe, 0.0, 0.0, 0, "", xAchsenTitel, yAchsenTitel, "", "", "", "",
                            false, false, false, false, false, false, false, false, false, {}, 0.0,
                            0.0, 0.0, 0.0, 0.0, 0.0, trennungAnzahl, trennungen, zahlenformat,
                            StandardAnpassungsOptionen, 0, {}, WertepaarErzeugen(0.0, 0.0),
                            WertepaarErzeugen(0.0, 0.0), Punkt(3, 3));
}

TDiagramm DiagrammMitFarben(bool verbinden, bool beschriftung, bool ohneSkala, int8_t punktStufe,
                            int32_t punktfarbe, int32_t linienfarbe, int32_t hintergrundfarbe,
                            const std::string& xAchsenTitel, const std::string& yAchsenTitel) {
    // A zero-length array is not allowed in C++, so a single default marker stands in. It is
    // passed with a count of 0, and min(0, 1) = 0 copies nothing.
    const TTrennung leer[1]{};
    // Fixes ohnePunkte and tausenderskalierung to false and datenOrdnung to 0, so the points are
    // shown and the data are neither integrated nor differentiated.
    return DiagrammMitTrennungen(verbinden, beschriftung, ohneSkala, false, false, punktfarbe,
                                 linienfarbe, hintergrundfarbe, 0, punktStufe, xAchsenTitel,
                                 yAchsenTitel, 0, leer, TZahlenformat{3, 2, false});
}

TDiagramm StandardDiagramm(bool verbinden, bool beschriftung, bool ohneSkala,
                           const std::string& xAchsenTitel, const std::string& yAchsenTitel) {
    // In the 0x00BBGGRR layout, 0x0000FF is red, 0 is black and 0xFFFFFF is white. A punktStufe of
    // 0 gives a half-size of 5 - 0 / 2 = 5.
    return DiagrammMitFarben(verbinden, beschriftung, ohneSkala, 0, 0x0000FF, 0x000000, 0xFFFFFF,
                             xAchsenTitel, yAchsenTitel);
}

}  // namespace zorvan
