#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/design_state.h"
#include "model/numeric.h"
#include "shapes/deck_arched.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"
#include "support/section_fixture.h"

namespace {

using swtest::DrawOp;

constexpr double kCx = 50, kWl = 40;

struct P {
  double x, y;
};

// End points of a drawn piece, in drawing order.
P StartOf(const DrawOp& o) {
  if (o.kind == DrawOp::Line) return {o.a, o.b};
  return {o.a + o.c * std::cos(o.start), o.b - o.c * std::sin(o.start)};
}
P EndOf(const DrawOp& o) {
  if (o.kind == DrawOp::Line) return {o.c, o.d};
  return {o.a + o.c * std::cos(o.end), o.b - o.c * std::sin(o.end)};
}
// The highest point of a piece (smallest y).
double TopOf(const DrawOp& o) {
  if (o.kind == DrawOp::Line) return std::min(o.b, o.d);
  double top = 1e300;
  for (int i = 0; i <= 1000; ++i)
    top = std::min(top, o.b - o.c * std::sin(o.start + (o.end - o.start) * i / 1000));
  return top;
}
bool Near(P p, P q, double tol) { return std::hypot(p.x - q.x, p.y - q.y) <= tol; }

// True when the pieces form one chain from the left seam point to the right
// one, every piece used once and each joining the next end to end.
testing::AssertionResult OneChain(const std::vector<DrawOp>& ops, P from, P to, double tol) {
  std::vector<bool> used(ops.size(), false);
  P at = from;
  for (size_t n = 0; n < ops.size(); ++n) {
    bool found = false;
    for (size_t i = 0; i < ops.size() && !found; ++i) {
      if (used[i]) continue;
      if (Near(StartOf(ops[i]), at, tol)) {
        at = EndOf(ops[i]);
      } else if (Near(EndOf(ops[i]), at, tol)) {
        at = StartOf(ops[i]);
      } else {
        continue;
      }
      used[i] = found = true;
    }
    if (!found)
      return testing::AssertionFailure() << "gap after (" << at.x << ", " << at.y << ") with "
                                         << ops.size() - n << " pieces left";
  }
  if (!Near(at, to, tol))
    return testing::AssertionFailure() << "ends at (" << at.x << ", " << at.y << ")";
  return testing::AssertionSuccess();
}

class ArchedDeck : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(kCx, kWl);
    ss.rDepth = 12;
    ds.rFairCircle = 2;
  }
  std::vector<DrawOp> Draw(float seamHt, float seamWidth, float peakHt, int16_t howPeak) {
    ds.iHowPeak = howPeak;
    ss.rHowPeak = sw::sng(howPeak / 10.0);
    swtest::RecordingSurface surf;
    sw::SectionEnv e{ds, ss, ctx, surf};
    sw::DrawDeckArched(e, seamHt, seamWidth, peakHt, 100, sw::colour::kYellow);
    return surf.ops;
  }
};

TEST_F(ArchedDeck, PiecesJoinFromSeamToSeamAtEverySetting) {
  struct Deck {
    const char* what;
    float seam, width, peak;
  } decks[] = {
      {"low", 16, 56, 26},
      {"shallow", 16, 56, 17.5f},
      {"tall", 10, 20, 30},
      {"square", 10, 40, 30},
  };
  for (const auto& d : decks) {
    for (int16_t k : {0, 1, 5, 10, 15, 22, 29, 30}) {
      const auto ops = Draw(d.seam, d.width, d.peak, k);
      ASSERT_FALSE(ops.empty());
      const P left{kCx - d.width / 2, kWl - d.seam}, right{kCx + d.width / 2, kWl - d.seam};
      EXPECT_TRUE(OneChain(ops, left, right, 1e-4)) << d.what << " iHowPeak " << k;
      // The top of the deck is the peak.
      double top = 1e9;
      for (const auto& o : ops) top = std::min(top, TopOf(o));
      EXPECT_NEAR(top, kWl - d.peak, 1e-3) << d.what << " " << k;
      for (const auto& o : ops) EXPECT_EQ(o.colour, sw::colour::kYellow);
    }
  }
}

