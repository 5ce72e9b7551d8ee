#include "shapes/side_hollow.h"

#include <cmath>

#include "model/numeric.h"
#include "shapes/sides.h"

namespace sw {

namespace {

// The third point's width fraction is divided by, and so is one minus it: a
// design file holding 0 or 1 there is drawn as if the fraction were just
// inside the range.
constexpr double kWidthFractionMargin = 1e-4;

double usableWidthFraction(double w) {
  const double e = kWidthFractionMargin;
  if (std::fabs(w) < e) return w < 0 ? -e : e;
  if (std::fabs(1.0 - w) < e) return w > 1 ? 1.0 + e : 1.0 - e;
  return w;
}

}  // namespace

HollowSide BuildHollowSide(const DesignState& ds, const StationSection& ss, float seamHt,
                           float seamWidth, float watWid, double a, double N) {
  const SideFrame f = MakeSideFrame(ss, seamHt, seamWidth, watWid);
  const double Ht = ds.rCSThirdPtHt;
  const double W = usableWidthFraction(ds.rCSThirdPtWidth);
  const double TD = ds.rCSTanDeck;
  const double TWa = ds.rCSTanWater;
  const double TS = ds.rCSTanThirdSeam;
  const double TW = ds.rCSTanThirdWater;
  const double Sl = ds.rCSThirdSlope;

  // Start point, rise and run.
  double x0, y0, H, dx;
  if (!f.keelAbove()) {
    x0 = sng(f.cx - f.wh);
    y0 = f.yw;
    H = seamHt;
    dx = sng(f.sh - f.wh);
  } else {
    const double kh = SideKeelHalfWidth(ds, f.sh, N);
    x0 = sng(f.cx - kh);
    y0 = sng(f.yk());
    H = sng(static_cast<double>(seamHt) + f.d);
    dx = sng(f.sh - kh);
  }
  if (sng(dx) < sng(1e-6)) dx = sng(1e-6);

  // Third point and the common tangent there: the flatter of the two chords'
  // slopes, scaled by the slope fraction.
  const double x3 = sng(x0 - W * dx);
  const double y3 = sng(y0 - Ht * H);
  double theta;
  if (sng(Ht / W) > sng((1.0 - Ht) / (1.0 - W)))
    theta = arcTangent(Sl * (1.0 - Ht) * H / ((1.0 - W) * dx));
  else
    theta = arcTangent(Sl * Ht * H / (W * dx));
  const double tanT = tangent(theta);
  const double yTs = sng(y3 - (1.0 - W) * dx * tanT);  // tangent line at the seam's vertical
  const double yT0 = sng(y3 + W * dx * tanT);          // ... and at the start's vertical

  HollowSide hs;
  hs.upper.p0 = {f.xs, f.ys};
  hs.upper.p1 = {f.xs, sng(f.ys + TD * (yTs - f.ys))};
  hs.upper.p2 = {sng(x3 - TS * (x3 - f.xs)), sng(y3 - TS * (y3 - yTs))};
  hs.upper.p3 = {x3, y3};

  hs.lower.p0 = {x0, y0};
  hs.lower.p3 = {x3, y3};
  // The handle at Q runs back along the tangent line towards the start's
  // vertical (x0, yT0), so both curves share the tangent at Q. (Aiming its x
  // at the waterline half-width instead, where the start is at the keel
  // half-width, would leave the tangent line and could fold the curve back
  // over the start.)
  hs.lower.p2 = {sng(x3 + TW * (x0 - x3)), sng(y3 + TW * (yT0 - y3))};
  // The start handle lies along the water angle, TWa times the distance to
  // the line through (x3, y0) and (x0, yT0).
  const double beta = arcTangent((y0 - yT0) / (W * dx));
  const double gamma = kPi - a - beta;
  double L;
  if (std::fabs(sine(gamma)) > 1e-12) {
    L = sng(TWa * W * dx * sine(beta) / sine(gamma));
  } else {
    // The water-angle direction runs parallel to that line: fall back to
    // TWa times the lower chord.
    L = sng(TWa * hypotenuse(x3 - x0, y3 - y0));
  }
  hs.lower.p1 = {sng(x0 - L * cosine(a)), sng(y0 - L * sine(a))};
  return hs;
}

void DrawSideHollow(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour,
                    bool printer) {
  const SideInk ink = SideInkFor(env.ss, colour, printer);
  const HollowSide hs =
      BuildHollowSide(env.ds, env.ss, seamHt, seamWidth, watWid, env.ss.rWaterAng, ink.N);
  DrawSideCurves(env, {hs.lower, hs.upper}, ink, !printer);
}

float rrSideHollowY_Value(DesignState& ds, StationSection& ps, float seamHt, float seamWidth,
                          float watWid, float /*angle*/, float X) {
  if (!SidesFormable(ps, seamHt, seamWidth, watWid)) return 0;
  float outside = 0;
  if (SideXOutOfRange(ds, "rrSideHollowY_Value", seamHt, seamWidth, watWid, X, outside)) return outside;
  const float target = SideTargetX(ps, X);
  const HollowSide hs = BuildHollowSide(ds, ps, seamHt, seamWidth, watWid, ps.rWaterAngSolved, 1.0);
  if (!CurvesFormable({hs.lower, hs.upper})) return 0;
  // The lower curve's x at t = 1, from its power-form coefficients.
  const double xq = sng(CubicCurve::power(hs.lower.p0.x, hs.lower.p1.x, hs.lower.p2.x,
                                          hs.lower.p3.x, 1.0));
  const bool onLower = target >= xq;
  const CubicCurve& curve = onLower ? hs.lower : hs.upper;
  // x falls along the lower curve (start to Q) and grows along the upper
  // one (seam to Q).
  return SideHeightOf(ps, SideCurveYAtX(curve, target, onLower));
}

}  // namespace sw
