/*
 * Limits the typed waterline depth, stores it and resets what was derived from the old depth.
 */
#include "workbench/section_settings.h"

#include "model/numeric.h"

namespace sw {

int WaterlineDepthChars(const DesignState& ds) { return ds.bJumbo ? 3 : 2; }

void CommitWaterlineDepth(DesignState& ds, std::string& boxText) {
  if (boxText.empty()) boxText.push_back('3');
  double depth = val(boxText);
  const double most = ds.bJumbo ? 150 : 50;
  if (!(depth >= 3)) depth = 3;  // also what does not read as a number
  // An entry of 80 becomes 50, but stays 80 when bJumbo is set.
  if (depth > most) depth = most;
  ds.rMaxDepth = sng(depth);
  boxText = numText(ds.rMaxDepth);
  ds.iRockerBowAngle = -1;
  ds.iRockerSternAngle = -1;
}

}  // namespace sw
