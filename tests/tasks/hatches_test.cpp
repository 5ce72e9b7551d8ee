// The hatch screen's rules without the screen: the opening texts, the box
// commits and "Clear", the plan outline, and the check of the hatches on
// leaving.
#include "views/hatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "model/colours.h"
#include "support/design_fixture.h"

using namespace sw;

namespace {

class Hatches : public swtest::DesignFixture {
 protected:
  std::vector<std::string> messages() const { return svc.messages.texts(); }
  // A hull as wide at every station as `width` (the ends included).
  void straightSeam(float width) {
    ds.rMaxSeamWidth = width;
    ds.rMinSeamWidth = width;
  }
  void setHatch(int k, int16_t pos, float radius, float ht) {
    HatchFields h = HatchRecord(ds, k);
    h.pos = pos;
    h.radius = radius;
    h.ht = ht;
  }
  // A height that the seam and deck checks at the station leave alone.
  float fittingHeight(int16_t station) {
    const float s = rSeamHeightAtPoint(ds, station);
    const float d = rDeckHeightAtPoint(ds, station);
    EXPECT_GE(2 * d, s + 2) << "the deck at " << station << " leaves no room for a hatch";
    return s + 1.5f;
  }
};

// ---------------------------------------------------------------- boxes

TEST_F(Hatches, DiameterBoxRules) {
  // Generic: the seam is 58 cm wide.
  struct Case {
    std::string typed;
    float radius;
    std::string box;
    bool message;
  } cases[] = {
      {"58", 28.5f, "57", true},     // equal to the width: width - 1
      {"70", 28.5f, "57", true},
      {"57.9", 28.95f, "57.9", false},
      {"17.5", 8.75f, "17.5", false},
      {"0", 0, "", false},           // no size: box and label blank
      {"", 0, "", false},
      {".", 0, "", false},           // not a number: counts as blank
      {"1.2.", 0, "", false},
  };
  for (const Case& c : cases) {
    ds.rHatch2Radius = 5;
    svc.messages.shown.clear();
    std::string box = c.typed, feet = "old";
    CommitHatchDiameter(ds, 2, box, feet);
    EXPECT_FLOAT_EQ(ds.rHatch2Radius, c.radius) << c.typed;
    EXPECT_EQ(box, c.box) << c.typed;
    EXPECT_EQ(feet, c.radius == 0 ? "" : vFeetInches(ds, 2 * c.radius)) << c.typed;
    EXPECT_EQ(messages(), c.message ? std::vector<std::string>{"Diameter of the hatch has to be less than the "
                                                               "width of the boat (58 cm)"}
                                    : std::vector<std::string>{})
        << c.typed;
  }
  EXPECT_EQ(ds.rHatch1Radius, 0);
  EXPECT_EQ(ds.rHatch3Radius, 0);
}

TEST_F(Hatches, DiameterOfAHullNarrowerThanOneCentimetreIsNone) {
  ds.rMaxSeamWidth = 0.5f;
  std::string box = "4", feet;
  CommitHatchDiameter(ds, 1, box, feet);
  EXPECT_EQ(ds.rHatch1Radius, 0);
  EXPECT_EQ(box, "");
  EXPECT_EQ(feet, "");
}

TEST_F(Hatches, PositionBoxRules) {
  struct Case {
    std::string typed;
    int16_t pos;
    std::string box;
  } cases[] = {
      {"250", 250, "250"}, {"050", 50, "50"}, {"499", 499, "499"},
      {"500", 0, "0"},  // at the length: no hatch, and the box says so
      {"600", 0, "0"},   {"0", 0, "0"},     {"", 0, ""},
  };
  for (const Case& c : cases) {
    ds.iHatch3Pos = 123;
    std::string box = c.typed;
    CommitHatchPosition(ds, 3, box);
    EXPECT_EQ(ds.iHatch3Pos, c.pos) << c.typed;
    EXPECT_EQ(box, c.box) << c.typed;
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(Hatches, HeightBoxRules) {
  // Generic: the seam is 15 cm high at its lowest.
  const std::string low = "The hatch must be higher than the lowest part of the seam ( 15 cm)";
  const std::string high = "The hatch cannot be higher than 99 cm";
  struct Case {
    std::string typed;
    float ht;
    std::string box;
    std::string message;
  } cases[] = {
      {"15", 16, "16", low},  {"3.5", 16, "16", low}, {"15.01", 15.01f, "15.01", ""},
      {"99", 99, "99", ""},   {"99.5", 99, "99", high}, {"250", 99, "99", high},
      {"0", 0, "", ""},       {"", 0, "", ""},          {".", 0, "", ""},
  };
  for (const Case& c : cases) {
    ds.rHatch1Ht = 40;
    svc.messages.shown.clear();
    std::string box = c.typed;
    CommitHatchHeight(ds, 1, box);
    EXPECT_FLOAT_EQ(ds.rHatch1Ht, c.ht) << c.typed;
    EXPECT_EQ(box, c.box) << c.typed;
    EXPECT_EQ(messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.typed;
  }
}

TEST_F(Hatches, HeightRepairStaysWithinTheBoxLimit) {
  ds.rSeamHtLow = 98.5f;
  std::string box = "60";
  CommitHatchHeight(ds, 2, box);
  EXPECT_EQ(ds.rHatch2Ht, 99);
  EXPECT_EQ(box, "99");
  EXPECT_EQ(messages(),
            std::vector<std::string>{"The hatch must be higher than the lowest part of the seam ( 98.5 cm)"});
}

TEST_F(Hatches, AngleBoxRules) {
  struct Case {
    std::string typed;
    int degrees;
    std::string box;
  } cases[] = {
      {"19", 20, "20"}, {"0", 20, "20"}, {"20", 20, "20"}, {"45", 45, "45"},
      {"85", 85, "85"}, {"86", 85, "85"}, {"99", 85, "85"}, {"", 60, "60"},
  };
  for (const Case& c : cases) {
    ds.rHatch2Slope = 1;
    std::string box = c.typed;
    CommitHatchAngle(ds, 2, box);
    EXPECT_EQ(ds.rHatch2Slope, sng(c.degrees * kDegToRad)) << c.typed;
    EXPECT_EQ(box, c.box) << c.typed;
    EXPECT_EQ(HatchAngleText(ds.rHatch2Slope), c.box) << c.typed;
  }
  // A blank box gives the stored default, which is 60 degrees exactly.
  std::string blank;
  CommitHatchAngle(ds, 3, blank);
  EXPECT_EQ(ds.rHatch3Slope, sng(kPi / 3));
}

TEST_F(Hatches, EveryWholeDegreeOpensAsItself) {
  for (int a = 20; a <= 85; ++a) EXPECT_EQ(HatchAngleText(sng(a * kDegToRad)), std::to_string(a));
  EXPECT_EQ(HatchAngleText(sng(kPi / 3)), "60");
}

TEST_F(Hatches, OpeningTexts) {
  // Generic hatches: none, at the default angle.
  for (int k = 1; k <= 3; ++k) {
    const HatchTexts t = HatchOpeningTexts(ds, k);
    EXPECT_EQ(t.dia + t.feet + t.pos + t.ht, "") << k;
    EXPECT_EQ(t.ang, "60") << k;
  }
  // A height without a radius does not show; a radius shows its height even
  // when that is 0.
  setHatch(1, 0, 0, 30);
  setHatch(2, 200, 8.75f, 0);
  ds.rHatch2Slope = sng(45 * kDegToRad);
  EXPECT_EQ(HatchOpeningTexts(ds, 1).ht, "");
  const HatchTexts t = HatchOpeningTexts(ds, 2);
  EXPECT_EQ(t.dia, "17.5");
  EXPECT_EQ(t.feet, vFeetInches(ds, 17.5));
  EXPECT_EQ(t.pos, "200");
  EXPECT_EQ(t.ht, "0");
  EXPECT_EQ(t.ang, "45");
}

TEST_F(Hatches, ClearLeavesTheDefaultAngleAndOpensBlank) {
  setHatch(2, 200, 10, 30);
  ds.rHatch2Slope = sng(30 * kDegToRad);
  setHatch(3, 400, 12, 31);
  const HatchTexts cleared = ClearHatch(ds, 2);
  EXPECT_EQ(ds.iHatch2Pos, 0);
  EXPECT_EQ(ds.rHatch2Radius, 0);
  EXPECT_EQ(ds.rHatch2Ht, 0);
  EXPECT_EQ(ds.rHatch2Slope, sng(kPi / 3));
  EXPECT_EQ(cleared.ang, "60");
  EXPECT_EQ(cleared.dia + cleared.feet + cleared.pos + cleared.ht, "");
  const HatchTexts reopened = HatchOpeningTexts(ds, 2);
  EXPECT_EQ(reopened.ang, "60");
  EXPECT_EQ(reopened.dia + reopened.feet + reopened.pos + reopened.ht, "");
  EXPECT_EQ(ds.iHatch3Pos, 400);
}

// ---------------------------------------------------------------- picture

TEST_F(Hatches, OutlineRunsFromTheTipsToTheWidestPointOnBothSides) {
  ds.rMinSeamWidth = 4;
  const double mid = 60;
  const std::vector<PlanLine> lines = HatchOutlineLines(ds, mid, 58, 320, colour::kBlack);
  // A tick and 91 points on each side, per quarter.
  ASSERT_EQ(lines.size(), 2u * (1 + 2 * 91));
  const PlanLine& bowTick = lines[0];
  EXPECT_EQ(bowTick.colour, colour::kMagenta);
  EXPECT_FLOAT_EQ(bowTick.x1, 0);
  EXPECT_FLOAT_EQ(bowTick.x2, 0);
  EXPECT_FLOAT_EQ(bowTick.y1, 58);
  EXPECT_FLOAT_EQ(bowTick.y2, 62);
  // The bow quarter ends at the widest point, both halves.
  const PlanLine& bowLow = lines[1 + 2 * 90];
  const PlanLine& bowUp = lines[2 + 2 * 90];
  EXPECT_EQ(bowLow.colour, colour::kBlack);
  EXPECT_FLOAT_EQ(bowLow.x2, 320);
  EXPECT_FLOAT_EQ(bowLow.y2, 89);
  EXPECT_FLOAT_EQ(bowUp.y2, 31);
  const PlanLine& sternTick = lines[1 + 2 * 91];
  EXPECT_EQ(sternTick.colour, colour::kMagenta);
  EXPECT_FLOAT_EQ(sternTick.x1, 500);
  EXPECT_FLOAT_EQ(lines.back().x2, 320);
  EXPECT_FLOAT_EQ(lines.back().y2, 31);
  // Away from the tips (where the curve function holds the tip width) the
  // outline is the seam's own half width.
  for (const PlanLine& l : lines) {
    if (l.colour != colour::kBlack || l.y2 < mid || l.x2 < 1 || l.x2 > 499) continue;
    EXPECT_NEAR(l.y2 - mid, rSeamHalfWidthAtPoint(ds, l.x2), 0.01) << l.x2;
  }
}

TEST_F(Hatches, CircleOnlyWithARadiusStrictlyInsideTheHull) {
  EXPECT_TRUE(HatchCircleShown(ds, 1, 10));
  EXPECT_TRUE(HatchCircleShown(ds, 499, 10));
  EXPECT_FALSE(HatchCircleShown(ds, 0, 10));
  EXPECT_FALSE(HatchCircleShown(ds, 500, 10));
  EXPECT_FALSE(HatchCircleShown(ds, -5, 10));
  EXPECT_FALSE(HatchCircleShown(ds, 250, 0));
  EXPECT_EQ(HatchPictureWidth(ds), 502);
}

// ---------------------------------------------------------------- leaving

TEST_F(Hatches, HullTooNarrowDropsTheHatchSilently) {
  for (const auto& [width, kept] : {std::pair{7.8f, false}, std::pair{8.0f, true}}) {
    straightSeam(width);
    setHatch(1, 250, 2, fittingHeight(250));
    ds.rHatch1Slope = 1;
    svc.messages.shown.clear();
    ValidateHatches(ds);
    if (kept) {
      EXPECT_EQ(ds.iHatch1Pos, 250);
      EXPECT_EQ(ds.rHatch1Radius, 2);
    } else {
      EXPECT_EQ(ds.iHatch1Pos, 0);
      // The rest of the record stays for when a station is typed again.
      EXPECT_EQ(ds.rHatch1Radius, 2);
      EXPECT_EQ(ds.rHatch1Ht, fittingHeight(250));
      EXPECT_EQ(ds.rHatch1Slope, 1);
    }
    EXPECT_TRUE(messages().empty()) << width;
  }
}

TEST_F(Hatches, BareStationGetsASizeAndAHeightInOneMessage) {
  setHatch(1, 300, 0, 0);
  const float s = rSeamHeightAtPoint(ds, 300);
  ValidateHatches(ds);
  EXPECT_EQ(ds.iHatch1Pos, 300);
  EXPECT_EQ(ds.rHatch1Radius, 2);
  EXPECT_EQ(ds.rHatch1Ht, sng(s + 1.0));
  EXPECT_EQ(messages(),
            std::vector<std::string>{"Had to increase hatch 1 diameter. Had to increase hatch 1 height. "});
}

TEST_F(Hatches, RadiusAndHeightFittedToTheHull) {
  straightSeam(40);
  setHatch(2, 250, 30, fittingHeight(250));
  const float d = rDeckHeightAtPoint(ds, 300);
  setHatch(3, 300, 5, 2 * d + 10);
  ValidateHatches(ds);
  EXPECT_EQ(ds.rHatch2Radius, 19);
  EXPECT_EQ(ds.rHatch3Ht, sng(2.0 * d));
  EXPECT_EQ(messages(), (std::vector<std::string>{"Had to shrink hatch 2 diameter. ",
                                                  "Had to decrease hatch 3 height. "}));
}

TEST_F(Hatches, HatchesReachingPastTheTipsMoveInside) {
  straightSeam(60);
  struct Case {
    int16_t pos;
    float radius;
    int16_t moved;
    std::string message;
  } cases[] = {
      {490, 15, 484, "Had to move hatch 1 forward. "},
      {5, 10, 11, "Had to move hatch 1 back. "},
      {490, 10, 490, ""},  // reaches the stern tip exactly, not past it
      {11, 10, 11, ""},
  };
  for (const Case& c : cases) {
    setHatch(1, c.pos, c.radius, 0);
    svc.messages.shown.clear();
    ValidateHatches(ds);
    EXPECT_EQ(ds.iHatch1Pos, c.moved) << c.pos;
    // The height note comes first: the hatch had no height.
    std::vector<std::string> expected{"Had to increase hatch 1 height. " + c.message};
    EXPECT_EQ(messages(), expected) << c.pos;
  }
}

TEST_F(Hatches, NoMessageWhenNothingChanges) {
  straightSeam(60);
  setHatch(1, 100, 15, fittingHeight(100));
  setHatch(2, 250, 20, fittingHeight(250));
  setHatch(3, 400, 10, fittingHeight(400));
  ValidateHatches(ds);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(ds.iHatch1Pos, 100);
  EXPECT_EQ(ds.iHatch2Pos, 250);
  EXPECT_EQ(ds.iHatch3Pos, 400);
}

TEST_F(Hatches, OverlappingHatchesAreRemovedInOrder) {
  straightSeam(60);
  // Hatches 1 and 2 of radius 20, hatch 3 of 15.
  struct Case {
    int16_t p1, p2, p3;
    int16_t kept2, kept3;
  } cases[] = {
      {100, 140, 0, 0, 0},      // touching: the later one goes
      {100, 141, 0, 141, 0},
      {140, 100, 0, 0, 0},      // the same from the other side
      {100, 100, 300, 0, 300},  // the same station
      {300, 0, 335, 0, 0},      // hatch 1 against hatch 3
      // Hatch 2 goes for hatch 1, so hatch 3 is not compared with it.
      {100, 135, 170, 0, 170},
      {100, 200, 235, 200, 0},  // hatch 2 against hatch 3
  };
  for (const Case& c : cases) {
    setHatch(1, c.p1, 20, fittingHeight(c.p1));
    setHatch(2, c.p2, 20, c.p2 ? fittingHeight(c.p2) : 0);
    setHatch(3, c.p3, 15, c.p3 ? fittingHeight(c.p3) : 0);
    svc.messages.shown.clear();
    ValidateHatches(ds);
    EXPECT_EQ(ds.iHatch1Pos, c.p1) << c.p1 << " " << c.p2 << " " << c.p3;
    EXPECT_EQ(ds.iHatch2Pos, c.kept2) << c.p1 << " " << c.p2 << " " << c.p3;
    EXPECT_EQ(ds.iHatch3Pos, c.kept3) << c.p1 << " " << c.p2 << " " << c.p3;
    EXPECT_TRUE(messages().empty());
    // A removed hatch keeps its size.
    EXPECT_EQ(ds.rHatch2Radius, 20);
  }
}

}  // namespace
