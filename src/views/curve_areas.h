// The computations behind the curve-of-areas screen: the hydrostatics
// readouts and their imperial companions, the displacement-driven search of
// the largest area, the largest area a station's depth and half width allow,
// the points of the curve, and the commit rules of the screen's boxes. The
// screen (views/screens/frmCurveAreas) shows and draws what these return.
#pragma once

#include <cstdint>
#include <string>

#include "model/design_state.h"
#include "model/hydrostatics.h"
#include "views/lengthwise.h"

namespace sw {

// ---------------------------------------------------------------- readouts

// The nine hydrostatics readouts as the screen shows them. A quotient whose
// divisor is 0 (a waterline of length 0 or less, a depth or waterline width
// of 0) or that is not finite reads "NA".
struct HydrostaticsTexts {
  std::string volume;        // cm³, whole
  std::string displacement;  // lb of fresh water, whole
  std::string priCoe[3];     // prismatic coefficients: total, bow only, stern only ("##0.000")
  std::string centerOfBuoy;  // cm from the bow, whole
  std::string cobPercent;    // % of the waterline from the entry, 1 decimal
  std::string secCoef;       // section coefficient, 2 decimals
  std::string dispLen;       // volume per cm of waterline, whole
};

// The readouts of the volumes as they stand in the record (ComputeVolumes
// is the caller's).
HydrostaticsTexts HydrostaticsReadouts(const DesignState& ds);

// The imperial companions: lengths of the length, entry, exit, station of
// the largest area, waterline length and centre of buoyancy, and the
// largest area in square feet (empty without "Decimal Feet"). The centre of
// buoyancy of a hull without volume reads "NA".
struct ImperialTexts {
  std::string lengthInch[6];
  std::string maxAreaSqrFt;
};
ImperialTexts ImperialLabelTexts(const DesignState& ds);

// ---------------------------------------------------------------- displacement

inline constexpr int kDisplacementTrials = 21;
inline constexpr float kDisplacementTolerance = 0.4f;  // lb

// The target of the displacement box: its number, 10 when empty or below 10.
float DisplacementTarget(const std::string& boxText);

// Bisection of rMaxArea on 0..9999 cm² until the displacement is within
// 0.4 lb of the target or 21 volumes have been computed; then rMaxArea is
// raised to 10 or rounded to a whole cm² (halves up). Every trial leaves its
// area and volumes in the record. Returns the number of trials.
int SearchMaxAreaForDisplacement(DesignState& ds, float targetPounds);

// ---------------------------------------------------------------- shading

// The largest area (both halves, cm²) that the depth and half waterline
// width of a station allow under the keel and water angle limits. A station
// of zero (or negative) depth or half width allows none. A stored limit
// below 0.01 counts as no limit (pi/2).
float MaxAreaLimitAt(DesignState& ds, int station);

// The station where the bow and stern passes of the shading meet: M + 0.5
// rounded half to even.
int16_t MaxAreaSplitStation(float locMaxArea);

// ---------------------------------------------------------------- the curve

// A point of the curve of areas in picture coordinates: station across and
// rMaxArea - area down (the baseline at y = rMaxArea).
struct AreaPoint {
  float x = 0, y = 0;
};

// Point t (whole degrees 0..90) of the bow quarter from the entry (t = 0)
// to the largest area (t = 90), with the mid-bow and bow exponents.
AreaPoint BowQuarterPoint(int16_t enter, float locMaxArea, float maxArea, int t, float midExp,
                          float endExp);
// Point t of the stern quarter from the exit (t = 0) to the largest area.
AreaPoint SternQuarterPoint(int16_t leave, float locMaxArea, float maxArea, int t, float midExp,
                            float endExp);

// The station of the yellow marker of "Straight Lines": the middle of the
// waterline.
float StraightLinesMarker(const DesignState& ds);

// ---------------------------------------------------------------- entry rules

// Boxes a commit changes besides its own; the screen rewrites these.
enum CurveAreasBoxes : unsigned {
  kShowEntry = 1u << 0,
  kShowLeave = 1u << 1,
  kShowLength = 1u << 2,
  kShowWaterline = 1u << 3,
  kShowLocMaxArea = 1u << 4,
  kShowMaxArea = 1u << 5,
};

// Each rule sets its field from the box's number, repairs the fields that
// depend on it and recomputes iWaterlineLength; the result says which boxes
// show new values. Beyond the rules of the boxes, every rule keeps the exit
// at or below the length - 1, the waterline at least 10 cm long and the
// station of the largest area strictly inside it.
unsigned CommitEnter(DesignState& ds, int16_t value);
unsigned CommitLeave(DesignState& ds, int16_t value);
unsigned CommitLength(DesignState& ds, int16_t value);
unsigned CommitLocMaxArea(DesignState& ds, float value);
unsigned CommitMaxArea(DesignState& ds, float value);

// The exponent box: an empty box shows the exponent x 100 again, a box whose
// number is 0 shows "1"; returns the exponent (the box's number / 100).
float CommitExponentText(std::string& boxText, float current);

// The grid box. Returns whether the grid is drawn; `grid` and `boxText`
// are updated, and `remembered` (iAreasGrid) always takes the grid.
bool CommitGridText(std::string& boxText, int16_t length, int16_t& grid, int16_t& remembered);
// The grid a remembered spacing opens with: half the length (half to even)
// when it is larger.
int16_t OpeningGrid(int16_t remembered, int16_t length);

}  // namespace sw
