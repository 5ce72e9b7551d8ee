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

// The text of a hump-dent box that shows a station ("0" for none).
inline std::string HumpStationText(int16_t station) { return numText(static_cast<int>(station)); }

// What a hump-dent box shows once it is left. A box typed in shows the
// station its text stored (an emptied box, or a number beyond 16 bits,
// shows "0"); a box left without typing keeps what it shows.
inline std::string HumpBoxTextOnLeaving(const std::string& text, bool typedIn) {
  return typedIn ? HumpStationText(HumpStationFromText(text)) : text;
}

}  // namespace sw
