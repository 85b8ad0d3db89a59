#include "game/beifenster.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/fensterrahmen.h"

namespace zorvan {

namespace {

int64_t Flaeche(const QRect& a, const QRect& b) {
    const QRect schnitt = a.intersected(b);
    return schnitt.isEmpty() ? 0 : int64_t{schnitt.width()} * schnitt.height();
}

// The places of a window's top left corner where it lies wholly on the area,
// or at its top left when it is larger.
QRect Orte(const QRect& bildschirm, const QSize& groesse) {
    return {bildschirm.topLeft(),
            QPoint(std::max(bildschirm.left(), bildschirm.right() + 1 - groesse.width()),
                   std::max(bildschirm.top(), bildschirm.bottom() + 1 - groesse.height()))};
}

// The coordinates along one axis where the covered area of some rectangle
// changes its slope: where an edge of the window at that place meets one of
// the rectangle's edges, brought onto the places [von, bis].
void Knicke(int32_t anfang, int32_t ende, int32_t laenge, int32_t von, int32_t bis,
            std::vector<int32_t>& aus) {
    for (int32_t k : {anfang - laenge, anfang, ende + 1 - laenge, ende + 1}) {
        aus.push_back(std::clamp(k, von, bis));
    }
}

// What a window at `platz` covers: of each group in turn, then of the main window.
void Verdeckt(const QRect& platz, const TSchutzflaechen& schutz, const QRect& fenster,
              std::vector<int64_t>& aus) {
    aus.clear();
    for (const std::vector<QRect>& gruppe : schutz) {
        int64_t summe = 0;
        for (const QRect& r : gruppe) summe += Flaeche(platz, r);
        aus.push_back(summe);
    }
    aus.push_back(Flaeche(platz, fenster));
}

// Each coordinate once, where it came first.
void EinmalJede(std::vector<int32_t>& achse) {
    std::vector<int32_t> gesehen;
    std::vector<int32_t> einmal;
    for (int32_t k : achse) {
        const auto stelle = std::ranges::lower_bound(gesehen, k);
        if (stelle != gesehen.end() && *stelle == k) continue;
        gesehen.insert(stelle, k);
        einmal.push_back(k);
    }
    achse = std::move(einmal);
}

// The place that covers the least of the groups in their order, then the
// least of the window. Along each axis the covered areas change linearly
// between the places where an edge meets an edge of an area, so on each cell
// of that grid they are bilinear and their least values, one group after the
// other, lie on the grid's corners. Among equals a corner of the area wins,
// the bottom right one first.
QPoint WenigstVerdeckt(const QRect& fenster, const QSize& groesse, const QRect& orte,
                       const TSchutzflaechen& schutz) {
    std::vector<int32_t> xs{orte.right(), orte.left()};
    std::vector<int32_t> ys{orte.bottom(), orte.top()};
    auto knicke = [&](const QRect& r) {
        Knicke(r.left(), r.right(), groesse.width(), orte.left(), orte.right(), xs);
        Knicke(r.top(), r.bottom(), groesse.height(), orte.top(), orte.bottom(), ys);
    };
    knicke(fenster);
    for (const std::vector<QRect>& gruppe : schutz) std::ranges::for_each(gruppe, knicke);
    EinmalJede(xs);
    EinmalJede(ys);
    QPoint bester = orte.bottomRight();
    std::vector<int64_t> wenigster;
    std::vector<int64_t> verdeckt;
    Verdeckt(QRect(bester, groesse), schutz, fenster, wenigster);
    for (int32_t y : ys) {
        for (int32_t x : xs) {
            Verdeckt(QRect(QPoint(x, y), groesse), schutz, fenster, verdeckt);
            if (verdeckt < wenigster) {
                std::swap(wenigster, verdeckt);
                bester = {x, y};
            }
        }
    }
    return bester;
}

}  // namespace

QPoint PlatzDaneben(const QRect& fenster, const QSize& groesse, const QRect& bildschirm,
                    const TSchutzflaechen& schutz) {
    // The free coordinate of each side slides onto the area.
    const QRect orte = Orte(bildschirm, groesse);
    const int32_t x = std::clamp(fenster.left(), orte.left(), orte.right());
    const int32_t y = std::clamp(fenster.top(), orte.top(), orte.bottom());
    const QPoint seiten[] = {
        {std::max(fenster.right() + 1, bildschirm.left()), y},
        {x, std::max(fenster.bottom() + 1, bildschirm.top())},
        {std::min(fenster.left() - groesse.width(), orte.right()), y},
        {x, std::min(fenster.top() - groesse.height(), orte.bottom())},
    };
    for (const QPoint& p : seiten) {
        const QRect platz(p, groesse);
        if (bildschirm.contains(platz) && !platz.intersects(fenster)) return p;
    }
    return WenigstVerdeckt(fenster, groesse, orte, schutz);
}

namespace {

// Where the window is on the screen as the display has it.
std::optional<TFensterLage> Lage(const QWidget& fenster) {
    const QWindow* f = fenster.windowHandle();
    return f != nullptr && fenster.isVisible() ? FensterLage(*f) : std::nullopt;
}

}  // namespace

TBeifenster::TBeifenster(QWidget& haupt, QWidget& neben, TFlaechen flaechen)
    : QObject(&haupt), haupt_(&haupt), neben_(&neben), flaechen_(std::move(flaechen)) {
    haupt.installEventFilter(this);
    ersatz_.setSingleShot(true);
    ersatz_.setInterval(1000);
    connect(&ersatz_, &QTimer::timeout, this, [this] {
        if (wartet_) Erscheinen();
    });
    bestaetigung_.setSingleShot(true);
    bestaetigung_.setInterval(500);
    connect(&bestaetigung_, &QTimer::timeout, this, [this] { unterwegs_ = false; });
    folgen_.setSingleShot(true);
    folgen_.setInterval(0);
    connect(&folgen_, &QTimer::timeout, this, [this] {
        if (neben_ && neben_->isVisible() && !wartet_) Platzieren();
    });
}

void TBeifenster::Vergessen() {
    vomNutzer_ = false;
    ziel_.reset();
}

void TBeifenster::Zeigen() {
    if (!haupt_ || !neben_) return;
    QWindow* fenster = haupt_->windowHandle();
    if (fenster != nullptr) fenster->installEventFilter(this);
    if (fenster != nullptr && fenster->isExposed()) {
        Erscheinen();
        return;
    }
    wartet_ = true;
    ersatz_.start();
}

void TBeifenster::Schliessen() {
    wartet_ = false;
    ersatz_.stop();
    folgen_.stop();
    if (neben_) neben_->close();
}

void TBeifenster::Erscheinen() {
    wartet_ = false;
    ersatz_.stop();
    if (!neben_) return;
    if (neben_->windowHandle() == nullptr) {
        // Placed before it is first shown, the window manager puts its frame
        // there; a window shown before is placed once it is on the screen again.
        Platzieren();
    } else if (ziel_ && !neben_->isVisible()) {
        // Shown again, it is on its way back to its place.
        Unterwegs();
    }
    neben_->show();
    pruefen_ = true;
    if (QWindow* fenster = neben_->windowHandle()) fenster->installEventFilter(this);
    if (neben_->windowHandle()->isExposed()) folgen_.start();
}

void TBeifenster::Merken() {
    // Elsewhere than it was brought, once it had arrived: the user dragged it
    // there, and there it stays.
    if (!ziel_ || unterwegs_) return;
    const std::optional<TFensterLage> lage = Lage(*neben_);
    if (!lage || lage->rahmen.topLeft() == *ziel_) return;
    vomNutzer_ = true;
    ziel_ = lage->rahmen.topLeft();
}

void TBeifenster::Platzieren() {
    if (!haupt_ || !neben_) return;
    Merken();
    const QScreen* bildschirm = haupt_->screen();
    if (!vomNutzer_ && bildschirm != nullptr) {
        const TFensterLage haupt =
            Lage(*haupt_).value_or(TFensterLage{haupt_->frameGeometry(), haupt_->geometry()});
        ziel_ = PlatzDaneben(haupt.rahmen, Rahmengroesse(), bildschirm->availableGeometry(),
                             Schutzflaechen(haupt));
    }
    if (!ziel_) return;
    if (neben_->windowHandle() == nullptr) {
        // Not yet made: its first showing takes this as its frame's place.
        neben_->move(*ziel_);
        return;
    }
    Unterwegs();
    Nachfuehren();
}

void TBeifenster::Unterwegs() {
    versuche_ = 3;
    unterwegs_ = true;
    bestaetigung_.start();
}

void TBeifenster::Nachfuehren() {
    // The frame's place goes to the window manager as it is, whatever Qt has
    // read of the frame so far; where it lands is read back from the display.
    const std::optional<TFensterLage> lage = Lage(*neben_);
    if (!ziel_ || !lage) return;
    if (lage->rahmen.topLeft() == *ziel_) {
        unterwegs_ = false;
        bestaetigung_.stop();
        return;
    }
    if (versuche_ <= 0) return;
    --versuche_;
    neben_->windowHandle()->setFramePosition(*ziel_);
}

QSize TBeifenster::Rahmengroesse() const {
    // Before the window manager has framed the small window, its frame is
    // taken to be as thick as the main window's.
    if (const std::optional<TFensterLage> lage = Lage(*neben_)) return lage->rahmen.size();
    const std::optional<TFensterLage> haupt = Lage(*haupt_);
    const QMargins rand = haupt
                              ? haupt->Raender()
                              : TFensterLage{haupt_->frameGeometry(), haupt_->geometry()}.Raender();
    return neben_->size().grownBy(rand);
}

TSchutzflaechen TBeifenster::Schutzflaechen(const TFensterLage& haupt) const {
    // Onto the screen from where the display has the main window, which Qt
    // may learn only later when the window manager moved it.
    TSchutzflaechen schutz = flaechen_ ? flaechen_() : TSchutzflaechen{};
    for (std::vector<QRect>& gruppe : schutz) {
        for (QRect& r : gruppe) r.translate(haupt.innen.topLeft());
    }
    if (schutz.empty()) schutz.emplace_back();
    const QRect& rahmen = haupt.rahmen;
    schutz.front().emplace_back(rahmen.left(), rahmen.top(), rahmen.width(),
                                haupt.innen.top() - rahmen.top());
    return schutz;
}

bool TBeifenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (haupt_ && (objekt == haupt_ || objekt == haupt_->windowHandle())) {
        HauptEreignis(objekt, ereignis);
    } else if (neben_ && objekt == neben_->windowHandle()) {
        NebenEreignis(ereignis);
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TBeifenster::HauptEreignis(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::Expose:
            if (wartet_ && haupt_->windowHandle()->isExposed()) Erscheinen();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager placing the main window late, or the user moving it.
            if (objekt == haupt_ && neben_ && neben_->isVisible() && !wartet_) folgen_.start();
            break;
        default:
            break;
    }
}

void TBeifenster::NebenEreignis(QEvent* ereignis) {
    if (ereignis->type() == QEvent::Expose && pruefen_ && neben_->windowHandle()->isExposed()) {
        pruefen_ = false;
        folgen_.start();
    } else if (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Expose) {
        if (unterwegs_) {
            Nachfuehren();
        } else {
            Merken();
        }
    }
}

}  // namespace zorvan
