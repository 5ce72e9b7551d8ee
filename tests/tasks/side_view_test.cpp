// The computations of the side view: the box rules, the frame, and the
// profile drawn through the station pen onto a recording surface.
#include "views/side_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/design_state.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "model/rocker.h"
#include "support/design_fixture.h"
#include "support/recording_surface.h"
#include "views/hatches.h"
#include "views/lengthwise.h"

using namespace sw;
using swtest::DrawOp;
using swtest::RecordingSurface;

namespace {

// The tests work on the ds member they inherit. The commit and drawing functions write into it, so
// the table-driven tests whose rows depend on the generic numbers reset it at the start of a row.
class SideView : public swtest::DesignFixture {};

// The tables fill this by position, so the member order is part of their meaning: {500, 50, 495,
// 290, 270} is length, entry, exit, low seam, deepest keel.
struct Stations {
  int16_t length, enter, leave, lowSeam, maxDepth;
};

// Waterline length has no column of its own. It is checked against exit minus entry as they stand
// after the commit, so a commit that moves either station without refreshing it fails here.
void expectStations(const DesignState& ds, const Stations& s, const std::string& what) {
  EXPECT_EQ(ds.iLength, s.length) << what;
  EXPECT_EQ(ds.iEnter, s.enter) << what;
  EXPECT_EQ(ds.iLeave, s.leave) << what;
  EXPECT_EQ(ds.iLocLowSeam, s.lowSeam) << what;
  EXPECT_EQ(ds.iLocMaxDepth, s.maxDepth) << what;
  EXPECT_EQ(ds.iWaterlineLength, ds.iLeave - ds.iEnter) << what;
}

}  // namespace

// ---------------------------------------------------------------- seam heights

TEST_F(SideView, SeamHeightRules) {
  // The function pointer lets the three boxes share one table. The heights are the state after the
  // commit, including the ones the user did not type: a bow of 10 falls below the low height of
  // 15, which drops to 10 - 1 = 9, while a low height of 100 lifts both ends to 101.
  struct Case {
    const char* what;
    unsigned (*commit)(DesignState&, const std::string&);
    const char* typed;
    float bow, low, stern;
    // Compared for equality, so a flag too many fails just like a missing one.
    unsigned shown;
  };
  // Generic: bow 33, low 15, stern 18.
  const Case cases[] = {
      {"bow above 200", CommitBowSeamHt, "250", 200, 15, 18, kSideShowBowSeamHt},
      {"bow below 2", CommitBowSeamHt, "1", 2, 1, 18, kSideShowBowSeamHt | kSideShowLowSeamHt},
      {"bow under the low height", CommitBowSeamHt, "10", 10, 9, 18, kSideShowBowSeamHt | kSideShowLowSeamHt},
      {"bow equal to the low height", CommitBowSeamHt, "15", 15, 15, 18, kSideShowBowSeamHt},
      {"bow empty keeps it", CommitBowSeamHt, "", 33, 15, 18, kSideShowBowSeamHt},
      {"bow a lone point keeps it", CommitBowSeamHt, ".", 33, 15, 18, kSideShowBowSeamHt},
      {"bow two points keep it", CommitBowSeamHt, "2.5.", 33, 15, 18, kSideShowBowSeamHt},
      {"bow with decimals", CommitBowSeamHt, "30.5", 30.5f, 15, 18, kSideShowBowSeamHt},
      {"stern above 100", CommitSternSeamHt, "150", 33, 15, 100, kSideShowSternSeamHt},
      {"stern under the low height", CommitSternSeamHt, "12", 33, 11, 12,
       kSideShowSternSeamHt | kSideShowLowSeamHt},
      {"low 100 raises the stern to 101", CommitLowSeamHt, "100", 101, 100, 101,
       kSideShowLowSeamHt | kSideShowBowSeamHt | kSideShowSternSeamHt},
      {"low below 1", CommitLowSeamHt, "0.5", 33, 1, 18, kSideShowLowSeamHt},
      {"low with two points keeps it", CommitLowSeamHt, "1..", 33, 15, 18, kSideShowLowSeamHt},
  };
  for (const Case& c : cases) {
    // The previous row has changed ds. Without the reset, the rows that keep a value would see the
    // last row's height instead of 33.
    SetGenericDefaults(ds);
    EXPECT_EQ(c.commit(ds, c.typed), c.shown) << c.what;
    EXPECT_FLOAT_EQ(ds.rSeamHtBow, c.bow) << c.what;
    EXPECT_FLOAT_EQ(ds.rSeamHtLow, c.low) << c.what;
    EXPECT_FLOAT_EQ(ds.rSeamHtStern, c.stern) << c.what;
  }
}

