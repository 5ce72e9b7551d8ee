// The computations of the plan view: half angles and their measuring
// distances, the box rules, the seam check, the half-breadth drawing on a
// recording surface and the one-page print on a recording printer.
#include "views/plan_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/hydrostatics.h"
#include "support/design_fixture.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"
#include "views/half_angles.h"
#include "views/lengthwise.h"
#include "views/plan_print.h"

using namespace sw;
using swtest::DrawOp;
using swtest::PrintOp;

namespace {

// The tests share the fixture's Generic design: 500 cm long, entry at 20, exit at 495, seam 58 cm
// wide, waterline 53 cm wide with its widest point at station 300. The expected numbers below
// derive from these values, so a change to the fixture's design breaks them.
class PlanView : public swtest::DesignFixture {};

// An empty recording also passes, because all_of is true for an empty range. A caller that needs
// proof of drawing has to check separately that ops is not empty.
bool allFinite(const swtest::RecordingSurface& s) {
  return std::all_of(s.ops.begin(), s.ops.end(), [](const DrawOp& o) {
    return std::isfinite(o.a) && std::isfinite(o.b) && std::isfinite(o.c) && std::isfinite(o.d);
  });
}

}  // namespace

// ---------------------------------------------------------------- half angles

TEST_F(PlanView, HalfAnglesOfTheGenericDesign) {
  // A text of 9.5 degrees at 100 cm means a half-breadth of about 16.7 cm, since tan(9.5) is about
  // 0.167.
  EXPECT_EQ(HalfAngleText(HalfAngleOfEntry(ds, 100)), "9.5");
  EXPECT_EQ(HalfAngleText(HalfAngleOfExit(ds, 100)), "10.6");
  // The angle is the chord's: atan(h / d) with h the waterline half-breadth.
  const HalfAngle a = HalfAngleOfEntry(ds, 100);
  // The distance counts from the entry, so 100 cm from station 20 samples the waterline at station
  // 120.
  EXPECT_FLOAT_EQ(a.halfBreadth, rWaterlineHalfWidthAtPoint(ds, 120));
  EXPECT_NEAR(a.degrees, std::atan(a.halfBreadth / 100.0) * 180 / 3.14159265358979, 1e-9);
}

// A third of 250 is 83.33 and opens as the whole number 83. From a length of 300 on, the distance
// stays at 100.
TEST_F(PlanView, OpeningDistanceIsAThirdOfAShortHull) {
  EXPECT_EQ(OpeningHalfAngleDistance(240), 80);
  EXPECT_EQ(OpeningHalfAngleDistance(250), 83);
  EXPECT_EQ(OpeningHalfAngleDistance(300), 100);
  EXPECT_EQ(OpeningHalfAngleDistance(600), 100);
}

// The upper limit is the run from the end to the widest waterline: 300 - 20 = 280 at the entry,
// 495 - 300 = 195 at the exit. Small numbers rise to 3, and an empty box gives 20. The previous
// distance, 77, comes back only when the text is not a number.
TEST_F(PlanView, MeasuringDistanceCommits) {
  struct Case {
    const char* typed;
    bool exit;
    float distance;
    const char* shown;
  };
  // Entry 20, exit 495, widest waterline at 300.
  const Case cases[] = {
      {"400", false, 280, "280"}, {"400", true, 195, "195"}, {"", false, 20, "20"}, {"", true, 20, "20"},
      {"2", false, 3, "3"},       {"0", true, 3, "3"},       {"50", false, 50, "50"},
      // The exit box takes any key: what is not a number keeps the distance.
      {"abc", true, 77, "77"},    {"1.2.3", true, 77, "77"}, {"1e99", true, 195, "195"},
      {"-0", true, 3, "3"},
  };
  for (const Case& c : cases) {
    // The commit functions rewrite the text they are given, so each case works on its own copy and
    // checks both the returned distance and the box.
    std::string box = c.typed;
    const float d = c.exit ? CommitExitDistance(ds, box, 77) : CommitEntryDistance(ds, box, 77);
    EXPECT_EQ(d, c.distance) << c.typed;
    EXPECT_EQ(box, c.shown) << c.typed;
  }
}

// 400 is cut to 280, and 20 + 280 is station 300, so the half-breadth must be half of the full 53
// cm, 26.5.
TEST_F(PlanView, CappedDistanceMeasuresAtTheWidestWaterline) {
  std::string box = "400";
  const HalfAngle a = HalfAngleOfEntry(ds, CommitEntryDistance(ds, box, 100));
  EXPECT_FLOAT_EQ(a.halfBreadth, ds.rMaxWatWidth / 2);
}

