// The computations behind the side view: the picture's frame, the profile
// drawings (water, seam, rocker with stems, deck line, hatch rims, marker
// lines) through a station pen, and the commit rules of the screen's boxes.
// The screen (views/screens/frmSide) shows and paints what these give.
#pragma once

#include <cstdint>
#include <string>

#include "model/colours.h"
#include "model/design_state.h"
#include "model/numeric.h"
#include "section/section_surface.h"
#include "views/deck_points.h"
#include "views/lengthwise.h"

namespace sw {

// ---------------------------------------------------------------- colours

// The side view's elements in the colours of the program's table.
namespace side_colour {
inline constexpr int32_t kWater = colour::kCyan;
inline constexpr int32_t kSeam = colour::kBlack;
inline constexpr int32_t kRocker = colour::kBlue;
inline constexpr int32_t kDeck = colour::kMagenta;
inline constexpr int32_t kCenterOfBuoy = colour::kRed;
inline constexpr int32_t kLowSeam = colour::kGrey;
inline constexpr int32_t kMaxSeamWidth = colour::kMagenta;
inline constexpr int32_t kMaxDepth = colour::kYellow;
inline constexpr int32_t kMaxWatWidth = colour::kOrange;
inline constexpr int32_t kLocLine = colour::kDarkGreen;
inline constexpr int32_t kDepthLine = colour::kDarkBlue;
}  // namespace side_colour

// ---------------------------------------------------------------- the frame

// Margin at each end of the picture, cm: Int(length / 200).
int16_t SideMargin(int16_t length);
// Scale width of the picture: length + 2 x margin (16-bit).
int16_t SideScaleWidth(int16_t length, int16_t margin);

// Heights above and depths below the waterline in picture y (y down).
struct SideFrame {
  float waterlineY = 0;
  float vertScale = 1;  // 1 = true scale
  double heightY(double h) const { return FiniteSingle(waterlineY - static_cast<double>(vertScale) * h); }
  double depthY(double d) const { return FiniteSingle(waterlineY + static_cast<double>(vertScale) * d); }
};

// The vertical scale: 1 unless exaggerated; exaggerated, the largest factor
// at which both the deepest keel point (in the water third) and the taller
// seam end (in the upper two thirds) fit, at 97 %. A design without depth
// or height (only a file brings one) stays at true scale.
float SetSideScale(const DesignState& ds, bool exaggerate, double scaleHeight);

// ---------------------------------------------------------------- drawings

// The water: the lower third of the picture, in picture coordinates.
void DrawSideWater(SectionSurface& surface, double scaleWidth, double scaleHeight, double waterlineY);

// The seam: two quarters of 91 points from the ends to the lowest point.
void DrawSeam(StationPen& pen, const SideFrame& f, const DesignState& ds, int32_t colour);

// The keel line: searches both rocker ends again (storing the angles, and
// scaling rRb or rRs where a sweep fails), then the run-in, the bow
// quadrant, the bow stem, the run-out, the stern quadrant and the stern
// stem. `straightStems` draws each stem as one line (the exaggerated view).
void DrawRocker(StationPen& pen, const SideFrame& f, DesignState& ds, int32_t colour, bool straightStems);

// The text an end exponent's box shows after the rocker end search scaled
// it: the exponent x 100 rounded half up to a whole number.
std::string RelaxedExponentText(float exponent);

// The deck ridge line in `colour`: straight from the bow seam height to the
// stern without listed points; through the listed points below the length
// at softness 10; otherwise the stored points (StoreDeckPoints runs first)
// joined by the straight end pieces and the Bezier pieces between the
// midpoints of the deck ridge (the same pieces as rDeckHeightAtPoint).
// `multicolour` gives the curved pieces the colours of their numbers.
void DrawDeckLine(StationPen& pen, const SideFrame& f, DesignState& ds, DeckList& list, int32_t colour,
                  bool multicolour);

// The colour of curved piece i with "Multicolor": i modulo 7 of blue,
// yellow, cyan, green, white, red, black.
int32_t DeckPieceColour(int i);

// The hatch rims seen from the side in the hatches' own colours (true
// scale only; a hatch at station 0 is none).
void DrawSideHatches(StationPen& pen, const SideFrame& f, const DesignState& ds);

// A vertical marker across the whole picture.
void DrawSideMarker(StationPen& pen, double station, double scaleHeight, int32_t colour);

// ---------------------------------------------------------------- entry rules

// Boxes a commit rewrites (its own box included) and other things to show.
enum SideBoxes : unsigned {
  kSideShowLength = 1u << 0,
  kSideShowEnter = 1u << 1,
  kSideShowLeave = 1u << 2,
  kSideShowBowSeamHt = 1u << 3,
  kSideShowLowSeamHt = 1u << 4,
  kSideShowSternSeamHt = 1u << 5,
  kSideShowLowSeamLoc = 1u << 6,
  kSideShowMaxDepthLoc = 1u << 7,
  kSideShowWaterline = 1u << 8,   // the depth box and its feet and inches
  kSideShowLocLine = 1u << 9,     // the location box
  kSideShowCenterOfBuoy = 1u << 10,
  kSideRescale = 1u << 11,        // picture scale and the location bar's maximum
};

// The seam heights: each bounds its own value and repairs the others. An
// empty box, or text that is no number ("." or two points), keeps the value.
unsigned CommitBowSeamHt(DesignState& ds, const std::string& text);
unsigned CommitLowSeamHt(DesignState& ds, const std::string& text);
unsigned CommitSternSeamHt(DesignState& ds, const std::string& text);

// The stations. An empty box keeps the value (the length box reads 50). The
// entry, exit and length rules recompute the waterline length and the
// volumes, and keep the waterline inside the hull as every lengthwise view
// does (KeepWaterlineInsideHull). `locLine` is the screen's location line, lowered with the length.
unsigned CommitSideEnter(DesignState& ds, const std::string& text);
unsigned CommitSideLeave(DesignState& ds, const std::string& text);
unsigned CommitSideLength(DesignState& ds, const std::string& text, int16_t& locLine);
unsigned CommitLowSeamLoc(DesignState& ds, const std::string& text);
unsigned CommitMaxDepthLoc(DesignState& ds, const std::string& text);

// The depth: 3..50, 3..150 with "Jumbo Boat"; an empty box or no number
// reads 3.
unsigned CommitSideDepth(DesignState& ds, const std::string& text);


// The curve boxes after a mouse release on one of them: at least one of
// seam, rocker and deck stays ticked (deck when seam or rocker was the last
// one unticked, rocker when deck was).
enum class CurveBox { Seam, Rocker, Deck };
void KeepOneCurveTicked(CurveBox released, bool& seam, bool& rocker, bool& deck);

}  // namespace sw
