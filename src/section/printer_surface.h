// A printer page as a section drawing surface. Drawing centimetres are sent
// to the printer service in twips: ((x + rPageOffsetX) * 572,
// (y + rPageOffsetY) * 572), a radius as r * 572 (572 twips per centimetre,
// not 567). The page offsets are read from the design record at every call,
// so the print driver sets them before each page tile.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/section_surface.h"

namespace sw {

class PrinterSurface : public SectionSurface {
 public:
  static constexpr double kTwipsPerCm = 572;

  // Draws through ds.services.printer; without a printer nothing is drawn.
  explicit PrinterSurface(DesignState& ds) : ds_(ds) {}

  // The printer primitives, in drawing centimetres; each issues one call of
  // the printer service.
  void PrintLine(double x1, double y1, double x2, double y2, int32_t colour);
  // From the printer's current point (the end of the last line).
  void PrintLineTo(double x, double y, int32_t colour);
  void PrintArc(double cx, double cy, double r, int32_t colour, double start, double end);
  void PrintCircle(double cx, double cy, double r, int32_t colour);
  void PrintBox(double x1, double y1, double x2, double y2, int32_t colour);
  // Dotted, and the draw style back to solid afterwards.
  void PrintDottedLine(double x1, double y1, double x2, double y2, int32_t colour);

  // SectionSurface
  void Line(double x1, double y1, double x2, double y2, int32_t colour) override;
  void LineTo(double x, double y, int32_t colour) override;
  void Arc(double cx, double cy, double r, int32_t colour, double start, double end) override;
  // 15 segments in black, whatever colour is passed.
  void DrawPolygon(double cx, double cy, double r, int32_t colour, double start,
                   double end) override;
  void Circle(double cx, double cy, double r, int32_t colour) override;
  void Box(double x1, double y1, double x2, double y2, int32_t colour) override;
  void DottedLine(double x1, double y1, double x2, double y2, int32_t colour) override;
  // The printed plans never fill: nothing is drawn.
  void FilledBox(double x1, double y1, double x2, double y2, int32_t colour) override;
  bool isPrinter() const override { return true; }

  // The printer's current point, in twips.
  double currentX() const { return curX_; }
  double currentY() const { return curY_; }

 private:
  double tx(double x) const { return (x + ds_.rPageOffsetX) * kTwipsPerCm; }
  double ty(double y) const { return (y + ds_.rPageOffsetY) * kTwipsPerCm; }

  DesignState& ds_;
  double curX_ = 0, curY_ = 0;
};

}  // namespace sw
