/*
 * Shared builders and small dialogs: labels and check boxes that carry object names, centring, a
 * modal one-line input, and adaptors that give the lobby routines, which work in UTF-8
 * `std::string`, a name question and a message box. Text goes in through `Utf8` and comes back out
 * through `toStdString`.
 */
#include "app/fensterhilfe.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QWidget>

#include "game/meldung.h"

namespace zorvan {

QLabel* NeueBeschriftung(QWidget* eltern, const char* name, const char* text) {
    // Parented to `eltern`, so Qt frees the label together with it.
    auto* l = new QLabel(Utf8(text), eltern);
    l->setObjectName(name);
    return l;
}

QCheckBox* NeuerHaken(QWidget* eltern, const char* name, const char* text, bool an) {
    auto* h = new QCheckBox(Utf8(text), eltern);
    h->setObjectName(name);
    h->setChecked(an);
    return h;
}

void Zentrieren(QWidget* fenster, const QWidget* mitte) {
    if (fenster == nullptr || mitte == nullptr) return;
    // Whole frames, title bar included, are matched. A 200×100 frame over a centre at (500,400)
    // moves to (400,350).
    QRect rahmen = fenster->frameGeometry();
    rahmen.moveCenter(mitte->frameGeometry().center());
    fenster->move(rahmen.topLeft());
}

std::optional<QString> EingabeFragen(QWidget* eltern, const QString& titel, const QString& frage,
                                     const QString& vorschlag, bool passwort) {
    QInputDialog dialog(eltern);
    dialog.setObjectName("Eingabe");
    dialog.setWindowTitle(titel);
    dialog.setLabelText(frage);
    // The question may name what the user typed: shown as it stands.
    if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (passwort) dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setTextValue(vorschlag);
    TitelPlatzSichern(dialog);
    // Cancelling or closing gives no value, which is kept apart from an empty accepted answer.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

TEingabeFrage NamensFrage(QWidget* eltern) {
    // `eltern` is captured raw; it must outlive the returned function.
    return [eltern](std::string_view titel, std::string_view frage, std::string_view vorschlag) {
        const std::optional<QString> antwort =
            EingabeFragen(eltern, Utf8(titel), Utf8(frage), Utf8(vorschlag));
        if (!antwort) return std::optional<std::string>();
        return std::optional<std::string>(
            antwort->normalized(QString::NormalizationForm_C).toStdString());
    };
}

TMeldung MeldungUeber(QWidget* eltern) {
    return [eltern](std::string_view text) { MeldungZeigen(eltern, Utf8(text)); };
}

}  // namespace zorvan
