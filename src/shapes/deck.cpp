/*
 * Looks up the design's deck family and hands one station's deck to that family's screen or
 * printer drawer, both finding the whole station through DeckStationOf.
 */
#include "shapes/deck.h"

#include "model/numeric.h"
#include "section/formable.h"
#include "shapes/families.h"

namespace sw {

void DrawDeck(SectionEnv& env, float seamHt, float seamWidth, float peakHt, int32_t colour) {
  // A display-only count shared with the topsides: past the 16-bit range it
  // wraps round, as theirs does.
  env.ss.iNumDraw = static_cast<int16_t>(static_cast<int32_t>(env.ss.iNumDraw) + 1);
  env.ctx.lblNumDraw = numText(static_cast<int>(env.ss.iNumDraw));
  // The counter has already moved, so a redraw counts even with the box unticked or the lengths
  // rejected.
  if (env.ctx.chkDeck != 1 || !SectionLengthsFormable({seamHt, seamWidth, peakHt})) return;
  if (const DeckFamily* f = FindDeckFamily(env.ds.iDeckShape))
    f->draw(env, seamHt, seamWidth, peakHt, DeckStationOf(env.ss.rPosition), colour);
}

// Neither the redraw counter nor the tick box plays a part here.
void PrintDeck(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
               int16_t /*station*/, int32_t /*colour*/, float curPosition) {
  if (!SectionLengthsFormable({seamHt, seamWidth, peakHt})) return;
  if (const DeckFamily* f = FindDeckFamily(env.ds.iDeckShape))
    f->print(env, seamHt, seamWidth, peakHt, DeckStationOf(curPosition), colour::kBlack);
}

int16_t DeckStationOf(float position) {
  // A position of 11.99995 becomes 12.00005 and gives 12, while 11.5 gives 11.
  return cint(vbInt(static_cast<double>(position) + 0.0001));
}

}  // namespace sw
