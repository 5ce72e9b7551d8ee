/*
 * Pins the wording that describes each bottom case code. WhichBottomDisplayText turns a code into
 * its text, with a flag that matters only for code 12, and sWhichBottomText puts the label's
 * current text and a space in front of it. The tests compare whole strings, so a change of wording
 * has to be made here too.
 */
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

// The label's "7" is plain text and is not read as a code. sWhichBottomText has no limits flag and
// gives the quadrangle wording, which WhichBottomDisplayText gives only when the flag is true.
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
  // The codes with a text have gaps below zero: -5 and -1 have one, those between them do not. For
  // such a code the label's "9" is dropped as well.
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
      // Searching from position 0 only makes this a starts-with test. The added space keeps code 1
      // from matching a text that begins with 12.
      EXPECT_EQ(t.rfind(std::to_string(code) + " ", 0), 0u) << t;
    }
  }
  EXPECT_EQ(WhichBottomDisplayText(0, false), "0 No underwater area");
  EXPECT_EQ(WhichBottomDisplayText(6, false), "6 Straight true diagonal =");
  EXPECT_EQ(WhichBottomDisplayText(13, false), "13 Area too large");
  EXPECT_EQ(WhichBottomDisplayText(-1, true), "-1 Keel area matches underwater area");
}

// The case label shows these texts exactly, in both forms of code 12.
TEST(WhichBottomText, EveryTextToTheCharacter) {
  // Code 12 has no row because its text depends on the flag, while each row here must read the
  // same with it on or off.
  const struct {
    int16_t code;
    const char* text;
  } rows[] = {
      {-5, "-5 Water angle too small to reach depth"},
      {-1, "-1 Keel area matches underwater area"},
      {0, "0 No underwater area"},
      {1, "1 Chord: small corner diagonal LESS"},
      {2, "2 Chord: maximum corner diagonal LESS"},
      {3, "3 Chord: lesser diagonal LESS"},
      {4, "4 Chord: true diagonal, maximum curve LESS"},
      {5, "5 Chord: true diagonal LESS"},
      {6, "6 Straight true diagonal ="},
      {7, "7 Chord: true diagonal MORE"},
      {8, "8 Chord: true diagonal, maximum curve MORE"},
      {9, "9 Chord: lesser diagonal MORE"},
      {10, "10 Chord: maximum corner diagonal MORE"},
      {11, "11 Chord: small corner diagonal MORE"},
      {13, "13 Area too large"},
  };
  SectionContext ctx;
  ctx.lblWhichBottom = "3";
  for (const auto& r : rows) {
    EXPECT_EQ(WhichBottomDisplayText(r.code, false), r.text);
    EXPECT_EQ(WhichBottomDisplayText(r.code, true), r.text);
    // The prefix is added even when it equals the code, so code 3 gives "3 3 Chord: lesser
    // diagonal LESS".
    EXPECT_EQ(sWhichBottomText(ctx, r.code), std::string("3 ") + r.text);
  }
}

}  // namespace
