// The wetted-surface screen's computations: readouts, the graphs as
// strokes, the location line, and the values file.
#include "workbench/wet_sur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "support/section_fixture.h"
#include "support/test_files.h"
#include "views/curve_areas.h"
#include "workbench/wetted_surface.h"

namespace {

using namespace sw;

// The Generic design after its wetted-surface run.
class WetSurTest : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(35, 40);
    SectionEnv env{ds, ss, ctx, surf};
    RunWettedSurface(env);
  }
  static std::string rounded1(double v) { return numText(sng(vRound(sng(v), 1))); }
};

TEST_F(WetSurTest, ReadoutsOfTheGenericRun) {
  const WetSurTexts t = WetSurReadouts(ds);
  EXPECT_EQ(t.maxWetSur, "61.8");
  EXPECT_EQ(t.maxWetSurDif, "11");
  EXPECT_EQ(t.totalWetSur, "20635");
  EXPECT_EQ(t.hemTotWet, "18203");
  EXPECT_EQ(t.percent, " 113%");
  EXPECT_EQ(t.sqrFeet, "22.21 ft^2");
  const std::string pellary[6] = {"475", "53", HydrostaticsReadouts(ds).priCoe[0], "500", "58", "14"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.pellary[i], pellary[i]) << i;
  EXPECT_NE(t.pellary[2], "NA");
  EXPECT_EQ(t.feet[0], vFeetInches(ds, 475));
  EXPECT_EQ(t.feet[2], vFeetInches(ds, 500));
  EXPECT_EQ(t.feet[4], vFeetInches(ds, 14));
}

TEST_F(WetSurTest, ReadoutNumberForms) {
  struct Case {
    float surface, semi;
    const char* percent;
    const char* sqrFeet;
    const char* total;
  } cases[] = {
      {929.0304f, 860.2133f, " 108%", "1 ft^2", "929"},
      {1080, 1000, " 108%", "1.16 ft^2", "1080"},
      {412.4f, 412.6f, " 100%", "0.44 ft^2", "412"},
      {0, 0, "NA", "0 ft^2", "0"},       // a run over no area at all
      {250, 0, "NA", "0.27 ft^2", "250"},
  };
  for (const Case& c : cases) {
    ds.rWetSurface = c.surface;
    ds.rWetSurfaceSemiCirc = c.semi;
    const WetSurTexts t = WetSurReadouts(ds);
    EXPECT_EQ(t.percent, c.percent) << c.surface;
    EXPECT_EQ(t.sqrFeet, c.sqrFeet) << c.surface;
    EXPECT_EQ(t.totalWetSur, c.total) << c.surface;
  }
  ds.rMaxWetGirth = 72.25f;
  ds.rMaxGirthExcess = 0.04f;
  EXPECT_EQ(WetSurReadouts(ds).maxWetSur, "72.3");
  EXPECT_EQ(WetSurReadouts(ds).maxWetSurDif, "0");
}

TEST_F(WetSurTest, PrismaticCoefficientWithoutDivisorReadsNA) {
  ds.rVolume = 0;  // the readouts compute the volumes first
  EXPECT_NE(WetSurReadouts(ds).pellary[2], "NA");
  EXPECT_GT(ds.rVolume, 0);
  ds.rMaxArea = 0;
  EXPECT_EQ(WetSurReadouts(ds).pellary[2], "NA");
  ds.rMaxArea = 510;
  ds.iLeave = ds.iEnter;
  EXPECT_EQ(WetSurReadouts(ds).pellary[2], "NA");
}

