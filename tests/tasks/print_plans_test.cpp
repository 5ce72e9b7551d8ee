// The print screen's station list, one station loaded at 1/N, and the tiled
// print of cross-sections through a recording printer.
#include "plans/print_plans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/numeric.h"
#include "support/recording_printer.h"
#include "support/scripted_services.h"
#include "support/design_fixture.h"

using namespace sw;
using swtest::PrintOp;

namespace {

class PrintPlans : public swtest::DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    ds.services.printer = &printer;
    OpenPrintScreen(ds, ps);
  }

  // Ops of one kind, in order.
  std::vector<PrintOp> opsOf(PrintOp::Kind k) const {
    std::vector<PrintOp> v;
    for (const auto& o : printer.ops)
      if (o.kind == k) v.push_back(o);
    return v;
  }

  swtest::RecordingPrinter printer;
  PrintScreenState ps;
};

// A printer whose documents fail from the n-th one on (1-based).
class FailingPrinter : public swtest::RecordingPrinter {
 public:
  explicit FailingPrinter(int failFrom, bool atStart) : failFrom_(failFrom), atStart_(atStart) {}
  bool beginDocument(const std::string& job) override {
    RecordingPrinter::beginDocument(job);
    return !(atStart_ && static_cast<int>(jobs.size()) >= failFrom_);
  }
  bool endDocument() override {
    RecordingPrinter::endDocument();
    return !(!atStart_ && ended >= failFrom_);
  }

 private:
  int failFrom_;
  bool atStart_;
};

}  // namespace

// ---------------------------------------------------------------- opening

TEST_F(PrintPlans, OpeningValues) {
  ds.rPageOffsetX = 7;
  ds.rPageOffsetY = -9;
  ps.iScale = 12;
  OpenPrintScreen(ds, ps);
  EXPECT_EQ(ps.iStart, 320);
  EXPECT_EQ(ps.iStop, 320);
  EXPECT_EQ(ps.iSkip, 0);
  EXPECT_EQ(ps.iScale, 1);
  EXPECT_EQ(ps.iGridSize, 10);
  EXPECT_FLOAT_EQ(ps.rGridStep, 1.0f);
  EXPECT_EQ(ps.iTableFormat, tfDefault);
  EXPECT_FLOAT_EQ(ps.rEndPointX, 0.1f);
  EXPECT_FALSE(ps.bColor);
  EXPECT_FLOAT_EQ(ds.rPageOffsetX, 1.0f);
  EXPECT_FLOAT_EQ(ds.rPageOffsetY, 1.0f);
}

// ---------------------------------------------------------------- station list

TEST(PositionListRule, Cases) {
  struct Case {
    int16_t start, stop, skip;
    std::vector<float> withStop, table;
  };
  const Case cases[] = {
      {100, 330, 100, {100, 200, 300, 330}, {100, 200, 300}},
      {100, 300, 100, {100, 200, 300}, {100, 200, 300}},  // the counting hits the stop
      {250, 250, 40, {250}, {250}},                       // one station, skip ignored
      {100, 300, 0, {100, 300}, {100, 300}},              // skip 0: start and stop
      {0, 500, 250, {0, 250, 500}, {0, 250, 500}},        // tips are listed; outputs decide
      {-1, -1, -1, {}, {}},                               // no selection
      {200, -1, -1, {200}, {200}},                        // after Clear, a new start only
      {200, 260, -1, {200, 260}, {200, 260}},             // a skip of -1 reads as 0
  };
  for (const Case& c : cases) {
    PrintScreenState ps;
    ps.iStart = c.start;
    ps.iStop = c.stop;
    ps.iSkip = c.skip;
    SCOPED_TRACE(std::to_string(c.start) + "/" + std::to_string(c.stop) + "/" + std::to_string(c.skip));
    EXPECT_EQ(PositionList(ps, true), c.withStop);
    EXPECT_EQ(PositionList(ps, false), c.table);
  }
}

