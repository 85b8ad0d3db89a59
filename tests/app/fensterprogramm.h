#pragma once
// Whole programs that play over loopback through their windows: a host and
// guests in one process, each with its own windows and network.

#include <gtest/gtest.h>

#include <QDir>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "../network/warten.h"
#include "app/fenster.h"
#include "app/form1.h"
#include "app/netzfenster.h"
#include "apptest.h"
#include "lobby/eintraege.h"

namespace zorvan::test {

// A port nobody listens on, written as the "Port" setting.
inline uint16_t FreierPortEingetragen(const Datenordner& ordner) {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const uint16_t port = probe.serverPort();
    probe.close();
    QDir().mkpath(ordner.schach() + "/benutzer");
    QSettings ini(ordner.benutzer("benutzer.ini"), QSettings::IniFormat);
    ini.setValue("Einstellung/Port", port);
    ini.setValue("Allgemein/Erster Start", false);
    ini.sync();
    return port;
}

// An identity code made of a name of Latin letters.
inline std::string Code(std::string name) {
    name.resize(32, 'x');
    return name;
}

// One program with its windows; its network listens on loopback only and its
// countdown moves by hand. The profile's identity code is made of `code`, of
// the name when none is given.
struct TFensterProgramm {
    TProgramm p;
    TNetzFenster* netz = nullptr;

    explicit TFensterProgramm(const std::string& name, const std::string& code = {}) {
        const TSpielerProfil profil{name, Code(code.empty() ? name : code), 0, 1000.0};
        p.kontext.Profilliste = {profil};
        EXPECT_TRUE(FensterErzeugen(p));
        p.kontext.Profilliste = {profil};
        p.kontext.ProfilIndex = 0;
        netz = qobject_cast<TNetzFenster*>(p.netz.get());
        EXPECT_NE(netz, nullptr);
        netz->netz().nurLoopback = true;
        netz->netz().echterTakt = false;
        p.form1->show();
    }
    TForm1& f() { return *p.form1; }
    std::vector<QString> Zeilen() const {
        std::vector<QString> zeilen;
        for (int i = 0; i < p.form1->ListView2->topLevelItemCount(); ++i)
            zeilen.push_back(p.form1->ListView2->topLevelItem(i)->text(0));
        return zeilen;
    }
    // The rows of the lobby list view as "name|team column".
    std::vector<QString> Tabelle() const {
        std::vector<QString> zeilen;
        for (int i = 0; i < p.form1->ListView2->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* z = p.form1->ListView2->topLevelItem(i);
            zeilen.push_back(z->text(0) + "|" + z->text(1));
        }
        return zeilen;
    }
};

// "Einleiten" on the host panel: the host's lobby lists his own entry.
inline void Einleiten(TFensterProgramm& host) {
    QTest::mouseClick(host.f().SpeedButton7, Qt::LeftButton);
    ASSERT_TRUE(Warten([&] { return host.Zeilen().size() == 1; }));
}

// The guest joins through "Verbinden" and takes `team`; the host, the guest
// and the programs in `andere` then list one row more than the host had, all
// the same rows.
inline void Beitreten(TFensterProgramm& host, TFensterProgramm& gast, int32_t team = 2,
                      std::vector<TFensterProgramm*> andere = {}) {
    const size_t soll = host.Zeilen().size() + 1;
    andere.push_back(&gast);
    gast.f().SeiteZeigen(gast.f().GroupBox3);
    gast.f().Edit1->setText("127.0.0.1");
    QTest::mouseClick(gast.f().SpeedButton6, Qt::LeftButton);
    const bool da = Warten([&] {
        if (host.Zeilen().size() != soll) return false;
        for (TFensterProgramm* w : andere) {
            if (w->Zeilen().size() != soll) return false;
        }
        return true;
    });
    for (TFensterProgramm* w : andere) EXPECT_EQ(w->Zeilen(), host.Zeilen());
    ASSERT_TRUE(da);
    EXPECT_EQ(gast.f().sichtbareSeite(), gast.f().GroupBox6);
    EXPECT_FALSE(gast.f().SpeedButton9->isEnabled());

    gast.f().SpinEdit2->setValue(team);  // sends the own entry when it changes
    const std::string name = gast.p.kontext.Profilliste[0].name;
    ASSERT_TRUE(Warten([&] {
        for (const TLobbySpieler& e : host.p.kontext.LobbyListe) {
            if (e.benutzt && e.name == name) return e.team == team;
        }
        return false;
    }));
}

// Host and guest in the host's lobby.
inline void InDerLobby(TFensterProgramm& host, TFensterProgramm& gast) {
    ASSERT_NO_FATAL_FAILURE(Einleiten(host));
    ASSERT_NO_FATAL_FAILURE(Beitreten(host, gast));
}

// "Spiel starten" and the countdown: every game window opens on one match.
inline void Starten(TFensterProgramm& host, const std::vector<TFensterProgramm*>& gaeste) {
    QTest::mouseClick(host.f().SpeedButton9, Qt::LeftButton);
    for (int i = 0; i < 6; ++i) host.netz->netz().Timer1Timer();
    std::vector<TFensterProgramm*> alle{&host};
    alle.insert(alle.end(), gaeste.begin(), gaeste.end());
    ASSERT_TRUE(Warten([&] {
        for (TFensterProgramm* w : alle) {
            if (!w->p.Fenster("TForm2")->isVisible()) return false;
        }
        return true;
    }));
    EXPECT_FALSE(host.f().isVisible());
    for (TFensterProgramm* g : gaeste) {
        EXPECT_EQ(g->p.kontext.Netzmodus, NetzSpiel);
        ASSERT_EQ(g->p.kontext.Spiel, host.p.kontext.Spiel);
    }
}
inline void Starten(TFensterProgramm& host, TFensterProgramm& gast) {
    Starten(host, std::vector<TFensterProgramm*>{&gast});
}

}  // namespace zorvan::test
