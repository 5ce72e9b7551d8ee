// The commit rules of the "Start", "End" and "Skip" boxes that choose a
// range of stations (the cross-section screen's range, the print screen's
// selection). A rule reads the boxes' texts, sets the range and rewrites
// the texts it changed; the screen writes those back.
#pragma once

#include <cstdint>
#include <string>

namespace sw {

// The texts of the three boxes.
struct RangeBoxTexts {
  std::string start, stop, skip;
};

// The range the boxes set, held by the screen: stations, -1 for none; a
// skip of 0 takes the first and the last station only.
struct RangeStations {
  int16_t& iStart;
  int16_t& iStop;
  int16_t& iSkip;
};

// Boxes a rule rewrote.
enum RangeBoxes : unsigned {
  kShowRangeStart = 1u << 0,
  kShowRangeStop = 1u << 1,
  kShowRangeSkip = 1u << 2,
  kShowRangeAll = kShowRangeStart | kShowRangeStop | kShowRangeSkip,
};

// Leaving "Start": its number becomes the start, capped at the length, and
// pulls a smaller positive stop up to it; an empty box empties the whole
// range and the other two boxes.
unsigned CommitStartBox(int16_t length, RangeStations r, RangeBoxTexts& t);
// Leaving "End": its number becomes the stop (empty: the start), capped at
// the length; a stop of 0 empties the range and both station boxes, a stop
// below the start pulls the start down to it.
unsigned CommitStopBox(int16_t length, RangeStations r, RangeBoxTexts& t);
// Leaving "Skip": its number becomes the skip (empty or 0: 0, and the box
// is emptied), capped at the length.
unsigned CommitSkipBox(int16_t length, RangeStations r, RangeBoxTexts& t);

}  // namespace sw
