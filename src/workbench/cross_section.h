// The per-station driver of the cross-section screen: load one station's
// dimensions from the lengthwise curves, then solve and draw its whole
// section (underwater part, small-area water-angle ramp, topsides, deck).
// Everything works on a SectionEnv, so the screen, the whole-hull runs and
// the tests use the same code with or without a window. The work itself is
// done by the shared station pipeline (LoadStation, SolveAndDrawStation);
// these are the screen's entry points to it.
#pragma once

#include <cstdint>

#include "section/section_context.h"
#include "section/side_angle.h"
#include "section/station_load.h"
#include "section/water_angle_ramp.h"
#include "shapes/station_draw.h"

namespace sw {

// Fills env.ss for the station through LoadStation with the screen record at
// life size: area, depth, seam height, seam width, waterline width and deck
// height, in that order. A position beyond the length is lowered to iLength
// in the caller's variable first.
void LoadSectionDimensions(SectionEnv& env, float& position);

// Solves and draws the loaded station (SolveAndDrawStation on the screen):
// side angle, rAddAngle and the pi/3 floor, bMovieMode, the solver chosen by
// ChooseSectionSolver, the ramp, then DrawSides and DrawDeck unless the mode
// is smSolveOnly, and the water angle in degrees to 4 decimals in
// lblWaterAng. Colour and mode are only read.
void DrawCrossSection(SectionEnv& env, int32_t colour, int16_t mode);

// The small-area anchors (SearchWaterAngleAnchors), each anchor loaded and
// solved in yellow with smCurrent for its water angle.
void FindWaterAngleAnchors(SectionEnv& env);

}  // namespace sw
