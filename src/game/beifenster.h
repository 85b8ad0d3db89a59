#pragma once
// A small window kept beside a main window on the screen. A window manager
// places and frames a new window some time after it is shown, so the small
// window is placed only once the main window is on the screen with its frame,
// and placed again from its own frame once that is known.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace zorvan {

struct TFensterLage;

// Areas of a main window that a small window over it should leave clear, in
// groups, the most important first: covering less of one group counts before
// anything covered of the groups after it.
using TSchutzflaechen = std::vector<std::vector<QRect>>;

// Where the frame of a window of size `groesse` goes beside the frame
// `fenster`, wholly inside the screen area `bildschirm`: right of it, else
// below, left or above it. Where none of these fits, the place on the area
// that covers the least of the groups of `schutz` in their order, then the
// least of `fenster`, the bottom right corner first among equals.
QPoint PlatzDaneben(const QRect& fenster, const QSize& groesse, const QRect& bildschirm,
                    const TSchutzflaechen& schutz = {});

class TBeifenster : public QObject {
  public:
    // The areas of `haupt` the small window should leave clear, in the
    // coordinates of `haupt`; its title bar counts with the first group.
    using TFlaechen = std::function<TSchutzflaechen()>;

    // A child of `haupt`, which it lives and dies with.
    TBeifenster(QWidget& haupt, QWidget& neben, TFlaechen flaechen);

    // Shows the small window beside the main window once that one is on the
    // screen, or where the user dragged it in this game.
    void Zeigen();
    // A new game: a place the user dragged the small window to is forgotten.
    void Vergessen();
    void Schliessen();
    bool VomNutzerVerschoben() const { return vomNutzer_; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Erscheinen();
    void Merken();
    void Platzieren();
    void Unterwegs();
    void Nachfuehren();
    QSize Rahmengroesse() const;
    TSchutzflaechen Schutzflaechen(const TFensterLage& haupt) const;
    void HauptEreignis(QObject* objekt, QEvent* ereignis);
    void NebenEreignis(QEvent* ereignis);

    QPointer<QWidget> haupt_;
    QPointer<QWidget> neben_;
    TFlaechen flaechen_;
    bool wartet_ = false;         // shown once the main window is on the screen
    bool vomNutzer_ = false;      // dragged away: left where the user put it
    bool unterwegs_ = false;      // on its way to `ziel_`, not yet confirmed there
    bool pruefen_ = false;        // placed again once its own frame is known
    int versuche_ = 0;            // moves left to bring it to `ziel_`
    std::optional<QPoint> ziel_;  // where its frame goes: beside, or where the user put it
    QTimer ersatz_;               // shows it anyway when the main window never appears
    QTimer bestaetigung_;         // stops waiting for a confirmation that never comes
    QTimer folgen_;               // one placement for a burst of moves of the main window
};

}  // namespace zorvan
