/*
 * Routes the record's messages, beeps, clock, dialogs and pacing to the service set in the record,
 * or to a shared fallback when that pointer is null, so callers need no null check. It also fills
 * the record for a new run. Start-up writes the signature, the Generic values and the constants
 * first and the derived values last, because those are computed from fields set before.
 */
#include "model/design_state.h"

#include "model/hydrostatics.h"
#include "model/numeric.h"

namespace sw {

namespace {
// Fallback services shared by every record that was given none.
SilentMessages& fallbackMessages() { static SilentMessages m; return m; }
SilentBeep& fallbackBeep() { static SilentBeep b; return b; }
FixedClock& fallbackClock() { static FixedClock c; return c; }
CancelDialogs& fallbackDialogs() { static CancelDialogs d; return d; }
NoPacing& fallbackPacer() { static NoPacing p; return p; }
}  // namespace

DesignState::DesignState() = default;

void DesignState::msg(const std::string& text) {
  // With a command service present, firstTime decides whether the text goes on; when it returns
  // false the message is dropped. A direct call to ask skips this test.
  if (services.command && !services.command->firstTime(text)) return;
  MessageRequest r;
  r.text = text;
  ask(r);
}

MsgResult DesignState::ask(const MessageRequest& request) {
  MessageService* m = services.messages ? services.messages : &fallbackMessages();
  return m->show(request);
}

void DesignState::beep() { (services.beep ? services.beep : &fallbackBeep())->beep(); }

ClockService& DesignState::clock() {
  return services.clock ? *services.clock : fallbackClock();
}

FileDialogService& DesignState::fileDialog() {
  return services.fileDialog ? *services.fileDialog : fallbackDialogs();
}

FramePacer& DesignState::pacer() { return services.pacer ? *services.pacer : fallbackPacer(); }

// Leaves the derived values, such as iWaterlineLength and the volumes, as they were, so
// RefreshDerivedValues has to follow. Other fields not assigned here, among them sFilePath,
// bDecimalFeet and the reserved values, also keep what they held.
void SetGenericDefaults(DesignState& ds) {
  const double pi = kPi;
  ds.sKayakName = "Generic";
  ds.iEnter = 20;
  ds.iLeave = 495;
  ds.iLength = 500;

  ds.rLocMaxArea = 320;
  ds.rMaxArea = 510;
  ds.rAb = 0.26f; ds.rAmb = 0.91f; ds.rAms = 0.86f; ds.rAs = 0.38f;
  ds.rMaxSeamWidth = 58;
  ds.iLocMaxSeamWidth = 320;
  ds.rPb = 0.5f; ds.rPmb = 1.7f; ds.rPms = 0.9f; ds.rPs = 0.55f;
  ds.rMaxWatWidth = 53;
  ds.iLocMaxWatWidth = 300;
  ds.rWb = 0.35f; ds.rWmb = 1.45f; ds.rWms = 0.85f; ds.rWs = 0.5f;
  ds.rSeamHtBow = 33;
  ds.rSeamHtLow = 15;
  ds.rSeamHtStern = 18;
  ds.iLocLowSeam = 290;
  ds.rSb = 0.6f; ds.rSmb = 0.8f; ds.rSms = 2.2f; ds.rSs = 0.5f;
  ds.iLocMaxDepth = 270;
  ds.rMaxDepth = 14;
  ds.rRb = 0.5f; ds.rRmb = 1.4f; ds.rRms = 1.4f; ds.rRs = 1.3f;

  ds.iSideShape = sideBezier;
  ds.iDeckShape = deckSemiEllipse;
  ds.iHowPeak = 0;
  ds.iDeckPeakCP = 5;
  ds.iDeckSLcp = 5;
  ds.iSideSLcp = 5;
  ds.iSideWLcp = 5;
  ds.iDeckSoft = 10;
  ds.rFairCircle = 1.0f;
  ds.rFairCircleWL = 1.0f;
  ds.rCSThirdPtHt = 0.6f;
  ds.rCSThirdPtWidth = 0.5f;
  ds.rCSTanDeck = 0.8f;
  ds.rCSTanWater = 0.7f;
  ds.rCSTanThirdSeam = 0.4f;
  ds.rCSTanThirdWater = 0.8f;
  ds.rCSThirdSlope = 0.7f;

  ds.rMinKeelWidth = 0;
  ds.rMinSeamWidth = 0;
  ds.rMaxWaterAngle = sng(pi / 2);
  ds.rMaxKeelAngle = sng(pi / 2);
  ds.iSideConstraint = 0;
  ds.rAddAngle = 0;
  ds.rATS = 15;

  ds.rHatch1Ht = ds.rHatch2Ht = ds.rHatch3Ht = 0;
  ds.rHatch1Radius = ds.rHatch2Radius = ds.rHatch3Radius = 0;
  ds.rHatch1Slope = ds.rHatch2Slope = ds.rHatch3Slope = sng(pi / 3);
  ds.iHatch1Pos = ds.iHatch2Pos = ds.iHatch3Pos = 0;

  // Zero counts empty both lists; the point arrays themselves are not touched.
  ds.iNumDeckPts = 0;
  ds.iNumKeelPts = 0;
  ds.iUseCustomKeel = 0;
  ds.bBowRight = false;
  ds.bJumbo = false;
  ds.iRockerBowAngle = -1;
  ds.iRockerSternAngle = -1;
  ds.iBirdLocLine = ds.iSideLocLine = ds.iAreasLocLine = ds.iXSPosition = ds.iAreasGrid = 0;
}

void InitConstants(DesignState& ds) {
  ds.rRockerMinChord = 1.0f;
  ds.rRockerSlopeFactor = 0.5f;
  // The numerator is 85 times pi, so the quotient is 85 degrees in radians, about 1.4835.
  ds.rEndWaterAngle = sng(267.0353755551321 / 180);
}

void RefreshDerivedValues(DesignState& ds) {
  // The subtraction runs in a wide type before the clamp, so extreme stations cannot wrap. Generic
  // gives 495 - 20 = 475.
  ds.iWaterlineLength = clampInt16(static_cast<long long>(ds.iLeave) - ds.iEnter);
  ds.rAbOld = ds.rAb;
  ds.rAmbOld = ds.rAmb;
  ds.rAmsOld = ds.rAms;
  ds.rAsOld = ds.rAs;
  ComputeVolumes(ds);
  ds.iMultiStart = 0;
  // The range runs to the end of the hull, so iLength must be final by now.
  ds.iMultiStop = ds.iLength;
  ds.iMultiSkip = 40;
  ds.iHowPeakMax = 30;
}

void StartUpDesign(DesignState& ds) {
  ds.sSignature = "Bramwel";
  SetGenericDefaults(ds);
  InitConstants(ds);
  RefreshDerivedValues(ds);
}

}  // namespace sw