TEST_F(PlanView, KeelWidthAddsToTheHalfBreadth) {
  ds.rMinKeelWidth = 10;
  // Half of the 10 cm keel gives at least 5 cm of half-breadth only 3 cm from the entry, and
  // atan(5 / 3) is 59.04 degrees.
  EXPECT_GE(HalfAngleOfEntry(ds, 3).degrees, 59.0);
}

TEST_F(PlanView, NoAngleWhenTheWidestWaterlineIsAtTheEnd) {
  // With the entry at 20, a widest point at 20 leaves a run of 0 and one at 5 a run of -15. This
  // upper limit has to win over the lower limit of 3, otherwise an angle would be measured past
  // the widest point.
  for (int16_t widest : {int16_t{20}, int16_t{5}}) {
    ds.iLocMaxWatWidth = widest;
    std::string box = "100";
    const float d = CommitEntryDistance(ds, box, 100);
    EXPECT_LE(d, 0);
    const HalfAngle a = HalfAngleOfEntry(ds, d);
    EXPECT_FALSE(a.defined);
    EXPECT_EQ(HalfAngleText(a), "NA");
    swtest::RecordingSurface surf;
    StationPen pen(surf);
    pen.setMapping(ds.iLength, 0, ds.bBowRight);
    DrawHalfAngleEntry(pen, ds, a, 100);
    // An undefined angle must leave the surface untouched, without even a stroke of no length.
    EXPECT_TRUE(surf.ops.empty());
  }
  // The same rule at the other end: exit and widest waterline coincide at 495, so the run is 0.
  ds.iLocMaxWatWidth = 495;
  std::string box = "100";
  EXPECT_EQ(HalfAngleText(HalfAngleOfExit(ds, CommitExitDistance(ds, box, 100))), "NA");
}

// ---------------------------------------------------------------- box rules

TEST_F(PlanView, StationRules) {
  struct Case {
    const char* what;
    int16_t length, enter, leave;
    char box;  // L length, E enter, X exit
    int16_t typed;
    int16_t wantLength, wantEnter, wantLeave;
  };
  const Case cases[] = {
      {"length below 50", 500, 20, 495, 'L', 30, 50, 20, 40},
      {"length pulls both stations in", 500, 90, 95, 'L', 100, 100, 80, 90},
      {"entry near the end moves the exit to the length", 500, 20, 495, 'E', 490, 500, 490, 500},
      {"no lower limit on the entry", 500, 20, 495, 'E', -40, 500, -40, 495},
      {"exit below 10 becomes 20", 500, 15, 495, 'X', 5, 500, 10, 20},
      {"exit past the length grows it", 500, 20, 495, 'X', 600, 601, 20, 600},
      {"exit at the length keeps it", 500, 20, 495, 'X', 500, 500, 20, 500},
      // A typed 9e9 is clamped to 16 bits; what the rules derive from it
      // still fits.
      {"huge entry", 500, 20, 495, 'E', 32767, 500, 32757, 32767},
      {"huge exit", 500, 20, 495, 'X', 32767, 32767, 20, 32766},
  };
  for (const Case& c : cases) {
    // One design serves all the rows, so the length and both stations are set again before each
    // commit. Otherwise a row would start from the previous row's result.
    ds.iLength = c.length;
    ds.iEnter = c.enter;
    ds.iLeave = c.leave;
    if (c.box == 'L') CommitBirdLength(ds, c.typed);
    if (c.box == 'E') CommitBirdEnter(ds, c.typed);
    if (c.box == 'X') CommitBirdLeave(ds, c.typed);
    EXPECT_EQ(ds.iLength, c.wantLength) << c.what;
    EXPECT_EQ(ds.iEnter, c.wantEnter) << c.what;
    EXPECT_EQ(ds.iLeave, c.wantLeave) << c.what;
    // The waterline length is stored, not computed on reading, so each commit has to refresh it
    // after its last move of a station. In the first row it is 40 - 20 = 20.
    EXPECT_EQ(ds.iWaterlineLength, ds.iLeave - ds.iEnter) << c.what;
  }
}

