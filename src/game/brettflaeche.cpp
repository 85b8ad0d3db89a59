/*
 * A widget for the game window's board area: a tab row across the top and, below it, one image
 * that all board views are composed into. Zusammensetzen draws every view's board, trays, labels
 * and overlays into `bild_` through the canvas and then asks for a repaint; paintEvent only copies
 * that image. So views that change show nothing new until Zusammensetzen runs again. Mouse events
 * are turned into a TTreffer by Treffer and passed to whichever of the three handler functions is
 * set.
 */
#include "game/brettflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

#include "game/anordnung.h"
#include "util/farben.h"

namespace zorvan {

namespace {

// Half-open test: Left and Top are inside, Right and Bottom are not. With Left 10 and Right 20, x
// 19 hits and x 20 misses, so two fields sharing an edge never both claim a point.
bool Innen(const TRect& r, int32_t x, int32_t y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

void Malen(TCanvas& canvas, const TBildFeld& feld) {
    if (feld.sichtbar) canvas.Draw(feld.ort.Left, feld.ort.Top, feld.bild);
}

}  // namespace

TBrettFlaeche::TBrettFlaeche(std::array<TSpielBrett, AnsichtenMaximum>& ansichten,
                             QWidget* eltern)
    : QWidget(eltern), ansichten_(ansichten) {
    setObjectName("TabControl1");
    setAutoFillBackground(false);
    setMouseTracking(true);
    reiter_ = new QTabBar(this);
    reiter_->setObjectName("TabControl1Reiter");
    reiter_->setExpanding(false);
    reiter_->setDrawBase(true);
    // The tabs keep the arrow whatever the area shows beneath the pointer.
    reiter_->setCursor(Qt::ArrowCursor);
}

// Views are searched in index order, and within a view the board before its trays; the first hit
// wins. The returned x and y are relative to the hit image's top-left: the point (105, 50) on a
// board at Left 100, Top 40 gives 5, 10. Hidden fields are skipped, and a miss returns the default
// with ansicht -1.
TTreffer TBrettFlaeche::Treffer(int32_t x, int32_t y) const {
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) {
        const TSpielBrett& a = ansichten_[static_cast<size_t>(v)];
        if (a.brett.sichtbar && Innen(a.brett.ort, x, y)) {
            return {v, -1, x - a.brett.ort.Left, y - a.brett.ort.Top};
        }
        for (int32_t s = 0; s < AblagenProBrett; ++s) {
            const TBildFeld& ablage = a.ablagen[static_cast<size_t>(s)];
            if (ablage.sichtbar && Innen(ablage.ort, x, y)) {
                return {v, s, x - ablage.ort.Left, y - ablage.ort.Top};
            }
        }
    }
    return {};
}

TFont TBrettFlaeche::LabelSchrift() {
    TFont schrift;
    schrift.Name = "Georgia";
    schrift.Size = 8;
    return schrift;
}

void TBrettFlaeche::Zusammensetzen() {
    // The image follows the widget's current size, and the window-colour fill makes uncovered
    // parts match the background.
    bild_.SetSize(width(), height());
    TCanvas& c = bild_.Canvas();
    c.Brush = {AusQRgb(palette().window().color().rgb()), TBrushStyle::Solid};
    c.FillRect(Rect(0, 0, width(), height()));
    c.Font = LabelSchrift();
    for (const TSpielBrett& a : ansichten_) {
        Malen(c, a.brett);
        for (const TBildFeld& ablage : a.ablagen) Malen(c, ablage);
        // A clear brush draws the label text without a filled box behind it.
        c.Brush.Style = TBrushStyle::Clear;
        for (const auto& seite : a.labels) {
            for (const TKoordinatenLabel& l : seite) {
                if (l.sichtbar) c.TextOut(l.ort.Left, l.ort.Top, l.text);
            }
        }
    }
    // Overlays lie in front of every board; their white is transparent.
    for (const TSpielBrett& a : ansichten_) {
        const TBildFeld& u = a.ueberlagerung;
        if (!u.sichtbar) continue;
        c.TransparentCopy(u.ort, u.bild, Rect(0, 0, u.bild.Width(), u.bild.Height()), FarbeWeiss);
    }
    update();
}

void TBrettFlaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // Before the first Zusammensetzen the image is null, so only the background is filled.
    if (bild_.Image().isNull()) {
        maler.fillRect(rect(), palette().window());
        return;
    }
    maler.drawImage(0, 0, bild_.Image());
}

void TBrettFlaeche::resizeEvent(QResizeEvent*) {
    // The tab row takes its preferred height, capped at ReiterZeile.
    const int32_t hoehe = std::min(reiter_->sizeHint().height(), ReiterZeile);
    reiter_->setGeometry(0, 0, width(), hoehe);
}

void TBrettFlaeche::mousePressEvent(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    // A handler that was never set is skipped, and the event is then ignored.
    if (mausRunter) mausRunter(Treffer(p.x(), p.y()), ereignis->button());
}

void TBrettFlaeche::mouseReleaseEvent(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    if (mausHoch) mausHoch(Treffer(p.x(), p.y()), ereignis->button());
}

void TBrettFlaeche::mouseMoveEvent(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    const TTreffer treffer = Treffer(p.x(), p.y());
    // A hand over what takes a click: the squares and tray cells.
    const Qt::CursorShape zeiger = treffer.ansicht >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Setting the cursor only when its shape changes avoids doing it again on every move.
    if (cursor().shape() != zeiger) setCursor(zeiger);
    if (mausBewegt) mausBewegt(treffer);
}

}  // namespace zorvan
