#include "model/hydrostatics.h"

#include <cmath>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

void ComputeVolumes(DesignState& ds) {
  ds.rVolume = 0;
  ds.rVolumeBow = 0;
  ds.rVolumeStern = 0;
  float previousArea = 0;
  float moment = 0;
  // One-centimetre slabs by the trapezoid rule; the slab ending at station i
  // has its centre at i - 0.5.
  for (int i = ds.iEnter; i <= ds.iLeave; ++i) {
    const float area = rAreaAtPoint(ds, static_cast<float>(i));
    const float slice = sng((static_cast<double>(previousArea) + area) / 2.0);
    ds.rVolume = sng(static_cast<double>(ds.rVolume) + slice);
    if (i <= ds.rLocMaxArea)
      ds.rVolumeBow = sng(static_cast<double>(ds.rVolumeBow) + slice);
    else
      ds.rVolumeStern = sng(static_cast<double>(ds.rVolumeStern) + slice);
    moment = sng(moment + (i - 0.5) * slice);
    previousArea = area;
  }
  // A hull without volume (no area, or an entry at or past the exit) has no
  // centre of buoyancy; report 0 rather than dividing by zero.
  const double centre = ds.rVolume != 0 ? moment / static_cast<double>(ds.rVolume) : 0.0;
  ds.rCenterOfBuoyancy = std::isfinite(centre) ? sng(centre) : 0.0f;
}

namespace {

// Raise to `lower` first, then lower to `upper`: when the range is empty the
// upper bound wins.
int16_t clampStation(int16_t v, int lower, int upper) {
  int r = v;
  if (r < lower) r = lower;
  if (r > upper) r = upper;
  return clampInt16(r);
}

}  // namespace

void ClampLocations(DesignState& ds) {
  if (ds.iLength < 50) ds.iLength = 50;
  if (ds.iLeave >= ds.iLength) ds.iLeave = clampInt16(ds.iLength - 1);
  if (ds.iEnter < 1) ds.iEnter = 1;
  if (ds.iLeave - ds.iEnter < 10) {
    ds.iLength = clampInt16(ds.iLength + 10);
    ds.iLeave = clampInt16(ds.iEnter + 10);
  }
  // An entry at or past the length (only a design file brings one) would
  // leave the exit outside the hull: keep the waterline inside it.
  if (ds.iLeave > ds.iLength - 1) ds.iLeave = clampInt16(ds.iLength - 1);
  if (ds.iEnter > ds.iLeave - 10) ds.iEnter = clampInt16(ds.iLeave - 10);

  const int enter = ds.iEnter;
  const int leave = ds.iLeave;
  // Written so that a station that compares with nothing (NaN) is raised.
  if (!(ds.rLocMaxArea >= enter + 1)) ds.rLocMaxArea = static_cast<float>(enter + 1);
  if (ds.rLocMaxArea > leave - 1) ds.rLocMaxArea = static_cast<float>(leave - 1);
  ds.iLocMaxSeamWidth = clampStation(ds.iLocMaxSeamWidth, enter + 1, leave - 1);
  ds.iLocMaxWatWidth = clampStation(ds.iLocMaxWatWidth, enter + 1, leave - 1);
  ds.iLocMaxDepth = clampStation(ds.iLocMaxDepth, enter + 2, leave - 2);
  ds.iLocLowSeam = clampStation(ds.iLocLowSeam, 2, ds.iLength - 2);
}

bool PrismaticCoefficient(const DesignState& ds, float& cp) {
  // Only the quotient is stored (as a single): the prism stays in double.
  const double prism = (static_cast<double>(ds.iLeave) - ds.iEnter) * ds.rMaxArea;
  if (prism == 0) return false;
  const float q = sng(ds.rVolume / prism);
  if (!std::isfinite(q)) return false;
  cp = q;
  return true;
}

std::string PrismaticCoefficientText(const DesignState& ds) {
  float cp = 0;
  return PrismaticCoefficient(ds, cp) ? FormatThreeDecimals(cp) : "NA";
}

namespace {

constexpr float kLitre = 1000.0f;
constexpr float kPoundsPerLitre = 2.204623f;

}  // namespace

// V / 1000 x 2.204623 (both factors singles), rounded once.
float DisplacementPounds(float volume) {
  return sng(static_cast<double>(volume) / kLitre * kPoundsPerLitre);
}

void ClampLocationsOnLeaving(DesignState& ds) {
  const int16_t enter = ds.iEnter, leave = ds.iLeave;
  ClampLocations(ds);
  if (ds.iEnter != enter || ds.iLeave != leave) ds.iWaterlineLength = clampInt16(ds.iLeave - ds.iEnter);
}

}  // namespace sw