TEST(PageTiling, ColumnsAndRows) {
  const std::pair<float, int> widths[] = {{0, 1}, {18.9f, 1}, {19, 2}, {35, 3}, {47.5f, 4}, {58, 4}, {64, 5}};
  for (auto [w, n] : widths) EXPECT_EQ(PageColumns(w), n) << w;
  const std::pair<float, int> heights[] = {{-3, 1}, {25.9f, 1}, {26, 2}, {49, 3}, {69.5f, 4}};
  for (auto [h, n] : heights) EXPECT_EQ(PageRows(h), n) << h;
  // A frame from a file can be any size; its tiling stops at 64 pages.
  const std::pair<float, int> wide[] = {{1010, 64}, {1100, 64}, {32767, 64}, {3e38f, 64}};
  for (auto [w, n] : wide) EXPECT_EQ(PageColumns(w), n) << w;
  const std::pair<float, int> tall[] = {{1100, 48}, {1440, 63}, {1500, 64}, {32767, 64}, {3e38f, 64}};
  for (auto [h, n] : tall) EXPECT_EQ(PageRows(h), n) << h;
  EXPECT_EQ(PageColumns(999), 63);  // the widest design the screens take
}

// ---------------------------------------------------------------- one station at 1/N

TEST_F(PrintPlans, LifeSizeHoldsTheCurveValues) {
  ds.iHowPeak = 7;
  float pos = 250;
  GetSectionPrintDims(ds, ps.ss, pos, 1);
  const StationSection& s = ps.ss;
  EXPECT_FLOAT_EQ(s.rDepth, rDepthAtPoint(ds, 250));
  EXPECT_FLOAT_EQ(s.rSeamHt, rSeamHeightAtPoint(ds, 250));
  EXPECT_FLOAT_EQ(s.rSeamWidth, 2 * rSeamHalfWidthAtPoint(ds, 250));
  EXPECT_FLOAT_EQ(s.rWatWid, 2 * rWaterlineHalfWidthAtPoint(ds, 250));
  EXPECT_FLOAT_EQ(s.rArea, rAreaAtPoint(ds, 250));
  EXPECT_FLOAT_EQ(s.rPeakHt, rDeckHeightAtPoint(ds, 250));
  EXPECT_FLOAT_EQ(s.rFrameWidth, s.rSeamWidth);
  EXPECT_FLOAT_EQ(s.rWaterlineY, s.rPeakHt);
  EXPECT_FLOAT_EQ(s.rFrameHt, s.rPeakHt + s.rDepth);
  EXPECT_FLOAT_EQ(s.rCenterX, s.rSeamWidth / 2);
  EXPECT_FLOAT_EQ(s.rPosition, 250);
  EXPECT_FLOAT_EQ(s.rHowPeak, 0.7f);  // the arched deck follows the setting
}

TEST_F(PrintPlans, ScaleDividesLengthsAndTheAreaBySquare) {
  float pos = 320;
  GetSectionPrintDims(ds, ps.ss, pos, 1);
  const StationSection full = ps.ss;
  ps.ss.rWaterAng = 0.9f;
  ps.ss.rWaterAngSolved = 0.8f;
  GetSectionPrintDims(ds, ps.ss, pos, 4);
  const StationSection& s = ps.ss;
  EXPECT_FLOAT_EQ(s.rDepth, full.rDepth / 4);
  EXPECT_FLOAT_EQ(s.rSeamWidth, full.rSeamWidth / 4);
  EXPECT_FLOAT_EQ(s.rFrameWidth, 14.5f);  // 58 / 4
  EXPECT_FLOAT_EQ(s.rCenterX, 7.25f);
  EXPECT_FLOAT_EQ(s.rArea, full.rArea / 16);
  EXPECT_FLOAT_EQ(s.rPeakHt, full.rPeakHt / 4);
  EXPECT_FLOAT_EQ(s.rPosition, 320);  // never divided
  EXPECT_EQ(s.iScale, 4);
  // The solver's angles are not touched.
  EXPECT_FLOAT_EQ(s.rWaterAng, 0.9f);
  EXPECT_FLOAT_EQ(s.rWaterAngSolved, 0.8f);
}

