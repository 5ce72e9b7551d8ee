/*
 * Checks how the design record is filled, reset and brought up to date. Start-up gives it the
 * generic design with current hydrostatics, so each test that works on a record calls it first.
 * Resetting to the generic defaults then overwrites the design fields but computes nothing, which
 * leaves the volume and waterline length as they were until the refresh step derives them again
 * from the stations and exponents. The last test needs no record: it reads on/off settings out of
 * one packed decimal number.
 */
#include <gtest/gtest.h>

#include "model/design_state.h"
#include "model/formatting.h"

using namespace sw;

TEST(StartUp, StateRightAfterStart) {
  DesignState ds;
  StartUpDesign(ds);
  EXPECT_EQ(ds.sSignature, "Bramwel");
  EXPECT_EQ(ds.sKayakName, "Generic");
  EXPECT_EQ(ds.sFilePath, "");
  EXPECT_EQ(ds.iLength, 500);
  EXPECT_EQ(ds.iEnter, 20);
  EXPECT_EQ(ds.iLeave, 495);
  // Derived from the two stations above: 495 - 20 = 475.
  EXPECT_EQ(ds.iWaterlineLength, 475);
  EXPECT_EQ(ds.iMultiStart, 0);
  EXPECT_EQ(ds.iMultiStop, 500);
  EXPECT_EQ(ds.iMultiSkip, 40);
  EXPECT_EQ(ds.iHowPeakMax, 30);
  EXPECT_EQ(ds.iRockerBowAngle, -1);
  EXPECT_EQ(ds.iRockerSternAngle, -1);
  EXPECT_EQ(ds.rRockerMinChord, 1.0f);
  EXPECT_EQ(ds.rRockerSlopeFactor, 0.5f);
  // 85 degrees in radians; the two maximum angles below are 90 degrees and the hatch slopes 60.
  EXPECT_EQ(ds.rEndWaterAngle, 1.4835298f);
  EXPECT_FALSE(ds.bBowRight);
  EXPECT_FALSE(ds.bJumbo);
  EXPECT_FALSE(ds.bDecimalFeet);
  EXPECT_EQ(ds.rPreferences, 0.0);
  EXPECT_EQ(ds.rMaxWaterAngle, 1.5707964f);
  EXPECT_EQ(ds.rMaxKeelAngle, 1.5707964f);
  for (float s : {ds.rHatch1Slope, ds.rHatch2Slope, ds.rHatch3Slope}) EXPECT_EQ(s, 1.0471976f);
  EXPECT_EQ(ds.iSideShape, sideBezier);
  EXPECT_EQ(ds.iDeckShape, deckSemiEllipse);
  EXPECT_EQ(ds.iDeckSoft, 10);
  EXPECT_EQ(ds.rATS, 15.0f);
  EXPECT_EQ(ds.iNumDeckPts, 0);
  EXPECT_EQ(ds.iNumKeelPts, 0);
  // The old curve is the start curve.
  EXPECT_EQ(ds.rAbOld, 0.26f);
  EXPECT_EQ(ds.rAmbOld, 0.91f);
  EXPECT_EQ(ds.rAmsOld, 0.86f);
  EXPECT_EQ(ds.rAsOld, 0.38f);
  // Hydrostatics are current.
  EXPECT_NEAR(ds.rVolume, 130080, 5);
  // The two parts add up to the whole: 78660 + 51420 = 130080.
  EXPECT_NEAR(ds.rVolumeBow, 78660, 5);
  EXPECT_NEAR(ds.rVolumeStern, 51420, 5);
  EXPECT_NEAR(ds.rCenterOfBuoyancy, 287.7, 0.05);
  // Not set at start.
  EXPECT_EQ(ds.iStartHump, 0);
  EXPECT_EQ(ds.iEndHump, 0);
  EXPECT_FALSE(ds.bHumpDent);
  EXPECT_FALSE(ds.bGoingToPrint);
  EXPECT_EQ(ds.bMovieMode, 0);
  EXPECT_EQ(ds.iAlwaysAng, 0);
  EXPECT_EQ(ds.iIncStrPos, 0);
}

