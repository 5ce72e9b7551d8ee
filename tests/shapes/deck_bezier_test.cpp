#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/design_state.h"
#include "model/numeric.h"
#include "shapes/chords.h"
#include "shapes/deck_bezier.h"
#include "shapes/hatch_rule.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"
#include "support/section_fixture.h"

namespace {

using swtest::DrawOp;

constexpr double kCx = 50, kWl = 40;

class BezierDeck : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(kCx, kWl);
  }
  sw::SectionEnv env(swtest::RecordingSurface& s) { return {ds, ss, ctx, s}; }
  void SetHatch(int j, int16_t pos, float ht, float radius, double slope) {
    int16_t* p[] = {&ds.iHatch1Pos, &ds.iHatch2Pos, &ds.iHatch3Pos};
    float* h[] = {&ds.rHatch1Ht, &ds.rHatch2Ht, &ds.rHatch3Ht};
    float* r[] = {&ds.rHatch1Radius, &ds.rHatch2Radius, &ds.rHatch3Radius};
    float* s[] = {&ds.rHatch1Slope, &ds.rHatch2Slope, &ds.rHatch3Slope};
    *p[j] = pos, *h[j] = ht, *r[j] = radius, *s[j] = sw::sng(slope);
  }
};

TEST_F(BezierDeck, ChordCountsOnScreenAndPaper) {
  struct Case {
    bool printer;
    int16_t hatchPos;
    size_t chords;  // per side, the closing chord included
  } cases[] = {
      {false, 0, 21},    // t = 0 .. 0.95, then the seam
      {false, 450, 102},  // 101 values of t with any hatch set
      {true, 0, 21},
      {true, 450, 202},  // 201 values
  };
  for (const auto& c : cases) {
    SetUp();
    SetHatch(0, c.hatchPos, 40, 10, sw::kPi / 3);
    swtest::RecordingSurface surf(c.printer);
    auto e = env(surf);
    if (c.printer) {
      sw::PrintDeckBezier(e, 16, 56, 26, 100, sw::colour::kYellow);
    } else {
      sw::DrawDeckBezier(e, 16, 56, 26, 100, sw::colour::kYellow);
    }
    ASSERT_EQ(surf.ops.size(), 1 + 2 * c.chords) << c.printer << " " << c.hatchPos;
    // A dot at the peak, then left/right pairs ending on the seam points.
    const DrawOp& dot = surf.ops[0];
    EXPECT_DOUBLE_EQ(dot.a, kCx);
    EXPECT_DOUBLE_EQ(dot.c, kCx);
    EXPECT_NEAR(dot.b, kWl - 26, 1e-9);
    EXPECT_NEAR(dot.d, kWl - 26, 1e-9);
    const DrawOp& lastLeft = surf.ops[surf.ops.size() - 2];
    const DrawOp& lastRight = surf.ops.back();
    EXPECT_DOUBLE_EQ(lastLeft.c, kCx - 28);
    EXPECT_DOUBLE_EQ(lastRight.c, kCx + 28);
    EXPECT_DOUBLE_EQ(lastLeft.d, kWl - 16);
    // The last parameter value stays just below 1.
    EXPECT_LT(kCx - lastLeft.a, 28);
    EXPECT_GT(kWl - lastLeft.b, 16);
    for (const auto& op : surf.ops) {
      EXPECT_EQ(op.kind, DrawOp::Line);
      EXPECT_EQ(op.colour, c.printer ? sw::colour::kBlack : sw::colour::kYellow);
    }
  }
}

TEST_F(BezierDeck, CurveLeavesThePeakFlatAndFollowsItsHandles) {
  ds.iDeckPeakCP = 3;
  ds.iDeckSLcp = 8;
  swtest::RecordingSurface surf;
  auto e = env(surf);
  sw::DrawDeckBezier(e, 16, 56, 26, 100, 7);
  // Control points in (offset, height): handles of 3/10 of the half width
  // and 8/10 of the rise.
  const sw::CubicCurve c{{0, 26}, {0.3 * 28, 26}, {28, 16 + 0.8 * 10}, {28, 16}};
  float t = 0;
  for (size_t i = 0; i < 20; ++i) {
    const DrawOp& l = surf.ops[1 + 2 * i];
    const DrawOp& r = surf.ops[2 + 2 * i];
    const sw::CurvePoint p = c.at(t);
    EXPECT_NEAR(kCx - l.c, p.x, 1e-9) << i;
    EXPECT_NEAR(kWl - l.d, p.y, 1e-9) << i;
    EXPECT_DOUBLE_EQ(r.c - kCx, kCx - l.c);
    EXPECT_DOUBLE_EQ(r.d, l.d);
    t = sw::sng(double(t) + double(0.05f));
  }
  // Horizontal at the peak: the second point is still almost at peak height.
  EXPECT_NEAR(kWl - surf.ops[3].d, 26, 0.1);
}

