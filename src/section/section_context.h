// What the section code needs of the cross-section screen without seeing it:
// the texts of its debugging and result labels and its check boxes. The
// screen copies the texts into its real labels after each drawing call.
#pragma once

#include <cstdint>
#include <string>

#include "model/design_state.h"
#include "section/section_surface.h"
#include "section/station_section.h"

namespace sw {

struct SectionContext {
  std::string lblWhichBottom = "WhichBottomValue";
  std::string lblWetSurVal = "WetSurVal";
  std::string lblNumDraw = "Label1";
  std::string lblWaterAng;
  int16_t chkDeck = 1;  // "ShowDeck"
  int16_t chkSide = 1;  // "Show Sides"
};

// Everything one section drawing works on, passed as one argument.
struct SectionEnv {
  DesignState& ds;
  StationSection& ss;
  SectionContext& ctx;
  SectionSurface& surf;
};

}  // namespace sw
