#include "section/print_solver.h"

#include <cmath>

#include "model/numeric.h"
#include "section/formable.h"
#include "section/classifiers.h"
#include "section/constructions.h"
#include "section/station_section.h"

namespace sw {

namespace {
constexpr float kFloorAngle = kQuarterPiF;
}  // namespace

int16_t ClassifyWithSilentRelaxation(DesignState& ds, float d, float W, float A, float k,
                                     float& B, float& K, bool& noDepth) {
  if (0.01f > K) K = kHalfPiF;
  if (0.01f > B) B = kHalfPiF;
  const float w = ComputeHalfFrame(d, W, A, k).w;
  int16_t code = vWhichBottomConstrained(ds, W, d, A, k, B, K);
  // Relaxing would divide by the depth; such a station has no section.
  noDepth = A > 0 && !(d > 0);
  if (noDepth) return code;
  if (code == wbKeelAngleTooSmall) {
    K = sng(arcTangent(static_cast<double>(w) / d) + 0.001);
    code = vWhichBottomConstrained(ds, W, d, A, k, B, K);
  }
  if (code == wbWaterAngleTooSmall) {
    // With no half-frame width left the water line is vertical: no limit.
    B = w > 0 ? sng(arcTangent(static_cast<double>(d) / w) + 0.001)
              : sng(kHalfPi + 0.001);
    code = vWhichBottomConstrained(ds, W, d, A, k, B, K);
  }
  return code;
}

void PrintBottomAngleProcedure(SectionEnv& env, float d, float W, float A, float k, float B,
                               float K) {
  DesignState& ds = env.ds;
  StationSection& ss = env.ss;
  const float cx = ss.rCenterX;
  const float wlY = ss.rWaterlineY;

  bool noDepth = false;
  const bool formable = SectionLengthsFormable({d, W, k}) && SectionAreaFormable(A);
  const int16_t code =
      formable ? ClassifyWithSilentRelaxation(ds, d, W, A, k, B, K, noDepth) : int16_t{wbNoArea};

  if (noDepth || !formable) {
    // Nothing below the waterline: the water angle of an empty section.
    ss.rWaterAng = ds.rEndWaterAngle;
  } else if (code >= wbKeelAreaTooLarge && code <= wbAreaTooLarge) {
    const SectionOutline o =
        BuildConstruction(ds, code, LimitedInput(d, W, A, k, B, K, ss.rDepth, cx, wlY));
    if (o.hasResults) {
      // Everything in black, the keel and an area too large included.
      DrawOutline(env.surf, o, cx, OutlineColours{0, 0, 0});
      ss.rWaterAng = o.rWaterAng;
    }
  }
  // A code still -4 or -5: nothing drawn, the previous water angle stays.

  if (!(ss.rWaterAng >= kFloorAngle)) ss.rWaterAng = kFloorAngle;
  ss.rWaterAngSolved = ss.rWaterAng;
}

}  // namespace sw
