// Saving over a game and loading a damaged one, through a real game window
// under a window manager: the question and the message open above the game
// window, are answered with the mouse, and the pictures show them as a
// player sees them. Run under mit_openbox.sh, in German and English.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <fstream>
#include <functional>
#include <vector>

#include "../rules/regeltest.h"
#include "fenstermanager.h"
#include "game/form2.h"
#include "game/form7.h"
#include "rules/partie.h"

namespace zorvan {
namespace {

using test::Bildschirmfoto;
using test::Datenordner;
using test::Fenstermanager;
using test::Gerahmt;
using test::Lage;
using test::MausKlick;
using test::Ruhig;
using test::SpracheEintragen;
using test::StapelPlatz;
using test::TEinzelspiel;
using test::Warten;

// What the test does with one modal dialog once the window manager shows it.
using TSchritt = std::function<void(QWidget& dialog)>;

// Runs `oeffnen` and hands the modal dialogs that open, one after the other,
// to the steps in turn, each once the window manager has framed and drawn it;
// waits until every step has had its dialog and no dialog is open. A dialog
// still open three seconds after its step, or one no step is left for, is
// rejected so that the test goes on; their number is returned.
int Beantworten(const std::function<void()>& oeffnen, const std::vector<TSchritt>& schritte) {
    size_t naechster = 0;
    int abgewiesen = 0;
    QPointer<QWidget> beantwortet;
    qint64 beantwortetUm = -1;
    qint64 offenSeit = -1;
    qint64 gerahmtSeit = -1;
    QElapsedTimer uhr;
    uhr.start();
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* offen = QApplication::activeModalWidget();
        if (offen == nullptr) return;
        if (offen == beantwortet) {
            if (uhr.elapsed() - beantwortetUm > 3000) {
                ++abgewiesen;
                beantwortetUm = uhr.elapsed();
                if (auto* d = qobject_cast<QDialog*>(offen)) d->reject();
            }
            return;
        }
        // The window manager stacks and draws a new window a moment after
        // framing it; one it never frames is answered after a while all the same.
        if (offenSeit < 0) offenSeit = uhr.elapsed();
        if (!Gerahmt(*offen) && uhr.elapsed() - offenSeit < 5000) return;
        if (gerahmtSeit < 0) gerahmtSeit = uhr.elapsed();
        if (uhr.elapsed() - gerahmtSeit < 300) return;
        offenSeit = -1;
        gerahmtSeit = -1;
        beantwortet = offen;
        beantwortetUm = uhr.elapsed();
        if (naechster < schritte.size()) {
            schritte[naechster++](*offen);
        } else if (auto* d = qobject_cast<QDialog*>(offen)) {
            ++abgewiesen;
            d->reject();
        }
    });
    takt.start();
    oeffnen();
    const bool fertig = Warten(
        [&] {
            return naechster == schritte.size() && QApplication::activeModalWidget() == nullptr;
        },
        15000);
    EXPECT_TRUE(fertig) << naechster << " of " << schritte.size() << " dialogs met";
    return abgewiesen;
}

// A left click of the mouse on a button of the dialog, through the display.
void Anklicken(QWidget& dialog, QWidget* knopf) {
    ASSERT_NE(knopf, nullptr);
    const std::optional<TFensterLage> lage = Lage(dialog);
    ASSERT_TRUE(lage.has_value());
    MausKlick(lage->innen.topLeft() + knopf->mapTo(&dialog, knopf->rect().center()));
}

// The dialog is above the game window in the window manager's stacking.
bool UeberDemSpiel(const QWidget& dialog, const QWidget& spiel) {
    const int unten = StapelPlatz(spiel);
    return unten >= 0 && StapelPlatz(dialog) > unten;
}

// The file dialog's button that accepts, or cancels.
QPushButton* DateiKnopf(QFileDialog& dialog, QDialogButtonBox::ButtonRole rolle) {
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
    if (knoepfe == nullptr) return nullptr;
    for (QAbstractButton* knopf : knoepfe->buttons()) {
        if (knoepfe->buttonRole(knopf) == rolle) return qobject_cast<QPushButton*>(knopf);
    }
    return nullptr;
}

