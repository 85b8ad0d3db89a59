#pragma once
// `TForm5` "Chat": the quick-chat window that stays on top of the game
// window, below the program's own dialogs while one is open. Each of its 22
// phrase buttons sends its phrase at once; one button passes the marked piece
// of the hand to a team-mate.

#include <array>
#include <cstdint>
#include <string>

#include <QWidget>

class QToolButton;

namespace zorvan {

class TForm2;

// One phrase button: its name, caption and the German and English phrase.
struct TChatPhrase {
    const char* name;
    const char* titel;
    const char* deutsch;
    const char* englisch;
};

inline constexpr int32_t PhrasenAnzahl = 22;
extern const std::array<TChatPhrase, PhrasenAnzahl> ChatPhrasen;

class TForm5 : public QWidget {
    Q_OBJECT
  public:
    // Without a game window the buttons send nothing.
    explicit TForm5(TForm2* form2, QWidget* eltern = nullptr);

    // Appends the text to the phrase buffer, sends the buffer and empties it.
    void Add(const std::string& text);
    void FormShow();
    void SpeedButton21Click();
    void SpeedButton6Click();
    // Lays the buttons out so that each row's buttons are alike and every
    // caption fits; runs again when the captions change language.
    void KnoepfeEinpassen();
    // The phrase button of table row i.
    QToolButton* Phrase(int32_t i) const { return phrasen_[static_cast<size_t>(i)]; }
    QToolButton* SpeedButton21() const { return speedButton21_; }
    QToolButton* SpeedButton6() const { return speedButton6_; }

  protected:
    bool event(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

  private:
    // In the always-on-top layer, or out of it while a dialog blocks the chat.
    void ObenBleiben(bool oben);

    TForm2* form2_;
    std::string puffer_;
    std::array<QToolButton*, PhrasenAnzahl> phrasen_{};
    QToolButton* speedButton21_ = nullptr;
    QToolButton* speedButton6_ = nullptr;
};

}  // namespace zorvan
