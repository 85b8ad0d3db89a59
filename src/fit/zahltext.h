#pragma once
// Number texts of the chart and the formulas: tick numbers, labels, result
// box. Every text uses "." as the decimal separator, whatever the locale.

#include <cstdint>
#include <string>

namespace zorvan {

struct TZahlenformat {
    uint8_t Exponentgrenze = 3;    // fixed notation while 10^-e < |x| < 10^e
    uint8_t Nachkommastellen = 2;  // places of the number or the mantissa
    bool Voll = false;             // plain text, neither rounding nor exponent

    friend bool operator==(const TZahlenformat&, const TZahlenformat&) = default;
};

// The plain text of a number: shortest form with up to 15 significant
// digits; an exponent ("4.42615029219009E-5", "1E100") outside
// 1e-4 <= |x| < 1e15; "NaN", "Inf" and "-Inf" for the non-finite values.
std::string ZahlKlartext(double x);

std::string ZahlText(uint8_t exponentgrenze, uint8_t nachkommastellen, bool voll, double x);
std::string ZahlTextFormat(double x, TZahlenformat format);

// "+" for x >= 0, else the empty text.
std::string PlusZeichen(double x);
// PlusZeichen(x) followed by the plain text: "+2.5", "+0", "-2.5".
std::string VorzeichenText(double x);
// Empty for 0, else PlusZeichen(x) followed by ZahlTextFormat(x, format).
std::string VorzeichenZahlText(double x, TZahlenformat format);

}  // namespace zorvan
