// The computations behind the constraints screen: the texts its boxes open
// with, the commit rules of the angle, width and small-area boxes, the
// added-angle bar's value, and the two explanatory diagrams drawn on a
// section surface. The screen (workbench/screens/frmConstraints) shows and
// paints what these return; every value lives in the design record.
#pragma once

#include <cstdint>
#include <string>

#include "model/design_state.h"
#include "section/section_surface.h"

namespace sw {

// ---------------------------------------------------------------- opening

// The boxes as the screen opens with them: the two minimum widths and the
// small area as plain number text, the two angles in whole degrees.
struct ConstraintsTexts {
  std::string minKeel, minSeam, areaTooSmall;
  std::string maxWat, maxKeel;
};

// A stored angle limit of 0 (a design that never set the constraints)
// becomes pi/2, no limit, in the record; then the texts.
ConstraintsTexts OpenConstraints(DesignState& ds);

// An angle limit in whole degrees: Int(radians x 180 / pi + 0.01).
std::string AngleDegreesText(float radians);

// ---------------------------------------------------------------- entry rules

// The angle boxes: the whole number typed, held to 60..90 degrees (the box
// shows the bound it was held to), stored in radians. An empty box has no
// reading: the angle is kept and written back into the box.
void CommitMaxAngle(std::string& boxText, float& angle);

// The two minimum widths are committed by the shared rules of
// model/min_widths.h: the keel held to a fifth of the waterline width
// (KeelWidthLimits).
struct KeelWidthLimits {
  float limit = 0;   // a fifth of rMaxWatWidth, in single precision
  float capped = 0;  // its whole part
};
KeelWidthLimits ConstraintsKeelLimits(const DesignState& ds);

// The small-area box: the number typed, at most 99; the box shows the stored
// value. An empty box keeps the stored value.
void CommitAreaTooSmall(DesignState& ds, std::string& boxText);

// ---------------------------------------------------------------- added angle

inline constexpr int kAddAngleMax = 9;

// The bar's value for a stored added angle: Int(angle + 0.001), held to the
// bar's 0..9 (a design file may bring any number).
int AddAngleBarValue(float addAngle);

// ---------------------------------------------------------------- diagrams

// The maximum angles on a W x H picture (y down): the water below a surface
// at 0.1 H, a yellow box and centre line, the red sides leaving the
// waterline at the maximum water angle, and the blue bottom rising from the
// keel at the maximum keel angle to both edges. The caller clears first.
void DrawMaxAngleDiagram(SectionSurface& s, double W, double H, float maxWaterAngle, float maxKeelAngle);

// The added angle on a W x H picture: the water below H / 2, the topside in
// black down to the waterline and continued below it in white, the green
// underwater side leaning `addAngle` degrees further from the vertical, and
// red circles at the seam and waterline points (the picture fills them).
void DrawAddAngleDiagram(SectionSurface& s, double W, double H, float addAngle);

}  // namespace sw
