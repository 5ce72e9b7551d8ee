// The plan view driven through its real widgets (offscreen): typed keys,
// Tab to commit, clicks on the picture, labels, check boxes, spinners and
// buttons; the design record and the captions are read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "model/curves.h"
#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "platform/navigator.h"
#include "platform/qt_printer.h"
#include "ui/screen_fixture.h"
#include "views/plan_view.h"
#include "views/screens/frmBird.h"
#include "views/screens/frmHatch.h"
#include "views/screens/frmCurveAreas.h"
#include "workbench/screens/frmCrossSec.h"

using sw::ui::EntryBox;
using sw::ui::frmBird;
using sw::ui::frmCrossSec;
using sw::ui::frmCurveAreas;
using sw::ui::ScreenId;

namespace {

// Colours looked for in the picture: black for the seam line, blue for the waterline, green for
// the location line and orange for the half angle rays. kGreen is the half-bright 128 green.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kOrange(255, 128, 0);

// Tests that need a different hull change ds before open(), since the screen fills its boxes and
// draws the plan from the record while opening.
class PlanViewScreen : public swtest::ScreenFixture {
 protected:
  frmBird& open() { return openActive<frmBird>(ScreenId::Bird); }

  // x and y are in the picture's scale units, not pixels: a station in cm plus iMargin across, and
  // a distance from the top edge down.
  static bool nearColour(frmBird& s, double x, double y, const QColor& c) { return pictureNear(s.picBird, x, y, c); }
  static int countColour(frmBird& s, const QColor& c) { return pictureCount(s.picBird, c); }
  // The event loop runs once after the click, so that queued work such as repaints is done before
  // the test reads the result.
  static void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
  }
  // Writes a picture only when SW_GRAB_DIR is set. The result of save() is ignored, so a folder
  // that can't be written doesn't fail the test.
  static void grab(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("SW_GRAB_DIR")) w.grab().save(QDir(dir).filePath(name));
  }
};

}  // namespace

// ---------------------------------------------------------------- opening

TEST_F(PlanViewScreen, OpensWithTheDesignInItsBoxes) {
  frmBird& s = open();
  grab(s, "plan_view.png");
  EXPECT_EQ(s.caption(), "Generic: Bird");
  EXPECT_EQ(text(s.txtLength), "500");
  EXPECT_EQ(text(s.Entry), "20");
  EXPECT_EQ(text(s.Leave), "495");
  EXPECT_EQ(text(s.txtMaxW), "58");
  EXPECT_EQ(text(s.txtMaxSeamWidthLoc), std::to_string(ds.iLocMaxSeamWidth));
  EXPECT_EQ(text(s.txtMaxWatLoc), "300");
  // The distance set on opening has a leading blank. One corrected after typing has none, as "280"
  // in MeasuringDistances shows, so the two forms are compared exactly.
  EXPECT_EQ(text(s.txtLocHalfAngMea), " 100");
  EXPECT_EQ(text(s.txtLocHalfAngMeaLeave), " 100");
  // The half angles of the Generic design measured 100 cm inside.
  EXPECT_EQ(text(s.txtHalfAngleEntry), "9.5");
  EXPECT_EQ(text(s.txtHalfAngleEntryLeave), "10.6");
  EXPECT_EQ(text(s.txtCenterOfBuoy), "288");
  EXPECT_EQ(text(s.lblLengthInch), "16' 5\"");
  EXPECT_TRUE(s.chkSeaSma->isChecked());
  EXPECT_TRUE(s.chkWatSma->isChecked());
  EXPECT_FALSE(s.chkSeaBig->isChecked());
  EXPECT_FALSE(s.cmBirdBird->isEnabled());
  // No location line: no readouts, no bar.
  EXPECT_EQ(text(s.txtLocLine), "");
  EXPECT_FALSE(s.vsbLocLine->isVisible());
  EXPECT_FALSE(s.mea.txtMea[0]->isVisible());
  // Both curves drawn: the seam's widest point and the waterline's.
  const double mid = s.picBird->scaleHeight() / 2;
  // The plan is symmetrical about the middle of the picture, so half of each width is taken off or
  // added to mid. With a seam of 58 the point lies 29 above the middle line. The seam is tested on
  // the upper side and the waterline on the lower.
  EXPECT_TRUE(nearColour(s, ds.iLocMaxSeamWidth + s.iMargin, mid - ds.rMaxSeamWidth / 2, kBlack));
  EXPECT_TRUE(nearColour(s, 300 + s.iMargin, mid + ds.rMaxWatWidth / 2, kBlue));
  EXPECT_TRUE(svc.messages.shown.empty());
}

