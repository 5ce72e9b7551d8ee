// The deck rule around the flat circular hatch tops: over a disc of the
// hatch's radius the deck is held at the hatch height, and around it between
// two cones of the hatch's edge slope that meet at the rim. The semi-ellipse
// and Bezier decks pass every point they draw or evaluate through it; the
// arched deck never does.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/station_load.h"

namespace sw {

// HatchReach, the lengthwise reach of a hatch, lives with the station loader
// (the print frame uses it too).

// The three hatches as one family routine reads them, once per call, with
// their reaches. Index 0..2 is hatch 1..3.
struct HatchSet {
  int16_t pos[3] = {0, 0, 0};
  float ht[3] = {0, 0, 0};
  float radius[3] = {0, 0, 0};
  float slope[3] = {0, 0, 0};
  int16_t reach[3] = {0, 0, 0};

  // True when any hatch has a station (whether or not it reaches a section).
  bool anySet() const;
  // True when hatch j (0..2) acts on the given station.
  bool appliesAt(int j, int16_t station) const;
  // True when any hatch acts on the given station.
  bool anyAppliesAt(int16_t station) const;
};

HatchSet LoadHatches(const DesignState& ds);

// The rule at full size: the deck height d at lateral offset x >= 0 (cm) of
// the section at `station`, after hatches 1, 2, 3 in turn, each working on
// the height the one before it left.
float ApplyHatchRule(const HatchSet& hs, int16_t station, double x, double d);

// The printer form on a page at scale 1/N: x and d are printed values, the
// geometry is taken at full size (offset x*N, full radius) and the height is
// held between printedHt[j] -/+ (r/N)*tan(slope). printedHt holds the hatch
// heights divided by N (the print record's rHatchHt).
float ApplyHatchRulePrinted(const HatchSet& hs, int16_t station, double x, double d, int16_t scale,
                            const float printedHt[3]);

}  // namespace sw
