/*
 * Exercises the reading and writing of design files, both as text in memory (DesignFileText and
 * ReadDesignStream) and as files on disk through OpenKayak, SaveKayak and SaveKayakAs. The tests
 * share a fixture that gives each one a design, scripted message and dialog services and a folder
 * of its own. A disk test queues a dialog answer, calls the operation, then looks at the outcome,
 * the messages shown, the design and the file's bytes. Three things are pinned: which line holds
 * which field, that values come back exactly, and that a failed open or save leaves the previous
 * design and file as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/design_file.h"
#include "model/numeric.h"
#include "support/scripted_services.h"
#include "support/design_fixture.h"
#include "support/test_files.h"

using namespace sw;
namespace fs = std::filesystem;

namespace {

using swtest::joinCrLf;
using swtest::readAll;
using swtest::splitCrLf;
using swtest::writeAll;

// Adds a folder on disk to the shared design fixture. The tests reach the design as ds and the
// scripted services as svc, both inherited.
struct DesignFile : swtest::DesignFixture {
  fs::path dir;

  void SetUp() override {
    // This override hides the base SetUp, so the base must be called here or the inherited design
    // would not be prepared.
    DesignFixture::SetUp();
    dir = swtest::FreshTestFolder("sw_design_file_");
  }
  // Removes the folder with everything in it, so tests may leave files and subfolders behind.
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }

  // Queues one accepted answer for the next file dialog, with the name used both as path and as
  // title. An answer serves one call; an open or save-as that finds none queued ends as cancelled,
  // which the cancel tests rely on. The name may be empty or contain a folder, as in
  // "nowhere/Kestrel".
  void answerDialog(const std::string& name) {
    FileDialogResult r;
    r.accepted = true;
    r.filePath = path(name);
    r.fileTitle = name;
    svc.dialogs.answers.push_back(r);
  }

  // A design that differs from Generic in every list and in values that
  // seven digits cannot pin down.
  void makeRichDesign(DesignState& d) {
    // The counts and the arrays have to be set together: three deck points and two keel points
    // make the file 87 + 2 * 3 + 2 * 2 = 97 lines, a total that several tests count on. Fields not
    // named here keep what d had before.
    d.sKayakName = "Petrel";
    d.rMaxArea = 487.25f;
    d.rAb = 0.1f * 3;            // 0.3000000119
    d.rRb = 1.0000001f;          // needs more than seven digits
    // Rounded to single after each product, so the value carries rounding in its last digits (near
    // 0.832) and only an exact text form brings it back.
    d.rRs = sng(sng(1.3 * 0.8) * 0.8);
    d.rMaxWaterAngle = sng(kPi * 70 / 180);
    d.rReserved7 = -2.5e-7f;
    d.iStartDoubleDeck = -12;
    // The largest value a 16-bit item can hold; one more would be an overflow on reading.
    d.iReserved3 = 32767;
    d.iHatch2Pos = 180;
    d.rHatch2Ht = 31.5f;
    d.rHatch2Radius = 20;
    d.iStartHump = 100;
    d.iEndHump = 140;
    // With the jumbo flag left off, these two flags pack to 101 in item 34.
    d.bBowRight = true;
    d.bDecimalFeet = true;
    d.iNumDeckPts = 3;
    d.iDeckPos.redim(3);
    d.rDeckHt.redim(3);
    const int16_t pos[] = {120, 250, 410};
    const float ht[] = {30.5f, 36.125f, 22};
    for (int k = 1; k <= 3; ++k) {
      d.iDeckPos[k] = pos[k - 1];
      d.rDeckHt[k] = ht[k - 1];
    }
    // The flag differs from the keel point count below, so a writer that swapped the two lines
    // would be noticed.
    d.iUseCustomKeel = 1;
    d.iNumKeelPts = 2;
    d.iKeelPos.redim(2);
    d.rKeelDepth.redim(2);
    d.iKeelPos[1] = 60;
    d.rKeelDepth[1] = 4.75f;
    d.iKeelPos[2] = 300;
    d.rKeelDepth[2] = 13.5f;
  }

  // Everything the file holds, and the identity, as one comparable text.
  std::string snapshot(DesignState& d) {
    // DesignFileText also stores the packed preferences in d, so taking a snapshot is not purely a
    // read. The path and the waterline length are listed separately because the file does not hold
    // them; the length is derived from entry and exit on opening.
    return d.sFilePath + "|" + d.sKayakName + "|" + std::to_string(d.bBowRight) +
           std::to_string(d.bJumbo) + std::to_string(d.bDecimalFeet) + "|" +
           std::to_string(d.iWaterlineLength) + "|" + DesignFileText(d);
  }
};

}  // namespace

// The generic design has no deck or keel points, so its file is the shortest possible: 84 fixed
// items, then the deck count, the custom keel flag and the keel count, 87 lines in all.
TEST_F(DesignFile, GenericFileLayout) {
  const std::string text = DesignFileText(ds);
  const auto lines = splitCrLf(text);
  ASSERT_EQ(lines.size(), 87u);
  // Every line ends CR LF, and no bare LF or CR hides inside one.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  size_t crs = 0, lfs = 0;
  for (char c : text) {
    // The comparison adds 1 or 0. Together with the line count, 87 of each character means that
    // none stands outside a line end.
    crs += c == '\r';
    lfs += c == '\n';
  }
  EXPECT_EQ(crs, 87u);
  EXPECT_EQ(lfs, 87u);

  // Line numbers count from 1, hence the index number - 1 below. The angles show why eight digits
  // are written: 1.5707964 reads back as the single nearest pi / 2, while 1.570796 would read back
  // as a different single.
  struct Line {
    int number;
    const char* text;
  } expected[] = {
      {1, "\"Bramwel\""}, {2, "\"Generic\""}, {3, "20"},    {4, "495"},   {5, "500"},
      {6, "320"},         {7, "510"},         {8, "0.26"},  {11, "0.38"}, {13, "320"},
      {24, "33"},         {33, "14"},         {34, "0"},    {36, "0.5"},  {40, "2"},
      {51, "10"},         {52, "0.6"},        {62, "1.0471976"},          {75, "1.5707964"},
      {80, "15"},         {85, "0"},          {86, "0"},    {87, "0"},
  };
  for (const Line& l : expected) EXPECT_EQ(lines[l.number - 1], l.text) << "line " << l.number;
}

TEST_F(DesignFile, ItemsStandInTheirPlaces) {
  // A file whose item k holds k (reals k + 0.25) shows each field reading
  // from its own line; writing it back gives the same lines.
  struct Item {
    // Returning double lets 16-bit and single fields be compared in the same way; both convert
    // without loss.
    int number;
    std::function<double(const DesignState&)> field;
  };
  // Items 3 to 84, one entry each. A field added to the file needs an entry here and, if it is an
  // integer, one in integerItems as well.
  const std::vector<Item> items = {
      {3, [](const DesignState& d) { return d.iEnter; }},
      {4, [](const DesignState& d) { return d.iLeave; }},
      {5, [](const DesignState& d) { return d.iLength; }},
      {6, [](const DesignState& d) { return d.rLocMaxArea; }},
      {7, [](const DesignState& d) { return d.rMaxArea; }},
      {8, [](const DesignState& d) { return d.rAb; }},
      {9, [](const DesignState& d) { return d.rAmb; }},
      {10, [](const DesignState& d) { return d.rAms; }},
      {11, [](const DesignState& d) { return d.rAs; }},
      {12, [](const DesignState& d) { return d.rMaxSeamWidth; }},
      {13, [](const DesignState& d) { return d.iLocMaxSeamWidth; }},
      {14, [](const DesignState& d) { return d.rPb; }},
      {15, [](const DesignState& d) { return d.rPmb; }},
      {16, [](const DesignState& d) { return d.rPms; }},
      {17, [](const DesignState& d) { return d.rPs; }},
      {18, [](const DesignState& d) { return d.rMaxWatWidth; }},
      {19, [](const DesignState& d) { return d.iLocMaxWatWidth; }},
      {20, [](const DesignState& d) { return d.rWb; }},
      {21, [](const DesignState& d) { return d.rWmb; }},
      {22, [](const DesignState& d) { return d.rWms; }},
      {23, [](const DesignState& d) { return d.rWs; }},
      {24, [](const DesignState& d) { return d.rSeamHtBow; }},
      {25, [](const DesignState& d) { return d.rSeamHtLow; }},
      {26, [](const DesignState& d) { return d.rSeamHtStern; }},
      {27, [](const DesignState& d) { return d.iLocLowSeam; }},
      {28, [](const DesignState& d) { return d.rSb; }},
      {29, [](const DesignState& d) { return d.rSmb; }},
      {30, [](const DesignState& d) { return d.rSms; }},
      {31, [](const DesignState& d) { return d.rSs; }},
      {32, [](const DesignState& d) { return d.iLocMaxDepth; }},
      {33, [](const DesignState& d) { return d.rMaxDepth; }},
      {34, [](const DesignState& d) { return d.rPreferences; }},
      {35, [](const DesignState& d) { return d.rReserved7; }},
      {36, [](const DesignState& d) { return d.rRb; }},
      {37, [](const DesignState& d) { return d.rRmb; }},
      {38, [](const DesignState& d) { return d.rRms; }},
      {39, [](const DesignState& d) { return d.rRs; }},
      {40, [](const DesignState& d) { return d.iSideShape; }},
      {41, [](const DesignState& d) { return d.iDeckShape; }},
      {42, [](const DesignState& d) { return d.iHowPeak; }},
      {43, [](const DesignState& d) { return d.rMinKeelWidth; }},
      {44, [](const DesignState& d) { return d.rMinSeamWidth; }},
      {45, [](const DesignState& d) { return d.rFairCircle; }},
      {46, [](const DesignState& d) { return d.rFairCircleWL; }},
      {47, [](const DesignState& d) { return d.iSideWLcp; }},
      {48, [](const DesignState& d) { return d.iSideSLcp; }},
      {49, [](const DesignState& d) { return d.iDeckSLcp; }},
      {50, [](const DesignState& d) { return d.iDeckPeakCP; }},
      {51, [](const DesignState& d) { return d.iDeckSoft; }},
      {52, [](const DesignState& d) { return d.rCSThirdPtHt; }},
      {53, [](const DesignState& d) { return d.rCSThirdPtWidth; }},
      {54, [](const DesignState& d) { return d.rCSTanDeck; }},
      {55, [](const DesignState& d) { return d.rCSTanWater; }},
      {56, [](const DesignState& d) { return d.rCSTanThirdSeam; }},
      {57, [](const DesignState& d) { return d.rCSTanThirdWater; }},
      {58, [](const DesignState& d) { return d.rCSThirdSlope; }},
      {59, [](const DesignState& d) { return d.iHatch1Pos; }},
      {60, [](const DesignState& d) { return d.rHatch1Ht; }},
      {61, [](const DesignState& d) { return d.rHatch1Radius; }},
      {62, [](const DesignState& d) { return d.rHatch1Slope; }},
      {63, [](const DesignState& d) { return d.iHatch2Pos; }},
      {64, [](const DesignState& d) { return d.rHatch2Ht; }},
      {65, [](const DesignState& d) { return d.rHatch2Radius; }},
      {66, [](const DesignState& d) { return d.rHatch2Slope; }},
      {67, [](const DesignState& d) { return d.iHatch3Pos; }},
      {68, [](const DesignState& d) { return d.rHatch3Ht; }},
      {69, [](const DesignState& d) { return d.rHatch3Radius; }},
      {70, [](const DesignState& d) { return d.rHatch3Slope; }},
      {71, [](const DesignState& d) { return d.iStartDoubleDeck; }},
      {72, [](const DesignState& d) { return d.iEndDoubleDeck; }},
      {73, [](const DesignState& d) { return d.rStartDoubleDeckHt; }},
      {74, [](const DesignState& d) { return d.rEndDoubleDeckHt; }},
      {75, [](const DesignState& d) { return d.rMaxWaterAngle; }},
      {76, [](const DesignState& d) { return d.rMaxKeelAngle; }},
      {77, [](const DesignState& d) { return d.iStartHump; }},
      {78, [](const DesignState& d) { return d.iEndHump; }},
      {79, [](const DesignState& d) { return d.iSideConstraint; }},
      {80, [](const DesignState& d) { return d.rATS; }},
      {81, [](const DesignState& d) { return d.rAddAngle; }},
      {82, [](const DesignState& d) { return d.iReserved1; }},
      {83, [](const DesignState& d) { return d.iReserved2; }},
      {84, [](const DesignState& d) { return d.iReserved3; }},
  };
  // These fields are 16-bit integers and could not hold a quarter, so their lines are whole;
  // otherwise the text written back could not match the text read.
  const std::vector<int> integerItems = {3,  4,  5,  13, 19, 27, 32, 40, 41, 42, 47, 48, 49, 50, 51,
                                         59, 63, 67, 71, 72, 77, 78, 79, 82, 83, 84};
  std::vector<std::string> lines = {"\"Bramwel\"", "\"Numbered\""};
  for (int k = 3; k <= 84; ++k) {
    const bool whole = std::find(integerItems.begin(), integerItems.end(), k) != integerItems.end();
    // For example item 5 becomes "5" and item 7 becomes "7.25". A quarter is exact in binary, so
    // the checks below can use plain equality. Item 34 stays whole because its decimal digits are
    // flags.
    lines.push_back(whole || k == 34 ? std::to_string(k) : std::to_string(k) + ".25");
  }
  // No deck points, custom keel off, no keel points: 2 texts, 82 numbers and these 3 lines make
  // 87.
  lines.insert(lines.end(), {"0", "0", "0"});
  ASSERT_EQ(lines.size(), 87u);

  DesignState d;
  StartUpDesign(d);
  std::istringstream in(joinCrLf(lines));
  ASSERT_TRUE(ReadDesignStream(in, "Bramwel", d).ok());
  EXPECT_EQ(d.sKayakName, "Numbered");
  ASSERT_EQ(items.size(), 82u);
  for (const Item& it : items) {
    const bool whole = std::find(integerItems.begin(), integerItems.end(), it.number) != integerItems.end();
    EXPECT_EQ(it.field(d), whole || it.number == 34 ? it.number : it.number + 0.25) << "item " << it.number;
  }
  // Item 34 (34) has no digit 1 in it: every preference is off.
  EXPECT_FALSE(d.bBowRight || d.bJumbo || d.bDecimalFeet);
  auto back = splitCrLf(DesignFileText(d));
  back[33] = "34";  // the writer repacks the preferences from the flags
  EXPECT_EQ(back, lines);
}

// The point lists after item 85: deck pair k on lines 84 + 2k and 85 + 2k
// (station, then height), the custom-keel flag on 86 + 2n, the keel count on
// 87 + 2n, keel pair k on 86 + 2n + 2k and 87 + 2n + 2k. A writer and a
// reader that agreed on a wrong order would still round-trip, so the lines
// are pinned here, and a file written by hand reads into the right fields.
TEST_F(DesignFile, PointListsStandInTheirPlaces) {
  makeRichDesign(ds);
  const auto lines = splitCrLf(DesignFileText(ds));
  ASSERT_EQ(lines.size(), 97u);  // 87 + 2 * 3 + 2 * 2
  const std::vector<std::string> tail(lines.begin() + 84, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"3",                                // line 85: n
                                            "120", "30.5", "250", "36.125",     // deck pairs 1, 2
                                            "410", "22",                        // deck pair 3
                                            "1",                                // line 92: custom keel flag
                                            "2",                                // line 93: m
                                            "60", "4.75", "300", "13.5"}));    // keel pairs

  // By hand: one deck point and one keel point, every value distinct, the
  // flag different from the count.
  std::vector<std::string> hand(lines.begin(), lines.begin() + 84);
  hand.insert(hand.end(), {"1", "77", "41.5", "0", "1", "333", "9.25"});
  DesignState d;
  StartUpDesign(d);
  std::istringstream in(joinCrLf(hand));
  ASSERT_TRUE(ReadDesignStream(in, "Bramwel", d).ok());
  EXPECT_EQ(d.iNumDeckPts, 1);
  // The reader sizes the arrays to the count, and elements are numbered from 1.
  ASSERT_EQ(d.iDeckPos.ubound(), 1);
  EXPECT_EQ(d.iDeckPos[1], 77);
  EXPECT_EQ(d.rDeckHt[1], 41.5f);
  EXPECT_EQ(d.iUseCustomKeel, 0);
  EXPECT_EQ(d.iNumKeelPts, 1);
  ASSERT_EQ(d.iKeelPos.ubound(), 1);
  EXPECT_EQ(d.iKeelPos[1], 333);
  EXPECT_EQ(d.rKeelDepth[1], 9.25f);
}

// Saves a design, opens it into a second, separate state and saves it from there. Equality of
// single fields is exact throughout, since a file that lost digits would change the hull a little
// at every save.
TEST_F(DesignFile, SaveAndOpenRoundTrip) {
  makeRichDesign(ds);
  ds.sFilePath = path("petrel");
  ASSERT_TRUE(SaveKayak(ds));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"Kayak parameters (Petrel) saved to disk."});
  // Saving also updates the packed value in the design: 100 for decimal feet plus 1 for bow right.
  EXPECT_EQ(ds.rPreferences, 101);
  const std::string saved = readAll(path("petrel"));
  EXPECT_EQ(splitCrLf(saved).size(), 87u + 2 * 3 + 2 * 2);
  // No temporary file is left behind, and a file of the user's that happens
  // to carry a temporary-looking name is never touched by a save.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".sw-tmp-"), std::string::npos) << e.path();
  writeAll(path("petrel.tmp"), "mine");
  ASSERT_TRUE(SaveKayak(ds));
  EXPECT_EQ(readAll(path("petrel.tmp")), "mine");
  fs::remove(path("petrel.tmp"));
  svc.messages.shown.clear();

  // A fresh run opens it.
  DesignState other;
  StartUpDesign(other);
  // The second design gets services of its own, so the messages and dialog requests counted below
  // come from this open alone and not from the saves above.
  swtest::ScriptedServices svc2;
  svc2.install(other);
  FileDialogResult pick{true, path("petrel"), "petrel"};
  svc2.dialogs.answers.push_back(pick);
  ASSERT_EQ(OpenKayak(other), OpenOutcome::Opened);
  EXPECT_TRUE(svc2.messages.shown.empty());
  ASSERT_EQ(svc2.dialogs.requests.size(), 1u);
  EXPECT_EQ(svc2.dialogs.requests[0].title, "Select a kayak to design");
  EXPECT_EQ(svc2.dialogs.requests[0].filter, "All files (*.*)");
  EXPECT_EQ(svc2.dialogs.requests[0].initialName, "");
  EXPECT_FALSE(svc2.dialogs.requests[0].save);

  EXPECT_EQ(other.sKayakName, "Petrel");
  EXPECT_EQ(other.sFilePath, path("petrel"));
  EXPECT_EQ(other.rAb, 0.1f * 3);
  EXPECT_EQ(other.rRb, 1.0000001f);
  EXPECT_EQ(other.rRs, ds.rRs);
  EXPECT_EQ(other.rReserved7, -2.5e-7f);
  EXPECT_EQ(other.iReserved3, 32767);
  ASSERT_EQ(other.iDeckPos.ubound(), 3);
  EXPECT_EQ(other.iDeckPos[3], 410);
  EXPECT_EQ(other.rDeckHt[2], 36.125f);
  ASSERT_EQ(other.iKeelPos.ubound(), 2);
  EXPECT_EQ(other.rKeelDepth[1], 4.75f);
  EXPECT_TRUE(other.bBowRight);
  EXPECT_FALSE(other.bJumbo);
  EXPECT_TRUE(other.bDecimalFeet);
  // The file has no item for this flag; opening derives it from the hump's start and end, here 100
  // before 140.
  EXPECT_TRUE(other.bHumpDent);
  // Opening sets both rocker angles to -1 whatever they were before; they are not stored in the
  // file either.
  EXPECT_EQ(other.iRockerBowAngle, -1);
  EXPECT_EQ(other.iRockerSternAngle, -1);
  EXPECT_EQ(other.sSignature, "Bramwel");
  // Saving it again gives the same file.
  ASSERT_TRUE(SaveKayak(other));
  // Byte for byte the same, so opening and saving again neither drifts a number nor reorders a
  // line.
  EXPECT_EQ(readAll(path("petrel")), saved);
}

TEST_F(DesignFile, OpenRefreshesTheDerivedValues) {
  // The file is written from a copy, so ds still holds its old entry, exit and length when the
  // file is opened and the results below can only come from the file.
  DesignState d = ds;
  d.iEnter = 30;
  d.iLeave = 470;
  d.iLength = 480;
  d.rAb = 0.3f;
  d.iStartHump = 140;
  d.iEndHump = 100;  // end before start: no dent
  d.rPreferences = 0;
  d.sFilePath = path("x");
  ASSERT_TRUE(WriteDesignFile(d));
  // Stale values are planted in fields that opening must recompute or reset; one left alone would
  // show up in the checks below.
  ds.bHumpDent = true;
  ds.iRockerBowAngle = 7;
  ds.iRockerSternAngle = 9;
  ds.iMultiSkip = 5;
  answerDialog("x");
  ASSERT_EQ(OpenKayak(ds), OpenOutcome::Opened);
  // The distance from entry to exit, 470 - 30, without the extra 1 that a count of stations would
  // have.
  EXPECT_EQ(ds.iWaterlineLength, 440);
  EXPECT_EQ(ds.rAbOld, 0.3f);
  EXPECT_EQ(ds.iMultiStart, 0);
  // The multi range starts over at 0 and runs to the new overall length, and the planted skip of 5
  // is replaced.
  EXPECT_EQ(ds.iMultiStop, 480);
  EXPECT_EQ(ds.iMultiSkip, 40);
  EXPECT_FALSE(ds.bHumpDent);
  EXPECT_EQ(ds.iRockerBowAngle, -1);
  EXPECT_EQ(ds.iRockerSternAngle, -1);
  EXPECT_GT(ds.rVolume, 0);
}

// Item 34 packs three flags as decimal digits: units for bow right, tens for jumbo, hundreds for
// decimal feet. "110" therefore means jumbo and decimal feet. All flags on cannot reveal the order
// of the digits, so the uneven cases below do that.
TEST_F(DesignFile, PreferencesPackAndUnpack) {
  ds.bBowRight = ds.bJumbo = ds.bDecimalFeet = true;
  EXPECT_EQ(splitCrLf(DesignFileText(ds))[33], "111");
  EXPECT_EQ(ds.rPreferences, 111);

  struct Case {
    const char* item;
    bool bowRight, jumbo, decimalFeet;
  } cases[] = {
      {"110", false, true, true}, {"101", true, false, true}, {"1", true, false, false},
      {"0", false, false, false}, {"212", false, true, false},  // a digit 2 is off
  };
  for (const Case& c : cases) {
    // Made anew for each case, because the line for item 34 is overwritten.
    auto lines = splitCrLf(DesignFileText(ds));
    lines[33] = c.item;
    DesignState d;
    StartUpDesign(d);
    std::istringstream in(joinCrLf(lines));
    ASSERT_TRUE(ReadDesignStream(in, "Bramwel", d).ok());
    EXPECT_EQ(d.bBowRight, c.bowRight) << c.item;
    EXPECT_EQ(d.bJumbo, c.jumbo) << c.item;
    EXPECT_EQ(d.bDecimalFeet, c.decimalFeet) << c.item;
  }
}

// A file with no points sets the counts to 0 but leaves the arrays of the previous design in
// place. Code that walks the points must therefore go by the counts and never by the array bounds,
// which can still cover old points.
TEST_F(DesignFile, EmptyPointListsKeepTheirArrays) {
  makeRichDesign(ds);
  ds.iNumDeckPts = 5;
  ds.iDeckPos.redim(5);
  ds.rDeckHt.redim(5);
  for (int k = 4; k <= 5; ++k) {
    ds.iDeckPos[k] = static_cast<int16_t>(400 + k);
    ds.rDeckHt[k] = 20;
  }
  DesignState bare;
  StartUpDesign(bare);
  bare.sKayakName = "Bare";
  bare.sFilePath = path("bare");
  ASSERT_TRUE(WriteDesignFile(bare));

  answerDialog("bare");
  ASSERT_EQ(OpenKayak(ds), OpenOutcome::Opened);
  EXPECT_EQ(ds.iNumDeckPts, 0);
  EXPECT_EQ(ds.iDeckPos.ubound(), 5);
  // The fifth station set above, 400 + 5, is still there although the design now has no deck
  // points.
  EXPECT_EQ(ds.iDeckPos[5], 405);
  EXPECT_EQ(ds.iNumKeelPts, 0);
  EXPECT_EQ(ds.iKeelPos.ubound(), 2);
  // A later save writes no pairs.
  ASSERT_TRUE(SaveKayak(ds));
  // Opening took over the path, so the save went to "bare". The writer goes by the counts: five
  // old deck points in the arrays add no lines.
  EXPECT_EQ(splitCrLf(readAll(path("bare"))).size(), 87u);
}

TEST_F(DesignFile, OpenTakesTheStoredNameNotTheFileName) {
  makeRichDesign(ds);
  ds.sFilePath = path("petrel");
  ASSERT_TRUE(WriteDesignFile(ds));
  // After this the file's name and the name stored on its second line differ, which is what the
  // test needs.
  fs::rename(path("petrel"), path("renamed"));

  DesignState d;
  StartUpDesign(d);
  swtest::ScriptedServices s2;
  s2.install(d);
  s2.dialogs.answers.push_back({true, path("renamed"), "renamed"});
  ASSERT_EQ(OpenKayak(d), OpenOutcome::Opened);
  EXPECT_EQ(d.sKayakName, "Petrel");
  ASSERT_TRUE(SaveKayak(d));
  // The save goes back to the path that was opened, and the second line keeps the kayak's stored
  // name.
  EXPECT_EQ(splitCrLf(readAll(path("renamed")))[1], "\"Petrel\"");
}

TEST_F(DesignFile, ReaderAcceptsOtherLineEndsAndBlanks) {
  auto lines = splitCrLf(DesignFileText(ds));
  // Indices 2 and 7 are items 3 and 8, an integer and a real, so blanks and a tab are tried around
  // both kinds of number.
  lines[2] = "  20  ";
  lines[7] = "0.26\t";
  std::string lf, cr;
  for (const auto& l : lines) {
    lf += l + "\n";
    cr += l + "\r";
  }
  // Only the LF text loses its last line end; the CR text keeps its own, so both endings of a file
  // are covered.
  lf.pop_back();  // no line end after the last item
  for (const std::string& text : {lf, cr}) {
    DesignState d;
    StartUpDesign(d);
    std::istringstream in(text);
    EXPECT_TRUE(ReadDesignStream(in, "Bramwel", d).ok());
    EXPECT_EQ(d.iEnter, 20);
    EXPECT_EQ(d.rAb, 0.26f);
  }
}

// Every failure leaves the previous design, its name and its path whole.
TEST_F(DesignFile, FailuresLeaveThePreviousDesign) {
  makeRichDesign(ds);
  ds.sFilePath = path("previous");
  // The previous design exists on disk too, but no case opens it; the cases below go through
  // "candidate".
  ASSERT_TRUE(WriteDesignFile(ds));
  ds.iMultiSkip = 17;  // a remembered value the file does not hold

  DesignState good;
  StartUpDesign(good);
  makeRichDesign(good);
  good.sKayakName = "Other";
  const auto lines = splitCrLf(DesignFileText(good));  // 97 lines: 3 deck, 2 keel pairs
  // The good file with one line replaced, numbered from 1. It works on a copy, so each case spoils
  // a single line of an otherwise valid file.
  auto with = [&](int lineNumber, const std::string& text) {
    auto l = lines;
    l[lineNumber - 1] = text;
    return joinCrLf(l);
  };
  // The first n lines, each still complete with its line end, so these cases run out of items and
  // not in the middle of one.
  auto firstLines = [&](size_t n) {
    return joinCrLf(std::vector<std::string>(lines.begin(), lines.begin() + n));
  };
  const std::string endsEarly = "That file cannot be opened by this version of the program.";
  const std::string notAKayak = "That is not a kayak. It is some other file.";
  // The cuts follow the layout for three deck and two keel pairs: 88 lines stop after the station
  // of the second deck pair, 91 stop after the last deck pair, and 96 lack only the last keel
  // depth. The signature has to match in letter case and blanks, and a file without it is told
  // apart from one that merely ends too soon.
  struct Case {
    const char* name;
    std::string content;
    std::string message;
  } cases[] = {
      {"empty file", "", endsEarly},
      {"signature only", "\"Bramwel\"\r\n", endsEarly},
      {"ends within the items", firstLines(50), endsEarly},
      {"ends within the deck points", firstLines(88), endsEarly},
      {"ends before the keel count", firstLines(91), endsEarly},
      {"ends within the keel points", firstLines(96), endsEarly},
      {"signature in other letters", with(1, "\"BRAMWEL\""), notAKayak},
      {"signature with a blank inside the quotes", with(1, "\"Bramwel \""), notAKayak},
      {"some other text file", "name,value\r\nlength,500\r\n", notAKayak},
      {"16-bit item of 40000", with(5, "40000"), "Err 6. Overflow"},
      {"16-bit item of -32769", with(13, "-32769"), "Err 6. Overflow"},
      {"single beyond its range", with(7, "1e39"), "Err 6. Overflow"},
      {"text where a number stands", with(3, "twenty"), "Err 13. Type mismatch"},
      {"empty line where a number stands", with(8, ""), "Err 13. Type mismatch"},
      {"comma decimal point", with(8, "0,26"), "Err 13. Type mismatch"},
      {"not a number", with(33, "nan"), "Err 13. Type mismatch"},
      {"infinite", with(33, "inf"), "Err 13. Type mismatch"},
      {"number too long for an item", with(6, std::string(300, '1')), "Err 13. Type mismatch"},
      {"negative deck point count", with(85, "-1"), "Err 9. Subscript out of range"},
      {"negative keel point count", with(93, "-4"), "Err 9. Subscript out of range"},
      {"deck station out of range", with(86, "70000"), "Err 6. Overflow"},
      {"hump difference beyond 16 bits", [&] {
         // Indices 76 and 77 are items 77 and 78, the hump's start and end. Each fits 16 bits, but
         // their difference of 60000 is beyond 32767, so the failure comes after the items
         // themselves have been read.
         auto l = lines;
         l[76] = "-30000";
         l[77] = "30000";
         return joinCrLf(l);
       }(), "Err 6. Overflow"},
      {"waterline length beyond 16 bits", [&] {
         // The same for items 3 and 4, entry and exit, whose difference is the waterline length.
         // The design must stay whole even when the error arises in a derived value.
         auto l = lines;
         l[2] = "-30000";
         l[3] = "30000";
         return joinCrLf(l);
       }(), "Err 6. Overflow"},
  };
  // Taken once and compared after every case, so damage done by one case cannot become the
  // expected state of the next.
  const std::string before = snapshot(ds);
  for (const Case& c : cases) {
    writeAll(dir / "candidate", c.content);
    svc.messages.shown.clear();
    answerDialog("candidate");
    const OpenOutcome out = OpenKayak(ds);
    // The expected outcome follows from the message: only the wrong-signature text goes with
    // NotAKayak, and the others with Failed.
    EXPECT_EQ(out, c.message == notAKayak ? OpenOutcome::NotAKayak : OpenOutcome::Failed) << c.name;
    // Comparing the whole list also proves that each failure is reported once.
    EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(snapshot(ds), before) << c.name;
    EXPECT_EQ(ds.iMultiSkip, 17) << c.name;
  }
  // The unchanged good file still opens: the rows above fail for their own reason.
  writeAll(dir / "candidate", joinCrLf(lines));
  answerDialog("candidate");
  EXPECT_EQ(OpenKayak(ds), OpenOutcome::Opened);
  EXPECT_EQ(ds.sKayakName, "Other");
}

TEST_F(DesignFile, FilesThatCannotBeRead) {
  makeRichDesign(ds);
  ds.sFilePath = path("previous");
  const std::string before = snapshot(ds);
  // A folder can exist at the chosen path and still not be readable as a file, so it gets a
  // different error from a path that does not exist.
  fs::create_directories(dir / "folder");
  struct Case {
    const char* chosen;
    const char* message;
  } cases[] = {
      {"missing", "Err 53. File not found"},
      {"folder", "Err 75. Path/File access error"},
  };
  for (const Case& c : cases) {
    svc.messages.shown.clear();
    answerDialog(c.chosen);
    EXPECT_EQ(OpenKayak(ds), OpenOutcome::Failed) << c.chosen;
    EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{c.message}) << c.chosen;
    EXPECT_EQ(snapshot(ds), before) << c.chosen;
  }
  // A cancelled dialog opens nothing.
  svc.messages.shown.clear();
  // Both queued answers have been used up by the cases above, so this dialog ends as cancelled.
  EXPECT_EQ(OpenKayak(ds), OpenOutcome::Cancelled);
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"User Canceled"});
  EXPECT_EQ(snapshot(ds), before);
}

// Feeds random, oversized and slightly damaged files through OpenKayak. Each must either open and
// give finite curves, or fail with a single message and leave the design as it was.
TEST_F(DesignFile, AnyBytesEndQuicklyWithoutHarm) {
  // Builds the starting design from nothing. The services are installed again because the
  // assignment replaces the whole state they were installed in.
  auto resetRich = [this] {
    ds = DesignState();
    StartUpDesign(ds);
    svc.install(ds);
    makeRichDesign(ds);
    ds.sFilePath = path("previous");
  };
  resetRich();
  const std::string before = snapshot(ds);
  const std::string valid = DesignFileText(ds);
  // A fixed seed gives the same bytes on every run, so the index printed by a failing check leads
  // back to the same content.
  std::mt19937 rng(12345);
  std::vector<std::string> contents;
  for (size_t size : {1u, 7u, 100u, 5000u, 200000u}) {
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    contents.push_back(s);
    contents.push_back("\"Bramwel\"\r\n\"Junk\"\r\n" + s);  // a right head, then garbage
  }
  contents.push_back(std::string(20'000'000, 'x'));             // one huge line
  // The first huge line stands where the signature belongs, this one where the name belongs, so
  // both are read with no line end in sight.
  contents.push_back("\"Bramwel\"\r\n" + std::string(20'000'000, 'y'));
  // A right file with a huge point count that then ends.
  {
    auto lines = splitCrLf(valid);
    lines.resize(85);
    // The largest count a 16-bit item holds, with no pairs after it: the count is valid in itself
    // and the reader must fail on the points that do not follow.
    lines[84] = "32767";
    contents.push_back(joinCrLf(lines));
  }
  // A right file with one line garbled at random, many times over.
  const auto lines = splitCrLf(valid);
  for (int i = 0; i < 300; ++i) {
    auto l = lines;
    auto& victim = l[rng() % l.size()];
    // Empties the line, appends a random byte or overwrites one byte. The byte may be a CR or LF,
    // which splits the line and shifts the items after it, and some changes leave a file that
    // still opens, so either outcome is accepted below.
    const int how = static_cast<int>(rng() % 3);
    if (how == 0) {
      victim.clear();
    } else if (how == 1) {
      victim += static_cast<char>(rng() & 0xFF);
    } else if (!victim.empty()) {
      victim[rng() % victim.size()] = static_cast<char>(rng() & 0xFF);
    }
    contents.push_back(joinCrLf(l));
  }

  for (size_t i = 0; i < contents.size(); ++i) {
    writeAll(dir / "candidate", contents[i]);
    svc.messages.shown.clear();
    answerDialog("candidate");
    const OpenOutcome out = OpenKayak(ds);
    // An open that succeeds is silent; one that fails says so exactly once.
    ASSERT_EQ(svc.messages.shown.size(), out == OpenOutcome::Opened ? 0u : 1u) << i;
    if (out == OpenOutcome::Opened) {
      // Whatever opened is usable: every depth and deck height is a number.
      for (float x = 0; x <= 500; x += 2.5f) {
        ASSERT_TRUE(std::isfinite(rDepthAtPoint(ds, x))) << i << " at " << x;
        ASSERT_TRUE(std::isfinite(rDeckHeightAtPoint(ds, x))) << i << " at " << x;
      }
      // The opened file replaced the design, and computing depths can itself change a rocker
      // exponent, so the starting design is rebuilt before the next content is compared with the
      // snapshot.
      resetRich();
    } else {
      ASSERT_EQ(snapshot(ds), before) << i;
    }
  }
}

TEST_F(DesignFile, FailedSaveKeepsTheOldFileAndSaysSo) {
  makeRichDesign(ds);
  ds.sFilePath = path("petrel");
  ASSERT_TRUE(WriteDesignFile(ds));
  const std::string old = readAll(path("petrel"));
  // Makes the new content differ from the old file; otherwise a save that overwrote it would go
  // unnoticed.
  ds.rMaxArea = 600;

  // The disk fills while the temporary file is written.
  svc.messages.shown.clear();
  {
    // Writing stops working halfway through a file of about this size. The block ends the limit
    // before the later saves, which need a working disk.
    swtest::DiskFullAfter full(old.size() / 2);
    EXPECT_FALSE(SaveKayak(ds));
  }
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  const std::string msg = svc.messages.shown[0].text;
  // The message must name the file concerned and must not contain the words of the confirmation.
  EXPECT_NE(msg.find(path("petrel")), std::string::npos) << msg;
  EXPECT_EQ(msg.find("saved to disk"), std::string::npos) << msg;
  EXPECT_EQ(readAll(path("petrel")), old);
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".sw-tmp-"), std::string::npos) << e.path();

  // A name near the longest the file system takes still saves: its
  // temporary file takes a shortened name.
  const std::string longName = path(std::string(250, 'p'));
  // Common file systems allow 255 bytes in a name. With 250 characters taken, adding even the 8 of
  // ".sw-tmp-" would give 258, too many unless the name is cut.
  ds.sFilePath = longName;
  // The old content is put there first, so the comparison after the save shows that an existing
  // file was replaced.
  writeAll(longName, old);
  svc.messages.shown.clear();
  EXPECT_TRUE(SaveKayak(ds));
  EXPECT_EQ(readAll(longName), DesignFileText(ds));

  // The target is a folder: the rename fails and leaves no temporary file.
  ds.sFilePath = path("adir");
  fs::create_directories(path("adir"));
  svc.messages.shown.clear();
  EXPECT_FALSE(SaveKayak(ds));
  EXPECT_EQ(svc.messages.shown.size(), 1u);
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".sw-tmp-"), std::string::npos) << e.path();

  // A folder that does not exist.
  ds.sFilePath = path("nowhere/petrel");
  svc.messages.shown.clear();
  EXPECT_FALSE(SaveKayak(ds));
  EXPECT_EQ(svc.messages.shown.size(), 1u);
}

// The title chosen in the dialog becomes the kayak's name, both in the design and on the file's
// second line, and the chosen path becomes the design's path. Unlike a plain save, success shows
// no message.
TEST_F(DesignFile, SaveAsWritesUnderTheFileTitle) {
  makeRichDesign(ds);
  ds.iRockerBowAngle = 7;
  ds.iRockerSternAngle = 9;
  answerDialog("Kestrel");
  EXPECT_EQ(SaveKayakAs(ds), SaveAsOutcome::Saved);
  ASSERT_EQ(svc.dialogs.requests.size(), 1u);
  EXPECT_EQ(svc.dialogs.requests[0].title, "Save Using Name of Kayak");
  EXPECT_TRUE(svc.dialogs.requests[0].save);
  EXPECT_TRUE(svc.messages.shown.empty());  // no confirmation
  EXPECT_EQ(ds.sKayakName, "Kestrel");
  EXPECT_EQ(ds.sFilePath, path("Kestrel"));
  EXPECT_EQ(ds.iRockerBowAngle, -1);
  EXPECT_EQ(ds.iRockerSternAngle, -1);
  const auto lines = splitCrLf(readAll(path("Kestrel")));
  ASSERT_EQ(lines.size(), 97u);
  EXPECT_EQ(lines[1], "\"Kestrel\"");
}

// Saving under the title "Generic", or under an empty one, writes nothing. It puts the generic
// design back in place of the current one and still takes over the path from the dialog.
TEST_F(DesignFile, SaveAsGenericRestoresTheGenericDesign) {
  for (const char* title : {"Generic", ""}) {
    makeRichDesign(ds);
    ds.iEnter = 40;
    // A wrong length is planted to show that it is recomputed: 495 - 20 = 475.
    ds.iWaterlineLength = 1;
    answerDialog(title);
    EXPECT_EQ(SaveKayakAs(ds), SaveAsOutcome::GenericRestored) << title;
    EXPECT_EQ(ds.sKayakName, "Generic");
    EXPECT_EQ(ds.sFilePath, path(title));
    EXPECT_EQ(ds.iEnter, 20);
    EXPECT_EQ(ds.iNumDeckPts, 0);
    EXPECT_EQ(ds.iWaterlineLength, 475);
    EXPECT_EQ(ds.iRockerBowAngle, -1);
    EXPECT_TRUE(svc.messages.shown.empty());
  }
  EXPECT_FALSE(fs::exists(path("Generic")));
}

TEST_F(DesignFile, SaveAsRefusalsCancelAndFailures) {
  makeRichDesign(ds);
  ds.sFilePath = path("petrel");
  const std::string before = snapshot(ds);

  svc.messages.shown.clear();
  // No answer is queued, so the dialog ends as cancelled.
  EXPECT_EQ(SaveKayakAs(ds), SaveAsOutcome::Cancelled);
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"User Canceled"});
  EXPECT_EQ(snapshot(ds), before);

  // The name is stored between quotes on a single line, so a quote or a line end inside it would
  // spoil the file. Such titles are refused with a message of their own, and the design keeps its
  // old name.
  for (const char* bad : {"Say \"hi\"", "two\nlines", "car\rriage"}) {
    svc.messages.shown.clear();
    answerDialog(bad);
    EXPECT_EQ(SaveKayakAs(ds), SaveAsOutcome::Refused) << bad;
    ASSERT_EQ(svc.messages.shown.size(), 1u);
    EXPECT_NE(svc.messages.shown[0].text, "User Canceled");
    EXPECT_EQ(snapshot(ds), before) << bad;
  }
  // Neither the cancelled nor the refused calls have written a file, not even a temporary one.
  EXPECT_TRUE(fs::is_empty(dir));

  // A write that fails is reported as a failure, and the design keeps its
  // name and path.
  svc.messages.shown.clear();
  answerDialog("nowhere/Kestrel");
  EXPECT_EQ(SaveKayakAs(ds), SaveAsOutcome::Failed);
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  EXPECT_NE(svc.messages.shown[0].text, "User Canceled");
  EXPECT_NE(svc.messages.shown[0].text.find(path("nowhere/Kestrel")), std::string::npos);
  // Name and path belong to the snapshot, so the new title must not remain in the design once the
  // write has failed.
  EXPECT_EQ(snapshot(ds), before);
}

TEST_F(DesignFile, ScaledRockerExponentIsSaved) {
  ds.rSeamHtBow = 2;  // the rocker end search needs extra sweeps
  // Called for its side effect: computing a depth can lower the rocker exponent rRb in the design
  // itself.
  rDepthAtPoint(ds, 100);
  // Confirms that the exponent really moved from the generic 0.5; without that the rest would
  // prove nothing.
  ASSERT_LT(ds.rRb, 0.5f);
  ds.sKayakName = "Flat";
  ds.sFilePath = path("flat");
  ASSERT_TRUE(WriteDesignFile(ds));
  // Index 35 is item 36, and the file must hold the lowered exponent, not the one the design
  // started with.
  EXPECT_EQ(splitCrLf(readAll(path("flat")))[35], NumberItem(ds.rRb));
  DesignState d;
  StartUpDesign(d);
  std::ifstream in(path("flat"), std::ios::binary);
  ASSERT_TRUE(ReadDesignStream(in, "Bramwel", d).ok());
  EXPECT_EQ(d.rRb, ds.rRb);
}

// Draws 200000 random bit patterns, which reach tiny, huge and negative singles alike, and sends
// each through text and back. The text is parsed as a double and then rounded to single, the same
// two steps that must not lose a digit when a file is opened.
TEST(DesignFileNumbers, EverySingleReadsBackExactly) {
  std::mt19937 rng(7);
  for (int i = 0; i < 200000; ++i) {
    const uint32_t bits = static_cast<uint32_t>(rng());
    float x;
    // Copying the bytes is the well-defined way to view an integer's bits as a float.
    std::memcpy(&x, &bits, sizeof x);
    // Patterns whose exponent bits are all set are infinities or NaNs, about one in 256, and the
    // reader takes neither from a file.
    if (!std::isfinite(x)) continue;
    const std::string s = NumberItem(x);
    double back = 0;
    ASSERT_TRUE(parseNumber(s, back)) << s;
    ASSERT_EQ(sng(back), x) << s;
    // A comma as decimal point would be refused on reading as a type mismatch.
    ASSERT_EQ(s.find(','), std::string::npos) << s;
  }
  // Common values keep their short form.
  EXPECT_EQ(NumberItem(0.26f), "0.26");
  EXPECT_EQ(NumberItem(-2.5f), "-2.5");
  EXPECT_EQ(NumberItem(1e-5f), "1E-05");
  EXPECT_EQ(NumberItem(static_cast<int16_t>(-32768)), "-32768");
  EXPECT_EQ(NumberItem(111.0), "111");
  // A double keeps all the digits it needs, so the rounding error of this sum shows, while the
  // single 0.26f above is written in its own short form.
  EXPECT_EQ(NumberItem(0.1 + 0.2), "0.30000000000000004");
}

// The writer spells the largest single as "3.4028235E+38", a little above
// it; the reader must take that back, and refuse only what no single holds.
TEST_F(DesignFile, LargestSinglesReadBack) {
  ds.rMaxArea = FLT_MAX;
  ds.rAb = -FLT_MAX;
  // The next single below the largest, to show that the two neighbours stay apart in the text.
  ds.rATS = std::nextafter(FLT_MAX, 0.0f);
  const std::string text = DesignFileText(ds);
  DesignState back;
  StartUpDesign(back);
  std::istringstream in(text);
  const DesignReadResult r = ReadDesignStream(in, "Bramwel", back);
  ASSERT_TRUE(r.ok()) << r.message();
  EXPECT_EQ(back.rMaxArea, FLT_MAX);
  EXPECT_EQ(back.rAb, -FLT_MAX);
  EXPECT_EQ(back.rATS, ds.rATS);

  auto lines = splitCrLf(text);
  // The largest single is about 3.40282347E+38, and values round to it up to about 3.40282357E+38.
  // 3.4028235E+38 lies below that limit and is accepted; 3.4028236E+38 lies above it and
  // overflows.
  for (const char* beyond : {"3.4028236E+38", "-3.4028236E+38", "1E+39"}) {
    lines[6] = beyond;
    std::istringstream bad(joinCrLf(lines));
    DesignState d = back;
    EXPECT_EQ(ReadDesignStream(bad, "Bramwel", d).message(), "Err 6. Overflow") << beyond;
  }
}

// A name of the longest length the reader takes, read from a line without
// quotes, is saved between quotes and must open again; a longer name fails.
TEST_F(DesignFile, LongestNameReadsBackOnceSaved) {
  auto lines = splitCrLf(DesignFileText(ds));
  // The limit of 4096 counts the name without its quotes. Once saved, the line is 4098 characters
  // long, so a limit on the raw line would refuse a file the program had just written.
  lines[1] = std::string(4096, 'k');
  DesignState d = ds;
  std::istringstream in(joinCrLf(lines));
  ASSERT_TRUE(ReadDesignStream(in, "Bramwel", d).ok());
  EXPECT_EQ(d.sKayakName, lines[1]);

  DesignState again = ds;
  std::istringstream saved(DesignFileText(d));
  ASSERT_TRUE(ReadDesignStream(saved, "Bramwel", again).ok());
  EXPECT_EQ(again.sKayakName, d.sKayakName);

  // One character more fails with and without quotes, so the quotes neither use up the limit nor
  // extend it.
  for (const std::string& longer : {std::string(4097, 'k'), "\"" + std::string(4097, 'k') + "\""}) {
    lines[1] = longer;
    DesignState e = ds;
    std::istringstream bad(joinCrLf(lines));
    EXPECT_EQ(ReadDesignStream(bad, "Bramwel", e).message(), "Err 13. Type mismatch");
  }
}
