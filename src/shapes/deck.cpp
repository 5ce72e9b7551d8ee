#include "shapes/deck.h"

#include "model/numeric.h"
#include "shapes/deck_arched.h"
#include "shapes/deck_bezier.h"
#include "shapes/deck_semi_ellipse.h"

namespace sw {

namespace {

int16_t StationOf(float position) {
  return cint(vbInt(static_cast<double>(position) + 0.0001));
}

}  // namespace

void DrawDeck(SectionEnv& env, float& seamHt, float& seamWidth, float& peakHt, int32_t colour) {
  // A display-only count shared with the topsides: past the 16-bit range it
  // wraps round, as theirs does.
  env.ss.iNumDraw = static_cast<int16_t>(static_cast<int32_t>(env.ss.iNumDraw) + 1);
  env.ctx.lblNumDraw = numText(static_cast<int>(env.ss.iNumDraw));
  if (env.ctx.chkDeck != 1) return;
  const int16_t station = StationOf(env.ss.rPosition);
  switch (env.ds.iDeckShape) {
    case deckSemiEllipse:
      DrawDeckSemiEllipse(env, seamHt, seamWidth, peakHt, station, colour);
      break;
    case deckArched:
      DrawDeckArched(env, seamHt, seamWidth, peakHt, station, colour);
      break;
    case deckBezier:
      DrawDeckBezier(env, seamHt, seamWidth, peakHt, station, colour);
      break;
    default:
      break;
  }
}

void PrintDeck(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
               int16_t /*station*/, int32_t /*colour*/, float curPosition) {
  const int16_t station = StationOf(curPosition);
  const StationSection& ss = env.ss;
  switch (env.ds.iDeckShape) {
    case deckSemiEllipse:
      PrintDeckSemiEllipse(env, seamHt, seamWidth, peakHt, station, colour::kBlack);
      break;
    case deckArched:
      PrintDeckArched(env, ss.rSeamHt, ss.rSeamWidth, ss.rPeakHt, colour::kBlack);
      break;
    case deckBezier:
      PrintDeckBezier(env, ss.rSeamHt, ss.rSeamWidth, ss.rPeakHt, station, colour::kBlack);
      break;
    default:
      break;
  }
}

}  // namespace sw
