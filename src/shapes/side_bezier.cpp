#include "shapes/side_bezier.h"

#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "shapes/sides.h"

namespace sw {

BezierSideFactors BezierSideHandleFactors(const DesignState& ds, double depth, double N) {
  BezierSideFactors f;
  f.fWL = sng(ds.iSideWLcp / 10.0);
  f.fSL = sng(ds.iSideSLcp / 10.0);
  // The lower of the two end seam heights, against the keel's height above
  // the water.
  const double hmin = sng(std::min(ds.rSeamHtBow, ds.rSeamHtStern) / N);
  const double e = sng(-depth);
  if (e >= hmin) {
    f.fWL = f.fSL = 0.1f;
  } else if (e > 0) {
    // Falls linearly from the set value at e = 0 to 0.1 at e = hmin (here
    // 0 < e < hmin, so hmin > 0).
    auto fall = [&](float v) {
      return v > 0.1001f ? sng((hmin - e) * (v - 0.1) / hmin + 0.1) : v;
    };
    f.fWL = fall(f.fWL);
    f.fSL = fall(f.fSL);
  }
  return f;
}

float BezierSideReach(double dx, double seamHt, double a) {
  const float fa = sng(a);
  const float Lc = std::fabs(sng(a - kHalfPi)) < 0.0001f ? sng(dx / 0.0001)
                                                                    : sng(dx / cosine(a));
  const float Ls = std::fabs(fa) < 0.0001f ? sng(seamHt / 0.0001) : sng(seamHt / sine(a));
  return std::min(Lc, Ls);
}

CubicCurve BuildBezierSide(const DesignState& ds, const StationSection& ss, float seamHt,
                           float seamWidth, float watWid, double a, double N) {
  const SideFrame f = MakeSideFrame(ss, seamHt, seamWidth, watWid);
  const double x0 = sng(f.cx - f.wh);
  const double y0 = f.keelAbove() ? sng(f.yk()) : f.yw;
  const double dx = sng(f.sh - f.wh);
  const BezierSideFactors k = BezierSideHandleFactors(ds, f.d, N);
  const double Lw = BezierSideReach(dx, seamHt, a);
  CubicCurve c;
  c.p0 = {x0, y0};
  c.p1 = {sng(x0 - k.fWL * Lw * cosine(a)), sng(y0 - k.fWL * Lw * sine(a))};
  c.p2 = {f.xs, sng(f.ys + static_cast<double>(k.fSL) * seamHt)};
  c.p3 = {f.xs, f.ys};
  return c;
}

void DrawSideBezier(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour,
                    bool printer) {
  const SideInk ink = SideInkFor(env.ss, colour, printer);
  // One curve, its start marked on paper too.
  DrawSideCurves(env, {BuildBezierSide(env.ds, env.ss, seamHt, seamWidth, watWid, env.ss.rWaterAng, ink.N)},
                 ink, true);
}

float rrSideBezierY_Value(DesignState& ds, StationSection& ps, float seamHt, float seamWidth,
                          float watWid, float /*angle*/, float X) {
  if (!SidesFormable(ps, seamHt, seamWidth, watWid)) return 0;
  float outside = 0;
  if (SideXOutOfRange(ds, "rrSideBezierY_Value", seamHt, seamWidth, watWid, X, outside)) return outside;
  const CubicCurve c = BuildBezierSide(ds, ps, seamHt, seamWidth, watWid, ps.rWaterAngSolved, 1.0);
  // x falls from the start to the seam as t grows.
  const SideCurveHit hit = SideCurveYAtX(c, SideTargetX(ps, X), true);
  if (!hit.met) ds.msg("rrSideBezierY_Value has an endless loop in it");
  return SideHeightOf(ps, hit);
}

}  // namespace sw
