// Network games that stay the same on every instance, played through the real
// windows over loopback: a lobby joined again after the host hosted anew,
// pieces of the own hand passed to a team-mate in a tandem game of four,
// draws on both boards of such a game, and a draw offer left open when its
// board ends another way.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <sstream>

#include "../game/gezeigt.h"
#include "../rules/regeltest.h"
#include "fensterprogramm.h"
#include "game/aktionen.h"
#include "game/brettflaeche.h"
#include "game/form2.h"
#include "game/spielende.h"
#include "game/uhren.h"
#include "rules/partieende.h"
#include "rules/zustaende.h"

namespace zorvan {
namespace {

using test::Beitreten;
using test::Datenordner;
using test::Einleiten;
using test::FreierPortEingetragen;
using test::Hand;
using test::Starten;
using test::TFensterProgramm;
using test::Warten;

TForm2& Spielfenster(TFensterProgramm& w) {
    return *dynamic_cast<TForm2*>(w.p.Fenster("TForm2"));
}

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
    Foto("netz_wiederbeitritt_chat", {&host.f(), &zweiter.f(), &erster.f()});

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

// What a draw changes in a match, readable in a failure: per player the state
// and draw state, per board whether it runs and has ended and its seat points,
// the team points, the phase and the ratings. Clocks run on each instance by
// themselves and are left out.
std::string Stand(const TTandemBrett& spiel) {
    std::ostringstream aus;
    for (const TSpieler& s : spiel.spieler) {
        aus << s.name << " state " << int(s.zustand) << " draw " << int(s.remisAngebot)
            << " rating " << s.wertung << "\n";
    }
    for (size_t b = 0; b < spiel.bretter.size(); ++b) {
        const TBrett& brett = spiel.bretter[b];
        aus << "board " << b << " runs " << brett.laeuft << " ended " << brett.beendet << " points";
        for (const double p : brett.sitzPunkte) aus << " " << p;
        aus << "\n";
    }
    aus << "teams";
    for (int32_t t = 1; t <= 4; ++t) aus << " " << TeamPunkte(spiel, t);
    aus << "\nphase " << int(spiel.phase) << "\n";
    return aus.str();
}

// The programs of one network game, the host first, and what the tests do
// and check through their windows.
struct TNetzRunde {
    std::vector<TFensterProgramm*> alle;

