#pragma once
// The notation memo `Memo2`. It shows every move as one unbreakable unit, so
// its lines wrap only between moves; read back or copied, its text is the
// notation as written. And the bound of the chat memos.

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

namespace zorvan {

// A move's text as the memo shows it: each place inside it where a line may
// break is closed (a blank becomes a no-break space, after anything else a
// word joiner follows). A break after its last character stays.
QString ZugUnteilbar(const QString& zug);

// Shown text as notation: word joiners dropped, no-break spaces as blanks.
QString NotationAusAnzeige(QString anzeige);

// Lines a chat memo (the game window's and the lobby's) keeps, the newest:
// a long chat costs bounded memory.
inline constexpr int ChatMemoZeilen = 1000;

// Scrolls a memo to its end.
void MemoAnsEnde(QPlainTextEdit& memo);

class TNotationsMemo : public QPlainTextEdit {
  public:
    explicit TNotationsMemo(QWidget* eltern);

    // The memo's text as notation.
    QString Notation() const;

  protected:
    // A copy or a drag carries the notation, not the characters that hold a
    // move together on screen.
    QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace zorvan
