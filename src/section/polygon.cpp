#include "section/polygon.h"

#include <cmath>

#include "model/numeric.h"
#include "section/station_section.h"

namespace sw {

namespace {

// The running angle is a single-precision sum, so whether the vertex at
// start + n * step is still drawn inside the loop depends on its rounding.
// Far more steps than any span can take end the loop anyway.
constexpr int kMaxSteps = 1000;

struct Pt {
  double x, y;
};

Pt onArc(double cx, double cy, double r, float t) {
  return {r * cosine(static_cast<double>(t)) + cx, cy - r * sine(static_cast<double>(t))};
}

}  // namespace

void DrawPolygonOnPicture(DesignState& ds, SectionSurface& surf, double cx, double cy, double r,
                          int32_t colour, double start, double end) {
  const float s = sng(start);
  const float e = sng(end);
  if (static_cast<double>(e) - s <= 0.0001) {
    ds.msg("EndAngle=StartAngle in DrawPolygon");
    return;
  }
  const float step = sng((static_cast<double>(e) - s) / 80);
  const Pt p0 = onArc(cx, cy, r, s);
  surf.Line(p0.x, p0.y, p0.x, p0.y, colour);
  float t = sng(static_cast<double>(s) + step);
  for (int n = 0; t <= e && n < kMaxSteps; ++n) {
    const Pt p = onArc(cx, cy, r, t);
    surf.LineTo(p.x, p.y, colour);
    surf.LineTo(p.x, p.y, sw::colour::kBlue);
    t = sng(static_cast<double>(t) + step);
  }
  const Pt pe = onArc(cx, cy, r, e);
  surf.LineTo(pe.x, pe.y, colour);
}

void DrawPolygonOnPrinter(SectionSurface& surf, double cx, double cy, double r, double start,
                          double end) {
  const float s = sng(start);
  const float e = sng(end);
  const Pt p0 = onArc(cx, cy, r, s);
  surf.Line(p0.x, p0.y, p0.x, p0.y, sw::colour::kBlack);
  // A zero span would step by 0 for ever: only its end point then.
  if (std::fabs(static_cast<double>(e) - s) > 0.0001) {
    const float step = sng((static_cast<double>(e) - s) / 15);
    float t = sng(static_cast<double>(s) + step);
    for (int n = 0; (step > 0 ? t <= e : t >= e) && n < kMaxSteps; ++n) {
      const Pt p = onArc(cx, cy, r, t);
      surf.LineTo(p.x, p.y, sw::colour::kBlack);
      t = sng(static_cast<double>(t) + step);
    }
  }
  const Pt pe = onArc(cx, cy, r, e);
  surf.LineTo(pe.x, pe.y, sw::colour::kBlack);
}

}  // namespace sw