TEST_F(PrintPlans, PositionBeyondTheLengthIsCapped) {
  float pos = 612;
  GetSectionPrintDims(ds, ps.ss, pos, 1);
  EXPECT_FLOAT_EQ(pos, 500);
  EXPECT_FLOAT_EQ(ps.ss.rPosition, 500);
  EXPECT_FLOAT_EQ(ps.ss.rSeamHt, ds.rSeamHtStern);
}

TEST_F(PrintPlans, OverhangStationHasItsKeelAboveTheWater) {
  float pos = 8;  // before the entry at 20
  GetSectionPrintDims(ds, ps.ss, pos, 1);
  EXPECT_LT(ps.ss.rDepth, 0);
  EXPECT_LT(ps.ss.rFrameHt, ps.ss.rWaterlineY);
}

TEST_F(PrintPlans, FrameTopFromReachingHatches) {
  // Slope 60 degrees and radius 20 reach 35 cm: a hatch at 300 acts on 266..334.
  const float slope = sng(kPi / 3);
  float pos = 310;
  GetSectionPrintDims(ds, ps.ss, pos, 1);
  const float peak = ps.ss.rPeakHt;

  struct Case {
    const char* what;
    int16_t pos1;
    float ht1;
    int16_t pos2;
    float ht2;
    float station;
    int16_t N;
    float top;  // expected deck top at that scale; < 0: the peak
  };
  const Case cases[] = {
      {"hatch 1 above the peak", 300, peak + 5, 0, 0, 310, 1, peak + 5},
      {"hatch 1 below the peak", 300, peak - 5, 0, 0, 310, 1, -1},
      {"scaled hatch top", 300, peak + 10, 0, 0, 310, 2, (peak + 10) / 2},
      {"taller later hatch wins", 300, peak + 2, 320, peak + 8, 310, 1, peak + 8},
      {"exactly the reach away", 300, peak + 5, 0, 0, 335, 1, -1},
      {"one inside the reach", 300, peak + 5, 0, 0, 334.5f, 1, peak + 5},
      {"hatch at station 0", 0, peak + 5, 0, 0, 10, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ds.iHatch1Pos = c.pos1;
    ds.rHatch1Ht = c.ht1;
    ds.rHatch1Radius = 20;
    ds.rHatch1Slope = slope;
    ds.iHatch2Pos = c.pos2;
    ds.rHatch2Ht = c.ht2;
    ds.rHatch2Radius = 20;
    ds.rHatch2Slope = slope;
    float p = c.station;
    GetSectionPrintDims(ds, ps.ss, p, c.N);
    const float expected = c.top < 0 ? ps.ss.rPeakHt : c.top;
    EXPECT_FLOAT_EQ(ps.ss.rWaterlineY, expected);
    EXPECT_FLOAT_EQ(ps.ss.rFrameHt, ps.ss.rWaterlineY + ps.ss.rDepth);
    // Every hatch height is scaled, near or not.
    EXPECT_FLOAT_EQ(ps.ss.rHatchHt[0], c.ht1 / c.N);
    EXPECT_FLOAT_EQ(ps.ss.rHatchHt[1], c.ht2 / c.N);
  }
}

// ---------------------------------------------------------------- side angle

TEST_F(PrintPlans, SideAngleFloorsBeforeTheAddedAngle) {
  StationSection s;
  s.rSeamHt = 20;
  s.rSeamWidth = 50;
  s.rWatWid = 52;  // seam narrower than the waterline: negative atan, floored
  ds.rAddAngle = 9;
  ds.iSideConstraint = 1;
  ds.rMaxWaterAngle = sng(kPi / 2);
  // The side angle is a single: pi/3 as a single, less 9 degrees, rounded.
  const float side = PrintSideAngle(ds, s);
  EXPECT_EQ(side, 0.890117943f);
  EXPECT_EQ(PrintWaterAngleLimit(ds, side), 0.890117943f);

  s.rWatWid = 50;  // vertical side: pi/2 as a single
  ds.rAddAngle = 0;
  EXPECT_EQ(PrintSideAngle(ds, s), 1.5707964f);
  // Without the side constraint, or with a side at least the limit, the
  // design's limit holds.
  ds.rMaxWaterAngle = 1.2f;
  EXPECT_FLOAT_EQ(PrintWaterAngleLimit(ds, PrintSideAngle(ds, s)), 1.2f);
  ds.iSideConstraint = 0;
  EXPECT_FLOAT_EQ(PrintWaterAngleLimit(ds, 1.0f), 1.2f);
}

// ---------------------------------------------------------------- header

TEST_F(PrintPlans, HeaderLine) {
  ps.rCurPosition = 320;
  ps.iScale = 10;
  float pos = 320;
  GetSectionPrintDims(ds, ps.ss, pos, 10);
  const std::string h = PrintHeaderLine(ds, ps);
  EXPECT_EQ(h,
            "12/26/26  09:05    Generic     Position:  320     Scale: 1/ 10     Width:  5.8     "
            "Depth:  1.39     Deck Height:  2.34");
  // A negative number has its minus in place of the blank.
  ps.rCurPosition = 8;
  ps.iScale = 1;
  pos = 8;
  GetSectionPrintDims(ds, ps.ss, pos, 1);
  const std::string tip = PrintHeaderLine(ds, ps);
  EXPECT_NE(tip.find("Position:  8     Scale: Lifesize     Width:  "), std::string::npos) << tip;
  EXPECT_NE(tip.find("     Depth: -"), std::string::npos) << tip;
  EXPECT_EQ(PrintScaleText(1), "Lifesize");
  EXPECT_EQ(PrintScaleText(99), "1/ 99");
}

// ---------------------------------------------------------------- printing one station

TEST_F(PrintPlans, LifeSizeStationTilesOverFourColumns) {
  ps.rCurPosition = 320;
  ps.iColorAnswer = kAnswerNo;
  ASSERT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Printed);
  const int rows = PageRows(ps.ss.rFrameHt);
  ASSERT_EQ(PageColumns(ps.ss.rFrameWidth), 4);  // 58 cm wide
  EXPECT_EQ(static_cast<int>(printer.jobs.size()), 4 * rows);
  EXPECT_EQ(printer.ended, 4 * rows);
  EXPECT_EQ(printer.jobs.front(), "Cross Section 320");

  // Each page starts with its header at the corner of the printable area,
  // then the frame box at the page's offset.
  const std::vector<PrintOp> boxes = opsOf(PrintOp::Box);
  const std::vector<PrintOp> texts = opsOf(PrintOp::Text);
  ASSERT_EQ(static_cast<int>(boxes.size()), 4 * rows);
  ASSERT_EQ(texts.size(), boxes.size());
  const double offsetsX[] = {1, -15, -31, -47};
  for (int j = 0; j < 4; ++j) {
    EXPECT_DOUBLE_EQ(texts[j].x1, 0);
    EXPECT_DOUBLE_EQ(texts[j].y1, 0);
    EXPECT_NEAR(boxes[j].x1, offsetsX[j] * 572, 1e-6) << j;
    EXPECT_NEAR(boxes[j].y1, 572, 1e-6);
  }
  if (rows > 1) {
    EXPECT_NEAR(boxes[4].y1, (1 - 23) * 572, 1e-6);
  }
  // The last page's offsets stay.
  EXPECT_FLOAT_EQ(ds.rPageOffsetX, -47);
}

