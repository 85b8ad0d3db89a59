#pragma once
// A game window over a match of chosen options, for the window tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include "game/figurbild.h"
#include "game/form2.h"
#include "rules/abfragen.h"
#include "rules/ausfuehrung.h"
#include "rules/legalitaet.h"
#include "rules/neuesspiel.h"
#include "rules/notation.h"
#include "rules/zugliste.h"

namespace zorvan::test {

constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return r | (g << 8) | (b << 16);
}

// Plain chess on one board.
inline TSpielOptionen Schach() {
    TSpielOptionen o;
    o.Tandem = false;
    o.BrettAnzahl = 1;
    return o;
}

struct TFenster {
    std::unique_ptr<TAnwendungsKontext> kontext = std::make_unique<TAnwendungsKontext>();
    std::unique_ptr<TForm2> form;

    TTandemBrett& Spiel() { return kontext->Spiel; }
    TProgrammOptionen& Optionen() { return kontext->ProgrammOptionen; }

    // Players "P0", "P1", ... in the given teams; the own player is the one
    // named "P<eigener>" (255: nobody).
    void Starten(const TSpielOptionen& optionen, const std::vector<int>& teams, int eigener = 0) {
        TSpielerListe liste;
        for (size_t i = 0; i < teams.size(); ++i) {
            TSpieler s;
            s.name = "P" + std::to_string(i);
            s.team = static_cast<int8_t>(teams[i]);
            s.sitzNummer = static_cast<int32_t>(i);
            s.lobbyId = static_cast<int32_t>(i);
            liste.push_back(s);
        }
        kontext->Spiel = {};
        kontext->Spiel.optionen = optionen;
        NeuesSpiel(kontext->Spiel, liste);
        EigenerSpieler(eigener);
    }

    void EigenerSpieler(int eigener) {
        TEigeneIdentitaet& ich = kontext->EigeneIdentitaet;
        ich.spielerIndex = KeinSpieler;
        ich.brett = 0;
        ich.team = 0;
        for (size_t i = 0; i < Spiel().spieler.size(); ++i) {
            if (Spiel().spieler[i].name == "P" + std::to_string(eigener)) {
                ich.spielerIndex = static_cast<uint8_t>(i);
                ich.brett = Spiel().spieler[i].brett;
                ich.team = Spiel().spieler[i].team;
                ich.name = Spiel().spieler[i].name;
            }
        }
    }

    // Two players in teams 1 and 2; the own player has the colour.
    void Zweierpartie(const TSpielOptionen& optionen, int farbe) {
        Starten(optionen, {1, 2});
        EigeneFarbe(farbe);
    }

    // Tandem on two boards, teams 1 and 2 on each; the own player has the
    // colour on board 0.
    void Tandempartie(const TSpielOptionen& optionen, int farbe) {
        Starten(optionen, {1, 2, 1, 2});
        EigeneFarbe(farbe);
    }

    // The own player is the one of that colour on board 0.
    void EigeneFarbe(int farbe) {
        for (size_t i = 0; i < Spiel().spieler.size(); ++i) {
            const TSpieler& s = Spiel().spieler[i];
            if (s.brett == 0 && s.farbe == farbe) EigenerSpieler(std::stoi(s.name.substr(1)));
        }
    }

    TPunkt Feld(const std::string& name, int32_t brett = 0) {
        const int32_t breite = Spiel().bretter[static_cast<size_t>(brett)].breite;
        return {breite - 1 - (name[0] - 'a'), std::stoi(name.substr(1)) - 1};
    }

    // Plays a board move through the rules; fails the test when it is illegal.
    void Ziehen(const std::string& von, const std::string& nach, int32_t brett = 0) {
        const TFigur figur = FigurAufFeld(Spiel(), brett, Feld(von, brett), false);
        TZug zug;
        ZugAusFigur(zug, figur);
        zug.von = {static_cast<int8_t>(brett), Feld(von, brett).x, Feld(von, brett).y, false};
        zug.nach = {static_cast<int8_t>(brett), Feld(nach, brett).x, Feld(nach, brett).y, false};
        ASSERT_TRUE(ZugMoeglichAmFeld(Spiel(), zug)) << von << "-" << nach;
        TFigur bewegt;
        ASSERT_TRUE(ZugAusfuehrenAmFeld(Spiel(), zug, AusfuehrenSpieler, bewegt));
    }

    // Fool's mate: white is mated after two moves each.
    void NarrenMatt() {
        Ziehen("f2", "f3");
        Ziehen("e7", "e5");
        Ziehen("g2", "g4");
        Ziehen("d8", "h4");
    }

    TForm2& Zeigen(int breite = 814, int hoehe = 585) {
        form = std::make_unique<TForm2>(*kontext);
        form->resize(breite, hoehe);
        form->show();
        QCoreApplication::processEvents();
        form->Angleichen();
        return *form;
    }

    // Plain chess (or the given options) in role play, white's view, the
    // information panels in the column on the left or in the strip under the board.
    TForm2& RollenspielZeigen(bool spalte, TSpielOptionen o = Schach()) {
        o.Rollenspiel = true;
        Zweierpartie(o, 0);
        Optionen().informationenLinks = spalte;
        return Zeigen();
    }

    // Screen cell of a square named in notation, on board 0's view.
    TBildschirmKoordinaten Zelle(const std::string& name, int32_t brett = 0) {
        const TPunkt feld = Feld(name, brett);
        return form->HoleKoorsZurueck(brett, feld.x, feld.y, false);
    }

    // Pixel (dx, dy) of a cell of a view's board image.
    int32_t BrettPixel(const TBildschirmKoordinaten& z, int32_t dx = 0, int32_t dy = 0) {
        const int32_t s = form->FeldGroesseABfragen();
        return form->Ansicht(z.ansicht).brett.bild.Canvas().Pixel(z.spalte * s + dx,
                                                                  z.zeile * s + dy);
    }

    // The cell of a view's board image as its own bitmap.
    TBitmap BrettZelle(const TBildschirmKoordinaten& z) {
        const int32_t s = form->FeldGroesseABfragen();
        TBitmap zelle(s, s);
        zelle.Canvas().CopyRect(Rect(0, 0, s, s), form->Ansicht(z.ansicht).brett.bild,
                                Bounds(z.spalte * s, z.zeile * s, s, s));
        return zelle;
    }
};

// A square of one colour with one sprite drawn on it.
inline TBitmap ZelleMitFigur(int32_t groesse, int32_t farbe, int32_t sprite) {
    TBitmap zelle(groesse, groesse);
    zelle.Canvas().Brush = {farbe, TBrushStyle::Solid};
    zelle.Canvas().FillRect(Rect(0, 0, groesse, groesse));
    if (sprite >= 0) FigurBildZeichnen(zelle.Canvas(), 0, 0, FigurSprite(groesse, sprite));
    return zelle;
}

inline bool GleicheBilder(const TBitmap& a, const TBitmap& b) {
    return a.Image() == b.Image();
}

#ifdef ZORVAN_BILDSCHIRMFOTOS
// Saves the window's picture into the build folder's screenshots.
inline void Foto(QWidget& fenster, const char* name) {
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    const QString datei = QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png";
    EXPECT_TRUE(fenster.grab().save(datei)) << datei.toStdString();
}
#endif

}  // namespace zorvan::test
