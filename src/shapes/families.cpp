/*
 * Keeps the shape families in two constant tables and finds a row by its code through one shared
 * search. Names play no part in it, and "Bezier" stands in both tables.
 */
#include "shapes/families.h"

#include "shapes/deck_arched.h"
#include "shapes/deck_bezier.h"
#include "shapes/deck_semi_ellipse.h"
#include "shapes/side_bezier.h"
#include "shapes/side_circle.h"
#include "shapes/side_hollow.h"
#include "shapes/side_straight.h"

namespace sw {

namespace {

// The printed arched deck has no hatch rule and so no use for the station.
void PrintDeckArchedAt(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                       int16_t /*station*/, int32_t colour) {
  PrintDeckArched(env, seamHt, seamWidth, peakHt, colour);
}

constexpr SideFamily kSideFamilies[] = {
    {sideHollow, "Hollow", DrawSideHollow, rrSideHollowY_Value},
    {sideStraight, "Straight", DrawSideStraight, nullptr},
    {sideBezier, "Bezier", DrawSideBezier, rrSideBezierY_Value},
    {sideCircle, "Circle", DrawSideCircle, nullptr},
};

// The Arched row prints through the adapter above because the print column's signature carries a
// station. Its height is null, so test heightAt before calling it.
constexpr DeckFamily kDeckFamilies[] = {
    {deckSemiEllipse, "SemiEllipse", DrawDeckSemiEllipse, PrintDeckSemiEllipse, rrDeckClassicY_Value},
    {deckArched, "Arched", DrawDeckArched, PrintDeckArchedAt, nullptr},
    {deckBezier, "Bezier", DrawDeckBezier, PrintDeckBezier, rrDeckBezierY_Value},
};

template <class Family, size_t Count>
const Family* FindFamily(const Family (&table)[Count], int16_t code) {
  // Row order does not matter while codes are unique; of two rows sharing a code, the first wins.
  for (const Family& f : table)
    if (f.code == code) return &f;
  return nullptr;
}

}  // namespace

// The row found is static constant data: it stays valid for the whole run and is not the caller's
// to free.
const SideFamily* FindSideFamily(int16_t code) { return FindFamily(kSideFamilies, code); }
const DeckFamily* FindDeckFamily(int16_t code) { return FindFamily(kDeckFamilies, code); }

}  // namespace sw
