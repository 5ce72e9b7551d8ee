// The per-station driver: loading a station, the side angle, the choice of
// solver, the small-area water-angle ramp and its anchors.
#include "workbench/cross_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"
#include "support/section_fixture.h"

namespace {

using namespace sw;

class CrossSectionTest : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(35, 40);
  }
  void load(float position) { LoadSectionDimensions(env, position); }
  void draw(int16_t mode = smCurrent, int32_t colour = colour::kYellow) {
    DrawCrossSection(env, colour, mode);
  }
  int countColour(int32_t colour) const {
    int n = 0;
    for (const auto& op : surf.ops) n += op.colour == colour;
    return n;
  }

  SectionEnv env{ds, ss, ctx, surf};
};

TEST_F(CrossSectionTest, LoadFillsTheStationFromTheCurves) {
  for (float p : {0.0f, 20.0f, 57.5f, 320.0f, 494.0f, 500.0f}) {
    float position = p;
    LoadSectionDimensions(env, position);
    EXPECT_EQ(position, p);
    EXPECT_EQ(ss.rPosition, p);
    EXPECT_EQ(ss.rArea, rAreaAtPoint(ds, p)) << p;
    EXPECT_EQ(ss.rDepth, rDepthAtPoint(ds, p)) << p;
    EXPECT_EQ(ss.rSeamHt, rSeamHeightAtPoint(ds, p)) << p;
    EXPECT_EQ(ss.rSeamWidth, 2 * rSeamHalfWidthAtPoint(ds, p)) << p;
    EXPECT_EQ(ss.rWatWid, 2 * rWaterlineHalfWidthAtPoint(ds, p)) << p;
    EXPECT_EQ(ss.rPeakHt, rDeckHeightAtPoint(ds, p)) << p;
  }
  float mid = 320;
  LoadSectionDimensions(env, mid);
  EXPECT_FLOAT_EQ(ss.rArea, ds.rMaxArea);
  EXPECT_FLOAT_EQ(ss.rSeamWidth, ds.rMaxSeamWidth);
}

TEST_F(CrossSectionTest, LoadCapsTheCallersPositionAtTheLength) {
  for (float p : {500.5f, 501.0f, 9999.0f, 1e30f}) {
    float position = p;
    LoadSectionDimensions(env, position);
    EXPECT_EQ(position, 500.0f) << p;
    EXPECT_EQ(ss.rPosition, 500.0f);
    EXPECT_EQ(ss.rArea, 0.0f);
    EXPECT_FLOAT_EQ(ss.rSeamHt, ds.rSeamHtStern);
  }
}

TEST_F(CrossSectionTest, SideAngle) {
  const float halfPi = sng(kPi / 2), third = sng(kPi / 3);
  struct Case {
    float seamWidth, watWid, seamHt, addAngle, expected;
  } cases[] = {
      {50, 50, 20, 0, halfPi},                                   // vertical side
      {50, 50.00005f, 20, 0, halfPi},                            // difference below 0.0001
      {50, 50, 20, 9, sng(halfPi - 9 * 0.017453292519943278)},   // less the added angle
      {60, 40, 20, 0, sng(std::atan(20.0 / 10.0))},              // flaring side
      {60, 40, 30, 5, sng(sng(std::atan(3.0)) - 5 * 0.017453292519943278)},
      {40, 60, 20, 0, third},                                    // seam narrower: negative, floored
      {40, 60, 20, 9, third},
      {80, 40, 10, 0, third},                                    // shallow flare floored at pi/3
      {80, 40, 36, 9, third},                                    // above pi/3 until the subtraction
  };
  for (const Case& c : cases) {
    ss.rSeamWidth = c.seamWidth;
    ss.rWatWid = c.watWid;
    ss.rSeamHt = c.seamHt;
    ds.rAddAngle = c.addAngle;
    EXPECT_FLOAT_EQ(SectionSideAngle(ds, ss), c.expected)
        << c.seamWidth << " " << c.watWid << " " << c.seamHt << " " << c.addAngle;
  }
}

