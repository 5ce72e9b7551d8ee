/*
 * Prints cross-sections of the hull, each spread over as many pages as its frame needs.
 * PrintGraphicCrossSections() asks about colour, takes the stations from PositionList() and calls
 * PrintCrossSection() for each, all within one printer command. PrintCrossSection() loads the
 * station into ps.ss, then goes through the pages row by row, moving the drawing by the page
 * offsets in ds before it draws the frame and the section. ps carries the selection, scale, colour
 * answer and current station between these steps, so they must be set before a station is printed.
 */
#include "plans/print_plans.h"

#include <algorithm>
#include <cmath>

#include "model/formatting.h"
#include "model/numeric.h"
#include "section/formable.h"
#include "section/printer_surface.h"
#include "section/section_context.h"
#include "section/station_load.h"
#include "shapes/station_draw.h"

namespace sw {

namespace {

// Page window and step between neighbouring pages, drawing cm.
constexpr float kPageWidth = 19;
constexpr float kPageHeight = 26;
// Both steps are 3 cm shorter than the page window (19 - 16 and 26 - 23), so neighbouring pages
// share a 3 cm strip. A step larger than the window would leave gaps in the drawing.
constexpr int kColumnStep = 16;
constexpr int kRowStep = 23;

// The widest design the screens take (999 cm) tiles into 63 columns at life
// size. A frame from a file can be any size; its tiling stops at 64 pages
// each way, and the grid at the reach of those pages, so a print always ends.
constexpr int kMaxPagesEachWay = 64;
// This comes to 64 * 23 + 26 = 1498 cm. It is taken from the rows, which reach further than the
// columns, so one bound serves both directions.
constexpr int kMaxGridReach = kMaxPagesEachWay * kRowStep + static_cast<int>(kPageHeight);

// Colours of a colour printer, &HBBGGRR.
constexpr int32_t kFrameColour = colour::kMagenta;
constexpr int32_t kLineColour = colour::kBlue;
constexpr int32_t kSeamColour = colour::kRed;
constexpr int32_t kWetGridColour = colour::kCyan;
constexpr int32_t kDryGridColour = colour::kGreen;
constexpr int32_t kCircleColour = colour::kYellow;

}  // namespace

// The whole state is reset first and the defaults are set after it. Start and stop are both the
// station of the widest seam, so an untouched screen selects that one station.
void OpenPrintScreen(DesignState& ds, PrintScreenState& ps) {
  ps = PrintScreenState{};
  ps.iStart = ds.iLocMaxSeamWidth;
  ps.iStop = ds.iLocMaxSeamWidth;
  ps.iSkip = 0;
  ps.iGridSize = 10;
  ps.rGridStep = 1.0f;
  ps.iTableFormat = tfDefault;
  ps.rEndPointX = 0.1f;
  ps.iScale = 1;
  ps.rPageOriginX = 1.0f;
  ps.rPageOriginY = 1.0f;
  ds.rPageOffsetX = 1.0f;
  ds.rPageOffsetY = 1.0f;
}

// A start of -1 means no selection and gives an empty list; a stop of -1 means the start alone,
// and a skip of -1 counts as 0, which gives just the two ends. Start 10, stop 50 and skip 15 give
// 10, 25, 40, and addStop then appends 50. A negative skip walks down from a larger start.
std::vector<float> PositionList(const PrintScreenState& ps, bool addStop) {
  std::vector<float> list;
  if (ps.iStart == -1) return list;
  const int start = ps.iStart;
  const int stop = ps.iStop == -1 ? start : ps.iStop;
  const int skip = ps.iSkip == -1 ? 0 : ps.iSkip;
  if (start == stop) {
    list.push_back(static_cast<float>(start));
    return list;
  }
  if (skip == 0) {
    list.push_back(static_cast<float>(start));
    list.push_back(static_cast<float>(stop));
    return list;
  }
  // The entries are at most 4 digits and the step is not 0, so the count
  // ends within 10000 stations.
  for (int s = start; skip > 0 ? s <= stop : s >= stop; s += skip)
    list.push_back(static_cast<float>(s));
  if (addStop) {
    const float last = list.empty() ? ps.rCurPosition : list.back();
    if (last != static_cast<float>(stop)) list.push_back(static_cast<float>(stop));
  }
  return list;
}

// The division drops its remainder and the 1 adds the page for the rest: a width of 40 gives 40 /
// 16 + 1 = 3 columns. A width of exactly 19 already takes 2.
int PageColumns(float frameWidth) {
  if (frameWidth < kPageWidth) return 1;
  return std::min(cint(frameWidth) / kColumnStep + 1, kMaxPagesEachWay);
}

int PageRows(float frameHeight) {
  if (frameHeight < kPageHeight) return 1;
  return std::min(cint(frameHeight) / kRowStep + 1, kMaxPagesEachWay);
}

void GetSectionPrintDims(DesignState& ds, StationSection& ss, float& position, int16_t N) {
  LoadStation(ds, ss, position, N, StationRecord::Print);
}

std::string PrintScaleText(int16_t N) {
  if (N == 1) return "Lifesize";
  return "1/" + strText(static_cast<int>(N));
}

std::string PrintHeaderLine(DesignState& ds, const PrintScreenState& ps) {
  const StationSection& ss = ps.ss;
  std::string s = CreatedStamp(ds);
  s += "    ";
  s += ds.sKayakName;
  s += "     Position: " + strText(ps.rCurPosition);
  s += "     Scale: " + PrintScaleText(ps.iScale);
  s += "     Width: " + strText(vRound(ss.rFrameWidth, 2));
  s += "     Depth: " + strText(vRound(ss.rDepth, 2));
  s += "     Deck Height: " + strText(vRound(ss.rPeakHt, 2));
  return s;
}

namespace {

// Frame, reference lines, grid and circles of one page.
void PrintFrame(PrinterSurface& page, const StationSection& ss, bool color) {
  const float fw = ss.rFrameWidth;
  // Y runs down the page from the top of the frame, so heights above the waterline are subtracted
  // from wy and depths are added.
  const float wy = ss.rWaterlineY;
  const float cx = fw / 2;
  const auto solid = [&](double x1, double y1, double x2, double y2, int32_t c) {
    page.PrintLine(x1, y1, x2, y2, color ? c : colour::kBlack);
  };
  // Black-only printing draws the diagonals and the grid dotted.
  const auto light = [&](double x1, double y1, double x2, double y2, int32_t c) {
    if (color) {
      page.PrintLine(x1, y1, x2, y2, c);
    } else {
      page.PrintDottedLine(x1, y1, x2, y2, colour::kBlack);
    }
  };

  page.PrintBox(0, 0, fw, static_cast<double>(wy) + ss.rDepth, color ? kFrameColour : colour::kBlack);
  solid(0, wy, fw, wy, kLineColour);
  solid(cx, 0, cx, ss.rFrameHt, kLineColour);
  const double seamY = static_cast<double>(wy) - ss.rSeamHt;
  solid(0, seamY, fw, seamY, kSeamColour);
  const double peakY = static_cast<double>(wy) - ss.rPeakHt;
  const double keelY = static_cast<double>(wy) + ss.rDepth;
  // The diagonals cross on the centre line, halfway between the peak and the keel.
  light(0, peakY, fw, keelY, kSeamColour);
  light(0, keelY, fw, peakY, kSeamColour);

  // Grid every 2 cm of the drawing; bounds rounded half to even.
  const double y0 = wy, x0 = cx;
  // Taking 1 off before rounding keeps the last grid line at least half a cm short of the keel: a
  // depth of 12 gives 11, so lines fall at 2, 4, 6, 8 and 10. A negative bound draws none.
  const int below = std::min<int>(cint(static_cast<double>(ss.rDepth) - 1), kMaxGridReach);
  for (int k = 2; k <= below; k += 2) light(0, y0 + k, fw, y0 + k, kWetGridColour);
  const int above = std::min<int>(cint(static_cast<double>(ss.rPeakHt) - 1), kMaxGridReach);
  for (int k = 2; k <= above; k += 2) light(0, y0 - k, fw, y0 - k, kDryGridColour);
  // Counted from the centre line out to each side, so half the seam width sets the bound; k starts
  // at 2 and leaves the centre line itself alone.
  const int side = std::min<int>(cint(static_cast<double>(ss.rSeamWidth) / 2 - 1), kMaxGridReach);
  for (int k = 2; k <= side; k += 2) light(x0 + k, 0, x0 + k, ss.rFrameHt, kDryGridColour);
  for (int k = 2; k <= side; k += 2) light(x0 - k, 0, x0 - k, ss.rFrameHt, kDryGridColour);

  if (color) {
    const double half = ss.rSeamWidth / 2.0;
    // The centre line at the waterline and the two ends of the seam. With a frame 64 wide and a
    // seam 60 wide, the X values are 32, 2 and 62.
    const double centres[3][2] = {{cx, wy}, {cx - half, seamY}, {cx + half, seamY}};
    for (const auto& c : centres) {
      page.PrintCircle(c[0], c[1], 5, kCircleColour);
      page.PrintCircle(c[0], c[1], 10, kCircleColour);
    }
  }
}

}  // namespace

PrintOutcome PrintCrossSection(DesignState& ds, PrintScreenState& ps) {
  if (ps.iColorAnswer == kAnswerCancel) return PrintOutcome::Skipped;
  // The two tips, at 0 and at the length, are refused along with anything beyond them. Skipped
  // lets the caller go on to the next station, where Failed stops the run.
  if (ps.rCurPosition <= 0 || ps.rCurPosition >= ds.iLength) return PrintOutcome::Skipped;
  PrinterService* printer = ds.services.printer;
  if (!printer) return PrintOutcome::Failed;

  // N is a divisor below, so it is never let under 1.
  const int16_t N = ps.iScale < 1 ? 1 : ps.iScale;
  StationSection& ss = ps.ss;
  // The load must come first: the water angle limit and the page counts are worked out from this
  // record.
  GetSectionPrintDims(ds, ss, ps.rCurPosition, N);

  const float limit = PrintWaterAngleLimit(ds, PrintSideAngle(ds, ss));
  // The keel width is reduced to match a section loaded at scale N: 10 cm at N = 5 becomes 2.
  const float keelWidth = ds.rMinKeelWidth / static_cast<float>(N);

  // A section too large to be formed (only a design file holds one) draws
  // nothing, so it has no frame to tile either: one page with its header.
  const bool formable = SectionLengthsFormable(
      {ss.rFrameWidth, ss.rFrameHt, ss.rWaterlineY, ss.rDepth, ss.rSeamHt, ss.rSeamWidth, ss.rPeakHt});
  const int columns = formable ? PageColumns(ss.rFrameWidth) : 1;
  const int rows = formable ? PageRows(ss.rFrameHt) : 1;
  const std::string job = "Cross Section " + numText(ps.rCurPosition);

  StationDrawing how;
  how.target = SectionTarget::Printer;
  how.colour = colour::kBlack;
  how.printWaterLimit = limit;
  how.printKeelWidth = keelWidth;

  PrinterSurface page(ds);
  SectionContext ctx;
  SectionEnv env{ds, ss, ctx, page};
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      // Each further page pulls the drawing back by one step: with an origin of 1, column 3 gets 1
      // - 16 * 2 = -31 and row 2 gets 1 - 23 = -22. The values of the last page stay in ds
      // afterwards.
      ds.rPageOffsetX = sng(static_cast<double>(ps.rPageOriginX) - kColumnStep * (j - 1));
      ds.rPageOffsetY = sng(static_cast<double>(ps.rPageOriginY) - kRowStep * (i - 1));
      // Each page is a document of its own, so a failure part way leaves the earlier pages already
      // ended.
      if (!printer->beginDocument(job)) return PrintOutcome::Failed;
      printer->setFontSize(8);
      printer->text(0, 0, PrintHeaderLine(ds, ps));

      if (formable) {
        PrintFrame(page, ss, ps.bColor);
        SolveAndDrawStation(env, how);
      }

      if (!printer->endDocument()) return PrintOutcome::Failed;
    }
  }
  return PrintOutcome::Printed;
}

