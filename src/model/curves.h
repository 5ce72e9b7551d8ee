// The lengthwise curves evaluated at a station (cm from the bow).
#pragma once

#include "model/design_state.h"

namespace sw {

double rDegToRad(double degrees);
// cos/sin of an angle in degrees raised to 1/exponent; 0 when the exponent is 0.
double rCosExp(double degrees, double exponent);
double rSinExp(double degrees, double exponent);

float rAreaAtPoint(DesignState& ds, float position);
float rSeamHeightAtPoint(DesignState& ds, float position);
float rSeamHalfWidthAtPoint(DesignState& ds, float position);
float rWaterlineHalfWidthAtPoint(DesignState& ds, float position);
// Keel depth below the waterline (negative above it); may update the rocker
// end cache and scale rRb/rRs (see rocker.h).
float rDepthAtPoint(DesignState& ds, float position);
// Deck ridge height above the waterline; rebuilds the deck midpoints when
// the deck line is soft.
float rDeckHeightAtPoint(DesignState& ds, float position);

}  // namespace sw
