#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/curves.h"
#include "model/curves_internal.h"
#include "model/design_state.h"
#include "support/scripted_services.h"
#include "support/design_fixture.h"

using namespace sw;

namespace {

class GenericCurves : public swtest::DesignFixture {};

float above(float x) { return std::nextafter(x, std::numeric_limits<float>::infinity()); }
float below(float x) { return std::nextafter(x, -std::numeric_limits<float>::infinity()); }

struct Expect {
  float station;
  double value;
  double tolerance;  // 0: exact
};

template <class F>
void checkTable(DesignState& ds, F curve, const std::vector<Expect>& rows, const char* name) {
  for (const auto& r : rows) {
    const float got = curve(ds, r.station);
    if (r.tolerance == 0)
      EXPECT_EQ(got, static_cast<float>(r.value)) << name << " at " << r.station;
    else
      EXPECT_NEAR(got, r.value, r.tolerance) << name << " at " << r.station;
  }
}

}  // namespace

TEST_F(GenericCurves, CurveOfAreasAtTheStationsOfTheGenericDesign) {
  checkTable(ds, rAreaAtPoint,
             {{20, 0, 0},           // at the entry
              {20.05f, 0, 0},       // within e = 0.05 of it
              {21, 0.03, 0.005},
              {100, 101.2, 0.5},
              {400, 343.1, 0.1},
              {494.9f, 0.05, 0.01},
              {495, 0, 0},
              {600, 0, 0},
              {-10, 0, 0}},
             "area");
}

// Each curve computes its sine, powers and products in double and rounds
// once, to the single it returns. The values below were worked out that way,
// independently of this program; a sine or an intermediate taken in single
// precision moves them in the last digits.
TEST_F(GenericCurves, CurvesRoundOnlyTheValueTheyReturn) {
  EXPECT_EQ(rAreaAtPoint(ds, 21), 0.0303418227f);
  struct Row {
    float station, area, seamHt, seamHalf, watHalf, depth;
  };
  const Row rows[] = {
      {21, 0.0303418227f, 30.0679569f, 5.97891378f, 0.038782917f, 0.156049445f},
      {37.5f, 6.50212765f, 28.3165073f, 10.0176659f, 2.11984611f, 2.57586884f},
      {100, 101.160233f, 23.0384674f, 20.8874035f, 13.4811659f, 9.24668789f},
      {250.25f, 443.248169f, 15.6262445f, 28.8366737f, 26.2480316f, 13.9884214f},
      {400, 343.064819f, 15.1744165f, 22.8037586f, 17.9854069f, 12.7538786f},
      {480, 39.3903389f, 16.9310207f, 6.43939209f, 3.37120914f, 7.172925f},
      {494.9f, 0.0531394407f, 17.6923599f, 1.91520941f, 0.0f, 0.169540405f},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(rAreaAtPoint(ds, r.station), r.area) << r.station;
    EXPECT_EQ(rSeamHeightAtPoint(ds, r.station), r.seamHt) << r.station;
    EXPECT_EQ(rSeamHalfWidthAtPoint(ds, r.station), r.seamHalf) << r.station;
    EXPECT_EQ(rWaterlineHalfWidthAtPoint(ds, r.station), r.watHalf) << r.station;
    EXPECT_EQ(rDepthAtPoint(ds, r.station), r.depth) << r.station;
  }

  // Half widths whose rise (G, A) is not a single: the rise stays in double.
  ds.rMinSeamWidth = 3.3f;
  ds.rMaxSeamWidth = 57.7f;
  ds.rMinKeelWidth = 4.1f;
  ds.rMaxWatWidth = 52.9f;
  const struct {
    float station, seamHalf, watHalf;
  } widths[] = {
      {21, 7.25780916f, 2.08570957f},        {37.5f, 11.0458803f, 4.00185823f},
      {100, 21.2409439f, 14.4628477f},       {250.25f, 28.6968117f, 26.2179985f},
      {400, 23.0383549f, 18.6101475f},       {480, 7.68970585f, 5.15405655f},
      {494.9f, 3.44633436f, 2.04999995f},
  };
  for (const auto& r : widths) {
    EXPECT_EQ(rSeamHalfWidthAtPoint(ds, r.station), r.seamHalf) << r.station;
    EXPECT_EQ(rWaterlineHalfWidthAtPoint(ds, r.station), r.watHalf) << r.station;
  }
  // The plateaus: the tip value plus the rise, rounded once.
  EXPECT_EQ(rSeamHalfWidthAtPoint(ds, 320), 28.8500004f);
  EXPECT_EQ(rWaterlineHalfWidthAtPoint(ds, 300), 26.4500008f);
}

