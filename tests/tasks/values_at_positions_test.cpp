// The values at positions: the file line by line, the stations it visits,
// its rounding, and the button's refusals and failures.
#include "plans/values_at_positions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "support/print_fixture.h"
#include "support/test_files.h"

using namespace sw;
namespace fs = std::filesystem;

namespace {

// Checks the text of the values file against rows worked out straight from the design's curves,
// then the command that writes that text to disk. A test selects a start, a stop and a step, and
// the text is built from ds and ps. Building it also changes ps, which keeps the last station and
// its rounded values, and some tests read those afterwards. The writing tests run in a fresh
// folder and compare the file, the names in the folder and the messages shown.
std::string Q(const std::string& s) { return "\"" + s + "\""; }
std::string R(float v) { return numText(sng(vRound(v, 2))); }

class ValuesAtPositions : public swtest::PrintFixture {
 protected:
  // Builds the text anew on each call, which also rewrites the current position and the section
  // values in ps.
  std::vector<std::string> lines() { return swtest::splitCrLf(ValuesAtPositionsText(ds, ps, kName)); }
  // The rows after the ten header lines.
  std::vector<std::string> rows() {
    const std::vector<std::string> all = lines();
    EXPECT_GE(all.size(), 10u);
    return {all.begin() + 10, all.end()};
  }
  // The row the curves give at a station.
  std::string expectedRow(float s) {
    const float depth = rDepthAtPoint(ds, s);
    // The curves give half widths, and these are doubled before rounding so that the rounding
    // error is not doubled too: 1.234 gives 2.47, where rounding first would give 2.46.
    return numText(s) + "," + R(depth) + "," + R(rSeamHeightAtPoint(ds, s)) + "," +
           R(rDeckHeightAtPoint(ds, s)) + "," + R(2 * rWaterlineHalfWidthAtPoint(ds, s)) + "," +
           R(2 * rSeamHalfWidthAtPoint(ds, s)) + "," + R(rAreaAtPoint(ds, s));
  }
  std::vector<std::string> files() const { return folder_.names(); }

