// Cubic Bezier curves of the deck and topside families, drawn as chords.
//
// The parameter t starts at 0 and grows by a fixed step, the counter held in
// single precision, while t <= 1. With the usual step of 0.05 the float
// counter reaches 1.0000001 after twenty steps, so t takes the twenty values
// 0, 0.05, ... 0.95 (t = 0 gives a zero-length chord); one closing chord then
// joins the last point to the curve's end point. The look of every curve
// depends on this exact count, so keep the counter a float.
#pragma once

#include <cstdint>

#include "model/numeric.h"
#include "section/section_surface.h"

namespace sw {

struct CurvePoint {
  double x = 0;
  double y = 0;
};

// A cubic Bezier curve P0..P3, evaluated in power form separately in x and y.
struct CubicCurve {
  CurvePoint p0, p1, p2, p3;

  CurvePoint at(double t) const {
    return {power(p0.x, p1.x, p2.x, p3.x, t), power(p0.y, p1.y, p2.y, p3.y, t)};
  }

  // The three coefficients are held as singles, like every stored value.
  static double power(double a0, double a1, double a2, double a3, double t) {
    const double c3 = FiniteSingle(a3 - a0 + 3.0 * (a1 - a2));
    const double c2 = FiniteSingle(3.0 * (a0 - 2.0 * a1 + a2));
    const double c1 = FiniteSingle(3.0 * (a1 - a0));
    return ((c3 * t + c2) * t + c1) * t + a0;
  }
};

inline constexpr float kChordStep = 0.05f;

// Calls chord(from, to) for every chord of the curve in drawing order and
// returns how many there were. A step that is not positive, or too small to
// move the float counter, still ends: the loop is bounded well beyond any
// step a drawing uses.
template <typename ChordFn>
int ForEachCubicChord(const CubicCurve& curve, ChordFn&& chord, float step = kChordStep) {
  constexpr int kMaxSteps = 100000;
  int n = 0;
  CurvePoint prev = curve.p0;
  if (step > 0.0f) {
    float t = 0.0f;
    while (t <= 1.0f && n < kMaxSteps) {
      const CurvePoint p = curve.at(t);
      chord(prev, p);
      ++n;
      prev = p;
      const float next = sng(static_cast<double>(t) + static_cast<double>(step));
      if (!(next > t)) break;
      t = next;
    }
  }
  chord(prev, curve.p3);
  return n + 1;
}

// Draws the curve's chords, each followed by its mirror image about the
// vertical x = cx (x becomes 2*cx - x). Returns the number of chords per half.
inline int DrawCubicChordsMirrored(SectionSurface& surf, const CubicCurve& curve, double cx,
                                   int32_t colour, float step = kChordStep) {
  return ForEachCubicChord(
      curve,
      [&](const CurvePoint& a, const CurvePoint& b) {
        surf.Line(a.x, a.y, b.x, b.y, colour);
        surf.Line(2.0 * cx - a.x, a.y, 2.0 * cx - b.x, b.y, colour);
      },
      step);
}

}  // namespace sw
