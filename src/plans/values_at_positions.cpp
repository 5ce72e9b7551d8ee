#include "plans/values_at_positions.h"

#include "model/design_file.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "section/station_load.h"

namespace sw {

std::string ValuesFileName(DesignState& ds) {
  return FileTimeStamp(ds) + "_" + SafeFileNamePart(ds.sKayakName) + " Values";
}

void WriteValuesOnePosition(DesignState& ds, PrintScreenState& ps, TableText& out, float& station) {
  StationSection& ss = ps.ss;
  // True size whatever scale the screen shows; the depth is read first, as
  // the rocker cache needs.
  LoadStation(ds, ss, station, 1, StationRecord::Print);
  for (float* v : {&ss.rDepth, &ss.rSeamHt, &ss.rSeamWidth, &ss.rWatWid, &ss.rPeakHt, &ss.rArea})
    *v = sng(vRound(*v, 2));
  out.number(station);
  for (float v : {ss.rDepth, ss.rSeamHt, ss.rPeakHt, ss.rWatWid, ss.rSeamWidth, ss.rArea}) out.number(v);
  out.endLine();
}

std::string ValuesAtPositionsText(DesignState& ds, PrintScreenState& ps, const std::string& fileName) {
  TableText out;
  WriteStampedHeader(ds, out, "VALUES AT POSITION", fileName);
  out.empty();
  out.endLine();
  for (const char* head : {"Position", "Depth", "Seam Height", "Peak Height", "Waterline Width", "Seam Width",
                           "Underwater Area"})
    out.text(head);
  out.endLine();
  for (float s : PositionList(ps, true)) {
    ps.rCurPosition = s;
    WriteValuesOnePosition(ds, ps, out, ps.rCurPosition);
  }
  return out.str();
}

bool WriteValuesAtPositions(DesignState& ds, PrintScreenState& ps) {
  // Without a selection there is nothing to save: no file of headers only,
  // and no word of one being saved.
  if (ps.iStart == -1) {
    ds.msg(kNoSelectionMessage);
    return false;
  }
  const std::string name = ValuesFileName(ds);
  if (!WriteFileReplacing(name, ValuesAtPositionsText(ds, ps, name))) {
    ds.msg("The file " + name + " could not be written. No values were saved.");
    return false;
  }
  ds.msg("Data on this kayak saved as a Comma-delimited file " + name + ". It may be examined with Excel or Word.");
  return true;
}

}  // namespace sw
