// The one design record of the run. Every screen and routine reads and writes
// its fields directly; main creates it and passes it by reference. Field
// names, types and units are those of the design; lengths in cm, areas in
// cm², angles in radians unless noted.
#pragma once

#include <cstdint>
#include <string>

#include "model/one_based.h"
#include "model/services.h"

namespace sw {

// Section family codes.
enum SideShape : int16_t { sideHollow = 0, sideStraight = 1, sideBezier = 2, sideCircle = 3 };
enum DeckShape : int16_t { deckSemiEllipse = 0, deckArched = 1, deckBezier = 2 };

// Outputs of the angle-limit quadrangle construction (CalcQuadGeometry).
struct QuadGeometry {
  int16_t iQuadCase = 0;
  float rQuadCrossX = 0, rQuadCrossY = 0;
  float rQuadShortTanLen = 0, rQuadLongTanLen = 0;
  float rspX = 0, rspY = 0;
  float rQuadArcAngle = 0, rQuadHalfAngle = 0, rQuadChord = 0;
  float rQuadFullArea = 0, rQuadDiagArea = 0, rQuadRspArea = 0;
  bool operator==(const QuadGeometry&) const = default;
};

struct DesignState {
  // ---- identity and file
  std::string sKayakName;
  std::string sFilePath;
  std::string sSignature;

  // ---- stations
  int16_t iLength = 0;
  int16_t iEnter = 0;
  int16_t iLeave = 0;
  int16_t iWaterlineLength = 0;

  // ---- the five lengthwise curves
  float rLocMaxArea = 0;
  float rMaxArea = 0;
  float rAb = 0, rAmb = 0, rAms = 0, rAs = 0;
  float rMaxSeamWidth = 0;
  int16_t iLocMaxSeamWidth = 0;
  float rPb = 0, rPmb = 0, rPms = 0, rPs = 0;
  float rMaxWatWidth = 0;
  int16_t iLocMaxWatWidth = 0;
  float rWb = 0, rWmb = 0, rWms = 0, rWs = 0;
  float rSeamHtBow = 0;
  float rSeamHtLow = 0;
  float rSeamHtStern = 0;
  int16_t iLocLowSeam = 0;
  float rSb = 0, rSmb = 0, rSms = 0, rSs = 0;
  int16_t iLocMaxDepth = 0;
  float rMaxDepth = 0;
  float rRb = 0, rRmb = 0, rRms = 0, rRs = 0;

  // ---- section families and their settings
  int16_t iSideShape = 0;
  int16_t iDeckShape = 0;
  int16_t iHowPeak = 0;
  int16_t iHowPeakMax = 0;
  int16_t iDeckPeakCP = 0;
  int16_t iDeckSLcp = 0;
  int16_t iSideSLcp = 0;
  int16_t iSideWLcp = 0;
  int16_t iDeckSoft = 0;
  float rFairCircle = 0;
  float rFairCircleWL = 0;
  float rCSThirdPtHt = 0, rCSThirdPtWidth = 0, rCSTanDeck = 0, rCSTanWater = 0,
        rCSTanThirdSeam = 0, rCSTanThirdWater = 0, rCSThirdSlope = 0;

  // ---- constraints of the underwater section
  float rMinKeelWidth = 0;
  float rMinSeamWidth = 0;
  float rMaxWaterAngle = 0;
  float rMaxKeelAngle = 0;
  int16_t iSideConstraint = 0;
  float rAddAngle = 0;  // degrees
  float rATS = 0;
  int16_t iAlwaysAng = 0;  // not saved
  int16_t iIncStrPos = 0;  // not saved

  // ---- hatches (station 0 = no hatch)
  float rHatch1Ht = 0, rHatch2Ht = 0, rHatch3Ht = 0;
  float rHatch1Radius = 0, rHatch2Radius = 0, rHatch3Radius = 0;
  float rHatch1Slope = 0, rHatch2Slope = 0, rHatch3Slope = 0;
  int16_t iHatch1Pos = 0, iHatch2Pos = 0, iHatch3Pos = 0;

  // ---- deck point list
  int16_t iNumDeckPts = 0;
  OneBased<int16_t> iDeckPos;
  OneBased<float> rDeckHt;
  OneBased<int16_t> iDeckMidPos;  // derived, 1..n+1
  OneBased<float> rDeckMidHt;     // derived

  // ---- custom keel points (carried, not used by any calculation)
  int16_t iUseCustomKeel = 0;
  int16_t iNumKeelPts = 0;
  OneBased<int16_t> iKeelPos;
  OneBased<float> rKeelDepth;

  // ---- preferences
  bool bBowRight = false;
  bool bJumbo = false;
  bool bDecimalFeet = false;
  double rPreferences = 0;

  // ---- reserved values, carried in the design file
  int16_t iStartDoubleDeck = 0, iEndDoubleDeck = 0;
  float rStartDoubleDeckHt = 0, rEndDoubleDeckHt = 0;
  float rReserved7 = 0;
  int16_t iReserved1 = 0, iReserved2 = 0, iReserved3 = 0;

  // ---- derived and remembered values
  // Hydrostatics
  float rVolume = 0, rVolumeBow = 0, rVolumeStern = 0, rCenterOfBuoyancy = 0;
  // OldAreaCurve
  float rAsOld = 0, rAbOld = 0, rAmbOld = 0, rAmsOld = 0;
  // RockerEndCache
  int16_t iRockerBowAngle = -1, iRockerSternAngle = -1;
  float rRockerMinChord = 0, rRockerSlopeFactor = 0;
  // WaterAngleRamp
  float rEndWaterAngle = 0;
  int32_t iATSBowPos = 0;
  float rATSBowAngle = 0;
  int32_t iATSSternPos = 0;
  float rATSSternAngle = 0;
  // WettedSurfaceResults
  OneBased<float> rWetGirth;
  float rMaxWetGirth = 0, rMaxGirthExcess = 0, rWetSurface = 0, rWetSurfaceSemiCirc = 0;
  // SectionRange
  int16_t iMultiStart = 0, iMultiStop = 0, iMultiSkip = 0;
  // ViewMemory
  int16_t iBirdLocLine = 0, iSideLocLine = 0, iAreasLocLine = 0, iXSPosition = 0, iAreasGrid = 0;
  // HumpDent
  int16_t iStartHump = 0, iEndHump = 0;
  bool bHumpDent = false;
  int16_t iHumpExponent = 0;
  // PrintPageOffset
  float rPageOffsetX = 0, rPageOffsetY = 0;
  // Angle-limit quadrangle outputs
  QuadGeometry quad;
  bool bGoingToPrint = false;
  int16_t bMovieMode = 0;  // 1 while a movie frame is drawn, else 0
  std::string sMsg;

  // ---- outside services (not part of the design; never saved)
  Services services;

  DesignState();
  // Convenience: an OK-only message box with the program's title.
  void msg(const std::string& text);
  MsgResult ask(const MessageRequest& request);
  void beep();
  ClockService& clock();
  FileDialogService& fileDialog();
  FramePacer& pacer();

  // Field by field (a failed open must leave every one of them as it was).
  bool operator==(const DesignState&) const = default;
};

// Puts the built-in "Generic" design into the record.
void SetGenericDefaults(DesignState& ds);
// The three fixed constants.
void InitConstants(DesignState& ds);
// Recomputes or resets what follows from a whole new design.
void RefreshDerivedValues(DesignState& ds);
// Start-up steps 1-4 (the program then shows the home screen).
void StartUpDesign(DesignState& ds);

}  // namespace sw
