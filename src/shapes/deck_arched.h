// Deck family 1, "Arched": corner arcs of the fairing radius at the seam
// points, a crown (or, on a deck taller than half its width, two side arcs)
// between them, and a small top cap when the deck is peaked. The how-peaked
// factor moves each half's centre across and down; at the largest setting
// the halves are straight. The hatches do not act on this family.
#pragma once

#include <cstdint>

#include "section/section_context.h"

namespace sw {

// The cross-section picture; the station is not used.
void DrawDeckArched(SectionEnv& env, float seamHt, float seamWidth, float peakHt, int16_t station,
                    int32_t colour);

// A printer page: printed lengths (already divided by N), the fairing radius
// divided by N, black.
void PrintDeckArched(SectionEnv& env, float seamHt, float seamWidth, float peakHt, int32_t colour);

}  // namespace sw
