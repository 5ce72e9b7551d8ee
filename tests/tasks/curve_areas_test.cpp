// The computations of the curve-of-areas screen: readouts, the displacement
// search, the shading limit and the box rules.
#include "views/curve_areas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "section/quad.h"
#include "support/scripted_services.h"
#include "support/design_fixture.h"

using namespace sw;

namespace {

class CurveAreas : public swtest::DesignFixture {};

}  // namespace

// ---------------------------------------------------------------- readouts

TEST_F(CurveAreas, GenericReadouts) {
  ComputeVolumes(ds);
  const HydrostaticsTexts t = HydrostaticsReadouts(ds);
  EXPECT_EQ(t.volume, "130080");
  EXPECT_EQ(t.displacement, "287");  // 130.08 litres x 2.204623
  EXPECT_EQ(t.priCoe[0], "0.537");   // V / (475 x 510)
  EXPECT_EQ(t.priCoe[1], "0.514");   // bow volume / (300 x 510)
  EXPECT_EQ(t.priCoe[2], "0.576");   // stern volume / (175 x 510)
  EXPECT_EQ(t.centerOfBuoy, "288");
  EXPECT_EQ(t.cobPercent, "56.4");  // from the entry over 475 cm, not over the length
  EXPECT_EQ(t.secCoef, "0.69");     // 510 / (14 x 53)
  EXPECT_EQ(t.dispLen, "274");      // 130080 / 475
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(CurveAreas, ReadoutsFollowTheRecordNotTheirOwnCopies) {
  // Values set directly: each readout is its quotient, rounded its own way.
  ds.iEnter = 10;
  ds.iLeave = 110;
  ds.rLocMaxArea = 60;
  ds.rMaxArea = 100;
  ds.rVolume = 5612.5f;
  ds.rVolumeBow = 2500;
  ds.rVolumeStern = 3112.5f;
  ds.rCenterOfBuoyancy = 62.45f;
  ds.rMaxDepth = 10;
  ds.rMaxWatWidth = 40;
  const HydrostaticsTexts t = HydrostaticsReadouts(ds);
  EXPECT_EQ(t.volume, "5613");        // halves up
  EXPECT_EQ(t.displacement, "12");    // 12.37 lb
  EXPECT_EQ(t.priCoe[0], "0.561");    // 0.56125
  EXPECT_EQ(t.priCoe[1], "0.500");    // always three decimals
  EXPECT_EQ(t.priCoe[2], "0.623");    // 0.6225 as a single is just above the half
  EXPECT_EQ(t.centerOfBuoy, "62");
  EXPECT_EQ(t.cobPercent, "52.5");    // 52.45
  EXPECT_EQ(t.secCoef, "0.25");
  EXPECT_EQ(t.dispLen, "56");         // 56.125
}

// Each readout rounds its quotient once; the prism under it is not rounded.
// Here (M - E) x A rounded to single first would read 0.518.
TEST_F(CurveAreas, PrismaticCoefficientRoundsOnlyTheQuotient) {
  ds.iEnter = 40;
  ds.rLocMaxArea = 197.7f;
  ds.rMaxArea = 341.5f;
  ds.rVolumeBow = 27923.583984375f;
  EXPECT_EQ(HydrostaticsReadouts(ds).priCoe[1], "0.519");
}

TEST_F(CurveAreas, ZeroDivisorsReadNA) {
  // A waterline of length 0 and a section with no depth: no quotient is
  // defined, and no readout may show NaN or infinity.
  ds.iEnter = 200;
  ds.iLeave = 200;
  ds.rLocMaxArea = 200;
  ds.rMaxDepth = 0;
  ComputeVolumes(ds);
  const HydrostaticsTexts t = HydrostaticsReadouts(ds);
  for (const std::string* s : {&t.volume, &t.displacement, &t.priCoe[0], &t.priCoe[1], &t.priCoe[2],
                               &t.centerOfBuoy, &t.cobPercent, &t.secCoef, &t.dispLen}) {
    EXPECT_EQ(s->find("NaN"), std::string::npos) << *s;
    EXPECT_EQ(s->find("Inf"), std::string::npos) << *s;
  }
  EXPECT_EQ(t.volume, "0");
  EXPECT_EQ(t.priCoe[0], "NA");
  EXPECT_EQ(t.priCoe[1], "NA");
  EXPECT_EQ(t.priCoe[2], "NA");
  EXPECT_EQ(t.centerOfBuoy, "NA");
  EXPECT_EQ(t.cobPercent, "NA");
  EXPECT_EQ(t.secCoef, "NA");
  EXPECT_EQ(t.dispLen, "NA");
  // Its feet label says the same, not a centre at the bow.
  EXPECT_EQ(ImperialLabelTexts(ds).lengthInch[5], "NA");
}

TEST(CurveAreasFormat, ThreeDecimals) {
  struct Case {
    float x;
    const char* text;
  } cases[] = {{0.5612f, "0.561"}, {0.5f, "0.500"}, {1.23456f, "1.235"}, {0, "0.000"},
               {12.3f, "12.300"},  {0.0004f, "0.000"}, {-0.25f, "-0.250"}};
  for (const Case& c : cases) EXPECT_EQ(FormatThreeDecimals(c.x), c.text) << c.x;
}

TEST_F(CurveAreas, ImperialLabels) {
  ComputeVolumes(ds);
  ImperialTexts t = ImperialLabelTexts(ds);
  const char* expected[6] = {"16' 5\"", "7.9\"", "16' 3\"", "10' 6\"", "15' 7\"", "9' 5\""};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.lengthInch[i], expected[i]) << i;
  EXPECT_EQ(t.maxAreaSqrFt, "");
  ds.bDecimalFeet = true;
  t = ImperialLabelTexts(ds);
  EXPECT_EQ(t.lengthInch[0], "16.4'");
  EXPECT_EQ(t.maxAreaSqrFt, "0.55 ft^2");  // 510 cm²
}