TEST_F(PrintPlans, BlackAndColourPages) {
  ps.rCurPosition = 320;
  ps.iScale = 10;  // one page: 5.8 cm wide
  ps.iColorAnswer = kAnswerNo;
  ps.bColor = false;
  ASSERT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Printed);
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.count(PrintOp::Circle), 0);
  // Frame box, waterline, centre line and seam line solid; the diagonals and
  // the grid dotted; all in black.
  const std::vector<PrintOp> lines = opsOf(PrintOp::Line);
  ASSERT_GE(lines.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(lines[i].dotted) << i;
  EXPECT_TRUE(lines[3].dotted);
  EXPECT_TRUE(lines[4].dotted);
  for (const auto& o : printer.ops) EXPECT_EQ(o.colour, 0);
  EXPECT_FALSE(printer.dotted);  // solid again afterwards

  printer.ops.clear();
  printer.jobs.clear();
  ps.iColorAnswer = kAnswerYes;
  ps.bColor = true;
  ASSERT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Printed);
  const std::vector<PrintOp> circles = opsOf(PrintOp::Circle);
  ASSERT_EQ(circles.size(), 6u);
  // Radii 5 and 10 cm of the drawing: the same on paper at every scale.
  EXPECT_NEAR(circles[0].x2, 5 * 572, 1e-6);
  EXPECT_NEAR(circles[1].x2, 10 * 572, 1e-6);
  for (const auto& c : circles) EXPECT_EQ(c.colour, colour::kYellow);
  EXPECT_EQ(opsOf(PrintOp::Box)[0].colour, colour::kMagenta);
  for (const auto& l : opsOf(PrintOp::Line)) EXPECT_FALSE(l.dotted);
}

