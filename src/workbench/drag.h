// The computations behind the drag-spreadsheet screen: the hull values a
// drag-estimating spreadsheet asks for, in its units (decimal feet, square
// feet, pounds, degrees), and the one tab-separated line to paste into it.
// The screen (workbench/screens/frmDrag) only shows what this returns.
#pragma once

#include <string>

#include "model/design_state.h"

namespace sw {

struct DragTexts {
  std::string totalWetSur;  // rWetSurface of the drag run, whole cm²
  std::string wetSqrFt;     // the same in ft², 3 decimals
  // Waterline length, beam at the waterline, prismatic coefficient, length,
  // width at the seam, draft.
  std::string pellary[6];
  // Decimal feet, 3 decimals: waterline length, beam, length, width, draft.
  std::string feet[5];
  std::string displacement;  // whole lb of fresh water
  std::string halfAngleEntry, halfAngleExit;  // degrees, 1 decimal
  std::string cobPercent;    // centre of buoyancy, % of the waterline from the entry
  // The 14 items joined by tabs, without a line end.
  std::string glue;
};

// Everything the screen shows, computed once: ComputeVolumes runs first.
// The half angles are measured at the plan view's opening distance. A
// quotient without a divisor (no largest area, no waterline) reads "NA".
DragTexts DragSpreadsheet(DesignState& ds);

}  // namespace sw
