#pragma once
// Qt's own texts (standard buttons, file and input dialogs) in the program's
// language: Qt's German translation installed for German, none for English.

#include <QTranslator>
#include <cstdint>

namespace zorvan {

class TQtUebersetzung {
  public:
    // Language 0 installs Qt's German translation, any other removes it.
    // False when German is asked for and Qt's translation files are missing
    // (the standard dialogs then stay English).
    bool Setzen(uint8_t sprache);

  private:
    QTranslator deutsch_;  // removes itself from the application when freed
    bool installiert_ = false;
};

}  // namespace zorvan