// ---------------------------------------------------------------- displacement

TEST(CurveAreasDisplacement, TargetOfTheBox) {
  EXPECT_EQ(DisplacementTarget(""), 10.0f);
  EXPECT_EQ(DisplacementTarget("5"), 10.0f);
  EXPECT_EQ(DisplacementTarget("0"), 10.0f);
  EXPECT_EQ(DisplacementTarget("10"), 10.0f);
  EXPECT_EQ(DisplacementTarget("150"), 150.0f);
  EXPECT_EQ(DisplacementTarget("9999"), 9999.0f);
}

TEST_F(CurveAreas, SearchReachesTheTargetAndRoundsTheArea) {
  for (float target : {10.0f, 100.0f, 287.0f, 600.0f}) {
    SetUp();
    const int trials = SearchMaxAreaForDisplacement(ds, target);
    EXPECT_GE(trials, 1);
    EXPECT_LE(trials, kDisplacementTrials);
    EXPECT_EQ(ds.rMaxArea, std::floor(ds.rMaxArea)) << target;
    EXPECT_GE(ds.rMaxArea, 10.0f);
    // The rounded area misses the target by little more than the tolerance:
    // one cm² more or less moves the displacement by volume/area per cm².
    ComputeVolumes(ds);
    const float perCm2 = DisplacementPounds(ds.rVolume) / ds.rMaxArea;
    EXPECT_NEAR(DisplacementPounds(ds.rVolume), target, kDisplacementTolerance + perCm2) << target;
  }
}

TEST_F(CurveAreas, SearchHitAtTheFirstTrialStopsAndRoundsHalfUp) {
  ds.rMaxArea = 4999.5f;  // the middle of 0..9999
  ComputeVolumes(ds);
  const float target = DisplacementPounds(ds.rVolume);
  ds.rMaxArea = 510;
  EXPECT_EQ(SearchMaxAreaForDisplacement(ds, target), 1);
  EXPECT_EQ(ds.rMaxArea, 5000.0f);
}

TEST_F(CurveAreas, SearchForAnUnreachableTargetEndsAfter21Trials) {
  EXPECT_EQ(SearchMaxAreaForDisplacement(ds, 9999), kDisplacementTrials);
  EXPECT_EQ(ds.rMaxArea, 9999.0f);
}

TEST_F(CurveAreas, SearchBelowTheSmallestAreaGivesTen) {
  // A hull so short that 10 lb needs less than 10 cm² of largest section.
  ds.iEnter = 1;
  ds.iLeave = 499;
  ds.rLocMaxArea = 250;
  ds.rAb = ds.rAs = 5;  // nearly a box: a large volume per cm²
  const int trials = SearchMaxAreaForDisplacement(ds, 10);
  EXPECT_LE(trials, kDisplacementTrials);
  EXPECT_EQ(ds.rMaxArea, 10.0f);
}