// The handler of the Home screen is called directly, which would work even with a greyed button.
// That is why isEnabled() is tested separately, here and on the two other screens that lead to the
// plan.
TEST_F(PlanViewScreen, ReachedFromTheOtherScreens) {
  nav->open(ScreenId::Home);
  auto* home = dynamic_cast<sw::ui::frmHome*>(nav->current());
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->cmdBirdView->isEnabled());
  home->cmdBirdView_Click();
  EXPECT_EQ(nav->currentId(), ScreenId::Bird);
  frmCurveAreas& areas = openActive<frmCurveAreas>(ScreenId::CurveAreas);
  EXPECT_TRUE(areas.cmdCurveAreasBird->isEnabled());
  frmCrossSec& xs = openActive<frmCrossSec>(ScreenId::CrossSec);
  EXPECT_TRUE(xs.cmdXS_Bird->isEnabled());
}

// The flag has to be in the record before open(), because the labels and the drawing are read
// straight after it.
TEST_F(PlanViewScreen, BowRightMirrorsThePlan) {
  ds.bBowRight = true;
  frmBird& s = open();
  EXPECT_EQ(text(s.lblBow), "STERN");
  EXPECT_EQ(text(s.lblStern), "BOW");
  const double mid = s.picBird->scaleHeight() / 2;
  // The waterline's widest point (station 300) is drawn at 500 - 300 + 2.
  EXPECT_TRUE(nearColour(s, 500 - 300 + s.iMargin, mid + ds.rMaxWatWidth / 2, kBlue));
  // The unmirrored place must be empty of blue too, which shows that the curve was moved and not
  // drawn a second time.
  EXPECT_FALSE(nearColour(s, 300 + s.iMargin, mid + ds.rMaxWatWidth / 2, kBlue));
}

// ---------------------------------------------------------------- the picture

TEST_F(PlanViewScreen, CurveBoxesAndClicksRedraw) {
  frmBird& s = open();
  // Unticking both boxes with the mouse and clicking the picture leaves it
  // empty, while the half angles are recomputed.
  click(s.chkSeaSma);
  click(s.chkWatSma);
  EXPECT_EQ(countColour(s, kBlack), 0);
  EXPECT_EQ(countColour(s, kBlue), 0);
  // Emptied first, so that the 9.5 found after the click must have been computed again and can't
  // be left over from opening.
  s.txtHalfAngleEntry->clear();
  click(s.picBird);
  EXPECT_EQ(countColour(s, kBlue), 0);
  EXPECT_EQ(text(s.txtHalfAngleEntry), "9.5");
  // "Big Seam" draws the seam's widest point at 97 % of the picture height.
  click(s.chkSeaBig);
  EXPECT_TRUE(s.chkSeaBig->isChecked());
  const double h = s.picBird->scaleHeight();
  // The widest point comes to h/2 - 0.485 h, which is 0.015 h below the top edge, whatever the
  // seam width in cm.
  EXPECT_TRUE(nearColour(s, ds.iLocMaxSeamWidth + s.iMargin, h / 2 - 0.97 * h / 2, kBlack));
  grab(s, "plan_view_big_seam.png");
}

TEST_F(PlanViewScreen, MarkersAndHalfAngleRays) {
  frmBird& s = open();
  const double h = s.picBird->scaleHeight();
  click(s.lblLocMaxSeamWidth);
  // The markers are looked for 1 or 2 units below the top edge, away from the curves near the
  // middle, so a hit there means a line that runs the height of the picture.
  EXPECT_TRUE(nearColour(s, ds.iLocMaxSeamWidth + s.iMargin, 2, QColor(255, 0, 255)));
  click(s.cmdLines);
  EXPECT_TRUE(nearColour(s, 50 + s.iMargin, h / 2 - 0.01, QColor(255, 255, 255)));
  click(s.lblHalfAngleEntry);
  // The measuring station 100 cm inside the entry, over the whole height.
  EXPECT_TRUE(nearColour(s, 120 + s.iMargin, 1, kOrange));
  click(s.lblCenterOfBuoy);
  EXPECT_TRUE(nearColour(s, ds.rCenterOfBuoyancy + s.iMargin, 1, QColor(255, 0, 0)));
  grab(s, "plan_view_markers.png");
}

