/*
 * Passes section drawing calls on to a PictureBox with coordinates and colours unchanged, so the
 * box's scale, clipping and current point apply. The surface holds only references, so the design
 * state and the picture must both outlive it.
 */
#include "platform/picture_surface.h"

#include "section/polygon.h"

namespace sw::ui {

void PictureSurface::Line(double x1, double y1, double x2, double y2, int32_t colour) {
  pic_.line(x1, y1, x2, y2, colour);
}
void PictureSurface::LineTo(double x, double y, int32_t colour) { pic_.lineTo(x, y, colour); }
void PictureSurface::Arc(double cx, double cy, double r, int32_t colour, double start,
                         double end) {
  pic_.arc(cx, cy, r, colour, start, end);
}
void PictureSurface::DrawPolygon(double cx, double cy, double r, int32_t colour, double start,
                                 double end) {
  // The one call not handed straight to the picture: the shared polygon routine receives this
  // surface as its drawing target, along with the design state.
  DrawPolygonOnPicture(ds_, *this, cx, cy, r, colour, start, end);
}
void PictureSurface::Circle(double cx, double cy, double r, int32_t colour) {
  pic_.circle(cx, cy, r, colour);
}
void PictureSurface::Box(double x1, double y1, double x2, double y2, int32_t colour) {
  pic_.box(x1, y1, x2, y2, colour);
}
void PictureSurface::DottedLine(double x1, double y1, double x2, double y2, int32_t colour) {
  pic_.dottedLine(x1, y1, x2, y2, colour);
}
void PictureSurface::FilledBox(double x1, double y1, double x2, double y2, int32_t colour) {
  pic_.filledBox(x1, y1, x2, y2, colour);
}

}  // namespace sw::ui