// ---------------------------------------------------------------- stations

TEST_F(SideView, EntryRules) {
  // The cap on the entry follows the deepest station: 0.9 x 270 = 243, so both 250 and 495 end
  // there. Zero is raised to 1, while an empty box leaves the 20 in place.
  struct Case {
    const char* what;
    const char* typed;
    Stations after;
  };
  // Generic: length 500, entry 20, exit 495, low seam 290, deepest 270.
  const Case cases[] = {
      {"plain", "50", {500, 50, 495, 290, 270}},
      {"0 becomes 1", "000", {500, 1, 495, 290, 270}},
      {"empty keeps the entry", "", {500, 20, 495, 290, 270}},
      {"beyond 0.9 x the deepest station", "250", {500, 243, 495, 290, 270}},
      // The exit pushed to 505 by the typed entry is brought back inside the
      // hull by the same commit; the entry ends at 0.9 x 270.
      {"entry 495 ends at 243", "495", {500, 243, 499, 290, 270}},
  };
  for (const Case& c : cases) {
    SetGenericDefaults(ds);
    const unsigned shown = CommitSideEnter(ds, c.typed);
    expectStations(ds, c.after, c.what);
    // Only these three bits are tested, so the commit may report further boxes without failing the
    // test.
    EXPECT_NE(shown & kSideShowEnter, 0u) << c.what;
    EXPECT_NE(shown & kSideShowLeave, 0u) << c.what;
    EXPECT_NE(shown & kSideShowCenterOfBuoy, 0u) << c.what;
  }
}

TEST_F(SideView, EntryRecomputesTheCentreOfBuoyancy) {
  // Computed first so that the centre compared below belongs to the generic entry of 20, not to
  // whatever the field held before.
  ComputeVolumes(ds);
  const float before = ds.rCenterOfBuoyancy;
  CommitSideEnter(ds, "100");
  EXPECT_NE(ds.rCenterOfBuoyancy, before);
  EXPECT_EQ(CenterOfBuoyancyText(ds), numText(vbInt(ds.rCenterOfBuoyancy + 0.5)));
}

TEST_F(SideView, ExitRules) {
  // Typed exits of 100 and 270 both finish at 293, behind the deepest station at 270, so how far
  // short the typed value falls makes no difference. At the other end the exit stays one below the
  // length, 499 for 500.
  struct Case {
    const char* what;
    const char* typed;
    int16_t leave;
  };
  const Case cases[] = {
      {"plain", "450", 450},
      {"600 becomes 499", "600", 499},
      {"500 becomes 499", "500", 499},
      {"100 becomes 260 and then 293", "100", 293},
      {"270 becomes 293", "270", 293},
      {"empty keeps the exit", "", 495},
  };
  for (const Case& c : cases) {
    SetGenericDefaults(ds);
    CommitSideLeave(ds, c.typed);
    EXPECT_EQ(ds.iLeave, c.leave) << c.what;
    EXPECT_EQ(ds.iWaterlineLength, ds.iLeave - ds.iEnter) << c.what;
  }
}

