// The angle-limit quadrangle: where the keel and water limit lines of one
// half frame cross, the tangent lengths, the special point, the arc tangent
// to both lines and the three reference areas, stored in ds.quad.
#pragma once

#include "model/design_state.h"

namespace sw {

// Fills ds.quad for the w x d half frame (origin at the outer keel-level
// corner, keel corner (w, 0), waterline point (0, d)). An angle of magnitude
// below 0.0001 is set to 0 in the caller's variable. With w = 0 or d = 0
// only the defaults are stored and iQuadCase keeps the value of the previous
// call.
void CalcQuadGeometry(DesignState& ds, float& w, float& d, float& keelAngle, float& waterAngle);

}  // namespace sw
