#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"
#include "shapes/side_straight.h"
#include "side_test_support.h"

namespace {

using swtest::DrawOp;
using swtest::SideBench;

struct Pt {
  double x, y;
};

Pt arcPoint(const DrawOp& arc, double angle) {
  return {arc.a + arc.c * std::cos(angle), arc.b - arc.c * std::sin(angle)};
}

void expectNear(Pt p, double x, double y, double tol, const char* what) {
  EXPECT_NEAR(p.x, x, tol) << what;
  EXPECT_NEAR(p.y, y, tol) << what;
}

std::vector<DrawOp> leftHalf(const swtest::RecordingSurface& s, double cx) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : s.ops)
    if (op.a < cx) out.push_back(op);
  return out;
}

void draw(SideBench& b, float seamWidth, float watWid, bool printer = false,
          int32_t colour = sw::colour::kYellow) {
  if (printer)
    sw::DrawSideStraight(b.env, b.ss.rSeamHt, seamWidth, watWid, colour, true);
  else
    sw::DrawSideStraight(b.env, b.ss.rSeamHt, seamWidth, watWid, colour);
}

// Default radii on a Generic-like station: two fillets joined by the flank,
// the seam fillet leaving S vertically, the waterline fillet ending at W.
TEST(StraightSide, NormalCaseJoinsSeamFilletFlankAndWaterlineFillet) {
  SideBench b;
  draw(b, 58, 53);
  ASSERT_EQ(b.surf.ops.size(), 6u);
  EXPECT_EQ(b.surf.count(DrawOp::Arc), 4);
  const auto left = leftHalf(b.surf, 40);
  ASSERT_EQ(left.size(), 3u);
  const DrawOp &c1 = left[0], &c2 = left[1], &flank = left[2];
  // Waterline fillet: inboard and above W, from T1 round to W.
  EXPECT_GT(c1.start, sw::kPi);
  expectNear(arcPoint(c1, c1.end), 40 - 26.5, 30, 1e-5, "waterline fillet ends at W");
  // Seam fillet from S down to T2.
  EXPECT_DOUBLE_EQ(c2.start, sw::kPi);
  expectNear(arcPoint(c2, c2.start), 40 - 29, 15, 1e-6, "seam fillet starts at S");
  // The flank runs from the end of the seam fillet to the start of the
  // waterline fillet.
  expectNear(arcPoint(c2, c2.end), flank.a, flank.b, 1e-5, "T2");
  expectNear(arcPoint(c1, c1.start), flank.c, flank.d, 1e-5, "T1");
  // The flank is tangent to both (equal radii): perpendicular to the radii.
  const double fx = flank.c - flank.a, fy = flank.d - flank.b;
  EXPECT_NEAR(fx * (flank.a - c2.a) + fy * (flank.b - c2.b), 0, 1e-4);
  EXPECT_NEAR(fx * (flank.c - c1.a) + fy * (flank.d - c1.b), 0, 1e-4);
  for (const auto& op : b.surf.ops) EXPECT_EQ(op.colour, sw::colour::kYellow);
}

TEST(StraightSide, NoWaterlineFilletMeansTheFlankMeetsW) {
  SideBench b;
  b.ds.rFairCircleWL = 0;
  draw(b, 58, 53);
  const auto left = leftHalf(b.surf, 40);
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(left[0].kind, DrawOp::Arc);
  ASSERT_EQ(left[1].kind, DrawOp::Line);
  expectNear(arcPoint(left[0], left[0].end), left[1].a, left[1].b, 1e-5, "T2");
  EXPECT_DOUBLE_EQ(left[1].c, 40 - 26.5);
  EXPECT_DOUBLE_EQ(left[1].d, 30);
}

TEST(StraightSide, SeamInsideTheWaterlineFilletDrawsPlainLines) {
  SideBench screen;
  draw(screen, 40, 53);
  ASSERT_EQ(screen.surf.ops.size(), 2u);
  EXPECT_EQ(screen.surf.ops[0].a, 40 - 20);
  EXPECT_EQ(screen.surf.ops[0].c, 40 - 26.5);
  EXPECT_TRUE(screen.svc.messages.shown.empty());

  // On paper the same station also says so, once.
  SideBench paper(true);
  draw(paper, 40, 53, true, 0);
  EXPECT_EQ(paper.surf.ops.size(), 2u);
  EXPECT_EQ(paper.svc.messages.texts(), std::vector<std::string>{"BugCatch"});
}

// A steep water angle under a wide flare: the flank is flatter than the
// water angle and turns down into it round an outboard waterline fillet.
TEST(StraightSide, FlatFlankTurnsDownRoundAnOutboardFillet) {
  SideBench b;
  b.ss.rWaterAng = 1.5f;
  draw(b, 58, 20);
  const auto left = [&] {
    std::vector<DrawOp> l;
    for (size_t i = 0; i < 3; ++i) l.push_back(b.surf.ops[i]);  // left half first
    return l;
  }();
  ASSERT_EQ(b.surf.ops.size(), 6u);
  const DrawOp &c2 = left[0], &c1 = left[1], &flank = left[2];
  ASSERT_EQ(c1.kind, DrawOp::Arc);
  EXPECT_GT(c1.b, 30);  // centre below the waterline
  EXPECT_LT(c1.a, 30);  // and outboard of W
  expectNear(arcPoint(c2, c2.start), 11, 15, 1e-6, "S");
  expectNear(arcPoint(c1, c1.start), 30, 30, 1e-5, "W");
  expectNear(arcPoint(c2, c2.end), flank.a, flank.b, 1e-5, "T2");
  expectNear(arcPoint(c1, c1.end), flank.c, flank.d, 1e-5, "T1");
  EXPECT_TRUE(swtest::allFinite(b.surf));
}

// A water angle within 0.0001 of vertical is taken as vertical: the
// outboard waterline fillet starts at angle 0.
TEST(StraightSide, NearlyVerticalWaterAngleStartsTheFilletAtZero) {
  SideBench b;
  b.ss.rWaterAng = 1.5707f;
  draw(b, 58, 53);
  ASSERT_EQ(b.surf.ops.size(), 6u);
  EXPECT_EQ(b.surf.ops[1].kind, DrawOp::Arc);
  EXPECT_EQ(b.surf.ops[1].start, 0.0);
  EXPECT_NEAR(b.surf.ops[4].end, sw::kPi, 1e-12);  // its mirror ends at pi
}

// Large fillets on a low flared side: the outboard fillet circles overlap and
// have no inner tangent. The side is drawn as plain lines, never with NaN.
TEST(StraightSide, OverlappingFilletsFallBackToPlainLines) {
  SideBench b;
  b.ds.rFairCircle = 10;
  b.ds.rFairCircleWL = 10;
  b.ss.rWaterAng = 1.5f;
  b.ss.rSeamHt = 5;
  draw(b, 58, 20);
  EXPECT_TRUE(swtest::allFinite(b.surf));
  ASSERT_EQ(b.surf.ops.size(), 2u);
  EXPECT_DOUBLE_EQ(b.surf.ops[0].a, 11);
  EXPECT_DOUBLE_EQ(b.surf.ops[0].b, 25);
  EXPECT_DOUBLE_EQ(b.surf.ops[0].c, 30);
  EXPECT_DOUBLE_EQ(b.surf.ops[0].d, 30);
}

TEST(StraightSide, ZeroOrNegativeRadiiStayFinite) {
  for (float r2 : {0.0f, -1.0f, 1.0f}) {
    for (float r1 : {0.0f, -2.0f, 1.0f}) {
      for (float angle : {0.3f, 1.2f, 1.5707964f}) {
        for (float watWid : {53.0f, 20.0f, 58.0f, 60.0f}) {
          SideBench b;
          b.ds.rFairCircle = r2;
          b.ds.rFairCircleWL = r1;
          b.ss.rWaterAng = angle;
          draw(b, 58, watWid);
          EXPECT_TRUE(swtest::allFinite(b.surf)) << r1 << " " << r2 << " " << angle;
          for (const auto& op : b.surf.ops) {
            if (op.kind == DrawOp::Arc) {
              EXPECT_GE(op.c, 0);
            }
          }
        }
      }
    }
  }
}

TEST(StraightSide, PrinterUsesTheSeamRadiusForBothFilletsDividedByN) {
  SideBench p(true);
  p.ss.iScale = 2;
  p.ds.rFairCircle = 2;
  p.ds.rFairCircleWL = 5;
  draw(p, 58, 53, true, 0);
  ASSERT_EQ(p.surf.count(DrawOp::Arc), 4);
  for (const auto& op : p.surf.ops) {
    if (op.kind == DrawOp::Arc) {
      EXPECT_DOUBLE_EQ(op.c, 1.0);
    }
    EXPECT_EQ(op.colour, 0);
  }
}

TEST(StraightSide, KeelAboveWaterWithoutKeelWidthRunsStraightToTheSeam) {
  SideBench b;
  b.ss.rDepth = -3;
  b.ds.rMinKeelWidth = 0;
  draw(b, 58, 10);
  const auto& ops = b.surf.ops;
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_TRUE(swtest::isDot(ops[0]));
  EXPECT_DOUBLE_EQ(ops[0].a, 35);
  EXPECT_DOUBLE_EQ(ops[0].b, 27);
  // LineTo from the dot (the current point) to the seam point.
  EXPECT_EQ(ops[1].kind, DrawOp::LineTo);
  EXPECT_DOUBLE_EQ(ops[1].a, 35);
  EXPECT_DOUBLE_EQ(ops[1].c, 11);
  EXPECT_DOUBLE_EQ(ops[1].d, 15);
  EXPECT_DOUBLE_EQ(ops[2].a, 45);
  EXPECT_DOUBLE_EQ(ops[3].a, 45);
  EXPECT_DOUBLE_EQ(ops[3].c, 69);
}

TEST(StraightSide, KeelLineColourAndWidth) {
  struct Row {
    bool printer;
    int16_t movie;
    float seamWidth, minKeel;
    int32_t keelColour;
    double kh;
  };
  const int32_t y = sw::colour::kYellow;
  for (const Row& r : {Row{false, 0, 58, 6, sw::colour::kMagenta, 3},
                       Row{false, 1, 58, 6, y, 3},  // a movie frame: the frame's colour
                       Row{true, 0, 58, 6, y, 3},
                       Row{false, 0, 20, 14, sw::colour::kMagenta, 7},  // screen keeps kh <= sh
                       Row{true, 0, 20, 14, y, 5},                      // printer: 2 kh > sh
                       Row{false, 0, 20, 22, sw::colour::kMagenta, 5}}) {
    SideBench b(r.printer);
    b.ss.rDepth = -3;
    b.ds.rMinKeelWidth = r.minKeel;
    b.ds.bMovieMode = r.movie;
    draw(b, r.seamWidth, 10, r.printer, y);
    const auto& ops = b.surf.ops;
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_DOUBLE_EQ(ops[0].a, 40 - r.kh);
    EXPECT_DOUBLE_EQ(ops[0].c, 40 + r.kh);
    EXPECT_DOUBLE_EQ(ops[0].b, 27);
    EXPECT_EQ(ops[0].colour, r.keelColour);
    EXPECT_EQ(ops[1].colour, y);
    EXPECT_DOUBLE_EQ(ops[1].a, 40 - r.seamWidth / 2);
    EXPECT_DOUBLE_EQ(ops[1].c, 40 - r.kh);
  }
}

}  // namespace
