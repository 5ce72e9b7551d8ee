// The curve-of-areas screen driven through its real widgets (offscreen):
// typed keys, Tab to commit, clicks on buttons, labels and the check box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "home/screen_registry.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "platform/navigator.h"
#include "platform/twips.h"
#include "support/scripted_services.h"
#include "ui/screen_fixture.h"
#include "views/curve_areas.h"
#include "views/screens/frmCurveAreas.h"

using sw::ui::EntryBox;
using sw::ui::frmCurveAreas;
using sw::ui::Navigator;
using sw::ui::Screen;
using sw::ui::ScreenId;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBack(192, 192, 192);  // the picture's own colour
const QColor kBlackColour(0, 0, 0);
const QColor kDarkGreen(0, 128, 0);

class CurveAreasScreen : public swtest::ScreenFixture {
 protected:

  frmCurveAreas& open() { return openActive<frmCurveAreas>(ScreenId::CurveAreas); }

  // The colour of the picture at a point in its units (station, y down).
  static QColor pixelAt(frmCurveAreas& s, double x, double y) { return picturePixel(s.picArdwen, x, y); }
  static int countColour(frmCurveAreas& s, const QColor& c) { return pictureCount(s.picArdwen, c); }
  static bool nearColour(frmCurveAreas& s, double x, double y, const QColor& c) {
    return pictureNear(s.picArdwen, x, y, c);
  }

};

}  // namespace

// ---------------------------------------------------------------- opening

