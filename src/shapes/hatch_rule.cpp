/*
 * Adjusts a deck height near up to three round hatches, at full size or in printed units.
 * LoadHatches copies the hatch values out of the design state and works out each reach, and both
 * public forms then run applyRule on that copy. The hatches act in index order on one running
 * height, so where two overlap the later one has the last word.
 */
#include "shapes/hatch_rule.h"

#include <cmath>
#include <cstdlib>

#include "model/numeric.h"

namespace sw {

bool HatchSet::anySet() const { return pos[0] != 0 || pos[1] != 0 || pos[2] != 0; }

bool HatchSet::appliesAt(int j, int16_t station) const {
  // Position 0 means there is no hatch, so a real hatch cannot stand at station 0.
  if (pos[j] == 0) return false;
  return std::abs(static_cast<int>(station) - static_cast<int>(pos[j])) < reach[j];
}

bool HatchSet::anyAppliesAt(int16_t station) const {
  for (int j = 0; j < 3; ++j)
    if (appliesAt(j, station)) return true;
  return false;
}

HatchSet LoadHatches(const DesignState& ds) {
  HatchSet hs;
  const int16_t pos[3] = {ds.iHatch1Pos, ds.iHatch2Pos, ds.iHatch3Pos};
  const float ht[3] = {ds.rHatch1Ht, ds.rHatch2Ht, ds.rHatch3Ht};
  const float radius[3] = {ds.rHatch1Radius, ds.rHatch2Radius, ds.rHatch3Radius};
  const float slope[3] = {ds.rHatch1Slope, ds.rHatch2Slope, ds.rHatch3Slope};
  for (int j = 0; j < 3; ++j) {
    hs.pos[j] = pos[j];
    hs.ht[j] = ht[j];
    hs.radius[j] = radius[j];
    hs.slope[j] = slope[j];
    hs.reach[j] = HatchReach(slope[j], radius[j]);
  }
  return hs;
}

namespace {

// One pass of hatches 1..3. `fullX` is the full-size offset, `scale` divides
// the distances outside the rim, `top[j]` is the (possibly scaled) top height.
float applyRule(const HatchSet& hs, int16_t station, double fullX, double d, double scale,
                const float top[3]) {
  float h = sng(d);
  for (int j = 0; j < 3; ++j) {
    if (!hs.appliesAt(j, station)) continue;
    const double da = static_cast<double>(station) - static_cast<double>(hs.pos[j]);
    const double r = squareRoot(fullX * fullX + da * da) - static_cast<double>(hs.radius[j]);
    // Inside the rim the top replaces whatever earlier hatches left.
    if (r <= 0) {
      h = top[j];
      continue;
    }
    const double rise = r / scale * tangent(static_cast<double>(hs.slope[j]));
    const double low = static_cast<double>(top[j]) - rise;
    const double high = static_cast<double>(top[j]) + rise;
    // Outside, the height is only clamped: with top 10 and rise 2, 5 becomes 8, 9 stays and 15
    // becomes 12.
    if (sng(low) > h) {
      h = sng(low);
    } else if (sng(high) < h) {
      h = sng(high);
    }
  }
  return h;
}

}  // namespace

float ApplyHatchRule(const HatchSet& hs, int16_t station, double x, double d) {
  return applyRule(hs, station, x, d, 1.0, hs.ht);
}

float ApplyHatchRulePrinted(const HatchSet& hs, int16_t station, double x, double d, int16_t scale,
                            const float printedHt[3]) {
  // A scale of zero or less counts as 1, which avoids a division by zero in the rise.
  const double n = scale > 0 ? static_cast<double>(scale) : 1.0;
  return applyRule(hs, station, x * n, d, n, printedHt);
}

}  // namespace sw
