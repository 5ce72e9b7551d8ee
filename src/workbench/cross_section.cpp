#include "workbench/cross_section.h"

#include <cmath>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "section/angle_solver.h"
#include "section/keel_solver.h"
#include "section/nokeel_solver.h"
#include "shapes/deck.h"
#include "shapes/sides.h"

namespace sw {

namespace {

// pi/2 - 0.01 in single precision: a limit at or above it is no limit.
constexpr float kNoLimitAbove = 1.5607964f;
constexpr float kNoLimitBelow = 0.01f;

bool activeLimit(float angle) { return kNoLimitBelow < angle && angle < kNoLimitAbove; }

}  // namespace

void LoadSectionDimensions(SectionEnv& env, float& position) {
  DesignState& ds = env.ds;
  StationSection& ss = env.ss;
  if (position > ds.iLength) position = ds.iLength;
  ss.rArea = rAreaAtPoint(ds, position);
  ss.rDepth = rDepthAtPoint(ds, position);
  ss.rSeamHt = rSeamHeightAtPoint(ds, position);
  ss.rSeamWidth = sng(2.0 * rSeamHalfWidthAtPoint(ds, position));
  ss.rWatWid = sng(2.0 * rWaterlineHalfWidthAtPoint(ds, position));
  ss.rPeakHt = rDeckHeightAtPoint(ds, position);
  ss.rPosition = position;
}

float SectionSideAngle(const DesignState& ds, const StationSection& ss) {
  float side;
  if (std::fabs(sng(ss.rSeamWidth - ss.rWatWid)) < 0.0001f) {
    side = sng(kPi / 2);
  } else {
    side = sng(std::atan(ss.rSeamHt / ((static_cast<double>(ss.rSeamWidth) - ss.rWatWid) / 2)));
  }
  side = sng(side - ds.rAddAngle * 0.017453292519943278);
  if (side < sng(kPi / 3)) side = sng(kPi / 3);
  return side;
}

SectionSolver ChooseSectionSolver(const DesignState& ds) {
  if (activeLimit(ds.rMaxWaterAngle) || activeLimit(ds.rMaxKeelAngle) || ds.iAlwaysAng == 1 ||
      ds.iSideConstraint != 0) {
    return SectionSolver::AngleLimited;
  }
  return ds.rMinKeelWidth != 0 ? SectionSolver::WithKeel : SectionSolver::NoKeel;
}

float RampWaterAngle(const DesignState& ds, float position, float area, float solved) {
  if (!(area < ds.rATS)) return solved;
  if (position < ds.rLocMaxArea) {
    const double span = ds.iATSBowPos;
    if (span <= 0) return solved;
    return sng(ds.rATSBowAngle +
               (static_cast<double>(ds.rEndWaterAngle) - ds.rATSBowAngle) * (ds.iATSBowPos - position) / span);
  }
  if (position > ds.rLocMaxArea) {
    const double span = static_cast<double>(ds.iLength) - ds.iATSSternPos;
    if (span <= 0) return solved;
    return sng(ds.rATSSternAngle +
               (position - ds.iATSSternPos) / span * (static_cast<double>(ds.rEndWaterAngle) - ds.rATSSternAngle));
  }
  return solved;
}

void DrawCrossSection(SectionEnv& env, int32_t& colour, int16_t& mode) {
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

  ss.rWaterAng = RampWaterAngle(ds, ss.rPosition, ss.rArea, ss.rWaterAng);

  if (mode != smSolveOnly) {
    DrawSides(env, ss.rSeamHt, ss.rSeamWidth, ss.rWatWid, colour);
    DrawDeck(env, ss.rSeamHt, ss.rSeamWidth, ss.rPeakHt, colour);
  }

  env.ctx.lblWaterAng = vRoundText(sng(ss.rWaterAng * 180.0 / kPi), 4);
}

void FindWaterAngleAnchors(SectionEnv& env) {
  DesignState& ds = env.ds;
  StationSection& ss = env.ss;

  // Every area outside the waterline is 0, so each search stops at the far
  // end of the waterline at the latest.
  auto solveAt = [&](int32_t station) {
    float position = static_cast<float>(station);
    LoadSectionDimensions(env, position);
    int32_t colour = colour::kYellow;
    int16_t mode = smCurrent;
    DrawCrossSection(env, colour, mode);
    return ss.rWaterAng;
  };

  int32_t pos = ds.iEnter;
  bool found = false;
  for (;;) {
    ++pos;
    if (rAreaAtPoint(ds, static_cast<float>(pos)) >= ds.rATS) {
      found = true;
      break;
    }
    if (pos >= ds.iLeave) break;
  }
  ds.iATSBowPos = pos;
  float angle = solveAt(pos);
  ds.rATSBowAngle = found ? angle : ds.rEndWaterAngle;

  pos = ds.iLeave;
  found = false;
  for (;;) {
    --pos;
    if (rAreaAtPoint(ds, static_cast<float>(pos)) >= ds.rATS) {
      found = true;
      break;
    }
    if (pos <= ds.iEnter) break;
  }
  ds.iATSSternPos = pos;
  angle = solveAt(pos);
  ds.rATSSternAngle = found ? angle : ds.rEndWaterAngle;
}

}  // namespace sw
