#pragma once
// Helpers of the window tests: a temporary data folder named by ZORVAN_DATA,
// and answers to the modal dialogs a handler opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <memory>

#include "../game/gezeigt.h"
#include "app/form1.h"

namespace zorvan::test {

// A fresh, empty folder as ZORVAN_DATA for the lifetime of the object; the
// folder named before (the test main's) is named again afterwards.
class Datenordner {
  public:
    Datenordner() { qputenv("ZORVAN_DATA", ordner_.path().toUtf8()); }
    ~Datenordner() {
        if (vorherGesetzt_) {
            qputenv("ZORVAN_DATA", vorher_);
        } else {
            qunsetenv("ZORVAN_DATA");
        }
    }
    QString schach() const { return ordner_.path() + "/schach"; }
    QString benutzer(const QString& name) const { return schach() + "/benutzer/" + name; }
    QString pfad() const { return ordner_.path(); }

  private:
    bool vorherGesetzt_ = qEnvironmentVariableIsSet("ZORVAN_DATA");
    QByteArray vorher_ = qgetenv("ZORVAN_DATA");
    QTemporaryDir ordner_;
};

// What a modal dialog showed when it was answered.
struct Gesehen {
    QString titel;
    QString text;
    QString gezeigt;    // the text as its label shows it
    QString vorschlag;  // an input box's text before the answer
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButton standard = QMessageBox::NoButton;
};

// Answers the modal dialogs that open, in order. A dialog that opens when no
// answer is left is rejected after two seconds and counted as unexpected, so
// a failing test cannot hang.
class Dialoge {
  public:
    Dialoge() {
        takt_.setInterval(5);
        QObject::connect(&takt_, &QTimer::timeout, [this] { Takt(); });
        takt_.start();
    }
    void Eingabe(const QString& antwort) {
        schritte_.push_back([antwort](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(d, nullptr) << "an input box";
            d->setTextValue(antwort);
            d->accept();
        });
    }
    // The answer as an input method sends it: committed into the cleared field
    // in one piece, then OK.
    void EingabeMethode(const QString& antwort) {
        schritte_.push_back([antwort](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(d, nullptr) << "an input box";
            auto* feld = d->findChild<QLineEdit*>();
            ASSERT_NE(feld, nullptr);
            feld->clear();
            QInputMethodEvent ereignis;
            ereignis.setCommitString(antwort);
            QCoreApplication::sendEvent(feld, &ereignis);
            ASSERT_EQ(feld->text(), antwort) << "the field took the text";
            d->accept();
        });
    }
    // Any other answer: `schritt` gets the open dialog.
    void Antwort(std::function<void(QWidget*)> schritt) { schritte_.push_back(std::move(schritt)); }
    void Abbrechen() {
        schritte_.push_back([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    }
    void Knopf(QMessageBox::StandardButton knopf) {
        schritte_.push_back([knopf](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(m, nullptr) << "a message box";
            m->button(knopf)->click();
        });
    }
    const std::vector<Gesehen>& gesehen() const { return gesehen_; }
    int unerwartet() const { return unerwartet_; }
    // The dialogs that opened with no answer left, rejected.
    const std::vector<Gesehen>& unerwartetGesehen() const { return unerwartetGesehen_; }
    bool alleBeantwortet() const { return schritte_.empty(); }

  private:
    static Gesehen Ansehen(QWidget* w) {
        Gesehen g;
        g.titel = w->windowTitle();
        if (auto* d = qobject_cast<QInputDialog*>(w)) {
            g.text = d->labelText();
            g.vorschlag = d->textValue();
            if (const auto* label = d->findChild<QLabel*>()) g.gezeigt = LabelGezeigt(*label);
        }
        if (auto* m = qobject_cast<QMessageBox*>(w)) {
            g.text = m->text();
            if (const auto* label = m->findChild<QLabel*>("qt_msgbox_label"))
                g.gezeigt = LabelGezeigt(*label);
            g.symbol = m->icon();
            g.standard = m->standardButton(m->defaultButton());
        }
        return g;
    }

    void Takt() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr) {
            offenSeit_.invalidate();
            return;
        }
        if (schritte_.empty()) {
            if (!offenSeit_.isValid()) offenSeit_.start();
            if (offenSeit_.elapsed() > 2000) {
                ++unerwartet_;
                unerwartetGesehen_.push_back(Ansehen(w));
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            }
            return;
        }
        gesehen_.push_back(Ansehen(w));
        auto schritt = std::move(schritte_.front());
        schritte_.pop_front();
        schritt(w);
    }

    QTimer takt_;
    std::deque<std::function<void(QWidget*)>> schritte_;
    std::vector<Gesehen> gesehen_;
    std::vector<Gesehen> unerwartetGesehen_;
    QElapsedTimer offenSeit_;
    int unerwartet_ = 0;
};

// The first start's language chooser, answered with "Deutsch".
inline void DeutschWaehlen(Dialoge& d) {
    d.Antwort([](QWidget* w) {
        ASSERT_EQ(w->objectName(), "Form10");
        QTest::mouseClick(w->findChild<QToolButton*>("SpeedButton1"), Qt::LeftButton);
    });
}

// Processes events until the condition holds or `ms` milliseconds have passed.
template <typename Bedingung>
bool Warten(Bedingung bedingung, int ms = 10000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return bedingung();
}

// Clicks a check box on its box: the middle of a wide one is outside its text.
inline void Anklicken(QWidget* knopf) {
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
}

// A shown main window over a fresh data folder.
class MitHauptfenster : public testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>(k_);
        ASSERT_TRUE(form_->gestartet()) << form_->startFehler().toStdString();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    TForm1& f() { return *form_; }

    Datenordner ordner_;
    TAnwendungsKontext k_;
    std::unique_ptr<TForm1> form_;
};

// A context with one profile "Anna", as after an earlier run.
inline void AnnaEintragen(TAnwendungsKontext& k) {
    k.Profilliste = {{"Anna", "ANNACODE0123456789abcdefghijklmn", 4, 1100.0}};
    k.ProfilIndex = 0;
}

}  // namespace zorvan::test

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* aus) {
    *aus << '"' << text.toStdString() << '"';
}
