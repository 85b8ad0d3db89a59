/*
 * Checks the diagram factory functions. StandardDiagramm must give a fixed set of defaults.
 * DiagrammMitFarben and DiagrammErzeugen must put each argument into its own field.
 * DiagrammMitTrennungen takes a given count of markers from a list, and a copied TDiagramm must
 * own its marker list. The long positional argument lists are filled with distinct values, so two
 * swapped parameters of the same type fail a check instead of passing unnoticed.
 */
#include "diagram/diagramm.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvan {
namespace {

// This lists each default that code building on StandardDiagramm may rely on. Changing any default
// in the factory must be matched here.
TEST(StandardDiagramm, Defaults) {
    const TDiagramm d = StandardDiagramm(true, true, false, "", "");
    EXPECT_TRUE(d.Verbinden);
    EXPECT_TRUE(d.Beschriftung);
    EXPECT_FALSE(d.OhneSkala);
    EXPECT_FALSE(d.OhnePunkte);
    EXPECT_FALSE(d.Tausenderskalierung);
    EXPECT_EQ(d.Anpassung.Modell, 0);
    EXPECT_EQ(d.LogBasis, WertepaarErzeugen(0.0, 0.0));
    EXPECT_EQ(d.Fadenkreuz, WertepaarErzeugen(0.0, 0.0));
    EXPECT_EQ(d.Hintergrundfarbe, 0xFFFFFF);
    EXPECT_EQ(d.Punktfarbe, 0x0000FF);
    EXPECT_EQ(d.Linienfarbe, 0);
    EXPECT_EQ(d.PunktStufe, 0);
    EXPECT_EQ(d.DatenOrdnung, 0);
    EXPECT_EQ(d.TrennungAnzahl, 0);
    EXPECT_TRUE(d.Trennungen.empty());
    // The number format and the digit pair Stellen of 3, 3 are the defaults that other diagrams
    // override, as Stellen 1, 1 does in the image tests.
    EXPECT_EQ(d.Zahlenformat, (TZahlenformat{3, 2, false}));
    EXPECT_EQ(d.Stellen, Punkt(3, 3));
    EXPECT_EQ(d.Optionen, (TAnpassungsOptionen{10, 1000, 1e-9}));
    EXPECT_EQ(d.Anpassung, TAnpassungsEinstellungen{});
    EXPECT_FALSE(d.XMinFest || d.XMaxFest || d.YMinFest || d.YMaxFest);
    EXPECT_FALSE(d.TangenteZeigen || d.FormelZeigen || d.ErgebnisKastenZeigen || d.QuadratZeigen);
    EXPECT_EQ(d.Titel, "");
    EXPECT_EQ(d.Namen, (TKoeffizientenNamen{"", "", "", ""}));
}

// Each colour and the negative point level -3 differ from one another, so a swapped pair of
// arguments shows up as a wrong field.
TEST(DiagrammMitFarben, PassesItsParameters) {
    const TDiagramm d =
        DiagrammMitFarben(false, false, true, -3, 0x123456, 0x654321, 0x00FF00, "Zug", "Wert");
    EXPECT_FALSE(d.Verbinden);
    EXPECT_FALSE(d.Beschriftung);
    EXPECT_TRUE(d.OhneSkala);
    EXPECT_EQ(d.PunktStufe, -3);
    EXPECT_EQ(d.Punktfarbe, 0x123456);
    EXPECT_EQ(d.Linienfarbe, 0x654321);
    EXPECT_EQ(d.Hintergrundfarbe, 0x00FF00);
    EXPECT_EQ(d.XAchsenTitel, "Zug");
    EXPECT_EQ(d.YAchsenTitel, "Wert");
}

// Every parameter gets a value of its own, so a swapped pair shows.
TEST(DiagrammErzeugen, EveryParameterReachesItsField) {
    const std::vector<TTrennung> marken{{0, 1.5, "A", true}, {1, 2.5, "B", false}};
    TKoeffizientenMenge fest;
    // Only coefficient 2 is marked fixed, so neither an empty set nor a full set would match.
    fest.set(2);
    // Booleans alternate, numbers count up from 1, and the four limits are negative, so shifting
    // the arguments by one position changes at least one expected value.
    const TDiagramm d = DiagrammErzeugen(
        true, false, true, false, true, true, false, 1, 2, 3, -2, 4, 5.5, 6.5, 7, "T", "XT", "YT",
        "n0", "n1", "n2", "n3", true, false, true, false, true, false, true, false, true,
        {1, 2, 3, 4, 5, 6, 7, 8}, -1.0, -2.0, -3.0, -4.0, 0.25, 0.5, 2, marken,
        TZahlenformat{4, 1, true}, TAnpassungsOptionen{3, 9, 1e-3}, 2, fest,
        WertepaarErzeugen(8.5, 9.5), WertepaarErzeugen(10.0, 2.0), Punkt(1, 2));
    EXPECT_EQ(d.Verbinden, true);
    EXPECT_EQ(d.Beschriftung, false);
    EXPECT_EQ(d.OhneSkala, true);
    EXPECT_EQ(d.OhnePunkte, false);
    EXPECT_EQ(d.Tausenderskalierung, true);
    EXPECT_EQ(d.Anpassung.AusreisserFiltern, true);
    EXPECT_EQ(d.Fehlerbalken, false);
    EXPECT_EQ(d.Punktfarbe, 1);
    EXPECT_EQ(d.Linienfarbe, 2);
    EXPECT_EQ(d.Hintergrundfarbe, 3);
    EXPECT_EQ(d.DatenOrdnung, -2);
    EXPECT_EQ(d.PunktStufe, 4);
    EXPECT_EQ(d.Anpassung.AusreisserProzent, 5.5);
    EXPECT_EQ(d.TangentenX, 6.5);
    EXPECT_EQ(d.Anpassung.Modell, 7);
    EXPECT_EQ(d.Titel, "T");
    EXPECT_EQ(d.XAchsenTitel, "XT");
    EXPECT_EQ(d.YAchsenTitel, "YT");
    EXPECT_EQ(d.Namen, (TKoeffizientenNamen{"n0", "n1", "n2", "n3"}));
    EXPECT_EQ(d.XMinFest, true);
    EXPECT_EQ(d.XMaxFest, false);
    EXPECT_EQ(d.YMinFest, true);
    EXPECT_EQ(d.YMaxFest, false);
    EXPECT_EQ(d.Anpassung.StartwerteVorgeben, true);
    EXPECT_EQ(d.TangenteZeigen, false);
    EXPECT_EQ(d.FormelZeigen, true);
    EXPECT_EQ(d.ErgebnisKastenZeigen, false);
    EXPECT_EQ(d.QuadratZeigen, true);
    EXPECT_EQ(d.Anpassung.StartKoeffizienten, (std::array<double, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The limits are stored as given even with XMin above XMax and YMin above YMax, which shows
    // that no sorting takes place.
    EXPECT_EQ(d.XMin, -1.0);
    EXPECT_EQ(d.XMax, -2.0);
    EXPECT_EQ(d.YMin, -3.0);
    EXPECT_EQ(d.YMax, -4.0);
    EXPECT_EQ(d.Anpassung.XFehler, 0.25);
    EXPECT_EQ(d.Anpassung.YFehler, 0.5);
    // The count of 2 equals the marker list's size here, so both markers are kept.
    EXPECT_EQ(d.TrennungAnzahl, 2);
    EXPECT_EQ(d.Trennungen, marken);
    EXPECT_EQ(d.Zahlenformat, (TZahlenformat{4, 1, true}));
    EXPECT_EQ(d.Optionen, (TAnpassungsOptionen{3, 9, 1e-3}));
    EXPECT_EQ(d.Anpassung.FehlerModus, 2);
    EXPECT_EQ(d.Anpassung.FesteKoeffizienten, fest);
    EXPECT_EQ(d.Fadenkreuz, WertepaarErzeugen(8.5, 9.5));
    EXPECT_EQ(d.LogBasis, WertepaarErzeugen(10.0, 2.0));
    EXPECT_EQ(d.Stellen, Punkt(1, 2));
}

// The count argument cuts the marker list. A count of 0 keeps none, 2 keeps the first two and 3
// keeps all three. A count of 5, beyond the three given, still yields three.
TEST(DiagrammMitTrennungen, KeepsTheFirstCountMarkers) {
    const std::vector<TTrennung> marken{
        {0, 1.0, "a", false}, {1, 2.0, "b", true}, {0, 3.0, "c", false}};
    struct Fall {
        uint8_t anzahl;
        size_t erwartet;  // a count beyond the list is cut to it instead of reading past it
    };
    for (const Fall f : {Fall{0, 0}, Fall{2, 2}, Fall{3, 3}, Fall{5, 3}}) {
        const TDiagramm d = DiagrammMitTrennungen(false, true, false, false, false, 1, 2, 3, 0, 0,
                                                  "", "", f.anzahl, marken, TZahlenformat{});
        // anzahl is a uint8_t, so it is converted to int to be traced as a number rather than as a
        // character.
        SCOPED_TRACE(int{f.anzahl});
        EXPECT_EQ(d.TrennungAnzahl, f.erwartet);
        ASSERT_EQ(d.Trennungen.size(), f.erwartet);
        // Markers are compared by value and in list order.
        for (size_t i = 0; i < f.erwartet; ++i) EXPECT_EQ(d.Trennungen[i], marken[i]);
    }
}

// A copy's marker element is edited and its list grown. The original must keep its single marker
// with text a, so TDiagramm holds its markers by value.
TEST(TDiagramm, CopiesDoNotShareMarkers) {
    const std::vector<TTrennung> marken{{0, 1.0, "a", false}};
    const TDiagramm erstes = DiagrammMitTrennungen(false, true, false, false, false, 1, 2, 3, 0, 0,
                                                   "", "", 1, marken, TZahlenformat{});
    TDiagramm kopie = erstes;
    kopie.Trennungen[0].Text = "b";
    kopie.Trennungen.push_back({1, 2.0, "c", false});
    EXPECT_EQ(erstes.Trennungen.size(), 1u);
    EXPECT_EQ(erstes.Trennungen[0].Text, "a");
}

}  // namespace
}  // namespace zorvan