// ---------------------------------------------------------------- half angles

TEST_F(PlanViewScreen, MeasuringDistances) {
  frmBird& s = open();
  typeAndLeave(s.txtLocHalfAngMea, "400");
  // The distance can't reach past the widest waterline: station 300 less the entry at 20 leaves
  // 280. An emptied box falls back to 20, and a 2 is raised to 3.
  EXPECT_EQ(text(s.txtLocHalfAngMea), "280");
  EXPECT_EQ(s.rLocHalfAngMea, 280);
  typeAndLeave(s.txtLocHalfAngMea, "");
  EXPECT_EQ(text(s.txtLocHalfAngMea), "20");
  typeAndLeave(s.txtLocHalfAngMea, "2");
  EXPECT_EQ(text(s.txtLocHalfAngMea), "3");
  // The exit box commits only through its labels.
  typeAndLeave(s.txtLocHalfAngMeaLeave, "400");
  // Leaving the exit box changes neither the stored distance nor the angle. The click on the label
  // below takes the 400 and cuts it to 195, the exit at 495 less the widest waterline at 300.
  EXPECT_EQ(s.rLocHalfAngMeaLeave, 100);
  EXPECT_EQ(text(s.txtHalfAngleEntryLeave), "10.6");
  click(s.lblLocHalfAngMeaLeave);
  EXPECT_EQ(text(s.txtLocHalfAngMeaLeave), "195");
  EXPECT_EQ(s.rLocHalfAngMeaLeave, 195);
  typeInto(s.txtLocHalfAngMeaLeave, "x");
  click(s.lblHalfAngleLeave);
  // Text that is no number keeps the last good distance, and the box shows it again.
  EXPECT_EQ(s.rLocHalfAngMeaLeave, 195);
  EXPECT_EQ(text(s.txtLocHalfAngMeaLeave), "195");
}

// A widest waterline typed at station 10, before the entry at 20, leaves no stretch inside the
// entry to measure over. The box then shows "NA" and no orange ray is drawn.
TEST_F(PlanViewScreen, NoAngleWithTheWidestWaterlineAtTheEntry) {
  frmBird& s = open();
  typeAndLeave(s.txtMaxWatLoc, "10");
  click(s.lblHalfAngleEntry);
  EXPECT_EQ(text(s.txtHalfAngleEntry), "NA");
  EXPECT_EQ(countColour(s, kOrange), 0);
}

// A third of the length replaces the usual 100 on a short hull: 240 / 3 = 80. The exit and both
// widest stations are moved as well, so that they lie inside the shortened hull.
TEST_F(PlanViewScreen, ShortHullOpensWithAThird) {
  ds.iLength = 240;
  ds.iLeave = 230;
  ds.iLocMaxSeamWidth = ds.iLocMaxWatWidth = 120;
  frmBird& s = open();
  EXPECT_EQ(text(s.txtLocHalfAngMea), " 80");
  EXPECT_EQ(text(s.txtLocHalfAngMeaLeave), " 80");
}

// ---------------------------------------------------------------- entry rules

TEST_F(PlanViewScreen, StationBoxes) {
  frmBird& s = open();
  typeAndLeave(s.txtLength, "30");
  // A length under 50 is raised to 50.
  EXPECT_EQ(text(s.txtLength), "50");
  EXPECT_EQ(ds.iLength, 50);

  typeAndLeave(s.txtLength, "100");
  typeAndLeave(s.Leave, "95");
  typeAndLeave(s.Entry, "90");
  EXPECT_EQ(text(s.Leave), "100");  // the entry pushed the exit out
  // Taken after the entry and exit edits, so the difference found below can come only from typing
  // the length again.
  const float cob = ds.rCenterOfBuoyancy;
  typeAndLeave(s.txtLength, "100");
  // Typing the same length again is enough to pull the stations in: the exit goes from 100 to 90
  // and the entry from 90 to 80, which keeps them 10 apart.
  EXPECT_EQ(text(s.Entry), "80");
  EXPECT_EQ(text(s.Leave), "90");
  EXPECT_EQ(ds.iWaterlineLength, 10);
  EXPECT_NE(ds.rCenterOfBuoyancy, cob);

  typeAndLeave(s.Entry, "15");
  typeAndLeave(s.Leave, "5");
  // An exit of 5 is raised to 20, and the entry at 15 is moved to 10 to keep the gap of 10.
  EXPECT_EQ(text(s.Leave), "20");
  EXPECT_EQ(text(s.Entry), "10");
}

