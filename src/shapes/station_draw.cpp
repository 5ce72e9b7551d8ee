#include "shapes/station_draw.h"

#include "model/curves.h"
#include "section/angle_solver.h"
#include "section/keel_solver.h"
#include "section/nokeel_solver.h"
#include "section/print_solver.h"
#include "section/side_angle.h"
#include "section/water_angle_ramp.h"
#include "shapes/deck.h"
#include "shapes/sides.h"

namespace sw {

namespace {

// pi/2 - 0.01 in single precision: a limit at or above it is no limit.
constexpr float kNoLimitAbove = 1.5607964f;
constexpr float kNoLimitBelow = 0.01f;

bool activeLimit(float angle) { return kNoLimitBelow < angle && angle < kNoLimitAbove; }

// The screen's underwater part: the side angle, bMovieMode, then the chosen
// solver in the caller's colour and mode.
void SolveScreenUnderwater(SectionEnv& env, int32_t colour, int16_t mode) {
  DesignState& ds = env.ds;
  StationSection& ss = env.ss;
  float sideAngle = SectionSideAngle(ds, ss);
  ds.bMovieMode = mode == smMovie ? 1 : 0;

  switch (ChooseSectionSolver(ds)) {
    case SectionSolver::AngleLimited: {
      // The design's own limit goes by reference, so an adjustment the
      // solver makes to it stays in the record.
      float& waterLimit =
          (ds.iSideConstraint == 1 && sideAngle < ds.rMaxWaterAngle) ? sideAngle : ds.rMaxWaterAngle;
      DrawBottomAngleProcedure(env, ss.rDepth, ss.rWatWid, ss.rArea, ds.rMinKeelWidth, waterLimit,
                               ds.rMaxKeelAngle, colour, mode);
      break;
    }
    case SectionSolver::WithKeel:
      DrawBottomWithKeel(env, ss.rDepth, ss.rWatWid, ss.rArea, colour, mode);
      break;
    case SectionSolver::NoKeel:
      DrawBottomNoKeel(env, ss.rDepth, ss.rWatWid, ss.rArea, colour, mode);
      break;
  }
}

}  // namespace

SectionSolver ChooseSectionSolver(const DesignState& ds) {
  if (activeLimit(ds.rMaxWaterAngle) || activeLimit(ds.rMaxKeelAngle) || ds.iAlwaysAng == 1 ||
      ds.iSideConstraint != 0) {
    return SectionSolver::AngleLimited;
  }
  return ds.rMinKeelWidth != 0 ? SectionSolver::WithKeel : SectionSolver::NoKeel;
}

void SolveAndDrawStation(SectionEnv& env, const StationDrawing& how) {
  DesignState& ds = env.ds;
  StationSection& ss = env.ss;
  const bool printer = how.target == SectionTarget::Printer;

  float rampArea = 0;
  if (printer) {
    PrintBottomAngleProcedure(env, ss.rDepth, ss.rWatWid, ss.rArea, how.printKeelWidth,
                              how.printWaterLimit, ds.rMaxKeelAngle);
    // The ramp works on true stations and the true area, so every scale gets
    // the same angle; rWaterAngSolved keeps the solver's.
    rampArea = rAreaAtPoint(ds, ss.rPosition);
  } else {
    SolveScreenUnderwater(env, how.colour, how.mode);
    rampArea = ss.rArea;
  }
  ss.rWaterAng = RampWaterAngle(ds, ss.rPosition, rampArea, ss.rWaterAng);

  if (printer) {
    PrintSides(env, ss.rSeamHt, ss.rSeamWidth, ss.rWatWid, colour::kBlack);
    PrintDeck(env, ss.rSeamHt, ss.rSeamWidth, ss.rPeakHt, DeckStationOf(ss.rPosition),
              colour::kBlack, ss.rPosition);
  } else if (how.mode != smSolveOnly) {
    DrawSides(env, ss.rSeamHt, ss.rSeamWidth, ss.rWatWid, how.colour);
    DrawDeck(env, ss.rSeamHt, ss.rSeamWidth, ss.rPeakHt, how.colour);
  }
}

}  // namespace sw
