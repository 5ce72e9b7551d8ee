/*
 * Turns the results of a finished wetted-surface run into display texts, graph strokes and a table
 * file. The run's girths and totals must already be in the design state; the half-circle figures
 * for single stations are worked out here from the required area. Strokes use station numbers for
 * x and centimetres for y, counted downwards from the top, and are mirrored in one place when the
 * bow is at the right. The screen passes the strokes to its pictures and the texts to its boxes
 * without further calculation.
 */
#include "workbench/wet_sur.h"

#include <cmath>

#include "model/colours.h"
#include "model/curves.h"
#include "model/design_file.h"
#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "model/station_boxes.h"
#include "model/table_text.h"
#include "section/station_load.h"
#include "section/station_section.h"
#include "workbench/wetted_surface.h"

namespace sw {

namespace {

constexpr int32_t kLocationLine = colour::kDarkGreen;

// The girth of the run at station p (0 where the run has none).
float girthAt(const DesignState& ds, int p) { return ds.rWetGirth.get(p - ds.iEnter + 1, 0.0f); }

// The half-circle girth of the station's required area.
double halfCircleGirth(DesignState& ds, int p) {
  // Half the circumference of the full circle, pi times the radius: a radius of 10 gives about
  // 31.4.
  return kPi * HalfCircleRadius(rAreaAtPoint(ds, static_cast<float>(p)));
}

// The graphs' x: with "Bow Right" the bow is drawn at the right.
double graphX(const DesignState& ds, double x) { return ds.bBowRight ? ds.iLength - x : x; }

GraphStroke line(const DesignState& ds, double x1, double y1, double x2, double y2, int32_t c) {
  return GraphStroke{false, graphX(ds, x1), y1, graphX(ds, x2), y2, c};
}

GraphStroke lineTo(const DesignState& ds, double x, double y, int32_t c) {
  // The zeros are fillers; the stroke starts at the pen's last position.
  return GraphStroke{true, 0, 0, graphX(ds, x), y, c};
}

}  // namespace

// ---------------------------------------------------------------- readouts

WetSurTexts WetSurReadouts(DesignState& ds) {
  WetSurTexts t;
  t.maxWetSur = vRoundPlainText(ds.rMaxWetGirth, 1);
  t.maxWetSurDif = vRoundPlainText(ds.rMaxGirthExcess, 1);
  t.totalWetSur = vRoundPlainText(ds.rWetSurface, 0);
  t.hemTotWet = vRoundPlainText(ds.rWetSurfaceSemiCirc, 0);

  // Relative to the half-circle hull; a run over no area has none.
  t.percent = "NA";
  // The test avoids a division by zero. A surface of 10500 against 10000 reads 105%, and a
  // quotient that is not finite keeps the "NA" set above.
  if (ds.rWetSurfaceSemiCirc != 0) {
    const float q = sng(ds.rWetSurface * 100.0 / ds.rWetSurfaceSemiCirc);
    const double r = vRound(q, 0);
    if (std::isfinite(r)) t.percent = strText(r) + "%";
  }
  t.sqrFeet = SquareFeetText(ds.rWetSurface);

  // Done before PrismaticCoefficientText, so that it works from computed volumes. This is also why
  // the function needs a design state it may change.
  if (ds.rVolume == 0) ComputeVolumes(ds);
  t.pellary[0] = numText(static_cast<int>(ds.iWaterlineLength));
  t.pellary[1] = numText(ds.rMaxWatWidth);
  t.pellary[2] = PrismaticCoefficientText(ds);
  t.pellary[3] = numText(static_cast<int>(ds.iLength));
  t.pellary[4] = numText(ds.rMaxSeamWidth);
  t.pellary[5] = numText(ds.rMaxDepth);
  // The same order as pellary without the prismatic coefficient, which has no feet-and-inches
  // form: feet[2] goes with pellary[3].
  const double lengths[5] = {static_cast<double>(ds.iWaterlineLength), ds.rMaxWatWidth,
                             static_cast<double>(ds.iLength), ds.rMaxSeamWidth, ds.rMaxDepth};
  for (int i = 0; i < 5; ++i) t.feet[i] = vFeetInches(ds, lengths[i]);
  return t;
}

// ---------------------------------------------------------------- graphs

WetSurGraphs WettedSurfaceGraphs(DesignState& ds) {
  WetSurGraphs g;
  const int n = WaterlineStations(ds);
  const double E = ds.iEnter;
  // The extra 1 cm keeps the highest point off the top edge: a largest girth of 60 gives a height
  // of 61, and its peak lies at y = 1.
  const double Ts = sng(ds.rMaxWetGirth + 1.0);
  const double Td = sng(ds.rMaxGirthExcess + 1.0);
  g.scaleWidth = ds.iLength;
  g.girthHeight = Ts;
  g.diffHeight = Td;
  // Two strokes that place the pen and n for each of the two curves; the difference graph has one
  // curve and so needs n + 1.
  g.girth.reserve(2 * n + 2);
  g.diff.reserve(n + 1);

  // Each curve rises from the bottom edge at the entry.
  g.girth.push_back(line(ds, E, Ts, E, Ts, colour::kBlack));
  for (int i = 1; i <= n; ++i) {
    g.girth.push_back(lineTo(ds, E + i - 1, Ts - ds.rWetGirth.get(i, 0.0f), colour::kBlack));
  }
  // The pen has to return to the entry, or the red curve would begin with a line from the stern
  // end of the black one.
  g.girth.push_back(line(ds, E, Ts, E, Ts, colour::kBlack));
  g.diff.push_back(line(ds, E, Td, E, Td, colour::kBlack));
  for (int i = 1; i <= n; ++i) {
    const int p = ds.iEnter + i - 1;
    const double hemi = halfCircleGirth(ds, p);
    g.girth.push_back(lineTo(ds, p, Ts - hemi, colour::kRed));
    // The excess is measured up from the bottom edge, so a section that matches its half circle
    // lies on the edge itself.
    g.diff.push_back(lineTo(ds, p, Td - (ds.rWetGirth.get(i, 0.0f) - hemi), colour::kMagenta));
  }
  return g;
}

GraphStroke LocationLineStroke(const DesignState& ds, int16_t station, double height) {
  return line(ds, station, 0, station, height, kLocationLine);
}

// ---------------------------------------------------------------- location line

bool WetLocLineRule(const DesignState& ds, std::string& boxText, int16_t& station) {
  bool capped = false;
  if (!LocLineFromBox(boxText, ds.iLength, station, capped)) return false;
  // The text is rewritten only when the number was cut down, which lets the caller tell from a
  // changed text that the box needs updating.
  if (capped) boxText = numText(static_cast<int>(station));
  return true;
}

WetLocReadout WetLocLineReadout(DesignState& ds, int16_t station) {
  WetLocReadout r;
  // Strict on both sides: at the entry and exit stations themselves nothing is shown.
  if (!(ds.iEnter < station && station < ds.iLeave)) return r;
  r.shown = true;
  r.girth = vRoundPlainText(girthAt(ds, station), 1);
  r.hemi = vRoundPlainText(sng(halfCircleGirth(ds, station)), 1);
  return r;
}

// ---------------------------------------------------------------- values file

std::string WetSurValuesFileName(DesignState& ds) {
  return FileTimeStamp(ds) + "_Values_" + SafeFileNamePart(ds.sKayakName);
}

std::string WetSurValuesText(DesignState& ds) {
  TableText out;
  auto oneLine = [&](std::initializer_list<std::string> items) {
    for (const std::string& s : items) out.text(s);
    out.endLine();
  };
  oneLine({"VALUES AT POSITION (and Wetted Surface)"});
  oneLine({""});
  oneLine({"Created:", CreatedStamp(ds)});
  oneLine({"KayakName:", ds.sKayakName});
  oneLine({"All values expressed in metric units (cm)"});
  oneLine({"Positions expressed as distances from the bow of the boat"});
  oneLine({"Heights expressed as distances from the waterline"});
  oneLine({""});
  oneLine({"Position", "Deck Height", "Seam Height", "Seam Width", "Waterline Width", "Depth",
           "Underwater Area", "Wetted Surface"});

  // The tips: a point at the seam height, the unrounded design values.
  auto tipRow = [&](int station, float seamHt) {
    out.whole(station);
    out.number(seamHt);
    out.number(seamHt);
    out.number(ds.rMinSeamWidth);
    for (int i = 0; i < 4; ++i) out.whole(0);
    out.endLine();
  };
  tipRow(0, ds.rSeamHtBow);
  StationSection ss;
  // Stations 0 and iLength are left to tipRow, so no position appears twice.
  for (int p = 1; p <= ds.iLength - 1; ++p) {
    float position = static_cast<float>(p);
    LoadStation(ds, ss, position, 1, StationRecord::Screen);
    out.number(position);
    for (float v : {ss.rPeakHt, ss.rSeamHt, ss.rSeamWidth, ss.rWatWid, ss.rDepth, ss.rArea}) out.rounded(v, 1);
    // Outside the waterline the column reads 0. Unlike the screen's readout, the entry and exit
    // stations are included.
    out.rounded(ds.iEnter <= p && p <= ds.iLeave ? girthAt(ds, p) : 0.0f, 1);
    out.endLine();
  }
  tipRow(ds.iLength, ds.rSeamHtStern);
  oneLine({""});
  out.text("Total Wetted Surface:");
  // A hull whose sections single precision cannot sum (only typed extremes
  // make one) has no total: "NA", as the screen's readout says.
  const double total = vRound(ds.rWetSurface, 1);
  if (std::isfinite(total)) {
    out.number(total);
  } else {
    out.text("NA");
  }
  out.endLine();
  return out.str();
}

bool WriteWetSurValues(DesignState& ds) {
  // The name is built once and reused, because it contains a time stamp: a second call could name
  // a different file in the message than the one written.
  const std::string name = WetSurValuesFileName(ds);
  if (!WriteFileReplacing(name, WetSurValuesText(ds))) {
    ds.msg("The file " + name + " could not be written. No values were saved.");
    return false;
  }
  ds.msg("VALUES AT POSITION of this kayak saved as " + name + ". It may be examined with Excel or Word.");
  return true;
}

}  // namespace sw
