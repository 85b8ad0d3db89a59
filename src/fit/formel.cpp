/*
 * Builds the display texts of the fit models. ModellFormel gives each kind's template with
 * coefficient letters, and ModellFormelMitWerten gives the same kind with the fitted numbers. The
 * numbered text goes through TFormelText, which reads values and errors from one coefficient
 * record and formats them all in one number format. Terme then picks, per kind, which terms to
 * print and in which order, and Gausskurve supplies the bell term shared by the single and double
 * peak. namen[0] is the x name and namen[1] the y name.
 */
#include "fit/formel.h"

#include <cmath>

namespace zorvan {

// Kinds outside 1..15 give only the y name and " = ".
std::string ModellFormel(uint8_t modell, const TKoeffizientenNamen& namen) {
    const std::string& x = namen[0];
    std::string s = namen[1] + " = ";
    switch (modell) {
        case 1:
            return s + "b + a * " + x;
        case 2:
            return s + "c + a * exp(b * " + x + ")";
        case 3:
            return s + "d + a * exp(- (" + x + " - b)² / c)";
        case 4:
            return s + "a * " + x + " + b / " + x + " + c";
        case 5:
            // Letters and the x name are joined without an operator: with x name "t" this reads "y
            // = a + bt + ct^2 + dt^3 + et^4".
            return s + "a + b" + x + " + c" + x + "^2 + d" + x + "^3 + e" + x + "^4";
        case 6:
            return s + "a + b * sin(c * " + x + " + d)";
        case 7:
            return s + "a + b * ln(c * " + x + " + d)";
        case 8:
            return s + "d + a * b ^ (c * " + x + ")";
        case 9:
            // Kinds 9 to 12 write a literal x, not the x name.
            return s + "a * exp(bx) * sin(cx + d) + e";
        case 10:
            return s + "a * exp(bx) + c * exp(dx) + e";
        case 11:
            return s + "d + a * Sqrt(b + cx)";
        case 12:
            return s + "c + d * a^(bx) * exp(-a) / (bx)!";
        case 13:
            return s + "g + a * exp(- (" + x + " - b)² / c) + d * exp(- (" + x + " - e)² / f)";
        case 14:
            return s + "d + sqrt(a + b/" + x + "^2 + c/" + x + "^4)";
        case 15:
            return s + "d + c * cos²(a" + x + " + " + "b)";
        default:
            return s;
    }
}

namespace {

// Builds the text term by term; N, T and S as the formula rules name them.
class TFormelText {
  public:
    // Holds a reference to the coefficients, so the object must not outlive them; it lives only
    // for one ModellFormelMitWerten call.
    TFormelText(const TKoeffizienten& k, TZahlenformat format) : k_(k), format_(format) {}

    // Value of coefficient i; i must lie within Werte, whose eight slots hold a to h.
    double W(int i) const { return k_.Werte[static_cast<size_t>(i)]; }
    // Sign prefix and number of a value.
    std::string N(double v) const { return PlusZeichen(v) + ZahlTextFormat(v, format_); }
    // The k-suffixed helpers take a coefficient index instead of a value.
    std::string Nk(int i) const { return N(W(i)); }
    // Number without a sign prefix, used for widths, errors and the power base.
    std::string T(double v) const { return ZahlTextFormat(v, format_); }
    std::string Tk(int i) const { return T(W(i)); }
    // As N, but empty for 0.
    std::string S(double v) const { return VorzeichenZahlText(v, format_); }
    std::string Sk(int i) const { return S(W(i)); }

    // "(N ± T)" when the error is above 1e-18, else N.
    std::string MitFehler(int i, const std::string& auf) const {
        const double fehler = k_.Fehler[static_cast<size_t>(i)];
        if (std::fabs(fehler) <= 1e-18) return Nk(i);
        // auf is the opening text, "(" or "+ (", which the closing ")" pairs with, giving e.g. "("
        // + N(b) + " ± " + T(error) + ")".
        return auf + Nk(i) + " ± " + T(fehler) + ")";
    }