TEST_F(CurveAreas, SearchWithoutAVolumeIsBounded) {
  // A waterline of length 0 has no volume at any area; the search still
  // ends.
  ds.iLeave = ds.iEnter;
  const int trials = SearchMaxAreaForDisplacement(ds, 100);
  EXPECT_EQ(trials, kDisplacementTrials);
  EXPECT_TRUE(std::isfinite(ds.rMaxArea));
}

// ---------------------------------------------------------------- shading

TEST(CurveAreasShading, SplitStation) {
  EXPECT_EQ(MaxAreaSplitStation(320), 320);  // 320.5 to even
  EXPECT_EQ(MaxAreaSplitStation(321), 322);  // 321.5 to even
  EXPECT_EQ(MaxAreaSplitStation(320.2f), 321);
  EXPECT_EQ(MaxAreaSplitStation(319.4f), 320);
}

TEST_F(CurveAreas, WithoutLimitsTheLargestAreaIsTheRectangle) {
  // Both limits at 90 degrees: the quadrangle is the full w x d rectangle of
  // each half.
  for (int i : {40, 100, 300, 320, 450}) {
    const double d = rDepthAtPoint(ds, static_cast<float>(i));
    const double w = rWaterlineHalfWidthAtPoint(ds, static_cast<float>(i));
    EXPECT_NEAR(MaxAreaLimitAt(ds, i), 2 * w * d, 0.01 + 2e-5 * w * d) << i;
  }
}

TEST_F(CurveAreas, LimitsBelowTheMinimumCountAsNone) {
  const float open = MaxAreaLimitAt(ds, 300);
  ds.rMaxKeelAngle = 0;
  ds.rMaxWaterAngle = 0.005f;
  EXPECT_EQ(MaxAreaLimitAt(ds, 300), open);
}

TEST_F(CurveAreas, BindingLimitsUseTheirTriangles) {
  const float i = 300;
  const double d = rDepthAtPoint(ds, i);
  const double w = rWaterlineHalfWidthAtPoint(ds, i);
  // A keel limit of 60 degrees binds on this 26.5 x 14 half frame (tan 30
  // degrees above d / w).
  ds.rMaxKeelAngle = sng(rDegToRad(60));
  EXPECT_NEAR(MaxAreaLimitAt(ds, 300), d * std::tan(ds.rMaxKeelAngle) * d, 0.01);
  EXPECT_EQ(ds.quad.iQuadCase, 1);
  // A water limit of 20 degrees binds the other way (tan 70 above w / d).
  ds.rMaxKeelAngle = sng(kPi / 2);
  ds.rMaxWaterAngle = sng(rDegToRad(20));
  EXPECT_NEAR(MaxAreaLimitAt(ds, 300), w * std::tan(ds.rMaxWaterAngle) * w, 0.01);
  EXPECT_EQ(ds.quad.iQuadCase, 2);
  // Both moderate: twice the quadrangle of one half.
  ds.rMaxKeelAngle = sng(rDegToRad(80));
  ds.rMaxWaterAngle = sng(rDegToRad(80));
  const float p = MaxAreaLimitAt(ds, 300);
  EXPECT_GT(ds.quad.iQuadCase, 2);
  EXPECT_NEAR(p, 2 * ds.quad.rQuadFullArea, 0.001);
  EXPECT_LT(p, 2 * w * d);
}

TEST_F(CurveAreas, NoAreaWhereTheDepthOrHalfWidthIsZero) {
  // With a keel width the entry has a half width but no depth. A previous
  // station left the water-angle case behind; the entry must not read it.
  ds.rMinKeelWidth = 10;
  ds.rMaxWaterAngle = sng(rDegToRad(20));
  ASSERT_GT(rWaterlineHalfWidthAtPoint(ds, ds.iEnter), 0.0f);
  ASSERT_EQ(rDepthAtPoint(ds, ds.iEnter), 0.0f);
  MaxAreaLimitAt(ds, 300);
  ASSERT_EQ(ds.quad.iQuadCase, 2);
  EXPECT_EQ(MaxAreaLimitAt(ds, ds.iEnter), 0.0f);
  // Without a keel width both are 0 at the waterline ends: 0, not the
  // negative "no quadrangle" area.
  SetUp();
  EXPECT_EQ(MaxAreaLimitAt(ds, ds.iEnter), 0.0f);
  EXPECT_EQ(MaxAreaLimitAt(ds, ds.iLeave), 0.0f);
}

