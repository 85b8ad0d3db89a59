#pragma once
// Test helper: a message text framed back into its record.

#include <gtest/gtest.h>

#include <string_view>

#include "protocol/empfang.h"

namespace zorvan {

// The one whole message the text holds; a test failure when it holds another count.
inline TNachricht Zerlegt(std::string_view text) {
    TEmpfangspuffer puffer;
    TNachricht ergebnis;
    int anzahl = 0;
    puffer.empfangen(text, 0, [&](TNachricht& n, int32_t) {
        ergebnis = n;
        ++anzahl;
        return true;
    });
    EXPECT_EQ(anzahl, 1) << text;
    EXPECT_EQ(puffer.groesse(), 0u) << text;
    return ergebnis;
}

}  // namespace zorvan
