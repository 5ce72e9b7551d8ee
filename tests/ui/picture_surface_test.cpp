// The picture box and the picture surface, drawn offscreen and read back
// pixel by pixel.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/numeric.h"
#include "platform/colour.h"
#include "platform/picture_box.h"
#include "platform/picture_surface.h"
#include "section/angle_solver.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "shapes/deck.h"
#include "shapes/sides.h"
#include "support/scripted_services.h"

namespace {

using namespace sw;
using sw::ui::PictureBox;
using sw::ui::PictureSurface;

constexpr int32_t kWhite = 0xFFFFFF;

bool isColour(const QImage& img, int x, int y, int32_t bgr) {
  return img.pixelColor(x, y) == sw::ui::fromBgr(bgr);
}

int countColour(const QImage& img, int32_t bgr) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += isColour(img, x, y, bgr);
  return n;
}

struct PictureTest : testing::Test {
  PictureTest() {
    svc.install(ds);
    pic.resize(300, 200);
    pic.setBackColour(kWhite);
    pic.Cls();
  }
  DesignState ds;
  swtest::ScriptedServices svc;
  PictureBox pic;
  PictureSurface surf{ds, pic};
};

TEST_F(PictureTest, ColoursAreBgr) {
  EXPECT_EQ(sw::ui::fromBgr(colour::kRed), QColor(255, 0, 0));
  EXPECT_EQ(sw::ui::fromBgr(colour::kBlue), QColor(0, 0, 255));
  EXPECT_EQ(sw::ui::fromBgr(colour::kYellow), QColor(255, 255, 0));
}

// One device pixel wide whatever the scale, at the place the scale gives.
TEST_F(PictureTest, LinesAreOnePixelAtAnyScale) {
  for (double scaleWidth : {30.0, 3.0, 300.0}) {
    SCOPED_TRACE(scaleWidth);
    pic.Cls();
    pic.setScale(scaleWidth, scaleWidth * 2 / 3);
    const double perPx = scaleWidth / 300;
    surf.Line(10 * perPx, 50.5 * perPx, 290 * perPx, 50.5 * perPx, colour::kRed);
    const QImage& img = pic.image();
    EXPECT_TRUE(isColour(img, 150, 50, colour::kRed));
    EXPECT_TRUE(isColour(img, 10, 50, colour::kRed));
    EXPECT_FALSE(isColour(img, 150, 49, colour::kRed));
    EXPECT_FALSE(isColour(img, 150, 51, colour::kRed));
    EXPECT_NEAR(countColour(img, colour::kRed), 281, 1);
  }
}

TEST_F(PictureTest, LineToStartsAtTheCurrentPointAndAPointMarksAPixel) {
  pic.setScale(30, 20);
  surf.Line(5, 5, 5, 5, colour::kBlue);  // 10 px per unit
  EXPECT_EQ(countColour(pic.image(), colour::kBlue), 1);
  EXPECT_TRUE(isColour(pic.image(), 50, 50, colour::kBlue));
  surf.LineTo(5, 15, colour::kGreen);
  EXPECT_TRUE(isColour(pic.image(), 50, 100, colour::kGreen));
  EXPECT_TRUE(isColour(pic.image(), 50, 149, colour::kGreen));
  EXPECT_DOUBLE_EQ(pic.currentX(), 5);
  EXPECT_DOUBLE_EQ(pic.currentY(), 15);
}