TEST_F(SideView, LengthRules) {
  // The exit keeps its distance from the stern: 500 - 495 = 5, so a length of 400 gives 395 and
  // 600 gives 595. A low seam left beyond the hull goes to the middle, 410 becoming 400 / 2 = 200,
  // while one that still fits at 290 stays.
  struct Case {
    const char* what;
    const char* typed;
    int16_t lowSeamBefore;
    Stations after;
    int16_t locLineBefore, locLineAfter;
  };
  const Case cases[] = {
      {"30 gives 50", "30", 290, {50, 5, 35, 25, 25}, 0, 0},
      // The box takes "50", and the exit keeps its 5 cm overhang.
      {"empty gives 50", "", 290, {50, 5, 45, 25, 25}, 0, 0},
      {"400 moves the exit and the low seam", "400", 410, {400, 20, 395, 200, 270}, 380, 380},
      {"location line beyond the length", "400", 290, {400, 20, 395, 290, 270}, 450, 400},
      {"longer keeps the overhang", "600", 290, {600, 20, 595, 290, 270}, 0, 0},
  };
  for (const Case& c : cases) {
    SetGenericDefaults(ds);
    // Set after the reset, which would put the low seam back to 290.
    ds.iLocLowSeam = c.lowSeamBefore;
    // The commit changes its argument in place, so it gets a copy and the row keeps the starting
    // value for the comparison below.
    int16_t locLine = c.locLineBefore;
    const unsigned shown = CommitSideLength(ds, c.typed, locLine);
    expectStations(ds, c.after, c.what);
    EXPECT_EQ(locLine, c.locLineAfter) << c.what;
    // Both directions are checked: the flag must be set when the line moved (450 to 400) and clear
    // when it did not (380 stays 380).
    EXPECT_EQ((shown & kSideShowLocLine) != 0, c.locLineBefore != c.locLineAfter) << c.what;
    EXPECT_EQ((shown & kSideShowLowSeamLoc) != 0, c.lowSeamBefore != c.after.lowSeam) << c.what;
    EXPECT_NE(shown & kSideRescale, 0u) << c.what;
  }
}

TEST_F(SideView, StationsOfTheLowSeamAndTheDeepestKeel) {
  // These commits run on one another's results, so their order matters. 499 is the last station
  // accepted as typed; 500, the length itself, falls back to the middle, 250.
  CommitLowSeamLoc(ds, "499");
  EXPECT_EQ(ds.iLocLowSeam, 499);
  CommitLowSeamLoc(ds, "500");
  EXPECT_EQ(ds.iLocLowSeam, 250);
  CommitLowSeamLoc(ds, "0");
  EXPECT_EQ(ds.iLocLowSeam, 0);  // raised to 2 only on leaving
  // An empty box keeps the station, here the 0 left by the commit before it.
  CommitLowSeamLoc(ds, "");
  EXPECT_EQ(ds.iLocLowSeam, 0);

  // The deepest keel stays 10 inside the waterline ends: 495 - 10 = 485 at the exit and 20 + 10 =
  // 30 at the entry.
  CommitMaxDepthLoc(ds, "490");
  EXPECT_EQ(ds.iLocMaxDepth, 485);
  CommitMaxDepthLoc(ds, "25");
  EXPECT_EQ(ds.iLocMaxDepth, 30);
  // When the two bounds cross, the entry's wins.
  ds.iEnter = 200;
  // The exit now allows at most 205 - 10 = 195 and the entry asks for at least 200 + 10 = 210.
  ds.iLeave = 205;
  CommitMaxDepthLoc(ds, "300");
  EXPECT_EQ(ds.iLocMaxDepth, 210);
}

TEST_F(SideView, DepthRules) {
  struct Case {
    const char* what;
    bool jumbo;
    const char* typed;
    float depth;
  };
  const Case cases[] = {
      {"60 becomes 50", false, "60", 50},  {"60 with Jumbo stays", true, "60", 60},
      {"200 with Jumbo becomes 150", true, "200", 150}, {"empty gives 3", false, "", 3},
      {"a lone point gives 3", false, ".", 3},          {"below 3", false, "2.5", 3},
      {"with decimals", false, "12.5", 12.5f},
  };
  // No reset is needed between rows, since the result depends on the typed text and the Jumbo
  // switch alone. Unlike the seam boxes, an empty or unreadable depth does not keep the old value
  // but becomes 3.
  for (const Case& c : cases) {
    ds.bJumbo = c.jumbo;
    EXPECT_EQ(CommitSideDepth(ds, c.typed), kSideShowWaterline) << c.what;
    EXPECT_FLOAT_EQ(ds.rMaxDepth, c.depth) << c.what;
  }
}

TEST(SideViewBoxes, ExponentBoxes) {
  std::string box;
  // The box holds hundredths. An empty one takes the exponent passed in and is filled from it, 0.5
  // becoming "50".
  EXPECT_FLOAT_EQ(CommitExponentBox(box, 0.5f), 0.5f);
  EXPECT_EQ(box, "50");
  box = "120";
  EXPECT_FLOAT_EQ(CommitExponentBox(box, 1.4f), 1.2f);
  // A typed zero counts as a value, so the 1.4 passed in is not used.
  box = "0";
  EXPECT_FLOAT_EQ(CommitExponentBox(box, 1.4f), 0.0f);
  EXPECT_EQ(box, "0");
  // A relaxation multiplies the exponent by 0.8: once gives 0.40, shown as "40", and twice gives
  // 0.32, shown as "32".
  EXPECT_EQ(RelaxedExponentText(sng(0.5 * 0.8)), "40");
  EXPECT_EQ(RelaxedExponentText(sng(0.5f * 0.8f * 0.8f)), "32");
}