TEST_F(PlanViewScreen, ExitPastTheLengthGrowsIt) {
  ds.bJumbo = true;
  frmBird& s = open();
  const double scaleWidth = s.picBird->scaleWidth();
  typeAndLeave(s.Leave, "600");
  // The hull has to end at least 1 cm behind the exit, so an exit of 600 gives a length of 601.
  // The caption, the bar's maximum and the cap on the location line follow the new length.
  EXPECT_EQ(ds.iLength, 601);
  EXPECT_EQ(text(s.txtLength), "601");
  EXPECT_EQ(text(s.lblLengthInch), sw::vFeetInches(ds, 601));
  EXPECT_EQ(s.picBird->scaleWidth(), scaleWidth);  // until the picture is clicked
  EXPECT_EQ(s.vsbLocLine->maximum(), 601);
  typeAndLeave(s.txtLocLine, "700");
  EXPECT_EQ(text(s.txtLocLine), "601");
}

TEST_F(PlanViewScreen, EntryNearTheLengthIsMadeConsistentOnLeaving) {
  addStandIn(ScreenId::Side, "side");
  frmBird& s = open();
  typeAndLeave(s.Entry, "490");
  // While editing, the exit may sit right at the length: 490 + 10 = 500. The stricter rule, exit
  // at most length - 1 and entry at most exit - 10, is applied only when the screen is left.
  EXPECT_EQ(ds.iLeave, 500);
  EXPECT_EQ(ds.iLength, 500);
  click(s.cmdHome);
  EXPECT_EQ(nav->currentId(), ScreenId::Home);
  EXPECT_LE(ds.iLeave, ds.iLength - 1);
  EXPECT_LE(ds.iEnter, ds.iLeave - 10);
}

TEST_F(PlanViewScreen, HostileTextInTheBoxesWithoutAFilter) {
  ds.bJumbo = true;
  frmBird& s = open();
  struct Case {
    const char* typed;
    int16_t enter;
  };
  // "1.2.3" reads as no number: the entry stays.
  for (const Case& c : {Case{"9e9", 32757}, Case{"1e99", 32757}, Case{"-0", 0}, Case{"1.2.3", 0}, Case{"abc", 0}}) {
    // The cases run in order on one screen, so the 0 expected for "1.2.3" is the one that "-0"
    // left. 32757 is the int16_t maximum of 32767 less the 10 kept free for the exit.
    typeAndLeave(s.Entry, c.typed);
    EXPECT_EQ(ds.iEnter, c.enter) << c.typed;
    EXPECT_EQ(text(s.Entry), std::to_string(c.enter)) << c.typed;
    EXPECT_EQ(ds.iWaterlineLength, ds.iLeave - ds.iEnter) << c.typed;
    for (QLineEdit* b : {s.txtHalfAngleEntry, s.txtHalfAngleEntryLeave, s.txtCenterOfBuoy}) {
      EXPECT_EQ(text(b).find("nan"), std::string::npos) << c.typed;
      EXPECT_EQ(text(b).find("inf"), std::string::npos) << c.typed;
    }
  }
  for (EntryBox* b : {s.txtWb, s.txtWmb, s.txtWms, s.txtWs}) {
    typeAndLeave(b, "1e99");
    typeAndLeave(b, "1.2.3");
  }
  // Exponents are typed in hundredths, so 99.99 is a box value of 9999. It also shows that the
  // "1.2.3" typed afterwards didn't replace it.
  EXPECT_FLOAT_EQ(ds.rWb, 99.99f);
  typeAndLeave(s.Leave, "9e9");
  // The same rule as for 600 and 601, at the top of the range: the exit stops at 32766 so that the
  // length, one more, still fits an int16_t.
  EXPECT_EQ(ds.iLeave, 32766);
  EXPECT_EQ(ds.iLength, 32767);
  click(s.picBird);
  typeAndLeave(s.txtLocLine, "9999");
  EXPECT_EQ(text(s.mea.txtMea[2]).find("NA"), std::string::npos);
}

