#include "model/range_boxes.h"

#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

namespace {

// A box's text read as a whole number (the boxes take digits only).
int16_t boxNumber(const std::string& text) { return cint(val(text)); }

std::string wholeText(int16_t v) { return numText(static_cast<int>(v)); }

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
  if (r.iStart > length) {
    r.iStart = length;
    t.start = wholeText(r.iStart);
    shown |= kShowRangeStart;
  }
  if (r.iStop > 0 && r.iStop < r.iStart) {
    r.iStop = r.iStart;
    t.stop = wholeText(r.iStop);
    shown |= kShowRangeStop;
  }
  return shown;
}

unsigned CommitStopBox(int16_t length, RangeStations r, RangeBoxTexts& t) {
  unsigned shown = 0;
  r.iStop = t.stop.empty() ? r.iStart : boxNumber(t.stop);
  if (r.iStop == 0 || r.iStop == -1) {
    r.iStop = r.iStart = -1;
    t.start.clear();
    t.stop.clear();
    return kShowRangeStart | kShowRangeStop;
  }
  if (r.iStop > length) {
    r.iStop = length;
    t.stop = wholeText(r.iStop);
    shown |= kShowRangeStop;
  }
  if (r.iStop < r.iStart) {
    r.iStart = r.iStop;
    t.start = wholeText(r.iStart);
    shown |= kShowRangeStart;
  }
  return shown;
}

unsigned CommitSkipBox(int16_t length, RangeStations r, RangeBoxTexts& t) {
  unsigned shown = 0;
  if (t.skip.empty()) {
    r.iSkip = 0;
  } else {
    r.iSkip = boxNumber(t.skip);
    if (r.iSkip == 0) {
      t.skip.clear();
      shown |= kShowRangeSkip;
    }
  }
  if (r.iSkip > length) {
    r.iSkip = length;
    t.skip = wholeText(r.iSkip);
    shown |= kShowRangeSkip;
  }
  return shown;
}

}  // namespace sw
