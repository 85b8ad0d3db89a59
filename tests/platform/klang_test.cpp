// The sound layer: which WAVE it asks for, when it stays silent, and that the
// real Qt output loads an embedded sound without an audio device.

#include <gtest/gtest.h>

#include <set>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>

#include "platform/klang.h"

namespace zorvan {
namespace {

struct Aufgezeichnet {
    TKlangAufzeichnung* band;
    TKlaenge klaenge;

    Aufgezeichnet() : Aufgezeichnet(std::make_unique<TKlangAufzeichnung>()) {}

  private:
    explicit Aufgezeichnet(std::unique_ptr<TKlangAufzeichnung> b)
        : band(b.get()), klaenge(std::move(b)) {}
};

TEST(Klang, SpieltDieGewuenschtenWavesNacheinander) {
    Aufgezeichnet a;
    for (const int n : {3, 10, 1, 2, 15, 9}) a.klaenge.WaveSpielen(n);
    const std::vector<QString> erwartet = {":/klaenge/3.wav",  ":/klaenge/10.wav",
                                           ":/klaenge/1.wav",  ":/klaenge/2.wav",
                                           ":/klaenge/15.wav", ":/klaenge/9.wav"};
    EXPECT_EQ(a.band->gespielt, erwartet);
}

TEST(Klang, UnbekannteNummernSpielenNichts) {
    Aufgezeichnet a;
    for (const int n : {-1, 0, 16, 1000}) a.klaenge.WaveSpielen(n);
    EXPECT_TRUE(a.band->gespielt.empty());
}

TEST(Klang, AusgeschaltetStillUndAngehalten) {
    Aufgezeichnet a;
    a.klaenge.WaveSpielen(4);
    a.klaenge.Einschalten(false);
    EXPECT_EQ(a.band->angehalten, 1);
    a.klaenge.WaveSpielen(5);
    a.klaenge.Einschalten(false);  // already off: nothing more to stop
    EXPECT_EQ(a.band->angehalten, 1);
    EXPECT_EQ(a.band->gespielt, std::vector<QString>{":/klaenge/4.wav"});
    a.klaenge.Einschalten(true);
    a.klaenge.WaveSpielen(6);
    EXPECT_EQ(a.band->gespielt.back(), ":/klaenge/6.wav");
}

// Every draw lands in its range, and over many moves each sound of the range
// comes up (7 move sounds, 6 capture sounds).
TEST(Klang, ZugklaengeAusIhremBereich) {
    struct Fall {
        bool schlag;
        int erster;
        int letzter;
    };
    for (const Fall f : {Fall{false, 3, 9}, Fall{true, 10, 15}}) {
        Aufgezeichnet a;
        for (int i = 0; i < 600; ++i) a.klaenge.ZugSpielen(f.schlag);
        std::set<int> gehoert;
        for (const QString& pfad : a.band->gespielt) {
            const int n = pfad.mid(10).chopped(4).toInt();
            EXPECT_GE(n, f.erster) << pfad.toStdString();
            EXPECT_LE(n, f.letzter) << pfad.toStdString();
            gehoert.insert(n);
        }
        EXPECT_EQ(static_cast<int>(gehoert.size()), f.letzter - f.erster + 1);
    }
}

TEST(Klang, SchachInDerSprache) {
    Aufgezeichnet a;
    a.klaenge.SchachSpielen(0);
    a.klaenge.SchachSpielen(1);
    a.klaenge.Einschalten(false);
    a.klaenge.SchachSpielen(0);
    a.klaenge.ZugSpielen(true);
    EXPECT_EQ(a.band->gespielt, (std::vector<QString>{":/klaenge/1.wav", ":/klaenge/2.wav"}));
}

TEST(Klang, QtAusgabeLaedtEinenEingebettetenKlang) {
    TQtKlangAusgabe ausgabe;
    ausgabe.Abspielen(":/klaenge/3.wav");
    EXPECT_EQ(ausgabe.Effekt().source(), QUrl("qrc:/klaenge/3.wav"));
    // Loading is asynchronous; wait a bounded time for it to finish either way.
    QDeadlineTimer frist(5000);
    while (ausgabe.Effekt().status() == QSoundEffect::Loading && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(ausgabe.Effekt().status(), QSoundEffect::Ready);
    // A second sound replaces the first without waiting for it.
    ausgabe.Abspielen(":/klaenge/11.wav");
    EXPECT_EQ(ausgabe.Effekt().source(), QUrl("qrc:/klaenge/11.wav"));
    ausgabe.Anhalten();
    EXPECT_FALSE(ausgabe.Effekt().isPlaying());
}

}  // namespace
}  // namespace zorvan