TEST(SideViewBoxes, OneCurveStaysTicked) {
  // The first three flags are the ticks after the click on the released box. Only when none is
  // left does another curve get ticked: the deck for seam or rocker, the rocker for deck. The last
  // row has the seam still ticked, so nothing changes.
  struct Case {
    CurveBox released;
    bool seam, rocker, deck;
    bool seamAfter, rockerAfter, deckAfter;
  };
  const Case cases[] = {
      {CurveBox::Seam, false, false, false, false, false, true},
      {CurveBox::Rocker, false, false, false, false, false, true},
      {CurveBox::Deck, false, false, false, false, true, false},
      {CurveBox::Deck, true, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    bool s = c.seam, r = c.rocker, d = c.deck;
    KeepOneCurveTicked(c.released, s, r, d);
    EXPECT_EQ(s, c.seamAfter);
    EXPECT_EQ(r, c.rockerAfter);
    EXPECT_EQ(d, c.deckAfter);
  }
}

// ---------------------------------------------------------------- the frame

TEST_F(SideView, FrameAndScale) {
  EXPECT_EQ(SideMargin(500), 2);
  EXPECT_EQ(SideMargin(399), 1);
  // The margin counts on both sides: 500 + 2 x 2 = 504.
  EXPECT_EQ(SideScaleWidth(500, 2), 504);
  const double h = 3000.0 * 504 / 10830;
  // Without exaggeration the scale is 1 whatever the picture height.
  EXPECT_FLOAT_EQ(SetSideScale(ds, false, h), 1.0f);
  // Generic: the bow seam (33) is taller than twice the depth (28).
  EXPECT_FLOAT_EQ(SetSideScale(ds, true, h), sng(h * 0.97 * 2 / 3 / 33));
  // Twice the depth is now 40, more than the 33 of the bow, so the depth decides and the scale
  // drops to about 2.26.
  ds.rMaxDepth = 20;
  EXPECT_FLOAT_EQ(SetSideScale(ds, true, h), sng(h * 0.97 / 3 / 20));
  // With the depth and both end heights at zero there is nothing to divide by, and the scale falls
  // back to 1.
  ds.rMaxDepth = 0;
  ds.rSeamHtBow = ds.rSeamHtStern = 0;
  EXPECT_FLOAT_EQ(SetSideScale(ds, true, h), 1.0f);
}

// ---------------------------------------------------------------- drawings

namespace {

// The pen is built on the surface, so the surface must stay declared first: members are
// constructed in declaration order.
struct Drawn {
  RecordingSurface surface;
  StationPen pen{surface};
};

// Takes the design by non-const reference because drawing the rocker can write back to it, such as
// a relaxed end exponent. Tests that read those fields must draw first.
std::vector<DrawOp> rockerOps(DesignState& ds, bool mirrored, bool straight) {
  Drawn d;
  d.pen.setMapping(ds.iLength, SideMargin(ds.iLength), mirrored);
  // Waterline at y = 100 and one unit per centimetre, with y growing downwards: a depth of 14
  // lands at 114 and a seam height of 33 at 67.
  DrawRocker(d.pen, SideFrame{100, 1}, ds, side_colour::kRocker, straight);
  return d.surface.ops;
}

}  // namespace

TEST_F(SideView, RockerOfTheGenericDesign) {
  const std::vector<DrawOp> ops = rockerOps(ds, false, false);
  EXPECT_EQ(ds.iRockerBowAngle, 7);
  EXPECT_EQ(ds.iRockerSternAngle, 9);
  EXPECT_FLOAT_EQ(ds.rRb, 0.5f);
  EXPECT_FLOAT_EQ(ds.rRs, 1.3f);
  // Run-in and 83 quadrant steps, 20 stem segments; run-out and 81 steps,
  // 20 stem segments (the zero-length starts draw nothing).
  ASSERT_EQ(ops.size(), 1u + 83 + 20 + 1 + 81 + 20);
  for (const DrawOp& o : ops) EXPECT_EQ(o.colour, side_colour::kRocker);
  // The indexes below follow the drawing order: 0 is the run-in, 1 to 83 the bow quadrant, 84 to
  // 103 the bow stem, 104 the run-out, 105 to 185 the stern quadrant and 186 to 205 the stern
  // stem.
  const double m = 2;  // margin
  // The run-in starts at the entry on the waterline.
  EXPECT_DOUBLE_EQ(ops[0].a, 20 + m);
  EXPECT_DOUBLE_EQ(ops[0].b, 100);
  // The bow quadrant ends at the deepest point.
  EXPECT_NEAR(ops[83].c, 270 + m, 1e-4);
  EXPECT_NEAR(ops[83].d, 114, 1e-4);
  // The bow stem ends at the tip at seam height.
  EXPECT_NEAR(ops[103].c, 0 + m, 1e-9);
  EXPECT_NEAR(ops[103].d, 100 - 33, 1e-4);
  // The stern stem ends at the stern tip.
  EXPECT_NEAR(ops.back().c, 500 + m, 1e-9);
  EXPECT_NEAR(ops.back().d, 100 - 18, 1e-4);
  // Its handle: P1 about station 497.
  const StemCurve stern = SternStem(ds, RockerJoinGeometry(ds));
  EXPECT_NEAR(stern.x[1], 497, 0.5);
}

TEST_F(SideView, ExaggeratedStemsAreStraight) {
  const std::vector<DrawOp> ops = rockerOps(ds, false, true);
  ASSERT_EQ(ops.size(), 1u + 83 + 1 + 1 + 81 + 1);
  // A straight stem is a single line, so it sits right after the run-in and the 83 quadrant steps.
  // It runs from the tip to the entry at 20 + 2 = 22, the reverse of the curved stem, which ends
  // at the tip.
  const DrawOp& bow = ops[84];
  EXPECT_DOUBLE_EQ(bow.a, 2);
  EXPECT_NEAR(bow.b, 100 - 33, 1e-4);
  EXPECT_DOUBLE_EQ(bow.c, 22);
  EXPECT_DOUBLE_EQ(bow.d, 100);
  EXPECT_EQ(ds.iRockerBowAngle, 7);
}

TEST_F(SideView, MirroredProfileIsTheReflection) {
  // Every station goes to margin + length - station: the reflection of the
  // unmirrored drawing about the middle of the picture.
  auto profile = [this](bool mirrored) {
    Drawn d;
    d.pen.setMapping(ds.iLength, 2, mirrored);
    const SideFrame f{100, 1};
    DrawSeam(d.pen, f, ds, side_colour::kSeam);
    DrawRocker(d.pen, f, ds, side_colour::kRocker, false);
    DeckList list;
    DrawDeckLine(d.pen, f, ds, list, side_colour::kDeck, false);
    // Set inside the lambda so that both drawings have the same hatch.
    ds.iHatch1Pos = 100;
    ds.rHatch1Ht = 30;
    ds.rHatch1Radius = 20;
    DrawSideHatches(d.pen, f, ds);
    DrawSideMarker(d.pen, 250.5, 200, side_colour::kLocLine);
    return d.surface.ops;
  };
  const std::vector<DrawOp> plain = profile(false);
  const std::vector<DrawOp> mirrored = profile(true);
  // Fatal on purpose: the loop below indexes both lists by the size of the first.
  ASSERT_EQ(plain.size(), mirrored.size());
  // Station 20 is at 22 unmirrored and at 2 + 500 - 20 = 482 mirrored, and the two add up to 504.
  const double across = 2 * 2 + 500;
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_NEAR(mirrored[i].a, across - plain[i].a, 1e-9) << i;
    EXPECT_NEAR(mirrored[i].c, across - plain[i].c, 1e-9) << i;
    EXPECT_DOUBLE_EQ(mirrored[i].b, plain[i].b) << i;
    EXPECT_DOUBLE_EQ(mirrored[i].d, plain[i].d) << i;
    EXPECT_EQ(mirrored[i].colour, plain[i].colour) << i;
  }
  // The hatch rim lies from 80 to 120 at 30 cm above the water.
  const DrawOp& rim = plain[plain.size() - 2];
  EXPECT_DOUBLE_EQ(rim.a, 82);
  EXPECT_DOUBLE_EQ(rim.c, 122);
  EXPECT_DOUBLE_EQ(rim.b, 70);
  EXPECT_EQ(rim.colour, HatchColour(1));
}

