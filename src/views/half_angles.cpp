#include "views/half_angles.h"

#include <cmath>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

namespace {

constexpr float kSmallestDistance = 3.0f;
const char* const kDefaultDistanceText = "20";
// Far beyond any hull; keeps a typed "1e99" finite in single precision.
constexpr double kFarthest = 1e9;

HalfAngle measure(DesignState& ds, double end, float distance, double towardsStern) {
  HalfAngle a;
  a.distance = distance;
  if (!(distance > 0)) return a;
  a.halfBreadth = rWaterlineHalfWidthAtPoint(ds, sng(end + towardsStern * distance));
  const double deg = arcTangent(static_cast<double>(a.halfBreadth) / distance) * 180.0 / kPi;
  if (!std::isfinite(deg)) return a;
  a.degrees = deg;
  a.defined = true;
  return a;
}

// Steps 1 to 3 of both commits: the box's distance, at least 3 cm.
float boxDistance(std::string& boxText, float current) {
  if (boxText.empty()) boxText = kDefaultDistanceText;
  double v = current;
  if (!parseNumber(boxText, v) || !std::isfinite(v)) {
    v = current;
    boxText = numText(current);
  }
  if (v > kFarthest) v = kFarthest;
  float d = sng(v);
  if (d < kSmallestDistance) {
    d = kSmallestDistance;
    boxText = numText(d);
  }
  return d;
}

}  // namespace

float OpeningHalfAngleDistance(int16_t length) {
  const double third = length / 3.0;
  return third < 100 ? sng(vbInt(third)) : 100.0f;
}

HalfAngle HalfAngleOfEntry(DesignState& ds, float distance) { return measure(ds, ds.iEnter, distance, 1); }

HalfAngle HalfAngleOfExit(DesignState& ds, float distance) { return measure(ds, ds.iLeave, distance, -1); }

std::string HalfAngleText(const HalfAngle& angle) {
  if (!angle.defined) return "NA";
  return numText(vRound(sng(angle.degrees), 1));
}

float CommitEntryDistance(const DesignState& ds, std::string& boxText, float current) {
  float d = boxDistance(boxText, current);
  if (ds.iEnter + static_cast<double>(d) > ds.iLocMaxWatWidth) {
    d = static_cast<float>(ds.iLocMaxWatWidth - ds.iEnter);
    boxText = numText(d);
  }
  return d;
}

float CommitExitDistance(const DesignState& ds, std::string& boxText, float current) {
  float d = boxDistance(boxText, current);
  if (ds.iLeave - static_cast<double>(d) < ds.iLocMaxWatWidth) {
    d = static_cast<float>(ds.iLeave - ds.iLocMaxWatWidth);
    boxText = numText(d);
  }
  return d;
}

}  // namespace sw