TEST_F(GenericCurves, CurveOfAreasPlateauIsStrictlyInsideTheTenthOfE) {
  // e / 10 = 0.005 around rLocMaxArea = 320: exactly rMaxArea strictly inside.
  for (float x : {above(319.995f), 319.999f, 320.0f, 320.001f, below(320.005f)})
    EXPECT_EQ(rAreaAtPoint(ds, x), 510.0f) << x;
  // On the lower bound the bow quadrant answers, a little below the maximum.
  EXPECT_LT(rAreaAtPoint(ds, 319.995f), 510.0f);
  EXPECT_GT(rAreaAtPoint(ds, 319.995f), 509.9f);
}

TEST_F(GenericCurves, CurveOfAreasRisesToTheMaximumAndFallsAgain) {
  float previous = 0;
  for (int i = 20; i <= 320; i += 5) {
    const float a = rAreaAtPoint(ds, static_cast<float>(i));
    EXPECT_GE(a, previous - 0.5f) << i;  // bisection noise is far below 0.5
    previous = a;
  }
  for (int i = 325; i <= 495; i += 5) {
    const float a = rAreaAtPoint(ds, static_cast<float>(i));
    EXPECT_LE(a, previous + 0.5f) << i;
    previous = a;
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(GenericCurves, SeamHeightEndsAndLowPlateau) {
  checkTable(ds, rSeamHeightAtPoint,
             {{0, 33, 0},
              {0.49f, 33, 0},
              {100, 23.0, 2.0},
              {289.5f, 15, 0},
              {290, 15, 0},
              {290.49f, 15, 0},
              {450, 16.5, 1.5},
              {499.5f, 18, 0},
              {500, 18, 0},
              {650, 18, 0}},
             "seam height");
  // Just past the bow plateau the quadrant starts below the bow height.
  const float h = rSeamHeightAtPoint(ds, 0.5f);
  EXPECT_LT(h, 33.0f);
  EXPECT_GT(h, 30.0f);
}

TEST_F(GenericCurves, SeamHalfWidthTipsAndBeam) {
  checkTable(ds, rSeamHalfWidthAtPoint,
             {{0, 0, 0},
              {319.5f, 29, 0},
              {320, 29, 0},
              {320.49f, 29, 0},
              {200, 26, 3},
              {500, 0, 0},
              {800, 0, 0}},
             "seam half-width");
  ds.rMinSeamWidth = 2;
  // The tip value holds to within R past the length, then the width is 0.
  checkTable(ds, rSeamHalfWidthAtPoint,
             {{0, 1, 0}, {320, 29, 0}, {499.6f, 1, 0}, {500, 1, 0}, {500.49f, 1, 0}, {500.5f, 0, 0}},
             "seam half-width, tips 2");
}

TEST_F(GenericCurves, WaterlineHalfWidthIsZeroOutsideTheWaterline) {
  const std::vector<Expect> generic = {{19.99f, 0, 0},  {20, 0, 0},        {20.49f, 0, 0},
                                       {299.5f, 26.5, 0}, {300, 26.5, 0},  {300.49f, 26.5, 0},
                                       {150, 22, 4},      {494.6f, 0, 0},  {495.5f, 0, 0},
                                       {520, 0, 0}};
  checkTable(ds, rWaterlineHalfWidthAtPoint, generic, "waterline half-width");

  ds.rMinKeelWidth = 4;
  checkTable(ds, rWaterlineHalfWidthAtPoint,
             {{19.99f, 0, 0}, {20, 2, 0}, {20.49f, 2, 0}, {300, 26.5, 0}, {494.5f, 2, 0},
              {495, 2, 0}, {495.49f, 2, 0}, {495.5f, 0, 0}, {600, 0, 0}},
             "waterline half-width, keel 4");
  // Between the plateaus the flat keel raises the curve but not the maximum.
  const float atQuarter = rWaterlineHalfWidthAtPoint(ds, 100);
  EXPECT_GT(atQuarter, 2.0f);
  EXPECT_LT(atQuarter, 26.5f);
}

TEST(AngleFunctions, FixedZerosAndValues) {
  for (double e : {0.01, 0.26, 1.0, 2.2, 7.0}) {
    EXPECT_EQ(rCosExp(90, e), 0.0) << e;
    EXPECT_EQ(rSinExp(0, e), 0.0) << e;
    EXPECT_EQ(rCosExp(0, e), 1.0) << e;
    EXPECT_EQ(rSinExp(90, e), 1.0) << e;
  }
  for (double a : {0.0, 1.0, 45.0, 89.0, 90.0}) {
    EXPECT_EQ(rCosExp(a, 0), 0.0) << a;
    EXPECT_EQ(rSinExp(a, 0), 0.0) << a;
  }
  EXPECT_EQ(rDegToRad(180), static_cast<double>(1.0f * 3.1415927f));
  EXPECT_EQ(rDegToRad(90), static_cast<double>(1.5707964f));
  EXPECT_NEAR(rCosExp(60, 1), 0.5, 1e-7);
  EXPECT_NEAR(rSinExp(30, 0.5), 0.25, 1e-7);
  EXPECT_NEAR(rCosExp(45, 2), std::sqrt(std::sqrt(0.5)), 1e-7);
  // Results are singles.
  const double c = rCosExp(33, 1.4);
  EXPECT_EQ(c, static_cast<double>(static_cast<float>(c)));
}

TEST(QuadrantBisection, StopsInsideTheWindowOrAfterTwentyMidpoints) {
  using curve_detail::bisectQuadrant;
  using curve_detail::kQuarterTurn;
  // A quadrant whose station rises linearly from 0 to 100.
  auto rising = [](double t) { return 100.0 * t / kQuarterTurn; };
  int n = 0;
  float m = bisectQuadrant(50.0f, 0.01, true, rising, &n);
  EXPECT_EQ(n, 1);  // the first midpoint is already inside
  EXPECT_EQ(m, static_cast<float>(kQuarterTurn / 2.0));

  // The window is strict on both sides: with a window of 25 around 100 the
  // second midpoint lands exactly on the edge 75 and does not stop the search.
  m = bisectQuadrant(100.0f, 25.0, true, rising, &n);
  EXPECT_EQ(n, 3);  // 50 and 75 are not strictly inside (75, 125); 87.5 is

  // A station beyond the quadrant is never met: 20 midpoints, lo climbs.
  m = bisectQuadrant(150.0f, 0.01, true, rising, &n);
  EXPECT_EQ(n, 20);
  EXPECT_GT(m, kQuarterTurn * 0.99999f);
  EXPECT_LT(m, kQuarterTurn);

  // A falling quadrant moves the other bound.
  auto falling = [](double t) { return 100.0 - 100.0 * t / kQuarterTurn; };
  m = bisectQuadrant(-5.0f, 0.01, false, falling, &n);
  EXPECT_EQ(n, 20);
  EXPECT_GT(m, kQuarterTurn * 0.99999f);
  m = bisectQuadrant(25.0f, 0.01, false, falling, &n);
  EXPECT_NEAR(m, kQuarterTurn * 0.75, 1e-3);
  EXPECT_EQ(n, 2);
}

// A memo of the first levels changes no result, and forgets what it kept
// when the quadrant's inputs change.
TEST(QuadrantBisection, MemoGivesTheSameMidpoints) {
  using curve_detail::bisectQuadrant;
  using curve_detail::QuadrantMemo;
  double exponent = 1.4;
  int calls = 0;
  auto station = [&](double t) {
    ++calls;
    return 20 + 300 * (1.0 - curve_detail::shapePow(std::cos(t), exponent));
  };
  QuadrantMemo memo;
  for (double e : {1.4, 0.6}) {
    exponent = e;
    for (int x = 0; x <= 340; ++x) {
      int plainCount = 0, memoCount = 0;
      const float plain = bisectQuadrant(static_cast<float>(x), 0.01, true, station, &plainCount);
      const float kept = bisectQuadrant(static_cast<float>(x), 0.01, true, station, &memoCount,
                                        &memo.forInputs(20, 320, e));
      EXPECT_EQ(kept, plain) << e << " " << x;
      EXPECT_EQ(memoCount, plainCount);
    }
  }
  // The root's station is kept: a further search evaluates fewer midpoints.
  int count = 0;
  calls = 0;
  bisectQuadrant(170.0f, 0.01, true, station, &count, &memo.forInputs(20, 320, 0.6));
  EXPECT_LT(calls, count);
}

TEST_F(GenericCurves, ZeroAndNegativeExponentsNeverGiveNaN) {
  auto all = [](DesignState& d, float v) {
    for (float* e : {&d.rAb, &d.rAmb, &d.rAms, &d.rAs, &d.rSb, &d.rSmb, &d.rSms, &d.rSs, &d.rPb,
                     &d.rPmb, &d.rPms, &d.rPs, &d.rWb, &d.rWmb, &d.rWms, &d.rWs})
      *e = v;
  };
  for (float e : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
    all(ds, e);
    for (float x = -5; x <= 505; x += 0.25f) {
      for (float v : {rAreaAtPoint(ds, x), rSeamHeightAtPoint(ds, x), rSeamHalfWidthAtPoint(ds, x),
                      rWaterlineHalfWidthAtPoint(ds, x)}) {
        ASSERT_TRUE(std::isfinite(v)) << "exponent " << e << " station " << x;
      }
    }
    // Stays within the end and extreme values.
    for (float x : {100.0f, 400.0f}) {
      const float a = rAreaAtPoint(ds, x);
      EXPECT_GE(a, 0.0f);
      EXPECT_LE(a, 510.0f);
    }
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(GenericCurves, DegenerateWaterlineGivesNoArea) {
  struct Case { int16_t enter, leave; float maxArea; } cases[] = {
      {300, 200, 510},  // entry past the exit
      {250, 250, 510},  // entry at the exit
      {20, 495, 0},     // no area at all
  };
  for (auto c : cases) {
    ds.iEnter = c.enter;
    ds.iLeave = c.leave;
    ds.rMaxArea = c.maxArea;
    for (float x = 0; x <= 500; x += 0.5f) ASSERT_EQ(rAreaAtPoint(ds, x), 0.0f) << x;
    for (float x = 0; x <= 500; x += 0.5f) ASSERT_TRUE(std::isfinite(rWaterlineHalfWidthAtPoint(ds, x)));
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(GenericCurves, StationThatComparesWithNothingIsGuarded) {
  EXPECT_EQ(rAreaAtPoint(ds, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  EXPECT_EQ(svc.messages.shown[0].text, "Unanticipated Error in rAreaAtPoint");
  EXPECT_EQ(svc.messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(svc.messages.shown[0].title, "Strakewright");
}

TEST_F(GenericCurves, RealValuedControlStationOfTheAreaCurve) {
  ds.rLocMaxArea = 320.5f;
  EXPECT_EQ(rAreaAtPoint(ds, 320.5f), 510.0f);
  EXPECT_EQ(rAreaAtPoint(ds, 320.503f), 510.0f);
  EXPECT_LT(rAreaAtPoint(ds, 320.0f), 510.0f);
  EXPECT_LT(rAreaAtPoint(ds, 321.0f), 510.0f);
}
