/*
 * Computes the depth of the keel line at a station. rDepthAtPoint makes sure both end angles are
 * cached, turns them into join points, then picks the piece that covers the station: stem,
 * straight run, quadrant or the level stretch at the deepest point. Depth is positive below the
 * waterline and negative above it, so a tip comes back as minus its seam height. The angle search
 * can scale the stored depth exponents, so even a depth query may change the design.
 */
#include "model/rocker.h"

#include <cmath>

#include "model/curves.h"
#include "model/curves_internal.h"
#include "model/numeric.h"

namespace sw {

namespace {

// Stem bisection steps. The curve parameter is held in single precision,
// so the interval stops shrinking long before this; legal stems meet the
// 0.01 cm window in about 20 steps.
constexpr int kMaxStemSteps = 100;

// atan(h / l), 0 where the ratio has no value (both 0).
double atanOfRatio(double h, double l) {
  // A positive h over 0 is infinity, whose arctangent is a quarter turn, so only 0/0 needs the
  // test below.
  double r = h / l;
  if (std::isnan(r)) return 0;
  return arcTangent(r);
}

// Bisects for the curve parameter whose station is x and returns the depth there. The parameter
// runs from the waterline to the tip, so stations fall along a bow stem and rise along a stern
// stem; that is why the two branches compare in opposite directions.
float evalStem(const StemCurve& c, double x, bool bow) {
  double lo = 0, hi = 1;
  float u = 0.5f;
  for (int step = 0; step < kMaxStemSteps; ++step) {
    u = sng((lo + hi) / 2);
    float X = sng(c.stationAt(u));
    if (bow) {
      if (X >= x) lo = u; else hi = u;
    } else {
      if (X < x) lo = u; else hi = u;
    }
    if (sng(std::fabs(X - x)) < 0.01f) break;
  }
  return sng(c.depthAt(u));
}

// The rocker quadrants by the shared bisection with a 0.1 cm window; the
// bow quadrant's station grows with t, the stern's falls.
constexpr double kQuadrantWindow = 0.1;

float bowQuadrant(const DesignState& ds, float x) {
  const double deep = ds.iLocMaxDepth;
  const double run = deep - ds.iEnter;
  thread_local curve_detail::QuadrantMemo memo;
  const float m = curve_detail::bisectQuadrant(x, kQuadrantWindow, true, [&](double t) {
    return deep - run * curve_detail::shapePow(cosine(t), ds.rRmb);
  }, nullptr, &memo.forInputs(deep, run, ds.rRmb));
  // The parameter found from the station gives the depth. rMaxDepth and rRb act only here, after
  // the search, so they are not among the memo's inputs.
  return sng(ds.rMaxDepth * curve_detail::shapePow(sine(m), ds.rRb));
}

float sternQuadrant(const DesignState& ds, float x) {
  const double deep = ds.iLocMaxDepth;
  const double run = ds.iLeave - deep;
  thread_local curve_detail::QuadrantMemo memo;
  const float m = curve_detail::bisectQuadrant(x, kQuadrantWindow, false, [&](double t) {
    return deep + run * curve_detail::shapePow(cosine(t), ds.rRms);
  }, nullptr, &memo.forInputs(deep, run, ds.rRms));
  return sng(ds.rMaxDepth * curve_detail::shapePow(sine(m), ds.rRs));
}

// Places the control points so that the stem continues the straight run in its own direction and
// reaches the tip vertically. L is the shorter distance along that direction to the tip's station
// or to its height. At a bow with iEnter 30, tip height 20 and an angle of 30 degrees, the
// distances are 34.6 and 40, so the second point is at station 18, depth -6.9.
StemCurve makeStem(double wlStation, double tipStation, double tipHeight, double tipRun,
                   double a, double direction) {
  // Near a quarter turn the cosine, and near 0 the sine, is replaced by 0.0001 to keep the
  // divisions below finite. The control point itself uses the real sine and cosine.
  const double c = std::fabs(a - kPi / 2) < 0.0001 ? 0.0001 : cosine(a);
  const double s = std::fabs(a) < 0.0001 ? 0.0001 : sine(a);
  const double l1 = tipRun / c, l2 = tipHeight / s;
  const double L = l1 < l2 ? l1 : l2;
  StemCurve st;
  st.x[0] = wlStation;
  st.y[0] = 0;
  st.x[1] = wlStation + direction * 0.4 * L * cosine(a);
  st.y[1] = -0.4 * L * sine(a);
  st.x[2] = tipStation;
  st.y[2] = -0.6 * tipHeight;
  st.x[3] = tipStation;
  st.y[3] = -tipHeight;
  return st;
}

}  // namespace

double StemCurve::stationAt(double u) const {
  return curve_detail::bernsteinCubic(x, u);
}

double StemCurve::depthAt(double u) const {
  return curve_detail::bernsteinCubic(y, u);
}

int16_t SearchRockerEnd(const DesignState& ds, double run, float stationExponent,
                        float& depthExponent, float tipHeight, double tipRun) {
  const float original = depthExponent;
  // The factor is a local copy, so halving it leaves the design alone. depthExponent is a
  // reference: its scaling stays when a later sweep succeeds. The third sweep runs with a quarter
  // of the factor and 0.64 of the exponent.
  float f = ds.rRockerSlopeFactor;
  int sweeps = 1;
  int t = 0;
  for (;;) {
    ++t;
    if (t > 89) {
      if (sweeps == kMaxRockerSweeps) {
        depthExponent = original;
        return 1;
      }
      ++sweeps;
      f = sng(f * 0.5);
      t = 1;
      depthExponent = sng(depthExponent * 0.8);
    }
    const float dx = sng((1 - rCosExp(t, stationExponent)) * run);
    const float dy = sng(rSinExp(t, depthExponent) * ds.rMaxDepth);
    const float chord = sng(squareRoot(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    // A ratio that is not a number makes this comparison false, so the search goes on until the
    // sweeps run out.
    if (chord > ds.rRockerMinChord &&
        sng(static_cast<double>(f) * tipHeight / tipRun) > sng(static_cast<double>(dy) / dx))
      return static_cast<int16_t>(t);
  }
}

void RockerEndSearch(DesignState& ds) {
  const double runBow = static_cast<double>(ds.iLocMaxDepth) - ds.iEnter;
  const double runStern = static_cast<double>(ds.iLeave) - ds.iLocMaxDepth;
  // The bow tip is at station 0, so iEnter is also the horizontal run of the bow stem; the stern's
  // run is iLength - iLeave.
  ds.iRockerBowAngle = SearchRockerEnd(ds, runBow, ds.rRmb, ds.rRb, ds.rSeamHtBow, ds.iEnter);
  ds.iRockerSternAngle = SearchRockerEnd(ds, runStern, ds.rRms, ds.rRs, ds.rSeamHtStern,
                                         static_cast<double>(ds.iLength) - ds.iLeave);
}

void EnsureRockerEnds(DesignState& ds) {
  // One missing angle makes both ends be searched again. A changed exponent or depth is not
  // noticed here; the cached angles stand until one is set to -1 or RockerEndSearch is called.
  if (ds.iRockerBowAngle == -1 || ds.iRockerSternAngle == -1) RockerEndSearch(ds);
}

// Must use the same formulas as SearchRockerEnd, so that the joins lie at the degree it found, and
// must run after the search, since that may have scaled rRb and rRs.
RockerJoins RockerJoinGeometry(const DesignState& ds) {
  const double runBow = static_cast<double>(ds.iLocMaxDepth) - ds.iEnter;
  const double runStern = static_cast<double>(ds.iLeave) - ds.iLocMaxDepth;
  RockerJoins j;
  j.g = sng((1 - rCosExp(ds.iRockerBowAngle, ds.rRmb)) * runBow);
  j.hb = sng(rSinExp(ds.iRockerBowAngle, ds.rRb) * ds.rMaxDepth);
  j.ab = sng(atanOfRatio(j.hb, j.g));
  j.l = sng((1 - rCosExp(ds.iRockerSternAngle, ds.rRms)) * runStern);
  j.hs = sng(rSinExp(ds.iRockerSternAngle, ds.rRs) * ds.rMaxDepth);
  j.as = sng(atanOfRatio(j.hs, j.l));
  return j;
}

StemCurve BowStem(const DesignState& ds, const RockerJoins& j) {
  return makeStem(ds.iEnter, 0, ds.rSeamHtBow, ds.iEnter, j.ab, -1);
}

StemCurve SternStem(const DesignState& ds, const RockerJoins& j) {
  return makeStem(ds.iLeave, ds.iLength, ds.rSeamHtStern,
                  static_cast<double>(ds.iLength) - ds.iLeave, j.as, +1);
}

float rDepthAtPoint(DesignState& ds, float position) {
  EnsureRockerEnds(ds);
  const RockerJoins j = RockerJoinGeometry(ds);
  const double x = position;
  // A thousandth of the length: 0.5 cm on a 500 cm boat. Stations closer than this to the deepest
  // point take the full depth without a search, and those this close to the stern tip take the
  // tip's height.
  const float R = sng(ds.iLength * 0.001);
  const int enter = ds.iEnter, leave = ds.iLeave, length = ds.iLength, deep = ds.iLocMaxDepth;

  if (x >= length) return -ds.rSeamHtStern;
  if (x == 0) return -ds.rSeamHtBow;
  // Callers pass 0..iLength; a station before the bow tip is the tip.
  if (x < 0) return -ds.rSeamHtBow;
  if (x < enter) return evalStem(BowStem(ds, j), x, true);
  if (x == enter) return 0;
  // Linear from 0 at iEnter to hb at the join. Between these bounds g is above 0, so the division
  // holds.
  if (x < sng(enter + static_cast<double>(j.g)))
    return sng(static_cast<double>(j.hb) * (x - enter) / j.g);
  if (x < deep) {
    if (x > sng(deep - static_cast<double>(R))) return ds.rMaxDepth;
    return bowQuadrant(ds, position);
  }
  if (x == deep) return ds.rMaxDepth;
  if (x < sng(leave - static_cast<double>(j.l))) {
    if (x < sng(deep + static_cast<double>(R))) return ds.rMaxDepth;
    return sternQuadrant(ds, position);
  }
  // The run-out mirrors the run-in: with hs 4, l 20 and iLeave 450, station 445 gives 4 * 5 / 20 =
  // 1.
  if (x < leave) return sng(static_cast<double>(j.hs) * (leave - x) / j.l);
  if (x == leave) return 0;
  if (x < sng(length - static_cast<double>(R))) return evalStem(SternStem(ds, j), x, false);
  if (x >= sng(length - static_cast<double>(R))) return -ds.rSeamHtStern;
  // Only a station that is not a number gets here.
  ds.msg("Unanticipated Error in rDepthAtPoint");
  return 0;
}

}  // namespace sw