TEST_F(PrintPlans, FrameReferenceLinesAndCirclesUnderATallHatch) {
  // Station 320 at 1/4 fits one page; a hatch over it stands 8 cm above the
  // deck peak, so the frame's top edge is the hatch top, not the peak.
  float pos = 320;
  GetSectionPrintDims(ds, ps.ss, pos, 1);
  ds.iHatch1Pos = 320;
  ds.rHatch1Ht = ps.ss.rPeakHt + 8;
  ds.rHatch1Radius = 20;
  ds.rHatch1Slope = sng(kPi / 3);
  ps.rCurPosition = 320;
  ps.iScale = 4;
  ps.iColorAnswer = kAnswerYes;
  ps.bColor = true;
  ASSERT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Printed);
  ASSERT_EQ(printer.jobs.size(), 1u);
  const StationSection& s = ps.ss;
  ASSERT_FLOAT_EQ(s.rWaterlineY, s.rPeakHt + 2);  // (peak + 8) / 4 at 1/4

  // Drawing cm to page twips on the first page (offsets 1 cm).
  const auto T = [](double c) { return (c + 1.0) * 572; };
  const double fw = s.rFrameWidth, wy = s.rWaterlineY, cx = fw / 2;
  const double keelY = wy + s.rDepth, seamY = wy - s.rSeamHt, peakY = wy - s.rPeakHt;
  struct Expected {
    const char* what;
    PrintOp::Kind kind;
    double x1, y1, x2, y2;
    int32_t colour;
  };
  const Expected frame[] = {
      {"frame box", PrintOp::Box, 0, 0, fw, keelY, colour::kMagenta},
      {"waterline", PrintOp::Line, 0, wy, fw, wy, colour::kBlue},
      {"centre line", PrintOp::Line, cx, 0, cx, s.rFrameHt, colour::kBlue},
      {"seam line", PrintOp::Line, 0, seamY, fw, seamY, colour::kRed},
      {"first diagonal", PrintOp::Line, 0, peakY, fw, keelY, colour::kRed},
      {"second diagonal", PrintOp::Line, 0, keelY, fw, peakY, colour::kRed},
  };
  ASSERT_GT(printer.ops.size(), 7u);
  ASSERT_EQ(printer.ops[0].kind, PrintOp::Text);
  for (size_t i = 0; i < std::size(frame); ++i) {
    const Expected& e = frame[i];
    const PrintOp& o = printer.ops[1 + i];
    SCOPED_TRACE(e.what);
    EXPECT_EQ(o.kind, e.kind);
    EXPECT_NEAR(o.x1, T(e.x1), 1e-3);
    EXPECT_NEAR(o.y1, T(e.y1), 1e-3);
    EXPECT_NEAR(o.x2, T(e.x2), 1e-3);
    EXPECT_NEAR(o.y2, T(e.y2), 1e-3);
    EXPECT_EQ(o.colour, e.colour);
  }
  // The first diagonal starts below the frame's top edge, at the peak.
  EXPECT_GT(printer.ops[5].y1, T(0) + 572);

  // The grid above the waterline stops below the peak, not the hatch top.
  int dry = 0;
  for (const auto& o : printer.ops)
    if (o.kind == PrintOp::Line && o.colour == colour::kGreen && o.y1 == o.y2) {
      ++dry;
      EXPECT_GT(o.y1, T(peakY));
    }
  EXPECT_EQ(dry, std::max(0, cint(s.rPeakHt - 1.0) / 2));

  // Radii 5 and 10 round the waterline centre, then the left and the right
  // seam point.
  const std::vector<PrintOp> circles = opsOf(PrintOp::Circle);
  ASSERT_EQ(circles.size(), 6u);
  const double centres[3][2] = {{cx, wy}, {cx - s.rSeamWidth / 2.0, seamY}, {cx + s.rSeamWidth / 2.0, seamY}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(circles[i].x1, T(centres[i / 2][0]), 1e-3);
    EXPECT_NEAR(circles[i].y1, T(centres[i / 2][1]), 1e-3);
    EXPECT_NEAR(circles[i].x2, (i % 2 ? 10 : 5) * 572.0, 1e-6);
  }
}

