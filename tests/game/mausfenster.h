#pragma once
// A shown game window driven by mouse events on its board area: one board of
// "Anna" (white) against "Anna1" (black) played by the user Anna, and helpers
// that name screen cells, press, release and drag there.

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include "../rules/regeltest.h"
#include "fenstertest.h"
#include "game/brettflaeche.h"
#include "game/figurenwahl.h"
#include "game/netzanbindung.h"
#include "game/statistikdialog.h"
#include "platform/klang.h"
#include "rules/zustaende.h"

namespace zorvan::test {

struct TMausFenster : TFenster {
    TKlangAufzeichnung* klang = nullptr;  // owned by the window's sound layer

    // Names the players by seat after the draw: `namen[brett][farbe]`, and
    // makes the player of that name the own one, with `eigenerName` as his name.
    void Benennen(const std::vector<std::vector<std::string>>& namen, const std::string& eigener,
                  const std::string& eigenerName) {
        TEigeneIdentitaet& ich = kontext->EigeneIdentitaet;
        ich.spielerIndex = KeinSpieler;
        for (size_t i = 0; i < Spiel().spieler.size(); ++i) {
            TSpieler& s = Spiel().spieler[i];
            s.name = namen[static_cast<size_t>(s.brett)][static_cast<size_t>(s.farbe)];
            if (s.name == eigener) {
                ich.spielerIndex = static_cast<uint8_t>(i);
                ich.brett = s.brett;
                ich.team = s.team;
            }
        }
        ich.name = eigenerName;
    }

    // Plain chess, Anna white in team 1, Anna1 black in team 2, both rated 1000.
    void Anna(const TSpielOptionen& optionen = Schach()) {
        Starten(optionen, {1, 2});
        for (TSpieler& s : Spiel().spieler) {
            s.team = static_cast<int8_t>(s.farbe + 1);
            s.wertung = 1000.0;
        }
        Benennen({{"Anna", "Anna1"}}, "Anna", "Anna");
    }

    int32_t Index(const std::string& name) {
        for (size_t i = 0; i < Spiel().spieler.size(); ++i) {
            if (Spiel().spieler[i].name == name) return static_cast<int32_t>(i);
        }
        return -1;
    }

    TForm2& ZeigenMitKlang(int breite = 814, int hoehe = 585) {
        TForm2& form = Zeigen(breite, hoehe);
        auto aufzeichnung = std::make_unique<TKlangAufzeichnung>();
        klang = aufzeichnung.get();
        form.KlangAusgabeSetzen(std::move(aufzeichnung));
        return form;
    }

    // The middle of a screen cell of a view, in board-area coordinates.
    QPoint Punkt(int32_t ansicht, int32_t spalte, int32_t zeile) {
        const int32_t s = form->FeldGroesseABfragen();
        const TRect& ort = form->Ansicht(ansicht).brett.ort;
        return {ort.Left + spalte * s + s / 2, ort.Top + zeile * s + s / 2};
    }
    QPoint Punkt(const std::string& feld, int32_t brett = 0) {
        const TBildschirmKoordinaten z = Zelle(feld, brett);
        return Punkt(z.ansicht, z.spalte, z.zeile);
    }
    // The middle of a cell of a view's tray.
    QPoint AblagePunkt(int32_t ansicht, int32_t seite, int32_t zelle) {
        const int32_t s = form->FeldGroesseABfragen();
        const TRect& ort = form->Ansicht(ansicht).ablagen[static_cast<size_t>(seite)].ort;
        return seite < 2 ? QPoint(ort.Left + zelle * s + s / 2, ort.Top + s / 2)
                         : QPoint(ort.Left + s / 2, ort.Top + zelle * s + s / 2);
    }

    QWidget* Flaeche() { return form->TabControl1(); }
    void Druecken(QPoint p, Qt::MouseButton taste = Qt::LeftButton) {
        QTest::mousePress(Flaeche(), taste, {}, p);
    }
    void Loslassen(QPoint p, Qt::MouseButton taste = Qt::LeftButton) {
        QTest::mouseRelease(Flaeche(), taste, {}, p);
    }
    void Klicken(QPoint p, Qt::MouseButton taste = Qt::LeftButton) {
        Druecken(p, taste);
        Loslassen(p, taste);
    }
    void Schleppen(QPoint von, QPoint nach) {
        Druecken(von);
        QTest::mouseMove(Flaeche(), nach);
        Loslassen(nach);
    }
    // Moves by mouse, press and release on each square.
    void MausZug(const std::string& von, const std::string& nach, int32_t brett = 0) {
        Klicken(Punkt(von, brett));
        Klicken(Punkt(nach, brett));
    }

    std::string Notation() { return form->Memo2()->Notation().toStdString(); }
    std::string Chat() { return form->Memo1()->toPlainText().toStdString(); }
};

}  // namespace zorvan::test
