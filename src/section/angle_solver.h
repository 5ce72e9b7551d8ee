// The angle-limited screen solver: the underwater half-section of one
// station under the maximum water angle and the maximum keel angle.
#pragma once

#include <cstdint>

#include "section/section_context.h"

namespace sw {

// d depth, W waterline width, A required area, k keel width, B water-angle
// limit, K keel-angle limit, colour the caller's drawing colour, mode a
// SectionMode. Classifies, relaxes a limit that cannot be met, builds the
// section of the case, draws both halves and the keel line on env.surf about
// env.ss.rCenterX (half the picture's width) and env.ss.rWaterlineY, and
// leaves the wetted girth and the water angle (at least pi/4) in env.ss.
//
// A limit below 0.01 is replaced by pi/2 in the caller's variable and stays
// so; every other change of B, K and colour is undone before returning.
void DrawBottomAngleProcedure(SectionEnv& env, float& d, float& W, float& A, float& k,
                              float& B, float& K, int32_t& colour, int16_t mode);

}  // namespace sw