  private:
    const TKoeffizienten& k_;
    TZahlenformat format_;
};

std::string Gausskurve(const TFormelText& f, int hoehe, int mitte, const std::string& breite,
                       const std::string& x) {
    // Height with its sign prefix, then "Exp(- (" and the x name.
    std::string s = f.Nk(hoehe) + " * " + "Exp(- (" + x;
    // The centre is printed negated with its sign, so the text reads x minus the centre; a centre
    // of exactly 0 leaves just x.
    if (f.W(mitte) != 0.0) {
        s += ' ';
        s += f.N(-f.W(mitte));
    }
    s += ")² / ";
    // breite arrives formatted by the caller: kind 3 passes it without a sign prefix, kind 13 with
    // one.
    s += breite;
    s += ')';
    return s;
}

// Terms of kind modell in print order, with each coefficient looked up by index (a = 0, b = 1, …);
// unknown kinds give an empty text.
std::string Terme(const TFormelText& f, uint8_t modell, const std::string& x) {
    std::string s;
    switch (modell) {
        case 1:
            // Straight line: b first, then a with x, each with its error when that is nonzero.
            if (f.W(1) != 0.0) s += f.MitFehler(1, "(") + " ";
            if (f.W(0) != 0.0) s += f.MitFehler(0, "+ (") + x;
            return s;
        case 2:
            if (f.W(2) != 0.0) s += f.Nk(2) + " ";
            if (f.W(0) != 0.0) s += f.Nk(0) + " * ";
            // A b of exactly 0 drops the Exp term.
            if (f.W(1) == 0.0) return s;
            return s + "Exp(" + f.Nk(1) + x + ")";
        case 3:
            if (f.W(3) != 0.0) s += f.Nk(3) + " ";
            if (f.W(0) == 0.0) return s;
            // Single peak: offset d, then the bell of height a, centre b and width c.
            return s + Gausskurve(f, 0, 1, f.Tk(2), x);
        case 4:
            if (f.W(0) != 0.0) s += f.Nk(0) + x + " ";
            if (f.W(1) != 0.0) s += f.Nk(1) + " / " + x + " ";
            if (f.W(2) != 0.0) s += f.Nk(2);
            return s;
        case 5:
            if (f.W(0) != 0.0) s += f.Nk(0) + " ";
            if (f.W(1) != 0.0) s += f.Nk(1) + x + " ";
            if (f.W(2) != 0.0) s += f.Nk(2) + x + "^2 ";
            if (f.W(3) != 0.0) s += f.Nk(3) + x + "^3 ";
            if (f.W(4) != 0.0) s += f.Nk(4) + x + "^4 ";
            return s;
        case 6:
        case 7:
            if (f.W(0) != 0.0) s += f.Nk(0) + " ";
            if (f.W(1) == 0.0) return s;
            // Kinds 6 and 7 share one layout and differ only in the function name.
            s += f.Nk(1) + (modell == 6 ? " * Sin(" : " * Ln(");
            if (f.W(2) != 0.0) s += f.Nk(2) + x + " ";
            if (f.W(3) != 0.0) s += f.Nk(3);
            return s + ")";
        case 8:
            if (f.W(3) != 0.0) s += f.Nk(3) + " ";
            // Here a or b within 1e-18 of zero drops the power term, not only an exact 0 as in the
            // other kinds.
            if (std::fabs(f.W(0)) <= 1e-18 || std::fabs(f.W(1)) <= 1e-18) return s;
            return s + f.Nk(0) + " * " + f.Tk(1) + " ^ (" + f.Nk(2) + " * " + x + ")";
        case 9:
            if (f.W(0) != 0.0) {
                // Kinds 9 to 11 use S, so a zero coefficient inside the product prints nothing.
                s += f.Sk(0);
                if (f.W(1) != 0.0) s += " * Exp(" + f.Sk(1) + x + ")";
                s += " * Sin(" + f.Sk(2) + x + " " + f.Sk(3) + ")";
            }
            // The offset e is appended whether or not the product was printed.
            return s + f.Sk(4);
        case 10:
            if (f.W(0) != 0.0) {
                s += f.Sk(0);
                if (f.W(1) != 0.0) s += " * Exp(" + f.Sk(1) + x + ")";
            }
            if (f.W(2) != 0.0) {
                s += f.Sk(2);
                if (f.W(3) != 0.0) s += " * Exp(" + f.Sk(3) + x + ")";
            }
            return s + f.Sk(4);
        case 11:
            // The root term needs a nonzero factor a and at least one nonzero term inside the
            // root.
            if (f.W(0) != 0.0 && (f.W(1) != 0.0 || f.W(2) != 0.0)) {
                s += f.Sk(0) + " * Sqrt(";
                if (f.W(1) != 0.0) s += f.Sk(1);
                if (f.W(2) != 0.0) s += f.Sk(2) + x;
                s += ")";
            }
            return s + f.Sk(3);
        case 12:
            // c is printed even when it is 0.
            s += f.Tk(2) + " ";
            if (f.W(0) == 0.0) return s;
            // exp(-a) is printed as S of the negated a.
            return s + f.Sk(3) + " * " + f.Sk(0) + "^(" + f.Sk(1) + x + ") * Exp(" + f.S(-f.W(0)) +
                   ") / (" + f.Sk(1) + x + ")!";
        case 13:
            if (f.W(6) != 0.0) s += f.Nk(6) + " ";
            // Double peak: offset g, first bell a, b, c, second bell d, e, f; here the widths
            // carry a sign prefix.
            if (f.W(0) != 0.0) s += Gausskurve(f, 0, 1, f.Nk(2), x);
            if (f.W(3) == 0.0) return s;
            return s + Gausskurve(f, 3, 4, f.Nk(5), x);
        case 14:
            if (f.W(3) != 0.0) s += f.Nk(3) + " ";
            // " + Sqrt(" is always written, even when d and every root term are 0.
            s += " + Sqrt(";
            if (f.W(0) != 0.0) s += f.Nk(0) + " ";
            if (f.W(1) != 0.0) s += f.Nk(1) + "/" + x + "^2";
            if (f.W(2) != 0.0) s += f.Nk(2) + "/" + x + "^4";
            return s + ")";
        case 15:
            if (f.W(3) != 0.0) s += f.Nk(3) + " ";
            if (f.W(2) == 0.0) return s;
            // A c of exactly 0 drops the cos² term.
            s += f.Nk(2) + " * Cos²(";
            if (f.W(0) != 0.0) s += f.Nk(0) + " " + x;
            if (f.W(1) != 0.0) s += f.Nk(1);
            return s + ")";
        default:
            return s;
    }
}

}  // namespace

std::string ModellFormelMitWerten(const TKoeffizienten& koeffizienten, uint8_t modell,
                                  const TKoeffizientenNamen& namen, TZahlenformat format) {
    // The TFormelText is a temporary bound to koeffizienten for this call only.
    return namen[1] + " = " + Terme(TFormelText(koeffizienten, format), modell, namen[0]);
}

}  // namespace zorvan
