// The drag-spreadsheet values and the line to paste, without the screen.
#include "workbench/drag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "support/section_fixture.h"
#include "workbench/wetted_surface.h"

namespace {

using namespace sw;

// Starts with one empty item, so a line with n tabs gives n + 1 items. Blank fields keep their
// place, also at the end of the line.
std::vector<std::string> items(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t') out.emplace_back();
    else out.back().push_back(c);
  }
  return out;
}

// The half angle at distance v inside the waterline, as the spreadsheet
// wants it.
std::string angleAt(DesignState& ds, double station, double v) {
  const float h = rWaterlineHalfWidthAtPoint(ds, sng(station));
  // The angle is taken from the half width over the distance. A half width of 20 cm found 100 cm
  // in gives arctan 0.2, or 11.3 degrees.
  return numText(vRound(sng(arcTangent(h / v) * 180 / kPi), 1));
}

// The Generic design after the drag run of the cross-section screen.
class DragTest : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(35, 40);
    SectionEnv env{ds, ss, ctx, surf};
    RunDragSum(env);
  }
};

TEST_F(DragTest, LineOfTheGenericDesignItemByItem) {
  const DragTexts t = DragSpreadsheet(ds);
  ASSERT_EQ(vRound(ds.rWetSurface, 0), 20585);
  float cp = 0;
  ASSERT_TRUE(PrismaticCoefficient(ds, cp));
  // Lengths in feet are cm / 30.48, so the waterline from 20 to 495 gives 475 cm and 15.584.
  // Adding 0.5 before vbInt rounds to the nearest: the surface to thousandths of a square foot,
  // the displacement to whole pounds.
  const std::vector<std::string> want = {
      "Generic",
      "15.584",  // 475 cm
      "0",
      "1.739",  // 53 cm
      "0.459",  // 14 cm
      numText(vbInt(1000.0 * ds.rWetSurface / 929.0304 + 0.5) / 1000),
      numText(vRound(cp, 3)),
      numText(vbInt(ds.rVolume / 1000.0 * 2.204623 + 0.5)),
      angleAt(ds, 20 + 100, 100),
      angleAt(ds, 495 - 100, 100),
      numText(vRound(sng((ds.rCenterOfBuoyancy - 20) * 100.0 / 475), 1)),
      "0",
      "16.404",  // 500 cm
      "1.903",   // 58 cm
  };
  EXPECT_EQ(items(t.glue), want);
  EXPECT_EQ(std::count(t.glue.begin(), t.glue.end(), '\t'), 13);
  // A line break would split the paste over two spreadsheet rows.
  EXPECT_EQ(t.glue.find_first_of("\r\n"), std::string::npos);
  // Pins the computed expectation to a literal, so the formula above is checked too.
  EXPECT_EQ(want[5], "22.158");  // 20585 cm²

  // The boxes and labels show the same values.
  EXPECT_EQ(t.totalWetSur, "20585");
  EXPECT_EQ(t.wetSqrFt, want[5]);
  EXPECT_EQ(t.pellary[0], "475");
  EXPECT_EQ(t.pellary[1], "53");
  EXPECT_EQ(t.pellary[2], want[6]);
  EXPECT_EQ(t.pellary[3], "500");
  EXPECT_EQ(t.pellary[4], "58");
  EXPECT_EQ(t.pellary[5], "14");
  // The indexes of feet and pellary differ, as the prismatic coefficient in pellary[2] has no
  // length in feet: 500 cm is pellary[3] but feet[2], 14 cm is pellary[5] but feet[4].
  EXPECT_EQ(t.feet[2], "16.404");
  EXPECT_EQ(t.feet[4], "0.459");
  EXPECT_EQ(t.displacement, want[7]);
  EXPECT_EQ(t.halfAngleEntry, want[8]);
  EXPECT_EQ(t.halfAngleExit, want[9]);
  EXPECT_EQ(t.cobPercent, want[10]);
}

