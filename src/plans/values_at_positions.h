// The values at positions: for each selected station one row of its main
// dimensions (depth, seam height, peak height, waterline and seam widths,
// underwater area), straight from the lengthwise curves at true size, in a
// comma-separated file for a spreadsheet.
#pragma once

#include <string>

#include "model/design_state.h"
#include "plans/offsets_table.h"
#include "plans/print_plans.h"

namespace sw {

// "<stamp>_<design name> Values", the name made safe for a file.
std::string ValuesFileName(DesignState& ds);

// One row for the station, in cm from the bow; a station past the stern
// becomes the length, in the caller's variable. The six values are rounded
// half up to 2 decimals and also left, rounded, in the print screen's
// station record.
void WriteValuesOnePosition(DesignState& ds, PrintScreenState& ps, TableText& out, float& station);

// The whole file for the current selection (which must not be empty); the
// print scale plays no part.
std::string ValuesAtPositionsText(DesignState& ds, PrintScreenState& ps, const std::string& fileName);

// The "Print Values of Cross-Sections" button: without a selection it says
// so and writes nothing; otherwise the file in the current folder and the
// closing message. False when nothing was written; a failed write says so
// and shows no success message.
bool WriteValuesAtPositions(DesignState& ds, PrintScreenState& ps);

}  // namespace sw
