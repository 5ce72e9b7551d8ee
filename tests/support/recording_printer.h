// A PrinterService that logs every call in twips, for tests of printed
// drawings. Documents are counted; nothing is written anywhere.
#pragma once

#include <string>
#include <vector>

#include "model/services.h"

namespace swtest {

struct PrintOp {
  enum Kind { Line, Box, Circle, Arc, Text, NewPage } kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle/Arc: cx, cy, r
  double start = 0, end = 0;              // Arc
  int colour = 0;
  bool dotted = false;  // draw style when the op was issued
  std::string text;
};

class RecordingPrinter : public sw::PrinterService {
 public:
  bool beginDocument(const std::string& jobName) override;
  void line(double x1, double y1, double x2, double y2, int32_t colour) override;
  void box(double x1, double y1, double x2, double y2, int32_t colour) override;
  void circle(double cx, double cy, double r, int32_t colour, bool partial, double start,
              double end) override;
  void setDotted(bool d) override { dotted = d; }
  void text(double x, double y, const std::string& s) override;
  void setFontSize(double points) override { fontSize = points; }
  double textWidth(const std::string& s) override { return 120.0 * s.size(); }
  double textHeight(const std::string&) override { return 240; }
  double pageWidth() override { return width; }
  double pageHeight() override { return height; }
  void newPage() override;
  bool endDocument() override;

  std::vector<PrintOp> ops;
  std::vector<std::string> jobs;  // one entry per beginDocument
  int ended = 0;
  bool open = false;
  bool dotted = false;
  double fontSize = 0;
  double width = 11340, height = 15840;  // twips (about 20 x 28 cm)
  int count(PrintOp::Kind k) const;
};

}  // namespace swtest
