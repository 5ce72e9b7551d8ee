// The cross-section picture as a section drawing surface: drawing
// centimetres are the picture's user units.
#pragma once

#include "model/design_state.h"
#include "platform/picture_box.h"
#include "section/section_surface.h"

namespace sw::ui {

class PictureSurface : public SectionSurface {
 public:
  // `ds` carries the message service for the polygon's guard message.
  PictureSurface(DesignState& ds, PictureBox& picture) : ds_(ds), pic_(picture) {}

  void Line(double x1, double y1, double x2, double y2, int32_t colour) override;
  void LineTo(double x, double y, int32_t colour) override;
  void Arc(double cx, double cy, double r, int32_t colour, double start, double end) override;
  // 80 segments with blue vertex marks.
  void DrawPolygon(double cx, double cy, double r, int32_t colour, double start,
                   double end) override;
  void Circle(double cx, double cy, double r, int32_t colour) override;
  void Box(double x1, double y1, double x2, double y2, int32_t colour) override;
  void DottedLine(double x1, double y1, double x2, double y2, int32_t colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, int32_t colour) override;

  PictureBox& picture() { return pic_; }

 private:
  DesignState& ds_;
  PictureBox& pic_;
};

}  // namespace sw::ui