TEST_F(PlanViewScreen, SeamCheckOnLeaving) {
  addStandIn(ScreenId::Side, "side");
  addStandIn(ScreenId::Hatch, "hatch");
  {
    // The reference is kept to this block because the hatch button leaves the screen; the plan
    // view is opened again for the second half.
    frmBird& s = open();
    EXPECT_TRUE(s.cmdHatch->isEnabled());
    typeAndLeave(s.txtMaxW, "50");
    EXPECT_EQ(ds.rMaxSeamWidth, 50);
    click(s.cmdHatch);
    EXPECT_TRUE(svc.messages.shown.empty());
    // A seam of 50 is narrower than the waterline, yet the way to the hatches neither reports nor
    // changes it. Only the side view button below does.
    EXPECT_EQ(ds.rMaxSeamWidth, 50);
    EXPECT_EQ(log.back(), "hatch activate shown");
  }
  frmBird& s = open();
  click(s.cmdBirdSide);
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  EXPECT_EQ(svc.messages.shown[0].text, sw::kSeamWiderMessage);
  // One more than the widest waterline of 53, so the seam ends up the wider of the two.
  EXPECT_EQ(ds.rMaxSeamWidth, 54);
  EXPECT_EQ(log.back(), "side activate shown");
}

TEST_F(PlanViewScreen, EndWidthBoxes) {
  frmBird& s = open();
  typeAndLeave(s.txtMinSeamWid, "15");
  // The end width of the seam is held between 0.1 and 11 here, but an emptied box counts as 0 and
  // isn't raised to 0.1.
  EXPECT_EQ(text(s.txtMinSeamWid), "11");
  typeAndLeave(s.txtMinSeamWid, ".05");
  EXPECT_EQ(text(s.txtMinSeamWid), "0.1");
  typeAndLeave(s.txtMinSeamWid, "");
  EXPECT_EQ(text(s.txtMinSeamWid), "0");
  typeAndLeave(s.txtMinKeel, "30");
  // 26.5 is half the widest waterline of 53. The seam's end width, 0 until now, is raised with the
  // keel.
  EXPECT_EQ(text(s.txtMinKeel), "26.5");
  EXPECT_EQ(text(s.txtMinSeamWid), "26.5");
  EXPECT_FLOAT_EQ(ds.rMinSeamWidth, 26.5f);
  typeAndLeave(s.txtMinKeel, ".");
  EXPECT_EQ(ds.rMinKeelWidth, 0);
  // A lone point is stored as 0 but stays in the box as typed, unlike the emptied seam box above,
  // which shows "0".
  EXPECT_EQ(text(s.txtMinKeel), ".");
}

TEST_F(PlanViewScreen, StationOfTheWidestSeamBox) {
  frmBird& s = open();
  typeAndLeave(s.txtMaxSeamWidthLoc, "600");
  // 495 is not a plain upper limit: 498 is above it and is still stored as typed further down,
  // while 600, past the hull, falls back to 495. At the other end 2 is raised to 5.
  EXPECT_EQ(text(s.txtMaxSeamWidthLoc), "495");
  typeAndLeave(s.txtMaxSeamWidthLoc, "2");
  EXPECT_EQ(text(s.txtMaxSeamWidthLoc), "5");
  typeAndLeave(s.txtMaxSeamWidthLoc, "498");
  EXPECT_EQ(ds.iLocMaxSeamWidth, 498);
}