void PrintGraphicCrossSections(DesignState& ds, PrintScreenState& ps) {
  if (ps.iStart == -1) {
    ds.msg(kNoSelectionMessage);
    return;
  }
  MessageRequest q;
  q.text = "Color Printer?";
  q.buttons = MsgButtons::YesNoCancel;
  if (ps.iStart == ps.iStop) q.title = "Printer Type";
  const MsgResult answer = ds.ask(q);
  if (answer == MsgResult::Yes) {
    ps.iColorAnswer = kAnswerYes;
    ps.bColor = true;
  } else if (answer == MsgResult::No) {
    ps.iColorAnswer = kAnswerNo;
    ps.bColor = false;
  } else {
    ps.iColorAnswer = kAnswerCancel;  // the walk runs, every station is refused
  }

  // One command however many pages the stations take.
  PrinterService* printer = ds.services.printer;
  if (printer) printer->beginCommand("Cross Sections");
  // Passing true adds the stop station even when the steps miss it.
  for (float s : PositionList(ps, true)) {
    ps.rCurPosition = s;
    if (PrintCrossSection(ds, ps) == PrintOutcome::Failed) {
      // The command opened above is closed on this early way out too, before the message is shown.
      if (printer) printer->endCommand();
      ds.msg(printer ? PrintFailureMessage(printer, "The printer could not print the cross-section at position" +
                                                         strText(s) + ". Printing was stopped.")
                     : "No printer is available. Nothing was printed.");
      return;
    }
  }
  // The last close can fail as well, and it is the only failure reported after the stations have
  // gone through.
  if (printer && !printer->endCommand())
    ds.msg(PrintFailureMessage(printer, "The printer could not finish the cross-sections. Nothing was printed."));
}

}  // namespace sw
