/*
 * Turns a design's figures into readout texts, finds the maximum area for a wanted displacement,
 * limits the area at a station, computes points of the curve of areas and corrects typed entries.
 * The readouts take volumes and the centre of buoyancy from the design record as they stand, while
 * the displacement search recomputes the volumes at each trial. The entry rules write to the same
 * record and return bits naming the boxes to show again. Those that move the entry or leaving
 * station derive the waterline length last, once the stations have settled.
 */
#include "views/curve_areas.h"

#include <cmath>
#include <cstdio>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "section/quad.h"

namespace sw {

namespace {

constexpr float kLowestArea = 10.0f;
constexpr float kHighestArea = 9999.0f;

const char* const kNotAvailable = "NA";

// A quotient stored as a single; "no value" when the divisor is 0 or the
// result is not a number.
bool quotient(double num, double den, float& out) {
  // On failure `out` keeps its old value, so a caller must test the return before using it.
  if (den == 0) return false;
  const float q = sng(num / den);
  if (!std::isfinite(q)) return false;
  out = q;
  return true;
}

// floor(x + 0.5) as plain text.
std::string wholeText(float x) {
  // Halves go up: 12.5 gives 13 and -2.5 gives -2.
  if (!std::isfinite(x)) return kNotAvailable;
  return numText(vbInt(static_cast<double>(x) + 0.5));
}

std::string roundedText(float x, int16_t decimals) {
  const double r = vRound(x, decimals);
  if (!std::isfinite(r)) return kNotAvailable;
  return numText(r);
}

}  // namespace

// ---------------------------------------------------------------- readouts

HydrostaticsTexts HydrostaticsReadouts(const DesignState& ds) {
  HydrostaticsTexts t;
  const float V = ds.rVolume;
  const float A = ds.rMaxArea;
  const float M = ds.rLocMaxArea;
  const double E = ds.iEnter;
  const double X = ds.iLeave;
  const double waterline = X - E;

  t.volume = wholeText(V);
  t.displacement = wholeText(DisplacementPounds(V));

  float q = 0;
  // Only the quotients are stored (as singles): the prisms stay in double.
  t.priCoe[0] = PrismaticCoefficientText(ds);
  // The bow volume is divided by a prism of the largest section running from entry to maximum:
  // 60000 over (250 - 10) * 400 is 0.625. A maximum at the entry makes the divisor 0 and the text
  // NA.
  t.priCoe[1] = quotient(ds.rVolumeBow, (M - E) * A, q) ? FormatThreeDecimals(q) : kNotAvailable;
  t.priCoe[2] = quotient(ds.rVolumeStern, (X - M) * A, q) ? FormatThreeDecimals(q) : kNotAvailable;

  // Without volume there is no centre of buoyancy (ComputeVolumes leaves 0).
  if (V != 0 && std::isfinite(V)) {
    t.centerOfBuoy = wholeText(ds.rCenterOfBuoyancy);
    // Measured from the entry, not from station 0: entry 20, leave 420 and a centre at 232 give
    // 212 * 100 / 400 = 53 percent.
    t.cobPercent = quotient((ds.rCenterOfBuoyancy - E) * 100.0, waterline, q)
                       ? roundedText(q, 1)
                       : kNotAvailable;
  } else {
    t.centerOfBuoy = kNotAvailable;
    t.cobPercent = kNotAvailable;
  }
  // The largest area as a share of its enclosing rectangle: 600 over 15 * 50 is 0.8.
  t.secCoef = quotient(A, static_cast<double>(ds.rMaxDepth) * ds.rMaxWatWidth, q) ? roundedText(q, 2)
                                                                                  : kNotAvailable;
  t.dispLen = quotient(V, waterline, q) ? roundedText(q, 0) : kNotAvailable;
  return t;
}

ImperialTexts ImperialLabelTexts(const DesignState& ds) {
  ImperialTexts t;
  t.lengthInch[0] = vFeetInches(ds, ds.iLength);
  t.lengthInch[1] = vFeetInches(ds, ds.iEnter);
  t.lengthInch[2] = vFeetInches(ds, ds.iLeave);
  t.lengthInch[3] = vFeetInches(ds, ds.rLocMaxArea);
  t.lengthInch[4] = vFeetInches(ds, ds.iWaterlineLength);
  // Like its readout: without volume there is no centre of buoyancy.
  t.lengthInch[5] = ds.rVolume != 0 ? vFeetInches(ds, ds.rCenterOfBuoyancy) : kNotAvailable;
  if (ds.bDecimalFeet)
    t.maxAreaSqrFt = SquareFeetText(ds.rMaxArea);
  return t;
}

// ---------------------------------------------------------------- displacement

float DisplacementTarget(const std::string& boxText) {
  // An empty box and a number below 10 both give 10.
  if (boxText.empty()) return 10.0f;
  const float t = sng(val(boxText));
  return t < 10.0f ? 10.0f : t;
}

// Halves the range 0 to 9999, which relies on displacement growing with the area. The first trial
// is 4999.5; if that is too heavy, the next is 2499.75.
int SearchMaxAreaForDisplacement(DesignState& ds, float targetPounds) {
  float lo = 0.0f;
  float hi = kHighestArea;
  int trials = 0;
  while (true) {
    ++trials;
    ds.rMaxArea = sng((static_cast<double>(hi) + lo) / 2.0);
    // The volumes are worked out from rMaxArea, so the trial area must be in the record first.
    ComputeVolumes(ds);
    const float reached = DisplacementPounds(ds.rVolume);
    if (reached > targetPounds)
      hi = ds.rMaxArea;
    else
      lo = ds.rMaxArea;
    const float miss = sng(std::fabs(static_cast<double>(targetPounds) - reached));
    // The trial limit ends the search when even the top of the range cannot reach the target.
    if (miss < kDisplacementTolerance || trials >= kDisplacementTrials) break;
  }
  // The area is raised or rounded after the last ComputeVolumes, so the volumes in the record
  // still belong to the unrounded trial area.
  if (ds.rMaxArea < kLowestArea)
    ds.rMaxArea = kLowestArea;
  else
    ds.rMaxArea = sng(vRound(ds.rMaxArea, 0));
  return trials;
}

// ---------------------------------------------------------------- shading

float MaxAreaLimitAt(DesignState& ds, int station) {
  const float position = static_cast<float>(station);
  float d = rDepthAtPoint(ds, position);
  float w = rWaterlineHalfWidthAtPoint(ds, position);
  // The quadrangle computes nothing for a zero width or depth and would
  // leave the case of whatever station came before: no section fits there.
  if (!(d > 0) || !(w > 0)) return 0.0f;
  // An angle limit under 0.01 means no limit and is passed on as a right angle.
  const float noLimit = sng(kPi / 2);
  float keel = ds.rMaxKeelAngle < 0.01f ? noLimit : ds.rMaxKeelAngle;
  float water = ds.rMaxWaterAngle < 0.01f ? noLimit : ds.rMaxWaterAngle;
  // Leaves its case and area in ds.quad, which the switch below reads.
  CalcQuadGeometry(ds, w, d, keel, water);
  // The square of a depth or width near the largest single (only a file
  // holds one) stays at the largest single.
  switch (ds.quad.iQuadCase) {
    // One half is a triangle of depth d and breadth d * tan(keel); the two halves together make d
    // * d * tan(keel). A depth of 20 at pi/4 gives 400.
    case 1: return sng(FiniteSingle(static_cast<double>(d) * tangent(static_cast<double>(keel)) * d));
    case 2: return sng(FiniteSingle(static_cast<double>(w) * tangent(static_cast<double>(water)) * w));
    default: return sng(FiniteSingle(2.0 * ds.quad.rQuadFullArea));
  }
}

// A fraction moves on to the next whole station: 120.2 becomes 120.7 and rounds to 121.
int16_t MaxAreaSplitStation(float locMaxArea) { return cint(static_cast<double>(locMaxArea) + 0.5); }

// ---------------------------------------------------------------- the curve

AreaPoint BowQuarterPoint(int16_t enter, float locMaxArea, float maxArea, int t, float midExp,
                          float endExp) {
  // y is measured down from the peak, so maxArea stands for zero area. A cosine term of 1 with a
  // sine term of 0 gives the entry at y = maxArea; 0 and 1 give the peak at y = 0. With entry 10,
  // peak station 250, area 400 and both terms 0.5, the point is (130, 200).
  const float c = sng(rCosExp(t, midExp));
  const float span = sng(static_cast<double>(locMaxArea) - enter);
  AreaPoint p;
  p.x = sng(enter + static_cast<double>(sng(span - static_cast<double>(sng(static_cast<double>(span) * c)))));
  const float s = sng(rSinExp(t, endExp));
  p.y = sng(maxArea - static_cast<double>(sng(static_cast<double>(maxArea) * s)));
  return p;
}

AreaPoint SternQuarterPoint(int16_t leave, float locMaxArea, float maxArea, int t, float midExp,
                            float endExp) {
  // Here a cosine term of 1 gives the leaving station and 0 the peak, so this quarter meets the
  // bow quarter at (locMaxArea, 0).
  const float c = sng(rCosExp(t, midExp));
  const float span = sng(static_cast<double>(leave) - locMaxArea);
  AreaPoint p;
  p.x = sng(locMaxArea + static_cast<double>(sng(static_cast<double>(span) * c)));
  const float s = sng(rSinExp(t, endExp));
  p.y = sng(maxArea - static_cast<double>(sng(static_cast<double>(maxArea) * s)));
  return p;
}

float StraightLinesMarker(const DesignState& ds) {
  return sng((static_cast<double>(ds.iEnter) + ds.iLeave) / 2.0);
}

// ---------------------------------------------------------------- entry rules

namespace {

// Reports the stations that had to move as box bits. It may change entry and leave, so it has to
// run before setWaterline.
unsigned keepInsideHull(DesignState& ds) {
  const StationsKept kept = KeepWaterlineInsideHull(ds);
  return (kept.leave ? kShowLeave : 0u) | (kept.enter ? kShowEntry : 0u) | (kept.locMaxArea ? kShowLocMaxArea : 0u);
}

void setWaterline(DesignState& ds) { ds.iWaterlineLength = clampInt16(ds.iLeave - ds.iEnter); }

}  // namespace

// The typed entry pushes the others along: entry 400 with leave 405 and maximum at 390 moves leave
// to 410 and the maximum to 401. The hull check follows and may move them again.
unsigned CommitEnter(DesignState& ds, int16_t value) {
  unsigned shown = kShowEntry | kShowLeave | kShowWaterline;
  ds.iEnter = value;
  if (ds.iLeave < ds.iEnter + 10) ds.iLeave = clampInt16(ds.iEnter + 10);
  if (ds.rLocMaxArea <= ds.iEnter) {
    ds.rLocMaxArea = static_cast<float>(ds.iEnter + 1);
    shown |= kShowLocMaxArea;
  }
  shown |= keepInsideHull(ds);
  setWaterline(ds);
  return shown;
}

unsigned CommitLeave(DesignState& ds, int16_t value) {
  // This fixed set already holds every bit keepInsideHull can return, so its result is not needed
  // below.
  const unsigned shown = kShowLeave | kShowEntry | kShowWaterline | kShowLength | kShowLocMaxArea;
  ds.iLeave = value;
  // Values below 10 jump to 20, while 10 to 19 stand and push the entry back: 12 with entry 15
  // moves the entry to 2.
  if (ds.iLeave < 10) ds.iLeave = 20;
  if (ds.iEnter + 10 > ds.iLeave) ds.iEnter = clampInt16(ds.iLeave - 10);
  // In a hull of 300 a typed 350 becomes 299, and a maximum at 299 or beyond then moves to 298.
  if (ds.iLeave >= ds.iLength) ds.iLeave = clampInt16(ds.iLength - 1);
  if (ds.iLeave <= ds.rLocMaxArea) ds.rLocMaxArea = static_cast<float>(ds.iLeave - 1);
  keepInsideHull(ds);
  setWaterline(ds);
  return shown;
}

unsigned CommitLength(DesignState& ds, int16_t value) {
  unsigned shown = kShowLeave | kShowEntry | kShowWaterline | kShowLength;
  ds.iLength = value;
  if (ds.iLength < 50) ds.iLength = 50;
  // Keeps the entry at least 20 before the end: length 300 with entry 290 moves the entry to 280.
  if (ds.iLength < ds.iEnter + 20) ds.iEnter = clampInt16(ds.iLength - 20);
  if (ds.iLeave >= ds.iLength) ds.iLeave = clampInt16(ds.iLength - 1);
  if (ds.iLeave <= ds.rLocMaxArea) {
    ds.rLocMaxArea = static_cast<float>(ds.iLeave - 1);
    shown |= kShowLocMaxArea;
  }
  shown |= keepInsideHull(ds);
  setWaterline(ds);
  return shown;
}

// With entry 20 and leave 420 the value is held within 21 to 419. The lower limit is applied last
// and wins if the two cross. A result of 0 means the value was taken as typed.
unsigned CommitLocMaxArea(DesignState& ds, float value) {
  unsigned shown = 0;
  ds.rLocMaxArea = value;
  if (ds.rLocMaxArea > ds.iLeave - 1) {
    ds.rLocMaxArea = static_cast<float>(ds.iLeave - 1);
    shown |= kShowLocMaxArea;
  }
  if (ds.rLocMaxArea < ds.iEnter + 1) {
    ds.rLocMaxArea = static_cast<float>(ds.iEnter + 1);
    shown |= kShowLocMaxArea;
  }
  return shown;
}

unsigned CommitMaxArea(DesignState& ds, float value) {
  ds.rMaxArea = value;
  if (ds.rMaxArea < kLowestArea) {
    ds.rMaxArea = kLowestArea;
    return kShowMaxArea;
  }
  return 0;
}

float CommitExponentText(std::string& boxText, float current) {
  CommitExponentBox(boxText, current);
  // An exponent of 0 gives no curve of areas: the smallest one is 0.01.
  if (val(boxText) == 0) boxText.assign(1, '1');
  // Read back from the corrected text, so the box and the returned exponent agree.
  return ExponentFromBox(boxText);
}

// A remembered grid of 100 in a hull of 150 opens at 75; the remembered value itself is not
// changed.
int16_t OpeningGrid(int16_t remembered, int16_t length) {
  const float half = sng(length / 2.0);
  if (half < remembered) return cint(half);
  return remembered;
}

bool CommitGridText(std::string& boxText, int16_t length, int16_t& grid, int16_t& remembered) {
  bool draw = false;
  // A plain 0 switches the grid off and empties the box. A box that is already empty leaves the
  // grid as it was, and neither case asks for a drawing.
  if (boxText == "0") {
    boxText.clear();
    grid = 0;
  } else if (!boxText.empty()) {
    grid = BoxWholeNumber(boxText);
    const float half = sng(length / 2.0);
    if (half < grid) {
      grid = cint(half);
      boxText = numText(static_cast<int>(grid));
    }
    // Tested after the upper limit, so 5 stands even where half the length is smaller. In a hull
    // of 300 a typed 200 becomes 150 and a typed 3 becomes 5.
    if (grid < 5) {
      grid = 5;
      boxText.assign(1, '5');
    }
    draw = true;
  }
  remembered = grid;
  return draw;
}

}  // namespace sw
