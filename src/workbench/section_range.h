// The range of stations that the cross-section screen lays over one another,
// its wetted surface, the commit rules of the "Start", "End" and "Skip"
// boxes, and the frames of the bow-to-stern movie. The screen
// (workbench/screens/frmCrossSec) keeps the values, paints on its picture
// through the SectionEnv and writes back the box texts these rules return.
#pragma once

#include <cstdint>
#include <string>

#include "model/design_state.h"
#include "model/range_boxes.h"
#include "section/section_context.h"

namespace sw {

// The live range of the screen; -1 is empty.
struct LiveRange {
  int16_t iStart = -1;
  int16_t iStop = -1;
  int16_t iSkip = 0;  // 0: the first and the last station only
  float rWetSurRange = 0;  // cm², of the range last drawn
};

// The texts of the range boxes and of the range's wetted-surface box.
struct RangeTexts : RangeBoxTexts {
  std::string allWet;
};

// Boxes a rule rewrote (model/range_boxes.h), and the wetted-surface box;
// the screen writes these back.
inline constexpr unsigned kShowRangeAllWet = 1u << 3;

// Leaving "Start", "End" and "Skip": the rules of model/range_boxes.h on the
// live range, which the design then remembers (iMultiStart, iMultiStop,
// iMultiSkip).
unsigned CommitRangeStart(DesignState& ds, LiveRange& r, RangeTexts& t);
unsigned CommitRangeStop(DesignState& ds, LiveRange& r, RangeTexts& t);
unsigned CommitRangeSkip(DesignState& ds, LiveRange& r, RangeTexts& t);

// "Restore": the remembered range, a negative start raised to 0 and a stop
// beyond the length lowered to it, into the live range and the boxes.
unsigned RestoreRange(DesignState& ds, LiveRange& r, RangeTexts& t);
// "Clear" and a click on "Start": the live range and its boxes emptied; the
// remembered range stays.
unsigned EmptyRange(LiveRange& r, RangeTexts& t);

// Draws the range over what the surface shows and sets its wetted surface:
// one station when the start is not below the stop, else the first and the
// last station (skip 0) or every skip-th from the start while it does not
// pass the stop. Members at or forward of iLocMaxSeamWidth are white, those
// aft of it black; stations 0 and iLength are loaded but not drawn and
// count with girth 0. The surface sums, over neighbouring members, their
// mean girth times the slant distance between them (their spacing and the
// change of the radius of the half circle with the section's area). A skip
// of -1 (an emptied range whose "Skip" box was not left since) is the
// "Skip" box's own empty value, 0. allWet shows the surface rounded half up
// to a whole number, or nothing when it is 0.
unsigned DrawSectionRange(SectionEnv& env, LiveRange& r, RangeTexts& t);

// The waterline as a single line across the picture, in RGB 0, 170, 170.
void DrawWaterlineLine(SectionEnv& env, double scaleWidth);

// The stations of the movie run from 1 to this one (iLength - 1; below 1
// for a hull too short for any frame).
int32_t LastMovieStation(const DesignState& ds);

// Movie frame `station`: the waterline, the station in grey and, from the
// fourth frame on, station - 3 drawn again in `background` (the picture's
// own colour), which erases it, so the three latest stations stay.
void DrawMovieFrame(SectionEnv& env, int16_t station, double scaleWidth, int32_t background);

// The current station once the movie is over: kept when it is beyond the
// bow tip, else (none or the bow tip) the remembered station, else the
// station of the widest seam.
float PositionAfterMovie(const DesignState& ds, float current);

}  // namespace sw