TEST_F(PlanViewScreen, ExponentBoxesAndSpinners) {
  frmBird& s = open();
  // Typing a seam exponent draws the new seam over the old one only.
  click(s.chkWatSma);  // waterline off, picture cleared
  const int blueBefore = countColour(s, kBlue);
  typeAndLeave(s.txtPb, "55");
  // The box holds hundredths: 55 is stored as 0.55.
  EXPECT_FLOAT_EQ(ds.rPb, 0.55f);
  EXPECT_EQ(countColour(s, kBlue), blueBefore);
  // A typed 0 is kept and drawn finite.
  typeAndLeave(s.txtWmb, "0");
  EXPECT_EQ(ds.rWmb, 0);
  // A spinner step redraws everything, the half angles included.
  s.txtHalfAngleEntry->clear();
  s.UpDown8->stepUp();
  // Rounded before the cast, as a float product just under a whole number would otherwise lose 1.
  EXPECT_EQ(text(s.txtWb), std::to_string(static_cast<int>(std::lround(ds.rWb * 100))));
  EXPECT_FALSE(text(s.txtHalfAngleEntry).empty());
}

// ---------------------------------------------------------------- location line

TEST_F(PlanViewScreen, LocationLine) {
  frmBird& s = open();
  typeAndLeave(s.txtLocLine, "900");
  EXPECT_EQ(text(s.txtLocLine), "500");
  // The capped station goes into the record, not the typed 900.
  EXPECT_EQ(ds.iBirdLocLine, 500);
  EXPECT_TRUE(s.vsbLocLine->isVisible());
  typeAndLeave(s.txtLocLine, "300");
  // The curve gives half the width, so the readout is twice that, rounded to one decimal and shown
  // with a leading blank.
  EXPECT_EQ(text(s.mea.txtMea[2]), " " + sw::numText(sw::vRound(2 * sw::rSeamHalfWidthAtPoint(ds, 300), 1)));
  EXPECT_EQ(text(s.mea.txtMea[3]), " 53");
  EXPECT_TRUE(nearColour(s, 300 + s.iMargin, 1, kGreen));
  grab(s, "plan_view_location_line.png");
  // The bar moves the line and the readouts, not the remembered station.
  s.vsbLocLine->setValue(100);
  EXPECT_EQ(text(s.txtLocLine), "100");
  EXPECT_EQ(ds.iBirdLocLine, 300);
  EXPECT_EQ(text(s.mea.txtMea[0]), " " + sw::numText(sw::vRound(sw::rDeckHeightAtPoint(ds, 100), 1)));
  // Emptying the box hides the readouts and forgets the station.
  typeAndLeave(s.txtLocLine, "");
  EXPECT_FALSE(s.mea.txtMea[0]->isVisible());
  EXPECT_FALSE(s.vsbLocLine->isVisible());
  // 0 in the record stands for no location line.
  EXPECT_EQ(ds.iBirdLocLine, 0);
  EXPECT_EQ(text(s.txtLocLine), "");
}

TEST_F(PlanViewScreen, RememberedLocationLineIsCappedAtTheLength) {
  // The remembered station is put beyond the shortened hull before opening, so it is the opening
  // itself that must cap 450 to 400, show the readouts and draw the line.
  ds.iBirdLocLine = 450;
  ds.iLength = 400;
  ds.iLeave = 390;
  frmBird& s = open();
  EXPECT_EQ(text(s.txtLocLine), "400");
  EXPECT_EQ(ds.iBirdLocLine, 400);
  EXPECT_TRUE(s.mea.txtMea[4]->isVisible());
  EXPECT_TRUE(nearColour(s, 400 + s.iMargin, 1, kGreen));
}

// ---------------------------------------------------------------- the print

namespace {

// Returns what the tool wrote to standard output, or an empty string if it couldn't be started or
// ran over 30 seconds. The exit code is not looked at, so callers judge the output.
QString runTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// All three tools are needed for the print test, which is skipped if one is not on the search
// path.
bool havePoppler() {
  return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
         !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// Counts the page's pixels that are clearly blue and clearly dark.
struct Inks {
  int blue = 0, dark = 0;
};
// With -singlefile the tool adds only ".png" to the name it is given, hence the suffix when
// loading. If no image was written, the QImage is null with height 0 and both counts stay 0.
Inks inksOf(const QString& pdf, const QString& png) {
  runTool("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, png});
  const QImage img(png + ".png");
  Inks k;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c(img.pixel(x, y));
      // The limits leave room for softened line edges. Blue needs more than 150 and dark less than
      // 100, so no pixel counts as both.
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++k.blue;
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100) ++k.dark;
    }
  return k;
}

}  // namespace