TEST_F(ArchedDeck, PiecesOfEachCase) {
  auto kinds = [](const std::vector<DrawOp>& ops) {
    std::string s;
    for (const auto& o : ops) s += o.kind == DrawOp::Line ? 'L' : o.kind == DrawOp::Arc ? 'A' : 'P';
    return s;
  };
  ss.rDepth = 100;  // deep enough that no crown is drawn as a polygon
  // Low arch: corner, crown, corner; then with the cap; then straight.
  EXPECT_EQ(kinds(Draw(16, 56, 26, 0)), "AAA");
  EXPECT_EQ(kinds(Draw(16, 56, 26, 12)), "AAAAA");
  EXPECT_EQ(kinds(Draw(16, 56, 26, 30)), "ALLAA");
  // Tall arch at 0: the cap and two side arcs ending on the seam points.
  const auto tall0 = Draw(10, 20, 30, 0);
  EXPECT_EQ(kinds(tall0), "AAA");
  EXPECT_NEAR(tall0[0].c, 2, 1e-9);  // the cap, radius R
  EXPECT_NEAR(tall0[1].end, sw::kPi, 1e-12);
  EXPECT_NEAR(tall0[2].start, 0, 1e-12);
  EXPECT_EQ(kinds(Draw(10, 20, 30, 12)), "AAAAA");
  EXPECT_EQ(kinds(Draw(10, 20, 30, 30)), "ALLAA");
}

TEST_F(ArchedDeck, StraightHalvesAreParallelToTheChordOfTheSmallCentres) {
  for (float peak : {26.0f, 40.0f}) {  // low and tall
    const auto ops = Draw(16, 56, peak, 30);
    const double R = 2, hw = 28, rise = peak - 16;
    // Chord from the cap centre (cx, yp + R) to the corner centre (cx - hw + R, ys).
    const double chordSlope = (rise - R) / (hw - R);
    for (const auto& o : ops) {
      if (o.kind != DrawOp::Line) continue;
      EXPECT_NEAR(std::fabs((o.d - o.b) / (o.c - o.a)), chordSlope, 1e-9) << peak;
      // R away from the chord, outside it.
      const double ax = kCx, ay = kWl - peak + R;
      const double len = std::hypot(o.c - o.a, o.d - o.b);
      const double dist = std::fabs((o.c - o.a) * (ay - o.b) - (ax - o.a) * (o.d - o.b)) / len;
      EXPECT_NEAR(dist, R, 1e-9) << peak;
    }
  }
}

TEST_F(ArchedDeck, CornerRadiusIsHeldToTheSection) {
  struct Case {
    float fair, seam, width, peak;
    double radius;
  } cases[] = {
      {2, 16, 56, 26, 2},        // the fairing radius
      {15, 16, 56, 40, 28.0 / 3},  // a third of the half width
      {15, 16, 56, 20, 3},       // then 3/4 of a shallow rise
  };
  for (const auto& c : cases) {
    ds.rFairCircle = c.fair;
    const auto ops = Draw(c.seam, c.width, c.peak, 0);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_NEAR(ops[0].c, c.radius, 1e-6) << c.fair << " " << c.peak;
    EXPECT_NEAR(ops[2].c, c.radius, 1e-6) << c.fair << " " << c.peak;
  }
}

TEST_F(ArchedDeck, FlatCrownAtAnIntermediateSettingIsDrawnAsAPolygon) {
  // Rise 0.5 over a half width of 28: the crown radius is far more than
  // twice the depth plus the half width.
  const auto ops = Draw(16, 56, 16.5f, 10);
  int polygons = 0;
  for (const auto& o : ops) {
    if (o.kind != DrawOp::Polygon) continue;
    ++polygons;
    EXPECT_GE(o.c, 2 * (12 + 28));
    EXPECT_GT(o.end - o.start, 0.0001);
  }
  EXPECT_EQ(polygons, 2);
  EXPECT_TRUE(OneChain(ops, {kCx - 28, kWl - 16}, {kCx + 28, kWl - 16}, 1e-4));
  // The same deck on a deep section keeps the toolkit arcs.
  ss.rDepth = 5000;
  for (const auto& o : Draw(16, 56, 16.5f, 10)) EXPECT_NE(o.kind, DrawOp::Polygon);
}

