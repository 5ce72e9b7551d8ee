/*
 * Checks the text record of a design: its lines, its file name and the message shown after saving.
 * TextRecordText builds the lines from the record, TextRecordFileName joins the clock's stamp to a
 * cleaned kayak name, and SaveTextRecord writes the one under the other into the current folder
 * and reports the outcome. The fixture therefore fixes the clock and moves the process into a
 * fresh folder for each test. Tests of content alone call the text builder directly and index its
 * lines from 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/numeric.h"
#include "model/text_record.h"
#include "support/scripted_services.h"
#include "support/design_fixture.h"
#include "support/test_files.h"

using namespace sw;
namespace fs = std::filesystem;

namespace {

using swtest::readAll;
using swtest::splitCrLf;

// The record is written into the current folder: work in a fresh one.
struct TextRecord : swtest::DesignFixture {
  // previous is where the process stood before the test; dir is the test's own folder.
  fs::path dir, previous;

  void SetUp() override {
    DesignFixture::SetUp();
    // Every stamp comes from this time: 261226_0905 in file names, 12/26/26  09:05 inside the
    // record.
    svc.clock.time = LocalTime{2026, 12, 26, 9, 5, 0};
    previous = fs::current_path();
    dir = swtest::FreshTestFolder("sw_text_record_");
    fs::current_path(dir);
  }
  void TearDown() override {
    // Leave the folder before deleting it: some platforms refuse to remove the current folder, and
    // the next test needs a valid one to start from.
    fs::current_path(previous);
    fs::remove_all(dir);
  }
};

// The whole record of the generic design, one entry per line without its line end. Labels and
// texts are quoted and numbers are bare; angles appear in whole degrees although the design holds
// radians. The order matters, as the tests below pick lines by index.
const char* const kGenericRecord[] = {
    R"("PARAMETERS")",
    R"("")",
    R"("Created:","12/26/26  09:05")",
    R"("Password:","Bramwel")",
    R"("KayakName:","Generic")",
    R"("")",
    R"("Enter:",20)",
    R"("Leave:",495)",
    R"("Length:",500)",
    R"("Location Largest Underwater Area:",320)",
    R"("Largest Underwater Area:",510)",
    R"("Curve Areas rAb:",0.26)",
    R"("Curve Areas rAmb:",0.91)",
    R"("Curve Areas rAms:",0.86)",
    R"("Curve Areas rAs:",0.38)",
    R"("Max Seam Width:",58)",
    R"("Location Max Seam Width:",320)",
    R"("Seam Width rPb:",0.5)",
    R"("Seam Width rPmb:",1.7)",
    R"("Seam Width rPms:",0.9)",
    R"("Seam Width rPs:",0.55)",
    R"("Max Waterline Width:",53)",
    R"("Location of Max Waterline Width:",300)",
    R"("Waterline Width rWb:",0.35)",
    R"("Waterline Width rWmb:",1.45)",
    R"("Waterline Width rWms:",0.85)",
    R"("Waterline Width rWs:",0.5)",
    R"("Height of Seam at Bow:",33)",
    R"("Height of Seam at Lowest:",15)",
    R"("Height of Seam at Stern:",18)",
    R"("Location Where Seam Lowest:",290)",
    R"("Seam Height rSb:",0.6)",
    R"("Seam Height rSmb:",0.8)",
    R"("Seam Height rSms:",2.2)",
    R"("Seam Height rSs:",0.5)",
    R"("Bow Rocker meets Stern Rocker:",270)",
    R"("Maximum Depth in the Water:",14)",
    R"("Preferences",0)",
    R"("Reserved7",0)",
    R"("Rocker rRb:",0.5)",
    R"("Rocker rRmb:",1.4)",
    R"("Rocker rRms:",1.4)",
    R"("Rocker rRs:",1.3)",
    R"("Sides: Hollow(0),Straight(1),Bezier(2),Circle(3):",2)",
    R"("Angle from Seamline to Waterline Affects Underwater: No(0),Yes(1):",0)",
    R"("Additional Constraining Angle in Degrees if Angle from Seamline to Waterline Affects Underwater:",0)",
    R"("Deck Shape: Semi-Ellipse(0),Arch(1),Bezier(2):",0)",
    R"("How Deck Arched: (0)Max Arch,(30)Flat Peaked:",0)",
    R"("Minimum Width of Keel:",0)",
    R"("Minimum Width of Seam:",0)",
    R"("Fairing Circle:",1)",
    R"("Fairing Circle on Waterline:",1)",
    R"("Maximum Water Angle:",90)",
    R"("Maximum Keel Angle:",90)",
    R"("Water Angle by Linear Interpolation with XS Area Smaller than this:",15)",
    R"("Bezier: Side WaterLine Control Point:",5)",
    R"("Bezier: Side SeamLine Control Point:",5)",
    R"("Bezier: Deck WaterLine Control Point:",5)",
    R"("Bezier: Deck Peak Control Point:",5)",
    R"("Bezier: Deck Soft vs Angular:",10)",
    R"("Complex side: Third Point Height:",0.6)",
    R"("Complex side: Third Point Width:",0.5)",
    R"("Complex side: Strength Tangent Deck:",0.8)",
    R"("Complex side: Strength Tangent Water:",0.7)",
    R"("Complex side: Strength Tangent Third Point toward Seam:",0.4)",
    R"("Complex side: Strength Tangent Third Point toward Water:",0.8)",
    R"("Complex side: Slope of Tangent Third Point:",0.7)",
    R"("Hatch One Position",0)",
    R"("Hatch One Height",0)",
    R"("Hatch One Radius",0)",
    R"("Hatch One Slope",60)",
    R"("Hatch Two Position",0)",
    R"("Hatch Two Height",0)",
    R"("Hatch Two Radius",0)",
    R"("Hatch Two Slope",60)",
    R"("Hatch Three Position",0)",
    R"("Hatch Three Height",0)",
    R"("Hatch Three Radius",0)",
    R"("Hatch Three Slope",60)",
    R"("Start Double Deck",0)",
    R"("End Double Deck",0)",
    R"("Start Double DeckHt",0)",
    R"("End Double DeckHt",0)",
    R"("Number of Deck Points:",0)",
    R"("Number of Keel Points:",0)",
    R"("Using Custom Keel:","No")",
};

}  // namespace

TEST_F(TextRecord, GenericRecordLineByLine) {
  ASSERT_TRUE(SaveTextRecord(ds));
  // Exactly one message may appear, and it must name the file just written.
  EXPECT_EQ(svc.messages.texts(),
            std::vector<std::string>{
                "Data on this kayak saved as 261226_0905_Generic. It may be examined with Excel or Word."});
  const std::string text = readAll(dir / "261226_0905_Generic");
  ASSERT_FALSE(text.empty());
  // The last line is ended too, not just separated from the one before.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  const auto lines = splitCrLf(text);
  const std::vector<std::string> expected(std::begin(kGenericRecord), std::end(kGenericRecord));
  // Guards the table itself, so that a lost entry is not mistaken for a fault in the record. The
  // next check makes the indexing in the loop valid.
  ASSERT_EQ(expected.size(), 86u);
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // Only the record was written: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TextRecord, PreferencesFollowTheBoxesWithoutASave) {
  ds.bBowRight = true;
  // Index 37 is the preferences line. Its number is packed from the boxes while the text is built:
  // bow right adds 1, jumbo 10 and decimal feet 100, giving 111 with all three on.
  EXPECT_EQ(splitCrLf(TextRecordText(ds))[37], R"("Preferences",1)");
  ds.bJumbo = ds.bDecimalFeet = true;
  EXPECT_EQ(splitCrLf(TextRecordText(ds))[37], R"("Preferences",111)");
}

TEST_F(TextRecord, PointListsAndTheCustomKeel) {
  ds.iNumDeckPts = 2;
  // The lists are indexed from 1 to the count, so they must be sized before the points are stored.
  ds.iDeckPos.redim(2);
  ds.rDeckHt.redim(2);
  ds.iDeckPos[1] = 120;
  ds.rDeckHt[1] = 30.5f;
  ds.iDeckPos[2] = 260;
  ds.rDeckHt[2] = 35;
  ds.iUseCustomKeel = 1;
  ds.iNumKeelPts = 1;
  ds.iKeelPos.redim(1);
  ds.rKeelDepth.redim(1);
  ds.iKeelPos[1] = 300;
  ds.rKeelDepth[1] = 13.25f;
  const auto lines = splitCrLf(TextRecordText(ds));
  // Each point adds two lines, position and value: 86 + 4 + 2 = 92.
  ASSERT_EQ(lines.size(), 86u + 2 * 2 + 2 * 1);
  // The generic record ends with three lines, at 83 to 85. The deck points go in after their
  // count, but the keel points follow the custom keel line, not the keel count.
  const std::vector<std::string> tail(lines.begin() + 83, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      R"("Number of Deck Points:",2)",
                      R"("Position  1:",120)",
                      R"("Height  1:",30.5)",
                      R"("Position  2:",260)",
                      R"("Height  2:",35)",
                      R"("Number of Keel Points:",1)",
                      R"("Using Custom Keel:","Yes")",
                      R"("Position  1:",300)",
                      R"("Depth  1:",13.25)",
                  }));
}

TEST_F(TextRecord, TheTwoDegreeConversions) {
  // 69.995 degrees: the maximum angles add 0.01 before the floor (70), the
  // hatch slopes only 0.0001 (69).
  const float a = sng(69.995 * kPi / 180);
  // The same angle goes into a maximum angle and a hatch slope, so only the conversion can make
  // the two lines differ.
  ds.rMaxWaterAngle = a;
  ds.rMaxKeelAngle = sng(kPi / 3);
  ds.rHatch2Slope = a;
  ds.rHatch3Slope = sng(kPi / 2);
  const auto lines = splitCrLf(TextRecordText(ds));
  EXPECT_EQ(lines[52], R"("Maximum Water Angle:",70)");
  EXPECT_EQ(lines[53], R"("Maximum Keel Angle:",60)");
  EXPECT_EQ(lines[70], R"("Hatch One Slope",60)");
  EXPECT_EQ(lines[74], R"("Hatch Two Slope",69)");
  EXPECT_EQ(lines[78], R"("Hatch Three Slope",90)");
}

TEST_F(TextRecord, FileNameKeepsTheWriteInTheCurrentFolder) {
  // The slashes would lead out of the folder. Once they and the tab are underscores, the dots are
  // just part of a plain file name.
  ds.sKayakName = "../Sea/Kay\tak";
  EXPECT_EQ(TextRecordFileName(ds), "261226_0905_.._Sea_Kay_ak");
  ASSERT_TRUE(SaveTextRecord(ds));
  EXPECT_TRUE(fs::exists(dir / "261226_0905_.._Sea_Kay_ak"));
  // The record itself shows the name as it is.
  EXPECT_EQ(splitCrLf(readAll(dir / "261226_0905_.._Sea_Kay_ak"))[4], "\"KayakName:\",\"../Sea/Kay\tak\"");
}

TEST_F(TextRecord, SameMinuteReplacesTheEarlierRecord) {
  ASSERT_TRUE(SaveTextRecord(ds));
  ds.iEnter = 25;
  // The name carries no seconds, so 09:05:40 gives the same file as 09:05:00. The second save must
  // overwrite it, which the changed entry station proves.
  svc.clock.time.second = 40;
  ASSERT_TRUE(SaveTextRecord(ds));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_EQ(splitCrLf(readAll(dir / "261226_0905_Generic"))[6], R"("Enter:",25)");
}

TEST_F(TextRecord, FailedWriteSaysSoAndNamesTheFile) {
  fs::create_directories(dir / "261226_0905_Generic");  // a folder holds the name
  // The record cannot replace a folder, so the save fails without any need to change permissions.
  EXPECT_FALSE(SaveTextRecord(ds));
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  const std::string msg = svc.messages.shown[0].text;
  EXPECT_NE(msg.find("261226_0905_Generic"), std::string::npos) << msg;
  // The success text must not appear, or the user would look for a record that was never written.
  EXPECT_EQ(msg.find("It may be examined"), std::string::npos) << msg;
}
