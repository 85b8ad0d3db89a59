#pragma once
// `TabControl1`: the board area of the game window. Its top holds the tab row;
// below it the board views are painted from the images the drawing routines
// made through the canvas. Mouse events on a shown board or tray go to the
// window's handlers; hidden views take no input.

#include <array>
#include <cstdint>
#include <functional>

#include <QWidget>

#include "game/ansicht.h"

class QTabBar;
class QMouseEvent;

namespace zorvan {

// Where a mouse event fell: view, tray side (-1 for the board) and the point
// inside that image.
struct TTreffer {
    int32_t ansicht = -1;
    int32_t ablage = -1;
    int32_t x = 0;
    int32_t y = 0;
};

class TBrettFlaeche : public QWidget {
    Q_OBJECT
  public:
    TBrettFlaeche(std::array<TSpielBrett, AnsichtenMaximum>& ansichten, QWidget* eltern);

    QTabBar* Reiter() const { return reiter_; }
    // Puts boards, trays, labels and overlays together into the area's image
    // through the canvas and schedules a repaint, which only blits it.
    void Zusammensetzen();
    const TBitmap& Bild() const { return bild_; }
    // Font of the coordinate labels.
    static TFont LabelSchrift();
    // The shown board or tray under the point, ansicht -1 for none.
    TTreffer Treffer(int32_t x, int32_t y) const;

    // Mouse handlers of the window: button press, release and move.
    std::function<void(const TTreffer&, Qt::MouseButton)> mausRunter;
    std::function<void(const TTreffer&, Qt::MouseButton)> mausHoch;
    std::function<void(const TTreffer&)> mausBewegt;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

  private:
    std::array<TSpielBrett, AnsichtenMaximum>& ansichten_;
    QTabBar* reiter_ = nullptr;
    TBitmap bild_;
};

}  // namespace zorvan
