#include "shapes/deck_semi_ellipse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/curves.h"
#include "model/numeric.h"
#include "shapes/hatch_rule.h"

namespace sw {

namespace {

// More halvings than any offset from the centre line to the seam needs to
// reach the search tolerance; an offset the search can never meet (a
// negative one) ends here with the best angle found.
constexpr int kMaxBisections = 100;

// The bisection on 0..90 degrees visits the same angles at every station and
// offset (only its path through them differs), so the cosines of its first
// levels are worked out once. Node 1 is the first middle; a node's lower
// half is node 2i, its upper half 2i + 1.
constexpr int kKnownLevels = 16;
constexpr size_t kKnownNodes = size_t{1} << kKnownLevels;

const std::vector<double>& MiddleCosines() {
  static const std::vector<double> cosines = [] {
    std::vector<double> c(kKnownNodes);
    std::vector<float> lo(kKnownNodes), hi(kKnownNodes);
    lo[1] = 0;
    hi[1] = 90;
    for (size_t i = 1; i < kKnownNodes; ++i) {
      const float mid = sng((static_cast<double>(lo[i]) + hi[i]) / 2);
      c[i] = cosine(rDegToRad(mid));
      if (2 * i + 1 < kKnownNodes) {
        lo[2 * i] = mid;  // the offset at the middle still beyond X
        hi[2 * i] = hi[i];
        lo[2 * i + 1] = lo[i];
        hi[2 * i + 1] = mid;
      }
    }
    return c;
  }();
  return cosines;
}

// The hump dent at one station, on a surface of scale 1/N.
struct Dent {
  bool active = false;
  float e = 1;       // exponent of the sine
  double floor = 0;  // rise of the deck at the dent's start station
};

Dent DentAt(DesignState& ds, int16_t station, double rise, double scale) {
  Dent dent;
  if (!ds.bHumpDent || !(ds.iStartHump < station && station < ds.iEndHump)) return dent;
  dent.active = true;
  const int along = static_cast<int>(station) - ds.iStartHump;
  const int span = static_cast<int>(ds.iEndHump) - ds.iStartHump;
  const double exponent = ds.iHumpExponent;
  dent.e = sng(exponent - static_cast<double>(along) / span * (exponent - 1));
  const float start = ds.iStartHump;
  double f = (static_cast<double>(rDeckHeightAtPoint(ds, start)) -
              static_cast<double>(rSeamHeightAtPoint(ds, start))) /
             scale;
  // A dent whose start rise is above this station's rise would lift the deck
  // over its own peak and notch it back down on the centre line; the floor
  // never goes above the peak.
  if (f > rise) f = rise;
  dent.floor = f;
  return dent;
}

// Height above the seam at angle t (degrees) on the dented or plain ellipse.
double HeightAt(double t, double rise, const Dent& dent) {
  const double s = sine(rDegToRad(t));
  if (!dent.active) return rise * s;
  const double y = rise * power(std::max(s, 0.0), static_cast<double>(dent.e));
  return std::max(y, dent.floor * s);
}

struct Point {
  double x = 0;  // lateral offset from the centre line
  double y = 0;  // height above the seam
};

// The curve point at angle t. With the dent, an angle within `endTol` of 0 or
// 90 degrees is taken as that end exactly.
Point CurvePoint(double t, double halfWidth, double rise, const Dent& dent, double endTol) {
  if (dent.active) {
    if (std::fabs(t) <= endTol) return {halfWidth, 0};
    if (std::fabs(t - 90) <= endTol) return {0, rise};
  }
  return {halfWidth * cosine(rDegToRad(t)), HeightAt(t, rise, dent)};
}

void DrawPair(SectionSurface& surf, const StationSection& ss, double seamHt, Point from, Point to,
              int32_t colour) {
  const double cx = ss.rCenterX;
  const double y1 = ss.rWaterlineY - seamHt - from.y;
  const double y2 = ss.rWaterlineY - seamHt - to.y;
  surf.Line(cx - from.x, y1, cx - to.x, y2, colour);
  surf.Line(cx + from.x, y1, cx + to.x, y2, colour);
}

}  // namespace

void DrawDeckSemiEllipse(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                         int16_t station, int32_t colour) {
  DesignState& ds = env.ds;
  ds.iHumpExponent = 5;
  const HatchSet hs = LoadHatches(ds);
  const double halfWidth = seamWidth / 2.0;
  const double rise = static_cast<double>(peakHt) - seamHt;
  const Dent dent = DentAt(ds, station, rise, 1.0);
  const bool hatched = hs.anySet();
  const int step = (hatched || dent.active) ? 1 : 2;

  Point prev{halfWidth, 0};
  for (int t = 0; t <= 90; t += step) {
    Point p = CurvePoint(t, halfWidth, rise, dent, 0.0);
    if (hatched) p.y = ApplyHatchRule(hs, station, p.x, seamHt + p.y) - static_cast<double>(seamHt);
    DrawPair(env.surf, env.ss, seamHt, prev, p, colour);
    prev = p;
  }

  if (!hs.anyAppliesAt(station)) {
    const double cx = env.ss.rCenterX;
    const double y = env.ss.rWaterlineY - peakHt;
    env.surf.Line(cx - halfWidth / 50, y, cx + halfWidth / 50, y, colour);
  }
}

void PrintDeckSemiEllipse(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                          int16_t station, int32_t /*colour*/) {
  DesignState& ds = env.ds;
  ds.iHumpExponent = 5;
  const HatchSet hs = LoadHatches(ds);
  const int16_t scale = env.ss.iScale > 0 ? env.ss.iScale : 1;
  const double halfWidth = seamWidth / 2.0;
  const double rise = static_cast<double>(peakHt) - seamHt;
  const Dent dent = DentAt(ds, station, rise, scale);
  const bool hatched = hs.anySet();

  Point prev{halfWidth, 0};
  for (int j = 0; j <= 360; ++j) {
    const double t = j / 4.0;
    Point p = CurvePoint(t, halfWidth, rise, dent, 0.0001);
    if (hatched)
      p.y = ApplyHatchRulePrinted(hs, station, p.x, seamHt + p.y, scale, env.ss.rHatchHt) -
            static_cast<double>(seamHt);
    DrawPair(env.surf, env.ss, seamHt, prev, p, colour::kBlack);
    prev = p;
  }
}

float rrDeckClassicY_Value(DesignState& ds, float seamHt, float seamWidth, float peakHt,
                           int16_t station, float X) {
  ds.iHumpExponent = 5;
  const HatchSet hs = LoadHatches(ds);
  const float halfWidth = seamWidth / 2.0f;
  const double rise = static_cast<double>(peakHt) - seamHt;

  if (X <= sng(halfWidth - 0.0001)) {
    const Dent dent = DentAt(ds, station, rise, 1.0);
    const float tol = dent.active ? 0.01f : 0.001f;
    const std::vector<double>& known = MiddleCosines();
    size_t node = 1;  // 0 once past the known levels
    auto offsetAt = [&](float mid) -> double {
      if (dent.active) {
        if (std::fabs(mid) < 0.0001) return halfWidth;
        if (std::fabs(mid - 90.0) < 0.0001) return 0;
      }
      return halfWidth * (node != 0 ? known[node] : cosine(rDegToRad(mid)));
    };
    float lo = 0, hi = 90, mid = 45;
    double x = 0;
    for (int i = 0; i < kMaxBisections; ++i) {
      mid = sng((static_cast<double>(lo) + hi) / 2);
      x = offsetAt(mid);
      if (x > X) {
        lo = mid;
      } else {
        hi = mid;
      }
      if (node != 0) node = x > X ? 2 * node : 2 * node + 1;
      if (node >= kKnownNodes) node = 0;
      if (sng(std::fabs(static_cast<double>(X) - x)) < tol) break;
    }
    double d = seamHt + HeightAt(mid, rise, dent);
    if (hs.anySet()) d = ApplyHatchRule(hs, station, x, d);
    return sng(d);
  }
  if (X > sng(halfWidth + 0.0001))
    ds.msg("There is a problem with values being passed to rrDeckClassicY_Value");
  return seamHt;
}

}  // namespace sw
