#pragma once
// A pair of world coordinates: points of a series, the cross-hair, the
// logarithm bases of the axes.

namespace zorvan {

struct TWertepaar {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const TWertepaar&, const TWertepaar&) = default;
};

constexpr TWertepaar WertepaarErzeugen(double x, double y) {
    return {x, y};
}

}  // namespace zorvan
