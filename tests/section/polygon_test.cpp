#include "section/polygon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"
#include "section/printer_surface.h"
#include "section/station_section.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"

namespace {

using namespace sw;
using swtest::DrawOp;

const float kQuarter = static_cast<float>(kPi / 2);

struct PictureFixture : testing::Test {
  PictureFixture() { svc.install(ds); }
  DesignState ds;
  swtest::ScriptedServices svc;
  swtest::RecordingSurface surf;
};

TEST_F(PictureFixture, QuarterArcAsEightySegments) {
  DrawPolygonOnPicture(ds, surf, 50, 50, 10, colour::kYellow, 0, kQuarter);
  ASSERT_FALSE(surf.ops.empty());
  const DrawOp& first = surf.ops.front();
  EXPECT_EQ(first.kind, DrawOp::Line);
  EXPECT_DOUBLE_EQ(first.a, 60);
  EXPECT_DOUBLE_EQ(first.b, 50);
  EXPECT_DOUBLE_EQ(first.c, 60);  // a point: sets and marks the current point
  EXPECT_DOUBLE_EQ(first.d, 50);
  const DrawOp& last = surf.ops.back();
  EXPECT_EQ(last.kind, DrawOp::LineTo);
  EXPECT_EQ(last.colour, colour::kYellow);
  EXPECT_NEAR(last.c, 50, 1e-5);
  EXPECT_NEAR(last.d, 40, 1e-5);

  // Between the first point and the closing stroke: vertex strokes in the
  // caller's colour, each followed by its zero-length blue mark.
  int strokes = 0;
  const double step = static_cast<double>(sng(kQuarter / 80.0));
  for (size_t i = 1; i + 1 < surf.ops.size(); i += 2) {
    const DrawOp& v = surf.ops[i];
    const DrawOp& mark = surf.ops[i + 1];
    ASSERT_EQ(v.kind, DrawOp::LineTo);
    EXPECT_EQ(v.colour, colour::kYellow);
    EXPECT_EQ(mark.colour, colour::kBlue);
    EXPECT_DOUBLE_EQ(mark.a, mark.c);
    EXPECT_DOUBLE_EQ(mark.b, mark.d);
    EXPECT_DOUBLE_EQ(mark.c, v.c);
    ++strokes;
    // Equal angles: vertex k lies at k * step on the circle.
    const double t = std::atan2(50 - v.d, v.c - 50);
    EXPECT_NEAR(t, strokes * step, 1e-5);
    EXPECT_NEAR(std::hypot(v.c - 50, v.d - 50), 10, 1e-9);
  }
  // The single-precision running angle overshoots at the 80th step, so 79
  // inner vertices are drawn in the loop and the closing stroke is the 80th
  // segment.
  EXPECT_EQ(surf.ops.size(), 1u + 2u * strokes + 1u);
  EXPECT_EQ(strokes, 79);
  EXPECT_TRUE(svc.messages.texts().empty());
}

TEST_F(PictureFixture, EmptyOrReversedSpanIsRefused) {
  const double spans[][2] = {{1, 1}, {1, 0.5}, {1, 1.00005}, {0, -kPi}};
  for (const auto& s : spans) {
    svc.messages.shown.clear();
    DrawPolygonOnPicture(ds, surf, 50, 50, 10, colour::kYellow, s[0], s[1]);
    EXPECT_TRUE(surf.ops.empty()) << s[0] << " " << s[1];
    ASSERT_EQ(svc.messages.texts().size(), 1u);
    EXPECT_EQ(svc.messages.texts()[0], "EndAngle=StartAngle in DrawPolygon");
  }
}

struct PrinterFixture : testing::Test {
  PrinterFixture() {
    ds.services.printer = &printer;
    ds.rPageOffsetX = 0;
    ds.rPageOffsetY = 0;
  }
  DesignState ds;
  swtest::RecordingPrinter printer;
  PrinterSurface surf{ds};
};

TEST_F(PrinterFixture, QuarterArcAsFifteenBlackSegments) {
  surf.DrawPolygon(50, 50, 10, colour::kYellow, 0, kQuarter);
  const double k = PrinterSurface::kTwipsPerCm;
  ASSERT_EQ(printer.count(swtest::PrintOp::Line), static_cast<int>(printer.ops.size()));
  const auto& first = printer.ops.front();
  EXPECT_DOUBLE_EQ(first.x1, 60 * k);
  EXPECT_DOUBLE_EQ(first.y1, 50 * k);
  EXPECT_DOUBLE_EQ(first.x2, 60 * k);
  const auto& last = printer.ops.back();
  EXPECT_NEAR(last.x2, 50 * k, 1e-3);
  EXPECT_NEAR(last.y2, 40 * k, 1e-3);
  // The point, 15 segments (the 15th vertex is either the loop's or the
  // closing stroke), every one black and joined end to start.
  const size_t n = printer.ops.size();
  EXPECT_TRUE(n == 16 || n == 17) << n;
  for (size_t i = 0; i < n; ++i) {
    EXPECT_EQ(printer.ops[i].colour, colour::kBlack);
    if (i > 0) {
      EXPECT_DOUBLE_EQ(printer.ops[i].x1, printer.ops[i - 1].x2);
      EXPECT_DOUBLE_EQ(printer.ops[i].y1, printer.ops[i - 1].y2);
    }
  }
  // Visible segments: zero-length strokes (the point, a repeated end) aside.
  int visible = 0;
  for (const auto& o : printer.ops) visible += std::hypot(o.x2 - o.x1, o.y2 - o.y1) > 1;
  EXPECT_EQ(visible, 15);
}

// The printer form has no message: a zero span ends at once, a reversed
// arc is stepped backwards.
TEST_F(PrinterFixture, ZeroAndReversedSpans) {
  surf.DrawPolygon(50, 50, 10, colour::kRed, 1, 1);
  EXPECT_EQ(printer.ops.size(), 2u);
  printer.ops.clear();
  surf.DrawPolygon(50, 50, 10, colour::kRed, kQuarter, 0);
  EXPECT_GE(printer.ops.size(), 16u);
  EXPECT_LE(printer.ops.size(), 17u);
  EXPECT_NEAR(printer.ops.back().x2, 60 * PrinterSurface::kTwipsPerCm, 1e-3);
}

}  // namespace
