// The quarter super-ellipse machinery shared by every lengthwise curve: the
// shape power and the bounded bisection on the curve parameter t.
#pragma once

#include <cmath>

#include "model/numeric.h"

namespace sw::curve_detail {

// End of the parameter range, pi/2 as a single.
inline constexpr float kQuarterTurn = 1.5707964f;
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
  return std::pow(base, 1.0 / usableExponent(exponent));
}

// Bisection on t in [0, pi/2] for the parameter whose station lies within
// `window` of x. `stationGrows` tells whether the quadrant's station rises
// with t (bow quadrants) or falls (stern quadrants). The bound is moved
// before the window is tested; after kMaxBisections midpoints the last one
// is returned. `stationAt(t)` gives the quadrant's station at t (double).
// Returns the last midpoint m (single); `evaluations` receives the count.
template <class StationAt>
float bisectQuadrant(float x, double window, bool stationGrows, StationAt&& stationAt,
                     int* evaluations = nullptr) {
  const float below = sng(x - window);
  const float above = sng(x + window);
  float lo = 0.0f;
  float hi = kQuarterTurn;
  float m = 0.0f;
  int n = 0;
  while (n < kMaxBisections) {
    m = sng((static_cast<double>(lo) + hi) / 2.0);
    const float X = sng(stationAt(static_cast<double>(m)));
    ++n;
    if (stationGrows) {
      if (X <= x) lo = m; else hi = m;
    } else {
      if (X <= x) hi = m; else lo = m;
    }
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
