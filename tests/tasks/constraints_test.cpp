// The constraints screen's rules and diagrams, without the screen.
#include "workbench/constraints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "model/colours.h"
#include "model/min_widths.h"
#include "model/numeric.h"
#include "support/design_fixture.h"
#include "support/recording_surface.h"

namespace {

using namespace sw;
using swtest::DrawOp;

class ConstraintsTest : public swtest::DesignFixture {};

TEST_F(ConstraintsTest, OpeningTurnsUnsetAnglesIntoNoLimit) {
  ds.rMaxWaterAngle = 0;
  ds.rMaxKeelAngle = sng(60 * kDegToRad);
  ds.rMinKeelWidth = 2.5f;
  ds.rMinSeamWidth = 11;
  ds.rATS = 15;
  const ConstraintsTexts t = OpenConstraints(ds);
  EXPECT_EQ(ds.rMaxWaterAngle, 1.5707964f);
  EXPECT_EQ(t.maxWat, "90");
  EXPECT_EQ(t.maxKeel, "60");
  EXPECT_EQ(ds.rMaxKeelAngle, sng(60 * kDegToRad));
  EXPECT_EQ(t.minKeel, "2.5");
  EXPECT_EQ(t.minSeam, "11");
  EXPECT_EQ(t.areaTooSmall, "15");
}

TEST_F(ConstraintsTest, AngleBoxHoldsSixtyToNinetyWholeDegrees) {
  struct Case {
    std::string typed, shown;
    double degrees;
  };
  const Case cases[] = {
      {"59", "60", 60}, {"95", "90", 90}, {"75", "75", 75}, {"60", "60", 60},
      {"0", "60", 60},  {"7", "60", 60},  {"90", "90", 90},
  };
  for (const Case& c : cases) {
    float angle = 1.0f;
    std::string box = c.typed;
    CommitMaxAngle(box, angle);
    EXPECT_EQ(box, c.shown) << c.typed;
    EXPECT_EQ(angle, sng(c.degrees * kPi / 180)) << c.typed;
  }
  // An empty box has no reading: the angle stays and is written back.
  float angle = sng(72 * kDegToRad);
  std::string box;
  CommitMaxAngle(box, angle);
  EXPECT_EQ(angle, sng(72 * kDegToRad));
  EXPECT_EQ(box, "72");
}

TEST_F(ConstraintsTest, MinimumSeamWidthRules) {
  ASSERT_EQ(ds.rMaxSeamWidth, 58.0f);
  struct Case {
    std::string typed;
    float keelBefore;
    float seam, keel;
    unsigned shown;
  };
  const Case cases[] = {
      {"12", 0, 11, 0, kMinWidthSeamBox},  // above 11.6: the whole part of it
      {"11.5", 0, 11.5f, 0, kMinWidthSeamBox},
      {"0.05", 0, 0.1f, 0, kMinWidthSeamBox},
      {".", 4, 0, 0, kMinWidthSeamBox | kMinWidthKeelBox},  // drags the keel down
      {"", 4, 0, 0, kMinWidthSeamBox | kMinWidthKeelBox},
      {"3", 4, 3, 3, kMinWidthSeamBox | kMinWidthKeelBox},
      {"6", 4, 6, 4, kMinWidthSeamBox},
      {"1.2.", 4, 7, 4, kMinWidthSeamBox},  // no reading: the width stays
  };
  for (const Case& c : cases) {
    ds.rMinSeamWidth = 7;
    ds.rMinKeelWidth = c.keelBefore;
    EXPECT_EQ(MinSeamWidthRule(ds, c.typed), c.shown) << c.typed;
    EXPECT_EQ(ds.rMinSeamWidth, c.seam) << c.typed;
    EXPECT_EQ(ds.rMinKeelWidth, c.keel) << c.typed;
  }
}

TEST_F(ConstraintsTest, MinimumKeelWidthRules) {
  ASSERT_EQ(ds.rMaxWatWidth, 53.0f);
  const KeelWidthLimits k = ConstraintsKeelLimits(ds);
  EXPECT_EQ(k.limit, 10.6f);
  EXPECT_EQ(k.capped, 10.0f);
  struct Case {
    std::string typed;
    float keel, seam;
    unsigned shown;
  };
  const Case cases[] = {
      {"8", 8, 8, kMinWidthKeelBox | kMinWidthSeamBox},  // raises the seam width 5
      {"11", 10, 10, kMinWidthKeelBox | kMinWidthSeamBox},
      {"4", 4, 5, kMinWidthKeelBox},
      {"0.05", 0.1f, 5, kMinWidthKeelBox},
      {"", 0, 5, 0},  // the box keeps what was typed, the seam is not touched
      {".", 0, 5, 0},
      {"..", 3, 5, kMinWidthKeelBox},  // no reading: the width stays
  };
  for (const Case& c : cases) {
    ds.rMinSeamWidth = 5;
    ds.rMinKeelWidth = 3;
    EXPECT_EQ(MinKeelWidthRule(ds, c.typed, k.limit, k.capped), c.shown) << c.typed;
    EXPECT_EQ(ds.rMinKeelWidth, c.keel) << c.typed;
    EXPECT_EQ(ds.rMinSeamWidth, c.seam) << c.typed;
  }
}

TEST_F(ConstraintsTest, AreaTooSmallIsHeldToNinetyNine) {
  for (const auto& [typed, stored, shown] : std::vector<std::tuple<std::string, float, std::string>>{
           {"99", 99, "99"}, {"150", 99, "99"}, {"0", 0, "0"}, {"", 15, "15"}, {"07", 7, "7"}}) {
    ds.rATS = 15;
    std::string box = typed;
    CommitAreaTooSmall(ds, box);
    EXPECT_EQ(ds.rATS, stored) << typed;
    EXPECT_EQ(box, shown) << typed;
  }
}

TEST_F(ConstraintsTest, AddedAngleReachesTheBarWholeAndInRange) {
  EXPECT_EQ(AddAngleBarValue(0), 0);
  EXPECT_EQ(AddAngleBarValue(9), 9);
  EXPECT_EQ(AddAngleBarValue(2.9995f), 3);  // Int(angle + 0.001)
  EXPECT_EQ(AddAngleBarValue(3.5f), 3);
  EXPECT_EQ(AddAngleBarValue(12), 9);
  EXPECT_EQ(AddAngleBarValue(-4), 0);
  EXPECT_EQ(AddAngleBarValue(std::numeric_limits<float>::quiet_NaN()), 0);
}

// The lines of one colour, in the order drawn.
std::vector<DrawOp> linesIn(const swtest::RecordingSurface& s, int colour) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : s.ops)
    if (op.kind == DrawOp::Line && op.colour == colour) out.push_back(op);
  return out;
}