TEST_F(BezierDeck, StartDotMeetsTheFirstPointUnderOverlappingHatches) {
  // Hatch 1 lifts the centre onto its top at 30; hatch 2, close by, lowers
  // the lifted height onto its cone. Chained, both the dot and the first
  // curve point sit at the same height: no jog on the centre line.
  SetHatch(0, 100, 30, 12, sw::kPi / 4);
  SetHatch(1, 104, 24, 1, sw::kPi / 4);
  const sw::HatchSet hs = sw::LoadHatches(ds);
  ASSERT_TRUE(hs.appliesAt(0, 100) && hs.appliesAt(1, 100));
  const double chained = sw::ApplyHatchRule(hs, 100, 0, 26);
  ASSERT_NEAR(chained, 27, 1e-5);
  ss.rHatchHt[0] = 30, ss.rHatchHt[1] = 24;  // the print record at life size
  for (bool printer : {false, true}) {
    swtest::RecordingSurface surf(printer);
    auto e = env(surf);
    if (printer) {
      sw::PrintDeckBezier(e, 16, 56, 26, 100, 7);
    } else {
      sw::DrawDeckBezier(e, 16, 56, 26, 100, 7);
    }
    const DrawOp& dot = surf.ops[0];
    const DrawOp& first = surf.ops[1];
    EXPECT_NEAR(kWl - dot.b, chained, 1e-5) << printer;
    EXPECT_DOUBLE_EQ(first.b, dot.b) << printer;
    EXPECT_DOUBLE_EQ(first.d, dot.b) << printer;
    EXPECT_DOUBLE_EQ(first.a, first.c) << printer;
  }
}

TEST_F(BezierDeck, ClosingChordEndsOnTheSeamPointItself) {
  // A hatch top wider than the deck: every curve point is held at 30, but
  // the closing chord still goes down to the seam.
  SetHatch(2, 100, 30, 40, sw::kPi / 3);
  swtest::RecordingSurface surf;
  auto e = env(surf);
  sw::DrawDeckBezier(e, 16, 56, 26, 100, 7);
  ASSERT_EQ(surf.ops.size(), 205u);
  for (size_t i = 0; i + 2 < surf.ops.size(); ++i) EXPECT_NEAR(kWl - surf.ops[i].d, 30, 1e-5) << i;
  EXPECT_NEAR(kWl - surf.ops[203].d, 16, 1e-9);
  EXPECT_NEAR(kWl - surf.ops[204].d, 16, 1e-9);
}

TEST_F(BezierDeck, PrintedDeckIsTheLifeSizeDeckScaled) {
  SetHatch(0, 100, 30, 12, sw::kPi / 4);
  SetHatch(1, 104, 24, 1, sw::kPi / 4);
  std::vector<DrawOp> life;
  for (int16_t n : {1, 3}) {
    ss.iScale = n;
    ss.rHatchHt[0] = ds.rHatch1Ht / n;
    ss.rHatchHt[1] = ds.rHatch2Ht / n;
    ss.rCenterX = float(kCx / n), ss.rWaterlineY = float(kWl / n);
    swtest::RecordingSurface surf(true);
    auto e = env(surf);
    sw::PrintDeckBezier(e, 16.0f / n, 56.0f / n, 26.0f / n, 100, 7);
    ASSERT_EQ(surf.ops.size(), 405u);
    if (n == 1) {
      life = surf.ops;
      continue;
    }
    for (size_t i = 0; i < life.size(); ++i) {
      EXPECT_NEAR(surf.ops[i].c, life[i].c / n, 1e-4) << i;
      EXPECT_NEAR(surf.ops[i].d, life[i].d / n, 1e-4) << i;
    }
  }
}

TEST_F(BezierDeck, HeightAtOffset) {
  const sw::CubicCurve c{{0, 26}, {0.5 * 28, 26}, {28, 16 + 0.5 * 10}, {28, 16}};
  const sw::CurvePoint p3 = c.at(0.3), p7 = c.at(0.7);
  struct Case {
    float x;
    double expected, tol;
    const char* message;
  } cases[] = {
      {0, 26, 1e-3, nullptr},
      {float(p3.x), p3.y, 0.01, nullptr},
      {float(p7.x), p7.y, 0.01, nullptr},
      // The curve arrives at the seam almost vertically: the search in X
      // lands a little above it.
      {28, 16, 0.1, nullptr},
      {-0.01f, 26, 0, "Problem with rrDeckBezierY_Value: X_Value is too small"},
      {28.01f, 16, 0, "Problem with rrDeckBezierY_Value: X_Value is too big"},
  };
  for (const auto& k : cases) {
    svc.messages.shown.clear();
    EXPECT_NEAR(sw::rrDeckBezierY_Value(ds, 16, 56, 26, 100, k.x), k.expected, k.tol) << k.x;
    ASSERT_EQ(svc.messages.shown.size(), k.message ? 1u : 0u) << k.x;
    if (k.message) {
      EXPECT_EQ(svc.messages.texts()[0], k.message);
    }
  }
}

TEST_F(BezierDeck, HeightAtOffsetAppliesTheHatchesAtTheOffset) {
  SetHatch(0, 102, 33, 6, sw::kPi / 4);
  EXPECT_FLOAT_EQ(sw::rrDeckBezierY_Value(ds, 16, 56, 26, 100, 0), 33);
  const sw::HatchSet hs = sw::LoadHatches(ds);
  const float plain = [&] {
    sw::DesignState bare;
    sw::StartUpDesign(bare);
    return sw::rrDeckBezierY_Value(bare, 16, 56, 26, 100, 12);
  }();
  EXPECT_FLOAT_EQ(sw::rrDeckBezierY_Value(ds, 16, 56, 26, 100, 12),
                  sw::ApplyHatchRule(hs, 100, 12, plain));
  EXPECT_GT(sw::rrDeckBezierY_Value(ds, 16, 56, 26, 100, 12), plain + 1);
}

}  // namespace
