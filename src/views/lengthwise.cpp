/*
 * Helpers for views drawn along the hull: a pen that maps stations to surface positions, the
 * repair that keeps the waterline inside the hull, and the texts of shared boxes and readouts. The
 * pen keeps its position in surface coordinates, so setMapping has to precede drawing.
 */
#include "views/lengthwise.h"

#include <cmath>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

// ---------------------------------------------------------------- drawing

void StationPen::setMapping(double length, double margin, bool mirrored, double scale) {
  length_ = length;
  margin_ = margin;
  mirrored_ = mirrored;
  scale_ = scale;
}

// With length 500, margin 10 and scale 2, station 100 lands at 210, or at 810 when mirrored.
double StationPen::toSurfaceX(double station) const {
  return margin_ + scale_ * (mirrored_ ? length_ - station : station);
}

void StationPen::stroke(double x1, double y1, double x2, double y2, int32_t colour) {
  // A stroke without length draws nothing, but the pen still moves.
  if (x1 != x2 || y1 != y2) surface_.Line(x1, y1, x2, y2, colour);
  penX_ = x2;
  penY_ = y2;
}

void StationPen::line(double s1, double y1, double s2, double y2, int32_t colour) {
  stroke(toSurfaceX(s1), y1, toSurfaceX(s2), y2, colour);
}

void StationPen::lineTo(double s, double y, int32_t colour) {
  // The pen position is already mapped, so only the new station is converted.
  stroke(penX_, penY_, toSurfaceX(s), y, colour);
}

void StationPen::moveTo(double s, double y) {
  penX_ = toSurfaceX(s);
  penY_ = y;
}

void StationPen::filledBox(double s1, double y1, double s2, double y2, int32_t colour) {
  const double x1 = toSurfaceX(s1), x2 = toSurfaceX(s2);
  surface_.FilledBox(x1, y1, x2, y2, colour);
  penX_ = x2;
  penY_ = y2;
}

// ---------------------------------------------------------------- stations

StationsKept KeepWaterlineInsideHull(DesignState& ds) {
  // The order matters, as each repair builds on the one before. Length 300 with exit 320, entry
  // 295 and largest area at 310 gives 299, 289 and 298. The 10 cm gap leaves room for a station
  // strictly between entry and exit.
  StationsKept kept;
  if (ds.iLeave > ds.iLength - 1) {
    ds.iLeave = clampInt16(ds.iLength - 1);
    kept.leave = true;
  }
  if (ds.iEnter > ds.iLeave - 10) {
    ds.iEnter = clampInt16(ds.iLeave - 10);
    kept.enter = true;
  }
  if (ds.rLocMaxArea >= ds.iLeave) {
    ds.rLocMaxArea = static_cast<float>(ds.iLeave - 1);
    kept.locMaxArea = true;
  }
  if (ds.rLocMaxArea <= ds.iEnter) {
    ds.rLocMaxArea = static_cast<float>(ds.iEnter + 1);
    kept.locMaxArea = true;
  }
  return kept;
}

// ---------------------------------------------------------------- boxes

std::string ExponentText(float exponent) { return singleNumText(static_cast<double>(exponent) * 100.0); }

float ExponentFromBox(const std::string& boxText) { return sng(val(boxText) / 100.0); }

float CommitExponentBox(std::string& boxText, float current) {
  // The text is refilled first, so an empty box returns the current exponent as its text shows it;
  // "250" reads as 2.5.
  if (boxText.empty()) boxText = ExponentText(current);
  return ExponentFromBox(boxText);
}

std::string CenterOfBuoyancyText(const DesignState& ds) {
  // Rounds halves up: 212.5 shows 213.
  const double c = vbInt(static_cast<double>(ds.rCenterOfBuoyancy) + 0.5);
  return std::isfinite(c) ? numText(c) : "NA";
}

// ---------------------------------------------------------------- location line

namespace {

std::string readoutText(float v) {
  const double r = vRound(v, 1);
  if (!std::isfinite(r)) return "NA";
  return strText(r);
}

}  // namespace

// The curve functions give half widths, so the seam and waterline widths are doubled. The order is
// deck height, seam height, seam width, waterline width, depth.
std::array<std::string, 5> LocLineReadouts(DesignState& ds, int16_t station) {
  const float x = station;
  std::array<std::string, 5> t;
  t[0] = readoutText(rDeckHeightAtPoint(ds, x));
  t[1] = readoutText(rSeamHeightAtPoint(ds, x));
  t[2] = readoutText(sng(2.0 * rSeamHalfWidthAtPoint(ds, x)));
  t[3] = readoutText(sng(2.0 * rWaterlineHalfWidthAtPoint(ds, x)));
  t[4] = readoutText(rDepthAtPoint(ds, x));
  return t;
}

}  // namespace sw
