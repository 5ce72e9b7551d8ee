// The whole-hull runs: every waterline station solved for its girth, the
// wetted surface of the hull and of its half-circle twin, and the drag sum.
#include "workbench/wetted_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "support/section_fixture.h"
#include "workbench/cross_section.h"

namespace {

using namespace sw;

constexpr int32_t kFrameGrey = 0xE0E0E0;

class WettedSurfaceRunTest : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(35, 40);
  }
  // The girth of one station solved on its own, as the screen would.
  float girthAt(int station) {
    float position = static_cast<float>(station);
    LoadSectionDimensions(env, position);
    int32_t colour = colour::kYellow;
    int16_t mode = smSolveOnly;
    DrawCrossSection(env, colour, mode);
    return ss.rGirth;
  }

  SectionEnv env{ds, ss, ctx, surf};
};

TEST_F(WettedSurfaceRunTest, GenericHullGirthsAndTotals) {
  ss.rGirth = 77;  // whatever the screen last showed must not leak in
  RunWettedSurface(env);

  ASSERT_EQ(ds.rWetGirth.ubound(), 476);
  EXPECT_EQ(ds.rWetGirth[1], 0.0f);    // station 20, the entry
  EXPECT_EQ(ds.rWetGirth[476], 0.0f);  // station 495, the exit
  const std::vector<float> girths = [&] {
    std::vector<float> g;
    for (int i = 1; i <= 476; ++i) g.push_back(ds.rWetGirth[i]);
    return g;
  }();
  for (int station : {21, 60, 270, 320, 494}) {
    EXPECT_EQ(girths[station - 20], girthAt(station)) << station;
  }

  // The sums again in double, from the girths and the areas.
  double surface = 0, semi = 0, maxGirth = 0, maxExcess = 0, gPrev = 0, rPrev = 0;
  for (int i = 0; i < 476; ++i) {
    const double g = girths[i];
    const double r = std::sqrt(2.0 * rAreaAtPoint(ds, static_cast<float>(20 + i)) / kPi);
    const double s = std::sqrt((r - rPrev) * (r - rPrev) + 1);
    semi += kPi * r * s;
    surface += (g + gPrev) * s / 2;
    maxGirth = std::max(maxGirth, g);
    maxExcess = std::max(maxExcess, g - kPi * r);
    gPrev = g;
    rPrev = r;
  }
  EXPECT_NEAR(ds.rWetSurface, surface, 0.1);
  EXPECT_NEAR(ds.rWetSurfaceSemiCirc, semi, 0.1);
  EXPECT_FLOAT_EQ(ds.rMaxWetGirth, static_cast<float>(maxGirth));
  EXPECT_NEAR(ds.rMaxGirthExcess, maxExcess, 1e-4);

  // As the wetted-surface screen prints them.
  EXPECT_EQ(numText(vRound(ds.rWetSurface, 0)), "20635");
  EXPECT_EQ(numText(vRound(ds.rWetSurfaceSemiCirc, 0)), "18203");
  EXPECT_EQ(numText(vRound(ds.rMaxWetGirth, 1)), "61.8");
  EXPECT_EQ(numText(vRound(ds.rMaxGirthExcess, 1)), "11");
}

TEST_F(WettedSurfaceRunTest, DrawsBlueSectionsAndGreyFramesClearingEveryTenthStation) {
  std::vector<size_t> opsAtClear;
  RunWettedSurface(env, [&] {
    opsAtClear.push_back(surf.ops.size());
    surf.clear();
  });
  // Stations 10, 20, ..., 470 of the run clear first.
  EXPECT_EQ(opsAtClear.size(), 47u);
  int greyLines = 0, greyLineTos = 0, other = 0;
  for (const auto& op : surf.ops) {
    if (op.colour == kFrameGrey) {
      greyLines += op.kind == swtest::DrawOp::Line;
      greyLineTos += op.kind == swtest::DrawOp::LineTo;
    } else if (op.colour != colour::kBlue && op.colour != colour::kRed) {
      ++other;  // red: too much area for its station, in every mode
    }
  }
  // What is left after the last clear: stations 470 to 476 of the run.
  EXPECT_EQ(greyLines, 7);
  EXPECT_EQ(greyLineTos, 21);
  EXPECT_EQ(other, 0);

  // The last station's frame: waterline edge, seam, deck peak, seam, edge.
  ASSERT_GE(surf.ops.size(), 4u);
  const auto* f = &surf.ops[surf.ops.size() - 4];
  float exitStation = 495;
  LoadSectionDimensions(env, exitStation);
  EXPECT_EQ(f[0].kind, swtest::DrawOp::Line);
  EXPECT_DOUBLE_EQ(f[0].a, 35 - ss.rWatWid / 2.0);
  EXPECT_DOUBLE_EQ(f[0].b, 40);
  EXPECT_DOUBLE_EQ(f[0].c, 35 - ss.rSeamWidth / 2.0);
  EXPECT_DOUBLE_EQ(f[0].d, 40 - ss.rSeamHt);
  EXPECT_DOUBLE_EQ(f[1].c, 35);
  EXPECT_DOUBLE_EQ(f[1].d, 40 - ss.rPeakHt);
  EXPECT_DOUBLE_EQ(f[2].c, 35 + ss.rSeamWidth / 2.0);
  EXPECT_DOUBLE_EQ(f[2].d, 40 - ss.rSeamHt);
  EXPECT_DOUBLE_EQ(f[3].c, 35 + ss.rWatWid / 2.0);
  EXPECT_DOUBLE_EQ(f[3].d, 40);
}

