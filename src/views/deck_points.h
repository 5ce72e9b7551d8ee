// The side view's list of deck points: its working copy while the screen
// is open, the store into the design record (raising points below the
// seam), the rebuild from the record on opening and the "Add" rules. Each
// entry keeps its station and height as numbers; its text ("Pos 045  Ht
// 20.0") is only what the list shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design_state.h"

namespace sw {

inline constexpr const char* kDeckRaisedMessage =
    "Some of the manually entered deck heights had to be adjusted because they were less than the seam height at "
    "the same position.";
inline constexpr const char* kDeckBeyondMessage =
    "Some of the deck measurements were deleted as they extended beyond the current length of the boat.";
inline constexpr const char* kDeckBelowMessage =
    "Some of the deck measurements were deleted as they were below the lowest seam line.";
inline constexpr const char* kDeckTooLowMessage = "A deck height cannot be lower than the lowest seam height";
inline constexpr const char* kDeckTooHighMessage = "A deck height cannot be that great in a functioning kayak.";
inline constexpr const char* kDeckSternMessage = "The position has to be in front of the stern.";
inline constexpr const char* kDeckBowMessage = "The position has to be aft of the bow.";
inline constexpr const char* kDeckReplaceMessage = "Previously entered deck height for this position will be replaced.";
inline constexpr const char* kDeckNothingSelectedMessage = "Click on the values you want to remove";

struct DeckEntry {
  int16_t station = 0;
  float height = 0;
  std::string text;
};

// The entry text: "Pos " and the station as "000", "  Ht " and the height
// as "00.0" (rounded half up).
std::string DeckEntryText(int16_t station, float height);

// The list, ordered by station.
class DeckList {
 public:
  const std::vector<DeckEntry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  // Adds in station order; an entry already at the station is replaced in
  // place. True when one was replaced.
  bool put(int16_t station, float height);
  // Appends an entry as it comes, keeping the order by station (entries of
  // one station stay in the order they came).
  void insert(const DeckEntry& e);
  void remove(size_t index);
  void clear() { entries_.clear(); }

  // The i-th entry's height raised: the text shows it with one decimal and
  // no added zeros.
  void raise(size_t index, float height);

 private:
  std::vector<DeckEntry> entries_;
};

// Copies the list into the design's deck points, up to the first station at
// or beyond the length, then raises every point below the seam at its
// station to that seam height + 0.1, rounded half up to one decimal (the
// height the list then shows), with one message. True when a point was
// raised.
bool StoreDeckPoints(DesignState& ds, DeckList& list);

// The list rebuilt from the design's points on opening: a point beyond the
// length ends the list (with the "beyond" message), a point below the
// lowest seam height is left out (with the "below" message, after the
// other).
DeckList RebuildDeckList(DesignState& ds);

// "Add" with both boxes filled: the height and station checks with their
// messages, then the point put into the list (with the replacement message
// when its station is listed). True when the point was taken. A height that
// is no number is refused as too low.
bool AddDeckPoint(DesignState& ds, DeckList& list, const std::string& positionText,
                  const std::string& heightText);

}  // namespace sw
