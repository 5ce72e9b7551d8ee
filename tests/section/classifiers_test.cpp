#include "section/classifiers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"
#include "support/section_fixture.h"

namespace {

using namespace sw;

using swtest::deg;
using swtest::kHalfPi;

int16_t constrained(float W, float d, float A, float k, float water = kHalfPi,
                    float keel = kHalfPi) {
  DesignState ds;
  return vWhichBottomConstrained(ds, W, d, A, k, water, keel);
}

// W = 60, d = 20: w = 30, T = 300, K = 214.16, C = 133.58, tol = 0.6. With
// both limits at pi/2 the limited classifier has the same bands; only its
// tolerance is 0.001 A, which at A/2 = 601 (tol 1.202) still counts as the
// full box.
TEST(Classifiers, BandTableWithoutLimits) {
  const struct {
    float halfArea;
    int16_t plain, limited;
  } rows[] = {{85, 1, 1},      {86, 2, 2},   {100, 3, 3},  {300, 6, 6},
              {433.6f, 8, 8},  {500, 9, 9},  {514.5f, 10, 10}, {550, 11, 11},
              {600, 12, 12},   {601, 13, 12}, {602, 13, 13}};
  for (const auto& r : rows) {
    EXPECT_EQ(iWhichBottom(60, 20, 2 * r.halfArea, 0), r.plain) << r.halfArea;
    EXPECT_EQ(constrained(60, 20, 2 * r.halfArea, 0), r.limited) << r.halfArea;
  }
}

// The thresholds of the upper bands without limits are T + C, T + K and w d
// plus or minus tol, each summed in double and rounded once. A half area on
// the single between that and a threshold rounded at T + C (or T + K, w d)
// first falls in the lower band. Codes worked out independently.
TEST(Classifiers, UpperThresholdsRoundOnce) {
  struct Case {
    float W, d, A;
    int16_t code;
  };
  for (const Case& c : {Case{18.6f, 14.2f, 190.635101f, 8}, Case{18.6f, 14.2f, 227.262283f, 10},
                        Case{18.6f, 14.2f, 263.855865f, 11}, Case{27.3f, 23.8f, 649.09021f, 12},
                        Case{78.5f, 26.8f, 1793.42493f, 10}}) {
    EXPECT_EQ(iWhichBottom(c.W, c.d, c.A, 0), c.code) << c.W << " " << c.d << " " << c.A;
  }
}

TEST(Classifiers, NoAreaWithoutLimits) {
  EXPECT_EQ(iWhichBottom(60, 20, 0, 0), wbNoArea);
  EXPECT_EQ(iWhichBottom(60, 20, -5, 0), wbNoArea);
  EXPECT_EQ(iWhichBottom(60, 20, 200, 10), wbNoArea);   // k d = A: a = 0
  EXPECT_EQ(iWhichBottom(60, 20, 1.1f, 0), wbNoArea);   // a = 0.55 < tol 0.6
  EXPECT_EQ(iWhichBottom(60, 20, 1.3f, 0), wbSmallCornerLess);
  // With limits a half area below the tolerance goes through the bands.
  EXPECT_EQ(constrained(60, 20, 1.1f, 0), wbSmallCornerLess);
  EXPECT_EQ(constrained(60, 20, 0, 0), wbNoArea);
}

// A half frame with a keel: w = (W - k)/2, a = (A - k d)/2.
TEST(Classifiers, KeelIsTakenOut) {
  // W = 70, k = 10, d = 20 is the W = 60 frame plus a 200 cm2 keel box.
  EXPECT_EQ(iWhichBottom(70, 20, 200 + 600, 10), wbStraightTrueDiag);
  EXPECT_EQ(iWhichBottom(70, 20, 200 + 1200, 10), wbPerfectRect);
  EXPECT_EQ(constrained(70, 20, 200 + 1200, 10), wbPerfectRect);
}

TEST(Classifiers, KeelBoxAgainstArea) {
  EXPECT_EQ(constrained(60, 20, 199, 10), wbKeelAreaTooLarge);
  EXPECT_EQ(constrained(60, 20, 200.1f, 10), wbKeelAreaMatches);
  EXPECT_GT(constrained(60, 20, 250, 10), 0);
}

TEST(Classifiers, SmallLimitsAreWrittenBackAsNoLimit) {
  DesignState ds;
  float water = 0.005f, keel = 0.005f;
  vWhichBottomConstrained(ds, 60, 20, 600, 0, water, keel);
  EXPECT_EQ(keel, kHalfPi);
  EXPECT_EQ(water, kHalfPi);

  water = 0.01f;
  keel = 0.01f;
  vWhichBottomConstrained(ds, 60, 20, 600, 0, water, keel);
  EXPECT_EQ(keel, 0.01f);
  EXPECT_EQ(water, 0.01f);

  // The write happens before the angle tests: a keel limit of 0.005 is no
  // limit at all, so the -4 test cannot fire.
  water = kHalfPi;
  keel = 0.005f;
  EXPECT_EQ(vWhichBottomConstrained(ds, 60, 20, 200, 0, water, keel), wbLesserDiagLess);
  // An early return leaves the variables alone.
  keel = 0.005f;
  EXPECT_EQ(vWhichBottomConstrained(ds, 60, 20, 0, 0, water, keel), wbNoArea);
  EXPECT_EQ(keel, 0.005f);
}

TEST(Classifiers, AngleTooSmall) {
  DesignState ds;
  float water = kHalfPi, keel = deg(30);
  EXPECT_EQ(vWhichBottomConstrained(ds, 60, 20, 100, 0, water, keel), wbKeelAngleTooSmall);
  EXPECT_EQ(vWhichBottomConstrained(ds, 60, 20, 80, 0, water, keel), wbSmallCornerLess);
  EXPECT_EQ(ds.quad.iQuadCase, 1);

  EXPECT_EQ(constrained(20, 30, 140, 0, deg(60)), wbWaterAngleTooSmall);
  EXPECT_EQ(constrained(20, 30, 100, 0, deg(60)), wbLesserDiagLess);
}

TEST(Classifiers, CaseOneOrTwoHasNoFullReferences) {
  // A keel limit just above the -4 test's reach (lim = 1.5697963) on a very
  // flat frame (d/w = 0.0005): the keel line still misses the waterline
  // point (case 1), so the references of 7..12 are -1 and a half area past
  // the diagonal jumps to 13.
  DesignState ds;
  float water = kHalfPi, keel = 1.5698f;
  EXPECT_EQ(vWhichBottomConstrained(ds, 2000, 0.5f, 2 * 245.0f, 0, water, keel),
            wbTrueDiagLess);
  EXPECT_EQ(ds.quad.iQuadCase, 1);
  EXPECT_EQ(vWhichBottomConstrained(ds, 2000, 0.5f, 2 * 260.0f, 0, water, keel),
            wbAreaTooLarge);
  EXPECT_EQ(ds.quad.iQuadCase, 1);
  EXPECT_EQ(ds.quad.rQuadFullArea, -1.0f);
  // Below the diagonal a case-2 frame classifies as usual (no -5 below 60).
  water = deg(60);
  EXPECT_EQ(vWhichBottomConstrained(ds, 20, 30, 2 * 55.0f, 0, water, keel), wbLesserDiagLess);
  EXPECT_EQ(ds.quad.iQuadCase, 2);
}

TEST(Classifiers, DegenerateFrames) {
  // Zero depth with an area.
  EXPECT_EQ(iWhichBottom(60, 0, 100, 0), wbAreaTooLarge);
  EXPECT_EQ(constrained(60, 0, 100, 0), wbAreaTooLarge);
  EXPECT_EQ(constrained(60, 0, 100, 0, kHalfPi, deg(80)), wbKeelAngleTooSmall);
  // Zero half-frame width (W = k) with a half area.
  EXPECT_EQ(iWhichBottom(10, 20, 300, 10), wbAreaTooLarge);
  EXPECT_EQ(constrained(10, 20, 300, 10), wbAreaTooLarge);
  EXPECT_EQ(constrained(10, 20, 300, 10, deg(80)), wbWaterAngleTooSmall);
  EXPECT_EQ(constrained(10, 20, 200.3f, 10), wbMaxCornerLess);  // a = 0.15 < 0.2003
  // Zero everything: a code, never a crash.
  EXPECT_EQ(iWhichBottom(0, 0, 0, 0), wbNoArea);
  EXPECT_EQ(constrained(0, 0, 10, 0), wbAreaTooLarge);
}

// The code never decreases as the area grows, with or without limits.
TEST(Classifiers, CodeGrowsWithArea) {
  const struct {
    float W, d, k, waterDeg, keelDeg;
  } frames[] = {{60, 20, 0, 90, 90}, {40, 25, 0, 90, 90},  {60, 20, 6, 90, 90},
                {60, 20, 0, 80, 70}, {40, 25, 0, 70, 80}, {30, 30, 0, 75, 75},
                {50, 12, 4, 85, 65}};
  for (const auto& f : frames) {
    const float full = f.W * f.d;
    int16_t lastPlain = -10, lastLimited = -10;
    for (int i = 1; i <= 2000; ++i) {
      const float A = full * 1.05f * i / 2000;
      const int16_t plain = iWhichBottom(f.W, f.d, A, f.k);
      DesignState ds;
      float water = deg(f.waterDeg), keel = deg(f.keelDeg);
      const int16_t limited = vWhichBottomConstrained(ds, f.W, f.d, A, f.k, water, keel);
      // -5 and -4 refuse a band: they stand outside the order.
      if (limited != wbKeelAngleTooSmall && limited != wbWaterAngleTooSmall) {
        EXPECT_GE(limited, lastLimited) << f.W << "x" << f.d << " A=" << A;
        lastLimited = limited;
      }
      EXPECT_GE(plain, lastPlain) << f.W << "x" << f.d << " A=" << A;
      lastPlain = plain;
    }
    EXPECT_EQ(lastPlain, wbAreaTooLarge);
  }
}

}  // namespace
