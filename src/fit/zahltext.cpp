#include "fit/zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "util/numerik.h"

namespace zorvan {
namespace {

// A finite non-zero number as 15 significant decimal digits: sign, the
// digits without trailing zeros and the exponent of the first digit.
struct TDezimal {
    bool negativ = false;
    std::string ziffern;  // at least one digit, the first not 0
    int exponent = 0;
};

TDezimal Zerlegen(double x) {
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 14);
    (void)fehler;  // 64 characters always suffice for 15 digits and an exponent
    const std::string_view text(puffer, static_cast<size_t>(ende - puffer));
    TDezimal d;
    size_t i = 0;
    if (text[i] == '-') {
        d.negativ = true;
        ++i;
    }
    const size_t e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.') d.ziffern.push_back(text[i]);
    }
    while (d.ziffern.size() > 1 && d.ziffern.back() == '0') d.ziffern.pop_back();
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    d.exponent);
    return d;
}

std::string Festkomma(const TDezimal& d) {
    std::string s = d.negativ ? "-" : "";
    const int stellen = static_cast<int>(d.ziffern.size());
    if (d.exponent < 0) {
        s += "0.";
        s.append(static_cast<size_t>(-d.exponent - 1), '0');
        s += d.ziffern;
    } else if (d.exponent + 1 >= stellen) {
        s += d.ziffern;
        s.append(static_cast<size_t>(d.exponent + 1 - stellen), '0');
    } else {
        s += d.ziffern.substr(0, static_cast<size_t>(d.exponent + 1));
        s += '.';
        s += d.ziffern.substr(static_cast<size_t>(d.exponent + 1));
    }
    return s;
}

std::string MitExponent(const TDezimal& d) {
    std::string s = d.negativ ? "-" : "";
    s += d.ziffern[0];
    if (d.ziffern.size() > 1) {
        s += '.';
        s += d.ziffern.substr(1);
    }
    return s + "E" + std::to_string(d.exponent);
}

// The mantissa d.ddd as a number.
double Mantisse(const TDezimal& d) {
    std::string text = d.negativ ? "-" : "";
    text += d.ziffern[0];
    text += '.';
    text += d.ziffern.substr(1);
    double m = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), m);
    return m;
}

}  // namespace

std::string ZahlKlartext(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
    if (x == 0.0) return "0";
    const TDezimal d = Zerlegen(x);
    return (d.exponent >= -4 && d.exponent < 15) ? Festkomma(d) : MitExponent(d);
}

std::string ZahlText(uint8_t exponentgrenze, uint8_t nachkommastellen, bool voll, double x) {
    if (voll || !std::isfinite(x)) return ZahlKlartext(x);
    // A scaled value beyond 64 bits leaves x unrounded.
    std::string text = ZahlKlartext(RundeAufStellen(nachkommastellen, x));
    if (x == 0.0) return text;
    // Mantissa and exponent come from the decimal text, so 1e-11 stays
    // 1e-11 instead of drifting while it is scaled by ten.
    const TDezimal d = Zerlegen(x);
    const int e = exponentgrenze;
    const bool unterGrenze = d.exponent < e;
    const bool ueberKehrwert = d.exponent > -e || (d.exponent == -e && d.ziffern != "1");
    if (unterGrenze && ueberKehrwert) return text;
    return ZahlKlartext(RundeAufStellen(nachkommastellen, Mantisse(d))) + "e" +
           std::to_string(d.exponent);
}

std::string ZahlTextFormat(double x, TZahlenformat format) {
    return ZahlText(format.Exponentgrenze, format.Nachkommastellen, format.Voll, x);
}

std::string PlusZeichen(double x) {
    return x >= 0.0 ? "+" : "";
}

std::string VorzeichenText(double x) {
    return PlusZeichen(x) + ZahlKlartext(x);
}

std::string VorzeichenZahlText(double x, TZahlenformat format) {
    if (x == 0.0) return "";
    return PlusZeichen(x) + ZahlTextFormat(x, format);
}

}  // namespace zorvan
