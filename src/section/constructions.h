// The underwater case constructions, written once for every solver.
//
// A construction turns one classified station into a SectionOutline: a small
// description of the underwater outline (straight pieces and circular arcs of
// the LEFT half in drawing coordinates, plus the pieces that cross the centre
// line such as the keel line), and the two results rGirth and rWaterAng.
// Building draws nothing; DrawOutline then draws an outline on any
// SectionSurface (left half, mirror, centre pieces) with the colours chosen
// by the caller.
//
// How the solvers use it:
//  - Angle-limited screen solver (angle_solver.h): classifies and relaxes,
//    then BuildConstruction with form kAngleLimited and DrawOutline with the
//    drawing colour, the keel colour (magenta, the caller's colour in the
//    movie) and red for code 13 (the drawing colour in the movie).
//  - Printer solver: the same input with the page's cx/wlY and the scaled
//    lengths, DrawOutline on the printer surface with every colour 0 (the
//    printer surface's DrawPolygon is the 15-segment polygon). rGirth of the
//    outline is simply not used.
//  - Flat-keel and no-keel screen solvers: form kUnlimited (codes 8-13
//    without limits, the polygon thresholds of those solvers), noKeel false
//    for the flat-keel solver; the no-keel solver sets code9Message and
//    draws with omitKeelLine. The flat-keel solver's code 0 with area is the
//    keel box: BuildConstruction with code wbKeelAreaMatches.
//  - Offset at X: BuildConstruction, then read the pieces (left half ordered
//    from the waterline point towards the keel) and the case values (s, m,
//    h, the quadrangle-frame points); nothing is drawn. lesserDiagWideTol
//    gives code 3's search its tighter tolerance there.
//
// Coordinates: drawing centimetres, x to the right, y down; the centre line
// is x = cx and the waterline y = wlY. Every value the construction names is
// rounded to single precision when it is stored, as the solvers require.
#pragma once

#include <cstdint>
#include <vector>

#include "model/design_state.h"
#include "section/section_context.h"
#include "section/section_surface.h"

namespace sw {

// Which colour of the caller a piece is drawn in.
enum class PieceColour : uint8_t {
  kDraw,      // the drawing colour (the caller's, or magenta after a relaxation)
  kKeel,      // the keel line and the bottoms of the keel boxes
  kTooLarge,  // every piece of code 13
};

// One piece of an outline. A straight piece runs from (x1, y1) to (x2, y2).
// An arc has its chord ends P1 = (x1, y1) (waterline side) and P2 = (x2, y2)
// (keel side), chord c, half-angle h, radius r and centre (xC, yC); phi1 and
// phi2 are the angles of P1 and P2 seen from the centre (rLineAngle, 0..pi/2);
// the left arc is drawn from startAngle to endAngle, its mirror (centre
// 2*cx - xC) from mirrorStart to mirrorEnd, each with DrawPolygon instead of
// Arc where the flag says so.
struct OutlinePiece {
  enum Kind : uint8_t { kStraight, kArc } kind = kStraight;
  PieceColour colour = PieceColour::kDraw;
  bool mirrored = true;   // false for a piece on the centre line (the fin)
  bool keelLine = false;  // the flat keel line from the keel corner to its mirror
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Arcs only.
  bool full = false;  // bulges outwards (more area than the chord)
  float c = 0, h = 0, r = 0;
  float xC = 0, yC = 0;
  float phi1 = 0, phi2 = 0;
  float startAngle = 0, endAngle = 0;
  float mirrorStart = 0, mirrorEnd = 0;
  bool leftPolygon = false, mirrorPolygon = false;
  float length = 0;  // r * |mirrorStart - mirrorEnd|, the arc's share of the girth
};

struct SectionOutline {
  int16_t code = 0;
  // True when the construction produced results (rGirth, rWaterAng). False
  // for a code still -4 or -5 (or outside -5..13): nothing is drawn and the
  // caller keeps its previous results.
  bool hasResults = false;
  // True for a station the construction cannot build (a positive area with a
  // depth of 0 or less, or a half-frame width of 0 or less for the cases that
  // divide by it): nothing is drawn and the results are the neutral ones of
  // an empty section (rGirth 0, rWaterAng rEndWaterAngle).
  bool degenerate = false;
  // Draw as one chain: the left pieces in order, the centre pieces, then the
  // mirrored left pieces in reverse order (the keel boxes, the quadrangle, the
  // trapezoids). Otherwise every left piece is followed by its mirror, and the
  // centre pieces come last.
  bool chain = false;
  std::vector<OutlinePiece> left;    // left half, from the waterline point towards the keel
  std::vector<OutlinePiece> centre;  // pieces that cross the centre line, not mirrored
  float rGirth = 0;
  float rWaterAng = 0;

