// The side view's deck points, deck line and one-page print: the list and
// its store, the rebuild on opening, the "Add" rules, the deck line against
// the deck height function, and the printed page on a recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/colours.h"
#include "model/curves.h"
#include "model/design_state.h"
#include "model/formatting.h"
#include "support/design_fixture.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"
#include "views/deck_points.h"
#include "views/lengthwise.h"
#include "views/side_print.h"
#include "views/side_view.h"

using namespace sw;
using swtest::DrawOp;
using swtest::PrintOp;
using swtest::RecordingPrinter;
using swtest::RecordingSurface;

namespace {

// Deck points live in two places: a zero-based DeckList behind the list box and one-based arrays
// in the design. These helpers fill the arrays directly and reduce a list to its stations, so each
// direction of the transfer can be checked on its own.
class SideDeck : public swtest::DesignFixture {
 protected:
  // Bypasses the list and its checks, so a test can start from points that "Add" would refuse,
  // such as a height of 120.5. Index 0 of the arrays is left alone.
  void storePoints(std::initializer_list<std::pair<int16_t, float>> points) {
    ds.iNumDeckPts = static_cast<int16_t>(points.size());
    ds.iDeckPos.clear();
    ds.rDeckHt.clear();
    ds.iDeckPos.redim(ds.iNumDeckPts);
    ds.rDeckHt.redim(ds.iNumDeckPts);
    int i = 1;
    for (const auto& [s, h] : points) {
      ds.iDeckPos[i] = s;
      ds.rDeckHt[i] = h;
      ++i;
    }
  }
  std::vector<int16_t> stations(const DeckList& list) {
    std::vector<int16_t> out;
    for (const DeckEntry& e : list.entries()) out.push_back(e.station);
    return out;
  }
};

}  // namespace

// ---------------------------------------------------------------- the list

TEST(SideDeckText, EntryText) {
  EXPECT_EQ(DeckEntryText(45, 20), "Pos 045  Ht 20.0");
  EXPECT_EQ(DeckEntryText(5, 9.5f), "Pos 005  Ht 09.5");
  EXPECT_EQ(DeckEntryText(120, 36.45f), "Pos 120  Ht 36.5");
  // Beyond the patterns the numbers are written whole.
  EXPECT_EQ(DeckEntryText(1000, 120.5f), "Pos 1000  Ht 120.5");
}

// put returns true only when it replaces an entry at the same station. The order is numeric: 999
// comes before 1000, which sorting the entry texts would reverse.
TEST(SideDeckList, OrderedByStationWithOneEntryEach) {
  DeckList list;
  EXPECT_FALSE(list.put(100, 30));
  EXPECT_FALSE(list.put(25, 31));
  EXPECT_FALSE(list.put(1000, 32));
  EXPECT_FALSE(list.put(999, 33));
  EXPECT_TRUE(list.put(100, 34));
  ASSERT_EQ(list.size(), 4u);
  std::vector<int16_t> got;
  for (const DeckEntry& e : list.entries()) got.push_back(e.station);
  EXPECT_EQ(got, (std::vector<int16_t>{25, 100, 999, 1000}));
  EXPECT_EQ(list.entries()[1].text, "Pos 100  Ht 34.0");
  // The argument is a zero-based place in the list, not a station: this drops station 25 and moves
  // 100 to the front.
  list.remove(0);
  EXPECT_EQ(list.entries()[0].station, 100);
}

TEST_F(SideDeck, StoreStopsAtTheLengthAndKeepsTheNumbers) {
  DeckList list;
  list.put(100, 36.25f);
  list.put(250, 40);
  list.put(500, 30);  // at the length: listed, not stored
  list.put(600, 30);
  EXPECT_FALSE(StoreDeckPoints(ds, list));
  ASSERT_EQ(ds.iNumDeckPts, 2);
  // The arrays are sized to the two points stored, not to the four listed.
  EXPECT_EQ(ds.iDeckPos.ubound(), 2);
  EXPECT_EQ(ds.iDeckPos[1], 100);
  EXPECT_FLOAT_EQ(ds.rDeckHt[1], 36.25f);  // not the 36.3 the list shows
  EXPECT_EQ(ds.iDeckPos[2], 250);
  EXPECT_EQ(list.size(), 4u);
  EXPECT_TRUE(svc.messages.shown.empty());

  // Storing an empty list must bring the count back to 0, or the two points of the store above
  // would live on in the design.
  DeckList empty;
  StoreDeckPoints(ds, empty);
  EXPECT_EQ(ds.iNumDeckPts, 0);
}