// The scale spans the whole picture: strokes on its far edges are drawn in
// the last column and row, at scales whose units do not divide the pixels
// evenly too; a stroke short of the edge stays where it was.
TEST_F(PictureTest, TheFarEdgesOfTheScaleAreInsideThePicture) {
  struct Case {
    double x1, y1, x2, y2;  // in parts of the scale
    int px1, py1, px2, py2;  // the end pixels
  } cases[] = {
      {1, 0, 1, 1, 299, 0, 299, 199},        // down the right edge
      {0, 1, 1, 1, 0, 199, 299, 199},        // along the bottom edge
      {1, 1, 1, 1, 299, 199, 299, 199},      // the far corner as a point
      {0.5, 0.5, 1, 1, 150, 100, 299, 199},  // into the far corner
      {299.5 / 300, 0, 299.5 / 300, 0, 299, 0, 299, 0},
      {0, 198.5 / 200, 0, 198.5 / 200, 0, 198, 0, 198},
  };
  for (double scaleWidth : {500.0, 7.0, 1.0 / 3}) {
    const double scaleHeight = scaleWidth * 0.37;
    pic.setScale(scaleWidth, scaleHeight);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << scaleWidth << ": " << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2);
      pic.Cls();
      surf.Line(c.x1 * scaleWidth, c.y1 * scaleHeight, c.x2 * scaleWidth, c.y2 * scaleHeight, colour::kRed);
      EXPECT_TRUE(isColour(pic.image(), c.px1, c.py1, colour::kRed));
      EXPECT_TRUE(isColour(pic.image(), c.px2, c.py2, colour::kRed));
    }
  }
}

TEST_F(PictureTest, DrawingPersistsUntilCleared) {
  pic.setScale(30, 20);
  surf.FilledBox(0, 10, 30, 20, colour::kCyan);
  EXPECT_TRUE(isColour(pic.image(), 150, 150, colour::kCyan));
  EXPECT_TRUE(isColour(pic.image(), 150, 90, kWhite));
  pic.resize(320, 220);  // a resize keeps the drawing
  EXPECT_TRUE(isColour(pic.image(), 150, 150, colour::kCyan));
  pic.Cls();
  EXPECT_EQ(countColour(pic.image(), colour::kCyan), 0);
}

