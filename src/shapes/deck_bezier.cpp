#include "shapes/deck_bezier.h"

#include <cmath>
#include <optional>

#include "model/numeric.h"
#include "shapes/chords.h"
#include "shapes/hatch_rule.h"

namespace sw {

namespace {

constexpr int kMaxEvaluations = 30;

// The curve in (lateral offset, height above the waterline), t = 0 at the
// peak and 1 at the seam.
CubicCurve DeckCurve(const DesignState& ds, float seamHt, float seamWidth, float peakHt) {
  const double halfWidth = seamWidth / 2.0;
  const double rise = static_cast<double>(peakHt) - seamHt;
  CubicCurve c;
  c.p0 = {0, peakHt};
  c.p1 = {ds.iDeckPeakCP / 10.0 * halfWidth, peakHt};
  c.p2 = {halfWidth, seamHt + ds.iDeckSLcp / 10.0 * rise};
  c.p3 = {halfWidth, seamHt};
  return c;
}

// Draws one side pair of the deck from `a` to `b` (offset, height).
void DrawPair(SectionSurface& surf, const StationSection& ss, CurvePoint a, CurvePoint b,
              int32_t colour) {
  const double cx = ss.rCenterX;
  const double wl = ss.rWaterlineY;
  surf.Line(cx - a.x, wl - a.y, cx - b.x, wl - b.y, colour);
  surf.Line(cx + a.x, wl - a.y, cx + b.x, wl - b.y, colour);
}

// Shared by the screen and the printer; `adjust` is the hatch rule of the
// surface (full size or printed form).
template <typename AdjustFn>
void DrawDeck(SectionEnv& env, const CubicCurve& curve, bool hatched, float step, int32_t colour,
              AdjustFn&& adjust) {
  SectionSurface& surf = env.surf;
  const double cx = env.ss.rCenterX;
  const double wl = env.ss.rWaterlineY;
  if (!hatched) {
    surf.Line(cx, wl - curve.p0.y, cx, wl - curve.p0.y, colour);
    ForEachCubicChord(
        curve, [&](CurvePoint a, CurvePoint b) { DrawPair(surf, env.ss, a, b, colour); }, step);
    return;
  }
  // The start dot takes the same chained hatch rule as every curve point, so
  // it meets the first point (t = 0, also on the centre line) without a jog.
  CurvePoint prev{0, adjust(0.0, curve.p0.y)};
  surf.Line(cx, wl - prev.y, cx, wl - prev.y, colour);
  // Each chord's end is adjusted, except the closing chord's, which ends on
  // the seam point itself: hold each end back until the next one shows it
  // was not the last.
  std::optional<CurvePoint> pending;
  ForEachCubicChord(
      curve,
      [&](CurvePoint, CurvePoint b) {
        if (pending) {
          const CurvePoint p{pending->x, adjust(pending->x, pending->y)};
          DrawPair(surf, env.ss, prev, p, colour);
          prev = p;
        }
        pending = b;
      },
      step);
  DrawPair(surf, env.ss, prev, *pending, colour);
}

}  // namespace

void DrawDeckBezier(SectionEnv& env, float seamHt, float seamWidth, float peakHt, int16_t station,
                    int32_t colour) {
  const HatchSet hs = LoadHatches(env.ds);
  const CubicCurve curve = DeckCurve(env.ds, seamHt, seamWidth, peakHt);
  const bool hatched = hs.anySet();
  DrawDeck(env, curve, hatched, hatched ? 0.01f : 0.05f, colour,
           [&](double x, double d) -> double { return ApplyHatchRule(hs, station, x, d); });
}

void PrintDeckBezier(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                     int16_t station, int32_t /*colour*/) {
  const HatchSet hs = LoadHatches(env.ds);
  const CubicCurve curve = DeckCurve(env.ds, seamHt, seamWidth, peakHt);
  const bool hatched = hs.anySet();
  const int16_t scale = env.ss.iScale > 0 ? env.ss.iScale : 1;
  DrawDeck(env, curve, hatched, hatched ? 0.005f : 0.05f, colour::kBlack,
           [&](double x, double d) -> double {
             return ApplyHatchRulePrinted(hs, station, x, d, scale, env.ss.rHatchHt);
           });
}

float rrDeckBezierY_Value(DesignState& ds, float seamHt, float seamWidth, float peakHt,
                          int16_t station, float X) {
  const CubicCurve curve = DeckCurve(ds, seamHt, seamWidth, peakHt);
  const HatchSet hs = LoadHatches(ds);
  const float halfWidth = seamWidth / 2.0f;
  if (X < 0) {
    ds.msg("Problem with rrDeckBezierY_Value: X_Value is too small");
    return peakHt;
  }
  if (X > halfWidth) {
    ds.msg("Problem with rrDeckBezierY_Value: X_Value is too big");
    return seamHt;
  }
  // The parameter and the point B(t) are singles: the offset is compared
  // with X as a single.
  float lo = 0, hi = 1;
  CurvePoint p = curve.p0;
  for (int i = 0; i < kMaxEvaluations; ++i) {
    const float t = sng((static_cast<double>(lo) + hi) / 2);
    p = curve.at(t);
    p.x = FiniteSingle(p.x);
    p.y = FiniteSingle(p.y);
    if (p.x <= X) {
      lo = t;
    } else {
      hi = t;
    }
    if (sng(std::fabs(p.x - X)) < 0.001f) break;
  }
  double d = p.y;
  if (hs.anySet()) d = ApplyHatchRule(hs, station, X, d);
  return sng(d);
}

}  // namespace sw
