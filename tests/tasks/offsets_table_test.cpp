// The table of offsets: its three layouts item by item, the stations it
// visits, the heights it samples, and the file it writes.
#include "plans/offsets_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "section/underwater_offset.h"
#include "shapes/deck_bezier.h"
#include "shapes/deck_semi_ellipse.h"
#include "shapes/side_bezier.h"
#include "shapes/side_hollow.h"
#include "support/scripted_services.h"
#include "support/print_fixture.h"
#include "support/test_files.h"

using namespace sw;
namespace fs = std::filesystem;

namespace {

// The file's lines without their CR LF (every line must have one).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "line without CR LF: " << text.substr(at);
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Items of one line (no item of the table holds a comma).
std::vector<std::string> Items(const std::string& line) {
  std::vector<std::string> items;
  std::stringstream in(line);
  std::string item;
  while (std::getline(in, item, ',')) items.push_back(item);
  if (!line.empty() && line.back() == ',') items.push_back("");
  return items;
}

std::string Q(const std::string& s) { return "\"" + s + "\""; }
std::string R(float v, int16_t n) { return numText(sng(vRound(v, n))); }

class OffsetsTable : public swtest::PrintFixture {
 protected:
  std::vector<std::string> table(int16_t format) {
    ps.iTableFormat = format;
    return Lines(TableOfOffsetsText(ds, ps, "NAME"));
  }
};

const std::vector<std::string> kHeader = {
    Q("COMPLETE VALUES AT POSITION"),
    Q("File Name: NAME"),
    Q("Comma-Delimited File"),
    Q("Created: 12/26/26  09:05"),
    Q("KayakName: Generic"),
    Q("All values expressed in metric units (cm)"),
    Q("Positions expressed as distances from the bow of the boat"),
    Q("Heights expressed as distances from the waterline"),
    Q("Heights below the waterline are expressed as negative numbers representing distances from "
      "the waterline"),
    Q("Y Values are the heights"),
    Q("X Values are the widths"),
    Q("Z Values are the positions from the bow, zero is the bow"),
    Q("Each pair of lines in the spreadsheet numerically describes a cross-section of the kayak "
      "by providing a grid of X and Y values"),
};

}  // namespace

// ---------------------------------------------------------------- Default

