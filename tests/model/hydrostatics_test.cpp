/*
 * Checks the volume integration along the hull and the clamping that keeps stations in an order
 * the integration can use. ComputeVolumes sums one-centimetre slabs of the curve of areas from
 * entry to exit, splits them at the station of largest area and stores the results in the record.
 * ClampLocations changes only stations and the hull length and leaves derived values stale;
 * ClampLocationsOnLeaving also renews the waterline length when the entry or exit moved. The
 * fixture supplies a generic design and records messages, while the clamp tests start their own
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/hydrostatics.h"
#include "support/scripted_services.h"
#include "support/design_fixture.h"

using namespace sw;

namespace {

// Adds a second, plain sum of the slabs, against which the bow and stern split is compared.
class Hydrostatics : public swtest::DesignFixture {
 protected:
  // Trapezoid slabs of the curve of areas ending at stations first..last.
  double slabs(int first, int last) {
    double sum = 0;
    for (int i = first; i <= last; ++i) {
      // The first slab starts from area 0 at the entry instead of reading the curve one station
      // ahead of it.
      const double before = i == ds.iEnter ? 0.0 : rAreaAtPoint(ds, static_cast<float>(i - 1));
      sum += (before + rAreaAtPoint(ds, static_cast<float>(i))) / 2.0;
    }
    return sum;
  }
};

}  // namespace

TEST_F(Hydrostatics, GenericVolumeAndCentreOfBuoyancy) {
  ComputeVolumes(ds);
  EXPECT_NEAR(ds.rVolume, 130080, 5);
  EXPECT_NEAR(ds.rVolumeBow, 78660, 5);
  EXPECT_NEAR(ds.rVolumeStern, 51420, 5);
  EXPECT_NEAR(ds.rCenterOfBuoyancy, 287.7, 0.05);
  EXPECT_NEAR(ds.rVolumeBow + ds.rVolumeStern, ds.rVolume, 1.0);
  // Cubic centimetres / 1000 are litres, about kilograms of water: 130.08 * 2.204623 = 286.8.
  EXPECT_NEAR(ds.rVolume / 1000.0 * 2.204623, 286.8, 0.05);  // pounds, fresh water
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(Hydrostatics, SlabEndingAtTheControlStationCountsToTheBow) {
  // A location between two stations must split like the whole station below it. The tolerance of 1
  // is far below one slab of about 510, so a slab on the wrong side fails both checks.
  for (float loc : {320.0f, 320.5f}) {
    ds.rLocMaxArea = loc;
    ComputeVolumes(ds);
    // Both put the slab ending at 320 in the bow part and the one ending at
    // 321 in the stern part (each slab here holds about 510 cm³).
    EXPECT_NEAR(ds.rVolumeBow, slabs(20, 320), 1.0) << loc;
    EXPECT_NEAR(ds.rVolumeStern, slabs(321, 495), 1.0) << loc;
  }
}

// The sums live in the record, so a second run that did not clear them first would double the
// volume.
TEST_F(Hydrostatics, RecomputingStartsFromZero) {
  ComputeVolumes(ds);
  const float first = ds.rVolume;
  ComputeVolumes(ds);
  EXPECT_EQ(ds.rVolume, first);
}

TEST_F(Hydrostatics, NoVolumeGivesCentreOfBuoyancyZero) {
  struct Case { int16_t enter, leave; float maxArea; const char* what; } cases[] = {
      {20, 495, 0, "maximum area 0"},
      {300, 200, 510, "entry past the exit"},
      {250, 250, 510, "entry at the exit"},
  };
  for (auto c : cases) {
    // Without these nonzero results, a run that returned early and stored nothing could pass the
    // zero checks below.
    ComputeVolumes(ds);  // leave a previous result behind
    ds.iEnter = c.enter;
    ds.iLeave = c.leave;
    ds.rMaxArea = c.maxArea;
    ComputeVolumes(ds);
    EXPECT_EQ(ds.rVolume, 0.0f) << c.what;
    EXPECT_EQ(ds.rVolumeBow, 0.0f) << c.what;
    EXPECT_EQ(ds.rVolumeStern, 0.0f) << c.what;
    // The centre is a quotient with the volume as divisor, so an empty hull needs a set answer, 0,
    // in place of a division by zero.
    EXPECT_EQ(ds.rCenterOfBuoyancy, 0.0f) << c.what;
    // Undoes the changes of this case, since the next one works on the same record.
    StartUpDesign(ds);
  }
}

TEST_F(Hydrostatics, ZeroExponentsStillGiveFiniteHydrostatics) {
  ds.rAb = ds.rAmb = ds.rAms = ds.rAs = 0;
  ComputeVolumes(ds);
  EXPECT_TRUE(std::isfinite(ds.rVolume));
  EXPECT_TRUE(std::isfinite(ds.rCenterOfBuoyancy));
  EXPECT_GE(ds.rVolume, 0.0f);
}

namespace {

// The stations that the clamp may move, hull length first. The tables below fill this by position,
// and most members share one type, so reordering them would still compile but mix up the cases.
struct Stations {
  int16_t length, enter, leave;
  float locMaxArea;
  int16_t seamWidth, watWidth, depth, lowSeam;
};

// Writes these fields only. The waterline length and volumes keep their start-up values and no
// longer match the stations.
void put(DesignState& ds, const Stations& s) {
  ds.iLength = s.length;
  ds.iEnter = s.enter;
  ds.iLeave = s.leave;
  ds.rLocMaxArea = s.locMaxArea;
  ds.iLocMaxSeamWidth = s.seamWidth;
  ds.iLocMaxWatWidth = s.watWidth;
  ds.iLocMaxDepth = s.depth;
  ds.iLocLowSeam = s.lowSeam;
}

Stations take(const DesignState& ds) {
  return {ds.iLength, ds.iEnter, ds.iLeave, ds.rLocMaxArea, ds.iLocMaxSeamWidth,
          ds.iLocMaxWatWidth, ds.iLocMaxDepth, ds.iLocLowSeam};
}

// Compares field by field, so a failure names both the station and the case.
void expectSame(const Stations& got, const Stations& want, const char* what) {
  EXPECT_EQ(got.length, want.length) << what;
  EXPECT_EQ(got.enter, want.enter) << what;
  EXPECT_EQ(got.leave, want.leave) << what;
  EXPECT_EQ(got.locMaxArea, want.locMaxArea) << what;
  EXPECT_EQ(got.seamWidth, want.seamWidth) << what;
  EXPECT_EQ(got.watWidth, want.watWidth) << what;
  EXPECT_EQ(got.depth, want.depth) << what;
  EXPECT_EQ(got.lowSeam, want.lowSeam) << what;
}

}  // namespace

TEST(ClampLocations, MovesStationsIntoTheirRanges) {
  // The ranges follow from the clamped ends. In the first two cases the hull grows from 40 to 50
  // and the entry rises to 1 with the exit at 45. That allows 2 to 44 for the area station and
  // both widths, 3 to 43 for the depth, and 2 to 48 for the low seam, which is bound to the hull
  // and not to the waterline. In the third, 499 - 492 is only 7, so the exit moves to 502 and the
  // hull to 510.
  struct Case { const char* what; Stations in, out; } cases[] = {
      {"short hull, entry 0, controls below their ranges",
       {40, 0, 45, 0.0f, 0, 0, 0, 0}, {50, 1, 45, 2.0f, 2, 2, 3, 2}},
      {"short hull, entry 0, controls above their ranges",
       {40, 0, 45, 900.0f, 900, 900, 900, 900}, {50, 1, 45, 44.0f, 44, 44, 43, 48}},
      {"waterline under 10 cm lengthens the hull",
       {500, 492, 499, 0.0f, 0, 0, 0, 0}, {510, 492, 502, 493.0f, 493, 493, 494, 2}},
      {"waterline under 10 cm, controls above",
       {500, 492, 499, 600.0f, 600, 600, 600, 600}, {510, 492, 502, 501.0f, 501, 501, 500, 508}},
      {"exit at the length",
       {500, 20, 500, 320.0f, 320, 300, 270, 290}, {500, 20, 499, 320.0f, 320, 300, 270, 290}},
      {"legal stations stay, real-valued area station included",
       {500, 20, 495, 320.25f, 320, 300, 270, 290}, {500, 20, 495, 320.25f, 320, 300, 270, 290}},
      {"on the bounds",
       {500, 20, 495, 21.0f, 494, 21, 22, 498}, {500, 20, 495, 21.0f, 494, 21, 22, 498}},
  };
  for (const auto& c : cases) {
    DesignState ds;
    StartUpDesign(ds);
    put(ds, c.in);
    ClampLocations(ds);
    expectSame(take(ds), c.out, c.what);
  }
}

TEST(ClampLocations, LeavesDerivedValuesAlone) {
  DesignState ds;
  StartUpDesign(ds);
  ds.iEnter = 0;
  ds.iLeave = 600;
  const float volume = ds.rVolume;
  ClampLocations(ds);
  EXPECT_EQ(ds.iEnter, 1);
  EXPECT_EQ(ds.iLeave, 499);
  // Still the start-up value, although the clamped stations now lie 499 - 1 = 498 apart.
  EXPECT_EQ(ds.iWaterlineLength, 475);
  EXPECT_EQ(ds.rVolume, volume);
}

TEST(ClampLocations, EntryAtOrPastTheLengthKeepsTheWaterlineInsideTheHull) {
  // The extremes test 16-bit limits: with a length of 32767 the exit can be at most 32766, so the
  // entry has to come down to 32756 or less, and entry + 10 computed in 16 bits would overflow.
  // The negative length and exit have to be raised first.
  struct Case { int16_t length, enter, leave; } cases[] = {
      {500, 500, 499}, {500, 600, 495}, {500, 32767, 495}, {32767, 32767, 0},
      {32767, 32760, 32766}, {-5, 100, -300}, {50, 49, 49}};
  for (auto c : cases) {
    DesignState ds;
    StartUpDesign(ds);
    ds.iLength = c.length;
    ds.iEnter = c.enter;
    ds.iLeave = c.leave;
    ClampLocations(ds);
    const std::string what = std::to_string(c.length) + "/" + std::to_string(c.enter) + "/" +
                             std::to_string(c.leave);
    EXPECT_GE(ds.iLength, 50) << what;
    EXPECT_GE(ds.iEnter, 1) << what;
    EXPECT_LE(ds.iLeave, ds.iLength - 1) << what;
    // At least 10 cm of waterline leaves room for the control stations, whose ranges shrink by up
    // to 2 at either end.
    EXPECT_LE(ds.iEnter, ds.iLeave - 10) << what;
    EXPECT_GE(ds.rLocMaxArea, ds.iEnter + 1) << what;
    EXPECT_LE(ds.rLocMaxArea, ds.iLeave - 1) << what;
    EXPECT_GE(ds.iLocMaxDepth, ds.iEnter + 2) << what;
    EXPECT_LE(ds.iLocMaxDepth, ds.iLeave - 2) << what;
    EXPECT_GE(ds.iLocLowSeam, 2) << what;
    EXPECT_LE(ds.iLocLowSeam, ds.iLength - 2) << what;
    // The clamped design integrates without a fault.
    ComputeVolumes(ds);
    EXPECT_TRUE(std::isfinite(ds.rCenterOfBuoyancy)) << what;
  }
}

TEST(ClampLocations, UnreadableAreaStationIsRaisedToItsLowerBound) {
  DesignState ds;
  StartUpDesign(ds);
  // NaN compares false with both bounds, so a plain "below the minimum" test would let it through.
  // The expected 21 is the entry, 20, plus 1.
  ds.rLocMaxArea = std::numeric_limits<float>::quiet_NaN();
  ClampLocations(ds);
  EXPECT_EQ(ds.rLocMaxArea, 21.0f);
}

TEST(ClampLocationsOnLeaving, RecomputesTheWaterlineLengthWhenTheEntryOrExitMoved) {
  struct Case {
    const char* what;
    int16_t length, enter, leave, waterline;  // waterline: as the view left it
    int16_t wantEnter, wantLeave, wantWaterline;
  } cases[] = {
      {"entry 0 raised to 1", 500, 0, 495, 495, 1, 495, 494},
      {"exit at the length lowered", 500, 20, 500, 480, 20, 499, 479},
      {"short waterline lengthens the hull", 500, 492, 499, 7, 492, 502, 10},
      {"nothing moved: the length is left as it stood", 500, 20, 495, 123, 20, 495, 123},
  };
  for (const Case& c : cases) {
    DesignState ds;
    StartUpDesign(ds);
    ds.iLength = c.length;
    ds.iEnter = c.enter;
    ds.iLeave = c.leave;
    ds.iWaterlineLength = c.waterline;
    ClampLocationsOnLeaving(ds);
    EXPECT_EQ(ds.iEnter, c.wantEnter) << c.what;
    EXPECT_EQ(ds.iLeave, c.wantLeave) << c.what;
    EXPECT_EQ(ds.iWaterlineLength, c.wantWaterline) << c.what;
  }
}