TEST_F(CrossSectionTest, SolverChoiceByStrictLimits) {
  const float halfPi = sng(kPi / 2);
  struct Case {
    float water, keel;
    int16_t always, side;
    float keelWidth;
    SectionSolver expected;
  } cases[] = {
      {halfPi, halfPi, 0, 0, 0, SectionSolver::NoKeel},
      {halfPi, halfPi, 0, 0, 3, SectionSolver::WithKeel},
      {1.5607964f, halfPi, 0, 0, 0, SectionSolver::NoKeel},     // the upper bound is not a limit
      {0.01f, halfPi, 0, 0, 3, SectionSolver::WithKeel},        // nor the lower one
      {0.0f, 0.0f, 0, 0, 0, SectionSolver::NoKeel},
      {std::nextafter(1.5607964f, 0.0f), halfPi, 0, 0, 0, SectionSolver::AngleLimited},
      {std::nextafter(0.01f, 1.0f), halfPi, 0, 0, 0, SectionSolver::AngleLimited},
      {1.2f, halfPi, 0, 0, 0, SectionSolver::AngleLimited},
      {halfPi, 1.5607964f, 0, 0, 3, SectionSolver::WithKeel},
      {halfPi, 0.01f, 0, 0, 0, SectionSolver::NoKeel},
      {halfPi, 1.3f, 0, 0, 0, SectionSolver::AngleLimited},
      {halfPi, halfPi, 1, 0, 0, SectionSolver::AngleLimited},   // always angle-limited
      {halfPi, halfPi, 0, 1, 0, SectionSolver::AngleLimited},   // side constraint
      {halfPi, halfPi, 0, 2, 3, SectionSolver::AngleLimited},   // any non-zero setting
  };
  for (const Case& c : cases) {
    ds.rMaxWaterAngle = c.water;
    ds.rMaxKeelAngle = c.keel;
    ds.iAlwaysAng = c.always;
    ds.iSideConstraint = c.side;
    ds.rMinKeelWidth = c.keelWidth;
    EXPECT_EQ(ChooseSectionSolver(ds), c.expected)
        << c.water << " " << c.keel << " " << c.always << " " << c.side << " " << c.keelWidth;
  }
}

// Which solver really ran shows in the redraw counter (the no-keel solver
// counts itself) and in the girth label (the flat-keel solver writes it in
// every mode).
TEST_F(CrossSectionTest, SolveOnlyRunsTheChosenSolverWithoutTopsidesOrDeck) {
  load(320);
  draw(smSolveOnly);
  EXPECT_EQ(ss.iNumDraw, 1);  // the no-keel solver only
  EXPECT_EQ(ctx.lblWetSurVal, "WetSurVal");
  EXPECT_GT(ss.rGirth, 0);

  ds.rMinKeelWidth = 4;
  ss.iNumDraw = 0;
  draw(smSolveOnly);
  EXPECT_EQ(ss.iNumDraw, 0);
  EXPECT_EQ(ctx.lblWetSurVal, numText(vRound(ss.rGirth, 3)));

  ds.rMinKeelWidth = 0;
  ds.iAlwaysAng = 1;
  ctx.lblWetSurVal = "x";
  draw(smSolveOnly);
  EXPECT_EQ(ss.iNumDraw, 0);
  EXPECT_EQ(ctx.lblWetSurVal, "x");  // the angle-limited solver writes it in smCurrent only
  EXPECT_FALSE(ctx.lblWaterAng.empty());
}

TEST_F(CrossSectionTest, FullDrawingCountsTopsidesAndDeck) {
  load(320);
  draw(smCurrent);
  EXPECT_EQ(ss.iNumDraw, 3);
  EXPECT_EQ(ctx.lblNumDraw, "3");
  ds.rMinKeelWidth = 4;
  draw(smRange, colour::kWhite);
  EXPECT_EQ(ss.iNumDraw, 5);
  EXPECT_GT(countColour(colour::kWhite), 0);
  // Cleared boxes still count, but draw nothing.
  ctx.chkDeck = 0;
  ctx.chkSide = 0;
  surf.clear();
  ds.rMinKeelWidth = 0;
  draw(smCurrent);
  EXPECT_EQ(ss.iNumDraw, 8);
  const auto underwaterOnly = surf.ops.size();
  ctx.chkDeck = 1;
  ctx.chkSide = 1;
  surf.clear();
  draw(smCurrent);
  EXPECT_GT(surf.ops.size(), underwaterOnly);
}