std::vector<uint8_t> Inhalt(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Ten opening moves of Anna and Bert; `beschaedigt`: the seventh, b1-c3,
// leads the knight to c5, which the rules refuse, and black's reply after it.
void PartieSchreiben(const std::string& datei, bool beschaedigt) {
    TSpielOptionen o;
    o.Tandem = false;
    o.BrettAnzahl = 1;
    TTandemBrett spiel = test::Schachspiel(o);
    spiel.spieler[0].name = "Anna";
    spiel.spieler[1].name = "Bert";
    ASSERT_NO_FATAL_FAILURE(
        test::Spielen(spiel, "e2-e4 e7-e5 g1-f3 b8-c6 f1-c4 f8-c5 b1-c3 g8-f6 d2-d3 d7-d6"));
    TPartie partie;
    PartieAusSpiel(spiel, partie);
    if (beschaedigt) partie.zuege.zuege[6].nach.y += 2;
    std::string fehler;
    ASSERT_TRUE(PartieSpeichern(partie, datei, fehler)) << fehler;
}

class PartieUnterFenstermanager : public Fenstermanager,
                                  public testing::WithParamInterface<uint8_t> {
  protected:
    bool Englisch() const { return GetParam() == 1; }
    QString Foto(const QWidget& fenster, const char* fall) const {
        const QRect frei = fenster.screen()->availableGeometry();
        return QString("partie_%1x%2_%3_%4")
            .arg(frei.width())
            .arg(frei.height())
            .arg(Englisch() ? "englisch" : "deutsch")
            .arg(fall);
    }
};

INSTANTIATE_TEST_SUITE_P(Fenstermanager, PartieUnterFenstermanager, testing::Values(0, 1),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                             return std::string(info.param == 1 ? "English" : "German");
                         });

