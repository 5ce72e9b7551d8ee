#include "section/angle_solver.h"

#include <cmath>

#include "model/numeric.h"
#include "section/formable.h"
#include "section/classifiers.h"
#include "section/constructions.h"
#include "section/station_section.h"
#include "section/which_bottom.h"

namespace sw {

namespace {

constexpr float kFloorAngle = kQuarterPiF;

}  // namespace

void DrawBottomAngleProcedure(SectionEnv& env, float& d, float& W, float& A, float& k,
                              float& B, float& K, int32_t& colour, int16_t mode) {
  DesignState& ds = env.ds;
  StationSection& ss = env.ss;
  SectionContext& ctx = env.ctx;

  // 1. Entry values. A limit below 0.01 means no limit, and stays so.
  if (0.01f > K) K = kHalfPiF;
  if (0.01f > B) B = kHalfPiF;
  if (!SectionLengthsFormable({d, W, k}) || !SectionAreaFormable(A)) {
    ss.rGirth = 0;
    ss.rWaterAng = ds.rEndWaterAngle;
    if (mode == smCurrent) ctx.lblWetSurVal = "NA";
    return;
  }
  const HalfFrame hf = ComputeHalfFrame(d, W, A, k);
  const float w = hf.w;
  const int32_t savedColour = colour;
  const float savedK = K;
  const float savedB = B;
  const float cx = ss.rCenterX;
  const float wlY = ss.rWaterlineY;
  const int32_t keelColour = mode == smMovie ? colour : colour::kMagenta;

  // 2. Straight constraining lines.
  if (mode == smCurrent && ss.rDepth > 0 && ds.iIncStrPos == 1) {
    DrawStraightLines(env, d, W, colour::kGreen);
  }

  // 3. Classification.
  int16_t code = vWhichBottomConstrained(ds, W, d, A, k, B, K);

  // 4. Case text.
  if (mode == smCurrent && code != wbKeelAngleTooSmall && code != wbKeelAreaTooLarge) {
    ctx.lblWhichBottom = WhichBottomDisplayText(code, true);
  }

  // A positive area at a depth of 0 or less has no section to build: the
  // relaxations would divide by the depth.
  const bool noDepth = A > 0 && !(d > 0);

  // 5./6. Relaxation of a limit that cannot be met.
  if (!noDepth && code == wbKeelAngleTooSmall) {
    if (mode != smMovie) colour = colour::kMagenta;
    K = sng(arcTangent(static_cast<double>(w) / d) + 0.001);
    code = vWhichBottomConstrained(ds, W, d, A, k, B, K);
    ctx.lblWhichBottom = sWhichBottomText(ctx, code);
  }
  if (!noDepth && code == wbWaterAngleTooSmall) {
    if (mode != smMovie) colour = colour::kMagenta;
    // With no half-frame width left the limit line is vertical: no limit.
    B = w > 0 ? sng(arcTangent(static_cast<double>(d) / w) + 0.001) : sng(kHalfPi + 0.001);
    code = vWhichBottomConstrained(ds, W, d, A, k, B, K);
    ctx.lblWhichBottom = sWhichBottomText(ctx, code);
  }

  // 7. Construction.
  if (noDepth) {
    // Nothing to draw: the results of an empty section.
    ss.rGirth = 0;
    ss.rWaterAng = ds.rEndWaterAngle;
  } else if (code == wbKeelAngleTooSmall || code == wbWaterAngleTooSmall) {
    ds.msg(code == wbKeelAngleTooSmall ? "Case-4" : "Case-5");
  } else {
    const SectionOutline o =
        BuildConstruction(ds, code, LimitedInput(d, W, A, k, B, K, ss.rDepth, cx, wlY));
    if (o.hasResults) {
      OutlineColours col;
      col.draw = colour;
      col.keel = keelColour;
      col.tooLarge = mode == smMovie ? colour : colour::kRed;
      DrawOutline(env.surf, o, cx, col);
      ss.rGirth = o.rGirth;
      ss.rWaterAng = o.rWaterAng;
    }
  }

  // 8. Restore.
  colour = savedColour;
  K = savedK;
  B = savedB;

  // 9. Girth label.
  if (mode == smCurrent) ctx.lblWetSurVal = numText(roundHalfUp(ss.rGirth, 3));

  // 10. Floor of the water angle (also for a NaN).
  if (!(ss.rWaterAng >= kFloorAngle)) ss.rWaterAng = kFloorAngle;
}

}  // namespace sw
