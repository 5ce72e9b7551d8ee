#include "section/print_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/design_state.h"
#include "section/angle_solver.h"
#include "section/drawn_outline.h"
#include "section/printer_surface.h"
#include "support/section_fixture.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"

namespace {

using sw::SectionContext;
using sw::SectionEnv;
using sw::StationSection;
using swtest::DrawOp;
using swtest::RecordingSurface;
namespace colour = sw::colour;

using swtest::deg;
using swtest::kHalfPi;
using swtest::kQuarterPi;

struct Station {
  const char* name;
  float d, W, A, k;
  double waterDeg, keelDeg;
};

// Stations well inside their bands, so that halving every length keeps
// the case.
const Station kStations[] = {
    {"-2 keel box", 20, 60, 60, 6, 75, 80},
    {"1 fillet", 20, 60, 200, 6, 75, 80},
    {"3 lesser diagonal", 20, 60, 350, 6, 75, 80},
    {"5 part curve", 20, 60, 530, 6, 75, 80},
    {"5 flat curve (polygon)", 20, 60, 655, 6, 75, 80},
    {"6 straight", 20, 60, 660.2f, 6, 75, 80},
    {"7 full curve", 20, 60, 750, 6, 75, 80},
    {"9 keel leg", 20, 60, 875, 6, 75, 80},
    {"11 rounded corner", 20, 60, 960, 6, 75, 80},
    {"13 too large for the limits", 20, 60, 1050, 6, 75, 80},
    {"3 deep", 30, 40, 340, 4, 70, 75},
    {"9 water leg", 30, 40, 790, 4, 70, 75},
    {"10 water leg", 30, 40, 838, 4, 70, 75},
    {"13 trapezoid", 30, 40, 1300, 4, 70, 75},
    {"1 fin without keel", 20, 60, 80, 0, 90, 90},
    {"12 rectangle", 20, 60, 1200, 0, 90, 90},
    {"keel limit relaxed", 20, 60, 100, 0, 90, 30},
    {"water limit relaxed", 30, 20, 140, 0, 60, 90},
};

class PrintSolver : public swtest::DesignFixture {
 protected:
  // The printer solver on a page whose frame has its centre line at cx and
  // its waterline at wlY.
  void Print(const Station& s, float n, RecordingSurface& page, StationSection& rec, float cx = 40,
             float wlY = 25) {
    rec.rCenterX = cx;
    rec.rWaterlineY = wlY;
    rec.rDepth = s.d / n;
    SectionEnv env{ds, rec, ctx, page};
    sw::PrintBottomAngleProcedure(env, s.d / n, s.W / n, s.A / (n * n), s.k / n, deg(s.waterDeg),
                                  deg(s.keelDeg));
  }

