// The quarter super-ellipse machinery shared by every lengthwise curve: the
// shape power and the bounded bisection on the curve parameter t.
#pragma once

#include <array>
#include <bitset>
#include <cmath>
#include <limits>

#include "model/numeric.h"

namespace sw::curve_detail {

// End of the parameter range, pi/2 as a single.
inline constexpr float kQuarterTurn = kHalfPiF;
// Most midpoints a quadrant bisection evaluates.
inline constexpr int kMaxBisections = 20;
// Stand-in for an exponent of 0 or below (typed in a view or read from a
// file): the smallest exponent the curve-of-areas view lets through.
inline constexpr float kSmallestExponent = 0.01f;

inline double usableExponent(double e) { return e > 0 ? e : kSmallestExponent; }

// base^(1/e) for the cos/sin factors of a quadrant; a base at or below 0
// (cos of a single-rounded pi/2 is slightly negative) gives 0, never NaN.
inline double shapePow(double base, double exponent) {
  if (!(base > 0)) return 0.0;
  return power(base, 1.0 / usableExponent(exponent));
}

// The stations a quadrant's bisection has met at the midpoints of its first
// levels. Every bisection starts from the same bounds, so those midpoints
// are the same for every station sought, and a run over many stations
// (volumes, whole-hull runs) need not evaluate them again. The stations
// kept belong to one set of the quadrant's inputs: `forInputs` forgets them
// when any input changes.
struct QuadrantMemo {
  static constexpr int kNodes = 1 << 10;  // the first ten levels

  QuadrantMemo& forInputs(double a, double b, double c) {
    if (!(a == key[0] && b == key[1] && c == key[2])) {
      key = {a, b, c};
      known.reset();
    }
    return *this;
  }

  std::array<double, 3> key{std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::quiet_NaN()};
  std::array<float, kNodes> station{};
  std::bitset<kNodes> known;
};

// Bisection on t in [0, pi/2] for the parameter whose station lies within
// `window` of x. `stationGrows` tells whether the quadrant's station rises
// with t (bow quadrants) or falls (stern quadrants). The bound is moved
// before the window is tested; after kMaxBisections midpoints the last one
// is returned. `stationAt(t)` gives the quadrant's station at t (double).
// Returns the last midpoint m (single); `evaluations` receives the count of
// midpoints. With a memo (set to the inputs of `stationAt`) the stations of
// the first levels are taken from it where it has them; the result is the
// same.
template <class StationAt>
float bisectQuadrant(float x, double window, bool stationGrows, StationAt&& stationAt,
                     int* evaluations = nullptr, QuadrantMemo* memo = nullptr) {
  const float below = sng(x - window);
  const float above = sng(x + window);
  float lo = 0.0f;
  float hi = kQuarterTurn;
  float m = 0.0f;
  int n = 0;
  // The midpoint's place in the tree of bisections: 1 at the root, 2k and
  // 2k + 1 below k.
  unsigned node = 1;
  while (n < kMaxBisections) {
    m = sng((static_cast<double>(lo) + hi) / 2.0);
    float X;
    if (memo && node < QuadrantMemo::kNodes) {
      if (!memo->known[node]) {
        memo->station[node] = sng(stationAt(static_cast<double>(m)));
        memo->known.set(node);
      }
      X = memo->station[node];
    } else {
      X = sng(stationAt(static_cast<double>(m)));
    }
    ++n;
    bool lowerMoved;
    if (stationGrows) {
      lowerMoved = X <= x;
    } else {
      lowerMoved = !(X <= x);
    }
    if (lowerMoved) lo = m; else hi = m;
    node = 2 * node + (lowerMoved ? 1 : 0);
    if (below < X && X < above) break;
  }
  if (evaluations) *evaluations = n;
  return m;
}

// One coordinate of a cubic Bezier piece (stem curves, deck-ridge pieces)
// in Bernstein form.
inline double bernsteinCubic(const double (&c)[4], double u) {
  const double v = 1 - u;
  return v * v * v * c[0] + 3 * v * v * u * c[1] + 3 * v * u * u * c[2] + u * u * u * c[3];
}

}  // namespace sw::curve_detail