TEST_F(WetSurTest, GraphsRiseFromTheBottomAtTheEntryAndTouchOneBelowTheTop) {
  const WetSurGraphs g = WettedSurfaceGraphs(ds);
  EXPECT_EQ(g.scaleWidth, 500);
  EXPECT_DOUBLE_EQ(g.girthHeight, sng(ds.rMaxWetGirth + 1.0));
  EXPECT_DOUBLE_EQ(g.diffHeight, sng(ds.rMaxGirthExcess + 1.0));
  const double Ts = g.girthHeight;
  ASSERT_EQ(g.girth.size(), 2u + 2 * 476);
  ASSERT_EQ(g.diff.size(), 1u + 476);

  // The black girth: a pen put on the bottom edge at the entry, then a line
  // to every station; the largest girth one unit below the top.
  EXPECT_FALSE(g.girth[0].fromPen);
  EXPECT_EQ(g.girth[0].x1, 20);
  EXPECT_EQ(g.girth[0].y1, Ts);
  EXPECT_EQ(g.girth[0].x2, 20);
  EXPECT_EQ(g.girth[0].y2, Ts);
  double top = Ts;
  for (int i = 1; i <= 476; ++i) {
    const GraphStroke& s = g.girth[i];
    EXPECT_TRUE(s.fromPen);
    EXPECT_EQ(s.colour, colour::kBlack);
    EXPECT_EQ(s.x2, 19 + i);
    top = std::min(top, s.y2);
  }
  EXPECT_DOUBLE_EQ(top, 1.0);
  EXPECT_EQ(g.girth[1].y2, Ts);    // the entry, girth 0, on the bottom edge
  EXPECT_EQ(g.girth[476].y2, Ts);  // the exit likewise

  // Back to the bottom edge for the red half circles and the magenta difference.
  EXPECT_FALSE(g.girth[477].fromPen);
  EXPECT_EQ(g.girth[477].y1, Ts);
  EXPECT_FALSE(g.diff[0].fromPen);
  EXPECT_EQ(g.diff[0].y1, g.diffHeight);
  const int p = 320;
  const double hemi = kPi * HalfCircleRadius(rAreaAtPoint(ds, p));
  const GraphStroke& red = g.girth[478 + p - 20];
  EXPECT_EQ(red.colour, colour::kRed);
  EXPECT_EQ(red.x2, p);
  EXPECT_DOUBLE_EQ(red.y2, Ts - hemi);
  const GraphStroke& diff = g.diff[1 + p - 20];
  EXPECT_EQ(diff.colour, colour::kMagenta);
  EXPECT_DOUBLE_EQ(diff.y2, g.diffHeight - (ds.rWetGirth[p - 19] - hemi));
  // The largest excess touches one unit below the top of the lower graph.
  double diffTop = g.diffHeight;
  for (size_t i = 1; i < g.diff.size(); ++i) diffTop = std::min(diffTop, g.diff[i].y2);
  EXPECT_NEAR(diffTop, 1.0, 1e-5);
}

TEST_F(WetSurTest, BowRightMirrorsEveryStroke) {
  const WetSurGraphs plain = WettedSurfaceGraphs(ds);
  ds.bBowRight = true;
  const WetSurGraphs mirrored = WettedSurfaceGraphs(ds);
  ASSERT_EQ(plain.girth.size(), mirrored.girth.size());
  EXPECT_EQ(mirrored.girth[0].x1, 480);  // the curve starts at the right
  for (size_t i = 0; i < plain.girth.size(); ++i) {
    EXPECT_EQ(mirrored.girth[i].x2, 500 - plain.girth[i].x2);
    EXPECT_EQ(mirrored.girth[i].y2, plain.girth[i].y2);
  }
  EXPECT_EQ(mirrored.diff.back().x2, 5);
  const GraphStroke loc = LocationLineStroke(ds, 100, 7.5);
  EXPECT_EQ(loc.x1, 400);
  EXPECT_EQ(loc.x2, 400);
  EXPECT_EQ(loc.y1, 0);
  EXPECT_EQ(loc.y2, 7.5);
  EXPECT_EQ(loc.colour, 0x8000);
}

TEST_F(WetSurTest, LocationLineRulesAndReadout) {
  struct Case {
    const char* typed;
    const char* boxAfter;
    int16_t station;
    bool shown;
  } cases[] = {
      {"999", "500", 500, false},  // lowered to the length, the readout hidden
      {"21", "21", 21, true},      // the entry + 1: element 2 of the run
      {"320", "320", 320, true},
      {"20", "20", 20, false},     // the entry and the exit themselves
      {"495", "495", 495, false},
      {"0", "0", 0, false},
      {"500", "500", 500, false},
  };
  for (const Case& c : cases) {
    std::string box = c.typed;
    int16_t station = -7;
    ASSERT_TRUE(WetLocLineRule(ds, box, station)) << c.typed;
    EXPECT_EQ(box, c.boxAfter);
    EXPECT_EQ(station, c.station);
    const WetLocReadout r = WetLocLineReadout(ds, station);
    EXPECT_EQ(r.shown, c.shown) << c.typed;
    if (r.shown) {
      EXPECT_EQ(r.girth, numText(vRound(ds.rWetGirth[station - 19], 1)));
      EXPECT_EQ(r.hemi, numText(vRound(sng(kPi * HalfCircleRadius(rAreaAtPoint(ds, station))), 1)));
    } else {
      EXPECT_EQ(r.girth, "");
      EXPECT_EQ(r.hemi, "");
    }
  }
  // An emptied box draws nothing and keeps the station from before.
  std::string empty;
  int16_t kept = 321;
  EXPECT_FALSE(WetLocLineRule(ds, empty, kept));
  EXPECT_EQ(kept, 321);
  EXPECT_EQ(empty, "");
}

// Sections too large for a single-precision sum leave no total to write.
TEST_F(WetSurTest, ValuesFileWithoutAFiniteTotalSaysNA) {
  ds.rWetSurface = std::numeric_limits<float>::infinity();
  const std::vector<std::string> lines = swtest::splitCrLf(WetSurValuesText(ds));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "\"Total Wetted Surface:\",\"NA\"");
}

