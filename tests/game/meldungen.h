#pragma once
// A recorder in place of the message box, for tests that expect messages.

#include <QStringList>

#include "game/meldung.h"

namespace zorvan::test {

// Messages that would go to a message box, kept for the test.
struct TMeldungen {
    QStringList texte;
    TMeldungsAnzeige vorher;
    TMeldungen() {
        vorher = MeldungsAnzeigeSetzen([this](QWidget*, const QString& t) { texte << t; });
    }
    ~TMeldungen() { MeldungsAnzeigeSetzen(std::move(vorher)); }
};

}  // namespace zorvan::test
