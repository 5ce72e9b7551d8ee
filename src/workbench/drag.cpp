/*
 * Turns the hull values of a design into display texts in feet, pounds, degrees and percent, and
 * joins fourteen of them into one tab-separated line. The wetted surface is taken as it stands in
 * the record, so it has to be summed beforehand. The volumes are recomputed here, before the
 * coefficient, displacement and centre of buoyancy texts are made from them.
 */
#include "workbench/drag.h"

#include <cmath>

#include "model/formatting.h"
#include "model/half_angles.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"

namespace sw {

namespace {

const char* const kNotAvailable = "NA";

// Square feet to 3 decimals, half up.
std::string squareFeet(float cm2) {
  // Scaling by 1000 before the whole part is taken keeps three decimals: 21.43567 ft² becomes
  // 21435.67, then 21436 after the half is added, and reads 21.436.
  const double ft2 = vbInt(1000.0 * cm2 / kSquareFoot + 0.5) / 1000.0;
  return std::isfinite(ft2) ? numText(ft2) : kNotAvailable;
}

std::string lcbPercent(const DesignState& ds) {
  const double waterline = static_cast<double>(ds.iLeave) - ds.iEnter;
  if (waterline == 0) return kNotAvailable;
  // With entry at 20, exit at 500 and the centre at 260, this gives 240 x 100 / 480 = 50.
  return vRoundPlainText(sng((static_cast<double>(ds.rCenterOfBuoyancy) - ds.iEnter) * 100.0 / waterline), 1);
}

// The design name as one item of the line: a tab or line end in a name
// from a file would split the item, so control characters become blanks.
std::string oneItem(std::string name) {
  // The cast matters where char is signed: the bytes of an accented letter would be negative,
  // count as below 32 and be blanked.
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return name;
}

}  // namespace

DragTexts DragSpreadsheet(DesignState& ds) {
  DragTexts t;
  t.totalWetSur = vRoundPlainText(ds.rWetSurface, 0);
  t.wetSqrFt = squareFeet(ds.rWetSurface);

  ComputeVolumes(ds);
  float cp = 0;
  const std::string cpText = PrismaticCoefficient(ds, cp) ? vRoundPlainText(cp, 3) : kNotAvailable;
  t.pellary[0] = numText(static_cast<int>(ds.iWaterlineLength));
  t.pellary[1] = numText(ds.rMaxWatWidth);
  t.pellary[2] = cpText;
  t.pellary[3] = numText(static_cast<int>(ds.iLength));
  t.pellary[4] = numText(ds.rMaxSeamWidth);
  t.pellary[5] = numText(ds.rMaxDepth);
  const double lengths[5] = {static_cast<double>(ds.iWaterlineLength), ds.rMaxWatWidth,
                             static_cast<double>(ds.iLength), ds.rMaxSeamWidth, ds.rMaxDepth};
  for (int i = 0; i < 5; ++i) t.feet[i] = vDecimalFeet(lengths[i], 3);
  t.displacement = vRoundPlainText(DisplacementPounds(ds.rVolume), 0);

  const float run = OpeningHalfAngleDistance(ds.iLength);
  t.halfAngleExit = HalfAngleText(HalfAngleOfExit(ds, run));
  t.halfAngleEntry = HalfAngleText(HalfAngleOfEntry(ds, run));
  t.cobPercent = lcbPercent(ds);

  const std::string items[14] = {
      oneItem(ds.sKayakName), t.feet[0], "0", t.feet[1], t.feet[4], t.wetSqrFt, cpText,
      t.displacement, t.halfAngleEntry, t.halfAngleExit, t.cobPercent, "0", t.feet[2], t.feet[3],
  };
  for (int i = 0; i < 14; ++i) {
    if (i > 0) t.glue.push_back('\t');
    t.glue += items[i];
  }
  return t;
}

}  // namespace sw
