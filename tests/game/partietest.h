#pragma once
// Games for the saving, loading, chat, chart and replay tests: named players,
// a data folder of its own, saved game files and a message recorder.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "fenstertest.h"
#include "game/sicherung.h"
#include "meldungen.h"
#include "rules/partie.h"

namespace zorvan::test {

// A window over a match whose seats of board 0 carry the given names; the
// data folder is a temporary one with "partien".
struct TPartieFenster : TFenster {
    QTemporaryDir ordner;

    TPartieFenster() {
        kontext->Datenordner = ordner.path().toStdString();
        QDir(ordner.path()).mkpath("partien");
    }

    std::string Partien() const { return PartienOrdner(kontext->Datenordner); }

    // Names by seat of board 0 (then board 1 ...); the own player sits at seat
    // `eigenerSitz` of board 0 (-1: nobody).
    void Benennen(const std::vector<std::string>& namen, int eigenerSitz = 0) {
        size_t n = 0;
        for (const TBrett& b : Spiel().bretter) {
            for (int32_t sitz : b.sitze) {
                if (n < namen.size()) Spiel().spieler[static_cast<size_t>(sitz)].name = namen[n++];
            }
        }
        TEigeneIdentitaet& ich = kontext->EigeneIdentitaet;
        ich.spielerIndex = KeinSpieler;
        if (eigenerSitz >= 0) {
            const int32_t s = Spiel().bretter[0].sitze[static_cast<size_t>(eigenerSitz)];
            ich.spielerIndex = static_cast<uint8_t>(s);
            ich.name = Spiel().spieler[static_cast<size_t>(s)].name;
            ich.brett = 0;
            ich.team = Spiel().spieler[static_cast<size_t>(s)].team;
        }
    }

    // A game file of the match as it stands, with a fixed date.
    TPartie PartieMitDatum() {
        TPartie p;
        PartieAusSpiel(Spiel(), p);
        p.tag = 5;
        p.monat = 3;
        p.jahr = 2024;
        p.stunde = 9;
        p.minute = 7;
        return p;
    }

    std::string Schreiben(const TPartie& p, const std::string& name) {
        const std::string datei = Partien() + "/" + name;
        std::string fehler;
        EXPECT_TRUE(PartieSpeichern(p, datei, fehler)) << fehler;
        return datei;
    }
};

// Opening moves that stay legal for both colours, in order.
inline const std::vector<std::pair<std::string, std::string>>& Eroeffnung() {
    static const std::vector<std::pair<std::string, std::string>> zuege{
        {"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "c4"},
        {"f8", "c5"}, {"b1", "c3"}, {"g8", "f6"}, {"d2", "d3"}, {"d7", "d6"}};
    return zuege;
}

}  // namespace zorvan::test