// ---------------------------------------------------------------- the curve

TEST_F(CurveAreas, CurvePassesThroughItsControlPoints) {
  const float A = ds.rMaxArea, M = ds.rLocMaxArea;
  AreaPoint p = BowQuarterPoint(ds.iEnter, M, A, 0, ds.rAmb, ds.rAb);
  EXPECT_FLOAT_EQ(p.x, 20);
  EXPECT_FLOAT_EQ(p.y, A);  // area 0 on the baseline
  p = BowQuarterPoint(ds.iEnter, M, A, 90, ds.rAmb, ds.rAb);
  EXPECT_FLOAT_EQ(p.x, M);
  EXPECT_FLOAT_EQ(p.y, 0);  // the largest area at the top
  p = SternQuarterPoint(ds.iLeave, M, A, 0, ds.rAms, ds.rAs);
  EXPECT_FLOAT_EQ(p.x, 495);
  EXPECT_FLOAT_EQ(p.y, A);
  p = SternQuarterPoint(ds.iLeave, M, A, 90, ds.rAms, ds.rAs);
  EXPECT_FLOAT_EQ(p.x, M);
  EXPECT_FLOAT_EQ(p.y, 0);
  // Between, the drawn curve is the curve the volumes integrate.
  p = BowQuarterPoint(ds.iEnter, M, A, 40, ds.rAmb, ds.rAb);
  EXPECT_NEAR(A - p.y, rAreaAtPoint(ds, p.x), 0.5);
  p = SternQuarterPoint(ds.iLeave, M, A, 40, ds.rAms, ds.rAs);
  EXPECT_NEAR(A - p.y, rAreaAtPoint(ds, p.x), 0.5);
}

TEST_F(CurveAreas, ZeroExponentsFlattenTheQuarter) {
  const float A = ds.rMaxArea, M = ds.rLocMaxArea;
  // rAb = 0: the bow quarter lies on the baseline from the entry to M.
  for (int t : {0, 45, 89, 90}) EXPECT_FLOAT_EQ(BowQuarterPoint(20, M, A, t, 0.91f, 0).y, A) << t;
  // rAmb = 0: every point lies at M, so the quarter runs along the baseline
  // from the entry (the pen) to M and then straight up.
  for (int t : {0, 30, 89}) EXPECT_FLOAT_EQ(BowQuarterPoint(20, M, A, t, 0, 0.26f).x, M) << t;
}

TEST_F(CurveAreas, StraightLinesMarkerIsTheMiddleOfTheWaterline) {
  EXPECT_FLOAT_EQ(StraightLinesMarker(ds), 257.5f);
}

// ---------------------------------------------------------------- entry rules

namespace {

struct Stations {
  int16_t length, enter, leave;
  float locMaxArea;
};

struct RuleCase {
  const char* what;
  Stations before;
  int16_t typed;
  Stations after;
  bool locShown;
};

void put(DesignState& ds, const Stations& s) {
  ds.iLength = s.length;
  ds.iEnter = s.enter;
  ds.iLeave = s.leave;
  ds.rLocMaxArea = s.locMaxArea;
  ds.iWaterlineLength = static_cast<int16_t>(s.leave - s.enter);
}

void expectStations(const DesignState& ds, const Stations& s, const char* what) {
  EXPECT_EQ(ds.iLength, s.length) << what;
  EXPECT_EQ(ds.iEnter, s.enter) << what;
  EXPECT_EQ(ds.iLeave, s.leave) << what;
  EXPECT_EQ(ds.rLocMaxArea, s.locMaxArea) << what;
  EXPECT_EQ(ds.iWaterlineLength, ds.iLeave - ds.iEnter) << what;
}

// What the rest of the design relies on.
void expectInsideHull(const DesignState& ds, const char* what) {
  EXPECT_LE(ds.iLeave, ds.iLength - 1) << what;
  EXPECT_LE(ds.iEnter, ds.iLeave - 10) << what;
  EXPECT_GT(ds.rLocMaxArea, ds.iEnter) << what;
  EXPECT_LT(ds.rLocMaxArea, ds.iLeave) << what;
}

}  // namespace

