/*
 * Settles a conflict between start and stop in favour of the box just left. RangeStations holds
 * references, so assignments reach the caller's fields although it is passed by value; the
 * returned bits tell which boxes to write back.
 */
#include "model/range_boxes.h"

#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

namespace {

// A box's text read as a whole number (the boxes take digits only).
int16_t boxNumber(const std::string& text) { return cint(val(text)); }

// Sets a station and writes it into its box, which is marked rewritten.
void rewrite(int16_t& station, int16_t value, std::string& text, unsigned box, unsigned& shown) {
  station = value;
  text = numText(static_cast<int>(value));
  shown |= box;
}

}  // namespace

unsigned CommitStartBox(int16_t length, RangeStations r, RangeBoxTexts& t) {
  unsigned shown = 0;
  if (t.start.empty()) {
    r.iStart = r.iStop = r.iSkip = -1;
    t.stop.clear();
    t.skip.clear();
    return kShowRangeStop | kShowRangeSkip;
  }
  r.iStart = boxNumber(t.start);
  if (r.iStart < 0) return shown;
  if (r.iStart > length) rewrite(r.iStart, length, t.start, kShowRangeStart, shown);
  // The start is already capped, so the raised stop stays within the length: with length 400,
  // start 450 and stop 300 both become 400. A stop of -1 stays unset.
  if (r.iStop > 0 && r.iStop < r.iStart) rewrite(r.iStop, r.iStart, t.stop, kShowRangeStop, shown);
  return shown;
}

unsigned CommitStopBox(int16_t length, RangeStations r, RangeBoxTexts& t) {
  unsigned shown = 0;
  r.iStop = t.stop.empty() ? r.iStart : boxNumber(t.stop);
  // An empty box with no start set also arrives here, as -1 taken from iStart. The skip is kept.
  if (r.iStop == 0 || r.iStop == -1) {
    r.iStop = r.iStart = -1;
    t.start.clear();
    t.stop.clear();
    return kShowRangeStart | kShowRangeStop;
  }
  if (r.iStop > length) rewrite(r.iStop, length, t.stop, kShowRangeStop, shown);
  if (r.iStop < r.iStart) rewrite(r.iStart, r.iStop, t.start, kShowRangeStart, shown);
  return shown;
}

unsigned CommitSkipBox(int16_t length, RangeStations r, RangeBoxTexts& t) {
  unsigned shown = 0;
  if (t.skip.empty()) {
    r.iSkip = 0;
  } else {
    r.iSkip = boxNumber(t.skip);
    // Text with no leading number reads as 0 too, so it is cleared.
    if (r.iSkip == 0) {
      t.skip.clear();
      shown |= kShowRangeSkip;
    }
  }
  if (r.iSkip > length) rewrite(r.iSkip, length, t.skip, kShowRangeSkip, shown);
  return shown;
}

}  // namespace sw
