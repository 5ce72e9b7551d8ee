// The range of stations laid over one another, its wetted surface, the
// commit rules of its boxes, and the frames of the bow-to-stern movie.
#include "workbench/section_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/design_state.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "support/recording_surface.h"
#include "support/section_fixture.h"
#include "workbench/cross_section.h"

namespace {

using namespace sw;

constexpr int32_t kWaterline = 0xAAAA00;
constexpr int32_t kBackground = 0xC0C0C0;

class SectionRangeTest : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(35, 40);
  }

  // What one station contributes when drawn alone: its girth and the
  // radius of the half circle with its area.
  struct Alone {
    double girth, radius;
  };
  Alone alone(int station) {
    StationSection s2 = ss;
    SectionContext c2;
    swtest::RecordingSurface other;
    SectionEnv e{ds, s2, c2, other};
    float p = static_cast<float>(station);
    LoadSectionDimensions(e, p);
    const double radius = sng(std::sqrt(2.0 * s2.rArea / kPi));
    if (station == 0 || station == ds.iLength) return {0, radius};
    DrawCrossSection(e, colour::kWhite, smRange);
    return {s2.rGirth, radius};
  }
  // The surface the range should have, summed term by term in single
  // precision as the screen keeps it.
  float expectedSurface(const std::vector<int>& stations) {
    float sum = 0;
    for (size_t i = 1; i < stations.size(); ++i) {
      const Alone a = alone(stations[i - 1]), b = alone(stations[i]);
      const double spacing = stations[i] - stations[i - 1];
      sum = sng(sum + (a.girth + b.girth) / 2 *
                          std::sqrt(spacing * spacing + (b.radius - a.radius) * (b.radius - a.radius)));
    }
    return sum;
  }
  // Sections drawn: the no-keel solver, the topsides and the deck count
  // three each in the redraw counter.
  int sectionsDrawn() const { return ss.iNumDraw / 3; }

  unsigned draw() { return DrawSectionRange(env, range, texts); }

  SectionEnv env{ds, ss, ctx, surf};
  LiveRange range;
  RangeTexts texts;
};

// ---------------------------------------------------------------- box rules

TEST_F(SectionRangeTest, CommitRules) {
  enum Box { Start, Stop, Skip };
  struct Case {
    const char* what;
    LiveRange before;
    Box box;
    const char* typed;
    LiveRange after;
    const char* start;  // box texts afterwards (the others untouched: "s", "e", "k")
    const char* stop;
    const char* skip;
  } cases[] = {
      {"start alone", {-1, -1, 0}, Start, "200", {200, -1, 0}, "200", "e", "k"},
      {"start beyond the length", {-1, -1, 0}, Start, "9999", {500, -1, 0}, "500", "e", "k"},
      {"start pulls a smaller stop up", {100, 200, 0}, Start, "300", {300, 300, 0}, "300", "300", "k"},
      {"start leaves a larger stop", {100, 400, 0}, Start, "300", {300, 400, 0}, "300", "e", "k"},
      {"emptied start empties the range", {100, 400, 20}, Start, "", {-1, -1, -1}, "", "", ""},
      {"stop", {100, -1, 0}, Stop, "300", {100, 300, 0}, "s", "300", "k"},
      {"stop 0 empties start and stop", {100, 300, 20}, Stop, "0", {-1, -1, 20}, "", "", "k"},
      {"emptied stop takes the start", {100, 300, 0}, Stop, "", {100, 100, 0}, "s", "", "k"},
      {"emptied stop with no start", {-1, 300, 0}, Stop, "", {-1, -1, 0}, "", "", "k"},
      {"stop beyond the length", {100, -1, 0}, Stop, "700", {100, 500, 0}, "s", "500", "k"},
      {"stop below the start pulls it down", {100, -1, 0}, Stop, "50", {50, 50, 0}, "50", "50", "k"},
      {"skip", {100, 300, 0}, Skip, "30", {100, 300, 30}, "s", "e", "30"},
      {"skip 0 empties its box", {100, 300, 30}, Skip, "0", {100, 300, 0}, "s", "e", ""},
      {"emptied skip is 0", {100, 300, -1}, Skip, "", {100, 300, 0}, "s", "e", ""},
      {"skip beyond the length", {100, 300, 0}, Skip, "999", {100, 300, 500}, "s", "e", "500"},
  };
  for (const Case& c : cases) {
    range = c.before;
    texts = {"s", "e", "k", ""};
    switch (c.box) {
      case Start:
        texts.start = c.typed;
        CommitRangeStart(ds, range, texts);
        EXPECT_EQ(ds.iMultiStart, c.after.iStart) << c.what;
        break;
      case Stop:
        texts.stop = c.typed;
        CommitRangeStop(ds, range, texts);
        EXPECT_EQ(ds.iMultiStop, c.after.iStop) << c.what;
        break;
      case Skip:
        texts.skip = c.typed;
        CommitRangeSkip(ds, range, texts);
        EXPECT_EQ(ds.iMultiSkip, c.after.iSkip) << c.what;
        break;
    }
    EXPECT_EQ(range.iStart, c.after.iStart) << c.what;
    EXPECT_EQ(range.iStop, c.after.iStop) << c.what;
    EXPECT_EQ(range.iSkip, c.after.iSkip) << c.what;
    EXPECT_EQ(texts.start, c.start) << c.what;
    EXPECT_EQ(texts.stop, c.stop) << c.what;
    EXPECT_EQ(texts.skip, c.skip) << c.what;
  }
}

