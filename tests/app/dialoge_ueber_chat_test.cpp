// The program's questions and dialogs over a quick chat that the user dragged
// onto the middle of the game window: each opens above the chat in the window
// manager's stacking, or clear of it, and is answered with the mouse; the game
// goes on, and the chat stays where the user put it and above the game window.
// Run under mit_openbox.sh, whose window manager keeps the chat in its
// always-on-top layer, on a large and on a laptop's screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "../rules/regeltest.h"
#include "fenstermanager.h"
#include "fensterprogramm.h"
#include "game/figurenwahl.h"
#include "game/form2.h"
#include "game/form5.h"
#include "rules/abfragen.h"
#include "rules/zustaende.h"

namespace zorvan {
namespace {

using test::Bildschirmfoto;
using test::Datenordner;
using test::Fenstermanager;
using test::Gerahmt;
using test::ImmerOben;
using test::InDerLobby;
using test::Lage;
using test::MausKlick;
using test::MitDerMausZiehen;
using test::Rahmen;
using test::Ruhig;
using test::SpracheEintragen;
using test::StapelPlatz;
using test::TEinzelspiel;
using test::Text;
using test::TFensterProgramm;
using test::Warten;

// Where the user answers a dialog with the mouse: "Nein" of a question, OK of
// a message, "Abbrechen" of the options and of the file dialog, "Fertig" of
// the statistics and the knight of the promotion chooser.
QWidget* Antwortknopf(QWidget& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        QAbstractButton* nein = box->button(QMessageBox::No);
        return nein != nullptr ? nein : box->button(QMessageBox::Ok);
    }
    if (auto* datei = qobject_cast<QFileDialog*>(&dialog)) {
        auto* knoepfe = datei->findChild<QDialogButtonBox*>();
        return knoepfe != nullptr ? knoepfe->button(QDialogButtonBox::Cancel) : nullptr;
    }
    if (auto* wahl = qobject_cast<TForm6*>(&dialog)) return wahl->Bild(Springer);
    if (auto* abbrechen = dialog.findChild<QPushButton*>("BitBtn2")) return abbrechen;
    return dialog.findChild<QPushButton*>("BitBtn1");
}

// What became of one dialog while it was open.
struct TBeobachtung {
    bool gesehen = false;         // the window manager framed it
    bool frei = false;            // above the chat in the stacking, or clear of it
    bool chatUeberSpiel = false;  // the chat still above its game window
    bool perMaus = false;         // the mouse click on its answer closed it
    std::string lage;             // for a failure: stacking places and frames
};

// Runs `oeffnen`, which opens a modal dialog. Once the window manager has
// framed it, notes where it lies against the chat, takes the screen's
// picture and clicks its answer with the mouse. A dialog that the click does
// not reach is closed after a while, so that the test goes on.
TBeobachtung Beobachten(const QWidget& spiel, const QWidget& chat,
                        const std::function<void()>& oeffnen, const QString& foto) {
    TBeobachtung b;
    QElapsedTimer uhr;
    uhr.start();
    qint64 gerahmtSeit = -1;
    qint64 geklicktUm = -1;
    bool erzwungen = false;
    QPointer<QWidget> dialog;
    QTimer takt;
    takt.setInterval(20);
    auto schliessen = [&](QWidget* offen) {
        takt.stop();
        erzwungen = true;
        if (auto* d = qobject_cast<QDialog*>(offen)) d->reject();
    };
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* offen = QApplication::activeModalWidget();
        if (geklicktUm >= 0) {
            if (offen != nullptr && offen == dialog && uhr.elapsed() - geklicktUm > 3000)
                schliessen(offen);
            return;
        }
        if (offen == nullptr) return;
        const bool zeitUm = uhr.elapsed() > 5000;
        if (!Gerahmt(*offen) && !zeitUm) return;
        // The window manager stacks and draws a new window a moment after framing it.
        if (gerahmtSeit < 0) gerahmtSeit = uhr.elapsed();
        if (uhr.elapsed() - gerahmtSeit < 300 && !zeitUm) return;
        dialog = offen;
        b.gesehen = Gerahmt(*offen);
        const int ueber = StapelPlatz(*offen);
        const int unter = StapelPlatz(chat);
        b.frei = (unter >= 0 && ueber > unter) || !Rahmen(*offen).intersects(Rahmen(chat));
        b.chatUeberSpiel = unter > StapelPlatz(spiel);
        b.lage = "dialog " + std::to_string(ueber) + " " + Text(Rahmen(*offen)).toStdString() +
                 ", chat " + std::to_string(unter) + " " + Text(Rahmen(chat)).toStdString() +
                 ", game " + std::to_string(StapelPlatz(spiel));
        Bildschirmfoto(foto);
        QWidget* knopf = Antwortknopf(*offen);
        const std::optional<TFensterLage> lage = Lage(*offen);
        if (knopf == nullptr || !lage) {
            schliessen(offen);
            return;
        }
        geklicktUm = uhr.elapsed();
        MausKlick(lage->innen.topLeft() + knopf->mapTo(offen, knopf->rect().center()));
    });
    takt.start();
    oeffnen();
    b.perMaus = geklicktUm >= 0 && !erzwungen;
    return b;
}

