#include "section/which_bottom.h"

#include <gtest/gtest.h>

namespace {

using namespace sw;

TEST(WhichBottomText, PrefixesTheLabelsText) {
  SectionContext ctx;
  ctx.lblWhichBottom = "anything at all";
  EXPECT_EQ(sWhichBottomText(ctx, 4), "anything at all 4 Chord: true diagonal, maximum curve LESS");
  EXPECT_EQ(ctx.lblWhichBottom, "anything at all");
  ctx.lblWhichBottom = "";
  EXPECT_EQ(sWhichBottomText(ctx, -5), " -5 Water angle too small to reach depth");
}

TEST(WhichBottomText, TwelveIsTheQuadrangleHere) {
  SectionContext ctx;
  ctx.lblWhichBottom = "7";
  EXPECT_EQ(sWhichBottomText(ctx, 12), "7 12 Perfect quadrangle");
  EXPECT_EQ(WhichBottomDisplayText(12, false), "12 Perfect rectangle");
  EXPECT_EQ(WhichBottomDisplayText(12, true), "12 Perfect quadrangle");
}

TEST(WhichBottomText, CodesWithoutText) {
  SectionContext ctx;
  ctx.lblWhichBottom = "9";
  for (int16_t code : {-4, -2, -3, -6, 14, 32767}) {
    EXPECT_EQ(sWhichBottomText(ctx, code), "") << code;
    EXPECT_EQ(WhichBottomDisplayText(code, false), "") << code;
  }
}

// Every display text begins with its own code number.
TEST(WhichBottomText, TextsStartWithTheirCode) {
  for (int16_t code : {-5, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
    for (bool limits : {false, true}) {
      const std::string t = WhichBottomDisplayText(code, limits);
      EXPECT_EQ(t.rfind(std::to_string(code) + " ", 0), 0u) << t;
    }
  }
  EXPECT_EQ(WhichBottomDisplayText(0, false), "0 No underwater area");
  EXPECT_EQ(WhichBottomDisplayText(6, false), "6 Straight true diagonal =");
  EXPECT_EQ(WhichBottomDisplayText(13, false), "13 Area too large");
  EXPECT_EQ(WhichBottomDisplayText(-1, true), "-1 Keel area matches underwater area");
}

}  // namespace
