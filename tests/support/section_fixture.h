// Shared pieces of the section tests: the limits they use, in single
// precision, and a fixture with one station record drawn on a recording
// surface.
#pragma once

#include <cstdint>

#include "model/numeric.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "support/design_fixture.h"
#include "support/recording_surface.h"

namespace swtest {

inline constexpr float kHalfPi = static_cast<float>(sw::kPi / 2);  // 1.5707964f
inline constexpr float kQuarterPi = static_cast<float>(sw::kPi / 4);  // 0.7853982f

// An angle limit given in degrees, as the solvers take it.
inline float deg(double v) { return static_cast<float>(v * sw::kPi / 180); }

class SectionFixture : public DesignFixture {
 protected:
  // The drawing frame: centre line x = cx, waterline y = wlY.
  void PlaceFrame(double cx, double wlY) {
    ss.rCenterX = static_cast<float>(cx);
    ss.rWaterlineY = static_cast<float>(wlY);
  }

  sw::StationSection ss;
  sw::SectionContext ctx;
  RecordingSurface surf;
};

}  // namespace swtest