TEST_F(SideView, SeamRunsFromTheTipsToTheLowestPoint) {
  Drawn d;
  // A margin of 0 makes the recorded x values equal to the stations.
  d.pen.setMapping(ds.iLength, 0, false);
  DrawSeam(d.pen, SideFrame{100, 1}, ds, side_colour::kSeam);
  const std::vector<DrawOp>& ops = d.surface.ops;
  ASSERT_FALSE(ops.empty());
  EXPECT_DOUBLE_EQ(ops.front().a, 0);
  EXPECT_NEAR(ops.front().b, 100 - 33, 1e-4);
  // Both quarters end at (290, 15 above the water).
  bool bowEnd = false;
  for (const DrawOp& o : ops)
    if (std::fabs(o.c - 290) < 1e-3 && std::fabs(o.d - 85) < 1e-3) bowEnd = true;
  EXPECT_TRUE(bowEnd);
  EXPECT_NEAR(ops.back().c, 290, 1e-3);
  EXPECT_NEAR(ops.back().d, 85, 1e-3);
}

TEST_F(SideView, HatchRimsOnlyAtTrueScaleAndForPlacedHatches) {
  // Position 0 means the hatch is not placed, so only the second hatch leaves a rim.
  ds.iHatch1Pos = 0;
  ds.iHatch2Pos = 200;
  ds.rHatch2Ht = 30;
  ds.rHatch2Radius = 15;
  Drawn d;
  d.pen.setMapping(ds.iLength, 0, false);
  DrawSideHatches(d.pen, SideFrame{100, 1}, ds);
  ASSERT_EQ(d.surface.ops.size(), 1u);
  EXPECT_EQ(d.surface.ops[0].colour, HatchColour(2));
  // Without this the rim from the first drawing would still be in the list checked below.
  d.surface.clear();
  DrawSideHatches(d.pen, SideFrame{100, 2.5f}, ds);
  EXPECT_TRUE(d.surface.ops.empty());
}

