#include "app/form9.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/fensterhilfe.h"
#include "app/hilfetexte.h"

namespace zorvan {

TForm9::TForm9(const TAnwendungsKontext& kontext, QWidget* parent)
    : QDialog(parent), kontext_(kontext) {
    setObjectName("Form9");
    setWindowTitle("Hilfe");
    setFont(QFont("Georgia", 10));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFixedWidth(250);
    Memo1 = new QPlainTextEdit("Memo1", this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label1 =
        new QLabel(QString::fromUtf8("Bitte wählen sie aus der Liste links ein Hilfethema"), this);
    Label1->setObjectName("Label1");
    BitBtn1 = new QPushButton("Fertig", this);
    BitBtn1->setObjectName("BitBtn1");

    auto* spalte = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(ListBox1);
    oben->addWidget(Memo1, 1);
    spalte->addLayout(oben, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(Label1, 1);
    unten->addWidget(BitBtn1);
    spalte->addLayout(unten);
    resize(700, 380);
    // Fixed border: the user does not resize it.
    setFixedSize(size());

    ListBox1->viewport()->installEventFilter(this);
    ListBox1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
    // The window's creation.
    Einrichten();
}

void TForm9::Einrichten() {
    ListBox1->clear();
    Memo1->clear();
    for (std::string_view titel : Hilfethemen[Sprache(kontext_)]) ListBox1->addItem(Utf8(titel));
}

void TForm9::ListBox1Click() {
    const int eintrag = ListBox1->currentRow();
    if (eintrag < 0 || eintrag >= ListBox1->count() ||
        static_cast<size_t>(eintrag) >= HilfethemenAnzahl)
        return;
    // The stored lines end in CR; the text box breaks lines at LF.
    QString text = Utf8(Hilfetexte[Sprache(kontext_)][static_cast<size_t>(eintrag)]);
    Memo1->setPlainText(text.replace(QChar('\r'), QChar('\n')));
}

void TForm9::ListBox1KeyUp(int taste) {
    if (Pfeiltaste(taste)) ListBox1Click();
}

void TForm9::BitBtn1Click() {
    accept();
}

bool TForm9::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ListBox1->viewport() && ereignis->type() == QEvent::MouseButtonRelease) {
        // A click where there is no entry changes nothing.
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton &&
            ListBox1->indexAt(maus->position().toPoint()).isValid())
            ListBox1Click();
    } else if (objekt == ListBox1 && ereignis->type() == QEvent::KeyPress) {
        // With no topic chosen the first arrow key chooses the first one: the
        // list made row 0 current when it took the focus, and the key would
        // step past it.
        if (Pfeiltaste(static_cast<QKeyEvent*>(ereignis)->key()) && ListBox1->count() > 0 &&
            !ListBox1->selectionModel()->hasSelection()) {
            ListBox1->setCurrentRow(0);
            return true;
        }
    } else if (objekt == ListBox1 && ereignis->type() == QEvent::KeyRelease) {
        ListBox1KeyUp(static_cast<QKeyEvent*>(ereignis)->key());
    }
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace zorvan