// Strokes wait and are painted together, yet the picture is the one that
// painting each stroke alone, in order, gives: lines of two colours crossing
// one another, marks between them, dotted lines, text, a filled circle, a
// filled box over waiting strokes, a clear that drops them, and marks
// at and beyond the edges. The same strokes are painted one by one, each with a
// painter of its own, as the reference.
TEST_F(PictureTest, WaitingStrokesPaintAsOneStrokeAtATime) {
  pic.setScale(30, 20);  // 10 px per unit
  QImage ref(300, 200, QImage::Format_RGB32);
  auto alone = [&](auto&& paint) {
    QPainter p(&ref);
    paint(p);
  };
  auto pen = [](int32_t bgr, bool dotted) {
    QPen pn(sw::ui::fromBgr(bgr));
    pn.setWidth(0);
    pn.setCosmetic(true);
    if (dotted) pn.setStyle(Qt::DotLine);
    return pn;
  };
  auto line = [&](int x1, int y1, int x2, int y2, int32_t bgr, bool dotted = false) {
    if (dotted) {
      pic.dottedLine(x1 / 10.0, y1 / 10.0, x2 / 10.0, y2 / 10.0, bgr);
    } else {
      pic.line(x1 / 10.0, y1 / 10.0, x2 / 10.0, y2 / 10.0, bgr);
    }
    alone([&](QPainter& p) {
      p.setPen(pen(bgr, dotted));
      if (x1 == x2 && y1 == y2) {
        p.drawPoint(x1, y1);
      } else {
        p.drawLine(x1, y1, x2, y2);
      }
    });
  };
  ref.fill(sw::ui::fromBgr(kWhite));
  // A fan of lines in two alternating colours over one another, each end
  // marked in a third, the way a polygon is drawn.
  for (int i = 0; i < 40; ++i) {
    const int32_t c = i % 3 == 0 ? colour::kRed : colour::kBlack;
    line(150, 100, 10 + 7 * i, 10 + (i * 37) % 180, c);
    line(10 + 7 * i, 10 + (i * 37) % 180, 10 + 7 * i, 10 + (i * 37) % 180, colour::kBlue);
    line(10 + 7 * i, 190 - (i * 23) % 180, 290 - 5 * i, 15 + 4 * i, colour::kBlack);
  }
  line(5, 5, 295, 195, colour::kGreen, true);
  line(295, 5, 5, 195, colour::kGreen, true);
  line(20, 100, 280, 100, colour::kBlack);
  line(299, 199, 299, 199, colour::kRed);    // the last pixel
  line(-1, 5, -1, 5, colour::kRed);          // a mark outside the picture
  pic.text(2, 2, "Ag", colour::kRed);
  line(20, 25, 120, 25, colour::kBlack);     // the pen of the text is not this one
  pic.circle(20, 12, 3, colour::kCyan);
  line(150, 120, 250, 130, colour::kBlue);
  line(190, 160, 250, 160, colour::kBlack);  // waiting when the box comes
  pic.filledBox(20, 14, 24, 18, colour::kYellow);
  line(250, 150, 290, 190, colour::kBlack);

  QImage drawn = pic.image().copy();
  // The text, circle and box are not strokes: the pixels they cover, drawn
  // alone on a picture of their own, are left out of the comparison, so
  // that every stroke around them is compared.
  const QImage onlyThose = [] {
    PictureBox other;
    other.resize(300, 200);
    other.setBackColour(kWhite);
    other.Cls();
    other.setScale(30, 20);
    other.text(2, 2, "Ag", colour::kRed);
    other.circle(20, 12, 3, colour::kCyan);
    other.filledBox(20, 14, 24, 18, colour::kYellow);
    return other.image().copy();
  }();
  ASSERT_GT(countColour(onlyThose, colour::kRed), 0);
  int strokePixels = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      const bool covered = onlyThose.pixel(x, y) != sw::ui::fromBgr(kWhite).rgb();
      if (covered) continue;
      ASSERT_EQ(drawn.pixel(x, y), ref.pixel(x, y)) << "pixel " << x << ", " << y;
      strokePixels += ref.pixel(x, y) != sw::ui::fromBgr(kWhite).rgb();
    }
  EXPECT_GT(strokePixels, 2000);
  EXPECT_GT(countColour(drawn, colour::kBlue), 0);
  // The box covers the strokes that waited under it, and the line drawn
  // across the text lies over it.
  for (int y = 140; y <= 180; ++y)
    for (int x = 200; x <= 240; ++x) ASSERT_TRUE(isColour(drawn, x, y, colour::kYellow)) << x << ", " << y;
  for (int x = 20; x <= 120; ++x) ASSERT_TRUE(isColour(drawn, x, 25, colour::kBlack)) << x;

  // Strokes still waiting when the picture is cleared leave nothing.
  line(10, 10, 200, 10, colour::kRed);
  pic.Cls();
  EXPECT_EQ(countColour(pic.image(), colour::kRed), 0);
}

// A shown picture asks to be repainted after drawing, again after every
// paint: what is drawn later reaches the screen too.
TEST_F(PictureTest, DrawingAfterAPaintIsPaintedAgain) {
  struct PaintCount : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n;
      return false;
    }
  } paints;
  pic.installEventFilter(&paints);
  pic.show();
  pic.setScale(30, 20);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pic));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const int before = paints.n;
    surf.Line(1, 1 + round, 20, 1 + round, colour::kRed);
    surf.Line(1, 5 + round, 20, 5 + round, colour::kRed);
    for (int i = 0; i < 200 && paints.n <= before; ++i) QTest::qWait(10);
    EXPECT_GT(paints.n, before);
  }
  pic.hide();
}

