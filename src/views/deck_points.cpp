/*
 * Moves deck points between typed text, a working list ordered by station, and the design's
 * arrays, which are filled from index 1. RebuildDeckList fills the list from the design,
 * AddDeckPoint checks typed values before putting them in, and StoreDeckPoints writes the list
 * back and lifts points under the seam in both places. Station order matters, since the store
 * stops at the first station outside the hull.
 */
#include "views/deck_points.h"

#include <algorithm>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "views/lengthwise.h"

namespace sw {

namespace {

std::string entryPrefix(int16_t station) { return "Pos " + paddedDigits(station, 3) + "  Ht "; }

std::string heightPattern(float height) { return fixedText(roundHalfUp(height, 1), 1, 4); }

}  // namespace

std::string DeckEntryText(int16_t station, float height) { return entryPrefix(station) + heightPattern(height); }

bool DeckList::put(int16_t station, float height) {
  bool replaced = false;
  // Runs on after a match, because insert can leave several entries at one station and all of them
  // must take the new height.
  for (DeckEntry& e : entries_) {
    if (e.station != station) continue;
    e.height = height;
    e.text = DeckEntryText(station, height);
    replaced = true;
  }
  if (!replaced) insert({station, height, DeckEntryText(station, height)});
  return replaced;
}

void DeckList::insert(const DeckEntry& e) {
  // Finds the first entry with a greater station, so equal ones stay ahead of the newcomer: 20 put
  // into 10, 20, 30 lands at index 2. This holds only while the list is sorted.
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), e.station,
                                   [](int16_t s, const DeckEntry& x) { return s < x.station; });
  entries_.insert(at, e);
}

void DeckList::remove(size_t index) {
  if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

void DeckList::raise(size_t index, float height) {
  if (index >= entries_.size()) return;
  DeckEntry& e = entries_[index];
  e.height = height;
  e.text = entryPrefix(e.station) + vRoundText(height, 1);
}

bool StoreDeckPoints(DesignState& ds, DeckList& list) {
  int n = 0;
  // With a length of 500, station 499 is stored and 500 ends the count; entries left out stay in
  // the list.
  for (const DeckEntry& e : list.entries()) {
    if (e.station >= ds.iLength) break;
    ++n;
  }
  ds.iDeckPos.clear();
  ds.rDeckHt.clear();
  ds.iDeckPos.redim(n);
  ds.rDeckHt.redim(n);
  for (int i = 1; i <= n; ++i) {
    const DeckEntry& e = list.entries()[static_cast<size_t>(i - 1)];
    ds.iDeckPos[i] = e.station;
    ds.rDeckHt[i] = e.height;
  }
  ds.iNumDeckPts = clampInt16(n);

  bool raised = false;
  for (int i = 1; i <= n; ++i) {
    const float seam = rSeamHeightAtPoint(ds, static_cast<float>(ds.iDeckPos[i]));
    if (seam > ds.rDeckHt[i]) {
      // Stored as the list shows it, so the next store finds it above.
      ds.rDeckHt[i] = sng(vRound(sng(static_cast<double>(seam) + 0.1), 1));
      list.raise(static_cast<size_t>(i - 1), ds.rDeckHt[i]);
      raised = true;
    }
  }
  if (raised) ds.msg(kDeckRaisedMessage);
  return raised;
}

DeckList RebuildDeckList(DesignState& ds) {
  DeckList list;
  bool beyond = false, below = false;
  // Bounded by both arrays, so a count larger than either cannot index past its end, and a
  // negative one reads nothing.
  const int n = std::max(0, std::min({static_cast<int>(ds.iNumDeckPts), ds.iDeckPos.ubound(), ds.rDeckHt.ubound()}));
  for (int i = 1; i <= n; ++i) {
    const int16_t station = ds.iDeckPos[i];
    const float height = ds.rDeckHt[i];
    if (station > ds.iLength) {
      beyond = true;
      break;
    }
    if (height < ds.rSeamHtLow) {
      below = true;
      continue;
    }
    list.insert({station, height, DeckEntryText(station, height)});
  }
  if (beyond) ds.msg(kDeckBeyondMessage);
  if (below) ds.msg(kDeckBelowMessage);
  return list;
}

bool AddDeckPoint(DesignState& ds, DeckList& list, const std::string& positionText,
                  const std::string& heightText) {
  bool refused = false;
  double h = 0;
  if (!parseNumber(heightText, h)) h = 0;
  const float height = sng(h);
  if (height < ds.rSeamHtLow) {
    ds.msg(kDeckTooLowMessage);
    refused = true;
  } else if (height > 99) {
    ds.msg(kDeckTooHighMessage);
    refused = true;
  }
  // Checked even when the height was refused, so one attempt can show two messages.
  const int16_t station = BoxWholeNumber(positionText);
  if (station > ds.iLength - 1) {
    ds.msg(kDeckSternMessage);
    refused = true;
  } else if (station < 1) {
    ds.msg(kDeckBowMessage);
    refused = true;
  }
  if (refused) return false;
  for (const DeckEntry& e : list.entries())
    if (e.station == station) ds.msg(kDeckReplaceMessage);
  list.put(station, height);
  return true;
}

}  // namespace sw
