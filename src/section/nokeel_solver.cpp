#include "section/nokeel_solver.h"

#include <cstdint>

#include "model/numeric.h"
#include "section/formable.h"
#include "section/classifiers.h"
#include "section/constructions.h"
#include "section/keel_solver.h"
#include "section/station_section.h"
#include "section/which_bottom.h"

namespace sw {

void DrawBottomNoKeel(SectionEnv& env, float d, float W, float A, int32_t colour, int16_t mode) {
  DesignState& ds = env.ds;
  StationSection& ss = env.ss;
  SectionContext& ctx = env.ctx;

  // 1. The redraw counter, first in every call. A debugging readout shared
  // with the deck and topside drawers: past 32767 it wraps round as theirs
  // does.
  ss.iNumDraw = static_cast<int16_t>(static_cast<int32_t>(ss.iNumDraw) + 1);
  ctx.lblNumDraw = numText(static_cast<int>(ss.iNumDraw));

  // 2. Only code 0 keeps this water angle.
  ss.rWaterAng = ds.rEndWaterAngle;
  if (!SectionLengthsFormable({d, W}) || !SectionAreaFormable(A)) {
    ss.rGirth = 0;
    if (mode == smCurrent) ctx.lblWetSurVal = "NA";
    return;
  }

  // 3. Classification without limits and without keel.
  const int16_t code = iWhichBottom(W, d, A, 0.0f);

  // 4. Straight lines and case text.
  ShowUnlimitedCase(env, d, W, code, mode);

  // 5. Construction, without a keel line.
  ConstructionInput in = UnlimitedInput(d, W, A, 0, true, ss.rCenterX, ss.rWaterlineY);
  in.code9Message = true;
  const SectionOutline o = BuildConstruction(ds, code, in);
  if (o.hasResults) {
    DrawOptions options;
    options.omitKeelLine = true;
    // Too much area is shown in red in every mode.
    const int32_t drawn = code == wbAreaTooLarge ? colour::kRed : colour;
    DrawOutline(env.surf, o, in.cx, OutlineColours{drawn, drawn, drawn}, options);
    ss.rGirth = o.rGirth;
    ss.rWaterAng = o.rWaterAng;
  }

  // 6. The girth label, in the current-station mode only.
  if (mode == smCurrent) ctx.lblWetSurVal = numText(roundHalfUp(ss.rGirth, 3));
}

}  // namespace sw