// Exponent boxes hold hundredths: 55 reads as 0.55, with results held between 0 and 99.99. Whole
// numbers saturate at 32767 and may be negative, so -20 stays -20 as a station but becomes 0 as an
// exponent. Unreadable text returns the fallback, here 7 or 0.07.
TEST_F(PlanView, ReadingBoxes) {
  struct Case {
    const char* text;
    bool readable;
    int16_t whole;
    float exponent;
  };
  const Case cases[] = {
      {"55", true, 55, 0.55f},        {"9e9", true, 32767, 99.99f}, {"1e99", true, 32767, 99.99f},
      {"-0", true, 0, 0.0f},          {"1.2.3", false, 7, 0.07f},   {"", false, 7, 0.07f},
      {"abc", false, 7, 0.07f},       {"12.5", true, 12, 0.125f},   {"-20", true, -20, 0.0f},
  };
  for (const Case& c : cases) {
    // Starting from true shows that unreadable text really clears the flag. It is checked right
    // after the first call because the later calls receive the same variable.
    bool readable = true;
    EXPECT_EQ(PlanWholeNumber(c.text, 7, readable), c.whole) << c.text;
    EXPECT_EQ(readable, c.readable) << c.text;
    EXPECT_FLOAT_EQ(PlanExponent(c.text, 0.07f, readable), c.exponent) << c.text;
    EXPECT_TRUE(std::isfinite(PlanRealNumber(c.text, 7, readable))) << c.text;
  }
}

TEST_F(PlanView, StationOfTheWidestSeam) {
  struct Case {
    int16_t typed, want;
    bool rewritten;
  };
  // A nonzero return means the stored station differs from the typed one, so the box needs new
  // text. 498 is kept although 600 falls back to 495: the fallback value is not itself the upper
  // limit.
  for (const Case& c : {Case{600, 495, true}, Case{2, 5, true}, Case{498, 498, false}, Case{300, 300, false}}) {
    EXPECT_EQ(CommitLocMaxSeamWidth(ds, c.typed) != 0, c.rewritten) << c.typed;
    EXPECT_EQ(ds.iLocMaxSeamWidth, c.want) << c.typed;
  }
}

// The keel end may not be wider than the seam end, so a commit can move the other width too: seam
// 2 lowers a keel of 3 to 2, and keel 30, cut to half the waterline (26.5), raises the seam to
// 26.5. The returned bits name the boxes to show again. An empty keel box stores 0 and returns no
// bits, so its text stays as typed.
TEST_F(PlanView, EndWidthsBoundEachOther) {
  struct Case {
    const char* box;  // "seam" or "keel"
    const char* typed;
    float seamBefore, keelBefore;
    float seam, keel;
    unsigned shown;
  };
  // Seam 58 wide, waterline 53 wide.
  const Case cases[] = {
      {"seam", "15", 0, 0, 11, 0, kPlanShowOwn},
      {"seam", "0.05", 0, 0, 0.1f, 0, kPlanShowOwn},
      {"seam", "", 4, 0, 0, 0, kPlanShowOwn},
      {"seam", ".", 4, 0, 0, 0, kPlanShowOwn},
      {"seam", "2", 4, 3, 2, 2, kPlanShowOwn | kPlanShowMinKeel},
      {"seam", "1.2.3", 4, 0, 4, 0, kPlanShowOwn},
      {"keel", "30", 0, 0, 26.5f, 26.5f, kPlanShowOwn | kPlanShowMinSeam},
      {"keel", ".", 4, 3, 4, 0, 0},
      {"keel", "", 4, 3, 4, 0, 0},
      {"keel", "0.05", 4, 3, 4, 0.1f, kPlanShowOwn},
  };
  for (const Case& c : cases) {
    ds.rMinSeamWidth = c.seamBefore;
    ds.rMinKeelWidth = c.keelBefore;
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses, not text.
    const bool seam = std::string(c.box) == "seam";
    const unsigned shown = seam ? CommitMinSeamWidth(ds, c.typed) : CommitMinKeelWidth(ds, c.typed);
    EXPECT_FLOAT_EQ(ds.rMinSeamWidth, c.seam) << c.box << " " << c.typed;
    EXPECT_FLOAT_EQ(ds.rMinKeelWidth, c.keel) << c.box << " " << c.typed;
    EXPECT_EQ(shown, c.shown) << c.box << " " << c.typed;
  }
}