    const TTandemBrett& Spiel() const { return alle.front()->p.kontext.Spiel; }
    TFensterProgramm& Von(int32_t spieler) {
        for (TFensterProgramm* w : alle) {
            if (w->p.kontext.EigeneIdentitaet.spielerIndex == spieler) return *w;
        }
        ADD_FAILURE() << "no program plays " << spieler;
        return *alle.front();
    }
    // Moves on the board sent by its player to move, each relayed to all.
    void Ziehen(const std::vector<std::pair<std::string, std::string>>& zuege, int32_t brett = 0) {
        const auto b = static_cast<size_t>(brett);
        for (const auto& [von, nach] : zuege) {
            TFensterProgramm& am = Von(Spiel().bretter[b].amZug);
            const int32_t anzahl = Spiel().bretter[b].mitschrift.anzahl;
            am.netz->ZugSenden(test::Zug(am.p.kontext.Spiel, brett, von, nach));
            ASSERT_TRUE(Warten([&] {
                for (TFensterProgramm* w : alle) {
                    if (w->p.kontext.Spiel.bretter[b].mitschrift.anzahl != anzahl + 1) return false;
                }
                return true;
            })) << von
                << "-" << nach;
        }
    }
    // Every instance shows the host's state of the match once `fertig` holds
    // on all of them.
    void UeberallWieBeimHost(const std::function<bool(const TTandemBrett&)>& fertig) {
        ASSERT_TRUE(Warten([&] {
            for (TFensterProgramm* w : alle) {
                if (!fertig(w->p.kontext.Spiel)) return false;
            }
            return true;
        }));
        for (TFensterProgramm* w : alle) {
            EXPECT_EQ(Stand(w->p.kontext.Spiel), Stand(Spiel()))
                << w->p.kontext.Profilliste[0].name;
        }
    }
    // The draw-offer panel shows on the window of `offen` only, naming `von`.
    void PanelNurBei(int32_t offen, int32_t von) {
        for (TFensterProgramm* w : alle) {
            TForm2& f2 = Spielfenster(*w);
            const bool soll = w->p.kontext.EigeneIdentitaet.spielerIndex == offen;
            EXPECT_EQ(f2.Panel(8)->isVisible(), soll) << w->p.kontext.Profilliste[0].name;
            if (soll) {
                EXPECT_EQ(f2.Label(8)->text().toStdString(),
                          Spiel().spieler[static_cast<size_t>(von)].name);
            }
        }
    }
    void Foto(const QString& name) {
        std::vector<QWidget*> fenster;
        for (TFensterProgramm* w : alle) fenster.push_back(&Spielfenster(*w));
        zorvan::Foto(name, fenster);
    }
    // "Aktion" > "Remis anbieten" in the player's game window.
    void Anbieten(int32_t spieler) {
        Spielfenster(Von(spieler)).AktionsEintrag(EintragRemisAnbieten)->trigger();
    }
    // "Annehmen" or "Ablehnen" on the draw-offer panel of the player's window.
    void Antworten(int32_t spieler, bool annehmen) {
        TForm2& f2 = Spielfenster(Von(spieler));
        ASSERT_TRUE(f2.Panel(8)->isVisible());
        QTest::mouseClick(annehmen ? f2.SpeedButton1() : f2.SpeedButton2(), Qt::LeftButton);
    }
    // A finished board shows its end box in every view of it, and every window
    // shows the same team points.
    void ErgebnisUeberall(int32_t brett) {
        for (TFensterProgramm* w : alle) {
            SCOPED_TRACE(w->p.kontext.Profilliste[0].name);
            TForm2& f2 = Spielfenster(*w);
            int32_t ansichten = 0;
            for (int32_t v = 0; v < AnsichtenMaximum; ++v) {
                if (!f2.Ansicht(v).brett.sichtbar || f2.WirklichesBrett(v, true) != brett) continue;
                ++ansichten;
                EXPECT_TRUE(f2.Ansicht(v).ueberlagerung.sichtbar)
                    << "the end box of board " << brett;
            }
            EXPECT_GT(ansichten, 0);
            for (int32_t t = 1; t <= 4; ++t) {
                EXPECT_EQ(f2.TeamLabel(t - 1)->text().toStdString(),
                          PunkteText(TeamPunkte(Spiel(), t)));
            }
        }
    }
    // The clocks of a finished board stand still on every instance.
    void UhrenStehen(int32_t brett) {
        for (TFensterProgramm* w : alle) {
            const TTandemBrett& spiel = w->p.kontext.Spiel;
            const int32_t amZug = spiel.bretter[static_cast<size_t>(brett)].amZug;
            const int32_t vorher = spiel.spieler[static_cast<size_t>(amZug)].uhr;
            Spielfenster(*w).Timer1Timer();
            Spielfenster(*w).Timer1Timer();
            EXPECT_EQ(spiel.spieler[static_cast<size_t>(amZug)].uhr, vorher)
                << w->p.kontext.Profilliste[0].name;
        }
    }
};

// A tandem game of four, in which a piece may go to any team-mate.
struct TTandemVier : TNetzRunde {
    Datenordner ordner;
    uint16_t port = FreierPortEingetragen(ordner);  // before the programs read it
    TFensterProgramm host{"Host"};
    TFensterProgramm anna{"Anna"};
    TFensterProgramm bert{"Bert"};
    TFensterProgramm carl{"Carl"};