TEST(StartUp, GenericDefaultsRestoreTheDesignAndNothingElse) {
  DesignState ds;
  StartUpDesign(ds);
  // Edit design fields and fields that the defaults must leave alone.
  ds.sKayakName = "Mine";
  // The design fields get values unlike the generic ones, so a field that the reset misses fails
  // its check below.
  ds.iLength = 610;
  ds.rMaxArea = 700;
  ds.rAb = 0.5f;
  ds.rHatch2Slope = 0.3f;
  ds.iHatch1Pos = 100;
  ds.bBowRight = true;
  ds.bJumbo = true;
  ds.iRockerBowAngle = 7;
  ds.iXSPosition = 250;
  ds.iNumDeckPts = 1;
  ds.iDeckPos.redim(1);
  ds.iDeckPos[1] = 250;
  ds.rDeckHt.redim(1);
  ds.rDeckHt[1] = 40;

  ds.sFilePath = "/tmp/boat";
  ds.bDecimalFeet = true;
  // The packed form of all three boxes being on. The reset turns bBowRight and bJumbo off yet
  // leaves this number at 111, so the two can disagree afterwards.
  ds.rPreferences = 111;
  ds.iReserved2 = 9;
  ds.rReserved7 = 1.5f;
  ds.iStartHump = 100;
  ds.iEndHump = 120;
  ds.bHumpDent = true;
  ds.iWaterlineLength = 333;
  ds.iHowPeakMax = 12;
  ds.iMultiSkip = 7;
  ds.iAlwaysAng = 1;
  ds.iIncStrPos = 1;
  // Overwrites the computed volume with 1; finding 1 again after the reset shows that no
  // hydrostatics ran.
  const float volume = ds.rVolume = 1;

  SetGenericDefaults(ds);

  EXPECT_EQ(ds.sKayakName, "Generic");
  EXPECT_EQ(ds.iLength, 500);
  EXPECT_EQ(ds.rMaxArea, 510.0f);
  EXPECT_EQ(ds.rAb, 0.26f);
  EXPECT_EQ(ds.rHatch2Slope, 1.0471976f);
  EXPECT_EQ(ds.iHatch1Pos, 0);
  EXPECT_FALSE(ds.bBowRight);
  EXPECT_FALSE(ds.bJumbo);
  EXPECT_EQ(ds.iRockerBowAngle, -1);
  EXPECT_EQ(ds.iXSPosition, 0);
  EXPECT_EQ(ds.iNumDeckPts, 0);

  // Kept: the count alone is reset, the points stay behind it.
  EXPECT_EQ(ds.iDeckPos.ubound(), 1);
  EXPECT_EQ(ds.iDeckPos[1], 250);
  EXPECT_EQ(ds.rDeckHt[1], 40.0f);
  EXPECT_EQ(ds.sFilePath, "/tmp/boat");
  EXPECT_TRUE(ds.bDecimalFeet);
  EXPECT_EQ(ds.rPreferences, 111.0);
  EXPECT_EQ(ds.iReserved2, 9);
  EXPECT_EQ(ds.rReserved7, 1.5f);
  EXPECT_EQ(ds.iStartHump, 100);
  EXPECT_EQ(ds.iEndHump, 120);
  EXPECT_TRUE(ds.bHumpDent);
  EXPECT_EQ(ds.iWaterlineLength, 333);
  EXPECT_EQ(ds.iHowPeakMax, 12);
  EXPECT_EQ(ds.iMultiSkip, 7);
  EXPECT_EQ(ds.iAlwaysAng, 1);
  EXPECT_EQ(ds.iIncStrPos, 1);
  EXPECT_EQ(ds.rVolume, volume);
  EXPECT_EQ(ds.sSignature, "Bramwel");
}

TEST(StartUp, RefreshDerivedValuesFollowsTheDesign) {
  DesignState ds;
  StartUpDesign(ds);
  // The new stations give the waterline length 580 - 30 = 550, and the multi range must span the
  // hull again, from 0 to 600, whatever start was set before.
  ds.iLength = 600;
  ds.iEnter = 30;
  ds.iLeave = 580;
  ds.rAb = 0.4f;
  ds.rAs = 0.5f;
  ds.iMultiStart = 100;
  const float oldVolume = ds.rVolume;
  RefreshDerivedValues(ds);
  EXPECT_EQ(ds.iWaterlineLength, 550);
  EXPECT_EQ(ds.rAbOld, 0.4f);
  EXPECT_EQ(ds.rAsOld, 0.5f);
  EXPECT_EQ(ds.iMultiStart, 0);
  EXPECT_EQ(ds.iMultiStop, 600);
  EXPECT_EQ(ds.iMultiSkip, 40);
  EXPECT_NE(ds.rVolume, oldVolume);
}

TEST(StartUp, PackedPreferencesUnpackDigitByDigit) {
  // A digit of 1 is on, anything else off.
  struct Case { double packed; bool bowRight, jumbo, decimalFeet; } cases[] = {
      {101, true, false, true}, {0, false, false, false}, {111, true, true, true},
      {102, false, false, true}, {20, false, false, false}, {10, false, true, false}};
  // Digit 1 is the units, 2 the tens and 3 the hundreds. In 102 the units digit is 2, so bow right
  // is off, while the 1 in the hundreds turns decimal feet on.
  for (auto c : cases) {
    EXPECT_EQ(GetDecimalDigit(c.packed, 1) == 1, c.bowRight) << c.packed;
    EXPECT_EQ(GetDecimalDigit(c.packed, 2) == 1, c.jumbo) << c.packed;
    EXPECT_EQ(GetDecimalDigit(c.packed, 3) == 1, c.decimalFeet) << c.packed;
  }
}
