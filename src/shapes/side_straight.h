// Topside family 1, "Straight": a straight flank joined to the seam and to
// the underwater part by two small fairing arcs. Where the keel is above the
// water, a flat keel line and straight lines to the seam.
#pragma once

#include <cstdint>

#include "section/section_context.h"

namespace sw {

void DrawSideStraight(SectionEnv& env, float seamHt, float seamWidth, float watWid,
                      int32_t colour);
void PrintSideStraight(SectionEnv& env, float seamHt, float seamWidth, float watWid,
                       int32_t colour);

}  // namespace sw
