// Arc and area helpers of the underwater half-section: arc radius and
// segment areas, the half-angle that gives a segment a required area, and
// the areas of the standard corner shapes the classifiers and solvers
// compare against. Pure functions of single-precision arguments; work is
// done in double and each result is rounded to single (vSegmentArea keeps
// its double).
//
// Degenerate input (a zero leg, a zero half-angle, a chord end at a corner)
// never divides by zero: the result is the limit value, 0 for a segment.
#pragma once

#include <cstdint>

namespace sw {

struct DesignState;

// Distance between (x1, y1) and (x2, y2), in double: a straight piece's
// length as a girth sums it, unrounded.
double SegmentLength(float x1, float y1, float x2, float y2);
// The same rounded to single.
float rDistance(float x1, float y1, float x2, float y2);

// Radius of the arc on `chord` with half of its central angle `halfAngle`;
// 0 when the half-angle is 0 (a straight chord has no finite radius).
float rArcRadius(float chord, float halfAngle);

// The half-angle in (0, pi/4) whose segment on `chord` has `area` (20-step
// bisection; the last midpoint is returned).
float rArcHalfAngleForArea(float chord, float area);

// Area between the arc and its chord: R^2/2 (2h - sin 2h), R = c / (2 sin h).
// 0 for a half-angle of 0.
double vSegmentArea(float chord, float halfAngle);

// Segment on the true diagonal of an a x b corner whose arc is tangent to
// the longer leg at its end; 0 when a or b is 0.
float rDiagonalCurveArea(float a, float b);

// Area between the true diagonal and the largest corner curve (a quarter
// circle of the shorter leg plus the triangle beside it); 0 when a or b is 0.
float rCornerCurveArea(float a, float b);

// Segment on the chord from the end of the shorter leg to the point at m
// along the longer leg, plus the triangle between that chord and the true
// diagonal; 0 when a or b is 0. m = 0 gives the limit (a half circle on the
// shorter leg).
float rChordTriangleArea(float a, float b, float m);

// Tangent length of the rounded isosceles corner with `area`; shows
// "rIsoSide passed a nonsense request as Area is greater than BigArea" and
// returns 0 when the area is larger than the corner's triangle.
float rIsoSide(DesignState& ds, float area, float halfAngle, float chord, float side);

// Area beyond the true diagonal enclosed by a straight piece along one limit
// line to P = (x, y) and the arc tangent to it at P running to the other end
// (quadrangle frame); 0 when w or d is 0.
float rQuadArea(float w, float d, int16_t iQuadCase, float x, float y, float waterAngle,
                float keelAngle);

// Angle of the line through (x1, y1), (x2, y2) from the horizontal, in
// [0, pi/2]; pi/2 when the line is (nearly) vertical. Note the argument
// order: both y first, then both x.
float rLineAngle(float y1, float y2, float x1, float x2);

}  // namespace sw
