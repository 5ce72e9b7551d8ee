// The text record of the boat's defining parameters: a labelled,
// comma-separated file for a spreadsheet or a word processor. Nothing reads
// it back.
#pragma once

#include <string>

#include "model/design_state.h"

namespace sw {

// FileTimeStamp, "_" and the design name made safe for a file name.
std::string TextRecordFileName(DesignState& ds);

// The record's text: 86 + 2n + 2m lines ending CR LF. Packs the preference
// flags into rPreferences first, as the design file does.
std::string TextRecordText(DesignState& ds);

// "Save Text Record of Boat Defining Parameters": writes the record into the
// current folder, replacing a file of the same name, and reports the file
// name; a failed write is reported as such. True when the file was written.
bool SaveTextRecord(DesignState& ds);

}  // namespace sw