TEST_F(SectionRangeTest, RestoreAndEmpty) {
  // The start-up design remembers 0, the length and 40.
  EXPECT_EQ(RestoreRange(ds, range, texts), kShowRangeAll);
  EXPECT_EQ(range.iStart, 0);
  EXPECT_EQ(range.iStop, 500);
  EXPECT_EQ(range.iSkip, 40);
  EXPECT_EQ(texts.start, "0");
  EXPECT_EQ(texts.stop, "500");
  EXPECT_EQ(texts.skip, "40");

  ds.iMultiStart = -1;
  ds.iMultiStop = 900;
  ds.iMultiSkip = 25;
  RestoreRange(ds, range, texts);
  EXPECT_EQ(ds.iMultiStart, 0);
  EXPECT_EQ(ds.iMultiStop, 500);
  EXPECT_EQ(range.iStart, 0);
  EXPECT_EQ(range.iStop, 500);
  EXPECT_EQ(texts.skip, "25");

  EmptyRange(range, texts);
  EXPECT_EQ(range.iStart, -1);
  EXPECT_EQ(range.iStop, -1);
  EXPECT_EQ(range.iSkip, -1);
  EXPECT_EQ(texts.start + texts.stop + texts.skip, "");
  EXPECT_EQ(ds.iMultiSkip, 25);  // the remembered range stays
}

// ---------------------------------------------------------------- drawing

TEST_F(SectionRangeTest, SingleStation) {
  range = {200, -1, 0};
  EXPECT_EQ(draw(), kShowRangeAllWet | kShowRangeStop);
  EXPECT_EQ(range.iStop, 200);
  EXPECT_EQ(texts.stop, "200");
  EXPECT_EQ(sectionsDrawn(), 1);
  const Alone a = alone(200);
  EXPECT_FLOAT_EQ(range.rWetSurRange, static_cast<float>(a.girth));
  EXPECT_EQ(texts.allWet, numText(vRound(static_cast<float>(a.girth), 0)));
  EXPECT_GT(surf.ops.size(), 0u);
  for (const auto& op : surf.ops) EXPECT_NE(op.colour, colour::kBlack);  // forward of the widest seam: white
}

TEST_F(SectionRangeTest, TipsAndAnEmptyRangeDrawNothing) {
  struct Case {
    LiveRange r;
  } cases[] = {{{0, -1, 0}}, {{500, -1, 0}}, {{500, 500, 0}}, {{-1, -1, -1}}, {{-1, 300, 20}}};
  for (const Case& c : cases) {
    range = c.r;
    texts.allWet = "123";
    ss.rGirth = 7;
    draw();
    EXPECT_TRUE(surf.ops.empty()) << c.r.iStart;
    EXPECT_EQ(texts.allWet, "") << c.r.iStart;
    EXPECT_EQ(range.rWetSurRange, 0.0f);
    EXPECT_EQ(ss.rGirth, 0.0f);
  }
}

TEST_F(SectionRangeTest, FirstAndLastOnlyIsOneTrapezoid) {
  for (int16_t skip : {int16_t{0}, int16_t{-1}}) {  // -1: an emptied range, "Skip" not left since
    range = {100, 300, skip};
    ss.iNumDraw = 0;
    draw();
    EXPECT_EQ(sectionsDrawn(), 2) << skip;
    EXPECT_EQ(range.iSkip, 0);
    // Spacing 200 cm: its square is beyond 16 bits.
    EXPECT_FLOAT_EQ(range.rWetSurRange, expectedSurface({100, 300})) << skip;
    EXPECT_EQ(texts.allWet, numText(vRound(range.rWetSurRange, 0)));
    EXPECT_GT(range.rWetSurRange, 1000.0f);
  }
}

TEST_F(SectionRangeTest, SteppedRanges) {
  struct Case {
    LiveRange r;
    std::vector<int> members;  // stations of the surface, tips included
    int drawn;
  } cases[] = {
      // 300 is not reached by the steps and is not drawn.
      {{100, 300, 30}, {100, 130, 160, 190, 220, 250, 280}, 7},
      // The tips count with girth 0 and are not drawn.
      {{0, 500, 100}, {0, 100, 200, 300, 400, 500}, 4},
      {{0, 500, 500}, {0, 500}, 0},
      {{490, 500, 5}, {490, 495, 500}, 2},
  };
  for (const Case& c : cases) {
    range = c.r;
    ss.iNumDraw = 0;
    draw();
    EXPECT_EQ(sectionsDrawn(), c.drawn) << c.r.iStart << " " << c.r.iSkip;
    EXPECT_FLOAT_EQ(range.rWetSurRange, expectedSurface(c.members)) << c.r.iStart << " " << c.r.iSkip;
  }
}

