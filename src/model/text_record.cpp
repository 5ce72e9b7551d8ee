/*
 * Builds a labelled text from a design's fields and writes it to disk. SaveTextRecord() makes the
 * file name, has TextRecordText() assemble the whole text in memory, hands both to
 * WriteFileReplacing() and reports the outcome through ds.msg. All lines pass through one Record,
 * which adds the quotes, commas and line ends. They come out in the order of the calls: a fixed
 * list of fields first, then the deck and keel points, whose number varies with the design.
 */
#include "model/text_record.h"

#include <algorithm>
#include <cmath>

#include "model/design_file.h"
#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

namespace {

// Each method appends one complete line, CR LF included, so no call can leave a line open for the
// next. Labels are passed in bare and quoted here.
struct Record {
  std::string out;
  void line(const std::string& first) { out += QuotedItem(first) + "\r\n"; }
  // T stays the field's own type, so a whole number or a single reaches NumberItem() as it is
  // stored, not widened to double first.
  template <class T>
  void item(const std::string& label, T value) {
    out += QuotedItem(label) + "," + NumberItem(value) + "\r\n";
  }
  void text(const std::string& label, const std::string& value) {
    out += QuotedItem(label) + "," + QuotedItem(value) + "\r\n";
  }
};

// Whole degrees of the two maximum angles and of the hatch slopes; the two
// use different constants, each in double from the stored radians.
double angleDegrees(float radians) { return std::floor(radians * 180.0 / kPi + 0.01); }
// The small addition keeps a whole angle, stored a hair low in single precision, from losing a
// degree to floor(): 29.99995 gives 30, while 29.9 gives 29. Floor goes downwards for negative
// slopes too, so -10.5 gives -11.
double slopeDegrees(float radians) { return std::floor(radians * kRadToDeg + 0.0001); }

// The " k:" after a point's label.
std::string pointIndex(int k) { return std::string(1, ' ').append(std::to_string(k)).append(1, ':'); }

}  // namespace

std::string TextRecordFileName(DesignState& ds) {
  return FileTimeStamp(ds) + "_" + SafeFileNamePart(ds.sKayakName);
}

