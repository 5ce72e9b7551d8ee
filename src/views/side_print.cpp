/*
 * Prints the side view by running the screen's drawing functions against a surface that turns the
 * hull to run down the page. PrintSideView opens the document, writes the header, draws through a
 * StationPen on a SidePrintSurface and closes the document, reporting a failure at either end
 * through ds.msg.
 */
#include "views/side_print.h"

#include <algorithm>

#include "model/colours.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "views/lengthwise.h"
#include "views/side_view.h"

namespace sw {

namespace {

constexpr double kTwipsPerUnit = 572;

}  // namespace

// A length below 1 cm (only a design file holds one) prints at the scale of
// 1 cm rather than dividing by it.
float SidePrintScale(int16_t length) { return sng(25.4 / std::max<int>(length, 1)); }

void SidePrintSurface::Line(double x1, double y1, double x2, double y2, int32_t colour) {
  // Page x comes from drawing y and page y from drawing x. The waterline's start (0, 13.546666)
  // lands about 7749 twips from the left and 572 from the top.
  printer_.line(FiniteSingle(kTwipsPerUnit * y1), FiniteSingle(kTwipsPerUnit * (x1 + kSidePrintOffset)),
                FiniteSingle(kTwipsPerUnit * y2), FiniteSingle(kTwipsPerUnit * (x2 + kSidePrintOffset)), colour);
  // The end is kept in drawing units without the offset, because LineTo feeds it back through
  // Line, which adds the offset itself.
  curX_ = x2;
  curY_ = y2;
}

void SidePrintSurface::LineTo(double x, double y, int32_t colour) { Line(curX_, curY_, x, y, colour); }

void SidePrintSurface::DottedLine(double x1, double y1, double x2, double y2, int32_t colour) {
  printer_.setDotted(true);
  Line(x1, y1, x2, y2, colour);
  printer_.setDotted(false);
}

bool PrintSideView(DesignState& ds, DeckList& list, bool colour, bool waterline) {
  PrinterService* printer = ds.services.printer;
  if (!printer || !printer->beginDocument("Side View")) {
    ds.msg(PrintFailureMessage(printer, "No printer is available. Nothing was printed."));
    return false;
  }
  double y = 0;
  for (const std::string& line : {std::string("SIDEVIEW"), CreatedStamp(ds), ds.sKayakName,
                                  "Length: " + strText(static_cast<int>(ds.iLength)) + " cm",
                                  std::string("SeamLine & Rocker & Deck")}) {
    printer->text(0, y, line);
    y += printer->textHeight(line);
  }

  SidePrintSurface page(*printer);
  StationPen pen(page);
  const float k = SidePrintScale(ds.iLength);
  // Pen and frame get the same k, so lengths and heights keep their proportions; a 500 cm hull
  // gives 25.4 / 500 = 0.0508.
  pen.setMapping(ds.iLength, 0, false, k);
  const SideFrame f{kSidePrintWaterlineY, k};
  DrawDeckLine(pen, f, ds, list, colour ? colour::kRed : colour::kBlack, false);
  DrawSeam(pen, f, ds, colour::kBlack);
  DrawRocker(pen, f, ds, colour ? colour::kBlue : colour::kBlack, false);
  // This line bypasses the pen, so the hull length is scaled by k here.
  if (waterline)
    page.DottedLine(0, kSidePrintWaterlineY, sng(static_cast<double>(k) * ds.iLength), kSidePrintWaterlineY,
                    colour ? colour::kCyan : colour::kBlack);
  if (!printer->endDocument()) {
    ds.msg(PrintFailureMessage(printer, "The printer could not print the side view."));
    return false;
  }
  return true;
}

}  // namespace sw
