#include "views/plan_print.h"

#include "model/colours.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "views/plan_view.h"

namespace sw {

namespace {

constexpr double kTwipsPerUnit = 572;
constexpr double kHullUnits = 25.4;          // the printed length of every hull
constexpr double kCentreLine = 20.32 / 2;    // across the page
constexpr float kPrintOffset = 1.0f;         // down the page

// Drawing units (x along the hull, y across it) to the page: x runs down
// the page, y across it.
struct PlanPage {
  PrinterService& printer;
  float offset = kPrintOffset;
  void line(double x1, double y1, double x2, double y2, int32_t colour) {
    // A stroke of no length only moves the printer's point: nothing shows.
    if (x1 == x2 && y1 == y2) return;
    // Widths from a file near the largest single stay on the largest.
    printer.line(FiniteSingle(kTwipsPerUnit * y1), FiniteSingle(kTwipsPerUnit * (x1 + offset)),
                 FiniteSingle(kTwipsPerUnit * y2), FiniteSingle(kTwipsPerUnit * (x2 + offset)), colour);
  }
};

}  // namespace

std::vector<std::string> PlanPrintHeader(DesignState& ds) {
  return {"BIRDVIEW",
          CreatedStamp(ds),
          ds.sKayakName,
          "Length: " + strText(static_cast<int>(ds.iLength)) + " cm",
          "Width: " + strText(ds.rMaxSeamWidth) + " cm",
          "SeamLine & WaterLine"};
}

void PrintBirdCurve(DesignState& ds, float maxWidth, int16_t locMax, float minSeam, float minKeel,
                    int32_t colour, int16_t curve) {
  if (curve != 1 && curve != 2) return;
  PrinterService* printer = ds.services.printer;
  if (!printer) return;
  PlanPage page{*printer};
  PlanCurve pc = BirdPlanCurve(ds, curve == 1 ? BirdCurve::Waterline : BirdCurve::Seam, maxWidth, locMax);
  pc.minWidth = curve == 1 ? minKeel : minSeam;
  if (ds.iLength <= 0) return;
  const double k = sng(kHullUnits / ds.iLength);
  // The outline about y = 0, then scaled and set about the page's centre
  // line; the end ticks in the outline's colour.
  for (const PlanLine& l : PlanCurveLines(pc, 0, colour, colour))
    page.line(k * l.x1, kCentreLine + k * l.y1, k * l.x2, kCentreLine + k * l.y2, colour);
}

PlanPrintOutcome PrintPlanView(DesignState& ds) {
  MessageRequest q;
  q.text = "Color Printer?";
  q.buttons = MsgButtons::YesNoCancel;
  const MsgResult answer = ds.ask(q);
  if (answer != MsgResult::Yes && answer != MsgResult::No) return PlanPrintOutcome::Cancelled;
  const bool color = answer == MsgResult::Yes;

  PrinterService* printer = ds.services.printer;
  if (!printer || !printer->beginDocument("Birdview")) {
    ds.msg(printer ? PrintFailureMessage(printer, "The printer could not print the plan view. Nothing was printed.")
                   : "No printer is available. Nothing was printed.");
    return PlanPrintOutcome::Failed;
  }
  double y = 0;
  for (const std::string& line : PlanPrintHeader(ds)) {
    printer->text(0, y, line);
    y += printer->textHeight(line);
  }
  PrintBirdCurve(ds, ds.rMaxWatWidth, ds.iLocMaxWatWidth, ds.rMinSeamWidth, ds.rMinKeelWidth,
                 color ? colour::kBlue : colour::kBlack, 1);
  PrintBirdCurve(ds, ds.rMaxSeamWidth, ds.iLocMaxSeamWidth, ds.rMinSeamWidth, ds.rMinKeelWidth, colour::kBlack, 2);
  if (!printer->endDocument()) {
    ds.msg(PrintFailureMessage(printer, "The printer could not print the plan view."));
    return PlanPrintOutcome::Failed;
  }
  return PlanPrintOutcome::Printed;
}

}  // namespace sw
