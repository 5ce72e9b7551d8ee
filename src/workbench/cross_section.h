// The per-station driver of the cross-section screen: load one station's
// dimensions from the lengthwise curves, then solve and draw its whole
// section (underwater part, small-area water-angle ramp, topsides, deck).
// Everything works on a SectionEnv, so the screen, the whole-hull runs and
// the tests use the same code with or without a window.
#pragma once

#include <cstdint>

#include "section/section_context.h"

namespace sw {

// Fills env.ss for the station: area, depth, seam height, seam width,
// waterline width and deck height, in that order (the depth function may
// fill the rocker-end cache on its first call). A position beyond the
// length is lowered to iLength in the caller's variable first.
void LoadSectionDimensions(SectionEnv& env, float& position);

// The angle of the straight line from the waterline edge to the seam of the
// loaded station (pi/2 for a vertical side, negative when the seam is
// narrower than the waterline), less rAddAngle degrees, never below pi/3.
float SectionSideAngle(const DesignState& ds, const StationSection& ss);

// Which of the three screen solvers the constraint settings call for.
enum class SectionSolver : int16_t { AngleLimited, WithKeel, NoKeel };
SectionSolver ChooseSectionSolver(const DesignState& ds);

// The water angle of the small-area ramp at a station with that area, or
// `solved` where the ramp does not apply (area at least rATS, the station at
// rLocMaxArea, or an anchor that leaves no length to interpolate over).
float RampWaterAngle(const DesignState& ds, float position, float area, float solved);

// Solves and draws the loaded station: side angle, rAddAngle and the pi/3
// floor, bMovieMode, the solver chosen by ChooseSectionSolver, the ramp,
// then DrawSides and DrawDeck unless the mode is smSolveOnly, and the water
// angle in degrees to 4 decimals in lblWaterAng.
void DrawCrossSection(SectionEnv& env, int32_t& colour, int16_t& mode);

// The small-area anchors: from iEnter + 1 aft, the first whole station whose
// area reaches rATS, solved in yellow with smCurrent for its water angle;
// likewise from iLeave - 1 forward. A search that finds no such station
// stops at the far end of the waterline (the bow search at iLeave, the stern
// search at iEnter); that anchor then takes the end water angle, so that
// every section, none of which has a trustworthy angle, follows the ramp.
void FindWaterAngleAnchors(SectionEnv& env);

}  // namespace sw
