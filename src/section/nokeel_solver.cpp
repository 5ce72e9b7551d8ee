#include "section/nokeel_solver.h"

namespace sw {

void DrawBottomNoKeel(SectionEnv&, float&, float&, float&, int32_t&, int16_t) {}

}  // namespace sw