TEST_F(PrintPlans, GridLinesAreTwoCentimetresApartAtEveryScale) {
  for (int16_t N : {1, 3}) {
    printer.ops.clear();
    ps.rCurPosition = 320;
    ps.iScale = N;
    ps.iColorAnswer = kAnswerYes;
    ps.bColor = true;
    ASSERT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Printed);
    const StationSection& s = ps.ss;
    // First page only: lines up to the first deck or hull outline.
    std::vector<double> wet, dry, right;
    const double wy = (s.rWaterlineY + 1.0) * 572;
    const double cx = (s.rFrameWidth / 2 + 1.0) * 572;
    for (const auto& o : printer.ops) {
      if (o.kind == PrintOp::Text && !wet.empty()) break;
      if (o.kind != PrintOp::Line) continue;
      if (o.colour == colour::kCyan) wet.push_back(o.y1 - wy);
      if (o.colour == colour::kGreen && o.y1 == o.y2) dry.push_back(wy - o.y1);
      if (o.colour == colour::kGreen && o.x1 == o.x2 && o.x1 > cx) right.push_back(o.x1 - cx);
    }
    SCOPED_TRACE(N);
    ASSERT_EQ(static_cast<int>(wet.size()), std::max(0, cint(s.rDepth - 1.0) / 2));
    ASSERT_EQ(static_cast<int>(dry.size()), std::max(0, cint(s.rPeakHt - 1.0) / 2));
    ASSERT_EQ(static_cast<int>(right.size()), std::max(0, cint(s.rSeamWidth / 2 - 1.0) / 2));
    for (size_t k = 0; k < wet.size(); ++k) EXPECT_NEAR(wet[k], 2 * (k + 1) * 572.0, 0.01);
    for (size_t k = 0; k < right.size(); ++k) EXPECT_NEAR(right[k], 2 * (k + 1) * 572.0, 0.01);
  }
}

TEST_F(PrintPlans, TipsAndCancelPrintNothing) {
  ps.iColorAnswer = kAnswerNo;
  for (float s : {0.0f, 500.0f, 600.0f, -1.0f}) {
    ps.rCurPosition = s;
    EXPECT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Skipped) << s;
  }
  ps.rCurPosition = 320;
  ps.iColorAnswer = kAnswerCancel;
  EXPECT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Skipped);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(PrintPlans, RampedWaterAngleIsTheSameAtEveryScale) {
  // Anchors as the cross-section screen's opening leaves them.
  ds.iATSBowPos = 40;
  ds.rATSBowAngle = 1.0f;
  ds.iATSSternPos = 480;
  ds.rATSSternAngle = 1.1f;
  const float station = 25;  // near the entry: area below rATS
  ASSERT_LT(rAreaAtPoint(ds, station), ds.rATS);
  const float expected =
      sng(1.0 + (static_cast<double>(ds.rEndWaterAngle) - 1.0) * (40 - 25.0) / 40);
  for (int16_t N : {1, 5}) {
    ps.rCurPosition = station;
    ps.iScale = N;
    ps.iColorAnswer = kAnswerNo;
    ASSERT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Printed);
    EXPECT_NEAR(ps.ss.rWaterAng, expected, 1e-6) << N;
  }
}

