/*
 * Scales and draws the plan picture of waterline and seam, and applies the rules by which box
 * entries change the design. For drawing, BirdPlanCurve picks a curve's parameters, PlanCurveLines
 * turns them into segments and a StationPen puts them on its surface. The centre line lies at half
 * the scale height passed in, so the drawing calls of one picture need the same height. For
 * entries, the Plan functions read a text, while the Commit functions store a value, adjust the
 * fields that depend on it and return flags for the boxes to show again.
 */
#include "views/plan_view.h"

#include <algorithm>
#include <cmath>

#include "model/curves.h"
#include "model/min_widths.h"
#include "model/numeric.h"

namespace sw {

namespace {

constexpr double kExaggerated = 0.97;  // of the picture height
constexpr double kRayLength = 5;       // times the measuring distance
constexpr double kHighestExponentBox = 9999;

// The readable number of a box, or nothing.
bool boxNumber(const std::string& text, double& v) { return parseNumber(text, v) && std::isfinite(v); }

}  // namespace

// ---------------------------------------------------------------- the picture

int16_t BirdMargin(int16_t length) { return cint(vbInt(length / 200.0)); }

PictureScale BirdScaleByLength(const DesignState& ds, int16_t margin, double twipsW, double twipsH) {
  PictureScale s;
  s.width = 2.0 * margin + ds.iLength;
  // The height follows the surface's proportions, so a centimetre is equally long both ways:
  // length 500 and margin 2 on 1008 by 504 twips give 504 by 252. Without a surface width the
  // picture becomes square instead of dividing by zero.
  s.height = twipsW > 0 ? twipsH * s.width / twipsW : s.width;
  return s;
}

PictureScale SetBirdScale(const DesignState& ds, int16_t margin, double twipsW, double twipsH) {
  // The height governs when the seam width needs at least as many centimetres per twip as the
  // length. Length 500 and width 60 on 10000 by 1000 twips compare 0.06 with 0.05, so with margin
  // 2 the picture is 640 by 64. The positive tests stand first to keep zero out of the divisions.
  if (twipsW > 0 && twipsH > 0 && ds.rMaxSeamWidth > 0 &&
      sng(ds.rMaxSeamWidth / twipsH) >= sng(ds.iLength / twipsW)) {
    PictureScale s;
    s.height = 2.0 * margin + ds.rMaxSeamWidth;
    s.width = twipsW * s.height / twipsH;
    return s;
  }
  return BirdScaleByLength(ds, margin, twipsW, twipsH);
}

PlanCurve BirdPlanCurve(const DesignState& ds, BirdCurve kind, float width, int16_t location) {
  if (kind != BirdCurve::Waterline) return SeamPlanCurve(ds, width, location);
  PlanCurve c;
  c.width = width;
  c.widest = location;
  c.minWidth = ds.rMinKeelWidth;
  c.xStart = ds.iEnter;
  c.xEnd = ds.iLeave;
  c.midBowExp = ds.rWmb;
  c.bowExp = ds.rWb;
  c.midSternExp = ds.rWms;
  c.sternExp = ds.rWs;
  return c;
}

void DrawBirdCurve(StationPen& pen, const DesignState& ds, BirdCurve kind, float width, int16_t location,
                   int32_t colour, double mid) {
  const int32_t tick = kind == BirdCurve::Waterline ? plan_colour::kWaterMarks : plan_colour::kSeamMarks;
  for (const PlanLine& l : PlanCurveLines(BirdPlanCurve(ds, kind, width, location), mid, colour, tick))
    pen.line(l.x1, l.y1, l.x2, l.y2, l.colour);
}

float BigWaterWidth(const DesignState& ds, double scaleHeight) {
  if (!(ds.rMaxSeamWidth > 0)) return ds.rMaxWatWidth;
  // Enlarges the waterline by the factor that brings the seam to 0.97 of the picture height, so
  // the two big curves keep their true ratio. Height 100, seam 60 and waterline 45 give 97 x 45 /
  // 60 = 72.75.
  const float w = sng(kExaggerated * scaleHeight * ds.rMaxWatWidth / ds.rMaxSeamWidth);
  return std::isfinite(w) ? w : ds.rMaxWatWidth;
}

void DrawBirdWater(StationPen& pen, const DesignState& ds, const BirdCurveChoice& choice, double scaleHeight) {
  const double mid = scaleHeight / 2;
  if (choice.water)
    DrawBirdCurve(pen, ds, BirdCurve::Waterline, ds.rMaxWatWidth, ds.iLocMaxWatWidth, plan_colour::kWater, mid);
  if (choice.bigWater)
    DrawBirdCurve(pen, ds, BirdCurve::Waterline, BigWaterWidth(ds, scaleHeight), ds.iLocMaxWatWidth,
                  plan_colour::kWater, mid);
}

void DrawBirdSeam(StationPen& pen, const DesignState& ds, const BirdCurveChoice& choice, double scaleHeight) {
  const double mid = scaleHeight / 2;
  if (choice.seam)
    DrawBirdCurve(pen, ds, BirdCurve::Seam, ds.rMaxSeamWidth, ds.iLocMaxSeamWidth, plan_colour::kSeam, mid);
  if (choice.bigSeam)
    DrawBirdCurve(pen, ds, BirdCurve::Seam, sng(kExaggerated * scaleHeight), ds.iLocMaxSeamWidth,
                  plan_colour::kSeam, mid);
}

void DrawStationMarker(StationPen& pen, double station, double scaleHeight, int32_t colour) {
  pen.line(station, 0, station, scaleHeight, colour);
}

void DrawMidLine(StationPen& pen, const DesignState& ds, double scaleHeight) {
  pen.line(0, scaleHeight / 2, ds.iLength, scaleHeight / 2, plan_colour::kMidLine);
}

namespace {

// Draws both legs of a half angle and a marker at its measuring station. `inwards` is 1 from the
// entry and -1 from the exit, so the ray runs into the waterline. Run and rise are both multiplied
// by 5, which keeps the slope: distance 20 and half-breadth 6 go 100 along and 30 up.
void drawRays(StationPen& pen, const DesignState& ds, const HalfAngle& a, double end, double inwards,
              double scaleHeight, int32_t colour) {
  if (!a.defined) return;
  const double mid = scaleHeight / 2;
  const double d = a.distance;
  pen.line(end, mid, end + inwards * kRayLength * d, mid - kRayLength * a.halfBreadth, colour);
  pen.line(end, mid, ds.iLocMaxWatWidth, mid, colour);
  DrawStationMarker(pen, end + inwards * d, scaleHeight, colour);
}

}  // namespace

void DrawHalfAngleEntry(StationPen& pen, const DesignState& ds, const HalfAngle& a, double scaleHeight) {
  drawRays(pen, ds, a, ds.iEnter, 1, scaleHeight, plan_colour::kEntryAngle);
}

void DrawHalfAngleExit(StationPen& pen, const DesignState& ds, const HalfAngle& a, double scaleHeight) {
  drawRays(pen, ds, a, ds.iLeave, -1, scaleHeight, plan_colour::kExitAngle);
}

// ---------------------------------------------------------------- entry rules

int16_t PlanWholeNumber(const std::string& text, int16_t current, bool& readable) {
  double v = 0;
  readable = boxNumber(text, v);
  return readable ? cint(v) : current;
}

float PlanRealNumber(const std::string& text, float current, bool& readable) {
  double v = 0;
  readable = boxNumber(text, v);
  if (!readable) return current;
  // Within the range of a width box of any length, and finite as a single.
  return sng(std::clamp(v, -1e9, 1e9));
}

float PlanExponent(const std::string& text, float current, bool& readable) {
  double v = 0;
  readable = boxNumber(text, v);
  if (!readable) return current;
  // The clamp acts on the box's number before the division: 12000 gives 99.99 and -5 gives 0.
  return sng(std::clamp(v, 0.0, kHighestExponentBox) / 100.0);
}

namespace {

void setWaterline(DesignState& ds) { ds.iWaterlineLength = clampInt16(ds.iLeave - ds.iEnter); }

// Room the rules need above a station so that what they derive from it
// (the exit 10 cm past an entry, a length 1 cm past an exit) stays within
// 16 bits.
constexpr int kHighestStation = 32767;

}  // namespace

unsigned CommitBirdLength(DesignState& ds, int16_t value) {
  ds.iLength = value < 50 ? int16_t{50} : value;
  // The two limits lie 10 apart, so pulling stations back still leaves a waterline of at least 10.
  // Length 300 with entry 290 and exit 295 gives 280 and 290.
  if (ds.iEnter + 20 > ds.iLength) ds.iEnter = clampInt16(ds.iLength - 20);
  if (ds.iLeave + 10 > ds.iLength) ds.iLeave = clampInt16(ds.iLength - 10);
  setWaterline(ds);
  return kPlanShowLength | kPlanShowEntry | kPlanShowLeave;
}

unsigned CommitBirdEnter(DesignState& ds, int16_t value) {
  ds.iEnter = std::min<int16_t>(value, kHighestStation - 10);
  // The entry just typed stands and the exit gives way: entry 200 with exit 205 moves the exit to
  // 210. The length is not consulted here; KeepWaterlineInsideHull is the function that holds the
  // exit to it.
  if (ds.iEnter + 10 > ds.iLeave) ds.iLeave = clampInt16(ds.iEnter + 10);
  setWaterline(ds);
  return kPlanShowEntry | kPlanShowLeave;
}

unsigned CommitBirdLeave(DesignState& ds, int16_t value) {
  ds.iLeave = std::min<int16_t>(value, kHighestStation - 1);
  // An exit below 10 becomes 20, not 10, so the entry limit on the next line is 10 rather than 0.
  if (ds.iLeave < 10) ds.iLeave = 20;
  if (ds.iEnter + 10 > ds.iLeave) ds.iEnter = clampInt16(ds.iLeave - 10);
  // Here the hull grows to suit the exit: 510 on a length of 500 makes the length 511. An exit
  // equal to the length changes nothing.
  if (ds.iLeave > ds.iLength) ds.iLength = clampInt16(ds.iLeave + 1);
  setWaterline(ds);
  return kPlanShowLeave | kPlanShowLength | kPlanShowEntry;
}

unsigned CommitLocMaxSeamWidth(DesignState& ds, int16_t value) {
  // Whole part of a hundredth of the length, used as the distance kept from either end in a
  // repair. For length 550 it is 5: a station of 600 becomes 545 and one of 2 becomes 5. A return
  // of 0 means the value was kept.
  const int16_t hundredth = cint(vbInt(ds.iLength / 100.0));
  ds.iLocMaxSeamWidth = value;
  if (ds.iLocMaxSeamWidth > ds.iLength) {
    ds.iLocMaxSeamWidth = clampInt16(ds.iLength - hundredth);
    return kPlanShowOwn;
  }
  if (ds.iLocMaxSeamWidth < hundredth) {
    ds.iLocMaxSeamWidth = hundredth;
    return kPlanShowOwn;
  }
  return 0;
}

unsigned CommitMinSeamWidth(DesignState& ds, const std::string& text) {
  const unsigned r = MinSeamWidthRule(ds, text);
  // Translates the rule's flags into this view's. The own box is shown again whatever the rule
  // returns, whereas CommitMinKeelWidth returns 0 when its rule does.
  return kPlanShowOwn | ((r & kMinWidthKeelBox) ? kPlanShowMinKeel : 0u);
}

unsigned CommitMinKeelWidth(DesignState& ds, const std::string& text) {
  const float half = sng(ds.rMaxWatWidth / 2.0);
  const unsigned r = MinKeelWidthRule(ds, text, half, half);
  if (r == 0) return 0;
  return kPlanShowOwn | ((r & kMinWidthSeamBox) ? kPlanShowMinSeam : 0u);
}

bool CheckSeamWiderThanWater(DesignState& ds) {
  if (!(ds.rMaxWatWidth > ds.rMaxSeamWidth)) return false;
  ds.msg(kSeamWiderMessage);
  // Int after adding 1.1 gives a whole number above the waterline width: 60 and 60.5 both give 61,
  // and 60.95 gives 62.
  ds.rMaxSeamWidth = sng(vbInt(static_cast<double>(ds.rMaxWatWidth) + 1.1));
  return true;
}

}  // namespace sw
