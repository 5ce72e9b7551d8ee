// The underwater outline of one station as heights at given offsets, for the
// tables of offsets.
#pragma once

#include <memory>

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

// rrUnderWaterY_Value for the offsets of one station: the section is
// classified and built once, at the first offset in range, and every offset
// gives what rrUnderWaterY_Value gives for it, the messages and beeps of the
// construction included. The frame (ss.rCenterX, ss.rWaterlineY) is read at
// that first offset.
class UnderwaterOffsets {
 public:
  UnderwaterOffsets(DesignState& ds, StationSection& ss, float d, float W, float A, float k,
                    float B, float K);
  ~UnderwaterOffsets();
  UnderwaterOffsets(const UnderwaterOffsets&) = delete;
  UnderwaterOffsets& operator=(const UnderwaterOffsets&) = delete;
  float at(float X);

 private:
  struct Built;
  void build();
  DesignState& ds_;
  StationSection& ss_;
  float d_, W_, A_, k_, B_, K_;
  std::unique_ptr<Built> built_;
};

}  // namespace sw