// Only a seam narrower than the waterline is corrected, to the waterline plus one: 53 + 1 = 54.
// Equal widths pass without a message, which the unchanged count at the end confirms.
TEST_F(PlanView, SeamMustBeWiderThanTheWaterline) {
  ds.rMaxSeamWidth = 50;
  ds.rMaxWatWidth = 53;
  EXPECT_TRUE(CheckSeamWiderThanWater(ds));
  EXPECT_EQ(ds.rMaxSeamWidth, 54);
  // This must be an ASSERT: the following lines index the first message and would read past the
  // end of an empty list.
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  EXPECT_EQ(svc.messages.shown[0].text, kSeamWiderMessage);
  EXPECT_EQ(svc.messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(svc.messages.shown[0].icon, MsgIcon::None);

  ds.rMaxSeamWidth = 53;
  EXPECT_FALSE(CheckSeamWiderThanWater(ds));
  EXPECT_EQ(svc.messages.shown.size(), 1u);
}

// ---------------------------------------------------------------- drawing

TEST_F(PlanView, ScaleKeepsCentimetresSquare) {
  // The picture is 10830 x 3000 twips; the Generic hull is long and narrow.
  PictureScale s = SetBirdScale(ds, 2, 10830, 3000);
  EXPECT_DOUBLE_EQ(s.width, 504);
  EXPECT_DOUBLE_EQ(s.height, 3000 * 504 / 10830.0);
  ds.rMaxSeamWidth = 200;  // wider than the picture's shape: the width governs
  s = SetBirdScale(ds, 2, 10830, 3000);
  EXPECT_DOUBLE_EQ(s.height, 204);
  EXPECT_DOUBLE_EQ(s.width, 10830 * 204 / 3000.0);
  // The scale by length ignores the seam, so it stays at 504 even while the seam is 200 cm wide.
  EXPECT_DOUBLE_EQ(BirdScaleByLength(ds, 2, 10830, 3000).width, 504);
  ds.rMaxSeamWidth = 0;
  EXPECT_DOUBLE_EQ(SetBirdScale(ds, 2, 10830, 3000).width, 504);
}

TEST_F(PlanView, HalfBreadthCurveEndsAndWidestPoint) {
  swtest::RecordingSurface surf;
  StationPen pen(surf);
  // The margin of 2 shifts every x: station 20 is drawn at 22 and the widest station, 300, at 302.
  pen.setMapping(ds.iLength, 2, ds.bBowRight);
  DrawBirdCurve(pen, ds, BirdCurve::Waterline, ds.rMaxWatWidth, ds.iLocMaxWatWidth, plan_colour::kWater, 70);
  // Two ticks (a keel width of 0 gives none) and 2 x 2 x 91 strokes, less the
  // strokes of no length.
  ASSERT_FALSE(surf.ops.empty());
  double widest = 0;
  for (const DrawOp& o : surf.ops) {
    EXPECT_GE(o.a, 20 + 2 - 1e-3);
    EXPECT_LE(o.c, 495 + 2 + 1e-3);
    widest = std::max({widest, std::fabs(o.b - 70), std::fabs(o.d - 70)});
  }
  EXPECT_NEAR(widest, ds.rMaxWatWidth / 2, 1e-4);
  // The waterline widest point is at station 300 on both sides.
  auto reaches = [&](double y) {
    return std::any_of(surf.ops.begin(), surf.ops.end(),
                       [&](const DrawOp& o) { return std::fabs(o.c - 302) < 1e-3 && std::fabs(o.d - y) < 1e-4; });
  };
  EXPECT_TRUE(reaches(70 + 26.5));
  EXPECT_TRUE(reaches(70 - 26.5));
}

TEST_F(PlanView, BowRightMirrorsEveryLine) {
  BirdCurveChoice all{true, true, true, true};
  // The direction is set in the design and handed to the pen. The station marker receives no
  // design, so the pen's mapping alone has to mirror it.
  auto draw = [&](bool bowRight) {
    ds.bBowRight = bowRight;
    swtest::RecordingSurface surf;
    StationPen pen(surf);
    pen.setMapping(ds.iLength, 2, ds.bBowRight);
    DrawBirdWater(pen, ds, all, 140);
    DrawBirdSeam(pen, ds, all, 140);
    DrawMidLine(pen, ds, 140);
    DrawStationMarker(pen, 120, 140, plan_colour::kLocLine);
    DrawHalfAngleEntry(pen, ds, HalfAngleOfEntry(ds, 100), 140);
    DrawHalfAngleExit(pen, ds, HalfAngleOfExit(ds, 100), 140);
    return surf.ops;
  };
  const auto plain = draw(false);
  const auto mirrored = draw(true);
  // The strokes are compared pair by pair, so both drawings must have the same number in the same
  // order. Mirroring may change x only, hence the exact comparison of y and colour.
  ASSERT_EQ(plain.size(), mirrored.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    // x = s + 2 becomes 500 - s + 2: the two add up to 504.
    EXPECT_NEAR(plain[i].a + mirrored[i].a, 504, 1e-3) << i;
    EXPECT_NEAR(plain[i].c + mirrored[i].c, 504, 1e-3) << i;
    EXPECT_EQ(plain[i].b, mirrored[i].b) << i;
    EXPECT_EQ(plain[i].d, mirrored[i].d) << i;
    EXPECT_EQ(plain[i].colour, mirrored[i].colour) << i;
  }
}

TEST_F(PlanView, ExaggeratedCurves) {
  // "Big Seam" spans 97 % of the picture height at its widest point.
  swtest::RecordingSurface surf;
  StationPen pen(surf);
    pen.setMapping(ds.iLength, 0, ds.bBowRight);
  DrawBirdSeam(pen, ds, BirdCurveChoice{false, false, false, true}, 140);
  double widest = 0;
  for (const DrawOp& o : surf.ops) widest = std::max(widest, std::fabs(o.d - 70));
  // 97 % of 140 is 135.8 across, so the curve reaches 67.9 to each side of the centre line at 70.
  EXPECT_NEAR(widest, 0.97 * 140 / 2, 1e-3);
  // The waterline widens by the same factor; with a seam of no width it is
  // drawn at true width.
  EXPECT_FLOAT_EQ(BigWaterWidth(ds, 140), static_cast<float>(0.97 * 140 * 53 / 58));
  // The widening factor is 135.8 divided by the seam width, so a width of 0 needs its own branch
  // to avoid a division by zero.
  ds.rMaxSeamWidth = 0;
  EXPECT_EQ(BigWaterWidth(ds, 140), ds.rMaxWatWidth);
}

TEST_F(PlanView, ZeroExponentsAndWidthsStayFinite) {
  // Zero exponents and a zero seam width are the inputs that could divide by zero. A single
  // infinite or NaN coordinate in any stroke fails the test.
  ds.rWb = ds.rWmb = ds.rWms = ds.rWs = 0;
  ds.rPb = ds.rPmb = ds.rPms = ds.rPs = 0;
  ds.rMinKeelWidth = 0;
  ds.rMaxSeamWidth = 0;
  swtest::RecordingSurface surf;
  StationPen pen(surf);
    pen.setMapping(ds.iLength, 0, ds.bBowRight);
  BirdCurveChoice all{true, true, true, true};
  DrawBirdWater(pen, ds, all, 140);
  DrawBirdSeam(pen, ds, all, 140);
  EXPECT_FALSE(surf.ops.empty());
  EXPECT_TRUE(allFinite(surf));
  // The drawing treats an exponent of 0 as the curve functions evaluate it.
  // (the lower side's stroke to t = 45 degrees follows the end tick and the
  // 45 pairs of strokes before it).
  const std::vector<PlanLine> lines =
      PlanCurveLines(BirdPlanCurve(ds, BirdCurve::Waterline, 53, 300), 0, plan_colour::kWater, plan_colour::kWaterMarks);
  // Each side has one end tick and 91 pairs of strokes, one pair for each degree from 0 to 90,
  // which makes 366 lines for both sides.
  ASSERT_EQ(lines.size(), 2u * (1 + 2 * 91));
  // An exponent of 0 acts as a power of 100. At 45 degrees that is 0.7071 to the 100th, about
  // 9e-16, so the stroke ends practically at station 300 on the centre line.
  EXPECT_NEAR(lines[1 + 2 * 45].y2, 26.5 * std::pow(std::sin(3.14159265358979 / 4), 100), 1e-6);
  EXPECT_NEAR(lines[1 + 2 * 45].x2, 300 - 280 * std::pow(std::cos(3.14159265358979 / 4), 100), 1e-3);
  EXPECT_TRUE(std::isfinite(HalfAngleOfEntry(ds, 100).degrees));
}

// ---------------------------------------------------------------- the print

namespace {

class PlanPrint : public swtest::DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    // The design holds only a pointer; the printer belongs to the fixture and outlives the calls.
    // It is set after the base SetUp so that nothing done there can replace it.
    ds.services.printer = &printer;
  }
  std::vector<PrintOp> lines() const {
    std::vector<PrintOp> v;
    for (const PrintOp& o : printer.ops)
      if (o.kind == PrintOp::Line) v.push_back(o);
    return v;
  }
  swtest::RecordingPrinter printer;
};

}  // namespace