TEST_F(OffsetsTable, DefaultLayoutLineByLine) {
  select(0, 320, 160);  // the bow tip, 160 and 320
  ps.rGridStep = 5;
  const std::vector<std::string> L = table(tfDefault);
  ASSERT_EQ(L.size(), 25u + 4 * 3);
  for (size_t i = 0; i < kHeader.size(); ++i) EXPECT_EQ(L[i], kHeader[i]) << i;

  const std::string heads =
      "\"DECK/HULL\",\"Position(Z)\",\"Depth\",\"Midline Height\",\"1/2 Waterline Width\",\"\",\"\",\"\"";
  const std::vector<std::string> deckHeads = {"\"\"", "\"\"", Q("DECK VALUES -- hull values are further down"),
                                              "\"\"", "\"\"", heads};
  const std::vector<std::string> hullHeads = {"\"\"", "\"\"", Q("HULL VALUES -- deck values are above"),
                                              "\"\"", "\"\"", heads};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(L[13 + i], deckHeads[i]) << i;
    EXPECT_EQ(L[25 + i], hullHeads[i]) << i;
  }

  // Bow tip: a point at the bow seam height, "Seam Height" in the sixth
  // column like every other second line.
  EXPECT_EQ(L[19], "\"DECK\",0,33,33,0,\"Seam Width\",0,\"\",\"X (Width)\",0,\"\"");
  EXPECT_EQ(L[20], "\"\",\"\",\"\",\"\",\"\",\"Seam Height\",33,\"\",\"Y (Height)\",33,\"\"");
  EXPECT_EQ(L[31], "\"HULL\",0,33,33,0,\"Seam Width\",0,\"\",\"X (Width)\",0,\"\"");

  // Station 160 inside the hull, deck then hull.
  const float s = 160;
  const float d = rDepthAtPoint(ds, s), h = rSeamHeightAtPoint(ds, s);
  const float hs = rSeamHalfWidthAtPoint(ds, s), hw = rWaterlineHalfWidthAtPoint(ds, s);
  const float p = rDeckHeightAtPoint(ds, s);
  ASSERT_GT(hs, 25);
  ASSERT_LT(hs, 30);  // X = 0, 5, ..., 25
  const std::string first = "\"DECK\",160," + R(-d, 2) + "," + R(p, 2) + "," + R(hw, 2) +
                            ",\"Seam Width\"," + R(hs, 2) + ",\"\",\"X (Width)\",0,5,10,15,20,25,\"\"";
  EXPECT_EQ(L[21], first);
  std::vector<std::string> y = Items(L[22]);
  ASSERT_EQ(y.size(), 9u + 6 + 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(y[i], "\"\"");
  EXPECT_EQ(y[5], Q("Seam Height"));
  EXPECT_EQ(y[6], R(h, 2));
  EXPECT_EQ(y[7], "\"\"");
  EXPECT_EQ(y[8], Q("Y (Height)"));
  EXPECT_EQ(y[9], R(p, 2));  // the deck at the centre line is the peak
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(y[9 + k], R(rrDeckClassicY_Value(ds, h, 2 * hs, p, 160, 5.0f * k), 2)) << k;
  EXPECT_EQ(y[15], "\"\"");

  std::string hullFirst = first;
  hullFirst.replace(1, 4, "HULL");
  EXPECT_EQ(L[33], hullFirst);
  y = Items(L[34]);
  ASSERT_EQ(y.size(), 16u);
  EXPECT_EQ(y[9], R(-d, 2));  // the hull at the centre line is the keel
  // Below the waterline edge negative, above it the topside.
  for (int k = 1; k <= 4; ++k) EXPECT_LT(std::stof(y[9 + k]), 0) << k;
  EXPECT_GT(std::stof(y[14]), 0);  // X = 25 beyond the half waterline
  EXPECT_GT(25, hw);
}