// Angle of a line from the horizontal, degrees.
double fromHorizontal(const DrawOp& l) {
  return arcTangent(std::abs(l.d - l.b) / std::abs(l.c - l.a)) * kRadToDeg;
}

TEST_F(ConstraintsTest, MaxAngleDiagramDrawsTheLimits) {
  const double W = 10725, H = 4635;
  swtest::RecordingSurface s;
  DrawMaxAngleDiagram(s, W, H, sng(60 * kDegToRad), sng(70 * kDegToRad));
  ASSERT_GE(s.ops.size(), 3u);
  EXPECT_EQ(s.ops[0].kind, DrawOp::Filled);
  EXPECT_EQ(s.ops[0].colour, colour::kTeal);
  EXPECT_DOUBLE_EQ(s.ops[0].b, 0.1 * H);
  EXPECT_EQ(s.ops[1].kind, DrawOp::Box);
  EXPECT_EQ(s.ops[1].colour, colour::kYellow);

  // The red sides leave the waterline at the box's top corners and meet it
  // at the water angle, running down and inwards to the bottom edge.
  const auto red = linesIn(s, colour::kRed);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_DOUBLE_EQ(red[0].a, 0.05 * W);
  EXPECT_DOUBLE_EQ(red[0].b, 0.1 * H);
  EXPECT_DOUBLE_EQ(red[0].d, H);
  EXPECT_GT(red[0].c, red[0].a);
  EXPECT_NEAR(fromHorizontal(red[0]), 60, 1e-4);
  EXPECT_DOUBLE_EQ(red[1].a, W - 0.05 * W);
  EXPECT_DOUBLE_EQ(red[1].c, W - red[0].c);
  EXPECT_NEAR(fromHorizontal(red[1]), 60, 1e-4);

  // The blue V from the keel point makes the keel angle with the centre line.
  const auto blue = linesIn(s, colour::kBlue);
  ASSERT_EQ(blue.size(), 2u);
  for (const DrawOp& b : blue) {
    EXPECT_DOUBLE_EQ(b.a, W / 2);
    EXPECT_DOUBLE_EQ(b.b, H - 0.1 * H);
    EXPECT_LT(b.d, b.b);
    EXPECT_NEAR(90 - fromHorizontal(b), 70, 1e-4);
  }
  EXPECT_DOUBLE_EQ(blue[0].c, 0);
  EXPECT_DOUBLE_EQ(blue[1].c, W);

  // No limit: vertical sides and a flat bottom.
  s.clear();
  DrawMaxAngleDiagram(s, W, H, kHalfPiF, kHalfPiF);
  for (const DrawOp& r : linesIn(s, colour::kRed)) EXPECT_NEAR(r.c, r.a, 1e-3);
  for (const DrawOp& b : linesIn(s, colour::kBlue)) EXPECT_NEAR(b.d, b.b, 1e-3);
}

TEST_F(ConstraintsTest, AddAngleDiagramLeansTheGreenSideByTheAddedAngle) {
  const double W = 1485, H = 1590;
  for (float add : {0.0f, 4.0f, 9.0f}) {
    swtest::RecordingSurface s;
    DrawAddAngleDiagram(s, W, H, add);
    ASSERT_FALSE(s.ops.empty());
    EXPECT_EQ(s.ops[0].kind, DrawOp::Filled);
    EXPECT_DOUBLE_EQ(s.ops[0].b, H / 2);
    const auto white = linesIn(s, colour::kWhite);
    const auto green = linesIn(s, colour::kGreen);
    const auto black = linesIn(s, colour::kBlack);
    ASSERT_EQ(white.size(), 1u);
    ASSERT_EQ(green.size(), 1u);
    ASSERT_EQ(black.size(), 1u);
    // Both start at the waterline point and end at the same depth.
    EXPECT_DOUBLE_EQ(green[0].a, white[0].a);
    EXPECT_DOUBLE_EQ(green[0].b, white[0].b);
    EXPECT_DOUBLE_EQ(green[0].d, white[0].d);
    const double whiteFromVertical = 90 - fromHorizontal(white[0]);
    const double greenFromVertical = 90 - fromHorizontal(green[0]);
    EXPECT_NEAR(greenFromVertical - whiteFromVertical, add, 1e-9) << add;
    // The white line continues the black topside.
    EXPECT_NEAR(90 - fromHorizontal(black[0]), whiteFromVertical, 1e-9);
    int circles = 0;
    for (const DrawOp& op : s.ops)
      if (op.kind == DrawOp::Circle) {
        ++circles;
        EXPECT_EQ(op.colour, colour::kRed);
        EXPECT_DOUBLE_EQ(op.c, H / 32);
      }
    EXPECT_EQ(circles, 2);
  }
}

}  // namespace
