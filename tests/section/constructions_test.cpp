/*
 * Checks the outline builder by comparing what it reports with what it draws. A test fills a
 * ConstructionInput, BuildConstruction turns it and a section code into a SectionOutline, and
 * DrawOutline plays that outline onto a recording surface whose strokes are then measured. The
 * sweep takes its codes from the classifier, while the other building tests pass a fixed code to
 * reach one shape, a refusal, a degenerate frame or a search that fails. The design state also
 * carries data between calls, so the quadrangle has to be set up before the limited search runs.
 */
#include "section/constructions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/design_state.h"
#include "model/numeric.h"
#include "section/classifiers.h"
#include "section/geometry.h"
#include "section/outline_measure.h"
#include "support/design_fixture.h"
#include "section/station_section.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"

namespace {

using sw::BuildConstruction;
using sw::ConstructionForm;
using sw::ConstructionInput;
using sw::DrawOutline;
using sw::OutlineColours;
using sw::OutlinePiece;
using sw::SectionOutline;
using swtest::DrawOp;
using swtest::RecordingSurface;
using namespace swtest::outline;

// Areas across the whole scale plus the reference shapes of the narrow bands.
std::vector<float> Areas(float d, float W, float k) {
  std::vector<float> out;
  // Steps of one percent run past the full box W x d up to 120 %, so the sweep also reaches areas
  // that no rectangle of this size can hold.
  for (int i = 1; i <= 120; ++i) out.push_back(sw::sng(W * static_cast<double>(d) * i / 100.0));
  const float w = (W - k) / 2, T = w * d / 2;
  const float K = sw::rCornerCurveArea(w, d), C = sw::rDiagonalCurveArea(w, d);
  // Each reference is the area of one half without the keel, so it is doubled and the keel box k x
  // d added. With d = 20, W = 50 and k = 5, w is 22.5 and T is 225, which gives 2 * 225 + 100 =
  // 550 for the straight diagonal. Even steps could miss these exact values.
  for (float ref : {T - K, T - C, T, T + C, T + K, w * d})
    out.push_back(sw::sng(2.0 * ref + static_cast<double>(k) * d));
  return out;
}

const OutlineColours kColours{sw::colour::kYellow, sw::colour::kMagenta, sw::colour::kRed};

class ConstructionsTest : public swtest::DesignFixture {
 protected:
  // Builds the common input for one station; tests that need something else overwrite single
  // fields afterwards.
  ConstructionInput Input(float d, float W, float A, float k, ConstructionForm form) {
    ConstructionInput in;
    in.d = d;
    in.W = W;
    in.A = A;
    in.k = k;
    // This is pi/2 in single precision; the non-converging search replaces both values with 75 and
    // 80 degrees.
    in.B = in.K = 1.5707964f;
    in.recordDepth = d;
    in.cx = static_cast<float>(kCx);
    in.wlY = static_cast<float>(kWlY);
    in.form = form;
    // A keel narrower than 0.001 counts as none, so k = 0 sets the flag and k = 5 does not.
    in.noKeel = k - 0.001 < 0;
    return in;
  }
  // Starts empty in each test because gtest builds a new fixture object, but a test that draws
  // more than once has to clear it itself.
  RecordingSurface surf;
};

TEST_F(ConstructionsTest, ArcMechanicsOfHollowAndFullQuarterCircles) {
  // The chord from (90, 40) to (100, 50) has length sqrt(200), and with a half-angle of pi/4 the
  // radius is 14.142 / (2 * sin(pi/4)) = 10.
  const float c = std::sqrt(200.0f), h = 0.7853982f;
  struct Case {
    bool full;
    double xC, yC, start, end, mirrorStart, mirrorEnd;
  };
  const double pi = 3.14159265358979;
  // The same chord has two possible centres, one on each side. Angles run counter-clockwise while
  // y grows downwards, so angle 0 about (90, 50) is the point (100, 50). The mirrored arc takes pi
  // minus each angle with the ends swapped, plus a full turn where that would be negative: pi to 3
  // pi/2 becomes 3 pi/2 to 2 pi.
  const Case cases[] = {
      {false, 90, 50, 0, pi / 2, pi / 2, pi},
      {true, 100, 40, pi, 3 * pi / 2, 3 * pi / 2, 2 * pi},
  };
  for (const Case& k : cases) {
    OutlinePiece p = sw::MakeArc(90, 40, 100, 50, c, h, k.full);
    EXPECT_NEAR(p.r, 10, 1e-5);
    EXPECT_NEAR(p.xC, k.xC, 1e-4);
    EXPECT_NEAR(p.yC, k.yC, 1e-4);
    EXPECT_NEAR(p.startAngle, k.start, 1e-6);
    EXPECT_NEAR(p.endAngle, k.end, 1e-6);
    EXPECT_NEAR(p.mirrorStart, k.mirrorStart, 1e-6);
    EXPECT_NEAR(p.mirrorEnd, k.mirrorEnd, 1e-6);
    EXPECT_NEAR(p.length, 10 * pi / 2, 1e-4);
  }
}

// Having no results is distinct from being degenerate: a degenerate frame still has results, with
// a girth of 0.
TEST_F(ConstructionsTest, UnresolvedCodesHaveNoResultsAndDrawNothing) {
  for (int16_t code : {-6, -5, -4, -3, 14}) {
    SectionOutline o = BuildConstruction(ds, code, Input(20, 60, 500, 0, ConstructionForm::kAngleLimited));
    EXPECT_FALSE(o.hasResults) << code;
    surf.clear();
    DrawOutline(surf, o, static_cast<float>(kCx), kColours);
    EXPECT_TRUE(surf.ops.empty()) << code;
  }
}

// The constructions without limits (codes 8-13 of the flat-keel and no-keel
// solvers): the same area, girth and mirror properties as under limits.
TEST_F(ConstructionsTest, UnlimitedFormsHoldTheAreaAndMeasureTheirGirth) {
  std::set<int> seen;
  for (float d : {8.0f, 20.0f, 35.0f})
    for (float W : {24.0f, 50.0f})
      for (float k : {0.0f, 5.0f})
        for (float A : Areas(d, W, k)) {
          // The keel box alone already holds this area, leaving nothing for the sides. With k = 5,
          // d = 20 and W = 50 the box is 100, so the steps up to 10 % are skipped.
          if (k * d >= A) continue;
          const int16_t code = sw::iWhichBottom(W, d, A, k);
          if (code == sw::wbNoArea) continue;
          seen.insert(code);
          SCOPED_TRACE("d=" + std::to_string(d) + " W=" + std::to_string(W) + " k=" +
                       std::to_string(k) + " A=" + std::to_string(A) + " code=" +
                       std::to_string(code));
          ConstructionInput in = Input(d, W, A, k, ConstructionForm::kUnlimited);
          // Input sets the flag for k = 0; resetting it sends both keel widths through the same
          // form.
          in.noKeel = false;
          SectionOutline o = BuildConstruction(ds, code, in);
          ASSERT_TRUE(o.hasResults);
          ASSERT_FALSE(o.degenerate);
          surf.clear();
          DrawOutline(surf, o, in.cx, kColours);
          // An arc with a radius above 1000 is almost its own chord: on a chord of 20 it bulges by
          // only about 400 / 8000 = 0.05. Such outlines count as seen, but their path is not
          // measured.
          bool flat = false;
          for (const DrawOp& op : surf.ops)
            if ((op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) && op.c > 1000) flat = true;
          if (flat) continue;
          std::vector<Pt> path = LeftPath(surf, W, d);
          ASSERT_FALSE(path.empty());
          EXPECT_NEAR(LeftArea(path), A / 2.0, 0.001 * W * d + 0.002);
          // The path covers the left half only, so its length is doubled, just as the area above
          // is compared with A / 2.
          EXPECT_NEAR(o.rGirth, 2 * PathLength(path), 1e-5 * o.rGirth + 1e-4);
          EXPECT_TRUE(Mirrored(surf));
          if (code >= 8 && code <= 12) {
            // Full sections without limits leave the waterline at the water angle reported.
            double water = TangentAt(surf, {kCx - W / 2.0, kWlY});
            EXPECT_NEAR(water, o.rWaterAng, 2e-4);
          }
          if (code == sw::wbPerfectRect || code == sw::wbAreaTooLarge) {
            for (const DrawOp& op : surf.ops) EXPECT_NE(op.colour, sw::colour::kMagenta);
          }
        }
  // Guards the sweep itself: a code whose narrow band was missed would otherwise go untested
  // without notice. Code 0 was skipped above and is not expected.
  for (int c = 1; c <= 13; ++c) EXPECT_TRUE(seen.count(c)) << "never reached code " << c;
  EXPECT_TRUE(svc.messages.texts().empty());
}

// The area 600 is half of 60 x 20, exactly what two straight diagonals enclose.
TEST_F(ConstructionsTest, KeelLineCanBeLeftOut) {
  // Case 6 without a keel: the keel line is a point, which the no-keel form omits.
  ConstructionInput in = Input(20, 60, 600, 0, ConstructionForm::kUnlimited);
  SectionOutline o = BuildConstruction(ds, sw::wbStraightTrueDiag, in);
  DrawOutline(surf, o, in.cx, kColours);
  EXPECT_EQ(surf.ops.size(), 3u);
  // Without this the second drawing would be added to the first and the count would be 5.
  surf.clear();
  sw::DrawOptions options;
  options.omitKeelLine = true;
  DrawOutline(surf, o, in.cx, kColours, options);
  EXPECT_EQ(surf.ops.size(), 2u);
  for (const DrawOp& op : surf.ops) EXPECT_EQ(op.colour, sw::colour::kYellow);
}

TEST_F(ConstructionsTest, ChainsContinueFromPointToPoint) {
  // The unlimited rectangle: PW down, across, up to the right waterline point.
  ConstructionInput in = Input(20, 60, 1200, 0, ConstructionForm::kUnlimited);
  SectionOutline o = BuildConstruction(ds, sw::wbPerfectRect, in);
  DrawOutline(surf, o, in.cx, kColours);
  ASSERT_EQ(surf.ops.size(), 3u);
  // The kinds matter as well as the end points: a LineTo carries on from where the last stroke
  // ended, so only the first side may start with a Line.
  EXPECT_EQ(surf.ops[0].kind, DrawOp::Line);
  EXPECT_EQ(surf.ops[1].kind, DrawOp::LineTo);
  EXPECT_EQ(surf.ops[2].kind, DrawOp::LineTo);
  EXPECT_DOUBLE_EQ(surf.ops[2].c, kCx + 30);
  EXPECT_DOUBLE_EQ(surf.ops[2].d, kWlY);
  // Two sides of 20 and a bottom of 60.
  EXPECT_NEAR(o.rGirth, 100, 1e-4);
}

TEST_F(ConstructionsTest, DegenerateFramesAreNotBuilt) {
  struct Case {
    const char* name;
    int16_t code;
    float d, W, A, k;
  };
  // The half-frame width is (W - k) / 2, here 0 for k = 40 and -1 for k = 42. In the fifth case A
  // / d is about 1.6e42, beyond the largest float of about 3.4e38, although the depth itself is
  // above 0.
  const Case cases[] = {
      {"arc case with no half-frame width", sw::wbMaxCornerLess, 10, 40, 400.5f, 40},
      {"arc case with a negative half-frame width", sw::wbTrueDiagLess, 10, 40, 450, 42},
      {"keel box at depth 0", sw::wbKeelAreaMatches, 0, 40, 10, 5},
      {"trapezoid at depth 0", sw::wbAreaTooLarge, 0, 40, 10, 0},
      {"trapezoid wider than any single", sw::wbAreaTooLarge, 6e-39f, 21.6f, 9577, 0},
      {"case 1 above the water", sw::wbSmallCornerLess, -3, 40, 10, 0},
  };
  for (const Case& c : cases) {
    for (ConstructionForm form : {ConstructionForm::kAngleLimited, ConstructionForm::kUnlimited}) {
      SectionOutline o = BuildConstruction(ds, c.code, Input(c.d, c.W, c.A, c.k, form));
      EXPECT_TRUE(o.hasResults) << c.name;
      EXPECT_TRUE(o.degenerate) << c.name;
      EXPECT_EQ(o.rGirth, 0) << c.name;
      // The water angle falls back to the design's end angle, so a caller still reads a finite,
      // defined value.
      EXPECT_EQ(o.rWaterAng, ds.rEndWaterAngle) << c.name;
      EXPECT_TRUE(o.left.empty() && o.centre.empty()) << c.name;
    }
  }
}

// A search that cannot meet its tolerance reports once and still builds with
// its last estimate. Here the quadrangle is that of a code-9 station while
// the area asked for lies outside what the search can reach.
TEST_F(ConstructionsTest, NonConvergingSearchesReportOnceAndStillBuild) {
  float B = sw::sng(75 * sw::kPi / 180), K = sw::sng(80 * sw::kPi / 180);
  // Classifying with area 841.2 leaves the quadrangle in the design state, so this has to run
  // before the build, which is then asked for 700.
  ASSERT_EQ(sw::vWhichBottomConstrained(ds, 60, 20, 841.2f, 6, B, K), sw::wbLesserDiagMore);
  ASSERT_EQ(ds.quad.iQuadCase, 3);
  ConstructionInput in = Input(20, 60, 700, 6, ConstructionForm::kAngleLimited);
  in.B = B;
  in.K = K;
  SectionOutline o = BuildConstruction(ds, sw::wbLesserDiagMore, in);
  // Comparing the whole list proves that the message came exactly once.
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"Not converging properly"});
  EXPECT_FALSE(o.converged);
  EXPECT_TRUE(o.hasResults);
  EXPECT_FALSE(o.left.empty());

  // Without limits the no-keel form names the longer side in its message.
  struct Case {
    float d, W;
    const char* text;
  };
  // Half the waterline is compared with the depth: 30 against 20 in the first case, 20 against 30
  // in the second.
  const Case cases[] = {
      {20, 60, "Too many iterations in determining where to put chord. 2/21/99 Half water> then depth"},
      {30, 40, "Too many iterations in determining where to put chord. 2/21/99 Depth greater than half water"},
  };
  for (const Case& c : cases) {
    // The checks compare the complete message list, so texts from the previous build have to go
    // first.
    svc.messages.shown.clear();
    // Half the area of the straight diagonal: far below what code 9 spans.
    ConstructionInput u = Input(c.d, c.W, c.W * c.d / 2, 0, ConstructionForm::kUnlimited);
    u.code9Message = true;
    SectionOutline uo = BuildConstruction(ds, sw::wbLesserDiagMore, u);
    EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{c.text});
    EXPECT_TRUE(uo.hasResults);
    // The flag governs only the report: the same failing search now has to stay silent.
    u.code9Message = false;
    svc.messages.shown.clear();
    BuildConstruction(ds, sw::wbLesserDiagMore, u);
    EXPECT_TRUE(svc.messages.texts().empty());
  }
}

}  // namespace