TEST_F(PlanPrint, OnePageWithItsHeader) {
  // The answer has to be queued before the call, because printing stops to ask about colour. Yes
  // selects colour.
  svc.messages.answers = {MsgResult::Yes};
  EXPECT_EQ(PrintPlanView(ds), PlanPrintOutcome::Printed);
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  EXPECT_EQ(svc.messages.shown[0].text, "Color Printer?");
  EXPECT_EQ(svc.messages.shown[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.ended, 1);
  EXPECT_EQ(printer.count(PrintOp::NewPage), 0);
  std::vector<std::string> texts;
  for (const PrintOp& o : printer.ops)
    if (o.kind == PrintOp::Text) texts.push_back(o.text);
  const std::vector<std::string> want = {"BIRDVIEW",        "12/26/26  09:05", "Generic",
                                         "Length:  500 cm", "Width:  58 cm",   "SeamLine & WaterLine"};
  EXPECT_EQ(texts, want);
  // Colour: the waterline in blue, the seam in black.
  const auto ls = lines();
  // Colours carry blue in the high byte, so 0xFF0000 is blue, not red.
  EXPECT_TRUE(std::any_of(ls.begin(), ls.end(), [](const PrintOp& o) { return o.colour == 0xFF0000; }));
  EXPECT_TRUE(std::any_of(ls.begin(), ls.end(), [](const PrintOp& o) { return o.colour == 0; }));
}

TEST_F(PlanPrint, BlackWithoutColourAndNothingAfterCancel) {
  svc.messages.answers = {MsgResult::No};
  PrintPlanView(ds);
  const auto ls = lines();
  // Without this check the black test would also pass for a print with no lines at all.
  ASSERT_FALSE(ls.empty());
  EXPECT_TRUE(std::all_of(ls.begin(), ls.end(), [](const PrintOp& o) { return o.colour == 0; }));

  // The first print's records are cleared so that the empty lists below prove that Cancel started
  // no job and drew nothing.
  printer.ops.clear();
  printer.jobs.clear();
  svc.messages.answers = {MsgResult::Cancel};
  EXPECT_EQ(PrintPlanView(ds), PlanPrintOutcome::Cancelled);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(printer.ops.empty());
}

TEST_F(PlanPrint, EveryHullIsTheSameLengthDownThePage) {
  for (int16_t length : {int16_t{50}, int16_t{600}}) {
    for (bool bowRight : {false, true}) {
      ds.iLength = length;
      // The stations are written directly, without the box rules, so they are chosen to fit both
      // lengths: 1, 45 and 25 for the 50 cm hull.
      ds.iEnter = 1;
      ds.iLeave = static_cast<int16_t>(length - 5);
      ds.iLocMaxSeamWidth = ds.iLocMaxWatWidth = static_cast<int16_t>(length / 2);
      ds.bBowRight = bowRight;
      printer.ops.clear();
      svc.messages.answers = {MsgResult::No};
      PrintPlanView(ds);
      // These start values lie far outside the page, so the first line replaces all four.
      double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
      for (const PrintOp& o : lines()) {
        top = std::min({top, o.y1, o.y2});
        bottom = std::max({bottom, o.y1, o.y2});
        left = std::min({left, o.x1, o.x2});
        right = std::max({right, o.x1, o.x2});
      }
      // The hull runs from 1 to 26.4 units of 572 twips, 25.4 units for any length. At 600 cm the
      // scale is about 0.0423, which makes the 58 cm seam about 1404 twips wide; at 50 cm it is
      // 0.508 and about 16853 twips.
      EXPECT_NEAR(top, 572, 0.01) << length;
      EXPECT_NEAR(bottom, 572 * 26.4, 0.01) << length;
      // Across the page about the centre line 572 x 10.16 twips from the
      // left, at the same scale as along.
      const double k = 25.4f / length;
      EXPECT_NEAR((left + right) / 2, 572 * 10.16, 0.05) << length;
      EXPECT_NEAR(right - left, 572 * k * ds.rMaxSeamWidth, 0.05) << length;
    }
  }
}

TEST_F(PlanPrint, NoPrinterIsReported) {
  ds.services.printer = nullptr;
  svc.messages.answers = {MsgResult::No};
  EXPECT_EQ(PrintPlanView(ds), PlanPrintOutcome::Failed);
  // Reading the last message keeps the check independent of a colour question shown before it.
  EXPECT_EQ(svc.messages.shown.back().text, "No printer is available. Nothing was printed.");
}
