// Screenshots of the load dialog, a replay with its charts and the quick-chat
// window, for looking at; run under xvfb-run to see them as the desktop draws
// them.

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTreeWidget>

#include "game/form5.h"
#include "game/form7.h"
#include "partietest.h"

namespace zorvan::test {
namespace {

void Foto(QWidget& fenster, const char* name) {
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    const QString datei = QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png";
    EXPECT_TRUE(fenster.grab().save(datei)) << datei.toStdString();
}

// Anna against Bert after all opening moves, saved, and a shown editor window.
struct TBilder {
    TPartieFenster p;
    TBilder() {
        p.Starten(Schach(), {1, 2});
        p.Benennen({"Anna", "Bert"});
        for (const auto& [von, nach] : Eroeffnung()) p.Ziehen(von, nach);
        p.Schreiben(p.PartieMitDatum(), "Anna, Bert1.par");
        TPartie kurz = p.PartieMitDatum();
        kurz.zuege.zuege.resize(3);
        kurz.zuege.anzahl = 3;
        kurz.optionen.Tandem = true;
        p.Schreiben(kurz, "05.03.2024_1.par");
        p.Starten(Schach(), {1, 2});
        p.kontext->Netzmodus = NetzEditor;
        p.Zeigen();
    }
};

TEST(Partiebilder, LoadDialog) {
    TBilder b;
    TForm7& dialog = b.p.form->Form7();
    dialog.show();
    QCoreApplication::processEvents();
    QTreeWidget* liste = dialog.ListView1();
    ASSERT_EQ(liste->topLevelItemCount(), 2);
    liste->setCurrentItem(liste->topLevelItem(1));
    dialog.ListView1Click();
    Foto(dialog, "ladedialog");
}

TEST(Partiebilder, ReplayWithCharts) {
    TBilder b;
    TPartie partie;
    std::string fehler;
    ASSERT_TRUE(PartieLaden(partie, b.p.Partien() + "/Anna, Bert1.par", fehler)) << fehler;
    ASSERT_TRUE(b.p.form->startegeladenesSpiel(partie));
    b.p.form->SpringeZuStellung(7);
    QCoreApplication::processEvents();
    Foto(*b.p.form, "nachspielen_zug7");
    b.p.Optionen().sprache = 1;
    b.p.Optionen().informationenLinks = false;
    b.p.form->Angleichen();
    b.p.form->SpeedButton7Click();
    QCoreApplication::processEvents();
    Foto(*b.p.form, "nachspielen_zug8_englisch_streifen");
}

TEST(Partiebilder, QuickChat) {
    TBilder b;
    TForm5& schnell = b.p.form->Form5();
    schnell.show();
    QCoreApplication::processEvents();
    Foto(schnell, "schnellchat");
    // The chat panel of a network game with its input line.
    b.p.kontext->Netzmodus = NetzSpiel;
    b.p.Optionen().informationenLinks = false;
    b.p.form->Angleichen();
    b.p.form->ChatZeileHinzufuegen("Anna: Ich brauche Dame");
    b.p.form->VerarbeiteBefehl("xyz");
    b.p.form->Edit1()->setText("/pass");
    QCoreApplication::processEvents();
    Foto(*b.p.form, "chat_netzspiel_streifen");
}

}  // namespace
}  // namespace zorvan::test
