// The one station loader: fills a StationSection for one station from the
// lengthwise curves, at life size or at 1/N, for the cross-section screen's
// record or for the print record. Every route that loads a station (the
// current section, ranges, the movie, whole-hull runs, prints, tables)
// comes through LoadStation.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/station_section.h"

namespace sw {

// Which record a station is loaded into. The two records are filled in
// different orders and with different members:
//  - Screen: rArea, rDepth, rSeamHt, rSeamWidth, rWatWid, rPeakHt, rPosition,
//    in that order; nothing else is touched.
//  - Print: rHatchHt (judged at the position as passed), then rDepth,
//    rSeamHt, rSeamWidth, rWatWid, rFrameWidth, rArea, rPeakHt, then the
//    frame (rWaterlineY, rFrameHt, rCenterX), rHowPeak, iScale, rPosition.
// The depth call may fill the rocker-end cache and rescale the bow and stern
// rocker values on its first call after a reset, so the order of the curve
// calls is part of the behaviour: change it only with the record it serves.
enum class StationRecord : int16_t { Screen, Print };

// Loads the station at `position` into `ss`, every length divided by N (N
// below 1 is taken as 1) and the area by N * N. A position beyond the length
// is lowered to iLength first, in the caller's variable.
void LoadStation(DesignState& ds, StationSection& ss, float& position, int16_t N,
                 StationRecord record);

// Lengthwise reach of a hatch in whole centimetres: CInt(cos(slope)*30 +
// radius), halves to even. The cosine is taken in double of the stored single
// slope, so the default slope pi/3 with radius 2.5 reaches 17, not 18. A hatch
// acts only on stations strictly closer than this to its centre; the print
// frame and the deck hatch rule both use it.
int16_t HatchReach(float slope, float radius);

}  // namespace sw
