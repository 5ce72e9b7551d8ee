// What the lengthwise views (side, plan, curve of areas) share: the line
// primitive that places stations in their pictures (margin and "Bow Right"
// mirroring), the location line's box rule and its five readouts, and the
// number boxes of stations and exponents.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/design_state.h"
#include "model/station_boxes.h"
#include "section/section_surface.h"

namespace sw {

// ---------------------------------------------------------------- drawing

// Draws lines whose x values are stations onto a surface. A station s is
// drawn at margin + scale * s, or at margin + scale * (length - s) when
// mirrored (bow on the right); y values pass unchanged. The pen keeps its
// current point, in surface coordinates, for lineTo.
class StationPen {
 public:
  explicit StationPen(SectionSurface& surface) : surface_(surface) {}

  // The mapping of the next lines.
  void setMapping(double length, double margin, bool mirrored, double scale = 1.0);

  double toSurfaceX(double station) const;

  // A line of no length only moves the current point.
  void line(double s1, double y1, double s2, double y2, int32_t colour);
  void lineTo(double s, double y, int32_t colour);
  // Moves the current point without drawing.
  void moveTo(double s, double y);
  // The current point back at the surface's origin (after clearing it).
  void resetPoint() { penX_ = penY_ = 0; }
  // A filled box between two corners; the current point goes to the second.
  void filledBox(double s1, double y1, double s2, double y2, int32_t colour);

  SectionSurface& surface() { return surface_; }

 private:
  void stroke(double x1, double y1, double x2, double y2, int32_t colour);

  SectionSurface& surface_;
  double length_ = 0, margin_ = 0, scale_ = 1;
  bool mirrored_ = false;
  double penX_ = 0, penY_ = 0;
};

// ---------------------------------------------------------------- stations

// What every station rule of the lengthwise views keeps beyond its own
// rules: the exit inside the hull (at most the length - 1), a waterline of
// at least 10 cm (the entry moves), and the station of the largest area
// strictly inside the waterline. The boxes' own rules leave these broken
// only for an entry near the length or an exit cut back below the entry.
struct StationsKept {
  bool enter = false, leave = false, locMaxArea = false;
};
StationsKept KeepWaterlineInsideHull(DesignState& ds);

// ---------------------------------------------------------------- boxes

// The text of an exponent box: the exponent x 100 (single) as plain text.
std::string ExponentText(float exponent);
// The exponent a box or its spinner sets: the box's number / 100.
float ExponentFromBox(const std::string& boxText);
// An exponent box's commit: an empty box shows the exponent x 100 again;
// returns the box's exponent. A typed 0 stays 0.
float CommitExponentBox(std::string& boxText, float current);

// The centre-of-buoyancy readout: Int(rCenterOfBuoyancy + 0.5), "NA" when
// it is not a number.
std::string CenterOfBuoyancyText(const DesignState& ds);

// ---------------------------------------------------------------- location line

// The five readouts at a station: deck height, seam height, seam width,
// waterline width and keel depth, each rounded half up to one decimal in
// the signed form (a blank before a value that is not negative). A value
// that is not finite reads "NA". The depth may run the rocker end search.
std::array<std::string, 5> LocLineReadouts(DesignState& ds, int16_t station);

}  // namespace sw
