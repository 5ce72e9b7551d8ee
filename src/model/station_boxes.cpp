#include "model/station_boxes.h"

#include "model/numeric.h"

namespace sw {

// Reads the leading number and rounds it half to even, so "12.5 cm" gives 12 and text without a
// number gives 0.
int16_t BoxWholeNumber(const std::string& text) { return cint(val(text)); }

bool LocLineFromBox(const std::string& boxText, int16_t length, int16_t& station, bool& capped) {
  capped = false;
  if (boxText.empty()) return false;
  station = BoxWholeNumber(boxText);
  if (station > length) {
    station = length;
    capped = true;
  }
  return true;
}

}  // namespace sw
