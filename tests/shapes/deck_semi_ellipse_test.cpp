/*
 * Checks the semi-elliptical deck of one cross section in three forms: drawn on screen, printed,
 * and read as a height at a given offset. The drawing routines send lines to a recording surface,
 * where left and right curve lines alternate from the seam up to the peak and a short peak mark
 * may follow on screen. The tests turn these lines back into offsets and heights and compare them
 * with values worked out from sines and cosines. Hatches and the dent go into the shared ds before
 * a routine is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/numeric.h"
#include "shapes/deck_semi_ellipse.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"
#include "support/section_fixture.h"

namespace {

using swtest::DrawOp;

constexpr double kCx = 50, kWl = 40;

struct Pt {
  double x, y;  // offset from the centre line, height above the waterline
};

class SemiEllipseDeck : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(kCx, kWl);
  }
  sw::SectionEnv env(swtest::RecordingSurface& s) { return {ds, ss, ctx, s}; }

  // The left-side curve points of a drawing (the ends of every other line),
  // the peak mark left out.
  static std::vector<Pt> LeftPoints(const swtest::RecordingSurface& s, size_t pairs) {
    std::vector<Pt> pts;
    // Surface Y grows downwards, so heights are kWl minus Y: an end at (22, 24) becomes offset 28,
    // height 16. The surface must hold at least 2 * pairs lines, as the index is not checked here.
    for (size_t i = 0; i < pairs; ++i) pts.push_back({kCx - s.ops[2 * i].c, kWl - s.ops[2 * i].d});
    return pts;
  }

  // Both end stations lie outside the dent: 201 to 239 are dented, 200 and 240 are drawn plain.
  void SetDent() {
    ds.iStartHump = 200;
    ds.iEndHump = 240;
    ds.bHumpDent = true;
  }
  // Rise of the deck above the seam at station 200, where the dent starts. Scaled by the sine of
  // the curve angle, it is the least height a dented section may have above its seam.
  double DentFloor() {
    return double(sw::rDeckHeightAtPoint(ds, 200)) - sw::rSeamHeightAtPoint(ds, 200);
  }
};

TEST_F(SemiEllipseDeck, PointCountsAndPeakMark) {
  struct Case {
    const char* what;
    bool printer;
    int16_t hatchPos;  // hatch 1 station, far from the section
    bool dent;
    // Going from 0 to 90 degrees in steps of 2 gives 46 pairs, in steps of 1 gives 91. A hatch set
    // at any station is enough for the finer step, even one too far away to act.
    size_t pairs;
    bool mark;
  } cases[] = {
      {"plain screen", false, 0, false, 46, true},
      {"hatch elsewhere", false, 450, false, 91, true},
      {"dent", false, 0, true, 91, true},
      {"printer", true, 0, false, 361, false},
      {"printer with hatch and dent", true, 450, true, 361, false},
  };
  for (const auto& c : cases) {
    SetUp();
    ds.iHatch1Pos = c.hatchPos;
    // Height and radius have no effect in the rows with station 0, which means that the hatch is
    // not set.
    ds.rHatch1Ht = 40, ds.rHatch1Radius = 10;
    if (c.dent) SetDent();
    swtest::RecordingSurface surf(c.printer);
    auto e = env(surf);
    if (c.printer) {
      sw::PrintDeckSemiEllipse(e, 16, 56, 26, 220, sw::colour::kYellow);
    } else {
      sw::DrawDeckSemiEllipse(e, 16, 56, 26, 220, sw::colour::kYellow);
    }
    ASSERT_EQ(surf.ops.size(), 2 * c.pairs + (c.mark ? 1 : 0)) << c.what;
    EXPECT_EQ(surf.count(DrawOp::Line), int(surf.ops.size())) << c.what;
    // The first line starts at the seam point; the last point is the peak.
    EXPECT_NEAR(surf.ops[0].a, kCx - 28, 1e-9) << c.what;
    EXPECT_NEAR(surf.ops[0].b, kWl - 16, 1e-9) << c.what;
    const auto pts = LeftPoints(surf, c.pairs);
    EXPECT_NEAR(pts.back().x, 0, 1e-5) << c.what;
    EXPECT_NEAR(pts.back().y, 26, 1e-5) << c.what;
    for (const auto& op : surf.ops)
      EXPECT_EQ(op.colour, c.printer ? sw::colour::kBlack : sw::colour::kYellow) << c.what;
    if (c.mark) {
      const DrawOp& m = surf.ops.back();
      // The mark reaches 1/50 of the half width to either side: 28 / 50 = 0.56, so it runs from
      // 49.44 to 50.56 at peak height.
      EXPECT_NEAR(m.a, kCx - 28.0 / 50, 1e-9);
      EXPECT_NEAR(m.c, kCx + 28.0 / 50, 1e-9);
      EXPECT_NEAR(m.b, kWl - 26, 1e-9);
      EXPECT_NEAR(m.d, kWl - 26, 1e-9);
    }
  }
}

TEST_F(SemiEllipseDeck, PlainCurveIsAQuarterEllipseMirrored) {
  swtest::RecordingSurface surf;
  auto e = env(surf);
  sw::DrawDeckSemiEllipse(e, 15, 50, 25, 100, 7);
  for (size_t i = 0; i < 46; ++i) {
    const DrawOp& l = surf.ops[2 * i];
    const DrawOp& r = surf.ops[2 * i + 1];
    EXPECT_DOUBLE_EQ(r.a - kCx, kCx - l.a);
    EXPECT_DOUBLE_EQ(r.c - kCx, kCx - l.c);
    EXPECT_DOUBLE_EQ(r.d, l.d);
    // Pair i ends at 2 * i degrees. Pair 15 is at 30 degrees: offset 25 * 0.866 = 21.65, height 10
    // * 0.5 = 5 above the seam.
    const double t = sw::kPi * double(2 * i) / 180;
    EXPECT_NEAR(kCx - l.c, 25 * std::cos(t), 1e-5) << i;
    EXPECT_NEAR(kWl - 15 - l.d, 10 * std::sin(t), 1e-5) << i;
    if (i > 0) {  // joined end to start
      EXPECT_DOUBLE_EQ(l.a, surf.ops[2 * i - 2].c);
      EXPECT_DOUBLE_EQ(l.b, surf.ops[2 * i - 2].d);
    }
  }
}

TEST_F(SemiEllipseDeck, PeakMarkOnlyWhereNoHatchReaches) {
  // A hatch 30 cm along with a wide, shallow skirt: it reaches the station
  // (reach 38) but changes no point of the curve; the mark still goes.
  ds.rHatch2Ht = 21;
  ds.rHatch2Radius = 10;
  // The reach is 30 * cos(20 degrees) + 10 = 38.2, rounded to 38, and a hatch acts only at
  // stations strictly closer than that. From station 100, 130 is 30 away and acts; 139 is 39 away
  // and does not.
  ds.rHatch2Slope = sw::sng(sw::kPi / 9);
  swtest::RecordingSurface reached, elsewhere;
  ds.iHatch2Pos = 130;
  auto e1 = env(reached);
  sw::DrawDeckSemiEllipse(e1, 16, 56, 26, 100, 7);
  ds.iHatch2Pos = 139;  // reach 38: one station too far
  auto e2 = env(elsewhere);
  sw::DrawDeckSemiEllipse(e2, 16, 56, 26, 100, 7);
  // A hatch is set in both drawings, so both have 91 pairs and can be compared line by line; the
  // mark is the only difference in count.
  ASSERT_EQ(reached.ops.size(), 182u);
  ASSERT_EQ(elsewhere.ops.size(), 183u);
  for (size_t i = 0; i < 182; ++i) {
    EXPECT_DOUBLE_EQ(reached.ops[i].c, elsewhere.ops[i].c) << i;
    EXPECT_NEAR(reached.ops[i].d, elsewhere.ops[i].d, 1e-5) << i;
  }
}

TEST_F(SemiEllipseDeck, HatchFlattensAndSkirtsTheCurve) {
  ds.iHatch1Pos = 100;
  ds.rHatch1Ht = 30;
  ds.rHatch1Radius = 8;
  ds.rHatch1Slope = sw::sng(sw::kPi / 4);
  swtest::RecordingSurface surf;
  auto e = env(surf);
  sw::DrawDeckSemiEllipse(e, 16, 56, 26, 100, 7);
  ASSERT_EQ(surf.ops.size(), 182u);  // 91 pairs, no mark
  for (const Pt& p : LeftPoints(surf, 91)) {
    // The hatch stands at the section's own station, so the distance outside its rim is just the
    // offset less the radius. At offset 10, r = 2 and the band is 28 to 32, which lifts the plain
    // 25.3 to 28; at offset 20 the band is 18 to 42 and the plain 23 stays.
    const double r = p.x - 8;
    if (r <= 0) {
      EXPECT_NEAR(p.y, 30, 1e-4) << p.x;
    } else {
      EXPECT_GE(p.y, 30 - r - 1e-4) << p.x;
      EXPECT_LE(p.y, 30 + r + 1e-4) << p.x;
    }
  }
}

TEST_F(SemiEllipseDeck, DentExponentFallsFromFiveAcrossTheStretch) {
  SetDent();
  ds.iHumpExponent = 9;  // every routine starts again from 5
  const double f = DentFloor();
  // With a rise no greater than f the floor f * s would cover the power curve everywhere and hide
  // the exponent.
  const double seam = 16, rise = 3 * f;  // a tall rise, so the exponent shows
  swtest::RecordingSurface surf;
  auto e = env(surf);
  sw::DrawDeckSemiEllipse(e, float(seam), 56, float(seam + rise), 220, 7);
  // Drawing writes to the design state: the 9 set above is overwritten, not used.
  EXPECT_EQ(ds.iHumpExponent, 5);
  const auto pts = LeftPoints(surf, 91);
  for (int t = 1; t < 90; ++t) {
    const double s = std::sin(sw::kPi * t / 180);
    // Station 220 is halfway through the stretch, where the exponent is 3. The two terms meet at s
    // * s = 1/3, about 35.3 degrees: the floor decides below that angle, the power curve above it.
    const double expected = std::max(float(rise) * std::pow(s, 3.0), f * s);
    EXPECT_NEAR(pts[t].y - seam, expected, 1e-4) << t;
    EXPECT_NEAR(pts[t].x, 28 * std::cos(sw::kPi * t / 180), 1e-5) << t;
  }
  EXPECT_NEAR(pts[90].x, 0, 0);
  EXPECT_NEAR(pts[90].y - seam, float(rise), 1e-5);
}

TEST_F(SemiEllipseDeck, DentLiesOnOrAboveTheStartEllipseAndOnlyInsideTheStretch) {
  SetDent();
  const double f = DentFloor();
  for (int station : {200, 201, 210, 220, 239, 240}) {
    const float seam = sw::rSeamHeightAtPoint(ds, station);
    const float hw = sw::rSeamHalfWidthAtPoint(ds, station);
    const float peak = sw::rDeckHeightAtPoint(ds, station);
    swtest::RecordingSurface surf;
    auto e = env(surf);
    sw::DrawDeckSemiEllipse(e, seam, 2 * hw, peak, station, 7);
    const bool inside = station > 200 && station < 240;
    ASSERT_EQ(surf.ops.size(), inside ? 183u : 93u) << station;
    const size_t pairs = inside ? 91 : 46;
    const auto pts = LeftPoints(surf, pairs);
    for (size_t i = 0; i < pairs; ++i) {
      // The index stands for 1 degree inside the stretch and 2 degrees outside it, matching the 91
      // and 46 pairs.
      const double t = sw::kPi * double(i * (inside ? 1 : 2)) / 180;
      EXPECT_GE(pts[i].y - seam, f * std::sin(t) - 1e-4) << station << " " << i;
      EXPECT_LE(pts[i].y, peak + 1e-4) << station << " " << i;
    }
  }
}

TEST_F(SemiEllipseDeck, DentNeverLiftsTheDeckAboveItsPeak) {
  // The station's own rise (4) is far below the rise at the dent's start
  // (about 9.7): the deck stays under its peak, with no notch at the centre.
  SetDent();
  // The case tests something only while the floor is higher than the rise of 4. A floor of 9.7 *
  // sin(t) would pass 4 at about 24 degrees if nothing held it down.
  ASSERT_GT(DentFloor(), 5);
  swtest::RecordingSurface surf;
  auto e = env(surf);
  sw::DrawDeckSemiEllipse(e, 16, 56, 20, 220, 7);
  const auto pts = LeftPoints(surf, 91);
  for (size_t i = 1; i < pts.size(); ++i) {
    EXPECT_LE(pts[i].y, 20 + 1e-5) << i;
    EXPECT_GE(pts[i].y, pts[i - 1].y - 1e-6) << i;  // rises all the way to the peak
  }
  EXPECT_NEAR(sw::rrDeckClassicY_Value(ds, 16, 56, 20, 220, 0), 20, 0.01);
}

TEST_F(SemiEllipseDeck, PrintedDeckIsTheLifeSizeDeckScaled) {
  SetDent();
  ds.iHatch1Pos = 225;
  ds.rHatch1Ht = 27;
  ds.rHatch1Radius = 9;
  ds.rHatch1Slope = sw::sng(sw::kPi / 4);
  ds.iHatch3Pos = 205;
  ds.rHatch3Ht = 20;
  ds.rHatch3Radius = 5;
  std::vector<DrawOp> life;
  // Scale 1 has to come first, since its lines are the reference for the others. The design stays
  // at life size throughout; only the print record and the arguments are divided by n.
  for (int16_t n : {1, 2, 4}) {
    ss.iScale = n;
    ss.rHatchHt[0] = ds.rHatch1Ht / n;
    // Index 2 belongs to hatch 3. Both hatches act at station 220: they are 5 and 15 stations
    // away.
    ss.rHatchHt[2] = ds.rHatch3Ht / n;
    ss.rCenterX = float(kCx / n), ss.rWaterlineY = float(kWl / n);
    swtest::RecordingSurface surf(true);
    auto e = env(surf);
    sw::PrintDeckSemiEllipse(e, 16.0f / n, 56.0f / n, 26.0f / n, 220, sw::colour::kYellow);
    ASSERT_EQ(surf.ops.size(), 722u);
    if (n == 1) {
      life = surf.ops;
      continue;
    }
    for (size_t i = 0; i < life.size(); ++i) {
      EXPECT_NEAR(surf.ops[i].a, life[i].a / n, 1e-4) << n << " " << i;
      EXPECT_NEAR(surf.ops[i].b, life[i].b / n, 1e-4) << n << " " << i;
      EXPECT_NEAR(surf.ops[i].c, life[i].c / n, 1e-4) << n << " " << i;
      EXPECT_NEAR(surf.ops[i].d, life[i].d / n, 1e-4) << n << " " << i;
    }
  }
}

TEST_F(SemiEllipseDeck, HeightAtOffset) {
  const float seam = 16, width = 56, peak = 26;
  struct Case {
    float x;
    // The tolerance widens towards the seam because the ellipse gets steep there: an error of
    // 0.001 in the offset moves the height by about 0.0002 at 14 but 0.0019 at 27.5.
    double expected, tol;
    bool message;
  } cases[] = {
      {0, 26, 1e-3, false},
      {14, 16 + 10 * std::sqrt(0.75), 2e-3, false},
      {27.5f, 16 + 10 * std::sqrt(1 - (27.5 / 28) * (27.5 / 28)), 0.01, false},
      {28, 16, 0, false},      // the seam, without a message
      {28.0001f, 16, 0, false},
      {28.01f, 16, 0, true},   // beyond the seam
      {-0.0005f, 26, 1e-3, false},
      {-5, 26, 1e-3, false},   // the search cannot meet it; it still ends
  };
  for (const auto& c : cases) {
    svc.messages.shown.clear();
    EXPECT_NEAR(sw::rrDeckClassicY_Value(ds, seam, width, peak, 100, c.x), c.expected, c.tol)
        << c.x;
    ASSERT_EQ(svc.messages.shown.size(), c.message ? 1u : 0u) << c.x;
    if (c.message) {
      EXPECT_EQ(svc.messages.texts()[0],
                "There is a problem with values being passed to rrDeckClassicY_Value");
    }
  }
}

TEST_F(SemiEllipseDeck, HeightAtOffsetFollowsTheDentAndTheHatches) {
  SetDent();
  const double f = DentFloor();
  const double seam = 16, rise = 3 * f;
  const float peak = float(seam + rise);
  EXPECT_NEAR(sw::rrDeckClassicY_Value(ds, 16, 56, peak, 220, 0), peak, 0.01);
  // Where the sine is 0.8 the dented height is the larger of rise*0.8^3 and f*0.8.
  const double x = 28 * 0.6;
  // The power term wins here: 3 * f * 0.512 = 1.536 * f against 0.8 * f.
  const double expected = seam + std::max(rise * 0.512, f * 0.8);
  EXPECT_NEAR(sw::rrDeckClassicY_Value(ds, 16, 56, peak, 220, float(x)), expected, 0.01);

  // Station 220 is still inside the stretch, so the dent must be off for the hatch to work on the
  // plain ellipse.
  ds.bHumpDent = false;
  ds.iHatch1Pos = 222;
  ds.rHatch1Ht = 35;
  ds.rHatch1Radius = 10;
  ds.rHatch1Slope = sw::sng(sw::kPi / 4);
  EXPECT_FLOAT_EQ(sw::rrDeckClassicY_Value(ds, 16, 56, 26, 220, 0), 35);
  // 15 cm out (r ~ 5.1): held on the lower cone, above the plain ellipse.
  const double r = std::hypot(15.0, 2.0) - 10;
  // r = 15.13 - 10 = 5.13, so the lower cone is at 29.87, while the plain ellipse at this offset
  // is only at 24.44.
  EXPECT_NEAR(sw::rrDeckClassicY_Value(ds, 16, 56, 26, 220, 15), 35 - r, 0.01);
  EXPECT_TRUE(svc.messages.shown.empty());
}

}  // namespace
