// The tables of the shape families: one row per deck family and one per
// topside family, by the design's code (iDeckShape, iSideShape). Every
// dispatcher (the screen and printer drawers, the table of offsets, the
// family check) looks a family up here instead of switching on the code, so
// a new family is one new row.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/section_context.h"
#include "section/station_section.h"

namespace sw {

// Draws one station's topsides on env.surf: the picture (printer false) or a
// printer page (true, lengths already divided by N).
using SideDrawFn = void (*)(SectionEnv& env, float seamHt, float seamWidth, float watWid,
                            int32_t colour, bool printer);
// Topside height above the waterline at offset X, full size, starting from
// the water angle the underwater evaluator left in ss.rWaterAngSolved.
using SideHeightFn = float (*)(DesignState& ds, StationSection& ss, float seamHt, float seamWidth,
                               float watWid, float angle, float X);
// One topside family: code, name as the cross-section screen lists it, its
// drawer and its height at X (null where the family has none).
struct SideFamily {
  int16_t code;
  const char* name;
  SideDrawFn draw;
  SideHeightFn heightAt;
};

// Draws one station's deck on env.surf at that whole station.
using DeckDrawFn = void (*)(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                            int16_t station, int32_t colour);
// Deck height above the waterline at offset X, full size.
using DeckHeightFn = float (*)(DesignState& ds, float seamHt, float seamWidth, float peakHt,
                               int16_t station, float X);
// One deck family: code, name as the cross-section screen lists it, its
// drawers for the picture and for a printer page (lengths already divided by
// N) and its height at X (null where the family has none).
struct DeckFamily {
  int16_t code;
  const char* name;
  DeckDrawFn draw;
  DeckDrawFn print;
  DeckHeightFn heightAt;
};

// The row of a family code; null for a code outside the table (an unknown
// family from a design file draws nothing).
const SideFamily* FindSideFamily(int16_t code);
const DeckFamily* FindDeckFamily(int16_t code);

}  // namespace sw
