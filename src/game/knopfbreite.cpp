/*
 * Finds a tool button's caption width: the caption is measured in the button's font with mnemonic
 * handling, then the button's style grows that size by its frame and margins.
 */
#include "game/knopfbreite.h"

#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace zorvan {

int32_t BeschriftungsBreite(const QToolButton& knopf) {
    QStyleOptionToolButton option;
    option.initFrom(&knopf);
    option.text = knopf.text();
    option.toolButtonStyle = knopf.toolButtonStyle();
    // TextShowMnemonic measures the caption as displayed, so "&&" counts as one "&" and a single
    // marking "&" takes no room.
    const QSize text = knopf.fontMetrics().size(Qt::TextShowMnemonic, knopf.text());
    return knopf.style()->sizeFromContents(QStyle::CT_ToolButton, &option, text, &knopf).width();
}

}  // namespace zorvan