TEST_F(SideDeck, PointBelowTheSeamIsRaisedOnceWithOneDecimal) {
  DeckList list;
  const float seam = rSeamHeightAtPoint(ds, 100);
  list.put(100, 16);  // above the lowest seam (15), below the seam at 100
  ASSERT_GT(seam, 16);
  EXPECT_TRUE(StoreDeckPoints(ds, list));
  // The margin is added before rounding, so the result stays above the seam: a seam of 17.34 gives
  // 17.44, then 17.4. The casts repeat the single-precision steps so that the comparison holds.
  const float raised = sng(vRound(sng(seam + 0.1), 1));
  EXPECT_FLOAT_EQ(ds.rDeckHt[1], raised);
  // The list entry is raised along with the stored height. Were only the array changed, the next
  // store would find 16 again and repeat the message.
  EXPECT_FLOAT_EQ(list.entries()[0].height, raised);
  EXPECT_EQ(list.entries()[0].text, "Pos 100  Ht " + vRoundText(raised, 1));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{kDeckRaisedMessage});
  // The next store finds it above the seam.
  EXPECT_FALSE(StoreDeckPoints(ds, list));
  EXPECT_EQ(svc.messages.shown.size(), 1u);
}

TEST_F(SideDeck, RebuildOnOpening) {
  struct Case {
    const char* what;
    std::vector<std::pair<int16_t, float>> points;
    std::vector<int16_t> listed;
    std::vector<std::string> messages;
  };
  // A station past the length ends the reading, so 200 after 501 is lost, while a point that is
  // too low is skipped and reading goes on. Messages come in a fixed order: in the last mixed case
  // the low point at 100 is met before 600, yet the message about 600 comes first.
  const Case cases[] = {
      {"all fit", {{100, 30}, {250, 40}}, {100, 250}, {}},
      {"one at the length is listed", {{100, 30}, {500, 30}}, {100, 500}, {}},
      {"beyond ends the list", {{100, 30}, {501, 30}, {200, 30}}, {100}, {kDeckBeyondMessage}},
      {"below is left out", {{100, 10}, {200, 30}}, {200}, {kDeckBelowMessage}},
      {"both, beyond first", {{100, 10}, {200, 30}, {600, 30}}, {200}, {kDeckBeyondMessage, kDeckBelowMessage}},
      // Heights of 100 or more and long hulls keep their numbers.
      {"a tall point", {{100, 120.5f}}, {100}, {}},
  };
  for (const Case& c : cases) {
    svc.messages.shown.clear();
    ds.iNumDeckPts = 0;
    ds.iDeckPos.clear();
    ds.rDeckHt.clear();
    ds.iNumDeckPts = static_cast<int16_t>(c.points.size());
    ds.iDeckPos.redim(ds.iNumDeckPts);
    ds.rDeckHt.redim(ds.iNumDeckPts);
    for (size_t i = 0; i < c.points.size(); ++i) {
      // The case's vector counts from 0 and the design's arrays from 1, hence the shift.
      ds.iDeckPos[static_cast<int>(i) + 1] = c.points[i].first;
      ds.rDeckHt[static_cast<int>(i) + 1] = c.points[i].second;
    }
    DeckList list = RebuildDeckList(ds);
    EXPECT_EQ(stations(list), c.listed) << c.what;
    EXPECT_EQ(svc.messages.texts(), c.messages) << c.what;
  }
  // Sends a height above the 99 limit of "Add" through rebuild and store, which must not cut it
  // down or read it back wrongly from its text.
  storePoints({{100, 120.5f}});
  DeckList tall = RebuildDeckList(ds);
  StoreDeckPoints(ds, tall);
  EXPECT_FLOAT_EQ(ds.rDeckHt[1], 120.5f);
}

TEST_F(SideDeck, RebuildOfAJumboHullKeepsItsStations) {
  // The length has to grow before the rebuild: against the default 500, station 999 would already
  // end the list.
  ds.iLength = 1200;
  storePoints({{999, 30}, {1000, 35}, {1100, 32}});
  DeckList list = RebuildDeckList(ds);
  EXPECT_EQ(stations(list), (std::vector<int16_t>{999, 1000, 1100}));
  StoreDeckPoints(ds, list);
  ASSERT_EQ(ds.iNumDeckPts, 3);
  EXPECT_EQ(ds.iDeckPos[2], 1000);
  EXPECT_FLOAT_EQ(ds.rDeckHt[2], 35);
}

