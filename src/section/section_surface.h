// The drawing surface of one cross-section, in drawing centimetres: x to the
// right, y down, angles in radians counter-clockwise from 3 o'clock, colours
// &HBBGGRR. Implemented by the cross-section picture, a printer page, and a
// recording surface in the tests.
#pragma once

#include <cstdint>

namespace sw {

class SectionSurface {
 public:
  virtual ~SectionSurface() = default;
  virtual void Line(double x1, double y1, double x2, double y2, int32_t colour) = 0;
  virtual void LineTo(double x, double y, int32_t colour) = 0;
  virtual void Arc(double cx, double cy, double r, int32_t colour, double start, double end) = 0;
  // A circular arc drawn as straight segments (80 on the picture with vertex
  // marks, 15 in black on the printer).
  virtual void DrawPolygon(double cx, double cy, double r, int32_t colour, double start,
                           double end) = 0;
  virtual void Circle(double cx, double cy, double r, int32_t colour) = 0;
  virtual void Box(double x1, double y1, double x2, double y2, int32_t colour) = 0;
  virtual void DottedLine(double x1, double y1, double x2, double y2, int32_t colour) = 0;
  virtual void FilledBox(double x1, double y1, double x2, double y2, int32_t colour) = 0;
  // True for a printer page: constructions that differ between screen and
  // paper ask this.
  virtual bool isPrinter() const { return false; }
};

}  // namespace sw
