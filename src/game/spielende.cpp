// The end-of-game overlay of a finished board and the team points beside the
// team markers.

#include <algorithm>
#include <cstdio>

#include <QLabel>

#include "game/farbtabellen.h"
#include "game/form2.h"
#include "rules/gueltigkeit.h"
#include "rules/partieende.h"
#include "rules/vokabular.h"
#include "util/farben.h"
#include "util/numerik.h"

namespace zorvan {

namespace {

// Points rounded to two decimals, without trailing zeros: "0", "1", "0.5".
std::string PunkteText(double punkte) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", RundeAufStellen(2, punkte));
    return text;
}

}  // namespace

void TForm2::erzeugespielendegrafik(int32_t ansicht) {
    const TBrett* b = BrettDerAnsicht(ansicht);
    if (b == nullptr) return;
    const TTandemBrett& spiel = kontext_.Spiel;
    const size_t sprache = kontext_.ProgrammOptionen.sprache == 1 ? 1 : 0;
    TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    TBitmap& bild = a.ueberlagerung.bild;
    bild.SetSize(500, 300);
    TCanvas& c = bild.Canvas();
    c.Brush = {FarbeWeiss, TBrushStyle::Solid};
    c.FillRect(Rect(0, 0, 500, 300));
    c.Font.Name = "Georgia";
    c.Font.Size = 8;
    c.Font.Color = FarbeSchwarz;
    const int32_t zeilenVersatz = (14 - c.TextHeight("I")) / 2;
    constexpr int32_t m = 4;
    int32_t namenBreite = 0;
    for (const int32_t sitz : b->sitze) {
        if (SpielerIndexGueltig(spiel, sitz)) {
            namenBreite = std::max(namenBreite, c.TextWidth(spiel.spieler[static_cast<size_t>(sitz)].name));
        }
    }
    const int32_t zustandLinks = 22 + 4 * m + namenBreite + c.TextWidth("9.99");
    int32_t breite = 0;
    const int32_t sitze = static_cast<int32_t>(b->sitze.size());
    for (int32_t s = 0; s < sitze; ++s) {
        const int32_t index = b->sitze[static_cast<size_t>(s)];
        if (!SpielerIndexGueltig(spiel, index)) continue;
        const TSpieler& sp = spiel.spieler[static_cast<size_t>(index)];
        const int32_t oben = 22 * s + 8;
        c.Brush = {TeamFarbe(sp.team), TBrushStyle::Solid};
        c.FillRect(Bounds(8, oben, 14, 14));
        c.Brush = {FarbeWeiss, TBrushStyle::Solid};
        c.TextOut(22 + m, oben + zeilenVersatz, sp.name);
        const double punkte =
            static_cast<size_t>(s) < b->sitzPunkte.size() ? b->sitzPunkte[static_cast<size_t>(s)] : 0.0;
        c.TextOut(22 + 3 * m + namenBreite, oben + zeilenVersatz, PunkteText(punkte));
        const std::string zustand =
            sp.zustand < SpielerZustandText[sprache].size()
                ? std::string(SpielerZustandText[sprache][sp.zustand])
                : std::string();
        c.TextOut(zustandLinks, oben + zeilenVersatz, zustand);
        breite = std::max(breite, zustandLinks + c.TextWidth(zustand) + 2 * m);
    }
    bild.SetSize(breite, 22 * sitze + 8);
    c.Brush = {FarbeSchwarz, TBrushStyle::Solid};
    c.FrameRect(Rect(0, 0, bild.Width(), bild.Height()));
    const TRect& brett = a.brett.ort;
    a.ueberlagerung.ort = Bounds(brett.Left + (brett.Width() - bild.Width()) / 2,
                                 brett.Top + (brett.Height() - bild.Height()) / 2, bild.Width(),
                                 bild.Height());
    a.ueberlagerung.sichtbar = true;
}

void TForm2::spielstandaktualisieren(bool erzwungen) {
    const TTandemBrett& spiel = kontext_.Spiel;
    if (spiel.bretter.empty()) return;
    bool geaendert = false;
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) {
        const TBrett* b = BrettDerAnsicht(v);
        if (b == nullptr) continue;
        TBildFeld& u = ansichten_[static_cast<size_t>(v)].ueberlagerung;
        if (b->beendet && (erzwungen || !u.sichtbar)) {
            if (Brettsichtbar(WirklichesBrett(v, true)) && ansichten_[static_cast<size_t>(v)].brett.sichtbar) {
                erzeugespielendegrafik(v);
            } else {
                u.Verstecken();
            }
            geaendert = true;
        } else if (!b->beendet && erzwungen && u.sichtbar) {
            u.Verstecken();
            geaendert = true;
        }
    }
    if (!spiel.teamPunkte.empty()) {
        for (int32_t t = 0; t < 4; ++t) {
            teamLabels_[static_cast<size_t>(t)]->setText(
                QString::fromStdString(PunkteText(TeamPunkte(spiel, t + 1))));
            teamLabels_[static_cast<size_t>(t)]->adjustSize();
        }
    }
    if (geaendert && !inAngleichen_) Zusammensetzen();
}

}  // namespace zorvan