    TTandemVier() { alle = {&host, &anna, &bert, &carl}; }
    void Starten() {
        host.p.kontext.SpielOptionen.FarbRegel = 1;
        ASSERT_NO_FATAL_FAILURE(Einleiten(host));
        ASSERT_NO_FATAL_FAILURE(Beitreten(host, anna, 2));
        ASSERT_NO_FATAL_FAILURE(Beitreten(host, bert, 1, {&anna}));
        ASSERT_NO_FATAL_FAILURE(Beitreten(host, carl, 2, {&anna, &bert}));
        ASSERT_NO_FATAL_FAILURE(test::Starten(host, {&anna, &bert, &carl}));
        ASSERT_EQ(Spiel().brettAnzahl, 2);
        ASSERT_TRUE(Spiel().optionen.Tandem);
        ASSERT_EQ(Spiel().optionen.FarbRegel, 1);
    }
    // Waits until the player's hand holds `anzahl` pieces on every instance.
    bool HandUeberall(int32_t spieler, size_t anzahl) {
        return Warten([&] {
            for (TFensterProgramm* w : alle) {
                if (Hand(w->p.kontext.Spiel, spieler).size() != anzahl) return false;
            }
            return true;
        });
    }
    // Every instance's boards and trays equal those of `erwartet`.
    void BretterWie(const TTandemBrett& erwartet) {
        for (TFensterProgramm* w : alle) {
            EXPECT_TRUE(w->p.kontext.Spiel.bretter == erwartet.bretter)
                << w->p.kontext.Profilliste[0].name;
        }
    }
};

// A mouse click on the tray cell of that colour and kind of the view showing
// the board in the player's game window.
void AblageKlicken(TForm2& f2, int32_t brett, int32_t farbe, int32_t art) {
    for (int32_t ansicht = 0; ansicht < AnsichtenMaximum; ++ansicht) {
        if (!f2.Ansicht(ansicht).brett.sichtbar || f2.WirklichesBrett(ansicht, true) != brett)
            continue;
        const int32_t seite = f2.holeechteseite(ansicht, false, farbe);
        ASSERT_GE(seite, 0);
        const TRect& ort = f2.Ansicht(ansicht).ablagen[static_cast<size_t>(seite)].ort;
        const int32_t s = f2.FeldGroesseABfragen();
        const QPoint punkt = seite < 2 ? QPoint(ort.Left + art * s + s / 2, ort.Top + s / 2)
                                       : QPoint(ort.Left + s / 2, ort.Top + art * s + s / 2);
        QTest::mouseClick(f2.TabControl1(), Qt::LeftButton, {}, punkt);
        ASSERT_TRUE(f2.Auswahl().aktiv && f2.Auswahl().inHand);
        ASSERT_EQ(f2.Auswahl().brett, brett);
        return;
    }
    FAIL() << "board " << brett << " is not on the current tab";
}

// White on board 0 takes three pawns, which go to his team-mate. The
// team-mate marks one in his tray and presses "Markierte Figur weitergeben":
// it leaves his tray for the team-mate the rules choose, on every instance.
// Then "/pass" with an empty tray cell marked passes the rest of his hand.
// Before, both did nothing in a network game, on any instance.
TEST(Netzabgleich, PassingPiecesInATandemGameOfFourReachesEveryInstance) {
    TTandemVier t;
    ASSERT_NO_FATAL_FAILURE(t.Starten());
    const int32_t weiss = SpielerMitFarbe(t.Spiel(), 0, 0);
    ASSERT_GE(weiss, 0);
    ASSERT_NO_FATAL_FAILURE(t.Ziehen({{"e2", "e4"},
                                      {"d7", "d5"},
                                      {"e4", "d5"},
                                      {"e7", "e6"},
                                      {"d5", "e6"},
                                      {"a7", "a6"},
                                      {"e6", "f7"}}));
    int32_t partner = -1;
    for (size_t i = 0; i < t.Spiel().spieler.size(); ++i) {
        if (static_cast<int32_t>(i) != weiss &&
            t.Spiel().spieler[i].team == t.Spiel().spieler[static_cast<size_t>(weiss)].team)
            partner = static_cast<int32_t>(i);
    }
    ASSERT_GE(partner, 0);
    ASSERT_TRUE(t.HandUeberall(partner, 3));
    const TSpieler& er = t.Spiel().spieler[static_cast<size_t>(partner)];
    TFensterProgramm& seins = t.Von(partner);
    TForm2& f2 = Spielfenster(seins);

    const TFigur bauer = Hand(t.Spiel(), partner)[0];
    TTandemBrett erwartet = t.Spiel();
    GeschlageneFigurWeitergeben(erwartet, er.brett, bauer, er.team, partner);
    ASSERT_EQ(Hand(erwartet, partner).size(), 2u) << "the rules choose a receiver";
    ASSERT_NO_FATAL_FAILURE(AblageKlicken(f2, er.brett, bauer.farbe, bauer.art));
    QWidget* schnellchat = seins.p.Fenster("TForm5");
    ASSERT_TRUE(schnellchat->isVisible());
    QTest::mouseClick(schnellchat->findChild<QToolButton*>("SpeedButton21"), Qt::LeftButton);
    ASSERT_TRUE(t.HandUeberall(partner, 2));
    t.BretterWie(erwartet);
    Foto("netz_weitergabe_knopf", {&Spielfenster(t.host), &Spielfenster(t.anna),
                                   &Spielfenster(t.bert), &Spielfenster(t.carl)});

    erwartet = t.Spiel();
    FigurenAnPartnerGeben(erwartet, partner);
    ASSERT_TRUE(Hand(erwartet, partner).empty());
    ASSERT_NO_FATAL_FAILURE(AblageKlicken(f2, er.brett, bauer.farbe, Dame));
    QTest::keyClicks(f2.Edit1(), "/pass");
    QTest::keyClick(f2.Edit1(), Qt::Key_Return);
    ASSERT_TRUE(t.HandUeberall(partner, 0));
    t.BretterWie(erwartet);
    EXPECT_EQ(Hand(t.Spiel(), weiss).size(), 3u);
    Foto("netz_weitergabe_befehl", {&Spielfenster(t.host), &Spielfenster(t.anna),
                                    &Spielfenster(t.bert), &Spielfenster(t.carl)});
}

// Every clock hint of the window shows its player's name on its first line
// and the time caption the names with their clocks, all as typed.
void UhrenZeigenNamen(TForm2& f2, const TTandemBrett& spiel) {
    f2.UhrenAktualisieren();
    EXPECT_EQ(test::BeschriftungGezeigt(f2.Zeit1()->title()),
              QString::fromStdString(ZeitMenueText(spiel, f2.EigenesBrett())));
    int32_t hinweise = 0;
    for (int32_t i = 0; i < UhrAnzahl; ++i) {
        const TUhr& uhr = f2.Uhren()[static_cast<size_t>(i)];
        if (!uhr.sichtbar) continue;
        ++hinweise;
        const QString gezeigt = test::HinweisGezeigt(uhr.bild->toolTip());
        EXPECT_EQ(gezeigt, QString::fromStdString(f2.ErstelleUhrHint(i))) << "clock " << i;
        EXPECT_EQ(gezeigt.section('\n', 0, 0),
                  QString::fromStdString(spiel.spieler[uhr.spieler].name))
            << "clock " << i;
    }
    EXPECT_EQ(hinweise, 2);
}

// A guest whose name looks like markup or holds "&" joins the game "Spiel &
// Spass" and offers a draw. Both lobby frames show the game's name, the host's
// draw panel shows the guest's name, and the clock hints and time captions of
// both windows show every name as typed; the picture an <img> name points to
// is drawn nowhere. Before, the frames read "Spiel _Spass", the panel and the
// hints read the names as markup (a name naming /dev/zero ended the host's
// program as the offer arrived, with no action of its user) and the time
// captions showed "Tom & Jerry" as "Tom _Jerry".
TEST(Netzabgleich, NamesFromOtherInstancesShowAsTyped) {
    QTemporaryDir bilder;
    const std::vector<std::string> namen = test::MarkupNamen(test::BildDatei(bilder));
    for (size_t fall = 0; fall < namen.size(); ++fall) {
        const std::string& name = namen[fall];
        SCOPED_TRACE(name);
        Datenordner ordner;
        FreierPortEingetragen(ordner);
        TFensterProgramm host("Host");
        TFensterProgramm gast(name, "Gast");
        host.f().Edit3->setText("Spiel & Spass");
        ASSERT_NO_FATAL_FAILURE(test::InDerLobby(host, gast));
        for (TFensterProgramm* w : {&host, &gast}) {
            EXPECT_EQ(test::BeschriftungGezeigt(w->f().GroupBox6->title()),
                      QString("Spiel & Spass"))
                << w->p.kontext.Profilliste[0].name;
        }
        ASSERT_NO_FATAL_FAILURE(test::Starten(host, gast));

        TNetzRunde runde;
        runde.alle = {&host, &gast};
        const int32_t er = gast.p.kontext.EigeneIdentitaet.spielerIndex;
        const int32_t ich = host.p.kontext.EigeneIdentitaet.spielerIndex;
        ASSERT_EQ(runde.Spiel().spieler[static_cast<size_t>(er)].name, name);
        runde.Anbieten(er);
        ASSERT_NO_FATAL_FAILURE(runde.UeberallWieBeimHost([&](const TTandemBrett& s) {
            return s.spieler[static_cast<size_t>(ich)].remisAngebot == 4;
        }));
        runde.PanelNurBei(ich, er);
        QLabel& panelName = *Spielfenster(host).Label(8);
        EXPECT_EQ(test::LabelGezeigt(panelName), QString::fromStdString(name));
        EXPECT_FALSE(test::ZeigtBild(panelName));
        for (TFensterProgramm* w : runde.alle) {
            SCOPED_TRACE(w->p.kontext.Profilliste[0].name);
            TForm2& f2 = Spielfenster(*w);
            EXPECT_EQ(test::TitelGezeigt(f2), QString("Spiel & Spass"));
            UhrenZeigenNamen(f2, w->p.kontext.Spiel);
        }
        runde.Foto(QString("netz_namen_%1").arg(fall + 1));
    }
}

// A draw on board 0 through the game windows: offered from the menu, declined
// on the panel, offered again and accepted. After each step every instance
// holds the host's player and draw states, board flags, points and phase, and
// only the window of the player the offer is open to shows the panel. Board 0
// then shows its result and stands still everywhere while board 1 plays on;
// a draw there too ends the match on all four instances alike. Before, only
// the two players of a board applied its draw, so the others kept its clocks
// running and no instance ever ended the match.
TEST(Netzabgleich, DrawsOnBothBoardsOfATandemGameOfFourEndTheMatchOnEveryInstance) {
    TTandemVier t;
    ASSERT_NO_FATAL_FAILURE(t.Starten());
    auto remis = [](const TTandemBrett& s, int32_t p) {
        return s.spieler[static_cast<size_t>(p)].remisAngebot;
    };
    for (int32_t brett = 0; brett < 2; ++brett) {
        SCOPED_TRACE("board " + std::to_string(brett));
        const int32_t a = SpielerMitFarbe(t.Spiel(), brett, 0);
        const int32_t b = SpielerMitFarbe(t.Spiel(), brett, 1);
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        const QString n = QString::number(brett + 1);

        t.Anbieten(a);
        ASSERT_NO_FATAL_FAILURE(
            t.UeberallWieBeimHost([&](const TTandemBrett& s) { return remis(s, b) == 4; }));
        t.PanelNurBei(b, a);
        t.Foto("netz_remis_brett" + n + "_angebot");

        ASSERT_NO_FATAL_FAILURE(t.Antworten(b, false));
        ASSERT_NO_FATAL_FAILURE(
            t.UeberallWieBeimHost([&](const TTandemBrett& s) { return remis(s, a) == 0; }));
        t.PanelNurBei(-1, -1);

        t.Anbieten(a);
        ASSERT_NO_FATAL_FAILURE(
            t.UeberallWieBeimHost([&](const TTandemBrett& s) { return remis(s, b) == 4; }));
        t.PanelNurBei(b, a);
        ASSERT_NO_FATAL_FAILURE(t.Antworten(b, true));
        ASSERT_NO_FATAL_FAILURE(t.UeberallWieBeimHost(
            [&](const TTandemBrett& s) { return s.bretter[static_cast<size_t>(brett)].beendet; }));
        t.PanelNurBei(-1, -1);
        EXPECT_EQ(t.Spiel().spieler[static_cast<size_t>(a)].zustand, ZustandRemis);
        EXPECT_EQ(t.Spiel().spieler[static_cast<size_t>(b)].zustand, ZustandRemis);
        t.ErgebnisUeberall(brett);
        t.UhrenStehen(brett);
        t.Foto("netz_remis_brett" + n + "_angenommen");
        if (brett == 0) {
            EXPECT_EQ(t.Spiel().phase, PhaseLaeuft);
            EXPECT_FALSE(t.Spiel().bretter[1].beendet);
            // Board 1 plays on everywhere.
            TFensterProgramm& am = t.Von(t.Spiel().bretter[1].amZug);
            am.netz->ZugSenden(test::Zug(am.p.kontext.Spiel, 1, "e2", "e4"));
            ASSERT_NO_FATAL_FAILURE(t.UeberallWieBeimHost(
                [](const TTandemBrett& s) { return s.bretter[1].mitschrift.anzahl == 1; }));
        }
    }
    EXPECT_EQ(t.Spiel().phase, PhaseBeendet);
    EXPECT_EQ(TeamPunkte(t.Spiel(), 1), 1.0);
    EXPECT_EQ(TeamPunkte(t.Spiel(), 2), 1.0);
    for (TFensterProgramm* w : t.alle) {
        EXPECT_EQ(Spielfenster(*w).StatusBild()->isVisible(), true) << "the game-over banner";
    }
}

// A game of two over loopback: the host and Anna.
struct TNetzZweier : TNetzRunde {
    Datenordner ordner;
    uint16_t port = FreierPortEingetragen(ordner);  // before the programs read it
    TFensterProgramm host{"Host"};
    TFensterProgramm anna{"Anna"};

