// The underwater outline of one station as heights at given offsets, for the
// tables of offsets.
#pragma once

#include "model/design_state.h"
#include "section/station_section.h"

namespace sw {

// The value returned where no piece of an outline was evaluated.
inline constexpr float kNoOffsetValue = -999999.0f;

// Height (cm, negative below the waterline) of the underwater outline at the
// offset X from the centre line, 0 <= X <= W/2, for the section that the
// printer solver builds from the same arguments. Leaves the floored water
// angle in ss.rWaterAng and ss.rWaterAngSolved (not after a rejected X).
float rrUnderWaterY_Value(DesignState& ds, StationSection& ss, float d, float W, float A,
                          float k, float B, float K, float X);

}  // namespace sw
