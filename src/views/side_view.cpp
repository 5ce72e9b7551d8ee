/*
 * Draws the hull's side view and applies what is typed in its boxes. The drawing functions send
 * stations through a StationPen and heights through a SideFrame; drawing the rocker or a soft deck
 * line also updates the design, so those take it non-const. The Commit functions parse a box's
 * text, bring the value and those that depend on it into range, and return kSideShow bits naming
 * what to refresh. Commits of the waterline's ends or the hull length finish in afterStations,
 * which settles the ends before it recomputes the volumes.
 */
#include "views/side_view.h"

#include <cmath>

#include "model/curves.h"
#include "model/deck_ridge.h"
#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "model/rocker.h"
#include "views/hatches.h"

namespace sw {

// ---------------------------------------------------------------- the frame

int16_t SideMargin(int16_t length) { return cint(vbInt(length / 200.0)); }

// A 500 cm hull has a margin of 2 and so a width of 504. The sum is formed in long long so that a
// large length is clamped rather than wrapped.
int16_t SideScaleWidth(int16_t length, int16_t margin) {
  return clampInt16(static_cast<long long>(length) + 2LL * margin);
}

float SetSideScale(const DesignState& ds, bool exaggerate, double scaleHeight) {
  if (!exaggerate) return 1.0f;
  const float hMax = vMax(ds.rSeamHtBow, ds.rSeamHtStern);
  float v;
  // The depth may fill a third of 97% of the height and the higher seam end two thirds; whichever
  // needs more room sets the scale. With height 300, depth 10 and seam end 30, 20 is below 30, so
  // the scale is 194 / 30, about 6.47.
  if (sng(2.0 * ds.rMaxDepth) >= hMax)
    v = sng(scaleHeight * 0.97 / 3.0 / ds.rMaxDepth);
  else
    v = sng(scaleHeight * 0.97 * 2.0 / 3.0 / hMax);
  // A zero depth or seam height makes the quotient infinite or undefined, and the drawing then
  // falls back to true scale.
  if (!std::isfinite(v) || !(v > 0)) return 1.0f;
  return v;
}

// ---------------------------------------------------------------- drawings

namespace {

// The samples of a cubic piece: u = 0, 0.05, ... stepped in single
// precision while u stays at or below 1 (the last is 0.95).
template <class Visit>
void forEachTwentieth(Visit&& visit) {
  // 21 steps would reach 1 exactly; the single sum passes it after 0.95.
  float u = 0.0f;
  for (int i = 0; i <= 20 && u <= 1.0f; ++i) {
    visit(static_cast<double>(u));
    u = sng(static_cast<double>(u) + 0.05f);
  }
}

void drawStem(StationPen& pen, const SideFrame& f, const StemCurve& c, int32_t colour) {
  // The zero-length line moves the pen to the stem's start, so the first lineTo doesn't join on
  // from the previous curve. The closing lineTo is needed because the samples stop short of the
  // end point.
  pen.line(c.x[0], f.depthY(c.y[0]), c.x[0], f.depthY(c.y[0]), colour);
  forEachTwentieth([&](double u) { pen.lineTo(c.stationAt(u), f.depthY(c.depthAt(u)), colour); });
  pen.lineTo(c.x[3], f.depthY(c.y[3]), colour);
}

}  // namespace

void DrawSideWater(SectionSurface& surface, double scaleWidth, double scaleHeight, double waterlineY) {
  surface.FilledBox(0, waterlineY, scaleWidth, scaleHeight, side_colour::kWater);
}

void DrawSeam(StationPen& pen, const SideFrame& f, const DesignState& ds, int32_t colour) {
  const double low = ds.iLocLowSeam;
  const double L = ds.iLength;
  const double lowHt = ds.rSeamHtLow;

  const double bow = ds.rSeamHtBow;
  pen.line(0, f.heightY(bow), 0, f.heightY(bow), colour);
  // As t goes from 0 to 90 degrees the cosine term falls from 1 to 0 and the sine term rises from
  // 0 to 1. The curve therefore leaves the bow at station 0 and its own height and arrives at the
  // low seam's station and height.
  for (int t = 0; t <= 90; ++t) {
    const double x = sng(low - low * rCosExp(t, ds.rSmb));
    pen.lineTo(x, f.heightY(bow - rSinExp(t, ds.rSb) * (bow - lowHt)), colour);
  }

  const double stern = ds.rSeamHtStern;
  pen.line(L, f.heightY(stern), L, f.heightY(stern), colour);
  for (int t = 0; t <= 90; ++t) {
    // The form is turned round so that t = 0 gives the stern, L, and t = 90 the low seam, where
    // both halves meet.
    const double x = sng(L - (L - low) * (1 - rCosExp(t, ds.rSms)));
    pen.lineTo(x, f.heightY(stern - rSinExp(t, ds.rSs) * (stern - lowHt)), colour);
  }
}

void DrawRocker(StationPen& pen, const SideFrame& f, DesignState& ds, int32_t colour, bool straightStems) {
  // Must come before the joins and exponents are read, because the search may scale rRb or rRs.
  RockerEndSearch(ds);
  const RockerJoins joins = RockerJoinGeometry(ds);
  const double deep = ds.iLocMaxDepth;
  const double runBow = clampInt16(static_cast<long long>(ds.iLocMaxDepth) - ds.iEnter);
  const double runStern = clampInt16(static_cast<long long>(ds.iLeave) - ds.iLocMaxDepth);
  const double maxDepth = ds.rMaxDepth;
  const double wl = f.waterlineY;

  auto bowPoint = [&](int t, double& x, double& y) {
    // With the deepest point at 250 and the entry at 20 the run is 230, so t = 0 would give
    // station 20 and t = 90 gives 250 at full depth.
    x = sng(deep - runBow * rCosExp(t, ds.rRmb));
    y = f.depthY(sng(rSinExp(t, ds.rRb) * maxDepth));
  };
  auto sternPoint = [&](int t, double& x, double& y) {
    x = sng(deep + runStern * rCosExp(t, ds.rRms));
    y = f.depthY(sng(rSinExp(t, ds.rRs) * maxDepth));
  };

  double x = 0, y = 0;
  const int tB = ds.iRockerBowAngle;
  bowPoint(tB, x, y);
  // The curve is drawn only from the angle tB on, so a straight line bridges the waterline's entry
  // and that first point.
  pen.line(ds.iEnter, wl, x, y, colour);
  for (int t = tB; t <= 90; ++t) {
    bowPoint(t, x, y);
    pen.lineTo(x, y, colour);
  }
  if (straightStems)
    pen.line(0, f.heightY(ds.rSeamHtBow), ds.iEnter, wl, colour);
  else
    drawStem(pen, f, BowStem(ds, joins), colour);

  const int tS = ds.iRockerSternAngle;
  sternPoint(tS, x, y);
  pen.line(ds.iLeave, wl, x, y, colour);
  for (int t = tS; t <= 90; ++t) {
    sternPoint(t, x, y);
    pen.lineTo(x, y, colour);
  }
  if (straightStems)
    pen.line(ds.iLength, f.heightY(ds.rSeamHtStern), ds.iLeave, wl, colour);
  else
    drawStem(pen, f, SternStem(ds, joins), colour);
}

// Shows an exponent as a whole number of hundredths: 2.5 becomes 250.
std::string RelaxedExponentText(float exponent) {
  const double hundredfold = static_cast<double>(exponent) * 100.0;
  // Beyond the largest single (only a file's exponent) it is whole already.
  if (!std::isfinite(sng(hundredfold))) return singleNumText(hundredfold);
  return numText(vRound(sng(hundredfold), 0));
}

int32_t DeckPieceColour(int i) {
  static constexpr int32_t kCycle[7] = {colour::kBlue, colour::kYellow, colour::kCyan, colour::kGreen,
                                        colour::kWhite, colour::kRed, colour::kBlack};
  // The second modulo keeps the index in 0 to 6 even for a negative i: -1 gives 6. Pieces count
  // from 1, so the first is yellow, as is the eighth.
  return kCycle[((i % 7) + 7) % 7];
}

void DrawDeckLine(StationPen& pen, const SideFrame& f, DesignState& ds, DeckList& list, int32_t colour,
                  bool multicolour) {
  const double L = ds.iLength;
  auto straight = [&] { pen.line(0, f.heightY(ds.rSeamHtBow), L, f.heightY(ds.rSeamHtStern), colour); };
  if (list.empty()) {
    straight();
    return;
  }
  // Softness above 10 (only a design file holds it) is as angular as 10.
  if (ds.iDeckSoft >= 10) {
    pen.line(0, f.heightY(ds.rSeamHtBow), 0, f.heightY(ds.rSeamHtBow), colour);
    // Points are joined in list order. An entry at or past the hull's length is skipped, so the
    // line always ends at the stern's seam height.
    for (const DeckEntry& e : list.entries())
      if (e.station < ds.iLength) pen.lineTo(e.station, f.heightY(e.height), colour);
    pen.lineTo(L, f.heightY(ds.rSeamHtStern), colour);
    return;
  }
  // Runs before the count is read and the midpoints are rebuilt, since both rest on the stored
  // points.
  StoreDeckPoints(ds, list);
  const int n = ds.iNumDeckPts;
  if (n == 0) {
    straight();
    return;
  }
  RebuildDeckMidpoints(ds);
  // Straight lines run from each end of the hull to the nearest midpoint, and the n curved pieces
  // follow. With n = 3 the straights end at midpoints 1 and 4. They keep the plain colour even
  // when the pieces are multicoloured.
  pen.line(0, f.heightY(ds.rSeamHtBow), ds.iDeckMidPos[1], f.heightY(ds.rDeckMidHt[1]), colour);
  pen.line(L, f.heightY(ds.rSeamHtStern), ds.iDeckMidPos[n + 1], f.heightY(ds.rDeckMidHt[n + 1]), colour);
  for (int i = 1; i <= n; ++i) {
    const DeckPiece piece = DeckBezierPiece(ds, i);
    const int32_t c = multicolour ? DeckPieceColour(i) : colour;
    pen.line(piece.x[0], f.heightY(piece.y[0]), piece.x[0], f.heightY(piece.y[0]), colour);
    forEachTwentieth([&](double u) { pen.lineTo(piece.stationAt(u), f.heightY(piece.heightAt(u)), c); });
    pen.lineTo(piece.x[3], f.heightY(piece.y[3]), c);
  }
}

void DrawSideHatches(StationPen& pen, const SideFrame& f, const DesignState& ds) {
  // Hatch heights are taken from the waterline unscaled below, which fits only a frame with a
  // vertical scale of exactly 1.
  if (f.vertScale != 1.0f) return;
  const int16_t pos[3] = {ds.iHatch1Pos, ds.iHatch2Pos, ds.iHatch3Pos};
  const float ht[3] = {ds.rHatch1Ht, ds.rHatch2Ht, ds.rHatch3Ht};
  const float radius[3] = {ds.rHatch1Radius, ds.rHatch2Radius, ds.rHatch3Radius};
  for (int i = 0; i < 3; ++i) {
    // A position of 0 or less means there is no such hatch.
    if (pos[i] <= 0) continue;
    const double y = sng(static_cast<double>(f.waterlineY) - ht[i]);
    pen.line(static_cast<double>(pos[i]) - radius[i], y, static_cast<double>(pos[i]) + radius[i], y,
             HatchColour(i + 1));
  }
}

void DrawSideMarker(StationPen& pen, double station, double scaleHeight, int32_t colour) {
  pen.line(station, 0, station, scaleHeight, colour);
}

// ---------------------------------------------------------------- entry rules

namespace {

// A height box's number; false for an empty box or text that is no number.
bool heightFromBox(const std::string& text, float& value) {
  double v = 0;
  // On failure the value is left as it was, so callers set their fallback in it beforehand.
  if (!parseNumber(text, v)) return false;
  value = sng(v);
  return true;
}

int16_t stationFromBox(const std::string& text, int16_t current) {
  if (text.empty()) return current;
  return BoxWholeNumber(text);
}

// The two roundings differ on exact halves: 22.5 becomes 22 with halfEven and 23 with halfUp. Each
// commit uses the one its limit calls for, so swapping them can move a station by 1.
int16_t halfEven(double x) { return cint(x); }
int16_t halfUp(double x) { return cint(vbInt(x + 0.5)); }

void setWaterline(DesignState& ds) {
  ds.iWaterlineLength = clampInt16(static_cast<long long>(ds.iLeave) - ds.iEnter);
}

unsigned afterStations(DesignState& ds) {
  // The ends are settled first, as the waterline length is their difference and must be current
  // before the volumes are computed. The flags also name an end that was moved here.
  const StationsKept kept = KeepWaterlineInsideHull(ds);
  const unsigned shown = (kept.leave ? kSideShowLeave : 0u) | (kept.enter ? kSideShowEnter : 0u);
  setWaterline(ds);
  ComputeVolumes(ds);
  return shown | kSideShowCenterOfBuoy;
}

}  // namespace

namespace {

// A seam height's box: its number within [low, high]; an empty box or text
// that is no number keeps the value.
void commitHeight(float& field, const std::string& text, float low, float high) {
  float h = field;
  heightFromBox(text, h);
  // The limits apply to a kept value too, so committing an empty box can still change a field that
  // lies outside them.
  if (h > high) h = high;
  if (h < low) h = low;
  field = h;
}

}  // namespace

namespace {

// An end height: held to its limits; the low seam stays 1 cm below it.
unsigned commitEndSeamHt(DesignState& ds, float& end, const std::string& text, float high, unsigned shown) {
  commitHeight(end, text, 2, high);
  // Equal heights are left alone. An end of 20 against a low seam of 25 puts the low seam at 19;
  // the end's floor of 2 keeps the low seam at 1 or more.
  if (end < ds.rSeamHtLow) {
    ds.rSeamHtLow = sng(end - 1.0);
    shown |= kSideShowLowSeamHt;
  }
  return shown;
}

}  // namespace

unsigned CommitBowSeamHt(DesignState& ds, const std::string& text) {
  return commitEndSeamHt(ds, ds.rSeamHtBow, text, 200, kSideShowBowSeamHt);
}

unsigned CommitSternSeamHt(DesignState& ds, const std::string& text) {
  return commitEndSeamHt(ds, ds.rSeamHtStern, text, 100, kSideShowSternSeamHt);
}

unsigned CommitLowSeamHt(DesignState& ds, const std::string& text) {
  unsigned shown = kSideShowLowSeamHt;
  commitHeight(ds.rSeamHtLow, text, 1, 100);
  // Here the ends give way instead: a low seam of 30 lifts a bow of 25 to 31. Each end is tested
  // separately.
  if (ds.rSeamHtBow < ds.rSeamHtLow) {
    ds.rSeamHtBow = sng(ds.rSeamHtLow + 1.0);
    shown |= kSideShowBowSeamHt;
  }
  if (ds.rSeamHtStern < ds.rSeamHtLow) {
    ds.rSeamHtStern = sng(ds.rSeamHtLow + 1.0);
    shown |= kSideShowSternSeamHt;
  }
  return shown;
}

unsigned CommitSideEnter(DesignState& ds, const std::string& text) {
  int16_t e = stationFromBox(text, ds.iEnter);
  if (e == 0) e = 1;
  ds.iEnter = e;
  if (ds.iEnter + 10 > ds.iLeave) ds.iLeave = clampInt16(ds.iEnter + 10);
  // Entry may lie at most nine tenths of the way to the deepest point: with that at 250, a typed
  // 240 becomes 225.
  if (0.9 * ds.iLocMaxDepth < ds.iEnter) ds.iEnter = halfUp(0.9 * ds.iLocMaxDepth);
  return kSideShowEnter | kSideShowLeave | afterStations(ds);
}

unsigned CommitSideLeave(DesignState& ds, const std::string& text) {
  ds.iLeave = stationFromBox(text, ds.iLeave);
  if (ds.iLeave >= ds.iLength) ds.iLeave = clampInt16(ds.iLength - 1);
  // The two lower limits follow the upper one and so win over it. For length 500 and deepest point
  // 300, a typed 200 is raised to 260 and then to 300 + 0.1 x 200 = 320.
  if (ds.iLength / 2.0 + 10 > ds.iLeave) ds.iLeave = halfEven(ds.iLength / 2.0 + 10);
  const double aft = ds.iLocMaxDepth + 0.1 * (static_cast<double>(ds.iLength) - ds.iLocMaxDepth);
  if (aft > ds.iLeave) ds.iLeave = halfUp(aft);
  return kSideShowLeave | afterStations(ds);
}

unsigned CommitSideLength(DesignState& ds, const std::string& text, int16_t& locLine) {
  unsigned shown = kSideShowLength | kSideShowEnter | kSideShowLeave | kSideRescale;
  // Measured before the length changes, so the stern overhang is kept: with length 500 and leave
  // 480, typing 520 moves leave to 500.
  const long long overhang = static_cast<long long>(ds.iLength) - ds.iLeave;
  const int16_t typed = text.empty() ? int16_t{50} : BoxWholeNumber(text);
  ds.iLength = typed;
  ds.iLeave = clampInt16(typed - overhang);
  if (ds.iLength < 50) ds.iLength = 50;
  const double half = ds.iLength / 2.0;
  // Entry stays at least 20 before the middle and leave at least 10 past it. At length 50 an entry
  // of 20 drops to 5 and leave becomes at least 35.
  if (half < ds.iEnter + 20) ds.iEnter = halfEven(half - 20);
  if (half > ds.iLeave - 10) ds.iLeave = halfEven(half + 10);
  if (ds.iLocLowSeam > ds.iLeave) {
    ds.iLocLowSeam = halfEven(half);
    shown |= kSideShowLowSeamLoc;
  }
  if (ds.iLocMaxDepth > ds.iLength) {
    ds.iLocMaxDepth = halfEven(half);
    shown |= kSideShowMaxDepthLoc;
  }
  // The location line belongs to the caller, so it is changed through the reference and reported
  // by its own flag.
  if (locLine > ds.iLength) {
    locLine = ds.iLength;
    shown |= kSideShowLocLine;
  }
  return shown | afterStations(ds);
}

unsigned CommitLowSeamLoc(DesignState& ds, const std::string& text) {
  ds.iLocLowSeam = stationFromBox(text, ds.iLocLowSeam);
  // A station too far aft goes to the middle instead of the nearest limit: 600 on a 500 cm hull
  // gives 250.
  if (ds.iLocLowSeam > ds.iLength - 1) ds.iLocLowSeam = halfEven(ds.iLength / 2.0);
  return kSideShowLowSeamLoc;
}

unsigned CommitMaxDepthLoc(DesignState& ds, const std::string& text) {
  ds.iLocMaxDepth = stationFromBox(text, ds.iLocMaxDepth);
  if (ds.iLocMaxDepth > ds.iLeave - 10) ds.iLocMaxDepth = clampInt16(ds.iLeave - 10);
  // Tested last, so the forward limit wins when the waterline is shorter than 20: entry 100 and
  // leave 110 give 110.
  if (ds.iLocMaxDepth < ds.iEnter + 10) ds.iLocMaxDepth = clampInt16(ds.iEnter + 10);
  return kSideShowMaxDepthLoc;
}

unsigned CommitSideDepth(DesignState& ds, const std::string& text) {
  // Unlike the seam heights, an empty or unreadable box gives the minimum of 3 instead of keeping
  // the old depth.
  float d = 3;
  heightFromBox(text, d);
  if (d < 3) d = 3;
  const float top = ds.bJumbo ? 150.0f : 50.0f;
  if (d > top) d = top;
  ds.rMaxDepth = d;
  return kSideShowWaterline;
}

void KeepOneCurveTicked(CurveBox released, bool& seam, bool& rocker, bool& deck) {
  // Acts only when the last tick has gone. It then ticks the deck, or the rocker if the deck was
  // the box released, so the user's own click is not undone.
  if (seam || rocker || deck) return;
  if (released == CurveBox::Deck)
    rocker = true;
  else
    deck = true;
}

}  // namespace sw
