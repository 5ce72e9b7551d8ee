// The one-page plan print: a six-line header and the waterline and seam
// half-breadth outlines at true width, the hull scaled to 25.4 drawing
// units long and laid lengthwise down the page (bow at the top, never
// mirrored), one drawing unit to 572 twips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design_state.h"

namespace sw {

// The header lines, one under the other from the top left corner.
std::vector<std::string> PlanPrintHeader(DesignState& ds);

// One outline with its end ticks through the printer service:
// `curve` 1 the waterline, 2 the seam (anything else draws nothing).
void PrintBirdCurve(DesignState& ds, float maxWidth, int16_t locMax, float minSeam, float minKeel,
                    int32_t colour, int16_t curve);

enum class PlanPrintOutcome { Printed, Cancelled, Failed };

// The "Print" button: "Color Printer?" (Cancel prints nothing), then one
// document of one page. A missing or failing printer is reported.
PlanPrintOutcome PrintPlanView(DesignState& ds);

}  // namespace sw
