/*
 * Checks how drawing calls in centimetres reach the printer as strokes in twips. Each fixture test
 * draws through the surface and reads back what the recording printer stored: a position becomes
 * (value + page offset) * 572, a length just value * 572. The offsets and the printer pointer live
 * in the shared design state, so a test steers the surface by changing that state.
 */
#include "section/printer_surface.h"

#include <gtest/gtest.h>

#include "section/station_section.h"
#include "support/recording_printer.h"

namespace {

using namespace sw;
using swtest::PrintOp;

struct PrinterSurfaceTest : testing::Test {
  PrinterSurfaceTest() {
    // This body runs after surf is built, so the surface has to pick up the printer and offsets
    // when it draws, not when constructed.
    ds.services.printer = &printer;
    ds.rPageOffsetX = 1.0f;
    ds.rPageOffsetY = 1.0f;
  }
  DesignState ds;
  swtest::RecordingPrinter printer;
  // Declared after ds, which must already exist when surf is constructed from it.
  PrinterSurface surf{ds};
};

TEST_F(PrinterSurfaceTest, LineWithPageOffsets) {
  surf.PrintLine(0, 0, 1, 0, colour::kGreen);
  ASSERT_EQ(printer.ops.size(), 1u);
  const PrintOp& o = printer.ops[0];
  EXPECT_EQ(o.kind, PrintOp::Line);
  EXPECT_DOUBLE_EQ(o.x1, 572);
  EXPECT_DOUBLE_EQ(o.y1, 572);
  EXPECT_DOUBLE_EQ(o.x2, 1144);
  EXPECT_DOUBLE_EQ(o.y2, 572);
  EXPECT_EQ(o.colour, colour::kGreen);
}

TEST_F(PrinterSurfaceTest, OffsetsAreReadAtEveryCall) {
  // The tiled print moves the page origin between pages.
  ds.rPageOffsetX = 1.0f - 16;
  ds.rPageOffsetY = 1.0f - 23;
  surf.Line(20, 30, 20, 30, 0);
  // 20 + (1 - 16) = 5 and 30 + (1 - 23) = 8.
  EXPECT_DOUBLE_EQ(printer.ops[0].x1, 5 * 572);
  EXPECT_DOUBLE_EQ(printer.ops[0].y1, 8 * 572);
}

TEST_F(PrinterSurfaceTest, LineToStartsAtTheLastPoint) {
  surf.Line(0, 0, 2, 3, 0);
  surf.LineTo(4, 5, 0);
  // PrintLineTo continues from the end of LineTo, so both share one current point.
  surf.PrintLineTo(4, 0, 0);
  ASSERT_EQ(printer.ops.size(), 3u);
  EXPECT_DOUBLE_EQ(printer.ops[1].x1, 3 * 572);
  EXPECT_DOUBLE_EQ(printer.ops[1].y1, 4 * 572);
  EXPECT_DOUBLE_EQ(printer.ops[1].x2, 5 * 572);
  EXPECT_DOUBLE_EQ(printer.ops[1].y2, 6 * 572);
  EXPECT_DOUBLE_EQ(printer.ops[2].x1, 5 * 572);
  EXPECT_DOUBLE_EQ(printer.ops[2].y2, 1 * 572);
}

TEST_F(PrinterSurfaceTest, ArcsAndCirclesScaleTheRadiusOnly) {
  surf.Arc(2, 3, 2, colour::kBlue, 0.5, 1.5);
  surf.PrintCircle(0, 0, 5, colour::kYellow);
  ASSERT_EQ(printer.ops.size(), 2u);
  const PrintOp& arc = printer.ops[0];
  EXPECT_EQ(arc.kind, PrintOp::Arc);
  EXPECT_DOUBLE_EQ(arc.x1, 3 * 572);
  EXPECT_DOUBLE_EQ(arc.y1, 4 * 572);
  // x2 holds the radius: 2 * 572 = 1144, where adding the offset would give 3 * 572.
  EXPECT_DOUBLE_EQ(arc.x2, 1144);
  EXPECT_DOUBLE_EQ(arc.start, 0.5);
  EXPECT_DOUBLE_EQ(arc.end, 1.5);
  EXPECT_EQ(arc.colour, colour::kBlue);
  const PrintOp& circle = printer.ops[1];
  EXPECT_EQ(circle.kind, PrintOp::Circle);
  EXPECT_DOUBLE_EQ(circle.x1, 572);
  EXPECT_DOUBLE_EQ(circle.x2, 5 * 572);
}

TEST_F(PrinterSurfaceTest, DottedLineLeavesTheStyleSolid) {
  surf.Box(0, 0, 16, 23, 0);
  surf.DottedLine(0, 2, 16, 2, 0);
  surf.PrintLine(0, 4, 16, 4, 0);
  ASSERT_EQ(printer.ops.size(), 3u);
  EXPECT_EQ(printer.ops[0].kind, PrintOp::Box);
  EXPECT_DOUBLE_EQ(printer.ops[0].x2, 17 * 572);
  EXPECT_DOUBLE_EQ(printer.ops[0].y2, 24 * 572);
  EXPECT_FALSE(printer.ops[0].dotted);
  EXPECT_TRUE(printer.ops[1].dotted);
  EXPECT_FALSE(printer.ops[2].dotted);
  // The style must be solid again on the printer itself, or later strokes would come out dotted.
  EXPECT_FALSE(printer.dotted);
}

TEST(PrinterSurfaceNoPrinter, DrawsNothingAndDoesNotCrash) {
  DesignState ds;
  ds.services.printer = nullptr;
  PrinterSurface surf(ds);
  surf.Line(0, 0, 1, 1, 0);
  surf.LineTo(2, 2, 0);
  surf.Arc(0, 0, 1, 0, 0, 1);
  surf.Circle(0, 0, 1, 0);
  surf.Box(0, 0, 1, 1, 0);
  surf.DottedLine(0, 0, 1, 1, 0);
  surf.DrawPolygon(0, 0, 1, 0, 0, 1);
  // Still a printer surface even with no printer set.
  EXPECT_TRUE(surf.isPrinter());
}

}  // namespace
