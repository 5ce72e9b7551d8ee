// The side angle of a loaded station: the angle of the straight line from
// the waterline edge to the seam. The screen and the printed drawings (and
// the table of offsets) derive it by different rules, kept apart on purpose;
// both start from the same arctangent.
#pragma once

#include "model/design_state.h"
#include "section/station_section.h"

namespace sw {

// The raw arctangent both rules start from: atan(seam height / half the
// signed difference of seam and waterline widths), negative when the seam is
// narrower than the waterline. Not for a near-zero difference.
double RawSideAngle(const StationSection& ss);

// Screen rule: pi/2 for a vertical side, less rAddAngle degrees, then never
// below pi/3 (subtract first, floor second).
float SectionSideAngle(const DesignState& ds, const StationSection& ss);

// Print rule: floored at pi/3 first, then less the additional constraining
// angle, so a printed side angle can end below pi/3. The printed sections and
// the table of offsets use it.
float PrintSideAngle(const DesignState& ds, const StationSection& ss);

// The water-angle limit a print side angle gives: the side angle under the
// side constraint when it is below rMaxWaterAngle, else rMaxWaterAngle.
float PrintWaterAngleLimit(const DesignState& ds, float sideAngle);

}  // namespace sw