TEST_F(SectionRangeTest, WhiteForwardOfTheWidestSeamBlackAft) {
  ASSERT_EQ(ds.iLocMaxSeamWidth, 320);
  range = {300, 340, 20};
  draw();
  // Each member is drawn in one colour: the first two white, the last black.
  std::vector<int32_t> runs;
  for (const auto& op : surf.ops) {
    if (op.colour != colour::kWhite && op.colour != colour::kBlack) continue;
    if (runs.empty() || runs.back() != op.colour) runs.push_back(op.colour);
  }
  EXPECT_EQ(runs, (std::vector<int32_t>{colour::kWhite, colour::kBlack}));
  EXPECT_EQ(sectionsDrawn(), 3);
}

// ---------------------------------------------------------------- movie

TEST_F(SectionRangeTest, MovieErasesTheFrameThreeBack) {
  const int32_t last = LastMovieStation(ds);
  ASSERT_EQ(last, 499);
  // The frames after their waterline: station p in grey, then, from the
  // fourth frame on, station p - 3 again in the background colour. The
  // first three frames tell how long each station's outline is.
  std::vector<std::vector<swtest::DrawOp>> grey(last + 1);
  int sections = 0;
  for (int16_t p = 1; p <= last; ++p) {
    surf.clear();
    DrawMovieFrame(env, p, 70, kBackground);
    ASSERT_FALSE(surf.ops.empty());
    const swtest::DrawOp& w = surf.ops.front();
    EXPECT_EQ(w.kind, swtest::DrawOp::Line);
    EXPECT_EQ(w.colour, kWaterline);
    EXPECT_EQ(w.a, 0);
    EXPECT_EQ(w.c, 70);
    EXPECT_EQ(w.b, ss.rWaterlineY);
    const size_t erased = p > 3 ? grey[p - 3].size() : 0;
    ASSERT_GT(surf.ops.size(), 1 + erased) << p;
    const size_t own = surf.ops.size() - 1 - erased;
    grey[p].assign(surf.ops.begin() + 1, surf.ops.begin() + 1 + static_cast<std::ptrdiff_t>(own));
    ++sections;
    int greyOps = 0;
    for (const auto& op : grey[p]) greyOps += op.colour == colour::kGrey;
    EXPECT_GT(greyOps, 0) << p;
    if (p <= 3) continue;
    ++sections;
    // The erase retraces the outline of station p - 3 exactly, so the three
    // latest stations stay on the picture. (A section whose area is too
    // large for its frame is drawn red whatever colour it is given, and
    // stays.)
    const std::vector<swtest::DrawOp>& back = grey[p - 3];
    for (size_t i = 0; i < erased; ++i) {
      const swtest::DrawOp& op = surf.ops[1 + own + i];
      EXPECT_EQ(op.colour, back[i].colour == colour::kGrey ? kBackground : back[i].colour) << p;
      EXPECT_EQ(op.kind, back[i].kind);
      EXPECT_EQ(op.a, back[i].a);
      EXPECT_EQ(op.b, back[i].b);
      EXPECT_EQ(op.c, back[i].c);
      EXPECT_EQ(op.d, back[i].d);
    }
  }
  EXPECT_EQ(sections, 2 * (ds.iLength - 1) - 3);
  EXPECT_EQ(ds.bMovieMode, 1);
}

TEST_F(SectionRangeTest, ShortHullsHaveFewOrNoFrames) {
  ds.iLength = 1;
  EXPECT_EQ(LastMovieStation(ds), 0);
  ds.iLength = 0;
  EXPECT_EQ(LastMovieStation(ds), -1);
  // The shortest 16-bit length does not wrap round to the longest movie.
  ds.iLength = -32768;
  EXPECT_EQ(LastMovieStation(ds), -32769);
  ds.iLength = 32767;
  EXPECT_EQ(LastMovieStation(ds), 32766);
}

TEST_F(SectionRangeTest, PositionAfterTheMovie) {
  struct Case {
    float current;
    int16_t remembered;
    float expected;
  } cases[] = {{150, 0, 150}, {500, 200, 500}, {-1, 200, 200}, {0, 200, 200}, {-1, 0, 320}, {0, 0, 320}};
  for (const Case& c : cases) {
    ds.iXSPosition = c.remembered;
    EXPECT_EQ(PositionAfterMovie(ds, c.current), c.expected) << c.current << " " << c.remembered;
  }
}

}  // namespace
