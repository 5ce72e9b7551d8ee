#include "workbench/wetted_surface.h"

#include <cmath>
#include <cstdint>

#include "model/colours.h"
#include "model/numeric.h"
#include "section/station_section.h"
#include "workbench/cross_section.h"

namespace sw {

namespace {

constexpr int32_t kFrameOutline = colour::kLightGrey;

// Station i of the run loaded and its underwater part solved in blue, the
// picture cleared first on every tenth.
void SolveStation(SectionEnv& env, int i, const ClearPicture& clearPicture) {
  if (i % 10 == 0 && clearPicture) clearPicture();
  float position = static_cast<float>(env.ds.iEnter + i - 1);
  LoadSectionDimensions(env, position);
  int32_t colour = colour::kBlue;
  int16_t mode = smSolveOnly;
  DrawCrossSection(env, colour, mode);
}

// The loaded station's frame above the water: waterline edge, seam, deck
// peak, seam, waterline edge.
void DrawFrameOutline(SectionEnv& env, double cx) {
  const StationSection& ss = env.ss;
  const double wl = ss.rWaterlineY;
  env.surf.Line(cx - ss.rWatWid / 2.0, wl, cx - ss.rSeamWidth / 2.0, wl - ss.rSeamHt, kFrameOutline);
  env.surf.LineTo(cx, wl - ss.rPeakHt, kFrameOutline);
  env.surf.LineTo(cx + ss.rSeamWidth / 2.0, wl - ss.rSeamHt, kFrameOutline);
  env.surf.LineTo(cx + ss.rWatWid / 2.0, wl, kFrameOutline);
}

}  // namespace

int WaterlineStations(const DesignState& ds) {
  const int n = static_cast<int>(ds.iLeave) - ds.iEnter + 1;
  return n > 0 ? n : 0;
}

float HalfCircleRadius(float area) { return area > 0 ? sng(squareRoot(2.0 * area / kPi)) : 0.0f; }

WettedSurfaceSums::WettedSurfaceSums(DesignState& ds, int n) : ds_(ds) {
  ds.rWetGirth.clear();
  ds.rWetGirth.redim(n);
  ds.rMaxWetGirth = 0;
  ds.rMaxGirthExcess = 0;
  ds.rWetSurface = 0;
  ds.rWetSurfaceSemiCirc = 0;
}

void WettedSurfaceSums::add(float g, float area) {
  ++i_;
  if (ds_.rWetGirth.has(i_)) ds_.rWetGirth[i_] = g;
  const float r = HalfCircleRadius(area);
  const float excess = sng(g - kPi * r);
  // The slant of the 1 cm step, from the change of the half-circle radius.
  const double dr = static_cast<double>(r) - rPrev_;
  const float s = sng(squareRoot(dr * dr + 1));
  // The half circle of this station alone; the girths by the trapezoid rule.
  ds_.rWetSurfaceSemiCirc = sng(ds_.rWetSurfaceSemiCirc + kPi * r * s);
  ds_.rWetSurface = sng(ds_.rWetSurface + (static_cast<double>(g) + gPrev_) * s / 2);
  if (g > ds_.rMaxWetGirth) ds_.rMaxWetGirth = g;
  if (excess > ds_.rMaxGirthExcess) ds_.rMaxGirthExcess = excess;
  gPrev_ = g;
  rPrev_ = r;
}

void RunWettedSurface(SectionEnv& env, const ClearPicture& clearPicture) {
  const double cx = env.ss.rCenterX;
  const int n = WaterlineStations(env.ds);
  WettedSurfaceSums sums(env.ds, n);
  for (int i = 1; i <= n; ++i) {
    SolveStation(env, i, clearPicture);
    sums.add(env.ss.rGirth, env.ss.rArea);
    DrawFrameOutline(env, cx);
  }
}

void RunDragSum(SectionEnv& env, const ClearPicture& clearPicture) {
  DesignState& ds = env.ds;
  const int n = WaterlineStations(ds);
  ds.rWetSurface = 0;
  for (int i = 1; i <= n; ++i) {
    SolveStation(env, i, clearPicture);
    ds.rWetSurface = sng(ds.rWetSurface + static_cast<double>(env.ss.rGirth));
  }
}

}  // namespace sw
