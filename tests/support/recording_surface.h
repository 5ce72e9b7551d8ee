// A SectionSurface that logs every primitive with its coordinates and colour.
#pragma once

#include <string>
#include <vector>

#include "section/section_surface.h"

namespace swtest {

// The entries are filled by position, so the order of these fields must match the braces in the
// recording methods. For LineTo, a and b hold the start point, c and d the target.
struct DrawOp {
  enum Kind { Line, LineTo, Arc, Polygon, Circle, Box, Dotted, Filled } kind;
  double a = 0, b = 0, c = 0, d = 0;  // Line/Box/...: x1,y1,x2,y2; LineTo: x,y; Arc/Polygon/Circle: cx,cy,r
  double start = 0, end = 0;          // Arc/Polygon
  int colour = 0;
};

class RecordingSurface : public sw::SectionSurface {
 public:
  // The flag changes only what isPrinter answers; recording is the same either way.
  explicit RecordingSurface(bool printer = false) : printer_(printer) {}
  void Line(double x1, double y1, double x2, double y2, int32_t colour) override;
  void LineTo(double x, double y, int32_t colour) override;
  void Arc(double cx, double cy, double r, int32_t colour, double start, double end) override;
  void DrawPolygon(double cx, double cy, double r, int32_t colour, double start,
                   double end) override;
  void Circle(double cx, double cy, double r, int32_t colour) override;
  void Box(double x1, double y1, double x2, double y2, int32_t colour) override;
  void DottedLine(double x1, double y1, double x2, double y2, int32_t colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, int32_t colour) override;
  bool isPrinter() const override { return printer_; }

  std::vector<DrawOp> ops;
  double curX = 0, curY = 0;  // current point after Line/LineTo
  int count(DrawOp::Kind k) const;
  // Empties the log but keeps the current point, so a LineTo issued next still starts where the
  // last Line or LineTo ended.
  void clear() { ops.clear(); }

 private:
  bool printer_;
};

}  // namespace swtest
