/*
 * Turns section drawing calls into printer service calls, converting centimetres to twips on the
 * way. The surface overrides forward to the Print methods, except that a polygon is broken into
 * segments which come back through Line and LineTo. The methods share a current point, which
 * LineTo starts from, so the order of calls matters. That point is updated even when there is no
 * printer.
 */
#include "section/printer_surface.h"

#include "section/polygon.h"

namespace sw {

void PrinterSurface::PrintLine(double x1, double y1, double x2, double y2, int32_t colour) {
  // Kept in twips with the page offset already applied, so a later offset change does not move the
  // start of the next PrintLineTo. With an offset of 1, x = 2 is stored as 1716.
  curX_ = tx(x2);
  curY_ = ty(y2);
  if (auto* p = ds_.services.printer) p->line(tx(x1), ty(y1), curX_, curY_, colour);
}

void PrinterSurface::PrintLineTo(double x, double y, int32_t colour) {
  // The old point must be saved before it is overwritten, or the line would have no length.
  const double fromX = curX_, fromY = curY_;
  curX_ = tx(x);
  curY_ = ty(y);
  if (auto* p = ds_.services.printer) p->line(fromX, fromY, curX_, curY_, colour);
}

void PrinterSurface::PrintArc(double cx, double cy, double r, int32_t colour, double start,
                              double end) {
  // Like the device's circle method, an arc leaves the current point at
  // its centre.
  curX_ = tx(cx);
  curY_ = ty(cy);
  if (auto* p = ds_.services.printer) p->circle(curX_, curY_, r * kTwipsPerCm, colour, true, start, end);
}

void PrinterSurface::PrintCircle(double cx, double cy, double r, int32_t colour) {
  curX_ = tx(cx);
  curY_ = ty(cy);
  if (auto* p = ds_.services.printer) p->circle(curX_, curY_, r * kTwipsPerCm, colour, false, 0, 0);
}

void PrinterSurface::PrintBox(double x1, double y1, double x2, double y2, int32_t colour) {
  curX_ = tx(x2);
  curY_ = ty(y2);
  if (auto* p = ds_.services.printer) p->box(tx(x1), ty(y1), curX_, curY_, colour);
}

void PrinterSurface::PrintDottedLine(double x1, double y1, double x2, double y2,
                                     int32_t colour) {
  auto* p = ds_.services.printer;
  if (p) p->setDotted(true);
  PrintLine(x1, y1, x2, y2, colour);
  // Without this reset, later lines would stay dotted.
  if (p) p->setDotted(false);
}

void PrinterSurface::Line(double x1, double y1, double x2, double y2, int32_t colour) {
  PrintLine(x1, y1, x2, y2, colour);
}
void PrinterSurface::LineTo(double x, double y, int32_t colour) { PrintLineTo(x, y, colour); }
void PrinterSurface::Arc(double cx, double cy, double r, int32_t colour, double start,
                         double end) {
  PrintArc(cx, cy, r, colour, start, end);
}
void PrinterSurface::DrawPolygon(double cx, double cy, double r, int32_t, double start,
                                 double end) {
  // Ends with the current point at the arc's end, whereas Arc leaves it at the centre.
  DrawPolygonOnPrinter(*this, cx, cy, r, start, end);
}
void PrinterSurface::Circle(double cx, double cy, double r, int32_t colour) {
  PrintCircle(cx, cy, r, colour);
}
void PrinterSurface::Box(double x1, double y1, double x2, double y2, int32_t colour) {
  PrintBox(x1, y1, x2, y2, colour);
}
void PrinterSurface::DottedLine(double x1, double y1, double x2, double y2, int32_t colour) {
  PrintDottedLine(x1, y1, x2, y2, colour);
}
// The current point stays untouched too, so a following LineTo continues from the call before.
void PrinterSurface::FilledBox(double, double, double, double, int32_t) {}

}  // namespace sw
