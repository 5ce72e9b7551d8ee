/*
 * Looks up a hull's topside family by its shape code and calls that family's drawing routine, for
 * the screen or for a printed page. Lengths are tested before the lookup, and a code with no
 * family draws nothing. The remaining helpers give the families one frame, mirrored lines and
 * arcs, and a search for the height at a given breadth. In that search SideTargetX supplies the x,
 * SideCurveYAtX finds the curve's y there, and SideHeightOf turns the y into a height.
 */
#include "shapes/sides.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/numeric.h"
#include "section/formable.h"
#include "shapes/families.h"

namespace sw {

const char* SideShapeText(int16_t code) {
  const SideFamily* f = FindSideFamily(code);
  return f ? f->name : "";
}

void DrawSides(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour) {
  // The counter is a debugging readout: it wraps past 32767 rather than stop
  // the program.
  env.ss.iNumDraw = static_cast<int16_t>(static_cast<int32_t>(env.ss.iNumDraw) + 1);
  env.ctx.lblNumDraw = numText(static_cast<int>(env.ss.iNumDraw));
  // The counter and its label are already updated here, so a refused or hidden drawing still
  // counts.
  if (env.ctx.chkSide == 0 || !SidesFormable(env.ss, seamHt, seamWidth, watWid)) return;
  if (const SideFamily* f = FindSideFamily(env.ds.iSideShape)) f->draw(env, seamHt, seamWidth, watWid, colour, false);
}

void PrintSides(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour) {
  if (!SidesFormable(env.ss, seamHt, seamWidth, watWid)) return;
  if (const SideFamily* f = FindSideFamily(env.ds.iSideShape)) f->draw(env, seamHt, seamWidth, watWid, colour, true);
}

bool SidesFormable(const StationSection& ss, float seamHt, float seamWidth, float watWid) {
  return SectionLengthsFormable({seamHt, seamWidth, watWid, ss.rDepth});
}

// Page y points down, so the seam's y is smaller than the waterline's: yw 200 and seamHt 40 give
// ys 160, and cx 100 with seamWidth 30 gives xs 85.
SideFrame MakeSideFrame(const StationSection& ss, float seamHt, float seamWidth, float watWid) {
  SideFrame f;
  f.cx = ss.rCenterX;
  f.yw = ss.rWaterlineY;
  f.sh = sng(seamWidth / 2.0);
  f.wh = sng(watWid / 2.0);
  f.d = ss.rDepth;
  f.xs = sng(f.cx - f.sh);
  f.ys = sng(f.yw - seamHt);
  return f;
}

// A scale of zero or less gives 1, so callers can divide by the result.
double SideScaleDivisor(const StationSection& ss) {
  return ss.iScale >= 1 ? static_cast<double>(ss.iScale) : 1.0;
}

SideInk SideInkFor(const StationSection& ss, int32_t colour, bool printer) {
  SideInk ink;
  ink.N = printer ? SideScaleDivisor(ss) : 1.0;
  ink.colour = printer ? colour::kBlack : colour;
  return ink;
}

// One bad point in one curve rejects the whole set, so a side made of two curves is never half
// drawn.
bool CurvesFormable(std::initializer_list<CubicCurve> curves) {
  for (const CubicCurve& c : curves)
    for (const CurvePoint& p : {c.p0, c.p1, c.p2, c.p3})
      if (!SectionLengthsFormable({sng(p.x), sng(p.y)})) return false;
  return true;
}

void DrawSideCurves(SectionEnv& env, std::initializer_list<CubicCurve> curves,
                    const SideInk& ink, bool markStarts) {
  if (!CurvesFormable(curves)) return;
  for (const CubicCurve& curve : curves) {
    // A line of zero length serves as the dot.
    if (markStarts) env.surf.Line(curve.p0.x, curve.p0.y, curve.p0.x, curve.p0.y, ink.colour);
    DrawCubicChordsMirrored(env.surf, curve, env.ss.rCenterX, ink.colour);
  }
}

// With N 1 and sh 20, a keel width of 30 gives kh 15; twice that exceeds 20, so the result is 10.
// A width of 16 gives 8, which stands.
double SideKeelHalfWidth(const DesignState& ds, double sh, double N) {
  const double kh = sng(ds.rMinKeelWidth / N / 2.0);
  return 2.0 * kh > sh ? sng(sh / 2.0) : kh;
}

void MirroredLine(SectionSurface& surf, double cx, double x1, double y1, double x2, double y2,
                  int32_t colour) {
  surf.Line(x1, y1, x2, y2, colour);
  surf.Line(2.0 * cx - x1, y1, 2.0 * cx - x2, y2, colour);
}

// fmod keeps the sign of its argument, so one added turn is enough: -pi/2 becomes 3*pi/2 and 0
// becomes 2*pi.
double SideArcAngle(double angle) {
  const double twoPi = 2.0 * kPi;
  double a = std::fmod(angle, twoPi);
  if (a <= 0) a += twoPi;
  return a;
}

void MirroredArc(SectionSurface& surf, double cx, double acx, double acy, double r,
                 int32_t colour, double start, double end) {
  surf.Arc(acx, acy, r, colour, start, end);
  // Reflection reverses the sweep, so start and end change places. An arc from pi to 3*pi/2 is
  // mirrored as 3*pi/2 to 2*pi; left at 0, the end would come before the start.
  surf.Arc(2.0 * cx - acx, acy, r, colour, SideArcAngle(kPi - end), SideArcAngle(kPi - start));
}

// X equal to either half-width is accepted, and `result` is left untouched when the function
// returns false.
bool SideXOutOfRange(DesignState& ds, const char* routine, float seamHt, float seamWidth,
                     float watWid, float X, float& result) {
  const float wh = sng(watWid / 2.0);
  const float sh = sng(seamWidth / 2.0);
  if (X < wh) {
    ds.msg(std::string("Problem with ") + routine + " X_Value is too small");
    result = 0;
    return true;
  }
  if (X > sh) {
    ds.msg(std::string("Problem with ") + routine + " X_Value is too big");
    result = seamHt;
    return true;
  }
  return false;
}

float SideTargetX(const StationSection& ps, float X) {
  return sng(static_cast<double>(ps.rCenterX) - X);
}

float SideHeightOf(const StationSection& ps, const SideCurveHit& hit) {
  return sng(static_cast<double>(ps.rWaterlineY) - hit.y);
}

// Bisection needs x to run one way along the curve; otherwise the half that is dropped may hold
// the target.
SideCurveHit SideCurveYAtX(const CubicCurve& curve, float target, bool xFalls) {
  SideCurveHit hit;
  hit.y = curve.p0.y;
  double lo = 0, hi = 1;
  // Thirty halvings pin x down to about span / 2^30: a curve millions of
  // cm wide (only a file's sizes make one) is met at that resolution rather
  // than never.
  const double span = std::fabs(curve.p3.x - curve.p0.x);
  // The factor 2^-27 is eight times the finest step of thirty halvings. The 0.001 floor governs up
  // to a span of about 134,000.
  const float tolerance = std::max(0.001f, sng(span * 0x1p-27));
  for (int i = 0; i < 30; ++i) {
    const double t = (lo + hi) / 2.0;
    const CurvePoint p = curve.at(t);
    hit.y = p.y;
    // x(t) stays in double; only the stopping test is made in single.
    const double x = p.x;
    if (sng(std::fabs(x - target)) < tolerance) {
      hit.met = true;
      break;
    }
    // Where x falls as t grows, an x below the target means t went too far, so the upper end comes
    // down.
    if (xFalls ? (x < target) : (x > target)) {
      hi = t;
    } else {
      lo = t;
    }
  }
  return hit;
}

}  // namespace sw
