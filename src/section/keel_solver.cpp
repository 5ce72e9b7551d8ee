#include "section/keel_solver.h"

#include "model/numeric.h"
#include "section/formable.h"
#include "section/classifiers.h"
#include "section/constructions.h"
#include "section/station_section.h"
#include "section/which_bottom.h"

namespace sw {

void ShowUnlimitedCase(SectionEnv& env, float d, float W, int16_t code, int16_t mode) {
  if (mode != smCurrent) return;
  if (d > 0) {
    if (env.ds.iIncStrPos == 1) DrawStraightLines(env, d, W, colour::kCyan);
    env.ctx.lblWhichBottom = WhichBottomDisplayText(code, false);
  } else {
    env.ctx.lblWhichBottom = "0 No underwater area";
  }
}

void DrawBottomWithKeel(SectionEnv& env, float d, float W, float A, int32_t colour, int16_t mode) {
  DesignState& ds = env.ds;
  StationSection& ss = env.ss;
  SectionContext& ctx = env.ctx;

  if (!SectionLengthsFormable({d, W, ds.rMinKeelWidth}) || !SectionAreaFormable(A)) {
    ss.rGirth = 0;
    ss.rWaterAng = ds.rEndWaterAngle;
    ctx.lblWetSurVal = "NA";
    return;
  }

  // 1. The keel never holds more than the area and is never wider than the
  // waterline.
  float k = d > 0 ? sng(static_cast<double>(A) / d) : W;
  if (k > ds.rMinKeelWidth) k = ds.rMinKeelWidth;
  if (k > W) k = W;
  ss.rWaterAng = ds.rEndWaterAngle;

  // 2. Classification without limits.
  const int16_t code = iWhichBottom(W, d, A, k);

  // 3./4. Straight lines and case text.
  ShowUnlimitedCase(env, d, W, code, mode);

  // 5. Construction.
  // Code 1 always in its keel form.
  const ConstructionInput in = UnlimitedInput(d, W, A, k, false, ss.rCenterX, ss.rWaterlineY);
  OutlineColours col{colour, colour::kMagenta, colour};

  if (code == wbNoArea) {
    if (A > 0 && d > 0) {
      // The keel rectangle holds the whole area: the keel box.
      const SectionOutline o = BuildConstruction(ds, wbKeelAreaMatches, in);
      DrawOutline(env.surf, o, in.cx, col);
      ss.rGirth = sng(2.0 * d + W);
      ss.rWaterAng = 0;
    } else {
      ss.rGirth = 0;
    }
  } else {
    const SectionOutline o = BuildConstruction(ds, code, in);
    if (o.hasResults) {
      DrawOutline(env.surf, o, in.cx, col);
      ss.rGirth = o.rGirth;
      ss.rWaterAng = o.rWaterAng;
    }
  }

  // 6. The girth label, in every mode.
  ctx.lblWetSurVal = numText(roundHalfUp(ss.rGirth, 3));
}

}  // namespace sw
