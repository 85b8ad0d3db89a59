#pragma once
// `TForm7` "Partie laden": lists the saved games of the data folder's
// "partien" with their size and number of players, shows the facts of the
// chosen one and hands it to the game window.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "lobby/kontext.h"
#include "rules/partie.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace zorvan {

class TForm7 : public QDialog {
    Q_OBJECT
  public:
    // The game window's `startegeladenesSpiel`; false when it opened nothing.
    using TOeffnen = std::function<bool(const TPartie&)>;

    explicit TForm7(TAnwendungsKontext& kontext, QWidget* eltern = nullptr);

    void Oeffnen(TOeffnen oeffnen) { oeffnen_ = std::move(oeffnen); }

    void FormShow();
    // Reads listed file `index` and adds its row when it is a saved game.
    void PartieEintragen(int32_t index);
    void ListView1Click();
    // Arrow keys (key codes 37 to 40) released in the list choose as a click.
    void ListView1KeyUp(int32_t taste);
    void partieabgeben(const TPartie& partie);
    void BitBtn2Click();
    void BitBtn1Click();

    QTreeWidget* ListView1() const { return listView1_; }
    QPushButton* BitBtn1() const { return bitBtn1_; }
    QPushButton* BitBtn2() const { return bitBtn2_; }
    // The value label of info line 0..8 (Tandem ... Ergebnis).
    QLabel* Wert(int32_t zeile) const { return werte_[static_cast<size_t>(zeile)]; }
    const TPartie& Partie() const { return partie_; }

  protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    // The file of the chosen row read into the dialog's game; false with the
    // reason when there is no chosen row or the file cannot be read.
    bool GewaehlteLesen(std::string& fehler);
    void Melden(const std::string& text);

    TAnwendungsKontext& kontext_;
    TOeffnen oeffnen_;
    std::string ordner_;
    std::vector<std::string> dateien_;  // the listed files with their path
    TPartie partie_;
    bool gelesen_ = false;  // partie_ holds a game read from a file

    QTreeWidget* listView1_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
    std::array<QLabel*, 9> werte_{};
};

}  // namespace zorvan