TEST_F(ArchedDeck, HatchesChangeNothing) {
  const auto plain = Draw(16, 56, 26, 15);
  ds.iHatch1Pos = 100, ds.rHatch1Ht = 40, ds.rHatch1Radius = 20;
  ds.iHatch2Pos = 110, ds.rHatch2Ht = 10, ds.rHatch2Radius = 5;
  const auto hatched = Draw(16, 56, 26, 15);
  ASSERT_EQ(plain.size(), hatched.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(plain[i].a, hatched[i].a);
    EXPECT_EQ(plain[i].b, hatched[i].b);
    EXPECT_EQ(plain[i].c, hatched[i].c);
    EXPECT_EQ(plain[i].start, hatched[i].start);
    EXPECT_EQ(plain[i].end, hatched[i].end);
  }
}

TEST_F(ArchedDeck, PrintedDeckIsTheScreenDeckScaledAndBlack) {
  for (int16_t k : {0, 7, 30}) {
    for (float peak : {17.0f, 26.0f, 50.0f}) {
      const auto screen = Draw(16, 56, peak, k);
      const int16_t n = 4;
      sw::StationSection pss;
      pss.iScale = n;
      pss.rCenterX = float(kCx / n), pss.rWaterlineY = float(kWl / n);
      pss.rDepth = ss.rDepth / n;
      pss.rHowPeak = ss.rHowPeak;
      swtest::RecordingSurface surf(true);
      sw::SectionEnv e{ds, pss, ctx, surf};
      sw::PrintDeckArched(e, 16.0f / n, 56.0f / n, peak / n, sw::colour::kYellow);
      ASSERT_EQ(surf.ops.size(), screen.size()) << k << " " << peak;
      for (size_t i = 0; i < screen.size(); ++i) {
        EXPECT_EQ(surf.ops[i].kind, screen[i].kind);
        EXPECT_EQ(surf.ops[i].colour, sw::colour::kBlack);
        EXPECT_NEAR(surf.ops[i].a, screen[i].a / n, 1e-4) << k << " " << peak << " " << i;
        EXPECT_NEAR(surf.ops[i].b, screen[i].b / n, 1e-4) << k << " " << peak << " " << i;
        EXPECT_NEAR(surf.ops[i].c, screen[i].c / n, 1e-4 * std::max(1.0, screen[i].c))
            << k << " " << peak << " " << i;
        EXPECT_NEAR(surf.ops[i].start, screen[i].start, 1e-4) << k << " " << peak << " " << i;
        EXPECT_NEAR(surf.ops[i].end, screen[i].end, 1e-4) << k << " " << peak << " " << i;
      }
    }
  }
}

TEST_F(ArchedDeck, DegenerateSections) {
  EXPECT_TRUE(Draw(16, 0, 26, 10).empty());       // no width
  EXPECT_TRUE(Draw(16, 56, 16, 10).empty());      // no rise
  EXPECT_TRUE(Draw(16, 56, 16.000001f, 10).empty());
  // A deck below the seam: drawn with the smallest rise, the crown an
  // almost flat arc through the peak point; every value finite.
  for (int16_t k : {0, 10, 30}) {
    const auto ops = Draw(16, 56, 15, k);
    ASSERT_FALSE(ops.empty()) << k;
    for (const auto& o : ops) {
      for (double v : {o.a, o.b, o.c, o.d, o.start, o.end}) EXPECT_TRUE(std::isfinite(v)) << k;
    }
  }
  const auto flat = Draw(16, 56, 15, 0);
  ASSERT_EQ(flat.size(), 3u);
  EXPECT_NEAR(TopOf(flat[1]), kWl - 15, 1e-6);
  EXPECT_LT(flat[0].c, 1e-4);  // the corners shrink to points
}

}  // namespace