TEST_F(OffsetsTable, StationsAndLineCounts) {
  // The table does not add the stop: 100, 200 and 300 only.
  select(100, 330, 100);
  std::vector<std::string> L = table(tfDefault);
  ASSERT_EQ(L.size(), 25u + 4 * 3);
  const int firstItems[] = {19, 21, 23, 31, 33, 35};
  const char* expected[] = {"\"DECK\",100", "\"DECK\",200", "\"DECK\",300",
                            "\"HULL\",100", "\"HULL\",200", "\"HULL\",300"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(L[firstItems[i]].rfind(expected[i], 0), 0u) << L[firstItems[i]];

  L = table(tfSimpleGrid);
  ASSERT_EQ(L.size(), 25u + 2 * 3);
  select(250, 250, 0);
  EXPECT_EQ(table(tfDefault).size(), 25u + 4);
  EXPECT_EQ(table(tfSimpleGrid).size(), 25u + 2);
  EXPECT_FLOAT_EQ(ps.rCurPosition, 250);
}

// ---------------------------------------------------------------- Simple Grid

TEST_F(OffsetsTable, SimpleGridLayoutLineByLine) {
  select(30, 500, 470);  // a narrow station and the stern tip
  ps.rGridStep = 2;
  const std::vector<std::string> L = table(tfSimpleGrid);
  ASSERT_EQ(L.size(), 25u + 2 * 2);
  for (size_t i = 0; i < kHeader.size(); ++i) EXPECT_EQ(L[i], kHeader[i]) << i;
  const std::string step = "\"\",\"\",\"\",\"\",\"\",\"\",\"Height(Y) values at Width(X) intervals of  2 cm\"";
  // Heads run to the design's largest half seam width, 29 cm, whatever the
  // selection holds.
  const std::string heads =
      "\"DECK/HULL\",\"Position(Z)\",\"1/2 Waterline Width\",\"1/2 Seam Width\",\"Seam Height\","
      "\"Width(X)->\",0,2,4,6,8,10,12,14,16,18,20,22,24,26,28,\"\"";
  EXPECT_EQ(L[13], "\"\"");
  EXPECT_EQ(L[14], "\"\"");
  EXPECT_EQ(L[15], Q("SIMPLE GRID DECK VALUES -- hull values are further down"));
  EXPECT_EQ(L[16], "\"\"");
  EXPECT_EQ(L[17], step);
  EXPECT_EQ(L[18], heads);
  EXPECT_EQ(L[23], Q("SIMPLE GRID HULL VALUES -- deck values are above"));
  EXPECT_EQ(L[25], step);
  EXPECT_EQ(L[26], heads);

  // Station 30: fewer values than the heads.
  const float hs = rSeamHalfWidthAtPoint(ds, 30), hw = rWaterlineHalfWidthAtPoint(ds, 30);
  const float h = rSeamHeightAtPoint(ds, 30);
  const std::vector<std::string> deck = Items(L[19]);
  const int n = static_cast<int>(std::floor(hs / 2)) + 1;
  ASSERT_EQ(static_cast<int>(deck.size()), 6 + n + 1);
  EXPECT_EQ(deck[0], Q("DECK"));
  EXPECT_EQ(deck[1], "30");
  EXPECT_EQ(deck[2], R(hw, 2));
  EXPECT_EQ(deck[3], R(hs, 2));
  EXPECT_EQ(deck[4], R(h, 2));
  EXPECT_EQ(deck[5], "\"\"");
  EXPECT_EQ(deck[6], R(rDeckHeightAtPoint(ds, 30), 2));
  EXPECT_EQ(deck.back(), "\"\"");
  const std::vector<std::string> hull = Items(L[27]);
  ASSERT_EQ(hull.size(), deck.size());
  EXPECT_EQ(hull[6], R(-rDepthAtPoint(ds, 30), 2));

  // Stern tip.
  EXPECT_EQ(L[20], "\"DECK\",500,\"\",\"\",18,\"\",18");
  EXPECT_EQ(L[28], "\"HULL\",500,\"\",\"\",18,\"\",18");
}

TEST_F(OffsetsTable, GridStepTextKeepsTwoBlanks) {
  select(250, 250, 0);
  ps.rGridStep = 0.1f;
  const std::vector<std::string> L = table(tfSimpleGrid);
  EXPECT_EQ(Items(L[17]).back(), "\"Height(Y) values at Width(X) intervals of  0.1 cm\"");
}

// ---------------------------------------------------------------- X Y Z

TEST_F(OffsetsTable, XYZLayoutPointByPoint) {
  select(0, 500, 250);  // bow tip, 250, stern tip
  ps.rGridStep = 10;
  const std::vector<std::string> L = table(tfXYZ);
  const float hs = rSeamHalfWidthAtPoint(ds, 250);
  const float h = rSeamHeightAtPoint(ds, 250);
  const int n = static_cast<int>(std::floor(hs / 10)) + 1;  // X = 0, 10, 20
  ASSERT_EQ(n, 3);
  // Per group: bow point, n points and the seam point, stern point.
  ASSERT_EQ(L.size(), 2u * (1 + n + 1 + 1));
  // No header: the file starts with the deck points.
  EXPECT_EQ(L[0], "0.1,33,0");
  EXPECT_EQ(L[1], "0," + R(rDeckHeightAtPoint(ds, 250), 2) + ",250");
  EXPECT_EQ(L[2].rfind("10,", 0), 0u);
  EXPECT_EQ(L[3].rfind("20,", 0), 0u);
  EXPECT_EQ(L[4], R(hs, 1) + "," + R(h, 2) + ",250");
  EXPECT_EQ(L[5], "0.1,18,500");
  // Then the hull points, from the keel out and up to the seam.
  EXPECT_EQ(L[6], "0.1,33,0");
  EXPECT_EQ(L[7], "0," + R(-rDepthAtPoint(ds, 250), 2) + ",250");
  EXPECT_EQ(L[10], R(hs, 1) + "," + R(h, 2) + ",250");
  EXPECT_EQ(L[11], "0.1,18,500");
  for (const std::string& line : L) EXPECT_EQ(Items(line).size(), 3u) << line;
}

// ---------------------------------------------------------------- sampling

TEST_F(OffsetsTable, XRunsToTheHalfSeamWidthInclusive) {
  select(320, 320, 0);  // seam width 58
  struct Case {
    float g;
    size_t values;
    const char* last;
  };
  // At 1 mm the single-precision sum of 0.1 passes 29 just above it, so the
  // last step is lost: 290 values, not 291.
  for (const Case& c :
       {Case{1, 30, "29"}, Case{2, 15, "28"}, Case{0.5f, 59, "29"}, Case{0.1f, 290, "28.9"}}) {
    ps.rGridStep = c.g;
    const std::vector<std::string> x = Items(table(tfDefault)[19]);
    ASSERT_EQ(x.size(), 9 + c.values + 1) << c.g;
    EXPECT_EQ(x[9], "0");
    EXPECT_EQ(x[9 + c.values - 1], c.last) << c.g;
  }
}

// Items of the 1 mm grid that an extra rounding to single moves across the
// second decimal: the curves computed in double and rounded once (the
// topside 21.3 cm out at station 410), and the searches of the Bezier deck
// and of the hollow topside, whose offsets are not rounded before their
// stopping tests (5 cm out at station 65, 4.5 cm out at station 43).
TEST_F(OffsetsTable, OneMillimetreGridItemsOfTheGenericDesign) {
  struct Case {
    int16_t deckShape, sideShape;
    int16_t station;
    size_t line;  // within the station's rows: 0 deck, 1 hull
    const char* x;
    const char* y;
  };
  for (const Case& c : {Case{deckSemiEllipse, sideBezier, 410, 1, "21.3", "14.27"},
                        Case{deckBezier, sideBezier, 65, 0, "5", "30.7"},
                        Case{deckSemiEllipse, sideHollow, 43, 1, "4.5", "6.66"}}) {
    ds.iDeckShape = c.deckShape;
    ds.iSideShape = c.sideShape;
    select(c.station, c.station, 0);
    ps.rGridStep = 0.1f;
    const std::vector<std::string> L = table(tfDefault);
    ASSERT_EQ(L.size(), 25u + 4);
    const size_t first = c.line == 0 ? 19 : 27;
    const std::vector<std::string> x = Items(L[first]), y = Items(L[first + 1]);
    ASSERT_EQ(x[0], Q(c.line == 0 ? "DECK" : "HULL"));
    ASSERT_EQ(x.size(), y.size());
    size_t at = 0;
    for (size_t i = 9; i + 1 < x.size(); ++i)
      if (x[i] == c.x) at = i;
    ASSERT_NE(at, 0u) << c.station;
    EXPECT_EQ(y[at], c.y) << c.station << " at " << c.x;
  }
}

TEST_F(OffsetsTable, TableIsAtFullSizeWhateverThePrintScale) {
  select(100, 330, 100);
  const std::vector<std::string> life = table(tfDefault);
  ps.iScale = 10;
  float pos = 200;
  GetSectionPrintDims(ds, ps.ss, pos, 10);  // a print left the record at 1/10
  EXPECT_EQ(table(tfDefault), life);
}

TEST_F(OffsetsTable, DeckAndHullMeetTheSectionAtCentreAndSeam) {
  struct Families {
    int16_t deck, side;
  };
  for (const Families f : {Families{deckSemiEllipse, sideBezier}, Families{deckBezier, sideHollow},
                           Families{deckSemiEllipse, sideHollow}}) {
    ds.iDeckShape = f.deck;
    ds.iSideShape = f.side;
    for (float s : {12.0f, 60.0f, 200.0f, 320.0f, 470.0f}) {
      SCOPED_TRACE(std::to_string(f.deck) + "/" + std::to_string(f.side) + " at " + std::to_string(s));
      float pos = s;
      GetSectionPrintDims(ds, ps.ss, pos, 1);
      const float d = ps.ss.rDepth, h = ps.ss.rSeamHt, W = ps.ss.rSeamWidth, w = ps.ss.rWatWid;
      const float p = ps.ss.rPeakHt, A = ps.ss.rArea;
      const int16_t st = cint(s);
      const auto deckY = [&](float X) {
        return f.deck == deckBezier ? rrDeckBezierY_Value(ds, h, W, p, st, X)
                                    : rrDeckClassicY_Value(ds, h, W, p, st, X);
      };
      EXPECT_NEAR(deckY(0), p, 1e-3);
      // The outlines arrive at the seam vertically, where a height found by
      // searching for X moves fast: near, not equal.
      EXPECT_NEAR(deckY(W / 2), h, 0.1);
      const float limit = PrintWaterAngleLimit(ds, PrintSideAngle(ds, ps.ss));
      const float keel = rrUnderWaterY_Value(ds, ps.ss, d, w, A, ds.rMinKeelWidth, limit,
                                             ds.rMaxKeelAngle, 0);
      EXPECT_NEAR(keel, -d, 1e-4);
      const float seam = f.side == sideBezier ? rrSideBezierY_Value(ds, ps.ss, h, W, w, limit, W / 2)
                                              : rrSideHollowY_Value(ds, ps.ss, h, W, w, limit, W / 2);
      EXPECT_NEAR(seam, h, 0.5);
    }
    // In the point list both outlines of a station end in the same seam
    // point.
    select(60, 320, 260);
    ps.rGridStep = 1;
    const std::vector<std::string> L = table(tfXYZ);
    std::vector<std::string> seams;
    for (size_t i = 0; i + 1 < L.size(); ++i)
      if (Items(L[i])[2] != Items(L[i + 1])[2]) seams.push_back(L[i]);
    seams.push_back(L.back());
    ASSERT_EQ(seams.size(), 4u);
    EXPECT_EQ(seams[0], seams[2]);
    EXPECT_EQ(seams[1], seams[3]);
    EXPECT_EQ(seams[1], R(rSeamHalfWidthAtPoint(ds, 320), 1) + "," + R(rSeamHeightAtPoint(ds, 320), 2) + ",320");
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(OffsetsTable, CentreLineRowsArePeakAndMinusDepth) {
  select(20, 480, 115);  // entry to near the stern, Bezier deck
  ds.iDeckShape = deckBezier;
  ps.rGridStep = 1;
  const std::vector<std::string> L = table(tfSimpleGrid);
  const std::vector<float> stations = PositionList(ps, false);
  ASSERT_EQ(stations.size(), 5u);
  for (size_t i = 0; i < stations.size(); ++i) {
    const float s = stations[i];
    EXPECT_EQ(Items(L[19 + i])[6], R(rDeckHeightAtPoint(ds, s), 2)) << s;
    EXPECT_EQ(Items(L[19 + stations.size() + 6 + i])[6], R(-rDepthAtPoint(ds, s), 2)) << s;
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}

// ---------------------------------------------------------------- the button

class OffsetsTableFile : public OffsetsTable {
 protected:
  std::vector<std::string> files() const { return folder_.names(); }
  static std::string read(const fs::path& p) { return swtest::readAll(p); }
  swtest::InFreshFolder folder_{"sw_offsets_"};
  const fs::path dir_ = folder_.path();
};

TEST_F(OffsetsTableFile, WritesTheFileAndSaysSo) {
  select(100, 330, 100);
  ASSERT_TRUE(WriteTableOfOffsets(ds, ps));
  const std::string name = "261226_0905_Generic Complete Values";
  EXPECT_EQ(files(), std::vector<std::string>{name});
  const std::string text = read(dir_ / name);
  EXPECT_EQ(text, TableOfOffsetsText(ds, ps, name));
  EXPECT_EQ(Lines(text)[1], Q("File Name: " + name));
  EXPECT_EQ(svc.messages.texts(),
            std::vector<std::string>{"Data on this kayak saved as a comma-delimited file " + name +
                                     ". It may be examined with Excel or Word."});
}

TEST_F(OffsetsTableFile, RefusalsWriteNothing) {
  struct Case {
    int16_t deck, side, start;
    const char* message;
  };
  const char* family =
      "Currently this only works if the deck type is Semi-Ellipse or Bezier and the side type is "
      "Hollow or Bezier.";
  const Case cases[] = {
      {deckArched, sideBezier, 320, family},
      {deckArched, sideHollow, -1, family},  // the family check comes first
      {deckSemiEllipse, sideStraight, 320, family},
      {deckBezier, sideCircle, 320, family},
      {deckSemiEllipse, sideBezier, -1, "No cross-section has been selected for printing"},
  };
  for (const Case& c : cases) {
    ds.iDeckShape = c.deck;
    ds.iSideShape = c.side;
    ps.iStart = c.start;
    svc.messages.shown.clear();
    EXPECT_FALSE(WriteTableOfOffsets(ds, ps));
    EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(files().empty());
  }
}

TEST_F(OffsetsTableFile, EveryFamilyWithEvaluatorsIsAccepted) {
  // The semi-ellipse and Bezier decks with the hollow and Bezier topsides,
  // in every pairing, write the file.
  select(320, 320, 0);
  for (int16_t deck : {deckSemiEllipse, deckBezier}) {
    for (int16_t side : {sideHollow, sideBezier}) {
      SCOPED_TRACE(std::to_string(deck) + "/" + std::to_string(side));
      ds.iDeckShape = deck;
      ds.iSideShape = side;
      svc.messages.shown.clear();
      for (const std::string& f : files()) fs::remove(dir_ / f);
      EXPECT_TRUE(WriteTableOfOffsets(ds, ps));
      ASSERT_EQ(svc.messages.shown.size(), 1u);
      EXPECT_EQ(svc.messages.shown[0].text.rfind("Data on this kayak saved as a comma-delimited file ", 0),
                0u);
      EXPECT_EQ(files().size(), 1u);
    }
  }
}

TEST_F(OffsetsTableFile, FailedWriteSaysSoAndNothingElse) {
  // The disk fills while the table is written.
  const std::string name = "261226_0905_Generic Complete Values";
  {
    swtest::DiskFullAfter full(64);
    EXPECT_FALSE(WriteTableOfOffsets(ds, ps));
  }
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"The file " + name +
                                                           " could not be written. No table of "
                                                           "offsets was saved."});
  EXPECT_EQ(files().size(), 0u);
}

TEST_F(OffsetsTableFile, AnExistingFileOrFolderOfTheNameIsNumberedPast) {
  const std::string name = "261226_0905_Generic Complete Values";
  fs::create_directories(dir_ / name / "inside");
  EXPECT_TRUE(WriteTableOfOffsets(ds, ps));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"Data on this kayak saved as a comma-delimited file " +
                                                           name + " 2. It may be examined with Excel or Word."});
  EXPECT_TRUE(fs::is_regular_file(dir_ / (name + " 2")));
}

