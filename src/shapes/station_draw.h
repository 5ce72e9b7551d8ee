// The one per-station solve-and-draw: the underwater part of the loaded
// station by the solver its target calls for, the small-area water-angle
// ramp, then the topsides and the deck through the family tables. The
// cross-section screen (DrawCrossSection) and each page of a printed
// cross-section (PrintCrossSection) run exactly this.
#pragma once

#include <cstdint>

#include "section/section_context.h"
#include "section/station_section.h"

namespace sw {

// Which of the three screen solvers the constraint settings call for.
enum class SectionSolver : int16_t { AngleLimited, WithKeel, NoKeel };
SectionSolver ChooseSectionSolver(const DesignState& ds);

// Where a station is drawn: the cross-section picture (screen solvers,
// redraw counter, check boxes, the design's own limits) or a printer page
// (the printer solver with the limits by value, black, no counter).
enum class SectionTarget : int16_t { Screen, Printer };

// What one station drawing needs beyond the loaded record.
struct StationDrawing {
  SectionTarget target = SectionTarget::Screen;
  int32_t colour = colour::kYellow;  // the printer always draws black
  int16_t mode = smCurrent;          // SectionMode; smSolveOnly skips topsides and deck
  // Printer only: the water-angle limit of the station (PrintWaterAngleLimit)
  // and the keel width in page cm (rMinKeelWidth / N).
  float printWaterLimit = 0;
  float printKeelWidth = 0;
};

// Solves and draws env.ss as loaded by LoadStation for the drawing's target.
// Screen: side angle (screen rule), bMovieMode, the solver of
// ChooseSectionSolver (an adjustment it makes to rMaxWaterAngle stays in the
// record), the ramp on rArea, then DrawSides and DrawDeck unless smSolveOnly.
// Printer: PrintBottomAngleProcedure, the ramp on the true area at the
// station (the same angle at every scale), PrintSides and PrintDeck.
void SolveAndDrawStation(SectionEnv& env, const StationDrawing& how);

}  // namespace sw
