// Volume, centre of buoyancy and the location rules.
#pragma once

#include <string>

#include "model/design_state.h"

namespace sw {

void ComputeVolumes(DesignState& ds);
// The location rules alone: iWaterlineLength, the hydrostatics and the
// caches are left as they were.
void ClampLocations(DesignState& ds);
// What the views run when they are left: ClampLocations and then, when it
// moved the entry or the exit, iWaterlineLength := iLeave - iEnter, so the
// next screen never shows (or drags with) a stale waterline length. Every
// departure that clamps the locations calls this one.
void ClampLocationsOnLeaving(DesignState& ds);

// The prismatic coefficient of the hull, rVolume / ((iLeave - iEnter) x
// rMaxArea), as "##0.000"; "NA" when the divisor is 0 (no waterline, no
// largest area) or the quotient is not a number.
std::string PrismaticCoefficientText(const DesignState& ds);
// The same quotient in single precision; false when it has no value.
bool PrismaticCoefficient(const DesignState& ds, float& cp);

// Displacement in lb of a volume in cm³ (fresh water), single precision.
float DisplacementPounds(float volume);

}  // namespace sw