TEST_F(CurveAreas, EntryRules) {
  const RuleCase cases[] = {
      {"exit pushed, largest area follows", {500, 20, 380, 320}, 400, {500, 400, 410, 401}, true},
      {"exit far enough", {500, 20, 495, 320}, 100, {500, 100, 495, 320}, false},
      {"entry 0 accepted", {500, 20, 495, 320}, 0, {500, 0, 495, 320}, false},
      {"largest area at the entry", {500, 20, 495, 320}, 320, {500, 320, 495, 321}, true},
      // An entry near the length would push the exit out of the hull: the
      // exit stops at the length - 1 and the entry keeps 10 cm before it.
      {"entry near the length", {500, 20, 495, 320}, 495, {500, 489, 499, 496}, true},
      {"entry past the length", {500, 20, 495, 320}, 999, {500, 489, 499, 498}, true},
  };
  for (const RuleCase& c : cases) {
    put(ds, c.before);
    const unsigned shown = CommitEnter(ds, c.typed);
    expectStations(ds, c.after, c.what);
    expectInsideHull(ds, c.what);
    EXPECT_EQ((shown & kShowLocMaxArea) != 0, c.locShown) << c.what;
    EXPECT_NE(shown & kShowLeave, 0u) << c.what;
    EXPECT_NE(shown & kShowWaterline, 0u) << c.what;
  }
}

TEST_F(CurveAreas, ExitRules) {
  const RuleCase cases[] = {
      {"plain", {500, 20, 495, 320}, 450, {500, 20, 450, 320}, true},
      {"exit 5 becomes 20, entry 10", {500, 20, 495, 15}, 5, {500, 10, 20, 15}, true},
      {"exit 5, low entry stays", {500, 5, 495, 12}, 5, {500, 5, 20, 12}, true},
      {"exit at the length", {500, 20, 495, 320}, 500, {500, 20, 499, 320}, true},
      {"exit at the length, largest area at 499", {500, 20, 495, 499}, 500, {500, 20, 499, 498}, true},
      {"exit below the largest area", {500, 20, 495, 320}, 300, {500, 20, 300, 299}, true},
      {"exit pulls the entry back", {500, 300, 495, 400}, 305, {500, 295, 305, 304}, true},
      // An entry at the end of the hull and an exit typed well beyond it:
      // cut back to the length - 1, the exit would fall below the entry.
      {"entry stranded near the length", {500, 495, 499, 497}, 600, {500, 489, 499, 497}, true},
  };
  for (const RuleCase& c : cases) {
    put(ds, c.before);
    const unsigned shown = CommitLeave(ds, c.typed);
    expectStations(ds, c.after, c.what);
    if (c.before.enter < c.before.leave - 10) expectInsideHull(ds, c.what);
    EXPECT_EQ(ds.iLeave - ds.iEnter >= 10, true) << c.what;
    EXPECT_NE(shown & kShowLength, 0u) << c.what;
    EXPECT_NE(shown & kShowLocMaxArea, 0u) << c.what;
  }
}

TEST_F(CurveAreas, LengthRules) {
  const RuleCase cases[] = {
      {"length 30 becomes 50", {500, 100, 495, 320}, 30, {50, 30, 49, 48}, true},
      {"length 30, low entry stays", {500, 20, 495, 320}, 30, {50, 20, 49, 48}, true},
      {"longer hull", {500, 20, 495, 320}, 600, {600, 20, 495, 320}, false},
      {"just past the exit", {500, 20, 495, 320}, 496, {496, 20, 495, 320}, false},
      {"at the exit", {500, 20, 495, 320}, 495, {495, 20, 494, 320}, false},
      {"below the largest area", {500, 20, 495, 320}, 300, {300, 20, 299, 298}, true},
  };
  for (const RuleCase& c : cases) {
    put(ds, c.before);
    const unsigned shown = CommitLength(ds, c.typed);
    expectStations(ds, c.after, c.what);
    expectInsideHull(ds, c.what);
    EXPECT_EQ((shown & kShowLocMaxArea) != 0, c.locShown) << c.what;
  }
}

