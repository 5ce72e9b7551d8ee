/*
 * Draws stations through a shared SectionEnv and adds up a wetted surface from what each drawing
 * leaves in env.ss. The commit and restore functions carry values between the live range and the
 * one remembered in the design, and return bits that name the boxes to rewrite. Every station
 * overwrites the same section state, so drawMember copies out its girth and radius before the next
 * is loaded. The movie frames share drawStation but measure nothing.
 */
#include "workbench/section_range.h"

#include "model/formatting.h"
#include "model/numeric.h"
#include "section/station_section.h"
#include "workbench/cross_section.h"
#include "workbench/wetted_surface.h"

namespace sw {

namespace {

std::string wholeText(int16_t v) { return numText(static_cast<int>(v)); }

// Loads the station and solves and draws it in `colour` with `mode`.
void drawStation(SectionEnv& env, int station, int32_t colour, int16_t mode) {
  float position = static_cast<float>(station);
  LoadSectionDimensions(env, position);
  DrawCrossSection(env, colour, mode);
}

// One member of the range: its girth (0 at the tips, which are loaded but
// not drawn) and the radius of the half circle with its area.
struct Member {
  float girth = 0;
  float radius = 0;
};

Member drawMember(SectionEnv& env, int station) {
  const DesignState& ds = env.ds;
  Member m;
  if (station == 0 || station == ds.iLength) {
    float position = static_cast<float>(station);
    LoadSectionDimensions(env, position);
  } else {
    drawStation(env, station, station <= ds.iLocMaxSeamWidth ? colour::kWhite : colour::kBlack, smRange);
    m.girth = env.ss.rGirth;
  }
  m.radius = HalfCircleRadius(env.ss.rArea);
  return m;
}

// Mean girth of two neighbours times the slant distance between them; the
// spacing is squared in floating point (16-bit squares overflow from 182 cm).
double surfaceTerm(const Member& a, const Member& b, double spacing) {
  const double dr = static_cast<double>(b.radius) - a.radius;
  // Girths 40 and 60 with radii 10 and 13 at a spacing of 4 give a mean of 50 times a slant of 5,
  // the root of 16 + 9, so 250.
  return (static_cast<double>(a.girth) + b.girth) / 2 * squareRoot(spacing * spacing + dr * dr);
}

}  // namespace

unsigned CommitRangeStart(DesignState& ds, LiveRange& r, RangeTexts& t) {
  const unsigned shown = CommitStartBox(ds.iLength, {r.iStart, r.iStop, r.iSkip}, t);
  // Copied after the rule has run, so the design remembers the committed start and not the one
  // from before.
  ds.iMultiStart = r.iStart;
  return shown;
}

unsigned CommitRangeStop(DesignState& ds, LiveRange& r, RangeTexts& t) {
  const unsigned shown = CommitStopBox(ds.iLength, {r.iStart, r.iStop, r.iSkip}, t);
  ds.iMultiStop = r.iStop;
  return shown;
}

unsigned CommitRangeSkip(DesignState& ds, LiveRange& r, RangeTexts& t) {
  const unsigned shown = CommitSkipBox(ds.iLength, {r.iStart, r.iStop, r.iSkip}, t);
  ds.iMultiSkip = r.iSkip;
  return shown;
}

unsigned RestoreRange(DesignState& ds, LiveRange& r, RangeTexts& t) {
  if (ds.iMultiStart < 0) ds.iMultiStart = 0;
  if (ds.iMultiStop > ds.iLength) ds.iMultiStop = ds.iLength;
  // Only the live start is lowered to the length; the remembered one stays. With length 500 and a
  // remembered start of 550, iStart becomes 500 and iMultiStart remains 550.
  r.iStart = std::min(ds.iMultiStart, ds.iLength);
  r.iStop = ds.iMultiStop;
  r.iSkip = ds.iMultiSkip;
  t.start = wholeText(r.iStart);
  t.stop = wholeText(r.iStop);
  t.skip = wholeText(r.iSkip);
  return kShowRangeAll;
}

unsigned EmptyRange(LiveRange& r, RangeTexts& t) {
  // The start of -1 is what makes DrawSectionRange draw nothing. The wetted surface and its text
  // keep their old values until that function runs.
  r.iStart = r.iStop = r.iSkip = -1;
  t.start.clear();
  t.stop.clear();
  t.skip.clear();
  return kShowRangeAll;
}

unsigned DrawSectionRange(SectionEnv& env, LiveRange& r, RangeTexts& t) {
  unsigned shown = kShowRangeAllWet;
  double surface = 0;
  env.ss.rGirth = 0;
  if (r.iStart != -1) {
    if (r.iStart >= r.iStop) {
      r.iStop = r.iStart;
      t.stop = wholeText(r.iStop);
      shown |= kShowRangeStop;
      // A lone station has no neighbour to span to, so its girth stands for the surface; at a tip
      // that is 0 and the box stays empty.
      surface = drawMember(env, r.iStart).girth;
    } else {
      // Also keeps a negative step out of the loop below, which would never pass the stop.
      if (r.iSkip < 0) r.iSkip = 0;
      if (r.iSkip == 0) {
        const Member first = drawMember(env, r.iStart);
        const Member last = drawMember(env, r.iStop);
        surface = surfaceTerm(first, last, static_cast<double>(r.iStop) - r.iStart);
      } else {
        Member prev;
        // From 10 to 100 by 40 this draws 10, 50 and 90; the last 10 cm are neither drawn nor
        // counted. The int counter cannot wrap when the skip is added near the 16-bit limit.
        for (int p = r.iStart; p <= r.iStop; p += r.iSkip) {
          const Member m = drawMember(env, p);
          if (p != r.iStart) surface = sng(surface + surfaceTerm(prev, m, r.iSkip));
          prev = m;
        }
      }
    }
  }
  r.rWetSurRange = sng(surface);
  t.allWet = r.rWetSurRange > 0 ? numText(vRound(r.rWetSurRange, 0)) : std::string();
  return shown;
}

void DrawWaterlineLine(SectionEnv& env, double scaleWidth) {
  const double y = env.ss.rWaterlineY;
  env.surf.Line(0, y, scaleWidth, y, colour::kLightTeal);
}

// In 32 bits: a length of -32768 has no frame rather than 32767 of them.
int32_t LastMovieStation(const DesignState& ds) { return static_cast<int32_t>(ds.iLength) - 1; }

void DrawMovieFrame(SectionEnv& env, int16_t station, double scaleWidth, int32_t background) {
  DrawWaterlineLine(env, scaleWidth);
  drawStation(env, station, colour::kGrey, smMovie);
  // Frame 4 erases station 1 and leaves 2, 3 and 4. Erasing can cut through the waterline, which
  // the next frame draws anew.
  if (station > 3) drawStation(env, station - 3, background, smMovie);
}

float PositionAfterMovie(const DesignState& ds, float current) {
  if (current > 0) return current;
  return ds.iXSPosition != 0 ? ds.iXSPosition : ds.iLocMaxSeamWidth;
}

}  // namespace sw