TEST_F(SideDeck, AddRules) {
  struct Case {
    const char* what;
    const char* position;
    const char* height;
    bool taken;
    std::vector<std::string> messages;
  };
  // Generic: length 500, lowest seam 15.
  const Case cases[] = {
      {"plain", "250", "30", true, {}},
      {"the lowest seam height", "250", "15", true, {}},
      {"99", "250", "99", true, {}},
      {"99.1", "250", "99.1", false, {kDeckTooHighMessage}},
      {"below the lowest seam", "250", "14.9", false, {kDeckTooLowMessage}},
      {"a lone point", "250", ".", false, {kDeckTooLowMessage}},
      {"two points", "250", "20.1.", false, {kDeckTooLowMessage}},
      {"length - 1", "499", "30", true, {}},
      {"the length", "500", "30", false, {kDeckSternMessage}},
      {"station 0", "0", "30", false, {kDeckBowMessage}},
      {"both refused, height first", "600", "10", false, {kDeckTooLowMessage, kDeckSternMessage}},
  };
  for (const Case& c : cases) {
    svc.messages.shown.clear();
    DeckList list;
    EXPECT_EQ(AddDeckPoint(ds, list, c.position, c.height), c.taken) << c.what;
    EXPECT_EQ(list.size(), c.taken ? 1u : 0u) << c.what;
    EXPECT_EQ(svc.messages.texts(), c.messages) << c.what;
  }
  DeckList list;
  AddDeckPoint(ds, list, "45", "20");
  svc.messages.shown.clear();
  // A second point at the same station still counts as taken: the message only announces that
  // height 20 gives way to 25.5.
  EXPECT_TRUE(AddDeckPoint(ds, list, "45", "25.5"));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{kDeckReplaceMessage});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.entries()[0].text, "Pos 045  Ht 25.5");
}

// ---------------------------------------------------------------- the deck line

namespace {

// Members are built in the order they are declared, so the surface must stand before the pen that
// is constructed on it.
struct Drawn {
  RecordingSurface surface;
  StationPen pen{surface};
};

// The drawn line as (station, height) points, from a frame with the
// waterline at 100 and true scale.
std::vector<std::pair<double, double>> drawnPoints(const std::vector<DrawOp>& ops) {
  std::vector<std::pair<double, double>> pts;
  for (const DrawOp& o : ops) {
    // Screen y grows downward, so a height is the waterline's 100 minus y: y 67 is height 33. Each
    // line gives both its ends, so joints appear twice.
    pts.emplace_back(o.a, 100 - o.b);
    pts.emplace_back(o.c, 100 - o.d);
  }
  return pts;
}

}  // namespace

TEST_F(SideDeck, DeckLineFollowsTheDeckHeightFunction) {
  for (int16_t soft : {10, 5, 1, 9}) {
    ds.iDeckSoft = soft;
    DeckList list;
    list.put(250, 40);
    // As the full redraw does: the list stored first.
    StoreDeckPoints(ds, list);
    Drawn d;
    // With this mapping x equals the station, which lets the recorded x go straight into the
    // height function below.
    d.pen.setMapping(ds.iLength, 0, false);
    DrawDeckLine(d.pen, SideFrame{100, 1}, ds, list, side_colour::kDeck, false);
    ASSERT_FALSE(d.surface.ops.empty());
    for (const auto& [x, h] : drawnPoints(d.surface.ops))
      EXPECT_NEAR(h, rDeckHeightAtPoint(ds, static_cast<float>(x)), 0.05) << "softness " << soft << " at " << x;
    // The softened line passes below the point: about 36.4 at 250.
    if (soft == 5) {
      // The ends stand at 33 and 18, so the midpoints beside the point have heights 36.5 and 29.
      // The figure agrees with a quadratic curve between them, pulled toward 40: (36.5 + 2 * 40 +
      // 29) / 4 = 36.375.
      EXPECT_NEAR(rDeckHeightAtPoint(ds, 250), 36.4, 0.05);
    }
    if (soft == 10) {
      EXPECT_FLOAT_EQ(rDeckHeightAtPoint(ds, 250), 40);
    }
  }
}

TEST_F(SideDeck, SoftLineStoresThePointsAndRoundsItsMidpointsHalfToEven) {
  ds.iDeckSoft = 5;
  DeckList list;
  list.put(45, 30);
  list.put(100, 35);
  Drawn d;
  d.pen.setMapping(ds.iLength, 0, false);
  // No store comes first here, so the count of 2 checked next can only come from the drawing
  // itself.
  DrawDeckLine(d.pen, SideFrame{100, 1}, ds, list, side_colour::kDeck, false);
  ASSERT_EQ(ds.iNumDeckPts, 2);
  // Two points give three midpoints, the hull's ends included: 22.5 goes to 22, 72.5 to 72, and
  // 100 with 500 gives 300. Rounding halves up would give 23 and 73.
  EXPECT_EQ(ds.iDeckMidPos[1], 22);
  EXPECT_EQ(ds.iDeckMidPos[2], 72);
  EXPECT_EQ(ds.iDeckMidPos[3], 300);
  // Two straight end pieces and two curves of 20 segments.
  EXPECT_EQ(d.surface.ops.size(), 2u + 2 * 20);
  EXPECT_DOUBLE_EQ(d.surface.ops[0].c, 22);
}