    TNetzZweier() { alle = {&host, &anna}; }
    void Starten() {
        ASSERT_NO_FATAL_FAILURE(test::InDerLobby(host, anna));
        ASSERT_NO_FATAL_FAILURE(test::Starten(host, anna));
        ASSERT_EQ(Spiel().brettAnzahl, 1);
    }
};

enum class TBrettEnde { Matt, Aufgabe, Zeit };

struct TOffenesAngebot {
    const char* name;
    TBrettEnde ende;
    TSpielerZustand verlierer;  // the state of the player the end goes against
};

class OffenesRemisangebot : public testing::TestWithParam<TOffenesAngebot> {};

// Black offers a draw after 1. f3 e5 2. g4, and before White answers the board
// ends another way: Black mates, White resigns, or Black's clock runs out. On
// both instances the result stands as the host has it, White's panel is gone,
// and neither window leaves "Aufgeben" or a draw item on. Before, White kept
// the panel and both kept the items, which did nothing any more.
TEST_P(OffenesRemisangebot, EndsWithItsBoardOnEveryInstance) {
    const TOffenesAngebot& fall = GetParam();
    TNetzZweier t;
    ASSERT_NO_FATAL_FAILURE(t.Starten());
    const int32_t weiss = SpielerMitFarbe(t.Spiel(), 0, 0);
    const int32_t schwarz = SpielerMitFarbe(t.Spiel(), 0, 1);
    ASSERT_NO_FATAL_FAILURE(t.Ziehen({{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}}));
    t.Anbieten(schwarz);
    ASSERT_NO_FATAL_FAILURE(t.UeberallWieBeimHost([&](const TTandemBrett& s) {
        return s.spieler[static_cast<size_t>(weiss)].remisAngebot == 4;
    }));
    t.PanelNurBei(weiss, schwarz);
    EXPECT_TRUE(Spielfenster(t.Von(schwarz)).AktionsEintrag(EintragRemisZurueck)->isEnabled());

    int32_t verlierer = weiss;
    switch (fall.ende) {
        case TBrettEnde::Matt:
            ASSERT_NO_FATAL_FAILURE(t.Ziehen({{"d8", "h4"}}));
            break;
        case TBrettEnde::Aufgabe: {
            test::Dialoge d;
            d.Knopf(QMessageBox::Yes);
            Spielfenster(t.Von(weiss)).AktionsEintrag(EintragAufgeben)->trigger();
            break;
        }
        case TBrettEnde::Zeit:
            verlierer = schwarz;
            for (TFensterProgramm* w : t.alle) {
                w->p.kontext.Spiel.spieler[static_cast<size_t>(schwarz)].uhr = 0;
                Spielfenster(*w).Timer1Timer();
                Spielfenster(*w).Timer1Timer();
            }
            break;
    }
    ASSERT_NO_FATAL_FAILURE(
        t.UeberallWieBeimHost([](const TTandemBrett& s) { return s.bretter[0].beendet; }));
    EXPECT_EQ(t.Spiel().spieler[static_cast<size_t>(verlierer)].zustand, fall.verlierer);
    EXPECT_EQ(t.Spiel().phase, PhaseBeendet);
    t.PanelNurBei(-1, -1);
    for (TFensterProgramm* w : t.alle) {
        SCOPED_TRACE(w->p.kontext.Profilliste[0].name);
        TForm2& f2 = Spielfenster(*w);
        for (const int32_t i : {EintragAufgeben, EintragRemisAnbieten, EintragRemisZurueck}) {
            EXPECT_FALSE(f2.AktionsEintrag(i)->isEnabled()) << "item " << i;
        }
        EXPECT_TRUE(f2.StatusBild()->isVisible()) << "the game-over banner";
    }
    t.ErgebnisUeberall(0);
    t.Foto(QString("netz_remis_offen_") + fall.name);
}

INSTANTIATE_TEST_SUITE_P(
    Netzabgleich, OffenesRemisangebot,
    testing::Values(TOffenesAngebot{"Matt", TBrettEnde::Matt, ZustandSchachmatt},
                    TOffenesAngebot{"Aufgabe", TBrettEnde::Aufgabe, ZustandAufgegeben},
                    TOffenesAngebot{"Zeit", TBrettEnde::Zeit, ZustandZeitAbgelaufen}),
    [](const testing::TestParamInfo<TOffenesAngebot>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvan
