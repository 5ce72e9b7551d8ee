/*
 * Exercises the code the topside families share: walking a cubic as chords, picking a drawer from
 * iSideShape, mirroring strokes about the centre line and limiting the keel half-width. The
 * drawing tests run a drawer against a recording surface and then inspect the list of recorded
 * operations, with SideBench supplying the design, station record and context. Screen and paper
 * take separate entry points, DrawSides and PrintSides, so several tests run the same station
 * through both. The evaluator test depends on call order, because the underwater function must
 * store its solved water angle in the station record before the topside heights are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/curves.h"
#include "model/numeric.h"
#include "section/underwater_offset.h"
#include "shapes/chords.h"
#include "shapes/side_bezier.h"
#include "shapes/side_circle.h"
#include "shapes/side_hollow.h"
#include "shapes/side_straight.h"
#include "shapes/sides.h"
#include "side_test_support.h"
#include "support/recording_surface.h"

namespace {

using sw::CubicCurve;
using sw::CurvePoint;

TEST(CubicChords, TwentyParameterValuesThenClosingChord) {
  const CubicCurve c{{0, 0}, {1, 3}, {4, 5}, {6, 2}};
  std::vector<std::pair<CurvePoint, CurvePoint>> chords;
  const int n = sw::ForEachCubicChord(c, [&](CurvePoint a, CurvePoint b) { chords.push_back({a, b}); });
  // Twenty chords come from the parameter values 0, 0.05, up to about 0.95, and one more closes
  // the curve at P3.
  ASSERT_EQ(n, 21);
  ASSERT_EQ(chords.size(), 21u);
  // t = 0 gives a zero-length chord at P0.
  EXPECT_DOUBLE_EQ(chords[0].first.x, 0);
  EXPECT_DOUBLE_EQ(chords[0].second.x, 0);
  EXPECT_DOUBLE_EQ(chords[0].second.y, 0);
  // The twentieth value of t is 0.95 (as accumulated in single precision).
  float t = 0;
  // Repeats the walker's own rounding: nineteen additions, each cut back to single precision.
  // Computing 19 * 0.05 directly could differ in the last bits, and the comparison with chords[19]
  // below allows almost no difference.
  for (int i = 0; i < 19; ++i) t = sw::sng(double(t) + double(0.05f));
  const CurvePoint p95 = c.at(t);
  EXPECT_DOUBLE_EQ(chords[19].second.x, p95.x);
  EXPECT_NEAR(t, 0.95, 1e-6);
  // The closing chord ends exactly at P3 and chords are joined end to start.
  EXPECT_DOUBLE_EQ(chords[20].second.x, 6);
  EXPECT_DOUBLE_EQ(chords[20].second.y, 2);
  for (size_t i = 1; i < chords.size(); ++i) {
    EXPECT_DOUBLE_EQ(chords[i].first.x, chords[i - 1].second.x);
    EXPECT_DOUBLE_EQ(chords[i].first.y, chords[i - 1].second.y);
  }
}

// The expected values are the Bernstein sum written out with the control points as literals,
// independent of how at() evaluates the curve. At t = 0.5 the weights are 0.125, 0.375, 0.375 and
// 0.125, so x = 0.125 + 1.125 - 1.5 + 0.75 = 0.5.
TEST(CubicChords, PowerFormMatchesBernsteinForm) {
  const CubicCurve c{{1, -2}, {3, 7}, {-4, 5}, {6, 0.5}};
  for (double t : {0.0, 0.2, 0.5, 0.8, 1.0}) {
    const double u = 1 - t;
    const double bx = u * u * u * 1 + 3 * u * u * t * 3 + 3 * u * t * t * -4 + t * t * t * 6;
    const double by = u * u * u * -2 + 3 * u * u * t * 7 + 3 * u * t * t * 5 + t * t * t * 0.5;
    EXPECT_NEAR(c.at(t).x, bx, 1e-12) << t;
    EXPECT_NEAR(c.at(t).y, by, 1e-12) << t;
  }
}

TEST(CubicChords, DegenerateStepsStillEnd) {
  const CubicCurve c{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  auto none = [](CurvePoint, CurvePoint) {};
  // A zero or negative step could never carry t to the end, so the walker goes straight to the
  // closing chord and returns 1.
  EXPECT_EQ(sw::ForEachCubicChord(c, none, 0.0f), 1);
  EXPECT_EQ(sw::ForEachCubicChord(c, none, -0.5f), 1);
  // A step of 1e-12 would need about 1e12 chords to cross the curve. The bound allows 100000 steps
  // plus the closing chord, which keeps a tiny step from running practically without end.
  EXPECT_LE(sw::ForEachCubicChord(c, none, 1e-12f), 100001);
}

TEST(CubicChords, MirroredDrawingPairsEachChord) {
  swtest::RecordingSurface surf;
  const CubicCurve c{{8, 10}, {7, 8}, {5, 4}, {4, 0}};
  const int n = sw::DrawCubicChordsMirrored(surf, c, 20.0, 0xFFFF);
  ASSERT_EQ(n, 21);
  ASSERT_EQ(surf.ops.size(), 42u);
  // Operations come in pairs, a chord and then its mirror. With the centre at 20 a mirrored x is
  // 40 - x, so the curve's start at x = 8 reappears at 32, while y and the direction of travel
  // stay the same.
  for (size_t i = 0; i < surf.ops.size(); i += 2) {
    EXPECT_DOUBLE_EQ(surf.ops[i + 1].a, 40.0 - surf.ops[i].a);
    EXPECT_DOUBLE_EQ(surf.ops[i + 1].c, 40.0 - surf.ops[i].c);
    EXPECT_DOUBLE_EQ(surf.ops[i + 1].b, surf.ops[i].b);
    EXPECT_EQ(surf.ops[i].colour, 0xFFFF);
  }
}

// ---- dispatchers

TEST(DrawSides, CountsEveryCallAndShowsTheCounter) {
  swtest::SideBench b;
  b.ss.iNumDraw = 6;
  sw::DrawSides(b.env, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, sw::colour::kYellow);
  EXPECT_EQ(b.ss.iNumDraw, 7);
  EXPECT_EQ(b.ctx.lblNumDraw, "7");
  EXPECT_FALSE(b.surf.ops.empty());

  // "Show Sides" cleared: the counter still advances, nothing is drawn.
  b.surf.clear();
  b.ctx.chkSide = 0;
  sw::DrawSides(b.env, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, sw::colour::kYellow);
  EXPECT_EQ(b.ss.iNumDraw, 8);
  EXPECT_EQ(b.ctx.lblNumDraw, "8");
  EXPECT_TRUE(b.surf.ops.empty());
}

TEST(DrawSides, CounterWrapsPastTheLargest16BitValue) {
  swtest::SideBench b;
  // One more call takes the signed 16-bit counter from 32767 to -32768. The label must show the
  // wrapped number, and the call must not fail on overflow.
  b.ss.iNumDraw = 32767;
  sw::DrawSides(b.env, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, sw::colour::kYellow);
  EXPECT_EQ(b.ss.iNumDraw, -32768);
  EXPECT_EQ(b.ctx.lblNumDraw, "-32768");
}

TEST(DrawSides, UnknownFamilyDrawsNothingOnEitherSurface) {
  // Valid codes run from 0 to 3; these lie just past the end, just below the start and far
  // outside. Neither entry point draws or shows a message, yet the screen counter still goes from
  // 0 to 1.
  for (int16_t code : {int16_t(4), int16_t(-1), int16_t(99)}) {
    swtest::SideBench screen;
    screen.ds.iSideShape = code;
    sw::DrawSides(screen.env, 15, 58, 53, sw::colour::kYellow);
    EXPECT_TRUE(screen.surf.ops.empty()) << code;
    EXPECT_EQ(screen.ss.iNumDraw, 1) << code;

    swtest::SideBench paper(true);
    paper.ds.iSideShape = code;
    sw::PrintSides(paper.env, 15, 58, 53, 0);
    EXPECT_TRUE(paper.surf.ops.empty()) << code;
    EXPECT_TRUE(screen.svc.messages.shown.empty());
    EXPECT_TRUE(paper.svc.messages.shown.empty());
  }
}

// Each code reaches its own family's drawer, on the screen and on paper.
TEST(DrawSides, DispatchesToTheChosenFamily) {
  using Drawer = void (*)(sw::SectionEnv&, float, float, float, int32_t, bool);
  struct Row {
    int16_t code;
    Drawer draw;
  };
  for (const Row& r : {Row{0, sw::DrawSideHollow}, Row{1, sw::DrawSideStraight},
                       Row{2, sw::DrawSideBezier}, Row{3, sw::DrawSideCircle}}) {
    for (bool printer : {false, true}) {
      // Two identical benches, one drawn through the dispatcher and one by calling the family's
      // drawer directly. Both do the same arithmetic on the same inputs, so the recorded
      // operations are compared exactly, without a tolerance.
      swtest::SideBench viaDispatch(printer), direct(printer);
      viaDispatch.ds.iSideShape = r.code;
      direct.ds.iSideShape = (r.code + 1) % 4;  // the direct call must not depend on it
      if (printer) {
        sw::PrintSides(viaDispatch.env, 15, 58, 53, 0);
        r.draw(direct.env, 15, 58, 53, 0, true);
      } else {
        sw::DrawSides(viaDispatch.env, 15, 58, 53, sw::colour::kYellow);
        r.draw(direct.env, 15, 58, 53, sw::colour::kYellow, false);
      }
      ASSERT_EQ(viaDispatch.surf.ops.size(), direct.surf.ops.size()) << r.code;
      for (size_t i = 0; i < direct.surf.ops.size(); ++i) {
        EXPECT_EQ(viaDispatch.surf.ops[i].kind, direct.surf.ops[i].kind);
        EXPECT_EQ(viaDispatch.surf.ops[i].a, direct.surf.ops[i].a);
        EXPECT_EQ(viaDispatch.surf.ops[i].d, direct.surf.ops[i].d);
      }
    }
  }
}

// One station's row of a table of offsets: underwater heights up to half the
// waterline width, then the topside evaluators, which start from the water
// angle the underwater function left in the print record.
TEST(SideEvaluators, ContinueTheUnderwaterOffsetsUpToTheSeam) {
  for (int16_t family : {int16_t(sw::sideHollow), int16_t(sw::sideBezier)}) {
    swtest::SideBench b(true);
    b.ds.iSideShape = family;
    sw::StationSection& ps = b.ss;
    const float pos = 250;
    ps.rDepth = sw::rDepthAtPoint(b.ds, pos);
    ps.rSeamHt = sw::rSeamHeightAtPoint(b.ds, pos);
    // The record holds full widths while the design functions return half-widths, hence the
    // doubling here and the halving into wh and sh below.
    ps.rSeamWidth = 2 * sw::rSeamHalfWidthAtPoint(b.ds, pos);
    ps.rWatWid = 2 * sw::rWaterlineHalfWidthAtPoint(b.ds, pos);
    ps.rArea = sw::rAreaAtPoint(b.ds, pos);
    // An impossible angle, so that the later check for a positive value proves the underwater
    // function really stored its result.
    ps.rWaterAngSolved = -1;
    const float wh = ps.rWatWid / 2, sh = ps.rSeamWidth / 2;
    float last = 0;
    // Steps outward from the centre line in whole units and keeps the height at the last step not
    // beyond wh. Underwater heights are negative, so that last one must still be below zero.
    for (float X = 0; X <= wh; X += 1)
      last = sw::rrUnderWaterY_Value(b.ds, ps, ps.rDepth, ps.rWatWid, ps.rArea, b.ds.rMinKeelWidth,
                                     b.ds.rMaxWaterAngle, b.ds.rMaxKeelAngle, X);
    EXPECT_LT(last, 0);
    ASSERT_GT(ps.rWaterAngSolved, 0);
    ASSERT_LE(ps.rWaterAngSolved, 1.5707964f);
    // Has to be called after the underwater loop above, since the evaluators take their starting
    // angle from rWaterAngSolved in ps.
    auto side = [&](float X) {
      return family == sw::sideHollow
                 ? sw::rrSideHollowY_Value(b.ds, ps, ps.rSeamHt, ps.rSeamWidth, ps.rWatWid,
                                           b.ds.rMaxWaterAngle, X)
                 : sw::rrSideBezierY_Value(b.ds, ps, ps.rSeamHt, ps.rSeamWidth, ps.rWatWid,
                                           b.ds.rMaxWaterAngle, X);
    };
    EXPECT_NEAR(side(wh), 0, 0.01);
    float prev = 0;
    // Starts a little outboard of the waterline so that the first height can beat prev = 0. From
    // there each height must be strictly greater than the one before and never above the seam.
    for (float X = wh + 0.2f; X <= sh; X += 0.2f) {
      const float y = side(X);
      EXPECT_GT(y, prev) << family << " " << X;
      EXPECT_LE(y, ps.rSeamHt) << family << " " << X;
      prev = y;
    }
    // An X outside the range from wh to sh would make the hollow evaluator show a message, so an
    // empty list also confirms that the loop stayed within the side.
    EXPECT_TRUE(b.svc.messages.shown.empty());
  }
}

TEST(SideShapeText, NamesTheFourFamilies) {
  EXPECT_STREQ(sw::SideShapeText(0), "Hollow");
  EXPECT_STREQ(sw::SideShapeText(1), "Straight");
  EXPECT_STREQ(sw::SideShapeText(2), "Bezier");
  EXPECT_STREQ(sw::SideShapeText(3), "Circle");
  EXPECT_STREQ(sw::SideShapeText(4), "");
}

struct FamilyCase {
  int16_t family;
  float depth;  // > 0 keel below the water
  // Matters where the keel is above the water: the straight family then draws a flat keel line if
  // there is a width, and a dot with lines running to the seam if it is 0.
  float minKeel;
};

class EveryFamily : public ::testing::TestWithParam<FamilyCase> {};

// Each family draws its left half and the mirror image of every stroke; the
// printed outline is black.
TEST_P(EveryFamily, MirrorsEveryStrokeAndPrintsBlack) {
  const FamilyCase fc = GetParam();
  for (bool printer : {false, true}) {
    swtest::SideBench b(printer);
    b.ds.iSideShape = fc.family;
    b.ds.rMinKeelWidth = fc.minKeel;
    b.ss.rDepth = fc.depth;
    const double cx = b.ss.rCenterX;
    if (printer)
      sw::PrintSides(b.env, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, 0);
    else
      sw::DrawSides(b.env, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, sw::colour::kYellow);
    ASSERT_FALSE(b.surf.ops.empty());
    EXPECT_TRUE(swtest::allFinite(b.surf));
    for (const auto& op : b.surf.ops) {
      if (printer) {
        EXPECT_EQ(op.colour, 0);
      }
      // A dot on the left half may mark where a curve starts; every other
      // stroke (the zero-length chord at t = 0 included) has its mirror.
      if (op.kind == swtest::DrawOp::LineTo) continue;
      // Only dots at or left of the centre line are excused; one on the right must still have a
      // partner on the left.
      if (swtest::isDot(op) && op.a <= cx) continue;
      // Find the mirror image.
      bool found = false;
      // Searches the whole list instead of the next entry, because families order their strokes
      // differently: chords alternate with their mirrors, while the straight side may draw its
      // complete left half first.
      for (const auto& m : b.surf.ops) {
        if (m.kind != op.kind) continue;
        if (op.kind == swtest::DrawOp::Line) {
          // With cx = 40, a line from x = 11 to 13.5 needs a partner from 69 to 66.5. A keel line
          // from 37 to 43 matches itself through the second test, which swaps the ends.
          found = std::fabs(m.a - (2 * cx - op.a)) < 1e-9 && std::fabs(m.c - (2 * cx - op.c)) < 1e-9 &&
                  m.b == op.b && m.d == op.d;
          // the flat keel line spans the centre line and is its own mirror
          found = found || (std::fabs(m.a - (2 * cx - op.c)) < 1e-9 && m.b == op.d && m.d == op.b &&
                            std::fabs(m.c - (2 * cx - op.a)) < 1e-9);
        } else if (op.kind == swtest::DrawOp::Arc) {
          // Reflection turns an angle t into pi - t and reverses the sweep, so the mirrored arc
          // starts at the image of the old end. SideArcAngle then brings both angles back into a
          // single turn.
          const double s = sw::SideArcAngle(sw::kPi - op.end), e = sw::SideArcAngle(sw::kPi - op.start);
          found = std::fabs(m.a - (2 * cx - op.a)) < 1e-9 && m.b == op.b && m.c == op.c &&
                  std::fabs(m.start - s) < 1e-9 && std::fabs(m.end - e) < 1e-9;
        }
        if (found) break;
      }
      EXPECT_TRUE(found) << "family " << fc.family << " depth " << fc.depth << " op at x " << op.a;
    }
  }
}

// Every family runs with the keel below the water (14) and above it (-3). The straight side has
// two cases above water, with and without a keel width, because they take different drawing paths.
INSTANTIATE_TEST_SUITE_P(Families, EveryFamily,
                         ::testing::Values(FamilyCase{0, 14, 0}, FamilyCase{0, -3, 6},
                                           FamilyCase{1, 14, 0}, FamilyCase{1, -3, 6},
                                           FamilyCase{1, -3, 0}, FamilyCase{2, 14, 0},
                                           FamilyCase{2, -3, 0}, FamilyCase{3, 14, 0},
                                           FamilyCase{3, -3, 0}));

TEST(SideFrame, KeelHalfWidthIsAtMostHalfTheSeamHalfWidth) {
  sw::DesignState ds;
  struct Row { float minKeel; double sh, N, kh; };
  // The result is the smaller of minKeel / (2 * N) and sh / 2. For {30, 5, 2} the keel gives 7.5,
  // which is cut to 2.5; for {6, 20, 2} it gives 1.5 and stands.
  for (const Row& r : {Row{6, 20, 1, 3}, Row{30, 20, 1, 10}, Row{0, 20, 1, 0},
                       Row{6, 20, 2, 1.5}, Row{30, 5, 2, 2.5}}) {
    ds.rMinKeelWidth = r.minKeel;
    EXPECT_DOUBLE_EQ(sw::SideKeelHalfWidth(ds, r.sh, r.N), r.kh) << r.minKeel << " " << r.N;
  }
}

TEST(SideFrame, MirroredArcAnglesLieInTheUpperOpenRange) {
  swtest::RecordingSurface s;
  sw::MirroredArc(s, 10, 4, 5, 1, 7, sw::kPi, sw::kPi + 0.3);
  ASSERT_EQ(s.ops.size(), 2u);
  EXPECT_DOUBLE_EQ(s.ops[1].a, 16);
  EXPECT_NEAR(s.ops[1].start, 2 * sw::kPi - 0.3, 1e-12);
  EXPECT_NEAR(s.ops[1].end, 2 * sw::kPi, 1e-12);  // pi - pi is taken as 2 pi
  EXPECT_NEAR(sw::SideArcAngle(-0.5), 2 * sw::kPi - 0.5, 1e-12);
  EXPECT_NEAR(sw::SideArcAngle(7.0), 7.0 - 2 * sw::kPi, 1e-12);
}

}  // namespace
