#pragma once
// Lengths and angles in the plane, for distances and directions between squares.

namespace zorvan {

struct TRealPunkt {
    double x = 0.0;
    double y = 0.0;
};

double Abstand(TRealPunkt a, TRealPunkt b);
double Betrag2D(double x, double y);
double Skalarprodukt(TRealPunkt a, TRealPunkt b);

// The angle between two vectors in degrees, 0..180; 0.0 when one is the zero
// vector. Exactly 90.0 for perpendicular integer vectors (castling relies on it).
double WinkelZwischen(TRealPunkt a, TRealPunkt b);

}  // namespace zorvan
