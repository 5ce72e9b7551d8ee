#include "section/station_load.h"

#include <cmath>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

namespace {

// The screen record: the order of its documented load, area first.
void LoadScreenRecord(DesignState& ds, StationSection& ss, float position, float n, int nn) {
  ss.rArea = rAreaAtPoint(ds, position) / static_cast<float>(nn);
  ss.rDepth = rDepthAtPoint(ds, position) / n;
  ss.rSeamHt = rSeamHeightAtPoint(ds, position) / n;
  ss.rSeamWidth = sng(2.0 * rSeamHalfWidthAtPoint(ds, position) / n);
  ss.rWatWid = sng(2.0 * rWaterlineHalfWidthAtPoint(ds, position) / n);
  ss.rPeakHt = rDeckHeightAtPoint(ds, position) / n;
  ss.rPosition = position;
}

// The print record: depth first, the area after the widths, then the frame.
void LoadPrintRecord(DesignState& ds, StationSection& ss, float position, float n, int nn,
                     const bool near[3]) {
  ss.rDepth = rDepthAtPoint(ds, position) / n;
  ss.rSeamHt = rSeamHeightAtPoint(ds, position) / n;
  ss.rSeamWidth = sng(2.0 * rSeamHalfWidthAtPoint(ds, position) / n);
  ss.rWatWid = sng(2.0 * rWaterlineHalfWidthAtPoint(ds, position) / n);
  ss.rFrameWidth = ss.rSeamWidth;
  ss.rArea = rAreaAtPoint(ds, position) / static_cast<float>(nn);
  ss.rPeakHt = rDeckHeightAtPoint(ds, position) / n;

  // Frame top: the peak, or the tallest reaching hatch top above it (a
  // later, taller hatch must not print above the frame).
  float top = ss.rPeakHt;
  for (int k = 0; k < 3; ++k)
    if (near[k]) top = vMax(top, ss.rHatchHt[k]);
  ss.rWaterlineY = top;
  ss.rFrameHt = ss.rWaterlineY + ss.rDepth;
  ss.rCenterX = ss.rFrameWidth / 2;
  ss.rHowPeak = sng(ds.iHowPeak / 10.0);
  ss.iScale = static_cast<int16_t>(n);
  ss.rPosition = position;
}

}  // namespace

int16_t HatchReach(float slope, float radius) {
  return cint(cosine(static_cast<double>(slope)) * 30.0 + static_cast<double>(radius));
}

void LoadStation(DesignState& ds, StationSection& ss, float& position, int16_t N,
                 StationRecord record) {
  if (N < 1) N = 1;
  const float n = static_cast<float>(N);
  const int nn = static_cast<int>(N) * N;  // at most 9801

  bool near[3] = {false, false, false};
  if (record == StationRecord::Print) {
    // Hatches reaching the station, judged at the position as passed.
    const float hatchPos[3] = {static_cast<float>(ds.iHatch1Pos), static_cast<float>(ds.iHatch2Pos),
                               static_cast<float>(ds.iHatch3Pos)};
    const float hatchHt[3] = {ds.rHatch1Ht, ds.rHatch2Ht, ds.rHatch3Ht};
    const int16_t reach[3] = {HatchReach(ds.rHatch1Slope, ds.rHatch1Radius),
                              HatchReach(ds.rHatch2Slope, ds.rHatch2Radius),
                              HatchReach(ds.rHatch3Slope, ds.rHatch3Radius)};
    for (int k = 0; k < 3; ++k) {
      const float gap = sng(std::fabs(static_cast<double>(position) - hatchPos[k]));
      near[k] = hatchPos[k] != 0 && gap < reach[k];
    }
    for (int k = 0; k < 3; ++k) ss.rHatchHt[k] = hatchHt[k] / n;
  }

  if (position > ds.iLength) position = ds.iLength;

  if (record == StationRecord::Screen) {
    LoadScreenRecord(ds, ss, position, n, nn);
  } else {
    LoadPrintRecord(ds, ss, position, n, nn, near);
  }
}

}  // namespace sw