TEST_F(CrossSectionTest, MovieModeFollowsTheMode) {
  load(200);
  for (int16_t mode : {smMovie, smRange, smMovie, smCurrent, smSolveOnly}) {
    draw(mode);
    EXPECT_EQ(ds.bMovieMode, mode == smMovie ? 1 : 0) << mode;
  }
}

TEST_F(CrossSectionTest, WaterAngleLabelInDegreesToFourDecimals) {
  for (float p : {60.0f, 200.0f, 320.0f, 450.0f}) {
    load(p);
    draw();
    EXPECT_EQ(ctx.lblWaterAng, vRoundText(sng(ss.rWaterAng * 180 / kPi), 4)) << p;
    const auto point = ctx.lblWaterAng.find('.');
    if (point != std::string::npos) {
      EXPECT_EQ(ctx.lblWaterAng.size() - point, 5u) << ctx.lblWaterAng;
    }
  }
}

// A limit that the solver replaces lands in the design record, unless the
// side constraint passed the driver's own side angle instead.
TEST_F(CrossSectionTest, WaterLimitGoesByReference) {
  load(320);
  ds.iAlwaysAng = 1;
  ds.rMaxWaterAngle = 0.005f;
  draw();
  EXPECT_FLOAT_EQ(ds.rMaxWaterAngle, sng(kPi / 2));

  ds.iSideConstraint = 1;
  ds.rMaxWaterAngle = 1.5f;  // above the side angle of this station
  ASSERT_LT(SectionSideAngle(ds, ss), ds.rMaxWaterAngle);
  draw();
  EXPECT_EQ(ds.rMaxWaterAngle, 1.5f);
  const float limitedBySide = ss.rWaterAng;
  ds.iSideConstraint = 0;
  ds.iAlwaysAng = 1;
  draw();
  EXPECT_LE(limitedBySide, ss.rWaterAng + 1e-6f);
}

TEST_F(CrossSectionTest, RampFormulas) {
  ds.iATSBowPos = 40;
  ds.rATSBowAngle = 1.0f;
  ds.iATSSternPos = 460;
  ds.rATSSternAngle = 1.2f;
  const float end = ds.rEndWaterAngle;
  struct Case {
    float position, area, expected;
  } cases[] = {
      {20, 3, (end + 1.0f) / 2},            // half-way to the bow anchor: the mean
      {0, 0, end},                          // bow tip
      {40, 3, 1.0f},                        // at the anchor
      {10, 0, sng(1.0 + (end - 1.0) * 0.75)},
      {480, 3, (1.2f + end) / 2},           // half-way from the stern anchor to the tip
      {500, 0, end},
      {20, 15, 0.5f},                       // area at rATS: the solver's angle
      {20, 200, 0.5f},
      {320, 3, 0.5f},                       // exactly at rLocMaxArea
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(RampWaterAngle(ds, c.position, c.area, 0.5f), c.expected)
        << c.position << " " << c.area;
  }
  // An anchor that leaves nothing to interpolate over keeps the solver's angle.
  ds.iATSBowPos = 0;
  ds.iATSSternPos = 500;
  EXPECT_EQ(RampWaterAngle(ds, 10, 0, 0.5f), 0.5f);
  EXPECT_EQ(RampWaterAngle(ds, 490, 0, 0.5f), 0.5f);
}

