#include "views/half_angles.h"

#include <cmath>

#include "model/numeric.h"

namespace sw {

namespace {

constexpr float kSmallestDistance = 3.0f;
const char* const kDefaultDistanceText = "20";
// Far beyond any hull; keeps a typed "1e99" finite in single precision.
constexpr double kFarthest = 1e9;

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