std::string TextRecordText(DesignState& ds) {
  // This must come before the "Preferences" item below, which would otherwise write the value left
  // by an earlier packing.
  PackPreferences(ds);
  Record r;
  r.line("PARAMETERS");
  r.line("");
  r.text("Created:", CreatedStamp(ds));
  r.text("Password:", ds.sSignature);
  r.text("KayakName:", ds.sKayakName);
  r.line("");

  r.item("Enter:", ds.iEnter);
  r.item("Leave:", ds.iLeave);
  r.item("Length:", ds.iLength);
  r.item("Location Largest Underwater Area:", ds.rLocMaxArea);
  r.item("Largest Underwater Area:", ds.rMaxArea);
  r.item("Curve Areas rAb:", ds.rAb);
  r.item("Curve Areas rAmb:", ds.rAmb);
  r.item("Curve Areas rAms:", ds.rAms);
  r.item("Curve Areas rAs:", ds.rAs);
  r.item("Max Seam Width:", ds.rMaxSeamWidth);
  r.item("Location Max Seam Width:", ds.iLocMaxSeamWidth);
  r.item("Seam Width rPb:", ds.rPb);
  r.item("Seam Width rPmb:", ds.rPmb);
  r.item("Seam Width rPms:", ds.rPms);
  r.item("Seam Width rPs:", ds.rPs);
  r.item("Max Waterline Width:", ds.rMaxWatWidth);
  r.item("Location of Max Waterline Width:", ds.iLocMaxWatWidth);
  r.item("Waterline Width rWb:", ds.rWb);
  r.item("Waterline Width rWmb:", ds.rWmb);
  r.item("Waterline Width rWms:", ds.rWms);
  r.item("Waterline Width rWs:", ds.rWs);
  r.item("Height of Seam at Bow:", ds.rSeamHtBow);
  r.item("Height of Seam at Lowest:", ds.rSeamHtLow);
  r.item("Height of Seam at Stern:", ds.rSeamHtStern);
  r.item("Location Where Seam Lowest:", ds.iLocLowSeam);
  r.item("Seam Height rSb:", ds.rSb);
  r.item("Seam Height rSmb:", ds.rSmb);
  r.item("Seam Height rSms:", ds.rSms);
  r.item("Seam Height rSs:", ds.rSs);
  r.item("Bow Rocker meets Stern Rocker:", ds.iLocMaxDepth);
  r.item("Maximum Depth in the Water:", ds.rMaxDepth);
  r.item("Preferences", ds.rPreferences);
  r.item("Reserved7", ds.rReserved7);
  r.item("Rocker rRb:", ds.rRb);
  r.item("Rocker rRmb:", ds.rRmb);
  r.item("Rocker rRms:", ds.rRms);
  r.item("Rocker rRs:", ds.rRs);
  r.item("Sides: Hollow(0),Straight(1),Bezier(2),Circle(3):", ds.iSideShape);
  r.item("Angle from Seamline to Waterline Affects Underwater: No(0),Yes(1):", ds.iSideConstraint);
  r.item("Additional Constraining Angle in Degrees if Angle from Seamline to Waterline Affects "
         "Underwater:",
         ds.rAddAngle);
  r.item("Deck Shape: Semi-Ellipse(0),Arch(1),Bezier(2):", ds.iDeckShape);
  r.item("How Deck Arched: (0)Max Arch,(30)Flat Peaked:", ds.iHowPeak);
  r.item("Minimum Width of Keel:", ds.rMinKeelWidth);
  r.item("Minimum Width of Seam:", ds.rMinSeamWidth);
  r.item("Fairing Circle:", ds.rFairCircle);
  r.item("Fairing Circle on Waterline:", ds.rFairCircleWL);
  // Angles and hatch slopes are held in radians and written as whole degrees; the other numeric
  // fields of this fixed list are passed on unchanged.
  r.item("Maximum Water Angle:", angleDegrees(ds.rMaxWaterAngle));
  r.item("Maximum Keel Angle:", angleDegrees(ds.rMaxKeelAngle));
  r.item("Water Angle by Linear Interpolation with XS Area Smaller than this:", ds.rATS);
  r.item("Bezier: Side WaterLine Control Point:", ds.iSideWLcp);
  r.item("Bezier: Side SeamLine Control Point:", ds.iSideSLcp);
  r.item("Bezier: Deck WaterLine Control Point:", ds.iDeckSLcp);
  r.item("Bezier: Deck Peak Control Point:", ds.iDeckPeakCP);
  r.item("Bezier: Deck Soft vs Angular:", ds.iDeckSoft);
  r.item("Complex side: Third Point Height:", ds.rCSThirdPtHt);
  r.item("Complex side: Third Point Width:", ds.rCSThirdPtWidth);
  r.item("Complex side: Strength Tangent Deck:", ds.rCSTanDeck);
  r.item("Complex side: Strength Tangent Water:", ds.rCSTanWater);
  r.item("Complex side: Strength Tangent Third Point toward Seam:", ds.rCSTanThirdSeam);
  r.item("Complex side: Strength Tangent Third Point toward Water:", ds.rCSTanThirdWater);
  r.item("Complex side: Slope of Tangent Third Point:", ds.rCSThirdSlope);
  r.item("Hatch One Position", ds.iHatch1Pos);
  r.item("Hatch One Height", ds.rHatch1Ht);
  r.item("Hatch One Radius", ds.rHatch1Radius);
  r.item("Hatch One Slope", slopeDegrees(ds.rHatch1Slope));
  r.item("Hatch Two Position", ds.iHatch2Pos);
  r.item("Hatch Two Height", ds.rHatch2Ht);
  r.item("Hatch Two Radius", ds.rHatch2Radius);
  r.item("Hatch Two Slope", slopeDegrees(ds.rHatch2Slope));
  r.item("Hatch Three Position", ds.iHatch3Pos);
  r.item("Hatch Three Height", ds.rHatch3Ht);
  r.item("Hatch Three Radius", ds.rHatch3Radius);
  r.item("Hatch Three Slope", slopeDegrees(ds.rHatch3Slope));
  r.item("Start Double Deck", ds.iStartDoubleDeck);
  r.item("End Double Deck", ds.iEndDoubleDeck);
  r.item("Start Double DeckHt", ds.rStartDoubleDeckHt);
  r.item("End Double DeckHt", ds.rEndDoubleDeckHt);

  // Each count is the number of points listed under it.
  int n = ds.iNumDeckPts;
  // The loop reads both arrays at the same index, so the count is held to the shorter one: a count
  // of 12 with upper bounds of 10 and 11 lists 10 points, and 10 is also the number written.
  n = std::min({n, ds.iDeckPos.ubound(), ds.rDeckHt.ubound()});
  // A negative count is written as 0 and lists no points.
  if (n < 0) n = 0;
  r.item("Number of Deck Points:", static_cast<int16_t>(n));
  for (int k = 1; k <= n; ++k) {
    // The index brings its own leading space, so point 3 is labelled "Position  3:" with two
    // spaces.
    const std::string index = pointIndex(k);
    r.item("Position " + index, ds.iDeckPos[k]);
    r.item("Height " + index, ds.rDeckHt[k]);
  }
  int m = ds.iNumKeelPts;
  // Same rule as for the deck points, with the keel's own count and arrays.
  m = std::min({m, ds.iKeelPos.ubound(), ds.rKeelDepth.ubound()});
  if (m < 0) m = 0;
  r.item("Number of Keel Points:", static_cast<int16_t>(m));
  // Only the value 1 reads as "Yes"; any other value gives "No".
  r.text("Using Custom Keel:", ds.iUseCustomKeel == 1 ? "Yes" : "No");
  for (int k = 1; k <= m; ++k) {
    const std::string index = pointIndex(k);
    r.item("Position " + index, ds.iKeelPos[k]);
    r.item("Depth " + index, ds.rKeelDepth[k]);
  }
  return r.out;
}

bool SaveTextRecord(DesignState& ds) {
  // The name holds a time stamp, so it is made once and reused: the file written and the name in
  // either message then agree.
  const std::string name = TextRecordFileName(ds);
  if (!WriteFileReplacing(name, TextRecordText(ds))) {
    ds.msg("The file " + name + " could not be written. No text record was saved.");
    return false;
  }
  ds.msg("Data on this kayak saved as " + name + ". It may be examined with Excel or Word.");
  return true;
}

}  // namespace sw