TEST_F(CrossSectionTest, AnchorsOfTheGenericDesign) {
  FindWaterAngleAnchors(env);
  const int32_t bow = ds.iATSBowPos, stern = ds.iATSSternPos;
  ASSERT_GT(bow, ds.iEnter);
  ASSERT_LT(stern, ds.iLeave);
  EXPECT_GE(rAreaAtPoint(ds, bow), ds.rATS);
  EXPECT_LT(rAreaAtPoint(ds, bow - 1), ds.rATS);
  EXPECT_GE(rAreaAtPoint(ds, stern), ds.rATS);
  EXPECT_LT(rAreaAtPoint(ds, stern + 1), ds.rATS);

  // Each anchor angle is the solver's own angle there.
  const float bowAngle = ds.rATSBowAngle, sternAngle = ds.rATSSternAngle;
  load(bow);
  draw();
  EXPECT_EQ(ss.rWaterAng, bowAngle);
  load(stern);
  draw();
  EXPECT_EQ(ss.rWaterAng, sternAngle);
  EXPECT_GE(bowAngle, sng(kPi / 4));

  // A small section takes the ramp, its girth stays the solver's.
  load(bow - 1);
  draw();
  EXPECT_FLOAT_EQ(ss.rWaterAng, sng(bowAngle + (ds.rEndWaterAngle - bowAngle) * 1.0 / bow));
  EXPECT_GT(ss.rGirth, 0);
  // Outside the waterline too: half-way to the bow tip (when that is a
  // station of its own) gets the mean of the two angles.
  const float half = bow / 2.0f;
  load(half);
  draw();
  EXPECT_FLOAT_EQ(ss.rWaterAng, (ds.rEndWaterAngle + bowAngle) / 2);
  const float sternHalf = (stern + 500) / 2.0f;
  load(sternHalf);
  draw();
  EXPECT_FLOAT_EQ(ss.rWaterAng, (ds.rEndWaterAngle + sternAngle) / 2);
}

TEST_F(CrossSectionTest, AnchorsWithZeroThreshold) {
  ds.rATS = 0;
  FindWaterAngleAnchors(env);
  EXPECT_EQ(ds.iATSBowPos, ds.iEnter + 1);
  EXPECT_EQ(ds.iATSSternPos, ds.iLeave - 1);
  load(10);
  draw();
  EXPECT_EQ(ss.rWaterAng, ds.rEndWaterAngle);  // no area: the solver's end angle, no ramp
}

// No station reaches the threshold: the searches stop at the far end of the
// waterline, and every section takes the end angle.
TEST_F(CrossSectionTest, AnchorsWhenNoStationReachesTheThreshold) {
  ds.rMaxArea = 10;
  ds.rATS = 99;
  FindWaterAngleAnchors(env);
  EXPECT_EQ(ds.iATSBowPos, ds.iLeave);
  EXPECT_EQ(ds.iATSSternPos, ds.iEnter);
  EXPECT_EQ(ds.rATSBowAngle, ds.rEndWaterAngle);
  EXPECT_EQ(ds.rATSSternAngle, ds.rEndWaterAngle);
  for (float p : {0.0f, 100.0f, 319.0f, 321.0f, 480.0f, 500.0f}) {
    load(p);
    draw();
    EXPECT_FLOAT_EQ(ss.rWaterAng, ds.rEndWaterAngle) << p;
  }
}

TEST_F(CrossSectionTest, DegenerateDesignsDoNotHangOrGoNaN) {
  struct Case {
    int16_t enter, leave;
    float maxDepth;
  } cases[] = {
      {100, 100, 14},  // entry at the exit
      {300, 100, 14},  // entry past the exit
      {20, 495, 0},    // depth 0
      {0, 499, 14},
  };
  for (const Case& c : cases) {
    StartUpDesign(ds);
    ds.iEnter = c.enter;
    ds.iLeave = c.leave;
    ds.rMaxDepth = c.maxDepth;
    ds.iRockerBowAngle = ds.iRockerSternAngle = -1;
    FindWaterAngleAnchors(env);
    EXPECT_GE(ds.iATSBowPos, 1);
    EXPECT_LE(ds.iATSSternPos, ds.iLength - 1);
    for (float p : {1.0f, 50.0f, 150.0f, 320.0f, 499.0f}) {
      load(p);
      draw();
      EXPECT_TRUE(std::isfinite(ss.rWaterAng)) << c.enter << " " << c.leave << " " << p;
      EXPECT_EQ(ctx.lblWaterAng.find_first_not_of("0123456789.-E+"), std::string::npos) << ctx.lblWaterAng;
    }
  }
}

}  // namespace
