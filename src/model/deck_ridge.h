// The deck ridge line: from the bow tip at the bow seam height to the stern
// tip at the stern seam height, through the user deck points, straight at
// softness 10 and smoothed by Bezier pieces below. rDeckHeightAtPoint itself
// is declared in model/curves.h.
#pragma once

#include "model/design_state.h"

namespace sw {

// One cubic Bezier piece of the softened line, from midpoint k (p0) to
// midpoint k+1 (p3), around deck point k.
struct DeckPiece {
  double x[4] = {0, 0, 0, 0};
  double y[4] = {0, 0, 0, 0};
  double stationAt(double u) const;
  double heightAt(double u) const;
};

// Strength of the handles at a softness: softness / 10 + 0.18 (single).
float DeckSoftStrength(int softness);

// Sizes iDeckMidPos and rDeckMidHt to 1..n+1 and fills every midpoint
// (n = iNumDeckPts > 0). The side view uses it before drawing the line.
void RebuildDeckMidpoints(DesignState& ds);

// The piece around deck point k (1..n), from the midpoints already built.
DeckPiece DeckBezierPiece(const DesignState& ds, int k);

}  // namespace sw