// A game with its quick chat on the screen: a local game of Anna against
// herself, or a network game of a host and a guest, seen from the host.
struct TPartie {
    std::unique_ptr<TEinzelspiel> lokal;
    std::unique_ptr<TFensterProgramm> host;
    std::unique_ptr<TFensterProgramm> gast;
    TForm2* spiel = nullptr;
    TForm5* chat = nullptr;
    std::vector<TAnwendungsKontext*> kontexte;  // every copy of the match

    explicit TPartie(bool netz) {
        if (!netz) {
            lokal = std::make_unique<TEinzelspiel>(2, 0);
            spiel = &lokal->spiel;
            chat = &lokal->chat;
            kontexte = {&lokal->allein.p.kontext};
            spiel->findChild<QAction*>("Chatfenstereinblenden1")->trigger();
            return;
        }
        host = std::make_unique<TFensterProgramm>("Host");
        gast = std::make_unique<TFensterProgramm>("Gast");
        InDerLobby(*host, *gast);
        test::Starten(*host, *gast);
        spiel = qobject_cast<TForm2*>(host->p.Fenster("TForm2"));
        chat = qobject_cast<TForm5*>(host->p.Fenster("TForm5"));
        kontexte = {&host->p.kontext, &gast->p.kontext};
        // The guest plays on another machine: his windows leave the screen to the host's.
        qobject_cast<TForm5*>(gast->p.Fenster("TForm5"))->close();
        gast->p.Fenster("TForm2")->showMinimized();
    }
    TAnwendungsKontext& Kontext() const { return *kontexte.front(); }
    int32_t Ich() const { return Kontext().EigeneIdentitaet.spielerIndex; }
    const TSpieler& Eigener() const { return Kontext().Spiel.spieler[static_cast<size_t>(Ich())]; }
    // The game goes on with the own player in it.
    bool LaeuftNoch() const {
        return spiel->isVisible() && Kontext().Spiel.phase == PhaseLaeuft &&
               Eigener().zustand == ZustandSpielt;
    }
};

// The own pawn one step before the last row, with a rook that keeps the game
// going after the promotion, the kings far apart and the own player to move,
// on every copy of the match; then the pawn is moved there by mouse, which
// asks for the new piece.
void Befoerdern(TPartie& p) {
    const TSpieler& ich = p.Eigener();
    const bool weiss = ich.farbe == 0;
    const int32_t gegner = SpielerMitFarbe(p.Kontext().Spiel, ich.brett, weiss ? 1 : 0);
    ASSERT_GE(gegner, 0);
    for (TAnwendungsKontext* k : p.kontexte) {
        test::Aufstellen(
            k->Spiel, ich.brett,
            {{p.Ich(), weiss ? "Ke1 Ra1 Pb7" : "Ke8 Ra8 Pb2"}, {gegner, weiss ? "Kh8" : "Kh1"}});
        k->Spiel.bretter[static_cast<size_t>(ich.brett)].amZug = p.Ich();
    }
    p.spiel->FelderMalen();
    auto klicken = [&](const char* feld) {
        const TPunkt f = test::Feld(feld);
        const TBildschirmKoordinaten z = p.spiel->HoleKoorsZurueck(ich.brett, f.x, f.y, false);
        const int32_t s = p.spiel->FeldGroesseABfragen();
        const TRect& ort = p.spiel->Ansicht(z.ansicht).brett.ort;
        QTest::mouseClick(p.spiel->TabControl1(), Qt::LeftButton, {},
                          QPoint(ort.Left + z.spalte * s + s / 2, ort.Top + z.zeile * s + s / 2));
    };
    klicken(weiss ? "b7" : "b2");
    klicken(weiss ? "b8" : "b1");
}

// One way to a question or dialog of the game window.
struct TFall {
    const char* name;
    bool nurLokal;  // the item is enabled in a local game only
    std::function<void(TPartie&)> oeffnen;
};

// Chooses the item of the game window's menus as the user does.
std::function<void(TPartie&)> Eintrag(const char* name) {
    return [name](TPartie& p) {
        QAction* eintrag = p.spiel->findChild<QAction*>(name);
        ASSERT_NE(eintrag, nullptr) << name;
        eintrag->trigger();
    };
}

const std::vector<TFall>& Faelle() {
    static const std::vector<TFall> faelle{
        {"aufgeben", false, Eintrag("Aufgeben1")},
        {"neustart", true, Eintrag("Partieneustarten1")},
        {"beenden", false, Eintrag("Schlieen1")},
        {"chatbefehle", false, Eintrag("Chatbefehle1")},
        {"einstellungen", false, Eintrag("Beenden1")},
        {"statistik", false, Eintrag("Statistik1")},
        {"speichern", false, Eintrag("Mitschriftspeichern1")},
        {"figurenwahl", false, [](TPartie& p) { Befoerdern(p); }},
    };
    return faelle;
}

