// The end-of-game overlay of a finished board and the team points beside the
// team markers.

#include <algorithm>
#include <cstdio>

#include <QLabel>

#include "game/farbtabellen.h"
#include "game/form2.h"
#include "game/spielende.h"
#include "rules/gueltigkeit.h"
#include "rules/partieende.h"
#include "rules/vokabular.h"
#include "util/farben.h"
#include "util/numerik.h"

namespace zorvan {

namespace {

// Abstand is the gap between the columns; the layout below counts it four times before the state
// column and twice after it.
constexpr int32_t Abstand = 4;       // the margin m between the columns
constexpr int32_t ZeilenHoehe = 22;  // one line per seat
constexpr int32_t FeldSeite = 14;    // the team colour square

// Byte length of the first n whole UTF-8 characters of the text.
size_t ZeichenLaenge(const std::string& text, size_t n) {
    // Each character steps over one lead byte and then its continuation bytes (10xxxxxx); for "Äb"
    // (C3 84 62) and n = 1 this returns 2, and an n past the end stops at the text's size.
    size_t i = 0;
    for (size_t zeichen = 0; zeichen < n && i < text.size(); ++zeichen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

size_t ZeichenAnzahl(const std::string& text) {
    size_t n = 0;
    for (const char b : text) n += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
    return n;
}

std::string MitAuslassung(const std::string& name, size_t zeichen) {
    // Trailing blanks are cut, but one byte always stays: "Ab cd" kept to 3 characters becomes
    // "Ab…".
    std::string anfang = name.substr(0, ZeichenLaenge(name, zeichen));
    while (anfang.size() > 1 && anfang.back() == ' ') anfang.pop_back();
    return anfang + Auslassung;
}

}  // namespace

std::string PunkteText(double punkte) {
    char text[32];
    // %.15g drops trailing zeros, so 1 shows as "1" and 0.5 as "0.5".
    std::snprintf(text, sizeof text, "%.15g", RundeAufStellen(2, punkte));
    return text;
}

std::string NameKuerzen(const TCanvas& c, const std::string& name, int32_t breite) {
    const size_t zeichen = ZeichenAnzahl(name);
    // Names of zero or one character are returned whole, even when they are too wide.
    if (zeichen <= 1 || c.TextWidth(name) <= breite) return name;
    // Widths grow with the number of characters kept, so the longest start
    // that fits is found by halving; one character is always kept.
    size_t passt = 1;
    size_t zuLang = zeichen;
    // passt characters are taken to fit and zuLang characters are known not to; for 10 characters
    // the first test is 5. A breite too small for one character plus the ellipsis keeps just the
    // first character.
    while (zuLang - passt > 1) {
        const size_t mitte = passt + (zuLang - passt) / 2;
        if (c.TextWidth(MitAuslassung(name, mitte)) <= breite) {
            passt = mitte;
        } else {
            zuLang = mitte;
        }
    }
    return MitAuslassung(name, passt);
}

TSpielendeKasten SpielendeKasten(const TCanvas& c, const TTandemBrett& spiel, const TBrett& brett,
                                 uint8_t sprache, int32_t platz) {
    const size_t s = sprache == 1 ? 1 : 0;
    TSpielendeKasten k;
    const int32_t hoehe = c.TextHeight("I");
    // Centres the text on the colour square: a text height of 12 gives (14 − 12) / 2 = 1.
    k.zeilenVersatz = (FeldSeite - hoehe) / 2;
    const int32_t sitze = static_cast<int32_t>(brett.sitze.size());
    // Counts every seat, a skipped one too, whose line then stays empty, plus an 8-pixel top
    // margin.
    k.hoehe = ZeilenHoehe * sitze + 8;
    int32_t zustandBreite = 0;
    for (int32_t sitz = 0; sitz < sitze; ++sitz) {
        const int32_t index = brett.sitze[static_cast<size_t>(sitz)];
        if (!SpielerIndexGueltig(spiel, index)) continue;
        const TSpieler& sp = spiel.spieler[static_cast<size_t>(index)];
        TSpielendeZeile z;
        const int32_t oben = ZeilenHoehe * sitz + 8;
        z.teamFarbe = TeamFarbe(sp.team);
        z.farbFeld = Bounds(8, oben, FeldSeite, FeldSeite);
        z.name = sp.name;
        // A seat without points shows "0"; a state outside the table leaves the state text empty.
        z.punkte = PunkteText(static_cast<size_t>(sitz) < brett.sitzPunkte.size()
                                  ? brett.sitzPunkte[static_cast<size_t>(sitz)]
                                  : 0.0);
        if (sp.zustand < SpielerZustandText[s].size())
            z.zustand = SpielerZustandText[s][sp.zustand];
        // Holds the text top until the width of the name column is known.
        z.nameOrt.Top = oben + k.zeilenVersatz;
        zustandBreite = std::max(zustandBreite, c.TextWidth(z.zustand));
        k.zeilen.push_back(std::move(z));
    }
    if (k.zeilen.empty()) return k;
    // Everything of a line but the name has its fixed width; the names get
    // what is left of the room.
    const int32_t neun = c.TextWidth("9.99");
    // 22 is where the texts start (8 plus the 14-pixel square); the margins are m before the name,
    // 2m before the points, m before the state and 2m after it, and the points column is as wide
    // as "9.99".
    const int32_t ohneName = 22 + 4 * Abstand + neun + zustandBreite + 2 * Abstand;
    // Zero or less means no board width is known; with platz 400 and ohneName 150 each name gets
    // at most 250 pixels.
    const int32_t raum = platz > 0 ? std::min(platz, SpielendeBildBreite) : SpielendeBildBreite;
    int32_t namenBreite = 0;
    for (TSpielendeZeile& z : k.zeilen) {
        z.name = NameKuerzen(c, z.name, raum - ohneName);
        namenBreite = std::max(namenBreite, c.TextWidth(z.name));
    }
    const int32_t zustandLinks = 22 + 4 * Abstand + namenBreite + neun;
    for (TSpielendeZeile& z : k.zeilen) {
        const int32_t oben = z.nameOrt.Top;
        z.nameOrt = Bounds(22 + Abstand, oben, c.TextWidth(z.name), hoehe);
        z.punkteOrt = Bounds(22 + 3 * Abstand + namenBreite, oben, c.TextWidth(z.punkte), hoehe);
        z.zustandOrt = Bounds(zustandLinks, oben, c.TextWidth(z.zustand), hoehe);
        // The box ends 2m right of the widest state text.
        k.breite = std::max(k.breite, z.zustandOrt.Right + 2 * Abstand);
    }
    return k;
}

void TForm2::erzeugespielendegrafik(int32_t ansicht) {
    const TBrett* b = BrettDerAnsicht(ansicht);
    if (b == nullptr) return;
    TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    TBitmap& bild = a.ueberlagerung.bild;
    // Drawing starts on the full bitmap because the box size is only known after measuring with
    // the font set below; the bitmap is cut to the box afterwards.
    bild.SetSize(SpielendeBildBreite, SpielendeBildHoehe);
    TCanvas& c = bild.Canvas();
    c.Brush = {FarbeWeiss, TBrushStyle::Solid};
    c.FillRect(Rect(0, 0, SpielendeBildBreite, SpielendeBildHoehe));
    c.Font.Name = "Georgia";
    c.Font.Size = 8;
    c.Font.Color = FarbeSchwarz;
    const TRect& brett = a.brett.ort;
    const TSpielendeKasten k =
        SpielendeKasten(c, kontext_.Spiel, *b, kontext_.ProgrammOptionen.sprache, brett.Width());
    for (const TSpielendeZeile& z : k.zeilen) {
        c.Brush = {z.teamFarbe, TBrushStyle::Solid};
        c.FillRect(z.farbFeld);
        c.Brush = {FarbeWeiss, TBrushStyle::Solid};
        c.TextOut(z.nameOrt.Left, z.nameOrt.Top, z.name);
        c.TextOut(z.punkteOrt.Left, z.punkteOrt.Top, z.punkte);
        c.TextOut(z.zustandOrt.Left, z.zustandOrt.Top, z.zustand);
    }
    bild.SetSize(k.breite, k.hoehe);
    c.Brush = {FarbeSchwarz, TBrushStyle::Solid};
    // The frame is drawn after the cut, so it runs along the edges of the box.
    c.FrameRect(Rect(0, 0, bild.Width(), bild.Height()));
    // Centred on the board: a 300-wide box on a 400-wide board at Left 10 starts at 60.
    a.ueberlagerung.ort =
        Bounds(brett.Left + (brett.Width() - bild.Width()) / 2,
               brett.Top + (brett.Height() - bild.Height()) / 2, bild.Width(), bild.Height());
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
        // A finished board gets its box when none is shown yet or when the call is forced; if the
        // board or its view is hidden, the box is hidden instead. A forced call also hides the box
        // of a board that is running again.
        if (b->beendet && (erzwungen || !u.sichtbar)) {
            if (Brettsichtbar(WirklichesBrett(v, true)) &&
                ansichten_[static_cast<size_t>(v)].brett.sichtbar) {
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
    // Recomposed only when a box changed and inAngleichen_ is not set.
    if (geaendert && !inAngleichen_) Zusammensetzen();
}

}  // namespace zorvan
