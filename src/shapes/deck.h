// The deck dispatchers: one station's deck on the cross-section picture or
// on a printer page, in the family chosen by the design's iDeckShape. A code
// outside the three families draws nothing.
#pragma once

#include <cstdint>

#include "section/section_context.h"

namespace sw {

// Screen: advances the redraw counter and shows it, then draws only when the
// "ShowDeck" box is ticked, at station Int(rPosition + 0.0001).
void DrawDeck(SectionEnv& env, float seamHt, float seamWidth, float peakHt, int32_t colour);

// Printer: black, at station Int(curPosition + 0.0001), where curPosition is
// the print screen's position of the section being printed; the station
// argument is not used.
void PrintDeck(SectionEnv& env, float seamHt, float seamWidth, float peakHt, int16_t station,
               int32_t colour, float curPosition);

// The whole station a deck is drawn at: Int(position + 0.0001), so a
// position a hair below a whole station counts as that station.
int16_t DeckStationOf(float position);

}  // namespace sw