  // Values of the construction, for the offset-at-X form.
  float s = 0;   // fillet radius of codes 1 and 11
  float m = 0;   // chord end of the searches of codes 3 and 9 (unlimited)
  float h = 0;   // half-angle of the case's main arc
  float e = 0;   // box width of -2, widening of the trapezoid of 13
  // Quadrangle-frame points (X inwards from the outer keel-level corner, Y up):
  // P of codes 9 and 13, P1 and P2 of code 11.
  float px = 0, py = 0;
  float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  bool trapezoid = false;   // code 13 widened downwards (more area than the half frame)
  bool converged = true;    // the case's bisection met its tolerance
};

enum class ConstructionForm : uint8_t {
  kAngleLimited,  // codes 7-13 shaped by the limits through QuadGeometry
  kUnlimited,     // codes 8-13 without limits (flat-keel and no-keel solvers)
};

struct ConstructionInput {
  float d = 0, W = 0, A = 0, k = 0;  // depth, waterline width, area, keel width
  float B = 0, K = 0;                // limits in force (relaxed ones included)
  float recordDepth = 0;  // the station record's rDepth (code 7's mirror threshold,
                          // the girth of code 13's trapezoid)
  float cx = 0, wlY = 0;  // centre line and waterline of the drawing frame
  ConstructionForm form = ConstructionForm::kAngleLimited;
  bool noKeel = false;    // k - 0.001 < 0: the fin form of code 1
  // Unlimited code 9 (no-keel solver): show "Too many iterations ..." when
  // the chord search does not converge.
  bool code9Message = false;
  // Tolerance factor of code 3's search when d < w (0.001; the offset form 0.0001).
  float lesserDiagWideTol = 0.001f;
};

// The input of the angle-limited form as the screen, printer and offset
// solvers fill it: noKeel follows the keel width.
ConstructionInput LimitedInput(float d, float W, float A, float k, float B, float K,
                               float recordDepth, float cx, float wlY);
// The input of the unlimited form: both limits a right angle, the depth of
// the call as the record depth.
ConstructionInput UnlimitedInput(float d, float W, float A, float k, bool noKeel, float cx,
                                 float wlY);

// Builds the construction of `code`. Reads ds.quad (filled by the classifier
// of the same call) in the limited codes 8-13; may show the messages of code
// 9's search and of rIsoSide through ds. Never divides by zero: degenerate
// stations come back with `degenerate` set.
SectionOutline BuildConstruction(DesignState& ds, int16_t code, const ConstructionInput& in);

// The values every solver fixes at entry.
struct HalfFrame {
  float a = 0;      // (A - k d)/2, the half area outside the keel rectangle
  float w = 0;      // (W - k)/2, the half-frame width
  float T = 0;      // w d/2, the triangle under the true diagonal
  float delta = 0;  // |a - T|
};
HalfFrame ComputeHalfFrame(float d, float W, float A, float k);

struct OutlineColours {
  int32_t draw = 0;
  int32_t keel = 0;
  int32_t tooLarge = 0;
};

struct DrawOptions {
  bool omitKeelLine = false;  // the no-keel solver draws no keel line
};

// Draws an outline: each left piece and its mirror about x = cx (or the chain
// order), then the centre pieces. A straight piece that starts where the
// previous one ended continues with LineTo. Draws nothing for an outline
// without results or a degenerate one.
void DrawOutline(SectionSurface& surf, const SectionOutline& o, float cx,
                 const OutlineColours& colours, const DrawOptions& options = {});

// The arc mechanics: the arc with chord ends P1 (waterline side) and P2 (keel
// side), chord c and half-angle h, hollow or full. Polygon flags stay false.
OutlinePiece MakeArc(float x1, float y1, float x2, float y2, float c, float h, bool full);

// The seven straight lines joining the constraining points of the section
// (waterline points, keel point on the centre line, seam points, deck peak)
// in `colour`; the screen solvers draw them with "Include Straight Lines".
void DrawStraightLines(SectionEnv& env, float d, float W, int32_t colour);

}  // namespace sw