TEST_F(CurveAreasScreen, OpensWithTheDesignInItsBoxes) {
  frmCurveAreas& s = open();
  EXPECT_EQ(s.caption(), "Generic: Curve of Areas");
  EXPECT_EQ(text(s.Entry), "20");
  EXPECT_EQ(text(s.Leave), "495");
  EXPECT_EQ(text(s.txtLength), "500");
  EXPECT_EQ(text(s.txtLocMaxArea), "320");
  EXPECT_EQ(text(s.txtMaxArea), "510");
  EXPECT_EQ(text(s.LengthWaterLine), "475");
  EXPECT_EQ(text(s.txtAb), "26");
  EXPECT_EQ(text(s.txtAmb), "91");
  EXPECT_EQ(text(s.txtAms), "86");
  EXPECT_EQ(text(s.txtAs), "38");
  EXPECT_EQ(text(s.TxtOldAb), "26");
  EXPECT_EQ(text(s.TxtOldAs), "38");
  EXPECT_EQ(text(s.txtGrid), "");
  EXPECT_EQ(text(s.txtLocLine), "");
  // The hydrostatics of the Generic design.
  EXPECT_EQ(text(s.txtVolume), "130080");
  EXPECT_EQ(text(s.txtDisplacement), "287");
  EXPECT_EQ(text(s.txtPriCoe[0]), "0.537");
  EXPECT_EQ(text(s.txtPriCoe[1]), "0.514");
  EXPECT_EQ(text(s.txtPriCoe[2]), "0.576");
  EXPECT_EQ(text(s.txtCenterOfBuoy), "288");
  EXPECT_EQ(text(s.txtCOB_Percent), "56.4");
  EXPECT_EQ(text(s.txtSecCoef), "0.69");
  EXPECT_EQ(text(s.txtDispLen), "274");
  EXPECT_EQ(s.lblLengthInch[0]->text().toStdString(), "16' 5\"");
  EXPECT_EQ(s.lblLengthInch[5]->text().toStdString(), "9' 5\"");
  EXPECT_EQ(s.lblMaxAreaSqrFt->text().toStdString(), "");
  EXPECT_EQ(s.lblBow->text(), "BOW");
  EXPECT_EQ(s.lblStern->text(), "STERN");
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(CurveAreasScreen, ControlsAtTheirPlaces) {
  frmCurveAreas& s = open();
  EXPECT_EQ(twipsOf(s.picArdwen), QRect(105, 210, 10815, 4065));
  EXPECT_EQ(twipsOf(s.Frame1).topLeft(), QPoint(315, 4935));
  EXPECT_EQ(twipsOf(s.Frame3).topLeft(), QPoint(1260, 4935));
  EXPECT_EQ(twipsOf(s.Frame4).topLeft(), QPoint(8400, 4935));
  EXPECT_EQ(twipsOf(s.Frame2).topLeft(), QPoint(9345, 4935));
  EXPECT_EQ(twipsOf(s.lblLocLine).left(), 2730);
  EXPECT_EQ(twipsOf(s.txtLocLine).topLeft(), QPoint(3780, 5040));
  EXPECT_EQ(twipsOf(s.lblGrid).left(), 4515);
  EXPECT_EQ(twipsOf(s.txtGrid).left(), 4935);
  EXPECT_EQ(twipsOf(s.CmdStraight).topLeft(), QPoint(5670, 5040));
  EXPECT_EQ(twipsOf(s.cbMaxBoundary).topLeft(), QPoint(5040, 5670));
  EXPECT_EQ(twipsOf(s.OldCurve).topLeft(), QPoint(7350, 5355));
  EXPECT_EQ(twipsOf(s.cmdCurveAreasCurveAreas).topLeft(), QPoint(9030, 6300));
  EXPECT_EQ(twipsOf(s.cmdCurveAreasXS).top(), 6975);
  EXPECT_EQ(twipsOf(s.cmdHome).topLeft(), QPoint(10290, 6510));
  EXPECT_EQ(twipsOf(s.Entry).top(), 4410);
  EXPECT_FALSE(s.cmdCurveAreasCurveAreas->isEnabled());
  EXPECT_FALSE(s.txtVolume->isEnabled());
  EXPECT_EQ(s.cbMaxBoundary->text(), "Show Max Limit");
  EXPECT_EQ(s.lblDisplacement->text(), "Displacement (lbs)");
  for (EntryBox* b : {s.txtAb, s.txtAmb, s.txtAms, s.txtAs, s.txtMaxArea, s.txtDisplacement})
    EXPECT_EQ(b->typingLimit(), 4);
  EXPECT_EQ(s.txtGrid->typingLimit(), 0);
  // Without "Jumbo Boat" the station boxes take three digits.
  for (EntryBox* b : {s.txtLength, s.Entry, s.Leave, s.txtLocMaxArea, s.txtLocLine})
    EXPECT_EQ(b->typingLimit(), 3);
}

TEST_F(CurveAreasScreen, JumboBoatKeepsFourDigitStations) {
  ds.bJumbo = true;
  frmCurveAreas& s = open();
  for (EntryBox* b : {s.txtLength, s.Entry, s.Leave, s.txtLocMaxArea, s.txtLocLine})
    EXPECT_EQ(b->typingLimit(), 4);
}

TEST_F(CurveAreasScreen, OpeningRunsNoHandlers) {
  // Remembered overlays come back in their boxes but are not drawn; the
  // first drawing is the curve itself.
  ds.iAreasGrid = 600;
  ds.iAreasLocLine = 700;
  frmCurveAreas& s = open();
  EXPECT_EQ(text(s.txtGrid), "250");
  EXPECT_EQ(s.iGrid, 250);
  EXPECT_EQ(ds.iAreasGrid, 600);  // the remembered spacing is kept
  EXPECT_EQ(text(s.txtLocLine), "500");
  EXPECT_EQ(ds.iAreasLocLine, 500);  // the capped station is stored back
  EXPECT_EQ(countColour(s, QColor(255, 255, 192)), 0);  // no grid
  EXPECT_EQ(countColour(s, kDarkGreen), 0);             // no location line
  EXPECT_GT(countColour(s, kBlackColour), 200);         // the curve
  EXPECT_FALSE(s.cbMaxBoundary->isChecked());
}

// ---------------------------------------------------------------- drawing

TEST_F(CurveAreasScreen, CurvePassesThroughItsControlPoints) {
  frmCurveAreas& s = open();
  EXPECT_EQ(pixelAt(s, 20, 510), kBlackColour);   // entry on the baseline
  EXPECT_EQ(pixelAt(s, 495, 510), kBlackColour);  // exit on the baseline
  EXPECT_EQ(pixelAt(s, 320, 0), kBlackColour);    // the largest area at the top
  EXPECT_EQ(pixelAt(s, 10, 510), kBack);         // nothing outside the waterline
  EXPECT_EQ(pixelAt(s, 320, 300), kBack);        // nothing under the peak
}

TEST_F(CurveAreasScreen, BowRightMirrorsTheDrawingNotTheBoxes) {
  // The shading without "Bow Right", sampled in the middle of station
  // columns.
  const double columns[] = {5.5, 19.5, 25.5, 60.5, 150.5, 319.5, 420.5, 470.5, 490.5, 497.5};
  const double heights[] = {30, 255, 400, 480};
  std::vector<bool> plain;
  {
    frmCurveAreas& s = open();
    s.cbMaxBoundary->click();
    for (double x : columns)
      for (double y : heights) plain.push_back(pixelAt(s, x, y) == kRed);
  }
  ASSERT_NE(std::count(plain.begin(), plain.end(), true), 0);
  ASSERT_NE(std::count(plain.begin(), plain.end(), false), 0);

  ds.bBowRight = true;
  frmCurveAreas& s = open();
  EXPECT_EQ(s.lblBow->text(), "STERN");
  EXPECT_EQ(s.lblStern->text(), "BOW");
  EXPECT_EQ(text(s.Entry), "20");  // the boxes still measure from the bow
  EXPECT_EQ(pixelAt(s, 500 - 20, 510), kBlackColour);
  EXPECT_EQ(pixelAt(s, 500 - 320, 0), kBlackColour);
  EXPECT_EQ(pixelAt(s, 320, 0), kBack);
  s.cbMaxBoundary->click();
  size_t k = 0;
  for (double x : columns)
    for (double y : heights) {
      EXPECT_EQ(pixelAt(s, 500 - x, y) == kRed, plain[k]) << x << ", " << y;
      ++k;
    }
}

TEST_F(CurveAreasScreen, ShowMaxLimitShadesAndClears) {
  frmCurveAreas& s = open();
  s.cbMaxBoundary->click();
  ASSERT_TRUE(s.cbMaxBoundary->isChecked());
  EXPECT_EQ(pixelAt(s, 10, 255), kRed);   // before the entry
  EXPECT_EQ(pixelAt(s, 498, 255), kRed);  // after the exit
  EXPECT_EQ(pixelAt(s, 250, 255), kBack);
  EXPECT_EQ(pixelAt(s, 320, 0), kBlackColour);  // the curve over the shading
  // Unticking clears the shading and draws the curve alone.
  s.cbMaxBoundary->click();
  EXPECT_EQ(countColour(s, kRed), 0);
  EXPECT_EQ(pixelAt(s, 320, 0), kBlackColour);
}

TEST_F(CurveAreasScreen, ShadingMarksStationsThatCannotHoldTheArea) {
  // A shallow hull: at the largest section 14 cm of depth and 53 cm of width
  // hold at most 742 cm²; an area of 900 asks for more.
  ds.rMaxArea = 900;
  frmCurveAreas& s = open();
  s.cbMaxBoundary->click();
  const double A = ds.rMaxArea;
  const float P = sw::MaxAreaLimitAt(ds, 320);
  ASSERT_LT(P, A);
  // Red from the top down to the limit, white below it.
  EXPECT_EQ(pixelAt(s, 319.5, (A - P) / 2), kRed);
  EXPECT_NE(pixelAt(s, 319.5, A - P + 40), kRed);
}

TEST_F(CurveAreasScreen, OverlaysDrawOverTheCurve) {
  frmCurveAreas& s = open();
  QTest::mouseClick(s.lblLocMaxArea, Qt::LeftButton);
  EXPECT_EQ(pixelAt(s, 320, 255), QColor(0, 0, 255));
  QTest::mouseClick(s.lblCenterOfBuoy, Qt::LeftButton);
  EXPECT_EQ(pixelAt(s, ds.rCenterOfBuoyancy, 255), kRed);
  s.CmdStraight->click();
  EXPECT_EQ(pixelAt(s, 257.5, 100), QColor(255, 255, 0));  // the marker in the middle of the waterline
  // The old curve coincides with the curve while the exponents are unchanged.
  const int black = countColour(s, kBlackColour);
  s.OldCurve->click();
  EXPECT_GT(countColour(s, QColor(0, 255, 0)), 100);
  EXPECT_LT(countColour(s, kBlackColour), black / 4);
  // A click on the picture clears it and draws the curve alone.
  QTest::mouseClick(s.picArdwen, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(countColour(s, QColor(0, 255, 0)), 0);
  EXPECT_EQ(countColour(s, kRed), 0);
  EXPECT_EQ(pixelAt(s, 320, 0), kBlackColour);
}

TEST_F(CurveAreasScreen, LocationLine) {
  ds.iAreasLocLine = 150;
  frmCurveAreas& s = open();
  EXPECT_EQ(text(s.txtLocLine), "150");
  // Typing 0 draws the line at station 0 and stores it.
  typeAndLeave(s.txtLocLine, "0");
  EXPECT_EQ(ds.iAreasLocLine, 0);
  EXPECT_EQ(pixelAt(s, 0, 255), kDarkGreen);
  // An empty box draws nothing and keeps the station.
  typeAndLeave(s.txtLocLine, "300");
  EXPECT_EQ(pixelAt(s, 300, 255), kDarkGreen);
  QTest::mouseClick(s.picArdwen, Qt::LeftButton, {}, QPoint(10, 10));
  typeAndLeave(s.txtLocLine, "");
  EXPECT_EQ(ds.iAreasLocLine, 300);
  EXPECT_EQ(countColour(s, kDarkGreen), 0);
  // Beyond the length: drawn at the length, and the box shows it.
  typeInto(s.txtLocLine, "999");
  QTest::mouseClick(s.lblLocLine, Qt::LeftButton);
  EXPECT_EQ(text(s.txtLocLine), "500");
  EXPECT_EQ(s.iLocLine, 500);
}

TEST_F(CurveAreasScreen, GridLabelAndBox) {
  frmCurveAreas& s = open();
  s.cbMaxBoundary->click();
  ASSERT_GT(countColour(s, kRed), 0);
  // The label with no grid set: 10 cm by 10 cm², the shading removed, the
  // spacing not remembered.
  QTest::mouseClick(s.lblGrid, Qt::LeftButton);
  EXPECT_EQ(text(s.txtGrid), "10");
  EXPECT_EQ(s.iGrid, 10);
  EXPECT_EQ(ds.iAreasGrid, 0);
  EXPECT_FALSE(s.cbMaxBoundary->isChecked());
  EXPECT_EQ(countColour(s, kRed), 0);
  EXPECT_TRUE(s.txtLocLine->hasFocus());
  EXPECT_EQ(pixelAt(s, 100, 5), QColor(255, 255, 192));

  struct Case {
    const char* typed;
    const char* shown;
    int16_t grid;
  } cases[] = {{"3", "5", 5}, {"400", "250", 250}, {"40", "40", 40}, {"00", "5", 5}};
  for (const Case& c : cases) {
    typeAndLeave(s.txtGrid, c.typed);
    EXPECT_EQ(text(s.txtGrid), c.shown) << c.typed;
    EXPECT_EQ(s.iGrid, c.grid) << c.typed;
    EXPECT_EQ(ds.iAreasGrid, c.grid) << c.typed;
  }
  // "0" empties the box, remembers 0 and draws nothing: the lines drawn
  // before stay.
  const int lines = countColour(s, QColor(255, 255, 192));
  typeAndLeave(s.txtGrid, "0");
  EXPECT_EQ(text(s.txtGrid), "");
  EXPECT_EQ(ds.iAreasGrid, 0);
  EXPECT_EQ(countColour(s, QColor(255, 255, 192)), lines);
}

// ---------------------------------------------------------------- entry rules

TEST_F(CurveAreasScreen, StationBoxRules) {
  struct Case {
    const char* what;
    int16_t enter, leave, length;  // the design before
    EntryBox* frmCurveAreas::*box;
    const char* typed;
    const char* entry;
    const char* exit;
    const char* len;
    const char* locMax;
  } cases[] = {
      {"entry 400", 20, 380, 500, &frmCurveAreas::Entry, "400", "400", "410", "500", "401"},
      {"exit 5", 20, 495, 500, &frmCurveAreas::Leave, "5", "10", "20", "500", "19"},
      {"exit 500", 20, 495, 500, &frmCurveAreas::Leave, "500", "20", "499", "500", "320"},
      {"length 30", 40, 495, 500, &frmCurveAreas::txtLength, "30", "30", "49", "50", "48"},
      {"entry near the length", 20, 495, 500, &frmCurveAreas::Entry, "495", "489", "499", "500", "496"},
      {"emptied entry", 20, 495, 500, &frmCurveAreas::Entry, "", "20", "495", "500", "320"},
      {"emptied length", 20, 495, 500, &frmCurveAreas::txtLength, "", "20", "495", "500", "320"},
  };
  for (const Case& c : cases) {
    SetUp();
    ds.iEnter = c.enter;
    ds.iLeave = c.leave;
    ds.iLength = c.length;
    ds.iWaterlineLength = static_cast<int16_t>(c.leave - c.enter);
    frmCurveAreas& s = open();
    typeAndLeave(s.*(c.box), c.typed);
    EXPECT_EQ(text(s.Entry), c.entry) << c.what;
    EXPECT_EQ(text(s.Leave), c.exit) << c.what;
    EXPECT_EQ(text(s.txtLength), c.len) << c.what;
    EXPECT_EQ(text(s.txtLocMaxArea), c.locMax) << c.what;
    EXPECT_EQ(text(s.LengthWaterLine), std::to_string(ds.iLeave - ds.iEnter)) << c.what;
    EXPECT_EQ(ds.iWaterlineLength, ds.iLeave - ds.iEnter) << c.what;
    EXPECT_EQ(text(s.txtVolume), sw::HydrostaticsReadouts(ds).volume) << c.what;
    nav.reset();
  }
}

TEST_F(CurveAreasScreen, AreaBoxes) {
  frmCurveAreas& s = open();
  typeAndLeave(s.txtMaxArea, "5");
  EXPECT_EQ(text(s.txtMaxArea), "10");
  EXPECT_EQ(ds.rMaxArea, 10.0f);
  EXPECT_EQ(s.picArdwen->scaleHeight(), 11.0);
  typeAndLeave(s.txtMaxArea, "");
  EXPECT_EQ(text(s.txtMaxArea), "10");
  typeAndLeave(s.txtMaxArea, "600");
  EXPECT_EQ(ds.rMaxArea, 600.0f);
  EXPECT_EQ(s.picArdwen->scaleHeight(), 601.0);

  typeAndLeave(s.txtLocMaxArea, "0");
  EXPECT_EQ(text(s.txtLocMaxArea), "21");
  typeAndLeave(s.txtLocMaxArea, "999");
  EXPECT_EQ(text(s.txtLocMaxArea), "494");
  EXPECT_EQ(ds.rLocMaxArea, 494.0f);
}

TEST_F(CurveAreasScreen, KeyFilterDropsRefusedKeys) {
  frmCurveAreas& s = open();
  typeInto(s.txtMaxArea, "6a.-0+0");
  EXPECT_EQ(text(s.txtMaxArea), "600");
  typeInto(s.Entry, "12345");  // three digits without "Jumbo Boat"
  EXPECT_EQ(text(s.Entry), "123");
  QTest::keyClick(s.Entry, Qt::Key_Backspace);
  EXPECT_EQ(text(s.Entry), "12");
}

TEST_F(CurveAreasScreen, ExponentBoxesAndSpinners) {
  frmCurveAreas& s = open();
  struct Case {
    const char* typed;
    const char* shown;
    float exponent;
  } cases[] = {{"0", "1", 0.01f}, {"00", "1", 0.01f}, {"150", "150", 1.5f}, {"", "150", 1.5f}};
  for (const Case& c : cases) {
    typeAndLeave(s.txtAb, c.typed);
    EXPECT_EQ(text(s.txtAb), c.shown) << c.typed;
    EXPECT_FLOAT_EQ(ds.rAb, c.exponent) << c.typed;
  }
  // Each exponent box edits its own exponent, and the volume follows.
  const std::string before = text(s.txtVolume);
  typeAndLeave(s.txtAs, "100");
  EXPECT_FLOAT_EQ(ds.rAs, 1.0f);
  EXPECT_NE(text(s.txtVolume), before);
  typeAndLeave(s.txtAmb, "50");
  EXPECT_FLOAT_EQ(ds.rAmb, 0.5f);
  typeAndLeave(s.txtAms, "70");
  EXPECT_FLOAT_EQ(ds.rAms, 0.7f);

  // The spinner changes its box by one and sets the exponent at once.
  auto* up = s.UpDown2->findChild<QToolButton*>("up");
  auto* down = s.UpDown2->findChild<QToolButton*>("down");
  ASSERT_NE(up, nullptr);
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(text(s.txtAmb), "51");
  EXPECT_FLOAT_EQ(ds.rAmb, 0.51f);
  // Spun down it stops at 1: no exponent reaches 0.
  typeAndLeave(s.txtAmb, "2");
  QTest::mouseClick(down, Qt::LeftButton);
  QTest::mouseClick(down, Qt::LeftButton);
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(text(s.txtAmb), "1");
  EXPECT_FLOAT_EQ(ds.rAmb, 0.01f);
  for (const QLineEdit* r : {s.txtVolume, s.txtPriCoe[0], s.txtCOB_Percent})
    EXPECT_EQ(text(r).find("NaN"), std::string::npos);
}

// ---------------------------------------------------------------- displacement

TEST_F(CurveAreasScreen, DisplacementBoxDrivesTheLargestArea) {
  frmCurveAreas& s = open();
  typeAndLeave(s.txtDisplacement, "150");
  EXPECT_EQ(ds.rMaxArea, std::floor(ds.rMaxArea));
  EXPECT_EQ(text(s.txtMaxArea), sw::numText(ds.rMaxArea));
  EXPECT_EQ(s.picArdwen->scaleHeight(), ds.rMaxArea + 1.0);
  // The box shows the displacement actually reached.
  const double reached = std::stod(text(s.txtDisplacement));
  EXPECT_NEAR(reached, 150, 1.0);
  EXPECT_EQ(text(s.txtDisplacement), sw::HydrostaticsReadouts(ds).displacement);
}

TEST_F(CurveAreasScreen, DisplacementBelowTenSearchesForTen) {
  sw::DesignState expected;
  sw::StartUpDesign(expected);
  sw::SearchMaxAreaForDisplacement(expected, 10);
  for (const char* typed : {"", "5"}) {
    SetUp();
    frmCurveAreas& s = open();
    typeAndLeave(s.txtDisplacement, typed);
    EXPECT_EQ(ds.rMaxArea, expected.rMaxArea) << typed;
    EXPECT_EQ(text(s.txtMaxArea), sw::numText(expected.rMaxArea)) << typed;
    nav.reset();
  }
}

TEST_F(CurveAreasScreen, LeavingTheDisplacementBoxUntouchedKeepsTheArea) {
  // 512 cm² shows 288 lb, and a search for 288 lb would give 513 cm².
  ds.rMaxArea = 512;
  frmCurveAreas& s = open();
  ASSERT_EQ(text(s.txtDisplacement), "288");
  s.txtDisplacement->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  leave(s.txtDisplacement);
  EXPECT_EQ(ds.rMaxArea, 512.0f);
  EXPECT_EQ(text(s.txtMaxArea), "512");
  // After a search the box shows what was reached; leaving it again does
  // not search from that rounded value.
  typeAndLeave(s.txtDisplacement, "200");
  const float area = ds.rMaxArea;
  s.txtDisplacement->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  leave(s.txtDisplacement);
  EXPECT_EQ(ds.rMaxArea, area);
}

// ---------------------------------------------------------------- navigation

TEST_F(CurveAreasScreen, LeavingClampsTheLocations) {
  frmCurveAreas& s = open();
  typeAndLeave(s.Entry, "0");
  EXPECT_EQ(ds.iEnter, 0);  // the box accepts an entry of 0
  s.cmdHome->click();
  QApplication::processEvents();
  EXPECT_EQ(ds.iEnter, 1);
  EXPECT_EQ(nav->currentId(), ScreenId::Home);
  EXPECT_NE(dynamic_cast<sw::ui::frmHome*>(nav->current()), nullptr);
}

TEST_F(CurveAreasScreen, LeavingWithEntryZeroShowsTheClampedWaterlineOnTheNextScreen) {
  {
    frmCurveAreas& s = open();
    typeAndLeave(s.Entry, "0");
    EXPECT_EQ(text(s.LengthWaterLine), "495");
    s.cmdHome->click();
    QApplication::processEvents();
  }
  // The location rules raised the entry to 1: the waterline is 494 cm.
  EXPECT_EQ(ds.iEnter, 1);
  EXPECT_EQ(ds.iLeave, 495);
  EXPECT_EQ(ds.iWaterlineLength, 494);
  frmCurveAreas& next = open();
  EXPECT_EQ(text(next.LengthWaterLine), "494");
  EXPECT_EQ(text(next.lblLengthInch[4]), sw::ImperialLabelTexts(ds).lengthInch[4]);
  EXPECT_EQ(text(next.lblLengthInch[4]), sw::vFeetInches(ds, 494));
  // The readouts that divide by the waterline use the new length.
  EXPECT_EQ(text(next.txtDispLen), sw::HydrostaticsReadouts(ds).dispLen);
}

TEST_F(CurveAreasScreen, EnterCommitsABoxOnceAndKeepsItsFocus) {
  frmCurveAreas& s = open();
  struct Case {
    EntryBox* box;
    const char* typed;
    const char* shown;  // the box after its commit
    std::function<bool()> stored;
  } cases[] = {
      {s.Entry, "400", "400", [&] { return ds.iEnter == 400 && ds.iLeave == 495 && ds.rLocMaxArea == 401; }},
      {s.Leave, "5", "20", [&] { return ds.iLeave == 20 && ds.iEnter == 10; }},
      {s.txtMaxArea, "5", "10", [&] { return ds.rMaxArea == 10; }},
      {s.txtAb, "0", "1", [&] { return ds.rAb == 0.01f; }},
      {s.txtGrid, "3", "5", [&] { return s.iGrid == 5 && ds.iAreasGrid == 5; }},
      {s.txtLocLine, "9999", "500", [&] { return s.iLocLine == 500 && ds.iAreasLocLine == 500; }},
  };
  for (const Case& c : cases) {
    const auto commits = countCommits(c.box);
    typeInto(c.box, c.typed);
    pressEnter(c.box);
    EXPECT_EQ(*commits, 1) << c.typed;
    EXPECT_EQ(text(c.box), c.shown) << c.typed;
    EXPECT_TRUE(c.stored()) << c.typed;
    EXPECT_TRUE(focusedAndSelected(c.box)) << c.typed;
  }
}

TEST_F(CurveAreasScreen, WorkingScreenButtonsFollowTheScreensThatExist) {
  {
    frmCurveAreas& s = open();
    EXPECT_TRUE(s.cmdHome->isEnabled());
    EXPECT_EQ(s.cmdCurveAreasBird->isEnabled(), nav->has(ScreenId::Bird));
    EXPECT_EQ(s.cmdCurveAreasSide->isEnabled(), nav->has(ScreenId::Side));
    EXPECT_EQ(s.cmdCurveAreasXS->isEnabled(), nav->has(ScreenId::CrossSec));
  }
  addStandIn(ScreenId::Bird, "bird");
  addStandIn(ScreenId::Side, "side");
  addStandIn(ScreenId::CrossSec, "cross-section");
  using sw::ui::CommandButton;
  const std::pair<CommandButton* frmCurveAreas::*, const char*> cases[] = {
      {&frmCurveAreas::cmdCurveAreasBird, "bird"},
      {&frmCurveAreas::cmdCurveAreasSide, "side"},
      {&frmCurveAreas::cmdCurveAreasXS, "cross-section"},
  };
  for (const auto& [button, opened] : cases) {
    frmCurveAreas& s = open();
    log.clear();  // after the last stand-in has gone
    // Leaving clamps the stations of the other curves too.
    ds.iLocLowSeam = 999;
    ASSERT_TRUE((s.*button)->isEnabled());
    (s.*button)->click();
    QApplication::processEvents();
    const std::string name = opened;
    EXPECT_EQ(log, (std::vector<std::string>{name + " load hidden", name + " activate shown"}));
    EXPECT_EQ(ds.iLocLowSeam, ds.iLength - 2) << opened;
  }
}

TEST_F(CurveAreasScreen, HomeScreenOpensIt) {
  nav->open(ScreenId::Home);
  auto* home = dynamic_cast<sw::ui::frmHome*>(nav->current());
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->cmdCurveAreas->isEnabled());
  home->cmdCurveAreas->click();
  QApplication::processEvents();
  EXPECT_NE(dynamic_cast<frmCurveAreas*>(nav->current()), nullptr);
}

// ---------------------------------------------------------------- commits before clicks

TEST_F(CurveAreasScreen, ClickOnThePictureCommitsTheBoxFirst) {
  frmCurveAreas& s = open();
  typeInto(s.Entry, "100");
  QTest::mouseClick(s.picArdwen, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(ds.iEnter, 100);
  EXPECT_EQ(text(s.LengthWaterLine), "395");
  // Then cleared: the curve from the old entry is gone, the new one starts
  // at 100.
  EXPECT_FALSE(nearColour(s, 20, 510, kBlackColour));
  EXPECT_TRUE(nearColour(s, 100, 510, kBlackColour));
}

TEST_F(CurveAreasScreen, GridLabelCommitsTheGridBoxFirst) {
  ds.rMaxArea = 105;
  frmCurveAreas& s = open();
  const QColor grid(255, 255, 192);
  typeInto(s.txtGrid, "30");
  QTest::mouseClick(s.lblGrid, Qt::LeftButton);
  EXPECT_EQ(ds.iAreasGrid, 30);  // stored by the box, not by the label
  EXPECT_EQ(s.iGrid, 30);
  EXPECT_EQ(text(s.txtGrid), "30");
  EXPECT_TRUE(s.txtLocLine->hasFocus());
  EXPECT_TRUE(nearColour(s, 60, 50, grid));
  EXPECT_FALSE(nearColour(s, 50, 50, grid));
}

TEST_F(CurveAreasScreen, GridRowsLieAtWholeAreasFromTheBaseline) {
  // With a largest area of 105 the rows are at the areas 0, 10, 20, ...,
  // that is 105, 95, 85, ... down from the top, plus one at area 1.
  ds.rMaxArea = 105;
  frmCurveAreas& s = open();
  const QColor grid(255, 255, 192);
  typeAndLeave(s.txtGrid, "10");
  for (double y : {95.0, 85.0, 5.0, 104.0}) EXPECT_TRUE(nearColour(s, 105, y, grid)) << y;
  for (double y : {90.0, 80.0, 10.0, 100.0}) EXPECT_FALSE(nearColour(s, 105, y, grid)) << y;
  // Columns at the stations 0, 10, 20, ... up to the length.
  for (double x : {10.0, 250.0, 500.0}) EXPECT_TRUE(nearColour(s, x, 52, grid)) << x;
  EXPECT_FALSE(nearColour(s, 255, 52, grid));
}

// ---------------------------------------------------------------- shading follows the boxes

TEST_F(CurveAreasScreen, ShadingIsRedrawnByTheBoxesThatMoveIt) {
  struct Case {
    const char* what;
    EntryBox* frmCurveAreas::*box;
    const char* typed;
    double x;     // station
    double area;  // height as an area, read in the scale after the commit
  } cases[] = {
      {"entry", &frmCurveAreas::Entry, "100", 60.5, 5},
      {"exit", &frmCurveAreas::Leave, "400", 450.5, 5},
      {"length", &frmCurveAreas::txtLength, "700", 650.5, 5},
      // 14 cm of depth and 53 cm of width hold about 742 cm² at 320.
      {"largest area", &frmCurveAreas::txtMaxArea, "900", 319.5, 850},
      {"displacement", &frmCurveAreas::txtDisplacement, "600", 319.5, 850},
  };
  for (const Case& c : cases) {
    SetUp();
    frmCurveAreas& s = open();
    s.cbMaxBoundary->click();
    const QImage before = s.picArdwen->image().copy();
    typeAndLeave(s.*(c.box), c.typed);
    const QPointF at = s.picArdwen->toDevice(c.x, ds.rMaxArea - c.area);
    const QPoint px(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    ASSERT_TRUE(before.valid(px)) << c.what;
    EXPECT_NE(QColor(before.pixel(px)), kRed) << c.what;
    EXPECT_EQ(QColor(s.picArdwen->image().pixel(px)), kRed) << c.what;
    nav.reset();
  }
}

// ---------------------------------------------------------------- old curve

TEST_F(CurveAreasScreen, OldCurveShowsTheOldExponentsOnTheCurrentStations) {
  frmCurveAreas& s = open();
  typeAndLeave(s.txtAb, "100");
  typeAndLeave(s.txtAms, "40");
  typeAndLeave(s.txtAs, "100");
  typeAndLeave(s.Entry, "60");
  QTest::mouseClick(s.picArdwen, Qt::LeftButton, {}, QPoint(10, 10));
  s.OldCurve->click();
  const QColor green(0, 255, 0);
  const float A = ds.rMaxArea, M = ds.rLocMaxArea;
  for (int t : {20, 30, 50}) {
    const sw::AreaPoint oldPt = sw::BowQuarterPoint(60, M, A, t, ds.rAmbOld, ds.rAbOld);
    const sw::AreaPoint newPt = sw::BowQuarterPoint(60, M, A, t, ds.rAmb, ds.rAb);
    ASSERT_GT(std::fabs(oldPt.y - newPt.y), 40.0f) << t;
    EXPECT_TRUE(nearColour(s, oldPt.x, oldPt.y, green)) << t;
    EXPECT_TRUE(nearColour(s, newPt.x, newPt.y, kBlackColour)) << t;
    const sw::AreaPoint oldStern = sw::SternQuarterPoint(ds.iLeave, M, A, t, ds.rAmsOld, ds.rAsOld);
    const sw::AreaPoint newStern = sw::SternQuarterPoint(ds.iLeave, M, A, t, ds.rAms, ds.rAs);
    ASSERT_GT(std::fabs(oldStern.y - newStern.y), 40.0f) << t;
    EXPECT_TRUE(nearColour(s, oldStern.x, oldStern.y, green)) << t;
    EXPECT_TRUE(nearColour(s, newStern.x, newStern.y, kBlackColour)) << t;
  }
  // The old curve starts at the present entry on the baseline.
  EXPECT_TRUE(nearColour(s, 61, 509, green));
  EXPECT_FALSE(nearColour(s, 30, 509, green));
}

// ---------------------------------------------------------------- imperial labels

TEST_F(CurveAreasScreen, ImperialLabelsFollowTheBoxes) {
  struct Case {
    const char* what;
    EntryBox* frmCurveAreas::*box;
    const char* typed;
    int label;
    const char* shown;
  } cases[] = {
      {"entry", &frmCurveAreas::Entry, "100", 1, "39.4\""},
      {"entry: waterline", &frmCurveAreas::Entry, "100", 4, "13'"},  // 395 cm
      {"exit", &frmCurveAreas::Leave, "400", 2, "13' 1\""},
      {"exit: waterline", &frmCurveAreas::Leave, "400", 4, "12' 6\""},  // 380 cm
      {"length", &frmCurveAreas::txtLength, "600", 0, "19' 8\""},
      {"largest-area station", &frmCurveAreas::txtLocMaxArea, "250", 3, "8' 2\""},
  };
  for (const Case& c : cases) {
    SetUp();
    frmCurveAreas& s = open();
    typeAndLeave(s.*(c.box), c.typed);
    EXPECT_EQ(s.lblLengthInch[c.label]->text().toStdString(), c.shown) << c.what;
    nav.reset();
  }
}

TEST_F(CurveAreasScreen, SquareFeetAndBuoyancyLabelsFollowTheirEdits) {
  ds.bDecimalFeet = true;
  frmCurveAreas& s = open();
  EXPECT_EQ(s.lblMaxAreaSqrFt->text().toStdString(), "0.55 ft^2");
  typeAndLeave(s.txtMaxArea, "1858");
  EXPECT_EQ(s.lblMaxAreaSqrFt->text().toStdString(), "2 ft^2");
  typeAndLeave(s.txtDisplacement, "150");
  EXPECT_EQ(s.lblMaxAreaSqrFt->text().toStdString(),
            sw::numText(std::floor(ds.rMaxArea / 929.0304 * 100 + 0.5) / 100) + " ft^2");
  // The centre of buoyancy moves with an exponent; its label follows, from
  // the box and from the spinner.
  const std::string cob = s.lblLengthInch[5]->text().toStdString();
  typeAndLeave(s.txtAb, "300");
  EXPECT_NE(s.lblLengthInch[5]->text().toStdString(), cob);
  EXPECT_EQ(s.lblLengthInch[5]->text().toStdString(), sw::vFeetInches(ds, ds.rCenterOfBuoyancy));
  const std::string afterBox = s.lblLengthInch[5]->text().toStdString();
  for (int i = 0; i < 40; ++i) s.UpDown4->stepDown();
  EXPECT_NE(s.lblLengthInch[5]->text().toStdString(), afterBox);
  EXPECT_EQ(s.lblLengthInch[5]->text().toStdString(), sw::vFeetInches(ds, ds.rCenterOfBuoyancy));
}

// ---------------------------------------------------------------- overlays with "Bow Right"

TEST_F(CurveAreasScreen, OverlaysAreMirroredWithBowRight) {
  ds.bBowRight = true;
  frmCurveAreas& s = open();
  const double L = ds.iLength;
  QTest::mouseClick(s.lblLocMaxArea, Qt::LeftButton);
  EXPECT_TRUE(nearColour(s, L - 320, 255, QColor(0, 0, 255)));
  QTest::mouseClick(s.lblCenterOfBuoy, Qt::LeftButton);
  EXPECT_TRUE(nearColour(s, L - ds.rCenterOfBuoyancy, 255, kRed));
  typeAndLeave(s.txtLocLine, "100");
  EXPECT_TRUE(nearColour(s, L - 100, 255, kDarkGreen));
  EXPECT_FALSE(nearColour(s, 100, 255, kDarkGreen));
  s.CmdStraight->click();
  EXPECT_TRUE(nearColour(s, L - 257.5, 100, QColor(255, 255, 0)));
  // The straight line from the entry to the peak, halfway up.
  EXPECT_TRUE(nearColour(s, L - 170, 255, QColor(255, 255, 255)));
  EXPECT_FALSE(nearColour(s, 170, 255, QColor(255, 255, 255)));
}

// ---------------------------------------------------------------- number forms of the area boxes

TEST_F(CurveAreasScreen, AreaBoxesOpenRoundedHalfToEvenAndCommitInFull) {
  ds.rMaxArea = 510.5f;
  ds.rLocMaxArea = 321.5f;
  frmCurveAreas& s = open();
  EXPECT_EQ(text(s.txtMaxArea), "510");
  EXPECT_EQ(text(s.txtLocMaxArea), "322");
  EXPECT_EQ(s.picArdwen->scaleHeight(), 511.5);
  // The exit box shows the station of the largest area as it is held.
  typeAndLeave(s.Leave, "490");
  EXPECT_EQ(text(s.txtLocMaxArea), "321.5");
  EXPECT_EQ(ds.rLocMaxArea, 321.5f);
  // An emptied box shows the held value again and keeps it.
  typeAndLeave(s.txtLocMaxArea, "");
  EXPECT_EQ(text(s.txtLocMaxArea), "321.5");
  EXPECT_EQ(ds.rLocMaxArea, 321.5f);
  typeAndLeave(s.txtMaxArea, "");
  EXPECT_EQ(text(s.txtMaxArea), "510.5");
  EXPECT_EQ(ds.rMaxArea, 510.5f);
}

// ---------------------------------------------------------------- the look

TEST_F(CurveAreasScreen, GrabOfTheScreen) {
  ds.rMaxArea = 700;
  frmCurveAreas& s = open();
  typeAndLeave(s.txtAb, "60");
  s.cbMaxBoundary->click();
  s.OldCurve->click();
  s.CmdStraight->click();
  QTest::mouseClick(s.lblCenterOfBuoy, Qt::LeftButton);
  QTest::mouseClick(s.lblLocMaxArea, Qt::LeftButton);
  typeAndLeave(s.txtLocLine, "100");
  const QImage img = s.grab().toImage();
  EXPECT_EQ(img.width(), sw::ui::twipsToPixels(11055));
  const QString path = QDir(QDir::tempPath()).filePath("curve_areas_screen.png");
  EXPECT_TRUE(img.save(path));
}