TEST_F(DragTest, HalfAnglesAreMeasuredAHundredOrAThirdOfTheLengthIn) {
  struct Case {
    int16_t length;
    double v;
  };
  // The distance is 100 cm from a length of 300 up, and below that a third without its fraction:
  // 299 / 3 = 99.67 gives 99.
  for (const Case c : {Case{500, 100}, Case{300, 100}, Case{299, 99}, Case{240, 80}}) {
    ds.iLength = c.length;
    ds.iEnter = 10;
    ds.iLeave = static_cast<int16_t>(c.length - 10);
    // 20 cm shorter than the hull. At length 300 this is 280, yet 100 is still expected, so the
    // limit goes by iLength.
    ds.iWaterlineLength = static_cast<int16_t>(ds.iLeave - ds.iEnter);
    ds.iLocMaxWatWidth = static_cast<int16_t>(c.length / 2);
    ds.rLocMaxArea = c.length / 2.0f;
    const DragTexts t = DragSpreadsheet(ds);
    EXPECT_EQ(t.halfAngleEntry, angleAt(ds, ds.iEnter + c.v, c.v)) << c.length;
    EXPECT_EQ(t.halfAngleExit, angleAt(ds, ds.iLeave - c.v, c.v)) << c.length;
    // Not measured at another distance.
    EXPECT_NE(t.halfAngleEntry, angleAt(ds, ds.iEnter + c.v / 2, c.v / 2)) << c.length;
  }
}

TEST_F(DragTest, CentreOfBuoyancyInTheMiddleIsFiftyPercent) {
  // A curve of areas symmetric about the middle of the waterline.
  ds.rLocMaxArea = (ds.iEnter + ds.iLeave) / 2.0f;
  // With equal values on both sides, the centre falls midway between entry and exit.
  ds.rAs = ds.rAb;
  ds.rAms = ds.rAmb;
  const DragTexts t = DragSpreadsheet(ds);
  EXPECT_EQ(t.cobPercent, "50");
  EXPECT_EQ(items(t.glue)[10], "50");
}

TEST_F(DragTest, OneSquareFootOfWettedSurface) {
  // The factor itself: 1000 * 1 + 0.5 is cut to 1000, then divided by 1000 to read "1".
  ds.rWetSurface = 929.0304f;
  const DragTexts t = DragSpreadsheet(ds);
  EXPECT_EQ(t.wetSqrFt, "1");
  EXPECT_EQ(items(t.glue)[5], "1");
  EXPECT_EQ(t.totalWetSur, "929");
}

TEST_F(DragTest, QuotientsWithoutADivisorReadNotAvailable) {
  ds.rMaxArea = 0;
  DragTexts t = DragSpreadsheet(ds);
  EXPECT_EQ(t.pellary[2], "NA");
  EXPECT_EQ(items(t.glue)[6], "NA");

  // An entry at the exit: no waterline for the prism or the centre.
  SetGenericDefaults(ds);
  // A waterline of no length leaves both quotients without a divisor.
  ds.iEnter = ds.iLeave;
  t = DragSpreadsheet(ds);
  EXPECT_EQ(t.pellary[2], "NA");
  EXPECT_EQ(t.cobPercent, "NA");
  const std::vector<std::string> line = items(t.glue);
  // "NA" must fill its place, or the later items would shift columns.
  ASSERT_EQ(line.size(), 14u);
  EXPECT_EQ(line[2], "0");
  EXPECT_EQ(line[11], "0");
  for (const std::string& item : line) {
    EXPECT_EQ(item.find("nan"), std::string::npos) << item;
    EXPECT_EQ(item.find("inf"), std::string::npos) << item;
  }
}

TEST_F(DragTest, DesignNameStaysOneItem) {
  // A raw tab would add an item. Tab, CR and LF each become one blank, hence the two at the end.
  ds.sKayakName = "Sea\tRover\r\n";
  const std::vector<std::string> line = items(DragSpreadsheet(ds).glue);
  ASSERT_EQ(line.size(), 14u);
  EXPECT_EQ(line[0], "Sea Rover  ");
  // Only the pasted text changes, not the stored name.
  EXPECT_EQ(ds.sKayakName, "Sea\tRover\r\n");
}

}  // namespace
