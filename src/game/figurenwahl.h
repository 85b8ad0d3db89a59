#pragma once
// The piece chooser shown when a pawn reaches the last line and the new piece
// is chosen freely: four sprites, knight to queen, in the promoting player's
// colour. A click picks that kind; closing without a click keeps the queen.

#include <array>
#include <cstdint>

#include <QDialog>
#include <QLabel>

#include "lobby/kontext.h"

namespace zorvan {

// A picture that reports a left click released over it.
class TKlickBild : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void geklickt();

  protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

class TForm6 : public QDialog {
    Q_OBJECT
  public:
    static constexpr int BildGroesse = 64;

    explicit TForm6(TAnwendungsKontext& kontext, QWidget* parent = nullptr);

    // The player who promotes: his colour picks the sprites, his board becomes
    // the other board of the result. Takes effect at the next show.
    void SpielerSetzen(int farbe, int8_t brett);
    // Shows the chooser modally for that player and returns the chosen kind.
    int Waehlen(int farbe, int8_t brett);

    void einrichten();
    void angleichen();
    void klickaufbild(QObject* sender);

    // The result, copied by the game window into its selection record.
    int8_t AndereBrett() const { return andereBrett_; }
    int32_t GewaehlteArt() const { return gewaehlteArt_; }

    // Image i (1..4), for tests and the game window.
    TKlickBild* Bild(int i) const;
    // What image i shows: the white square, the sprite and the frame.
    QImage Bildinhalt(int i) const;

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    TAnwendungsKontext& kontext_;
    std::array<TKlickBild*, 4> bilder_{};
    int farbe_ = 0;
    int8_t brett_ = 0;
    int8_t andereBrett_ = 0;
    int32_t gewaehlteArt_ = 4;
};

}  // namespace zorvan
