/*
 * Turns stored design values into box texts, turns typed texts back into bounded values, and draws
 * two pictures that explain the angles. The commit functions take the box text by reference, so
 * one call both stores the value and leaves the text the box should show. Angles are kept in
 * radians in single precision and shown in whole degrees. The drawing functions read only their
 * arguments and scale every coordinate from W and H.
 */
#include "workbench/constraints.h"

#include <algorithm>
#include <cmath>

#include "model/colours.h"
#include "model/numeric.h"

namespace sw {

namespace {

constexpr double kLowestAngle = 60, kHighestAngle = 90;  // degrees
constexpr float kLargestArea = 99.0f;

}  // namespace

// ---------------------------------------------------------------- opening

std::string AngleDegreesText(float radians) {
  // A whole degree kept as a float may come back a hair low, say 74.999998, which Int alone would
  // cut to 74; the added 0.01 keeps it at 75.
  return numText(vbInt(static_cast<double>(radians) * kRadToDeg + 0.01));
}

ConstraintsTexts OpenConstraints(DesignState& ds) {
  ConstraintsTexts t;
  t.minKeel = numText(ds.rMinKeelWidth);
  t.minSeam = numText(ds.rMinSeamWidth);
  t.areaTooSmall = numText(ds.rATS);
  // The defaults go into the record before the texts are made, otherwise an unset angle would open
  // as 0.
  if (ds.rMaxWaterAngle == 0) ds.rMaxWaterAngle = kHalfPiF;
  if (ds.rMaxKeelAngle == 0) ds.rMaxKeelAngle = kHalfPiF;
  t.maxWat = AngleDegreesText(ds.rMaxWaterAngle);
  t.maxKeel = AngleDegreesText(ds.rMaxKeelAngle);
  return t;
}

// ---------------------------------------------------------------- entry rules

void CommitMaxAngle(std::string& boxText, float& angle) {
  double v = 0;
  if (!parseNumber(boxText, v)) {
    boxText = AngleDegreesText(angle);
    return;
  }
  v = vbInt(v);
  if (v > kHighestAngle) {
    v = kHighestAngle;
    boxText = numText(static_cast<int>(v));
  }
  if (v < kLowestAngle) {
    v = kLowestAngle;
    boxText = numText(static_cast<int>(v));
  }
  angle = sng(v * kDegToRad);
}

KeelWidthLimits ConstraintsKeelLimits(const DesignState& ds) {
  KeelWidthLimits k;
  k.limit = sng(ds.rMaxWatWidth / 5.0);
  k.capped = sng(vbInt(k.limit));
  return k;
}

void CommitAreaTooSmall(DesignState& ds, std::string& boxText) {
  double v = 0;
  if (parseNumber(boxText, v)) {
    ds.rATS = sng(v);
    if (ds.rATS > kLargestArea) ds.rATS = kLargestArea;
  }
  boxText = numText(ds.rATS);
}

// ---------------------------------------------------------------- added angle

int AddAngleBarValue(float addAngle) {
  const double v = vbInt(static_cast<double>(addAngle) + 0.001);
  // The negated test matters: NaN fails every comparison, so `v < 0` would let it through to the
  // cast. Taking the minimum before the cast also keeps huge values within int.
  if (!(v >= 0)) return 0;  // NaN too
  return static_cast<int>(std::min<double>(v, kAddAngleMax));
}

// ---------------------------------------------------------------- diagrams

void DrawMaxAngleDiagram(SectionSurface& s, double W, double H, float maxWaterAngle, float maxKeelAngle) {
  const double surface = 0.1 * H;
  const double left = 0.05 * W, right = W - 0.05 * W;
  const double keelY = H - 0.1 * H;
  s.FilledBox(0, surface, W, H, colour::kTeal);
  s.Box(left, surface, right, keelY, colour::kYellow);
  s.Line(W / 2, surface, W / 2, keelY, colour::kYellow);

  // The tangent of the complement is the sideways run per unit of depth: 0 at 90 degrees, so the
  // red sides fall straight down, and about 0.577 at 60. The sides end at H, which is 0.9 H below
  // the surface.
  const double t = tangent(kHalfPi - maxWaterAngle);
  s.Line(left, surface, left + 0.9 * H * t, H, colour::kRed);
  s.Line(right, surface, W - (left + 0.9 * H * t), H, colour::kRed);

  const double k = tangent(kHalfPi - maxKeelAngle);
  const double edgeY = keelY - (W / 2) * k;
  s.Line(W / 2, keelY, 0, edgeY, colour::kBlue);
  s.Line(W / 2, keelY, W, edgeY, colour::kBlue);
}

void DrawAddAngleDiagram(SectionSurface& s, double W, double H, float addAngle) {
  // The topside goes 3W/16 across while it drops 7H/16, so a is its lean from the vertical in
  // degrees. The underwater side has the same drop at a + addAngle, and d is its run; with
  // addAngle 0, d is 3W/16 and the green line covers the white one.
  const double a = arcTangent((3 * W / 16) / (7 * H / 16)) * kRadToDeg;
  const double b = (a + addAngle) * kDegToRad;
  const double d = (7 * H / 16) * tangent(b);

  s.FilledBox(0, H / 2, W, H, colour::kTeal);
  s.Line(W / 16, H / 16, W / 4, H / 2, colour::kBlack);
  s.Line(W / 4, H / 2, 7 * W / 16, 15 * H / 16, colour::kWhite);
  s.Line(W / 4, H / 2, W / 4 + d, 15 * H / 16, colour::kGreen);
  s.Circle(W / 16, H / 16, H / 32, colour::kRed);
  s.Circle(W / 4, H / 2, H / 32, colour::kRed);
}

}  // namespace sw
