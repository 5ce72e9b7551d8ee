#include "section/underwater_offset.h"

namespace sw {

float rrUnderWaterY_Value(DesignState&, StationSection&, float, float, float, float, float,
                          float, float) {
  return kNoOffsetValue;
}

}  // namespace sw