TEST_F(OffsetsTableFile, DesignNameIsMadeSafeForTheFileName) {
  ds.sKayakName = "../up/and/away";
  select(320, 320, 0);
  ASSERT_TRUE(WriteTableOfOffsets(ds, ps));
  const std::vector<std::string> f = files();
  ASSERT_EQ(f.size(), 1u);
  const std::string name = "261226_0905_" + SafeFileNamePart(ds.sKayakName) + " Complete Values";
  EXPECT_EQ(f[0], name);
  // The header keeps the name as it is.
  EXPECT_NE(read(dir_ / name).find("\"KayakName: ../up/and/away\""), std::string::npos);
}

TEST_F(OffsetsTable, WholeHullHasOnlyFiniteHeightsAndNoEvaluatorMessage) {
  // Every 5 cm from tip to tip, both deck families and both topsides.
  select(0, 500, 5);
  ps.rGridStep = 0.5f;
  for (int16_t deck : {deckSemiEllipse, deckBezier}) {
    for (int16_t side : {sideHollow, sideBezier}) {
      ds.iDeckShape = deck;
      ds.iSideShape = side;
      SCOPED_TRACE(std::to_string(deck) + "/" + std::to_string(side));
      const std::vector<std::string> L = table(tfXYZ);
      ASSERT_FALSE(L.empty());
      for (const std::string& line : L) {
        const std::vector<std::string> it = Items(line);
        ASSERT_EQ(it.size(), 3u) << line;
        double y = 0;
        ASSERT_TRUE(parseNumber(it[1], y)) << line;
        EXPECT_TRUE(std::isfinite(y)) << line;
        EXPECT_GT(y, -100) << line;  // no -999999 "no construction" value
        EXPECT_LT(y, 100) << line;
      }
    }
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}