// ---------------------------------------------------------------- the button

TEST_F(PrintPlans, NoSelection) {
  ps.iStart = -1;
  PrintGraphicCrossSections(ds, ps);
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"No cross-section has been selected for printing"});
  EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(PrintPlans, ColourQuestionAndTheWalk) {
  ps.iStart = 100;
  ps.iStop = 330;
  ps.iSkip = 100;
  ps.iScale = 20;  // one page per station
  svc.messages.answers = {MsgResult::No};
  PrintGraphicCrossSections(ds, ps);
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  const MessageRequest& q = svc.messages.shown[0];
  EXPECT_EQ(q.text, "Color Printer?");
  EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(q.title, "Strakewright");
  EXPECT_EQ(printer.jobs, (std::vector<std::string>{"Cross Section 100", "Cross Section 200",
                                                   "Cross Section 300", "Cross Section 330"}));
  EXPECT_EQ(ps.iColorAnswer, kAnswerNo);
  EXPECT_FALSE(ps.bColor);
  EXPECT_FLOAT_EQ(ps.rCurPosition, 330);
}

TEST_F(PrintPlans, SingleStationQuestionTitleAndCancel) {
  ps.iStart = 250;
  ps.iStop = 250;
  ps.bColor = true;
  svc.messages.answers = {MsgResult::Cancel};
  PrintGraphicCrossSections(ds, ps);
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  EXPECT_EQ(svc.messages.shown[0].title, "Printer Type");
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(ps.bColor);  // Cancel leaves the colour as it was
  EXPECT_EQ(ps.iColorAnswer, kAnswerCancel);
}

TEST_F(PrintPlans, SingleTipStationPrintsNothingSilently) {
  ps.iStart = 0;
  ps.iStop = 0;
  svc.messages.answers = {MsgResult::Yes};
  PrintGraphicCrossSections(ds, ps);
  EXPECT_EQ(svc.messages.shown.size(), 1u);  // the question only
  EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(PrintPlans, PrinterFailureIsReportedOnceAndStopsTheRun) {
  struct Case {
    int failFrom;
    bool atStart;
    int jobs;
  };
  for (const Case& c : {Case{1, true, 1}, Case{2, false, 2}}) {
    FailingPrinter bad(c.failFrom, c.atStart);
    ds.services.printer = &bad;
    svc.messages.shown.clear();
    ps.iStart = 100;
    ps.iStop = 300;
    ps.iSkip = 100;
    ps.iScale = 20;
    svc.messages.answers = {MsgResult::No};
    PrintGraphicCrossSections(ds, ps);
    EXPECT_EQ(static_cast<int>(bad.jobs.size()), c.jobs);
    ASSERT_EQ(svc.messages.shown.size(), 2u);
    EXPECT_NE(svc.messages.shown[1].text.find("could not print"), std::string::npos);
  }
  ds.services.printer = nullptr;
  svc.messages.shown.clear();
  svc.messages.answers = {MsgResult::No};
  PrintGraphicCrossSections(ds, ps);
  ASSERT_EQ(svc.messages.shown.size(), 2u);
  EXPECT_EQ(svc.messages.shown[1].text, "No printer is available. Nothing was printed.");
}

// A seam width no screen allows, from a file: the print ends after its 64
// columns, and no page carries more grid than the tiles can show.
TEST_F(PrintPlans, HugeFrameFromAFilePrintsBoundedPages) {
  ds.rMaxSeamWidth = 1e6f;
  ds.rMaxWatWidth = 1e6f;
  ps.iScale = 99;
  ps.rCurPosition = 320;
  ps.iColorAnswer = kAnswerNo;
  ASSERT_EQ(PrintCrossSection(ds, ps), PrintOutcome::Printed);
  EXPECT_GT(ps.ss.rFrameWidth, 10000.0f);
  EXPECT_EQ(printer.jobs.size(), 64u);
  EXPECT_LT(printer.ops.size(), 64u * 5000u);
}
