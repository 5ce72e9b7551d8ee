// The table of offsets: for each selected station the heights of the deck
// and of the hull at fixed offsets X from the centre line out to the seam,
// at full size, in a comma-separated file for a spreadsheet ("Default",
// "Simple Grid") or for another program ("X Y Z Coordinates In Space").
#pragma once

#include <cstdint>
#include <string>

#include "model/design_state.h"
#include "model/table_text.h"
#include "plans/print_plans.h"

namespace sw {

// "<stamp>_<design name> Complete Values", the name made safe for a file.
std::string OffsetsTableFileName(DesignState& ds);

// The eight lines that open the table of offsets and the values file: the
// title, the file's name, the layout, the time it was made, the design's
// name and the units and origins of the values.
void WriteStampedHeader(DesignState& ds, TableText& out, const std::string& title,
                        const std::string& fileName);

// The pieces of the file, in the order the file holds them.
void WriteTableHeader(DesignState& ds, const PrintScreenState& ps, TableText& out,
                      const std::string& fileName);
void WriteDeckColumnHeads(DesignState& ds, const PrintScreenState& ps, TableText& out);
void WriteHullColumnHeads(DesignState& ds, const PrintScreenState& ps, TableText& out);
void WriteDataOnePositionDeck(DesignState& ds, PrintScreenState& ps, TableText& out,
                              float position, int16_t station);
// The station must have been loaded with GetSectionPrintDims at N = 1: the
// rows are read from that record (the area included) and the underwater and
// topside evaluators work in its frame.
void WriteDataOnePositionHull(DesignState& ds, PrintScreenState& ps, TableText& out,
                              float position, int16_t station);

// True when the deck and topside families have height evaluators.
bool TableFamiliesSupported(const DesignState& ds);

// The whole file for the current selection (which must not be empty).
std::string TableOfOffsetsText(DesignState& ds, PrintScreenState& ps, const std::string& fileName);

// The "Print Table of Numerical Values" button: the family check, the
// selection check, the file written in the current folder, the closing
// message. False when nothing was written; a failed write says so and
// shows no success message.
bool WriteTableOfOffsets(DesignState& ds, PrintScreenState& ps);

}  // namespace sw
