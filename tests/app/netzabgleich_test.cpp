// Network games that stay the same on every instance, played through the real
// windows over loopback: a lobby joined again after the host hosted anew.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "fensterprogramm.h"
#include "game/form2.h"

namespace zorvan {
namespace {

using test::Beitreten;
using test::Datenordner;
using test::Einleiten;
using test::FreierPortEingetragen;
using test::Starten;
using test::TFensterProgramm;
using test::Warten;

// The lobby entries as "id|name|team", in list order.
std::vector<std::string> Eintraege(const TFensterProgramm& w) {
    std::vector<std::string> zeilen;
    const TLobbyListe& liste = w.p.kontext.LobbyListe;
    for (const int32_t i : ListenReihenfolge(liste)) {
        const TLobbySpieler& e = liste[static_cast<size_t>(i)];
        if (e.benutzt)
            zeilen.push_back(std::to_string(e.id) + "|" + e.name + "|" + std::to_string(e.team));
    }
    return zeilen;
}

// The windows, two a row, in one picture in the build folder.
void Foto(const QString& name, const std::vector<QWidget*>& fenster) {
    QCoreApplication::processEvents();
    int breite = 0;
    int hoehe = 0;
    for (QWidget* w : fenster) {
        breite = std::max(breite, w->width());
        hoehe = std::max(hoehe, w->height());
    }
    const int spalten = std::min<int>(2, static_cast<int>(fenster.size()));
    const int reihen = (static_cast<int>(fenster.size()) + 1) / 2;
    QPixmap bild(spalten * breite, reihen * hoehe);
    bild.fill(Qt::darkCyan);
    QPainter maler(&bild);
    for (size_t i = 0; i < fenster.size(); ++i) {
        const int k = static_cast<int>(i);
        maler.drawPixmap((k % 2) * breite, (k / 2) * hoehe, fenster[i]->grab());
    }
    maler.end();
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    EXPECT_TRUE(bild.save(QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png"))
        << name.toStdString();
}

// The host leaves his lobby and hosts again; the guests, back on the join
// page, join the new lobby in the other order. Every lobby then lists the
// host's entries under the host's ids, a chat line and a team change show
// alike everywhere, and the match starts the same on every instance. A guest
// that kept the first lobby's list would show the other guest's chat under
// his own name, see his team change on the host only and start a match with
// the two guests swapped.
TEST(Netzabgleich, GuestsRejoiningInTheOtherOrderShareTheHostsLobbyAndMatch) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    TFensterProgramm erster("Erster");
    TFensterProgramm zweiter("Zweiter");
    ASSERT_NO_FATAL_FAILURE(Einleiten(host));
    ASSERT_NO_FATAL_FAILURE(Beitreten(host, erster, 2));
    ASSERT_NO_FATAL_FAILURE(Beitreten(host, zweiter, 1, {&erster}));

    QTest::mouseClick(host.f().SpeedButton17, Qt::LeftButton);  // "Zurück"
    EXPECT_EQ(host.f().sichtbareSeite(), host.f().GroupBox5);
    for (TFensterProgramm* g : {&erster, &zweiter}) {
        ASSERT_TRUE(Warten([&] {
            return g->p.kontext.Netzmodus == NetzLokal &&
                   g->f().sichtbareSeite() == g->f().GroupBox3;
        }));
    }
    ASSERT_NO_FATAL_FAILURE(Einleiten(host));
    ASSERT_NO_FATAL_FAILURE(Beitreten(host, zweiter, 2));
    ASSERT_NO_FATAL_FAILURE(Beitreten(host, erster, 1, {&zweiter}));
    const std::vector<TFensterProgramm*> alle{&host, &zweiter, &erster};
    for (TFensterProgramm* w : alle) {
        const std::string wer = w->p.kontext.Profilliste[0].name;
        EXPECT_EQ(Eintraege(*w),
                  (std::vector<std::string>{"0|Host|1", "1|Zweiter|2", "2|Erster|1"}))
            << wer;
        EXPECT_EQ(w->Tabelle(), (std::vector<QString>{"Host|1", "Zweiter|2", "Erster|1"})) << wer;
    }
    Foto("netz_wiederbeitritt_lobby", {&host.f(), &zweiter.f(), &erster.f()});

    zweiter.f().Edit4->setText("Hallo");
    QTest::mouseClick(zweiter.f().SpeedButton10, Qt::LeftButton);
    for (TFensterProgramm* w : alle) {
        EXPECT_TRUE(Warten([&] {
            return w->f().Memo1->toPlainText().endsWith("\nZweiter: Hallo");
        })) << w->f().Memo1->toPlainText().toStdString();
    }
    erster.f().SpinEdit2->setValue(2);
    for (TFensterProgramm* w : alle) {
        EXPECT_TRUE(Warten([&] { return w->Tabelle().back() == "Erster|2"; }));
        EXPECT_EQ(Eintraege(*w), Eintraege(host));
    }

    // Three players leave one alone on a board: the host is asked and goes on.
    test::Dialoge d;
    d.Knopf(QMessageBox::Yes);
    ASSERT_NO_FATAL_FAILURE(Starten(host, {&zweiter, &erster}));
    EXPECT_TRUE(d.alleBeantwortet());
    const TSpielerListe& spieler = host.p.kontext.Spiel.spieler;
    ASSERT_EQ(spieler.size(), 3u);
    for (TFensterProgramm* w : alle) {
        const TEigeneIdentitaet& ich = w->p.kontext.EigeneIdentitaet;
        ASSERT_LT(ich.spielerIndex, spieler.size());
        EXPECT_EQ(spieler[ich.spielerIndex].name, w->p.kontext.Profilliste[0].name);
        EXPECT_EQ(ich.team, w->p.kontext.Profilliste[0].name == "Host" ? 1 : 2);
    }
}

}  // namespace
}  // namespace zorvan