  static constexpr const char* kName = "261226_0905_Generic Values";
  swtest::InFreshFolder folder_{"sw_values_"};
  // Must stay below folder_, since members are initialised in the order they are declared and this
  // one reads its path.
  const fs::path dir_ = folder_.path();
};

TEST_F(ValuesAtPositions, HeaderLines) {
  select(320, 320, 0);
  const std::vector<std::string> L = lines();
  // One station gives ten header lines and one row. The assertion stops the test before the first
  // ten lines are copied from a shorter list.
  ASSERT_EQ(L.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(L.begin(), L.begin() + 10),
            (std::vector<std::string>{
                Q("VALUES AT POSITION"),
                Q(std::string("File Name: ") + kName),
                Q("Comma-Delimited File"),
                Q("Created: 12/26/26  09:05"),
                Q("KayakName: Generic"),
                Q("All values expressed in metric units (cm)"),
                Q("Positions expressed as distances from the bow of the boat"),
                Q("Heights expressed as distances from the waterline"),
                Q(""),
                Q("Position") + "," + Q("Depth") + "," + Q("Seam Height") + "," + Q("Peak Height") + "," +
                    Q("Waterline Width") + "," + Q("Seam Width") + "," + Q("Underwater Area"),
            }));
}

TEST_F(ValuesAtPositions, RowsOfTheSelection) {
  // A step of 0 gives just the start and the stop, and equal ends give a single row. From 100 to
  // 330 by 100 the count reaches 300, so 330 follows as a shorter last step.
  struct Case {
    int16_t start, stop, skip;
    std::vector<float> stations;
  } cases[] = {
      {100, 330, 100, {100, 200, 300, 330}},  // the stop comes last when the count misses it
      {100, 300, 100, {100, 200, 300}},
      {250, 250, 40, {250}},
      {100, 300, 0, {100, 300}},
      {0, 500, 250, {0, 250, 500}},  // both tips
  };
  for (const Case& c : cases) {
    select(c.start, c.stop, c.skip);
    const std::vector<std::string> got = rows();
    std::vector<std::string> expected;
    for (float s : c.stations) expected.push_back(expectedRow(s));
    EXPECT_EQ(got, expected) << c.start << " " << c.stop << " " << c.skip;
  }
}

TEST_F(ValuesAtPositions, AStationPastTheSternIsWrittenAtTheLength) {
  // The boat is 500 long, so the stop of 600 is brought back to 500, both in the row and in the
  // position kept in ps.
  select(400, 600, 0);
  EXPECT_EQ(rows(), (std::vector<std::string>{expectedRow(400), expectedRow(500)}));
  EXPECT_EQ(ps.rCurPosition, 500);
}

TEST_F(ValuesAtPositions, RoundsHalfUpToTwoDecimals) {
  // The keel is at its deepest at its own station.
  select(ds.iLocMaxDepth, ds.iLocMaxDepth, 0);
  for (const auto& [depth, text] : {std::pair{12.345f, "12.35"}, std::pair{12.344f, "12.34"}}) {
    ds.rMaxDepth = depth;
    // The curve has to return the depth unchanged here, or the text below would not show the
    // rounding alone.
    ASSERT_EQ(rDepthAtPoint(ds, ds.iLocMaxDepth), depth);
    const std::vector<std::string> r = rows();
    ASSERT_EQ(r.size(), 1u);
    // The search starts at index 4, just past the comma after "270", so it finds the second comma
    // and the piece compared is station and depth, as in "270,12.35".
    EXPECT_EQ(r[0].substr(0, r[0].find(',', 4)), "270," + std::string(text));
    // The rounded values stay in the print screen's record.
    EXPECT_EQ(ps.ss.rDepth, sng(vRound(depth, 2)));
  }
}

TEST_F(ValuesAtPositions, TheRecordKeepsTheLastRowRounded) {
  select(100, 200, 0);
  // Called only for what it leaves in ps; the returned rows are not needed.
  rows();
  EXPECT_EQ(ps.rCurPosition, 200);
  EXPECT_EQ(ps.ss.rSeamWidth, sng(vRound(2 * rSeamHalfWidthAtPoint(ds, 200), 2)));
  EXPECT_EQ(ps.ss.rArea, sng(vRound(rAreaAtPoint(ds, 200), 2)));
  EXPECT_EQ(ps.ss.rPeakHt, sng(vRound(rDeckHeightAtPoint(ds, 200), 2)));
}

TEST_F(ValuesAtPositions, ThePrintScaleChangesNothing) {
  select(100, 330, 100);
  const std::string lifeSize = ValuesAtPositionsText(ds, ps, kName);
  ps.iScale = 10;
  EXPECT_EQ(ValuesAtPositionsText(ds, ps, kName), lifeSize);
}

// ---------------------------------------------------------------- the button

TEST_F(ValuesAtPositions, WritesTheFileAndSaysSo) {
  select(100, 330, 100);
  // An older file of the same name is replaced.
  swtest::writeAll(dir_ / kName, "old");
  ASSERT_TRUE(WriteValuesAtPositions(ds, ps));
  // The folder holds this one name afterwards, so the write leaves no second file beside it.
  EXPECT_EQ(files(), std::vector<std::string>{kName});
  EXPECT_EQ(swtest::readAll(dir_ / kName), ValuesAtPositionsText(ds, ps, kName));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{std::string("Data on this kayak saved as a "
                                                                       "Comma-delimited file ") +
                                                           kName + ". It may be examined with Excel or Word."});
}

TEST_F(ValuesAtPositions, NoSelectionWritesNothing) {
  // A selection of -1 counts as none, and the command stops with its message before a file is
  // made.
  select(-1, -1, -1);
  EXPECT_FALSE(WriteValuesAtPositions(ds, ps));
  EXPECT_TRUE(files().empty());
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"No cross-section has been selected for printing"});
}

TEST_F(ValuesAtPositions, AFileThatCannotBeWrittenIsReported) {
  select(320, 320, 0);
  // A folder in the way of the file.
  fs::create_directory(dir_ / kName);
  EXPECT_FALSE(WriteValuesAtPositions(ds, ps));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{std::string("The file ") + kName +
                                                           " could not be written. No values were saved."});
}

TEST_F(ValuesAtPositions, TheNameIsMadeSafe) {
  ds.sKayakName = "../Sea/Kayak";
  // The slashes become underscores while the dots stay, so the name cannot lead into another
  // folder.
  EXPECT_EQ(ValuesFileName(ds), "261226_0905_.._Sea_Kayak Values");
}

}  // namespace