TEST_F(SideView, EndExponentNeedingOneRelaxation) {
  ds.rSeamHtBow = 4;
  ds.iEnter = 35;
  ds.rRmb = 0.8f;
  ds.rRb = 0.5f;
  // Called for its effect on ds; the recorded lines are not needed.
  rockerOps(ds, false, false);
  EXPECT_FLOAT_EQ(ds.rRb, sng(0.5 * 0.8));
  EXPECT_EQ(RelaxedExponentText(ds.rRb), "40");
  // The next drawing starts from the smaller exponent and keeps it.
  rockerOps(ds, false, false);
  // A second relaxation would have given 0.32.
  EXPECT_FLOAT_EQ(ds.rRb, sng(0.5 * 0.8));
}

TEST_F(SideView, RockerWithAnOverhangOfZeroOrLessEnds) {
  // With a length of 500 these exits leave overhangs of 0 and -5.
  for (int16_t leave : {500, 505}) {
    SetGenericDefaults(ds);
    ds.iLeave = leave;
    const std::vector<DrawOp> ops = rockerOps(ds, false, false);
    for (const DrawOp& o : ops) {
      EXPECT_TRUE(std::isfinite(o.a) && std::isfinite(o.b) && std::isfinite(o.c) && std::isfinite(o.d));
    }
    // The angle must stay off both 0 and 90 degrees even when the overhang gives no usable slope.
    EXPECT_GE(ds.iRockerSternAngle, 1);
    EXPECT_LE(ds.iRockerSternAngle, 89);
  }
}

TEST_F(SideView, ReadoutsAtTheLocationLine) {
  // Entry 0 is the seam height and entry 4 the keel depth. A non-negative number starts with a
  // blank where a negative one has its minus sign, so the blank in entry 4 shows that the keel is
  // not above the water there. At the bow tip the depth is -33, which is 33 above the waterline.
  const auto t = LocLineReadouts(ds, 250);
  EXPECT_EQ(t[0], " 25.5");
  EXPECT_EQ(t[4].substr(0, 1), " ");
  const auto bow = LocLineReadouts(ds, 0);
  EXPECT_EQ(bow[0], " 33");
  EXPECT_EQ(bow[4], "-33");  // the keel at the bow tip is the seam
}
