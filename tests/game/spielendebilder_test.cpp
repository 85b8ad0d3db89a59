// Screenshots of finished boards whose players have names of 1, 15 and 255
// characters, in German and English, with two and four players and with two
// finished boards side by side. Run under xvfb-run to see them as the
// desktop draws them.

#include "spielende_faelle.h"

namespace zorvan::test {
namespace {

TEST(SpielendeBilder, NamesOfEveryLengthInBothLanguages) {
    for (const TEndeArt art : {TEndeArt::Zwei, TEndeArt::Vier, TEndeArt::TandemZwei}) {
        for (const size_t laenge : {size_t{1}, size_t{15}, size_t{255}}) {
            for (const uint8_t sprache : {uint8_t{0}, uint8_t{1}}) {
                const TEndeFall fall{art, laenge, sprache};
                TFenster f;
                EndeAufbauen(f, fall);
                TForm2& form = f.Zeigen(art == TEndeArt::TandemZwei ? 1009 : 814, 585);
                Foto(form, ("spielende_" + FallName(fall)).c_str());
            }
        }
    }
}

}  // namespace
}  // namespace zorvan::test