struct TArt {
    uint8_t sprache;
    bool netz;
};

class DialogeUeberDemChat : public Fenstermanager, public testing::WithParamInterface<TArt> {
  protected:
    QString Foto(const QWidget& fenster, const char* fall) const {
        const QRect frei = fenster.screen()->availableGeometry();
        return QString("dialog_ueber_chat_%1x%2_%3_%4_%5")
            .arg(frei.width())
            .arg(frei.height())
            .arg(GetParam().sprache == 1 ? "englisch" : "deutsch")
            .arg(GetParam().netz ? "netz" : "lokal")
            .arg(fall);
    }
};

INSTANTIATE_TEST_SUITE_P(Fenstermanager, DialogeUeberDemChat,
                         testing::Values(TArt{0, false}, TArt{0, true}, TArt{1, false},
                                         TArt{1, true}),
                         [](const testing::TestParamInfo<TArt>& info) {
                             return std::string(info.param.sprache == 1 ? "English" : "German") +
                                    (info.param.netz ? "Network" : "Local");
                         });

// The user drags the quick chat over the middle of the game window, then opens
// each question and dialog in turn. Each lies above the chat or clear of it,
// and a mouse click answers it: "Nein", cancel or a piece. The game then goes
// on, and the chat is where the user put it, above the game window again.
// Before, every dialog opened under the chat, where the click met the chat.
TEST_P(DialogeUeberDemChat, EveryQuestionAndDialogOpensAboveTheQuickChat) {
    Datenordner ordner;
    // The programs started in the folder speak the language of the test.
    ASSERT_NO_FATAL_FAILURE(SpracheEintragen(ordner, GetParam().sprache));
    TPartie p(GetParam().netz);
    ASSERT_NE(p.spiel, nullptr);
    ASSERT_NE(p.chat, nullptr);
    TForm2& spiel = *p.spiel;
    TForm5& chat = *p.chat;
    ASSERT_TRUE(Warten([&] { return Gerahmt(spiel) && Gerahmt(chat) && ImmerOben(chat); }));
    ASSERT_TRUE(Ruhig(chat));

    const QRect rahmen = Rahmen(chat);
    const QPoint ort = Rahmen(spiel).center() - QPoint(rahmen.width() / 2, rahmen.height() / 2);
    ASSERT_TRUE(MitDerMausZiehen(chat, ort)) << Text(Rahmen(chat)).toStdString();
    ASSERT_TRUE(Warten([&] { return spiel.SchnellchatPlatz().VomNutzerVerschoben(); }))
        << "dragged to " << Text(QRect(ort, rahmen.size())).toStdString() << ", now "
        << Text(Rahmen(chat)).toStdString() << ", was " << Text(rahmen).toStdString() << ", game "
        << Text(Rahmen(spiel)).toStdString();
    Bildschirmfoto(Foto(spiel, "gezogen"));

    for (const TFall& fall : Faelle()) {
        if (fall.nurLokal && GetParam().netz) continue;
        SCOPED_TRACE(fall.name);
        const TBeobachtung b = Beobachten(
            spiel, chat, [&] { fall.oeffnen(p); }, Foto(spiel, fall.name));
        EXPECT_TRUE(b.gesehen) << "the dialog opened on the screen";
        EXPECT_TRUE(b.frei) << b.lage;
        EXPECT_TRUE(b.chatUeberSpiel) << "the chat stays above its game window; " << b.lage;
        EXPECT_TRUE(b.perMaus) << "answered with the mouse; " << b.lage;
        EXPECT_TRUE(p.LaeuftNoch());
        // Back in its layer above the game window, where the user put it.
        EXPECT_TRUE(
            Warten([&] { return ImmerOben(chat) && StapelPlatz(chat) > StapelPlatz(spiel); }, 3000))
            << "chat " << StapelPlatz(chat) << ", game " << StapelPlatz(spiel);
        EXPECT_EQ(Rahmen(chat).topLeft(), ort) << Text(Rahmen(chat)).toStdString();
        EXPECT_TRUE(chat.isVisible());
    }
    // The knight chosen with the mouse stands on the last row on every copy.
    const TSpieler& ich = p.Eigener();
    const TPunkt ziel = test::Feld(ich.farbe == 0 ? "b8" : "b1");
    for (TAnwendungsKontext* k : p.kontexte) {
        EXPECT_TRUE(
            Warten([&] { return FigurAufFeld(k->Spiel, ich.brett, ziel, false).art == Springer; }));
    }
    EXPECT_TRUE(p.LaeuftNoch());
}

}  // namespace
}  // namespace zorvan
