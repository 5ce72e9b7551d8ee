// Topside family 1, "Straight": a straight flank joined to the seam and to
// the underwater part by two small fairing arcs. Where the keel is above the
// water, a flat keel line and straight lines to the seam.
#pragma once

#include <cstdint>

#include "section/section_context.h"

namespace sw {

// The straight topsides on the picture or, with `printer`, on a page (SideDrawFn).
void DrawSideStraight(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour,
                      bool printer = false);

}  // namespace sw
