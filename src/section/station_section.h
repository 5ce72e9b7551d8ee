// The values of one loaded station, the drawing modes and the underwater
// case codes.
#pragma once

#include <cstdint>
#include <string>

#include "model/colours.h"

namespace sw {

// One instance belongs to the cross-section screen, one to the print screen
// (whose lengths are already divided by the print scale N).
struct StationSection {
  float rPosition = 0;
  float rArea = 0;
  float rDepth = 0;
  float rSeamHt = 0;
  float rSeamWidth = 0;
  float rWatWid = 0;
  float rPeakHt = 0;
  float rWaterlineY = 0;
  float rCenterX = 0;
  float rGirth = 0;           // screen only
  float rWaterAng = 0;
  float rWaterAngSolved = 0;  // print only
  float rHowPeak = 0;
  int16_t iNumDraw = 0;       // screen only
  int16_t iScale = 1;         // print only
  float rHatchHt[3] = {0, 0, 0};  // print only, hatches 1..3 at [0..2]
  float rFrameHt = 0;         // print only
  float rFrameWidth = 0;      // print only
};

enum SectionMode : int16_t { smRange = 0, smCurrent = 1, smSolveOnly = 2, smMovie = 3 };

enum WhichBottom : int16_t {
  wbWaterAngleTooSmall = -5,
  wbKeelAngleTooSmall = -4,
  wbKeelAreaTooLarge = -2,
  wbKeelAreaMatches = -1,
  wbNoArea = 0,
  wbSmallCornerLess = 1,
  wbMaxCornerLess = 2,
  wbLesserDiagLess = 3,
  wbTrueDiagMaxCurveLess = 4,
  wbTrueDiagLess = 5,
  wbStraightTrueDiag = 6,
  wbTrueDiagMore = 7,
  wbTrueDiagMaxCurveMore = 8,
  wbLesserDiagMore = 9,
  wbMaxCornerMore = 10,
  wbSmallCornerMore = 11,
  wbPerfectRect = 12,
  wbAreaTooLarge = 13,
};


}  // namespace sw
