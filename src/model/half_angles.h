// The half angles of entry and exit: the angle between the hull's centre
// line and the chord from the end of the waterline (the entry or the exit,
// where the waterline meets the centre line) to the waterline a chosen
// distance inside the hull. The plan view and the drag spreadsheet use it.
#pragma once

#include <cstdint>
#include <string>

#include "model/design_state.h"

namespace sw {

struct HalfAngle {
  // False when the measuring distance is 0 or less (the widest waterline at
  // or before the entry, or at or after the exit): no chord, no angle.
  bool defined = false;
  float distance = 0;     // cm from the end of the waterline
  float halfBreadth = 0;  // waterline half-breadth at the measuring station, cm
  double degrees = 0;
};

// The distance both half angles are first measured at: 100 cm, or a third
// of a hull shorter than 300 cm (whole cm).
float OpeningHalfAngleDistance(int16_t length);

// Measured `distance` inside the entry (towards the stern) / the exit
// (towards the bow).
HalfAngle HalfAngleOfEntry(DesignState& ds, float distance);
HalfAngle HalfAngleOfExit(DesignState& ds, float distance);

// The readout: degrees rounded half up to one decimal, "NA" without an angle.
std::string HalfAngleText(const HalfAngle& angle);

}  // namespace sw