TEST_F(CurveAreas, LocationOfTheLargestAreaRules) {
  struct Case {
    float typed;
    float after;
    bool shown;
  } cases[] = {{0, 21, true}, {999, 494, true}, {300, 300, false}, {21, 21, false}, {494, 494, false},
               {20, 21, true}, {495, 494, true}};
  for (const Case& c : cases) {
    SetUp();
    const unsigned shown = CommitLocMaxArea(ds, c.typed);
    EXPECT_EQ(ds.rLocMaxArea, c.after) << c.typed;
    EXPECT_EQ(shown == kShowLocMaxArea, c.shown) << c.typed;
  }
}

TEST_F(CurveAreas, LargestAreaRules) {
  struct Case {
    float typed;
    float after;
    bool shown;
  } cases[] = {{5, 10, true}, {0, 10, true}, {10, 10, false}, {600, 600, false}};
  for (const Case& c : cases) {
    const unsigned shown = CommitMaxArea(ds, c.typed);
    EXPECT_EQ(ds.rMaxArea, c.after) << c.typed;
    EXPECT_EQ(shown == kShowMaxArea, c.shown) << c.typed;
  }
}

TEST(CurveAreasExponents, BoxRules) {
  struct Case {
    const char* typed;
    float current;
    const char* shown;
    float exponent;
  } cases[] = {
      {"26", 0.5f, "26", 0.26f},    {"1", 0.5f, "1", 0.01f},    {"9999", 0.5f, "9999", 99.99f},
      {"0", 0.5f, "1", 0.01f},      {"00", 0.5f, "1", 0.01f},   {"", 0.26f, "26", 0.26f},
      {"", 0.0f, "1", 0.01f},  // an exponent of 0 from a file is mended too
      {"", 1.2345f, "123.45", 1.2345f},
  };
  for (const Case& c : cases) {
    std::string box = c.typed;
    EXPECT_FLOAT_EQ(CommitExponentText(box, c.current), c.exponent) << c.typed;
    EXPECT_EQ(box, c.shown) << c.typed;
  }
  EXPECT_EQ(ExponentText(0.26f), "26");
  EXPECT_EQ(ExponentText(0.91f), "91");
  EXPECT_FLOAT_EQ(ExponentFromBox("38"), 0.38f);
}

TEST(CurveAreasGrid, BoxRules) {
  struct Case {
    const char* typed;
    int16_t length;
    int16_t before;
    const char* shown;
    int16_t grid;
    bool drawn;
  } cases[] = {
      {"3", 500, 0, "5", 5, true},       {"400", 500, 0, "250", 250, true},
      {"20", 500, 0, "20", 20, true},    {"250", 500, 0, "250", 250, true},
      {"251", 501, 0, "250", 250, true},  // half of 501 rounds to even
      {"0", 500, 20, "", 0, false},      {"00", 500, 20, "5", 5, true},
      {"", 500, 20, "", 20, false},      {"99999999", 500, 20, "250", 250, true},
  };
  for (const Case& c : cases) {
    std::string box = c.typed;
    int16_t grid = c.before;
    int16_t remembered = -7;
    EXPECT_EQ(CommitGridText(box, c.length, grid, remembered), c.drawn) << c.typed;
    EXPECT_EQ(box, c.shown) << c.typed;
    EXPECT_EQ(grid, c.grid) << c.typed;
    EXPECT_EQ(remembered, c.grid) << c.typed;
  }
  EXPECT_EQ(OpeningGrid(400, 501), 250);
  EXPECT_EQ(OpeningGrid(20, 500), 20);
  EXPECT_EQ(OpeningGrid(0, 500), 0);
}

TEST(CurveAreasBoxes, WholeNumbers) {
  EXPECT_EQ(BoxWholeNumber("400"), 400);
  EXPECT_EQ(BoxWholeNumber(""), 0);
  EXPECT_EQ(BoxWholeNumber("0009"), 9);
  EXPECT_EQ(BoxWholeNumber("99999999"), 32767);
}

TEST_F(CurveAreas, ShadingWithAnEntryOfZeroStaysFinite) {
  // The entry box accepts 0; the depth curve's end search then runs with no
  // bow overhang. Every station still gets a usable limit.
  CommitEnter(ds, 0);
  ASSERT_EQ(ds.iEnter, 0);
  for (int i = ds.iEnter; i <= ds.iLeave; ++i) {
    const float p = MaxAreaLimitAt(ds, i);
    ASSERT_TRUE(std::isfinite(p)) << i;
    ASSERT_GE(p, 0.0f) << i;
  }
  EXPECT_EQ(MaxAreaLimitAt(ds, 0), 0.0f);
}
