#include "plans/offsets_table.h"

#include "model/curves.h"
#include "model/design_file.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "section/station_load.h"
#include "section/underwater_offset.h"
#include "shapes/families.h"

namespace sw {

// ---------------------------------------------------------------- pieces

namespace {

constexpr const char* kFamilyMessage =
    "Currently this only works if the deck type is Semi-Ellipse or Bezier and the side type is "
    "Hollow or Bezier.";

// The X offsets of one row: 0, g, 2g, ... while X <= the half width, each
// step added in single precision. The grid step is at least 0.1 cm and a
// width the screens take at most 999 cm, so a row stays within 5 000
// items; the bound guards a corrupt step and a width from a file (1E+9 cm
// would write millions of items a row).
constexpr int kMaxRowItems = 20000;

template <class F>
void ForEachX(float halfWidth, float g, F&& f) {
  if (!(g > 0)) g = 0.1f;
  float X = 0;
  for (int i = 0; i < kMaxRowItems && X <= halfWidth; ++i) {
    f(X);
    X = sng(static_cast<double>(X) + g);
  }
}

void OneTextLine(TableText& out, const std::string& s) {
  out.text(s);
  out.endLine();
}

void ColumnHeads(DesignState& ds, const PrintScreenState& ps, TableText& out,
                 const char* defaultTitle, const char* gridTitle) {
  if (ps.iTableFormat == tfDefault) {
    OneTextLine(out, "");
    OneTextLine(out, "");
    OneTextLine(out, defaultTitle);
    OneTextLine(out, "");
    OneTextLine(out, "");
    for (const char* h : {"DECK/HULL", "Position(Z)", "Depth", "Midline Height", "1/2 Waterline Width"})
      out.text(h);
    out.empty();
    out.empty();
    out.empty();
    out.endLine();
  } else if (ps.iTableFormat == tfSimpleGrid) {
    OneTextLine(out, "");
    OneTextLine(out, "");
    OneTextLine(out, gridTitle);
    OneTextLine(out, "");
    for (int i = 0; i < 6; ++i) out.empty();
    out.text("Height(Y) values at Width(X) intervals of " + strText(vRound(ps.rGridStep, 1)) + " cm");
    out.endLine();
    for (const char* h : {"DECK/HULL", "Position(Z)", "1/2 Waterline Width", "1/2 Seam Width",
                          "Seam Height", "Width(X)->"})
      out.text(h);
    ForEachX(ds.rMaxSeamWidth / 2, ps.rGridStep, [&](float X) { out.rounded(X, 1); });
    out.empty();
    out.endLine();
  }
}

// A "Default" pair of lines. Line 1: kind, station, depth item, midline
// height, half waterline width, "Seam Width", half seam width, an empty item,
// "X (Width)", the X items and an empty item. Line 2: five empty items, "Seam
// Height", the seam height, an empty item, "Y (Height)", the Y items and an
// empty item.
template <class XItems, class YItems>
void DefaultPair(TableText& out, const char* kind, int16_t station, float depthItem, float midline,
                 float halfWater, float halfSeam, float seamHt, XItems&& xItems, YItems&& yItems) {
  out.text(kind);
  out.whole(station);
  out.rounded(depthItem, 2);
  out.rounded(midline, 2);
  out.rounded(halfWater, 2);
  out.text("Seam Width");
  out.rounded(halfSeam, 2);
  out.empty();
  out.text("X (Width)");
  xItems();
  out.empty();
  out.endLine();
  for (int i = 0; i < 5; ++i) out.empty();
  out.text("Seam Height");
  out.rounded(seamHt, 2);
  out.empty();
  out.text("Y (Height)");
  yItems();
  out.empty();
  out.endLine();
}

// The rows of a bow or stern tip, where the section is a point at the seam
// height.
void TipRows(const PrintScreenState& ps, TableText& out, const char* kind, int16_t station,
             float H) {
  switch (ps.iTableFormat) {
    case tfDefault:
      // The point's one X is 0 and its one Y the tip height as it is.
      DefaultPair(out, kind, station, H, H, 0, 0, H, [&] { out.whole(0); }, [&] { out.number(H); });
      break;
    case tfSimpleGrid:
      out.text(kind);
      out.whole(station);
      out.empty();
      out.empty();
      out.rounded(H, 2);
      out.empty();
      out.rounded(H, 2);
      out.endLine();
      break;
    default:
      out.rounded(ps.rEndPointX, 1);
      out.rounded(H, 2);
      out.whole(station);
      out.endLine();
      break;
  }
}

// The tip rows, when the station is the bow (0) or the stern (the length),
// at the seam height of that tip; false for a station inside the hull.
bool WroteTipRows(const DesignState& ds, const PrintScreenState& ps, TableText& out,
                  const char* kind, int16_t station) {
  if (station != 0 && station != ds.iLength) return false;
  TipRows(ps, out, kind, station, station == 0 ? ds.rSeamHtBow : ds.rSeamHtStern);
  return true;
}

// The rows of a station inside the hull, given its heights at each X.
template <class HeightAt>
void InsideRows(const PrintScreenState& ps, TableText& out, const char* kind, int16_t station,
                const StationSection& ss, HeightAt&& heightAt) {
  const float d = ss.rDepth, h = ss.rSeamHt, p = ss.rPeakHt;
  const float hs = ss.rSeamWidth / 2, hw = ss.rWatWid / 2;
  const float g = ps.rGridStep;
  switch (ps.iTableFormat) {
    case tfDefault: {
      DefaultPair(
          out, kind, station, -d, p, hw, hs, h,
          [&] { ForEachX(hs, g, [&](float X) { out.rounded(X, 1); }); },
          [&] { ForEachX(hs, g, [&](float X) { out.rounded(heightAt(X), 2); }); });
      break;
    }
    case tfSimpleGrid:
      out.text(kind);
      out.whole(station);
      out.rounded(hw, 2);
      out.rounded(hs, 2);
      out.rounded(h, 2);
      out.empty();
      ForEachX(hs, g, [&](float X) { out.rounded(heightAt(X), 2); });
      out.empty();
      out.endLine();
      break;
    default:
      ForEachX(hs, g, [&](float X) {
        const float Y = heightAt(X);
        out.rounded(X, 1);
        out.rounded(Y, 2);
        out.whole(station);
        out.endLine();
      });
      out.rounded(hs, 1);
      out.rounded(h, 2);
      out.whole(station);
      out.endLine();
      break;
  }
}

}  // namespace

std::string OffsetsTableFileName(DesignState& ds) {
  return FileTimeStamp(ds) + "_" + SafeFileNamePart(ds.sKayakName) + " Complete Values";
}

bool TableFamiliesSupported(const DesignState& ds) {
  const DeckFamily* deck = FindDeckFamily(ds.iDeckShape);
  const SideFamily* side = FindSideFamily(ds.iSideShape);
  return deck && deck->heightAt && side && side->heightAt;
}

void WriteStampedHeader(DesignState& ds, TableText& out, const std::string& title,
                        const std::string& fileName) {
  OneTextLine(out, title);
  OneTextLine(out, "File Name: " + fileName);
  OneTextLine(out, "Comma-Delimited File");
  OneTextLine(out, "Created: " + CreatedStamp(ds));
  OneTextLine(out, "KayakName: " + ds.sKayakName);
  OneTextLine(out, "All values expressed in metric units (cm)");
  OneTextLine(out, "Positions expressed as distances from the bow of the boat");
  OneTextLine(out, "Heights expressed as distances from the waterline");
}

void WriteTableHeader(DesignState& ds, const PrintScreenState& ps, TableText& out,
                      const std::string& fileName) {
  if (ps.iTableFormat == tfXYZ) return;
  WriteStampedHeader(ds, out, "COMPLETE VALUES AT POSITION", fileName);
  OneTextLine(out,
              "Heights below the waterline are expressed as negative numbers representing distances "
              "from the waterline");
  OneTextLine(out, "Y Values are the heights");
  OneTextLine(out, "X Values are the widths");
  OneTextLine(out, "Z Values are the positions from the bow, zero is the bow");
  OneTextLine(out,
              "Each pair of lines in the spreadsheet numerically describes a cross-section of the "
              "kayak by providing a grid of X and Y values");
}

void WriteDeckColumnHeads(DesignState& ds, const PrintScreenState& ps, TableText& out) {
  ColumnHeads(ds, ps, out, "DECK VALUES -- hull values are further down",
              "SIMPLE GRID DECK VALUES -- hull values are further down");
}

void WriteHullColumnHeads(DesignState& ds, const PrintScreenState& ps, TableText& out) {
  ColumnHeads(ds, ps, out, "HULL VALUES -- deck values are above",
              "SIMPLE GRID HULL VALUES -- deck values are above");
}

void WriteDataOnePositionDeck(DesignState& ds, PrintScreenState& ps, TableText& out,
                              float position, int16_t station) {
  if (WroteTipRows(ds, ps, out, "DECK", station)) return;
  StationSection& ss = ps.ss;
  LoadStation(ds, ss, position, 1, StationRecord::Print);
  const float h = ss.rSeamHt, W = ss.rSeamWidth, p = ss.rPeakHt;
  const DeckFamily* deck = FindDeckFamily(ds.iDeckShape);
  const DeckHeightFn heightAt = deck ? deck->heightAt : nullptr;
  InsideRows(ps, out, "DECK", station, ss, [&](float X) {
    return heightAt ? heightAt(ds, h, W, p, station, X) : 0.0f;
  });
}

void WriteDataOnePositionHull(DesignState& ds, PrintScreenState& ps, TableText& out,
                              float /*position*/, int16_t station) {
  if (WroteTipRows(ds, ps, out, "HULL", station)) return;
  // The caller has just loaded the station at N = 1, so the record already
  // holds its true-size values, the area included.
  StationSection& ss = ps.ss;
  const float d = ss.rDepth, h = ss.rSeamHt, W = ss.rSeamWidth, w = ss.rWatWid;
  const float A = ss.rArea;
  const float hw = w / 2;
  const float limit = PrintWaterAngleLimit(ds, PrintSideAngle(ds, ss));
  const float keelWidth = ds.rMinKeelWidth, keelLimit = ds.rMaxKeelAngle;
  const SideFamily* side = FindSideFamily(ds.iSideShape);
  const SideHeightFn sideAt = side ? side->heightAt : nullptr;
  if (!sideAt) ds.msg("WriteDataOnePositionHull cannot handle this type of side");
  // X runs upwards from 0, so the underwater offset always answers first and
  // leaves the water angle the topside starts from.
  UnderwaterOffsets underwater(ds, ss, d, w, A, keelWidth, limit, keelLimit);
  InsideRows(ps, out, "HULL", station, ss, [&](float X) -> float {
    if (X <= hw) return underwater.at(X);
    return sideAt ? sideAt(ds, ss, h, W, w, limit, X) : 0.0f;
  });
}

std::string TableOfOffsetsText(DesignState& ds, PrintScreenState& ps, const std::string& fileName) {
  TableText out;
  const std::vector<float> stations = PositionList(ps, false);
  WriteTableHeader(ds, ps, out, fileName);
  WriteDeckColumnHeads(ds, ps, out);
  for (float s : stations) {
    ps.rCurPosition = s;
    WriteDataOnePositionDeck(ds, ps, out, ps.rCurPosition, cint(ps.rCurPosition));
  }
  WriteHullColumnHeads(ds, ps, out);
  for (float s : stations) {
    ps.rCurPosition = s;
    GetSectionPrintDims(ds, ps.ss, ps.rCurPosition, 1);
    WriteDataOnePositionHull(ds, ps, out, ps.rCurPosition, cint(ps.rCurPosition));
  }
  return out.str();
}

bool WriteTableOfOffsets(DesignState& ds, PrintScreenState& ps) {
  if (!TableFamiliesSupported(ds)) {
    ds.msg(kFamilyMessage);
    return false;
  }
  // Tables written within one minute are numbered on, never written over.
  const std::string name = UnusedFileName(OffsetsTableFileName(ds));
  if (ps.iStart == -1) {
    ds.msg(kNoSelectionMessage);
    return false;
  }
  const std::string text = TableOfOffsetsText(ds, ps, name);
  if (!WriteFileReplacing(name, text)) {
    ds.msg("The file " + name + " could not be written. No table of offsets was saved.");
    return false;
  }
  ds.msg("Data on this kayak saved as a comma-delimited file " + name +
         ". It may be examined with Excel or Word.");
  return true;
}

}  // namespace sw