  SectionContext ctx;
};

// At life size the printed outline has the pieces and the water angle of
// the screen solver's outline of the same station, all in black.
TEST_F(PrintSolver, LifeSizeMatchesTheScreenSolver) {
  for (const Station& s : kStations) {
    SCOPED_TRACE(s.name);
    RecordingSurface page(true);
    StationSection printed;
    Print(s, 1, page, printed);

    RecordingSurface picture;
    StationSection screen;
    screen.rCenterX = 40;
    screen.rWaterlineY = 25;
    screen.rDepth = s.d;
    SectionContext screenCtx;
    SectionEnv env{ds, screen, screenCtx, picture};
    float d = s.d, W = s.W, A = s.A, k = s.k, B = deg(s.waterDeg), K = deg(s.keelDeg);
    int32_t colour = 0xFFFFFF;
    sw::DrawBottomAngleProcedure(env, d, W, A, k, B, K, colour, sw::smRange);

    ASSERT_FALSE(page.ops.empty());
    ASSERT_EQ(page.ops.size(), picture.ops.size());
    for (size_t i = 0; i < page.ops.size(); ++i) {
      const DrawOp& p = page.ops[i];
      const DrawOp& q = picture.ops[i];
      EXPECT_EQ(p.kind, q.kind) << i;
      EXPECT_DOUBLE_EQ(p.a, q.a) << i;
      EXPECT_DOUBLE_EQ(p.b, q.b) << i;
      EXPECT_DOUBLE_EQ(p.c, q.c) << i;
      EXPECT_DOUBLE_EQ(p.d, q.d) << i;
      EXPECT_DOUBLE_EQ(p.start, q.start) << i;
      EXPECT_DOUBLE_EQ(p.end, q.end) << i;
      EXPECT_EQ(p.colour, 0) << i;
    }
    EXPECT_FLOAT_EQ(printed.rWaterAng, screen.rWaterAng);
    EXPECT_FLOAT_EQ(printed.rWaterAngSolved, printed.rWaterAng);
  }
  // The flat curve is sent to the printer as a polygon arc.
  RecordingSurface page(true);
  StationSection rec;
  Print(kStations[4], 1, page, rec);
  EXPECT_GT(page.count(DrawOp::Polygon), 0);
  // No labels, no girth on paper.
  EXPECT_EQ(ctx.lblWhichBottom, SectionContext{}.lblWhichBottom);
  EXPECT_EQ(ctx.lblWetSurVal, SectionContext{}.lblWetSurVal);
  EXPECT_TRUE(svc.messages.texts().empty());
}

// On the real printer surface (a tile with its page offsets) every printed
// line lies on the screen solver's outline of the same station, arcs drawn
// as polygons included; everything is black.
TEST_F(PrintSolver, PrinterPageMatchesTheScreenSection) {
  swtest::RecordingPrinter printer;
  ds.services.printer = &printer;
  ds.rPageOffsetX = 1.0f - 16;
  ds.rPageOffsetY = 1.0f;
  int arcs = 0;
  for (const Station& s : {kStations[4], kStations[7], kStations[11]}) {
    SCOPED_TRACE(s.name);
    printer.ops.clear();
    sw::PrinterSurface page(ds);
    StationSection printed;
    printed.rCenterX = 40;
    printed.rWaterlineY = 25;
    printed.rDepth = s.d;
    SectionEnv env{ds, printed, ctx, page};
    sw::PrintBottomAngleProcedure(env, s.d, s.W, s.A, s.k, deg(s.waterDeg), deg(s.keelDeg));

    RecordingSurface picture;
    StationSection screen = printed;
    SectionContext screenCtx;
    SectionEnv env2{ds, screen, screenCtx, picture};
    float d = s.d, W = s.W, A = s.A, k = s.k, B = deg(s.waterDeg), K = deg(s.keelDeg);
    int32_t colour = colour::kYellow;
    sw::DrawBottomAngleProcedure(env2, d, W, A, k, B, K, colour, sw::smCurrent);

    ASSERT_GT(printer.count(swtest::PrintOp::Line), 0);
    for (const swtest::PrintOp& op : printer.ops) {
      EXPECT_EQ(op.colour, 0);
      if (op.kind == swtest::PrintOp::Arc) {
        // x1, y1 the centre, x2 the radius, in twips.
        bool found = false;
        for (const DrawOp& a : picture.ops) {
          found = found || (a.kind == DrawOp::Arc &&
                            std::hypot(a.a - (op.x1 / 572 - ds.rPageOffsetX),
                                       a.b - (op.y1 / 572 - ds.rPageOffsetY)) < 1e-3 &&
                            std::fabs(a.c - op.x2 / 572) < 1e-3 && a.start == op.start &&
                            a.end == op.end);
        }
        EXPECT_TRUE(found) << "printed arc not on the screen";
        ++arcs;
        continue;
      }
      if (op.kind != swtest::PrintOp::Line) continue;
      for (auto [tx, ty] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
        const swtest::DrawnPoint p{tx / 572 - ds.rPageOffsetX, ty / 572 - ds.rPageOffsetY};
        EXPECT_LE(swtest::DistanceToDrawing(picture, p), 1e-3) << p.x << " " << p.y;
      }
    }
    EXPECT_FLOAT_EQ(printed.rWaterAngSolved, screen.rWaterAng);
  }
  EXPECT_GT(arcs, 0);
  ds.services.printer = nullptr;
}

// At 1/2 every point lies half as far from the centre line and from the
// waterline as at life size, the flat keel included; angles stay.
TEST_F(PrintSolver, HalfScaleHalvesEveryDistance) {
  for (const Station& s : kStations) {
    SCOPED_TRACE(s.name);
    RecordingSurface full(true), half(true);
    StationSection recFull, recHalf;
    Print(s, 1, full, recFull, 40, 25);
    Print(s, 2, half, recHalf, 20, 12);
    ASSERT_EQ(full.ops.size(), half.ops.size());
    const double tol = 2e-4 * (s.W + s.d);
    for (size_t i = 0; i < full.ops.size(); ++i) {
      const DrawOp& f = full.ops[i];
      const DrawOp& h = half.ops[i];
      ASSERT_EQ(f.kind, h.kind) << i;
      EXPECT_NEAR(h.a - 20, (f.a - 40) / 2, tol) << i;
      EXPECT_NEAR(h.b - 12, (f.b - 25) / 2, tol) << i;
      if (f.kind == DrawOp::Arc || f.kind == DrawOp::Polygon) {
        EXPECT_NEAR(h.c, f.c / 2, tol) << i;
        EXPECT_NEAR(h.start, f.start, 1e-4) << i;
        EXPECT_NEAR(h.end, f.end, 1e-4) << i;
      } else {
        EXPECT_NEAR(h.c - 20, (f.c - 40) / 2, tol) << i;
        EXPECT_NEAR(h.d - 12, (f.d - 25) / 2, tol) << i;
      }
    }
    EXPECT_NEAR(recHalf.rWaterAngSolved, recFull.rWaterAngSolved, 1e-5);
  }
}

// The design's limits are never changed: a stored keel limit of 0 is used
// as no limit and is still 0 afterwards; a relaxed limit stays the design's.
TEST_F(PrintSolver, DesignLimitsAreUnchanged) {
  ds.rMaxKeelAngle = 0;
  ds.rMaxWaterAngle = deg(75);
  RecordingSurface withZero(true), withNone(true);
  StationSection rec;
  SectionEnv env{ds, rec, ctx, withZero};
  rec.rCenterX = 40;
  rec.rWaterlineY = 25;
  sw::PrintBottomAngleProcedure(env, 20, 60, 875, 6, ds.rMaxWaterAngle, ds.rMaxKeelAngle);
  EXPECT_FLOAT_EQ(ds.rMaxKeelAngle, 0);
  SectionEnv env2{ds, rec, ctx, withNone};
  sw::PrintBottomAngleProcedure(env2, 20, 60, 875, 6, ds.rMaxWaterAngle, kHalfPi);
  ASSERT_EQ(withZero.ops.size(), withNone.ops.size());
  for (size_t i = 0; i < withZero.ops.size(); ++i) {
    EXPECT_DOUBLE_EQ(withZero.ops[i].a, withNone.ops[i].a);
    EXPECT_DOUBLE_EQ(withZero.ops[i].c, withNone.ops[i].c);
  }

  // Classified -4 at a keel limit of 30 degrees: built with the relaxed
  // limit, in black.
  ds.rMaxKeelAngle = deg(30);
  RecordingSurface relaxed(true), direct(true);
  SectionEnv env3{ds, rec, ctx, relaxed};
  sw::PrintBottomAngleProcedure(env3, 20, 60, 100, 0, kHalfPi, ds.rMaxKeelAngle);
  EXPECT_FLOAT_EQ(ds.rMaxKeelAngle, deg(30));
  const float K = static_cast<float>(std::atan(30.0 / 20.0) + 0.001);
  SectionEnv env4{ds, rec, ctx, direct};
  sw::PrintBottomAngleProcedure(env4, 20, 60, 100, 0, kHalfPi, K);
  ASSERT_FALSE(relaxed.ops.empty());
  ASSERT_EQ(relaxed.ops.size(), direct.ops.size());
  for (size_t i = 0; i < relaxed.ops.size(); ++i) {
    EXPECT_DOUBLE_EQ(relaxed.ops[i].a, direct.ops[i].a);
    EXPECT_EQ(relaxed.ops[i].colour, 0);
  }
  EXPECT_TRUE(svc.messages.texts().empty());
}

// The cases that leave the waterline horizontally give the floor pi/4;
// the trapezoid and the quadrangle with both limits at pi/2 give pi/2.
TEST_F(PrintSolver, WaterAngleIsFlooredAndCopied) {
  struct Case {
    Station s;
    float angle;
  } cases[] = {
      {{"-2", 20, 60, 60, 6, 75, 80}, kQuarterPi},
      {{"-1 narrow keel", 20, 60, 120.05f, 6, 75, 80}, kQuarterPi},
      {{"-1 full-width keel", 20, 60, 1200.5f, 60, 75, 80}, kHalfPi},
      {{"1", 20, 60, 200, 6, 75, 80}, kQuarterPi},
      {{"2 wide", 20, 60, 291.9f, 6, 75, 80}, kQuarterPi},
      {{"4 wide", 20, 60, 406.6f, 6, 75, 80}, kQuarterPi},
      {{"12 rectangle", 20, 60, 1200, 0, 90, 90}, kHalfPi},
      {{"13 trapezoid", 30, 40, 1300, 4, 70, 75}, kHalfPi},
      {{"0 no area", 20, 60, 0, 6, 75, 80}, 0},  // rEndWaterAngle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s.name);
    RecordingSurface page(true);
    StationSection rec;
    rec.rWaterAng = 0.1f;
    Print(c.s, 1, page, rec);
    const float expected = c.angle == 0 ? ds.rEndWaterAngle : c.angle;
    EXPECT_FLOAT_EQ(rec.rWaterAng, expected);
    EXPECT_FLOAT_EQ(rec.rWaterAngSolved, expected);
    for (const DrawOp& op : page.ops) EXPECT_EQ(op.colour, 0);
  }
}

// A positive area at a depth of 0 or less: nothing below the waterline, no
// message, the water angle of an empty section.
TEST_F(PrintSolver, AreaWithoutDepthDrawsNothing) {
  for (float d : {0.0f, -0.5f}) {
    for (double keelDeg : {90.0, 70.0}) {
      SCOPED_TRACE(d);
      RecordingSurface page(true);
      StationSection rec;
      Print({"", d, 30, 40, 0, 80, keelDeg}, 1, page, rec);
      EXPECT_TRUE(page.ops.empty());
      EXPECT_FLOAT_EQ(rec.rWaterAng, ds.rEndWaterAngle);
      EXPECT_FLOAT_EQ(rec.rWaterAngSolved, ds.rEndWaterAngle);
    }
  }
  EXPECT_TRUE(svc.messages.texts().empty());
}

}  // namespace
