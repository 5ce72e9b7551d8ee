// The topsides of a cross-section: the hull between the waterline (or the
// keel, where it is above the water) and the seam, in one of four families
// chosen for the whole hull (DesignState::iSideShape, see SideShape).
//
// Every family works in the same frame: cx = rCenterX, yw = rWaterlineY,
// sh = seam width / 2, wh = waterline width / 2, page y pointing down. It
// computes the left half and draws each line and arc a second time mirrored
// about the centre line (x becomes 2*cx - x); the dots that mark where a
// curve starts are drawn on the left half only.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "section/section_context.h"
#include "section/station_section.h"
#include "shapes/chords.h"

namespace sw {

// Family names as the cross-section screen lists them, by code; "" for a
// code outside 0..3.
const char* SideShapeText(int16_t code);

// Screen dispatcher: counts the call in the redraw counter (shown in
// lblNumDraw), then draws the chosen family unless "Show Sides" is cleared.
void DrawSides(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour);

// Printer dispatcher: no counter, no check box. The print driver passes the
// print record's lengths (already divided by the scale) and black.
void PrintSides(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour);

// ---- shared by the families

// False for a station whose topsides cannot be built (lengths beyond what
// single arithmetic carries, or not numbers): the dispatchers draw nothing
// and the evaluators give 0. The water angle comes from a solver, which
// always leaves a number.
bool SidesFormable(const StationSection& ss, float seamHt, float seamWidth, float watWid);

// The drawing frame of one station's topside.
struct SideFrame {
  double cx = 0;  // centre line x
  double yw = 0;  // waterline y
  double sh = 0;  // seam half-width
  double wh = 0;  // waterline half-width
  double d = 0;   // keel depth below the waterline (<= 0: keel above water)
  double xs = 0, ys = 0;  // seam point S (left half)

  bool keelAbove() const { return d <= 0; }
  double yk() const { return yw + d; }  // keel level when above the water
};

SideFrame MakeSideFrame(const StationSection& ss, float seamHt, float seamWidth, float watWid);

// The print scale divisor N of a record (1 for the screen record; never
// below 1).
double SideScaleDivisor(const StationSection& ss);

// The divisor and colour of a topside drawing: on paper the print record's N
// and black, on the screen 1 and the caller's colour.
struct SideInk {
  double N = 1;
  int32_t colour = 0;
};
SideInk SideInkFor(const StationSection& ss, int32_t colour, bool printer);

// Whether curves built from a design's shape fractions can be drawn: a file
// may hold fractions (a third point at 1E+30 of the width, a slope of the
// largest single) that throw the handles past what single arithmetic
// carries. Such curves are not drawn and their evaluators give 0.
bool CurvesFormable(std::initializer_list<CubicCurve> curves);

// Draws a topside made of cubic curves (the hollow and Bezier families):
// each curve and its mirror image in the ink's colour, after a dot at the
// curve's start where `markStarts`. Curves that cannot be formed draw
// nothing.
void DrawSideCurves(SectionEnv& env, std::initializer_list<CubicCurve> curves,
                    const SideInk& ink, bool markStarts);

// Flat keel half-width where the keel is above the water: rMinKeelWidth / 2
// (divided by N), but at most sh / 2.
double SideKeelHalfWidth(const DesignState& ds, double sh, double N);

// One line and its mirror image about x = cx.
void MirroredLine(SectionSurface& surf, double cx, double x1, double y1, double x2, double y2,
                  int32_t colour);

// One arc and its mirror image: the mirror of the arc from s to e is the arc
// from pi - e to pi - s, both taken in (0, 2*pi] (so pi - pi gives 2*pi).
void MirroredArc(SectionSurface& surf, double cx, double acx, double acy, double r,
                 int32_t colour, double start, double end);

// An angle taken in (0, 2*pi].
double SideArcAngle(double angle);

// The height evaluators' check of X against the waterline and seam
// half-widths: outside them it shows "Problem with <routine> X_Value is too
// small" (or "... too big"), puts 0 (or seamHt) in `result` and returns true.
bool SideXOutOfRange(DesignState& ds, const char* routine, float seamHt, float seamWidth,
                     float watWid, float X, float& result);

// The height evaluators' search along a topside curve: halves t in [0, 1], at
// most 30 times, until the curve's x in single precision is within 0.001 of
// `target`; `xFalls` says x decreases as t grows. Gives the y of the last
// point tried and whether the tolerance was met.
struct SideCurveHit {
  double y = 0;
  bool met = false;
};
SideCurveHit SideCurveYAtX(const CubicCurve& curve, float target, bool xFalls);

// The x on the left half that a height evaluator searches for at
// half-breadth X, and the height above the waterline of the point it found.
float SideTargetX(const StationSection& ps, float X);
float SideHeightOf(const StationSection& ps, const SideCurveHit& hit);

}  // namespace sw
