// A drawing surface that counts the strokes and draws nothing, so that a
// benchmark times the solving and not the painting.
#pragma once

#include <cstdint>

#include "section/section_surface.h"

namespace swbench {

class NullSurface : public sw::SectionSurface {
 public:
  void Line(double, double, double, double, int32_t) override { ++n; }
  void LineTo(double, double, int32_t) override { ++n; }
  void Arc(double, double, double, int32_t, double, double) override { ++n; }
  void DrawPolygon(double, double, double, int32_t, double, double) override { ++n; }
  void Circle(double, double, double, int32_t) override {}
  void Box(double, double, double, double, int32_t) override {}
  void DottedLine(double, double, double, double, int32_t) override {}
  void FilledBox(double, double, double, double, int32_t) override {}
  long n = 0;
};

}  // namespace swbench
