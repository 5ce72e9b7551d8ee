// The one-page print of the side view: a five-line header, then the deck
// ridge line, the seam and the rocker with its stems at one scale that
// makes the hull 25.4 drawing units long, and on request the dotted
// waterline. The hull runs down the page, bow at the top, never mirrored;
// one drawing unit is 572 twips. The drawings are the side view's own
// (side_view.h), through a surface that lays them on the page.
#pragma once

#include "model/design_state.h"
#include "model/services.h"
#include "section/section_surface.h"
#include "views/deck_points.h"

namespace sw {

// Drawing units per centimetre of the hull: 25.4 / length (a length below 1
// counts as 1).
float SidePrintScale(int16_t length);
// The waterline's y in drawing units: 20.32 x 2 / 3.
inline constexpr float kSidePrintWaterlineY = 13.546666f;
// Added to every drawing x before the page mapping.
inline constexpr float kSidePrintOffset = 1.0f;

// A drawing point (x along the hull, y across) goes to the page point
// 572 y twips from the left and 572 (x + offset) from the top.
class SidePrintSurface : public SectionSurface {
 public:
  explicit SidePrintSurface(PrinterService& printer) : printer_(printer) {}
  void Line(double x1, double y1, double x2, double y2, int32_t colour) override;
  void LineTo(double x, double y, int32_t colour) override;
  void Arc(double, double, double, int32_t, double, double) override {}
  void DrawPolygon(double, double, double, int32_t, double, double) override {}
  void Circle(double, double, double, int32_t) override {}
  void Box(double, double, double, double, int32_t) override {}
  // Dotted in the printer's dotted style, then solid again.
  void DottedLine(double x1, double y1, double x2, double y2, int32_t colour) override;
  void FilledBox(double, double, double, double, int32_t) override {}
  bool isPrinter() const override { return true; }

 private:
  PrinterService& printer_;
  double curX_ = 0, curY_ = 0;
};

// The page after both answers: colour or black, with or without the
// waterline. Runs the rocker end search (may scale rRb or rRs) and, at a
// softness below 10, StoreDeckPoints. False when no printer took it.
bool PrintSideView(DesignState& ds, DeckList& list, bool colour, bool waterline);

}  // namespace sw