TEST_F(PlanViewScreen, PrintsOnePdfPage) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  sw::ui::QtPrinter printer(ds, sw::ui::QtPrinter::Output::Pdf);
  printer.setPdfFolder(dir.path());
  // Set before the screen is opened, so that its print button reaches this printer and the files
  // land in the temporary folder.
  ds.services.printer = &printer;
  frmBird& s = open();
  // All curve boxes cleared: the print still shows both outlines.
  click(s.chkSeaSma);
  click(s.chkWatSma);

  // The answer must be waiting before the click, because the question is asked while the click is
  // handled. Cancel writes nothing, Yes prints in colour and No in black.
  svc.messages.answers = {sw::MsgResult::Cancel};
  click(s.cmdPrint);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  svc.messages.answers = {sw::MsgResult::Yes};
  click(s.cmdPrint);
  svc.messages.answers = {sw::MsgResult::No};
  click(s.cmdPrint);
  const QStringList files = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
  // Each print is a file of its own, the second numbered on; each named in
  // a message once written.
  const QString colour = dir.filePath("261226_0905_Generic Birdview.pdf");
  const QString black = dir.filePath("261226_0905_Generic Birdview 2.pdf");
  ASSERT_TRUE(QFileInfo::exists(colour)) << files.join(", ").toStdString();
  ASSERT_TRUE(QFileInfo::exists(black)) << files.join(", ").toStdString();
  const std::vector<std::string> shown = svc.messages.texts();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), sw::ui::QtPrinter::SavedMessage(colour)), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), sw::ui::QtPrinter::SavedMessage(black)), 1);

  const QString info = runTool("pdfinfo", {colour});
  // The line end in the pattern matters: without it a count of 10 or 12 pages would match as well.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  // The text as the PDF reader gives it, blanks run together (the exact
  // header is read off a recording printer in the core tests).
  const QString text = runTool("pdftotext", {colour, "-"}).simplified();
  for (const char* line :
       {"BIRDVIEW", "12/26/26 09:05", "Generic", "Length: 500 cm", "Width: 58 cm", "SeamLine & WaterLine"})
    EXPECT_TRUE(text.contains(line)) << line << " in " << text.toStdString();

  const Inks c = inksOf(colour, dir.filePath("colour"));
  const Inks b = inksOf(black, dir.filePath("black"));
  EXPECT_GT(c.blue, 0);
  EXPECT_EQ(b.blue, 0);
  // In black the waterline is drawn dark instead of blue, which adds dark pixels. This also
  // catches a black page that couldn't be rendered, whose blue count of 0 would pass by itself.
  EXPECT_GT(b.dark, c.dark);
  // Copied out because the temporary folder is deleted with its files when dir goes out of scope.
  if (const char* keep = std::getenv("SW_GRAB_DIR")) {
    QFile::copy(colour, QDir(keep).filePath("plan_print.pdf"));
    QFile::copy(black, QDir(keep).filePath("plan_print_black.pdf"));
  }
  // The printer is a local of this test while ds belongs to the fixture and lives longer, so the
  // pointer is taken back at the end.
  ds.services.printer = nullptr;
}

TEST_F(PlanViewScreen, HatchesAndBack) {
  frmBird& s = open();
  ASSERT_TRUE(s.cmdHatch->isEnabled());
  typeAndLeave(s.txtMaxW, "50");
  typeAndLeave(s.Entry, "490");
  click(s.cmdHatch);
  EXPECT_EQ(nav->currentId(), ScreenId::Hatch);
  // No seam check on the way, but the stations are inside the hull.
  EXPECT_TRUE(svc.messages.shown.empty());
  // Entry 490 had pushed the exit to 500, level with the length, so the stations must have been
  // pulled in on the way out.
  EXPECT_LE(ds.iLeave, ds.iLength - 1);
  EXPECT_LE(ds.iEnter, ds.iLeave - 10);
  auto* hatch = dynamic_cast<sw::ui::frmHatch*>(nav->current());
  ASSERT_NE(hatch, nullptr);
  hatch->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(hatch));
  click(hatch->cmdBirdView);
  EXPECT_EQ(nav->currentId(), ScreenId::Bird);
  // The narrow seam survives the trip both ways.
  EXPECT_EQ(ds.rMaxSeamWidth, 50);
}
