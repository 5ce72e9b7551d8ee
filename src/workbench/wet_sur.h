// The computations behind the wetted-surface screen: its readouts, the two
// graphs along the hull as lists of strokes, the location line's rules and
// readout, and the values file. The screen (workbench/screens/frmWetSur)
// shows and paints what these return. Everything reads the results of the
// last wetted-surface run in the design record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design_state.h"

namespace sw {

// ---------------------------------------------------------------- readouts

struct WetSurTexts {
  std::string maxWetSur;     // largest girth, 1 decimal
  std::string maxWetSurDif;  // largest excess over the half circle, 1 decimal
  std::string totalWetSur;   // wetted surface, whole cm²
  std::string hemTotWet;     // half-circle hull's surface, whole cm²
  std::string percent;       // " 113%"; "NA" without a half-circle total
  std::string sqrFeet;       // "22.21 ft^2"
  // Waterline length, beam at the waterline, prismatic coefficient, length,
  // width at the seam, draft.
  std::string pellary[6];
  // The same lengths in feet and inches (no coefficient): waterline length,
  // beam, length, width, draft.
  std::string feet[5];
};

// The readouts as the screen opens with them. Runs ComputeVolumes first when
// there is no volume yet.
WetSurTexts WetSurReadouts(DesignState& ds);

// ---------------------------------------------------------------- graphs

// One stroke of a graph, x already mirrored for "Bow Right": a line from
// (x1, y1) to (x2, y2), or with `fromPen` a line from the pen's position to
// (x2, y2). Either leaves the pen at (x2, y2).
struct GraphStroke {
  bool fromPen = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t colour = 0;
};

// The two graphs: the upper one (girth in black, half-circle girth in red)
// and the lower one (their difference in magenta), with their scales: both
// iLength wide, the upper rMaxWetGirth + 1 high, the lower rMaxGirthExcess
// + 1, y downwards so that 0 lies on the bottom edge.
struct WetSurGraphs {
  double scaleWidth = 0;
  double girthHeight = 0;
  double diffHeight = 0;
  std::vector<GraphStroke> girth;
  std::vector<GraphStroke> diff;
};

WetSurGraphs WettedSurfaceGraphs(DesignState& ds);

// The location line on a graph of that height: full height at the station,
// in green, mirrored with "Bow Right".
GraphStroke LocationLineStroke(const DesignState& ds, int16_t station, double height);

// ---------------------------------------------------------------- location line

// The location box's rule: false for an empty box (nothing to draw, the
// station kept). Otherwise `station` := the whole number typed, lowered to
// iLength, in which case `boxText` is rewritten with it.
bool WetLocLineRule(const DesignState& ds, std::string& boxText, int16_t& station);

// The readout at the location line: the girth of the run and the half-circle
// girth, 1 decimal each, shown only strictly inside the waterline.
struct WetLocReadout {
  bool shown = false;
  std::string girth;
  std::string hemi;
};
WetLocReadout WetLocLineReadout(DesignState& ds, int16_t station);

// ---------------------------------------------------------------- values file

// FileTimeStamp, "_Values_" and the design name made safe for a file name.
std::string WetSurValuesFileName(DesignState& ds);

// The whole file: header, the bow row, one row per whole centimetre from 1
// to iLength - 1 with the girth of the run inside the waterline, the stern
// row and the total wetted surface; CR LF line ends.
std::string WetSurValuesText(DesignState& ds);

// The button "Print Values of Cross-Sections (and Wetted Surface)": writes
// the file in the current folder, replacing one of the same name, and says
// so. A file that cannot be written is reported by name, nothing of it is
// left behind, and no success message follows. False then.
bool WriteWetSurValues(DesignState& ds);

}  // namespace sw
