// The commit rules of the "Start", "End" and "Skip" boxes, as the
// cross-section screen and the print screen both use them.
#include "model/range_boxes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sw::RangeBoxTexts;

enum class Box { Start, Stop, Skip };

// In the table -1 marks a station that is not set. An unset skip is normally 0, and becomes -1
// only when an empty start clears all three.
struct Range {
  int16_t start, stop, skip;
  bool operator==(const Range&) const = default;
};

TEST(RangeBoxes, EachBoxSetsTheRangeAndRewritesWhatItChanged) {
  // Upper bound for all three boxes: 999, 9999 and 777 each come back as 500.
  constexpr int16_t kLength = 500;
  struct Case {
    const char* what;
    Box box;
    Range before;
    // Holds the text of all three boxes, because committing one can rewrite the others: a start of
    // 300 against a stop of 200 also turns the stop box into "300".
    RangeBoxTexts typed;
    Range after;
    RangeBoxTexts shown;
    // Flags joined with OR, one for each box whose text differs from what was typed. An empty
    // start flags stop and skip but not itself, since its box was already empty.
    unsigned rewritten;
  } cases[] = {
      {"a start inside", Box::Start, {-1, -1, 0}, {"120", "", ""}, {120, -1, 0}, {"120", "", ""}, 0},
      {"a start past the length", Box::Start, {-1, -1, 0}, {"999", "", ""}, {500, -1, 0}, {"500", "", ""},
       sw::kShowRangeStart},
      {"a start past the stop pulls it", Box::Start, {100, 200, 5}, {"300", "200", "5"}, {300, 300, 5},
       {"300", "300", "5"}, sw::kShowRangeStop},
      {"an empty start empties all", Box::Start, {100, 200, 5}, {"", "200", "5"}, {-1, -1, -1}, {"", "", ""},
       sw::kShowRangeStop | sw::kShowRangeSkip},
      {"an empty stop is the start", Box::Stop, {120, -1, 0}, {"120", "", ""}, {120, 120, 0}, {"120", "", ""}, 0},
      {"a stop of 0 empties the range", Box::Stop, {120, 200, 0}, {"120", "0", ""}, {-1, -1, 0}, {"", "", ""},
       sw::kShowRangeStart | sw::kShowRangeStop},
      {"a stop past the length", Box::Stop, {120, 200, 0}, {"120", "9999", ""}, {120, 500, 0}, {"120", "500", ""},
       sw::kShowRangeStop},
      {"a stop below the start pulls it", Box::Stop, {300, 400, 0}, {"300", "50", ""}, {50, 50, 0},
       {"50", "50", ""}, sw::kShowRangeStart},
      {"an empty skip is 0", Box::Skip, {10, 20, 4}, {"10", "20", ""}, {10, 20, 0}, {"10", "20", ""}, 0},
      {"a skip of 0 empties its box", Box::Skip, {10, 20, 4}, {"10", "20", "0"}, {10, 20, 0}, {"10", "20", ""},
       sw::kShowRangeSkip},
      {"a skip past the length", Box::Skip, {10, 20, 4}, {"10", "20", "777"}, {10, 20, 500}, {"10", "20", "500"},
       sw::kShowRangeSkip},
  };
  for (const Case& c : cases) {
    Range r = c.before;
    RangeBoxTexts t = c.typed;
    // The commit's results are read back from r below, so stations has to refer to r's own fields;
    // a copy would leave r at its before values.
    const sw::RangeStations stations{r.start, r.stop, r.skip};
    unsigned rewritten = 0;
    switch (c.box) {
      case Box::Start: rewritten = sw::CommitStartBox(kLength, stations, t); break;
      case Box::Stop: rewritten = sw::CommitStopBox(kLength, stations, t); break;
      case Box::Skip: rewritten = sw::CommitSkipBox(kLength, stations, t); break;
    }
    // The stations are streamed by hand because a failed EXPECT_TRUE prints only the expression.
    EXPECT_TRUE(r == c.after) << c.what << ": " << r.start << ", " << r.stop << ", " << r.skip;
    EXPECT_EQ(t.start, c.shown.start) << c.what;
    EXPECT_EQ(t.stop, c.shown.stop) << c.what;
    EXPECT_EQ(t.skip, c.shown.skip) << c.what;
    // Compared exactly, so a needless rewrite fails just as a missing one does.
    EXPECT_EQ(rewritten, c.rewritten) << c.what;
  }
}

}  // namespace