TEST_F(PictureTest, ArcsFollowTheCircleCounterClockwise) {
  pic.setScale(30, 20);
  // Centre (15, 10), radius 5: the quarter from 3 o'clock up to 12 o'clock.
  surf.Arc(15, 10, 5, colour::kRed, 0, kPi / 2);
  const QImage& img = pic.image();
  int onArc = 0, offArc = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (!isColour(img, x, y, colour::kRed)) continue;
      const double ux = (x + 0.5) / 10 - 15, uy = 10 - (y + 0.5) / 10;
      const double r = std::hypot(ux, uy);
      if (std::fabs(r - 5) < 0.15 && ux > -0.15 && uy > -0.15) {
        ++onArc;
      } else {
        ++offArc;
      }
    }
  }
  EXPECT_GT(onArc, 70);  // a quarter of 2 pi 50 px
  EXPECT_EQ(offArc, 0);
  // An end below the start goes on through 2 pi: 3/4 of the circle.
  pic.Cls();
  surf.Arc(15, 10, 5, colour::kRed, kPi / 2, 0);
  EXPECT_TRUE(isColour(pic.image(), 100, 100, colour::kRed) ||
              isColour(pic.image(), 99, 100, colour::kRed));  // 9 o'clock
  EXPECT_FALSE(isColour(pic.image(), 185, 65, colour::kRed));  // inside the gap
}

// A huge radius (the nearly straight arcs of full sections) lands where the
// geometry says, not where an integer circle routine would put it.
TEST_F(PictureTest, HugeRadiusArc) {
  pic.setScale(30, 20);
  const double r = 1e7;
  surf.Arc(15, 10 + r, r, colour::kRed, kPi / 2 - 1.2e-6, kPi / 2 + 1.2e-6);
  const QImage& img = pic.image();
  EXPECT_TRUE(isColour(img, 150, 99, colour::kRed) || isColour(img, 150, 100, colour::kRed));
  EXPECT_TRUE(isColour(img, 40, 99, colour::kRed) || isColour(img, 40, 100, colour::kRed));
  int rows = 0;
  for (int y = 0; y < img.height(); ++y) rows += isColour(img, 150, y, colour::kRed);
  EXPECT_EQ(rows, 1);
}

// Radii where the quarter-pixel step underflows to 0 (about 2e15 px and
// up), sweeps of 0 and a scale that overflows the radius: a bounded,
// finite polyline every time, never a NaN segment count.
TEST(ArcPointsBounds, DegenerateStepsAndSweeps) {
  struct Case {
    double r, start, end, ppu;
    int maxPoints;
  };
  const Case cases[] = {
      {2e15, 1.0, 1.0, 1.0, 2},       // step 0, sweep 0
      {2e15, 0.0, kPi, 1.0, 4097},    // step 0, half a turn
      {1e300, 0.0, kPi / 2, 1.0, 4097},
      {1e300, 0.0, kPi / 2, 1e300, 4097},  // radius in pixels overflows
      {5.0, 1.0, 1.0, 10.0, 2},       // ordinary radius, sweep 0
      {0.0, 0.0, kPi, 10.0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.r << " ppu " << c.ppu);
    const QPolygonF pts = sw::ui::ArcPoints(0, 0, c.r, c.start, c.end, c.ppu);
    EXPECT_GE(pts.size(), 2);
    EXPECT_LE(pts.size(), c.maxPoints);
  }
}

TEST_F(PictureTest, PolygonFollowsTheArcAndRefusesAnEmptySpan) {
  pic.setScale(30, 20);
  surf.DrawPolygon(15, 10, 8, colour::kYellow, 0, kPi);
  // The chords of the upper half circle; each blue vertex mark is painted
  // over by the chord that starts there.
  const QImage& img = pic.image();
  int near = 0, far = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (isColour(img, x, y, kWhite)) continue;
      const double r = std::hypot((x + 0.5) / 10 - 15, 10 - (y + 0.5) / 10);
      (std::fabs(r - 8) < 0.15 && y <= 100 ? near : far) += 1;
    }
  }
  EXPECT_GT(near, 200);
  EXPECT_EQ(far, 0);
  EXPECT_TRUE(svc.messages.texts().empty());
  pic.Cls();
  surf.DrawPolygon(15, 10, 8, colour::kYellow, 1, 1);
  ASSERT_EQ(svc.messages.texts().size(), 1u);
  EXPECT_EQ(svc.messages.texts()[0], "EndAngle=StartAngle in DrawPolygon");
  EXPECT_EQ(countColour(pic.image(), colour::kYellow), 0);
}

