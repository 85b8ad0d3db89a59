#include "app/fensterhilfe.h"

#include <QInputDialog>
#include <QWidget>

namespace zorvan {

void Zentrieren(QWidget* fenster, const QWidget* mitte) {
    if (fenster == nullptr || mitte == nullptr) return;
    QRect rahmen = fenster->frameGeometry();
    rahmen.moveCenter(mitte->frameGeometry().center());
    fenster->move(rahmen.topLeft());
}

std::optional<QString> EingabeFragen(QWidget* eltern, const QString& titel, const QString& frage,
                                     const QString& vorschlag) {
    QInputDialog dialog(eltern);
    dialog.setObjectName("Eingabe");
    dialog.setWindowTitle(titel);
    dialog.setLabelText(frage);
    dialog.setTextValue(vorschlag);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace zorvan
