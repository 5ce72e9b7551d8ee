/*
 * Drawing calls and page breaks go into one log in call order, with the dotted setting of that
 * moment copied in. Beginning a document does not empty the log, so successive jobs run on in it.
 */
#include "support/recording_printer.h"

namespace swtest {

bool RecordingPrinter::beginDocument(const std::string& jobName) {
  jobs.push_back(jobName);
  open = true;
  return true;
}
void RecordingPrinter::line(double x1, double y1, double x2, double y2, int32_t colour) {
  ops.push_back({PrintOp::Line, x1, y1, x2, y2, 0, 0, colour, dotted, {}});
}
void RecordingPrinter::box(double x1, double y1, double x2, double y2, int32_t colour) {
  ops.push_back({PrintOp::Box, x1, y1, x2, y2, 0, 0, colour, dotted, {}});
}
void RecordingPrinter::circle(double cx, double cy, double r, int32_t colour, bool partial,
                              double start, double end) {
  // The radius goes into x2 and y2 stays 0. The angles are stored for a full circle too, where
  // only the kind tells them apart.
  ops.push_back({partial ? PrintOp::Arc : PrintOp::Circle, cx, cy, r, 0, start, end, colour,
                 dotted, {}});
}
void RecordingPrinter::text(double x, double y, const std::string& s) {
  ops.push_back({PrintOp::Text, x, y, 0, 0, 0, 0, 0, dotted, s});
}
void RecordingPrinter::newPage() { ops.push_back({PrintOp::NewPage, 0, 0, 0, 0, 0, 0, 0, dotted, {}}); }
bool RecordingPrinter::endDocument() {
  ++ended;
  open = false;
  return true;
}
int RecordingPrinter::count(PrintOp::Kind k) const {
  int n = 0;
  for (const auto& o : ops) n += o.kind == k;
  return n;
}

}  // namespace swtest
