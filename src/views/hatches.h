// The computations behind the hatch screen: the texts its boxes open with,
// the commit rules of the diameter, position, height and angle boxes, the
// "Clear" of one hatch, what the plan picture draws (the seam outline and
// the hatch circles) and the check of the three hatches against the hull
// when the screen is left. The screen (views/screens/frmHatch) shows and
// draws what these return.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design_state.h"

namespace sw {

// ---------------------------------------------------------------- records

// The four fields of one hatch record of the design, by reference.
struct HatchFields {
  int16_t& pos;    // station of the centre, 0 = no hatch
  float& radius;   // of the flat top
  float& ht;       // of the flat top above the waterline, 0 = not set
  float& slope;    // edge angle, radians
};

// Hatch k, 1..3.
HatchFields HatchRecord(DesignState& ds, int k);

// The height box takes nothing above this.
inline constexpr float kHatchHighest = 99;

// The whole degrees a stored slope shows: Int(radians x 180/pi + 0.0001).
std::string HatchAngleText(float slope);

// ---------------------------------------------------------------- the boxes

// The texts of one hatch's boxes and of its feet-and-inches label.
struct HatchTexts {
  std::string dia, feet, pos, ht, ang;
};

// What the boxes of hatch k show when the screen opens.
HatchTexts HatchOpeningTexts(const DesignState& ds, int k);

// The commit rules. Each reads its box's text, sets the field, shows the
// rule's message where a value had to be repaired, and leaves in the box
// (and, for the diameter, in the feet label) what the screen then shows.
// A diameter or height text that does not read as a number counts as blank.
void CommitHatchDiameter(DesignState& ds, int k, std::string& box, std::string& feet);
void CommitHatchPosition(DesignState& ds, int k, std::string& box);
void CommitHatchHeight(DesignState& ds, int k, std::string& box);
void CommitHatchAngle(DesignState& ds, int k, std::string& box);

// "Clear": no station, height or radius, the edge angle 60 degrees; the
// texts the boxes show after it.
HatchTexts ClearHatch(DesignState& ds, int k);

// ---------------------------------------------------------------- the picture

// Hatch k's colour (&HBBGGRR): red, green, blue.
int32_t HatchColour(int k);

// A line of a plan drawing, in cm: stations across, y down.
struct PlanLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t colour = 0;
};

// A half-breadth curve in plan, both halves about the centre line y = mid:
// a tick across the end width at xStart, the bow quarter out to the widest
// point, a tick at xEnd, the stern quarter back to the widest point. Each
// quarter has 91 points (t = 0..90 degrees), the half-breadth at parameter t
// being (width - minWidth) / 2 x sin(t)^(1/endExp) + minWidth / 2 at the
// station widest -/+ (widest - end) x cos(t)^(1/midExp).
struct PlanCurve {
  float width = 0, minWidth = 0;
  float widest = 0, xStart = 0, xEnd = 0;
  float midBowExp = 0, bowExp = 0, midSternExp = 0, sternExp = 0;
};
std::vector<PlanLine> PlanCurveLines(const PlanCurve& c, double mid, int32_t curveColour,
                                     int32_t tickColour);

// The seam's half-breadth curve in plan: width W widest at station M, the
// ends at the bow tip and the stern tip.
PlanCurve SeamPlanCurve(const DesignState& ds, float W, float M);

// The seam outline of the hatch picture: the seam curve with magenta end ticks.
std::vector<PlanLine> HatchOutlineLines(const DesignState& ds, double mid, float W, float M,
                                        int32_t colour);

// A hatch is drawn only with a radius and a station strictly inside the hull.
bool HatchCircleShown(const DesignState& ds, int16_t station, float radius);

// The picture's width in cm: the length and a spare 1/200 of it beyond the
// stern.
double HatchPictureWidth(const DesignState& ds);

// ---------------------------------------------------------------- leaving

// Brings the three hatches into line with the hull at their stations
// (dropped where the hull is too narrow, radius and height fitted, moved
// back inside the ends), one message per hatch that had to change, then
// removes, silently, hatches that overlap an earlier one. A dropped or
// removed hatch keeps its radius, height and slope.
void ValidateHatches(DesignState& ds);

}  // namespace sw