// A whole station of the Generic design drawn on the picture: water,
// underwater part, topsides and deck. Set SW_GRAB_DIR to keep the PNG.
TEST(PictureSection, GenericStationDrawsAndGrabs) {
  DesignState ds;
  swtest::ScriptedServices svc;
  svc.install(ds);
  StartUpDesign(ds);
  PictureBox pic;
  pic.resize(600, 400);
  pic.setBackColour(0);
  pic.Cls();
  const float pos = ds.iLocMaxSeamWidth;
  // Room for the depth in the lower third and the deck in the upper two.
  const double h = std::max({3.0 * rDepthAtPoint(ds, pos), 1.5 * rDeckHeightAtPoint(ds, pos),
                             (ds.rMaxSeamWidth + 1.0) * 400 / 600}) * 1.1;
  pic.setScale(h * 600 / 400, h);
  StationSection ss;
  ss.rWaterlineY = sng(pic.scaleHeight() * 2 / 3);
  ss.rCenterX = sng(pic.scaleWidth() / 2);
  ss.rPosition = pos;
  ss.rArea = rAreaAtPoint(ds, pos);
  ss.rDepth = rDepthAtPoint(ds, pos);
  ss.rSeamHt = rSeamHeightAtPoint(ds, pos);
  ss.rSeamWidth = 2 * rSeamHalfWidthAtPoint(ds, pos);
  ss.rWatWid = 2 * rWaterlineHalfWidthAtPoint(ds, pos);
  ss.rPeakHt = rDeckHeightAtPoint(ds, pos);
  SectionContext ctx;
  PictureSurface surf(ds, pic);
  SectionEnv env{ds, ss, ctx, surf};

  surf.FilledBox(0, ss.rWaterlineY, pic.scaleWidth(), pic.scaleHeight(), 0x808000);
  surf.Line(0, ss.rWaterlineY, pic.scaleWidth(), ss.rWaterlineY, 0xAAAA00);
  float d = ss.rDepth, W = ss.rWatWid, A = ss.rArea, k = ds.rMinKeelWidth;
  float B = ds.rMaxWaterAngle, K = ds.rMaxKeelAngle;
  int32_t col = colour::kYellow;
  DrawBottomAngleProcedure(env, d, W, A, k, B, K, col, smCurrent);
  DrawSides(env, ss.rSeamHt, ss.rSeamWidth, ss.rWatWid, colour::kYellow);
  float seamHt = ss.rSeamHt, seamWidth = ss.rSeamWidth, peakHt = ss.rPeakHt;
  DrawDeck(env, seamHt, seamWidth, peakHt, colour::kYellow);

  const QImage& img = pic.image();
  // Yellow below the waterline (the underwater part) and above it (sides,
  // deck), on both sides of the centre line.
  const int wlRow = static_cast<int>(ss.rWaterlineY * 400 / pic.scaleHeight());
  int below = 0, above = 0, left = 0, right = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (!isColour(img, x, y, colour::kYellow)) continue;
      (y > wlRow + 2 ? below : above) += 1;
      (x < 300 ? left : right) += 1;
    }
  }
  EXPECT_GT(below, 50);
  EXPECT_GT(above, 50);
  EXPECT_NEAR(left, right, (left + right) / 20 + 4);
  EXPECT_TRUE(svc.messages.texts().empty());

  if (const char* dir = std::getenv("SW_GRAB_DIR")) {
    EXPECT_TRUE(pic.grab().save(QDir(dir).filePath("generic_section.png")));
  }
}

}  // namespace
