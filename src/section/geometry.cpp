/*
 * Measures circular arcs and the triangles beside them, working from a chord and its half-angle,
 * half the angle the arc spans at its centre. rDiagonalCurveArea, rChordTriangleArea and rQuadArea
 * each find those two values, get the segment from vSegmentArea and add any straight-sided
 * remainder. Nothing is kept between calls, and only rIsoSide uses the DesignState, to show a
 * message.
 */
#include "section/geometry.h"

#include <cmath>

#include "model/design_state.h"
#include "model/numeric.h"

namespace sw {

namespace {

// The shorter and the longer leg of a corner (equal legs: s = a, l = b).
void legs(float a, float b, float& s, float& l) {
  if (a > b) {
    s = b;
    l = a;
  } else {
    s = a;
    l = b;
  }
}

// atan(num / den) with the limit for den = 0 (a vertical chord), and 0 when
// both are 0 (a chord of no length, whose segment is 0 anyway).
double atanRatio(double num, double den) {
  if (den == 0) {
    if (num > 0) return kPi / 2;
    if (num < 0) return -kPi / 2;
    return 0;
  }
  return arcTangent(num / den);
}

}  // namespace

double SegmentLength(float x1, float y1, float x2, float y2) {
  const double dx = static_cast<double>(x1) - x2;
  const double dy = static_cast<double>(y1) - y2;
  return squareRoot(dx * dx + dy * dy);
}

float rDistance(float x1, float y1, float x2, float y2) { return sng(SegmentLength(x1, y1, x2, y2)); }

float rArcRadius(float chord, float halfAngle) {
  const double s = sine(static_cast<double>(halfAngle));
  if (s == 0) return 0;
  return sng(chord / (2.0 * s));
}

// Bisects on the half-angle, since the segment over a fixed chord grows with it. Chord 10 starts
// at pi/8 with area about 6.68, so a target of 5 lowers hi. Targets above about 0.143 chord^2 end
// just under pi/4.
float rArcHalfAngleForArea(float chord, float area) {
  float lo = 0;
  float hi = sng(kPi / 4);
  float mid = 0;
  for (int i = 1; i <= 20; ++i) {
    mid = sng((static_cast<double>(lo) + hi) / 2);
    const float r = sng(chord / (2.0 * sine(static_cast<double>(mid))));
    const double twoH = 2.0 * static_cast<double>(mid);
    // 2h - sin 2h cancels badly for small h: keep it in double.
    const float seg = sng(static_cast<double>(r) * r / 2.0 * (twoH - sine(twoH)));
    if (seg < area) {
      lo = mid;
    } else {
      hi = mid;
    }
    // Relative tolerance: an area of 0 never passes, so all 20 halvings run and a tiny positive
    // angle comes back.
    if (sng(0.001 * area) > sng(std::fabs(static_cast<double>(seg) - area))) return mid;
  }
  return mid;
}

// The result takes the sign of halfAngle, because r is squared while twoH - sin(twoH) is odd;
// rQuadArea relies on this.
double vSegmentArea(float chord, float halfAngle) {
  const double s = sine(static_cast<double>(halfAngle));
  if (s == 0) return 0;  // a straight chord encloses nothing
  const float r = sng(chord / (2.0 * s));
  // A half-angle so small that the radius leaves single range: the segment
  // tends to 0 (about chord^2 h / 6).
  if (!std::isfinite(r)) return 0;
  const double twoH = static_cast<double>(sng(2.0 * static_cast<double>(halfAngle)));
  return static_cast<double>(r) * r / 2.0 * (twoH - sine(twoH));
}

// Half-angle atan(shorter/longer) makes the arc tangent to the longer leg.
float rDiagonalCurveArea(float a, float b) {
  if (a == 0 || b == 0) return 0;
  const double h = a > b ? arcTangent(static_cast<double>(b) / a)
                         : arcTangent(static_cast<double>(a) / b);
  const double c = squareRoot(static_cast<double>(a) * a + static_cast<double>(b) * b);
  return sng(vSegmentArea(sng(c), sng(h)));
}

float rCornerCurveArea(float a, float b) {
  if (a == 0 || b == 0) return 0;
  float s, l;
  legs(a, b, s, l);
  const float c = sng(squareRoot(2.0 * s * s));
  const float r = sng(c / (2.0 * sine(kPi / 4)));
  const double halfPi = kHalfPiF;
  return sng(static_cast<double>(r) * r / 2.0 * (halfPi - sine(halfPi)) +
             (static_cast<double>(l) - s) * s / 2.0);
}

// m is the arc's reach along the longer leg: m = s matches rCornerCurveArea, m = l matches
// rDiagonalCurveArea.
float rChordTriangleArea(float a, float b, float m) {
  if (a == 0 || b == 0) return 0;
  float s, l;
  legs(a, b, s, l);
  const double h = atanRatio(s, m);
  const double c = squareRoot(static_cast<double>(s) * s + static_cast<double>(m) * m);
  return sng(vSegmentArea(sng(c), sng(h)) + (static_cast<double>(l) - m) * s / 2.0);
}

float rIsoSide(DesignState& ds, float area, float halfAngle, float chord, float side) {
  const double sinH = sine(static_cast<double>(halfAngle));
  const float s1 = sng(side * sinH);
  const float bigArea = sng(static_cast<double>(s1) * chord / 2.0);
  if (area > bigArea) {
    ds.msg("rIsoSide passed a nonsense request as Area is greater than BigArea");
    return 0;
  }
  double seg = 0;
  if (sinH != 0) {
    const double twoH = 2.0 * static_cast<double>(halfAngle);
    seg = sng(static_cast<double>(chord) * chord / (8.0 * sinH * sinH) * (twoH - sine(twoH)));
  }
  const double denom = seg - bigArea;
  if (denom == 0) return 0;  // no corner to shrink (a zero half-angle)
  // The area lost by rounding a corner grows with the square of the fillet's side. Side 5, chord 8
  // and sine 0.6 give bigArea 12 and seg 7.27, so area 10 yields about 3.25.
  const double ratio = static_cast<double>(side) * side * (area - static_cast<double>(bigArea)) / denom;
  if (!(ratio >= 0) || !std::isfinite(ratio)) return 0;
  return sng(squareRoot(ratio));
}

float rQuadArea(float w, float d, int16_t iQuadCase, float x, float y, float waterAngle,
                float keelAngle) {
  if (w == 0 || d == 0) return 0;
  double c, h;
  if (iQuadCase == 3) {
    const double dy = static_cast<double>(d) - y;
    c = squareRoot(dy * dy + static_cast<double>(x) * x);
    h = keelAngle - atanRatio(x, dy);
  } else {
    const double dx = static_cast<double>(w) - x;
    c = squareRoot(dx * dx + static_cast<double>(y) * y);
    // Negative when the chord is steeper than waterAngle; the segment is then subtracted.
    h = waterAngle - atanRatio(y, dx);
  }
  // Triangle between (x, y) and the diagonal's ends (w, 0) and (0, d), negative once the point
  // lies beyond the diagonal.
  const double tri = static_cast<double>(w) * d / 2.0 - static_cast<double>(w) * y / 2.0 -
                     static_cast<double>(x) * d / 2.0;
  return sng(vSegmentArea(sng(c), sng(h)) + tri);
}

// Takes both y values first, unlike SegmentLength. Coincident points count as vertical and give
// pi/2.
float rLineAngle(float y1, float y2, float x1, float x2) {
  const float dx = sng(std::fabs(static_cast<double>(x1) - x2));
  if (0.0001f < dx) return sng(arcTangent(std::fabs(static_cast<double>(y1) - y2) / dx));
  return sng(kPi / 2);
}

}  // namespace sw