// In a local game the user saves as "alt" while "alt.par" holds another game:
// the program's question about "alt.par" opens above the game window, "No"
// clicked with the mouse brings back the save dialog with "alt.par" chosen,
// and cancelling it leaves the folder as it was. Then, in "Editor und
// Analyse", he loads a damaged game: the message opens above the game window
// once the load dialog has closed, and the replay shows what could be played.
TEST_P(PartieUnterFenstermanager, SavingOverAGameAsksAndADamagedGameSaysSo) {
    Datenordner ordner;
    ASSERT_NO_FATAL_FAILURE(SpracheEintragen(ordner, GetParam()));
    const QString partien = ordner.schach() + "/partien";
    ASSERT_TRUE(QDir().mkpath(partien));
    const std::string alt = (partien + "/alt.par").toStdString();
    ASSERT_NO_FATAL_FAILURE(PartieSchreiben(alt, false));
    ASSERT_NO_FATAL_FAILURE(PartieSchreiben((partien + "/kaputt.par").toStdString(), true));
    const std::vector<uint8_t> vorher = Inhalt(alt);

    TEinzelspiel einzel(1, 1);
    TForm2& spiel = einzel.spiel;
    ASSERT_TRUE(Ruhig(spiel));

    const QString ersetzen = Englisch()
                                 ? "The file \"alt.par\" already exists. Do you want to replace it?"
                                 : "Die Datei „alt.par“ gibt es schon. Wollen Sie sie ersetzen?";
    QString frage;
    bool frageOben = false;
    QStringList wiedergezeigt;
    const TSchritt altWaehlen = [&](QWidget& dialog) {
        auto* datei = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(datei, nullptr) << "the save dialog";
        auto* name = datei->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Set, not typed: the list that completes a typed name would take the click.
        name->setText("alt");
        Anklicken(dialog, DateiKnopf(*datei, QDialogButtonBox::AcceptRole));
    };
    const TSchritt nein = [&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr) << "the question";
        frage = box->text();
        frageOben = UeberDemSpiel(dialog, spiel);
        Bildschirmfoto(Foto(spiel, "ersetzen_frage"));
        Anklicken(dialog, box->button(QMessageBox::No));
    };
    const TSchritt abbrechen = [&](QWidget& dialog) {
        auto* datei = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(datei, nullptr) << "the save dialog again";
        wiedergezeigt = datei->selectedFiles();
        Bildschirmfoto(Foto(spiel, "ersetzen_nein_dialog"));
        Anklicken(dialog, DateiKnopf(*datei, QDialogButtonBox::RejectRole));
    };
    EXPECT_EQ(Beantworten([&] { spiel.findChild<QAction*>("Mitschriftspeichern1")->trigger(); },
                          {altWaehlen, nein, abbrechen}),
              0)
        << "every dialog answered with the mouse";
    EXPECT_EQ(frage, ersetzen);
    EXPECT_TRUE(frageOben) << "the question above the game window";
    EXPECT_EQ(wiedergezeigt, QStringList{partien + "/alt.par"});
    EXPECT_TRUE(Inhalt(alt) == vorher) << "alt.par was changed";
    EXPECT_EQ(QDir(partien).entryList(QDir::Files), (QStringList{"alt.par", "kaputt.par"}));

    // Back to the main window, on to "Editor und Analyse".
    spiel.close();
    ASSERT_TRUE(Warten([&] { return Gerahmt(einzel.allein.f()); }));
    QTest::mouseClick(einzel.allein.f().SpeedButton15, Qt::LeftButton);
    ASSERT_TRUE(Warten([&] { return Gerahmt(spiel); }));
    ASSERT_TRUE(Ruhig(spiel));

    const QString kaputt =
        Englisch() ? "The game is damaged: only 8 of 10 moves could be replayed. The first move "
                     "refused is move 7 (b1-c5)."
                   : "Die Partie ist beschädigt: Nur 8 von 10 Zügen ließen sich nachspielen. Der "
                     "erste abgewiesene Zug ist Zug 7 (b1-c5).";
    QString meldung;
    bool meldungOben = false;
    bool ladedialogZu = false;
    const TSchritt kaputtLaden = [&](QWidget& dialog) {
        auto* laden = qobject_cast<TForm7*>(&dialog);
        ASSERT_NE(laden, nullptr) << "the load dialog";
        const auto zeilen = laden->ListView1()->findItems("kaputt.par", Qt::MatchExactly);
        ASSERT_EQ(zeilen.size(), 1);
        laden->ListView1()->setCurrentItem(zeilen[0]);
        laden->ListView1Click();
        Anklicken(dialog, laden->BitBtn2());
    };
    const TSchritt ok = [&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr) << "the message";
        meldung = box->text();
        meldungOben = UeberDemSpiel(dialog, spiel);
        const QWidget* laden = einzel.allein.p.Fenster("TForm7");
        ladedialogZu = laden != nullptr && !laden->isVisible();
        Bildschirmfoto(Foto(spiel, "beschaedigt_meldung"));
        Anklicken(dialog, box->button(QMessageBox::Ok));
    };
    EXPECT_EQ(Beantworten([&] { spiel.findChild<QAction*>("LadePartie1")->trigger(); },
                          {kaputtLaden, ok}),
              0)
        << "every dialog answered with the mouse";
    EXPECT_EQ(meldung, kaputt);
    EXPECT_TRUE(meldungOben) << "the message above the game window";
    EXPECT_TRUE(ladedialogZu) << "the load dialog closed before the message";

    // The replay opens at its start and runs to the last move that was played.
    EXPECT_EQ(spiel.Label1()->text(), Englisch() ? "Move 0 of 10" : "Zug 0 von 10");
    QTest::mouseClick(spiel.findChild<QToolButton*>("SpeedButton8"), Qt::LeftButton);
    EXPECT_EQ(spiel.Label1()->text(), Englisch() ? "Move 10 of 10" : "Zug 10 von 10");
    EXPECT_EQ(spiel.AnalyseSpeicher().abgewiesen, (std::vector<int32_t>{6, 7}));
    QTest::qWait(200);
    Bildschirmfoto(Foto(spiel, "beschaedigt_nachspielen"));
}

}  // namespace
}  // namespace zorvan