TEST_F(SideDeck, DeckLineCases) {
  Drawn d;
  d.pen.setMapping(ds.iLength, 0, false);
  // No point: one straight line at every softness.
  DeckList none;
  for (int16_t soft : {1, 10}) {
    ds.iDeckSoft = soft;
    d.surface.clear();
    DrawDeckLine(d.pen, SideFrame{100, 1}, ds, none, side_colour::kDeck, false);
    ASSERT_EQ(d.surface.ops.size(), 1u);
    // The bow end is at height 33 (100 - 67) and the stern end at 18 (100 - 82).
    EXPECT_DOUBLE_EQ(d.surface.ops[0].b, 67);
    EXPECT_DOUBLE_EQ(d.surface.ops[0].d, 82);
  }
  // Softness 10 leaves out listed points at or beyond the length.
  DeckList beyond;
  beyond.put(250, 40);
  beyond.put(500, 60);
  ds.iDeckSoft = 10;
  d.surface.clear();
  DrawDeckLine(d.pen, SideFrame{100, 1}, ds, beyond, side_colour::kDeck, false);
  ASSERT_EQ(d.surface.ops.size(), 2u);
  EXPECT_DOUBLE_EQ(d.surface.ops[0].c, 250);
  EXPECT_DOUBLE_EQ(d.surface.ops[1].c, 500);
  // The last piece ends at the stern's own height, 18, not at the 60 listed for station 500.
  EXPECT_DOUBLE_EQ(d.surface.ops[1].d, 82);
  // Soft with every point at the length: straight.
  DeckList atEnd;
  atEnd.put(500, 40);
  ds.iDeckSoft = 4;
  d.surface.clear();
  DrawDeckLine(d.pen, SideFrame{100, 1}, ds, atEnd, side_colour::kDeck, false);
  // The list has an entry but the store keeps none of it, so the soft line must go by the stored
  // count and fall back to the straight line.
  EXPECT_EQ(d.surface.ops.size(), 1u);
  EXPECT_EQ(ds.iNumDeckPts, 0);
}

TEST_F(SideDeck, MulticolorCycle) {
  // The cycle is seven colours long and starts at piece 1, so piece 8 is yellow again.
  EXPECT_EQ(DeckPieceColour(1), colour::kYellow);
  EXPECT_EQ(DeckPieceColour(7), colour::kBlue);
  EXPECT_EQ(DeckPieceColour(8), colour::kYellow);
  EXPECT_EQ(DeckPieceColour(6), colour::kBlack);
  ds.iDeckSoft = 5;
  DeckList list;
  // Eight points, 50 to 400, are just enough for the colours to wrap once.
  for (int16_t s = 50; s <= 400; s += 50) list.put(s, 35);
  Drawn d;
  d.pen.setMapping(ds.iLength, 0, false);
  DrawDeckLine(d.pen, SideFrame{100, 1}, ds, list, side_colour::kDeck, true);
  const std::vector<DrawOp>& ops = d.surface.ops;
  ASSERT_EQ(ops.size(), 2u + 8 * 20);
  EXPECT_EQ(ops[0].colour, side_colour::kDeck);  // the end pieces
  EXPECT_EQ(ops[1].colour, side_colour::kDeck);
  EXPECT_EQ(ops[2].colour, colour::kYellow);           // piece 1
  // The two end pieces are recorded first, then 20 segments for each curve, so piece k starts at 2
  // + (k - 1) * 20: piece 7 at 122 and piece 8 at 142.
  EXPECT_EQ(ops[2 + 6 * 20].colour, colour::kBlue);    // piece 7
  EXPECT_EQ(ops[2 + 7 * 20].colour, colour::kYellow);  // piece 8
}

// ---------------------------------------------------------------- the print

namespace {

// Hands the design a recording printer in place of a real one, so a test can read the page back as
// a list of operations.
class SidePrint : public SideDeck {
 protected:
  void SetUp() override {
    SideDeck::SetUp();
    ds.services.printer = &printer;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const PrintOp& o : printer.ops)
      if (o.kind == PrintOp::Text) out.push_back(o.text);
    return out;
  }
  RecordingPrinter printer;
};

}  // namespace

