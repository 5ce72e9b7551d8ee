#include "section/print_solver.h"

namespace sw {

void PrintBottomAngleProcedure(SectionEnv&, float, float, float, float, float, float) {}

}  // namespace sw