TEST_F(WetSurTest, ValuesFileOfTheGenericDesign) {
  const std::vector<std::string> lines = swtest::splitCrLf(WetSurValuesText(ds));
  ASSERT_EQ(lines.size(), 512u);
  const std::vector<std::string> head = {
      "\"VALUES AT POSITION (and Wetted Surface)\"",
      "\"\"",
      "\"Created:\",\"12/26/26  09:05\"",
      "\"KayakName:\",\"Generic\"",
      "\"All values expressed in metric units (cm)\"",
      "\"Positions expressed as distances from the bow of the boat\"",
      "\"Heights expressed as distances from the waterline\"",
      "\"\"",
      "\"Position\",\"Deck Height\",\"Seam Height\",\"Seam Width\",\"Waterline Width\",\"Depth\","
      "\"Underwater Area\",\"Wetted Surface\"",
      "0,33,33,0,0,0,0,0",
  };
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
  EXPECT_EQ(lines[509], "500,18,18,0,0,0,0,0");
  EXPECT_EQ(lines[510], "\"\"");
  EXPECT_EQ(lines[511], "\"Total Wetted Surface:\"," + numText(vRound(ds.rWetSurface, 1)));
  EXPECT_EQ(lines[511], "\"Total Wetted Surface:\",20635.4");

  // Station rows p = 1 .. 499 at lines 10 .. 508; a girth from the entry to
  // the exit, both included.
  int withGirth = 0;
  for (int p = 1; p <= 499; ++p) {
    const float x = static_cast<float>(p);
    const double girth = (20 <= p && p <= 495) ? ds.rWetGirth[p - 19] : 0.0;
    const std::string expected = numText(p) + "," + rounded1(rDeckHeightAtPoint(ds, x)) + "," +
                                 rounded1(rSeamHeightAtPoint(ds, x)) + "," +
                                 rounded1(2.0 * rSeamHalfWidthAtPoint(ds, x)) + "," +
                                 rounded1(2.0 * rWaterlineHalfWidthAtPoint(ds, x)) + "," +
                                 rounded1(rDepthAtPoint(ds, x)) + "," + rounded1(rAreaAtPoint(ds, x)) +
                                 "," + rounded1(girth);
    EXPECT_EQ(lines[9 + p], expected) << p;
    withGirth += girth != 0;
  }
  EXPECT_EQ(withGirth, 474);  // the entry's and the exit's girths are 0
  EXPECT_EQ(lines[9 + 20].substr(lines[9 + 20].rfind(',')), ",0");
  EXPECT_EQ(lines[9 + 21].substr(lines[9 + 21].rfind(',') + 1), rounded1(ds.rWetGirth[2]));
  EXPECT_EQ(lines[9 + 320], "320,23.4,15,58,51.9,13.9,510,61.4");
}

class WetSurFile : public WetSurTest {
 protected:
  const std::string name = "261226_0905_Values_Generic";
  swtest::InFreshFolder folder{"sw_wetsur_"};
};

TEST_F(WetSurFile, WritesTheFileAndSaysSo) {
  EXPECT_EQ(WetSurValuesFileName(ds), name);
  ASSERT_TRUE(WriteWetSurValues(ds));
  EXPECT_EQ(folder.names(), std::vector<std::string>{name});
  EXPECT_EQ(swtest::readAll(folder.path() / name), WetSurValuesText(ds));
  EXPECT_EQ(svc.messages.texts(),
            std::vector<std::string>{"VALUES AT POSITION of this kayak saved as " + name +
                                     ". It may be examined with Excel or Word."});
  EXPECT_EQ(svc.messages.shown[0].title, "Strakewright");

  // Again within the same minute: the file is replaced.
  swtest::writeAll(folder.path() / name, "old");
  ASSERT_TRUE(WriteWetSurValues(ds));
  EXPECT_EQ(folder.names(), std::vector<std::string>{name});
  EXPECT_EQ(swtest::readAll(folder.path() / name), WetSurValuesText(ds));
}

TEST_F(WetSurFile, NameMadeSafeForAFile) {
  ds.sKayakName = "../up/and away";
  EXPECT_EQ(WetSurValuesFileName(ds), "261226_0905_Values_" + SafeFileNamePart(ds.sKayakName));
  ASSERT_TRUE(WriteWetSurValues(ds));
  EXPECT_EQ(folder.names().size(), 1u);
  // The name inside the file is the design's own.
  EXPECT_EQ(swtest::splitCrLf(WetSurValuesText(ds))[3], "\"KayakName:\",\"../up/and away\"");
}

TEST_F(WetSurFile, FileThatCannotBeWrittenSaysSoAndLeavesNothing) {
  // A folder in the way of the file: it cannot be written.
  std::filesystem::create_directories(folder.path() / name / "inside");
  EXPECT_FALSE(WriteWetSurValues(ds));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"The file " + name +
                                                           " could not be written. No values were saved."});
  EXPECT_EQ(folder.names(), std::vector<std::string>{name});
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / name));
}

}  // namespace
