#include "section/keel_solver.h"

namespace sw {

void DrawBottomWithKeel(SectionEnv&, float&, float&, float&, int32_t&, int16_t) {}

}  // namespace sw
