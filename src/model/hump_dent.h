// The deck's hump dent: two stations, 0 meaning none.
#pragma once

#include <cstdint>
#include <string>

#include "model/numeric.h"

namespace sw {

// The dent is on when both stations are set, the end lies after the start
// and the two are at most 40 cm apart.
inline bool HumpDentRule(int16_t iStartHump, int16_t iEndHump) {
  return iEndHump - iStartHump <= 40 && iStartHump != 0 && iEndHump != 0 && iStartHump < iEndHump;
}

// A hump-dent box's text as a station: an empty box, or a number that does
// not fit 16 bits, stands for 0 (no dent).
inline int16_t HumpStationFromText(const std::string& text) {
  int16_t v = 0;
  if (!tryCInt(val(text), v)) return 0;
  return v;
}

}  // namespace sw
