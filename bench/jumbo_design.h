// The largest hull the program takes: a 1500 cm "Jumbo Boat" with the
// Generic design's shape, stretched three times in length and twice in
// width and depth (largest area four times Generic's, 2040 cm²), entering
// the water at 60 and leaving it at 1485 (1426 waterline stations).
#pragma once

#include "model/design_state.h"

namespace swbench {

inline void StartUpJumboDesign(sw::DesignState& ds) {
  sw::StartUpDesign(ds);
  ds.sKayakName = "Jumbo";
  ds.bJumbo = true;
  ds.iLength = 1500;
  ds.iEnter = 60;
  ds.iLeave = 1485;
  ds.rLocMaxArea = 960;
  ds.rMaxArea = 2040;
  ds.rMaxSeamWidth = 116;
  ds.iLocMaxSeamWidth = 960;
  ds.rMaxWatWidth = 106;
  ds.iLocMaxWatWidth = 900;
  ds.rSeamHtBow = 66;
  ds.rSeamHtLow = 30;
  ds.rSeamHtStern = 36;
  ds.iLocLowSeam = 870;
  ds.rMaxDepth = 28;
  ds.iLocMaxDepth = 810;
  sw::RefreshDerivedValues(ds);
}

}  // namespace swbench
