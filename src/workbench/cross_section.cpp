/*
 * Gives the screen its way into the shared station pipeline, with env.ss carrying the dimensions
 * from the load to the solve, so a station has to be loaded before it is drawn.
 */
#include "workbench/cross_section.h"

#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

void LoadSectionDimensions(SectionEnv& env, float& position) {
  LoadStation(env.ds, env.ss, position, 1, StationRecord::Screen);
}

void DrawCrossSection(SectionEnv& env, int32_t colour, int16_t mode) {
  StationDrawing how;
  how.target = SectionTarget::Screen;
  how.colour = colour;
  how.mode = mode;
  SolveAndDrawStation(env, how);
  env.ctx.lblWaterAng = vRoundText(sng(env.ss.rWaterAng * 180.0 / kPi), 4);
}

void FindWaterAngleAnchors(SectionEnv& env) {
  // Each station tried is loaded into env.ss, so a caller that needs its own station afterwards
  // has to load it again.
  SearchWaterAngleAnchors(env.ds, [&env](int32_t station) {
    float position = static_cast<float>(station);
    LoadSectionDimensions(env, position);
    DrawCrossSection(env, colour::kYellow, smCurrent);
    return env.ss.rWaterAng;
  });
}

}  // namespace sw