TEST_F(WettedSurfaceRunTest, DragRunReplacesOnlyTheSurfaceWithThePlainGirthSum) {
  RunWettedSurface(env);
  const DesignState before = ds;
  surf.clear();
  int clears = 0;
  RunDragSum(env, [&] { ++clears; });

  float sum = 0;
  for (int i = 1; i <= 476; ++i) sum = sng(sum + static_cast<double>(before.rWetGirth[i]));
  EXPECT_EQ(ds.rWetSurface, sum);
  EXPECT_NE(ds.rWetSurface, before.rWetSurface);
  EXPECT_EQ(numText(vRound(ds.rWetSurface, 0)), "20585");
  EXPECT_EQ(ds.rWetGirth, before.rWetGirth);
  EXPECT_EQ(ds.rMaxWetGirth, before.rMaxWetGirth);
  EXPECT_EQ(ds.rMaxGirthExcess, before.rMaxGirthExcess);
  EXPECT_EQ(ds.rWetSurfaceSemiCirc, before.rWetSurfaceSemiCirc);
  EXPECT_EQ(clears, 47);
  for (const auto& op : surf.ops) EXPECT_NE(op.colour, kFrameGrey);
}

TEST_F(WettedSurfaceRunTest, EachRunStartsAfresh) {
  ds.rWetGirth.redim(900);
  ds.rWetGirth[1] = 5;
  ds.rMaxWetGirth = 1000;
  ds.rMaxGirthExcess = 1000;
  ds.rWetSurface = 1e6f;
  ds.rWetSurfaceSemiCirc = 1e6f;
  RunWettedSurface(env);
  EXPECT_EQ(ds.rWetGirth.ubound(), 476);
  EXPECT_EQ(ds.rWetGirth[1], 0.0f);
  EXPECT_LT(ds.rMaxWetGirth, 100);
  EXPECT_LT(ds.rMaxGirthExcess, 100);
  EXPECT_LT(ds.rWetSurface, 1e5f);
}

TEST_F(WettedSurfaceRunTest, WaterlineThatEndsBeforeItStartsGivesEmptyResults) {
  ds.iEnter = 300;
  ds.iLeave = 200;
  RunWettedSurface(env);
  EXPECT_TRUE(ds.rWetGirth.empty());
  EXPECT_EQ(ds.rWetSurface, 0.0f);
  EXPECT_EQ(ds.rWetSurfaceSemiCirc, 0.0f);
  EXPECT_EQ(ds.rMaxWetGirth, 0.0f);
  RunDragSum(env);
  EXPECT_EQ(ds.rWetSurface, 0.0f);
  EXPECT_TRUE(surf.ops.empty());
}

// The sums on their own, fed half-circle sections of a smooth area curve.
TEST_F(WettedSurfaceRunTest, HalfCircleHullHasNoExcessAndDiffersOnlyByTheRule) {
  const int n = 101;
  std::vector<float> area(n), girth(n);
  for (int i = 0; i < n; ++i) {
    area[i] = sng(400 * std::pow(std::sin(kPi * i / (n - 1)), 2));
    girth[i] = sng(kPi * HalfCircleRadius(area[i]));
  }
  WettedSurfaceSums sums(ds, n);
  for (int i = 0; i < n; ++i) sums.add(girth[i], area[i]);

  EXPECT_NEAR(ds.rMaxGirthExcess, 0, 1e-5);
  EXPECT_EQ(numText(vRound(ds.rMaxGirthExcess, 1)), "0");
  double trapezoid = 0, present = 0, rPrev = 0;
  for (int i = 0; i < n; ++i) {
    const double r = HalfCircleRadius(area[i]);
    const double s = std::sqrt((r - rPrev) * (r - rPrev) + 1);
    trapezoid += (girth[i] + (i ? girth[i - 1] : 0.0)) * s / 2;
    present += girth[i] * s;
    rPrev = r;
  }
  EXPECT_NEAR(ds.rWetSurface, trapezoid, 0.01);
  EXPECT_NEAR(ds.rWetSurfaceSemiCirc, present, 0.01);
  EXPECT_NE(ds.rWetSurface, ds.rWetSurfaceSemiCirc);
}

// A girth below its half circle (no proper section has one) leaves the
// largest excess at its start of 0.
TEST_F(WettedSurfaceRunTest, GirthBelowItsHalfCircleLeavesNoExcess) {
  WettedSurfaceSums sums(ds, 3);
  sums.add(0, 0);
  sums.add(10, 100);  // half circle 25.07 cm
  sums.add(0, 0);
  EXPECT_EQ(ds.rMaxGirthExcess, 0.0f);
  EXPECT_EQ(ds.rMaxWetGirth, 10.0f);
  EXPECT_EQ(ds.rWetGirth[2], 10.0f);
}

}  // namespace
