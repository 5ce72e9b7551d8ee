#include <gtest/gtest.h>

#include "model/design_state.h"
#include "model/numeric.h"
#include "shapes/deck.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"
#include "support/section_fixture.h"

namespace {

using swtest::DrawOp;

class DeckDispatch : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(50, 40);
    ss.rDepth = 12;
    ss.rSeamHt = 16, ss.rSeamWidth = 56, ss.rPeakHt = 26;
    ss.rPosition = 100;
  }
  swtest::RecordingSurface Draw() {
    swtest::RecordingSurface surf;
    sw::SectionEnv e{ds, ss, ctx, surf};
    sw::DrawDeck(e, ss.rSeamHt, ss.rSeamWidth, ss.rPeakHt, sw::colour::kGrey);
    return surf;
  }
};

TEST_F(DeckDispatch, CountsEveryCallAndDrawsOnlyWithShowDeck) {
  ss.iNumDraw = 6;
  EXPECT_EQ(Draw().ops.size(), 93u);  // the semi-ellipse and its peak mark
  EXPECT_EQ(ss.iNumDraw, 7);
  EXPECT_EQ(ctx.lblNumDraw, "7");
  ctx.chkDeck = 0;
  EXPECT_TRUE(Draw().ops.empty());
  EXPECT_EQ(ss.iNumDraw, 8);
  EXPECT_EQ(ctx.lblNumDraw, "8");
  // Past the 16-bit range the count wraps round and goes on.
  ss.iNumDraw = 32767;
  Draw();
  EXPECT_EQ(ss.iNumDraw, -32768);
  EXPECT_EQ(ctx.lblNumDraw, "-32768");
  Draw();
  EXPECT_EQ(ctx.lblNumDraw, "-32767");
}

TEST_F(DeckDispatch, FamilyByDeckShape) {
  struct Case {
    int16_t shape;
    size_t ops;
    DrawOp::Kind first;
  } cases[] = {{0, 93, DrawOp::Line}, {1, 3, DrawOp::Arc}, {2, 43, DrawOp::Line}};
  for (const auto& c : cases) {
    ds.iDeckShape = c.shape;
    const auto surf = Draw();
    ASSERT_EQ(surf.ops.size(), c.ops) << c.shape;
    EXPECT_EQ(surf.ops[0].kind, c.first);
    for (const auto& o : surf.ops) EXPECT_EQ(o.colour, sw::colour::kGrey);
  }
  for (int16_t shape : {-1, 3, 7}) {
    ds.iDeckShape = shape;
    EXPECT_TRUE(Draw().ops.empty()) << shape;
    swtest::RecordingSurface paper(true);
    sw::SectionEnv e{ds, ss, ctx, paper};
    sw::PrintDeck(e, 16, 56, 26, 100, 0, 100);
    EXPECT_TRUE(paper.ops.empty()) << shape;
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(DeckDispatch, StationIsThePositionRoundedDown) {
  // A hatch at 76 reaches 35: it acts at station 42 (no peak mark) but not
  // at 41 (mark).
  ds.iHatch1Pos = 76, ds.rHatch1Ht = 30, ds.rHatch1Radius = 20;
  struct Case {
    float position;
    bool mark;
  } cases[] = {{41.99995f, false}, {42.0f, false}, {41.5f, true}, {41.0f, true}};
  for (const auto& c : cases) {
    ss.rPosition = c.position;
    EXPECT_EQ(Draw().ops.size(), c.mark ? 183u : 182u) << c.position;
  }
}

TEST_F(DeckDispatch, PrinterUsesThePrintPositionAndBlack) {
  // A shallow skirt (20 degrees) with a reach of 35 that lifts the deck at 42.
  ds.iHatch1Pos = 76, ds.rHatch1Ht = 40, ds.rHatch1Radius = 7;
  ds.rHatch1Slope = sw::sng(sw::kPi / 9);
  ss.rHatchHt[0] = 40;
  for (int16_t shape : {0, 1, 2}) {
    ds.iDeckShape = shape;
    swtest::RecordingSurface at42(true), at41(true);
    sw::SectionEnv e42{ds, ss, ctx, at42}, e41{ds, ss, ctx, at41};
    // The station argument is not used; the print position decides.
    sw::PrintDeck(e42, 16, 56, 26, 41, sw::colour::kYellow, 41.99995f);
    sw::PrintDeck(e41, 16, 56, 26, 42, sw::colour::kYellow, 41.5f);
    ASSERT_FALSE(at42.ops.empty());
    for (const auto& o : at42.ops) EXPECT_EQ(o.colour, sw::colour::kBlack) << shape;
    bool differs = at42.ops.size() != at41.ops.size();
    for (size_t i = 0; !differs && i < at42.ops.size(); ++i) differs = at42.ops[i].d != at41.ops[i].d;
    // The hatch acts at 42 only; the arched deck never sees it.
    EXPECT_EQ(differs, shape != 1) << shape;
  }
  EXPECT_EQ(ss.iNumDraw, 0);  // the printer keeps no redraw count
}

}  // namespace
