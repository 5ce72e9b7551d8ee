// The computations behind the plan view: the picture scale, the seam and
// waterline half-breadth curves drawn on both sides of the mid-line, the
// markers and half-angle rays, the commit rules of the screen's boxes and
// the seam check on leaving. The screen (views/screens/frmBird) shows and
// draws what these build.
#pragma once

#include <cstdint>
#include <string>

#include "model/colours.h"
#include "model/design_state.h"
#include "views/half_angles.h"
#include "views/hatches.h"
#include "views/lengthwise.h"

namespace sw {

// Colours of the plan.
namespace plan_colour {
inline constexpr int32_t kSeam = colour::kBlack;
inline constexpr int32_t kSeamMarks = colour::kMagenta;
inline constexpr int32_t kWater = colour::kBlue;
inline constexpr int32_t kWaterMarks = colour::kYellow;
inline constexpr int32_t kMidLine = colour::kWhite;
inline constexpr int32_t kLocLine = colour::kDarkGreen;
inline constexpr int32_t kBuoyancy = colour::kRed;
inline constexpr int32_t kEntryAngle = colour::kOrange;
inline constexpr int32_t kExitAngle = colour::kRust;
}  // namespace plan_colour

// ---------------------------------------------------------------- the picture

// The margin at each end of the plan: Int(length / 200).
int16_t BirdMargin(int16_t length);

struct PictureScale {
  double width = 0, height = 0;
};
// The user scale of a picture `twipsW` x `twipsH`, one cm the same size
// across and along: the seam width governs when it is the tighter fit,
// else the length.
PictureScale SetBirdScale(const DesignState& ds, int16_t margin, double twipsW, double twipsH);
// The length-governs rule alone.
PictureScale BirdScaleByLength(const DesignState& ds, int16_t margin, double twipsW, double twipsH);

enum class BirdCurve { Waterline, Seam };

// The waterline (entry to exit, keel end width, the W exponents) or the
// seam (bow tip to stern tip, seam end width, the P exponents) of the
// design as a plan curve, widest `width` at `location`.
PlanCurve BirdPlanCurve(const DesignState& ds, BirdCurve kind, float width, int16_t location);

// One half-breadth curve at widest width `width` at `location`, mirrored
// about the mid-line y = mid, with its end ticks (PlanCurveLines).
void DrawBirdCurve(StationPen& pen, const DesignState& ds, BirdCurve kind, float width, int16_t location,
                   int32_t colour, double mid);

// Which of the four curve boxes are ticked.
struct BirdCurveChoice {
  bool water = false, bigWater = false, seam = false, bigSeam = false;
};
// The waterline curves (true width, exaggerated) and the seam curves.
void DrawBirdWater(StationPen& pen, const DesignState& ds, const BirdCurveChoice& choice, double scaleHeight);
void DrawBirdSeam(StationPen& pen, const DesignState& ds, const BirdCurveChoice& choice, double scaleHeight);
// The widest waterline width of "Big Water": widened like the seam of "Big
// Seam" (97 % of the picture height); at true width when the seam has no
// width to widen it by.
float BigWaterWidth(const DesignState& ds, double scaleHeight);

// A vertical line at a station over the whole picture height.
void DrawStationMarker(StationPen& pen, double station, double scaleHeight, int32_t colour);
void DrawMidLine(StationPen& pen, const DesignState& ds, double scaleHeight);
// The chord (five times the measuring distance), the centre line to the
// widest waterline and the measuring station; nothing without an angle.
void DrawHalfAngleEntry(StationPen& pen, const DesignState& ds, const HalfAngle& a, double scaleHeight);
void DrawHalfAngleExit(StationPen& pen, const DesignState& ds, const HalfAngle& a, double scaleHeight);


// ---------------------------------------------------------------- entry rules

// Boxes a commit rewrites besides its own.
enum PlanBoxes : unsigned {
  kPlanShowLength = 1u << 0,
  kPlanShowEntry = 1u << 1,
  kPlanShowLeave = 1u << 2,
  kPlanShowLocMaxSeam = 1u << 3,
  kPlanShowMinSeam = 1u << 4,
  kPlanShowMinKeel = 1u << 5,
  kPlanShowOwn = 1u << 6,  // the box that was committed
};

// Reading a box. Text that is not a number (or an empty box) keeps the
// current value and asks for the box to show it again (`readable` false).
// Whole numbers round half to even and stay within 16 bits.
int16_t PlanWholeNumber(const std::string& text, int16_t current, bool& readable);
float PlanRealNumber(const std::string& text, float current, bool& readable);
// An exponent box: its number (0 to 9999) / 100.
float PlanExponent(const std::string& text, float current, bool& readable);

// The rules of the boxes; each stores its field and repairs what depends on
// it, and recomputes iWaterlineLength where a station changed.
unsigned CommitBirdLength(DesignState& ds, int16_t value);
unsigned CommitBirdEnter(DesignState& ds, int16_t value);
unsigned CommitBirdLeave(DesignState& ds, int16_t value);
unsigned CommitLocMaxSeamWidth(DesignState& ds, int16_t value);
// The end widths: an empty box or "." is 0.
unsigned CommitMinSeamWidth(DesignState& ds, const std::string& text);
unsigned CommitMinKeelWidth(DesignState& ds, const std::string& text);

inline constexpr const char* kSeamWiderMessage =
    "The seam width has to be greater than the waterline width. The seam width will be increased to "
    "assure this.";
// Before leaving for a working screen or home: a waterline wider than the
// seam widens the seam, after the message. True when it did.
bool CheckSeamWiderThanWater(DesignState& ds);

}  // namespace sw