TEST_F(SidePrint, OnePageWithItsHeader) {
  DeckList list;
  ASSERT_TRUE(PrintSideView(ds, list, true, true));
  EXPECT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.ended, 1);
  // A one-page job asks for no new page; ending the job once is enough.
  EXPECT_EQ(printer.count(PrintOp::NewPage), 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"SIDEVIEW", "12/26/26  09:05", "Generic", "Length:  500 cm",
                                               "SeamLine & Rocker & Deck"}));
  // The header lines stand one under the other from the corner.
  EXPECT_DOUBLE_EQ(printer.ops[0].x1, 0);
  EXPECT_DOUBLE_EQ(printer.ops[0].y1, 0);
  EXPECT_DOUBLE_EQ(printer.ops[1].y1, 240);
  int dotted = 0;
  for (const PrintOp& o : printer.ops)
    if (o.kind == PrintOp::Line && o.dotted) {
      ++dotted;
      EXPECT_EQ(o.colour, colour::kCyan);
      // The hull stands upright on the paper, so the waterline is a vertical line: x stays at
      // about 7748.7 while y runs from 572 to about 15100.8.
      EXPECT_NEAR(o.x1, 572 * 13.546666, 0.01);
      EXPECT_NEAR(o.y1, 572, 1e-3);
      EXPECT_NEAR(o.y2, 572 * 26.4, 0.01);
    }
  EXPECT_EQ(dotted, 1);
  // The dotted style must be switched off again after the waterline, or later lines on this
  // printer would be dotted too.
  EXPECT_FALSE(printer.dotted);
}

TEST_F(SidePrint, BlackWithoutTheWaterline) {
  DeckList list;
  list.put(250, 40);
  ds.iDeckSoft = 5;
  ASSERT_TRUE(PrintSideView(ds, list, false, false));
  for (const PrintOp& o : printer.ops) {
    if (o.kind != PrintOp::Line) continue;
    EXPECT_EQ(o.colour, colour::kBlack);
    EXPECT_FALSE(o.dotted);
  }
  // The soft deck line stored the point.
  EXPECT_EQ(ds.iNumDeckPts, 1);
}

TEST_F(SidePrint, EveryHullRunsFromTheTopDownTheSameLength) {
  for (int16_t length : {50, 500, 600}) {
    // Each pass starts from fresh defaults, and this must come before the length is set, since it
    // would overwrite the values below.
    SetGenericDefaults(ds);
    printer.ops.clear();
    ds.iLength = length;
    // These stations are scaled with the length to keep them inside the hull: 50 gives 5, 48 and
    // 25, and 600 gives 60, 587 and 300.
    ds.iEnter = static_cast<int16_t>(length / 10);
    ds.iLeave = static_cast<int16_t>(length - length / 50 - 1);
    ds.iLocMaxDepth = static_cast<int16_t>(length / 2);
    ds.iLocLowSeam = static_cast<int16_t>(length / 2);
    ds.bBowRight = true;  // never mirrored on paper
    DeckList list;
    ASSERT_TRUE(PrintSideView(ds, list, true, false));
    double top = 1e9, bottom = -1e9;
    for (const PrintOp& o : printer.ops) {
      if (o.kind != PrintOp::Line) continue;
      // Checked before the extremes are taken, because a NaN compares false and would slip through
      // min and max unnoticed.
      ASSERT_TRUE(std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2));
      top = std::min({top, o.y1, o.y2});
      bottom = std::max({bottom, o.y1, o.y2});
    }
    EXPECT_NEAR(top, 572, 0.01) << length;
    EXPECT_NEAR(bottom, 572 * 26.4, 0.05) << length;
    // The bow tip of the deck line at the top, left of the waterline by its
    // height at the print scale.
    const PrintOp& deck = printer.ops[5];
    EXPECT_NEAR(deck.y1, 572, 0.01) << length;
    // Heights share the lengthwise scale of 25.4 / length. At 500 the bow height of 33 takes
    // 1.6764 off 13.546666, which puts x at about 6789.8.
    EXPECT_NEAR(deck.x1, 572 * (13.546666 - 25.4 / length * 33), 0.05) << length;
  }
}

// Having no printer is an ordinary state: the call returns false and shows a message.
TEST_F(SidePrint, NoPrinterSaysSo) {
  ds.services.printer = nullptr;
  DeckList list;
  EXPECT_FALSE(PrintSideView(ds, list, true, true));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"No printer is available. Nothing was printed."});
}
