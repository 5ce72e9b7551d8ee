/*
 * Drawing calls become entries in one log, in call order, and nothing is rendered. Line and LineTo
 * also move a shared current point, which is where the next LineTo starts; the other shapes leave
 * it alone.
 */
#include "support/recording_surface.h"

namespace swtest {

void RecordingSurface::Line(double x1, double y1, double x2, double y2, int32_t colour) {
  ops.push_back({DrawOp::Line, x1, y1, x2, y2, 0, 0, colour});
  curX = x2;
  curY = y2;
}
void RecordingSurface::LineTo(double x, double y, int32_t colour) {
  // The start is taken before the point moves: after a Line to (3, 4), LineTo(5, 6) logs 3, 4, 5,
  // 6.
  ops.push_back({DrawOp::LineTo, curX, curY, x, y, 0, 0, colour});
  curX = x;
  curY = y;
}
void RecordingSurface::Arc(double cx, double cy, double r, int32_t colour, double start,
                           double end) {
  ops.push_back({DrawOp::Arc, cx, cy, r, 0, start, end, colour});
}
void RecordingSurface::DrawPolygon(double cx, double cy, double r, int32_t colour,
                                   double start, double end) {
  // Same layout as an arc, with the radius in c and d unused, so only the kind separates the two.
  ops.push_back({DrawOp::Polygon, cx, cy, r, 0, start, end, colour});
}
void RecordingSurface::Circle(double cx, double cy, double r, int32_t colour) {
  ops.push_back({DrawOp::Circle, cx, cy, r, 0, 0, 0, colour});
}
void RecordingSurface::Box(double x1, double y1, double x2, double y2, int32_t colour) {
  ops.push_back({DrawOp::Box, x1, y1, x2, y2, 0, 0, colour});
}
void RecordingSurface::DottedLine(double x1, double y1, double x2, double y2, int32_t colour) {
  ops.push_back({DrawOp::Dotted, x1, y1, x2, y2, 0, 0, colour});
}
void RecordingSurface::FilledBox(double x1, double y1, double x2, double y2, int32_t colour) {
  ops.push_back({DrawOp::Filled, x1, y1, x2, y2, 0, 0, colour});
}
int RecordingSurface::count(DrawOp::Kind k) const {
  int n = 0;
  for (const auto& o : ops) n += o.kind == k;
  return n;
}

}  // namespace swtest
