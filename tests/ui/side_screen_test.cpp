// The side view driven through its real widgets (offscreen): typed keys,
// Tab to commit, clicks on labels, check boxes, spinners and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "model/curves.h"
#include "model/design_file.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "platform/qt_printer.h"
#include "support/recording_printer.h"
#include "views/deck_points.h"
#include "ui/screen_fixture.h"
#include "views/screens/frmCurveAreas.h"
#include "views/screens/frmSide.h"
#include "workbench/screens/frmCrossSec.h"

using sw::ui::EntryBox;
using sw::ui::frmSide;
using sw::ui::ScreenId;

namespace {

// The picture helpers compare these colours for exact equality, so a pixel one shade off counts as
// missing. In these tests black is looked for as the seam, blue as the rocker, red as the centre
// of buoyancy marker or a hatch rim, dark green as the location line and cyan as the water.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kDarkGreen(0, 128, 0);
const QColor kCyan(0, 255, 255);

class SideScreen : public swtest::ScreenFixture {
 protected:
  // Goes through the navigator each time, so a design value set before this call is picked up by
  // the screen's opening code. One set afterwards is not, unless some action on the screen reads
  // it.
  frmSide& open() { return openActive<frmSide>(ScreenId::Side); }

  // Picture x of a station and y of a height above the water, as drawn.
  static double px(frmSide& s, double station) {
    // With margin 2 and length 500, station 290 lies at x = 292 with the bow on the left and at 2
    // + 500 - 290 = 212 with the bow on the right.
    return s.iMargin + (s.ds().bBowRight ? s.ds().iLength - station : station);
  }
  // Picture y grows downwards, so a height is subtracted from the waterline and a depth is passed
  // as a negative height: -14 lands below the water. The scale is read at each call, so the result
  // follows the "Exaggerate" box.
  static double py(frmSide& s, double height) { return s.rSideWaterlineY - s.rVertScale * height; }
  // A real press and release, because the screen redraws after the mouse and not after a key. The
  // point is 5 pixels from the left edge, on the box itself; the middle of a wide control may lie
  // beyond its caption, where a click does not toggle it.
  static void releaseOn(sw::ui::CheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QApplication::processEvents();
  }
};

}  // namespace

// ---------------------------------------------------------------- opening

TEST_F(SideScreen, OpensWithTheDesignInItsBoxes) {
  frmSide& s = open();
  EXPECT_EQ(s.caption(), "Generic: Side View");
  const std::pair<EntryBox*, const char*> boxes[] = {
      {s.txtLength, "500"},     {s.txtEnter, "20"},        {s.txtLeave, "495"},     {s.txtBowSeamHt, "33"},
      {s.txtLowSeamHt, "15"},   {s.txtSternSeamHt, "18"},  {s.txtLowSeamLoc, "290"}, {s.txtWaterline, "14"},
      {s.txtMaxDepthLoc, "270"}, {s.txtSb, "60"},          {s.txtSmb, "80"},        {s.txtSms, "220"},
      {s.txtSs, "50"},          {s.txtRb, "50"},           {s.txtRmb, "140"},       {s.txtRms, "140"},
      {s.txtRs, "130"},         {s.txtLocLine, ""},
  };
  // The comparison is on the text and not on a number, so formatting counts as well: an exponent
  // of 0.5 has to appear as "50".
  for (const auto& [box, shown] : boxes) EXPECT_EQ(text(box), shown);
  EXPECT_EQ(text(s.txtCenterOfBuoy), "288");
  EXPECT_EQ(text(s.txtMaxSeamWidthLoc), "320");
  EXPECT_EQ(text(s.txtMaxWatLoc), "300");
  // The depth of 14 cm in inches: 14 / 2.54 = 5.51, shown with one decimal.
  EXPECT_EQ(text(s.lblDepthInch), "5.5\"");
  EXPECT_EQ(s.iMargin, 2);
  // The length plus a margin on both sides: 500 + 2 * 2.
  EXPECT_DOUBLE_EQ(s.picSide->scaleWidth(), 504);
  EXPECT_TRUE(s.chkSeaSma->isChecked() && s.chkRocSma->isChecked() && s.chkDeck->isChecked());
  EXPECT_FALSE(s.chkExagerate->isChecked());
  EXPECT_FALSE(s.CmdSideSide->isEnabled());
  // The location box is empty here, and without a station the bar and the five readouts stay
  // hidden.
  EXPECT_FALSE(s.vsbLocLine->isVisible());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.mea.txtMea[i]->isVisible());
  EXPECT_EQ(s.lblBow->text(), "BOW");
  // Without "Jumbo Boat" the stations take 3 digits and the depth 2.
  EXPECT_EQ(s.txtLength->typingLimit(), 3);
  EXPECT_EQ(s.txtWaterline->typingLimit(), 2);
  EXPECT_EQ(s.txtBowSeamHt->typingLimit(), 4);
  // The profile: water below, the seam and the keel at their ends.
  EXPECT_EQ(picturePixel(s.picSide, 250, s.picSide->scaleHeight() - 1), kCyan);
  // The lowest seam point is station 290 at height 15, and the deepest keel point is station 270
  // at depth 14. Both come from the boxes checked above, so picture and boxes are held to the same
  // design.
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 290), py(s, 15), kBlack));
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 270), py(s, -14), kBlue));
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(SideScreen, JumboBoatKeepsTheLongerBoxes) {
  ds.bJumbo = true;
  frmSide& s = open();
  EXPECT_EQ(s.txtLength->typingLimit(), 4);
  EXPECT_EQ(s.txtWaterline->typingLimit(), 3);
  EXPECT_EQ(s.txtLocLine->typingLimit(), 3);
}

TEST_F(SideScreen, RememberedLocationBeyondTheLengthOpensAtTheLength) {
  // Station 600 lies past the length of 500. Opening has to pull it back in the design, in the
  // screen's own copy, in the box and in the bar, whose maximum is the length.
  ds.iSideLocLine = 600;
  frmSide& s = open();
  EXPECT_EQ(ds.iSideLocLine, 500);
  EXPECT_EQ(s.iLocLine, 500);
  EXPECT_EQ(text(s.txtLocLine), "500");
  EXPECT_TRUE(s.vsbLocLine->isVisible());
  EXPECT_EQ(s.vsbLocLine->value(), 500);
  EXPECT_EQ(s.vsbLocLine->maximum(), 500);
  EXPECT_TRUE(s.mea.txtMea[0]->isVisible());
  // The leading space is part of the readout's text. There are no deck points, so the deck ends at
  // the stern seam height of 18.
  EXPECT_EQ(text(s.mea.txtMea[0]), " 18");  // the deck at the stern tip
}

TEST_F(SideScreen, NoCentreOfBuoyancyYetIsComputedOnOpening) {
  // Zero stands for "not computed yet". The box must then show the same 288 as the start-up design
  // does, not 0.
  ds.rCenterOfBuoyancy = 0;
  frmSide& s = open();
  EXPECT_EQ(text(s.txtCenterOfBuoy), "288");
}

// ---------------------------------------------------------------- the boxes

TEST_F(SideScreen, TypedValuesAreRepairedAsTheRulesSay) {
  struct Case {
    const char* what;
    // A pointer to member, because the table is built before any screen is open and is applied to
    // the screen of each round.
    EntryBox* frmSide::*box;
    const char* typed;
    std::vector<std::pair<EntryBox* frmSide::*, const char*>> shown;
  };
  // Expected values for the start-up design of length 500. Low seam 100 pushes bow and stern to
  // 101, one above it, and bow 1 becomes 2 with the low seam at 1. A low seam location at the
  // length goes to half of it, 500 to 250. The deepest point stays 10 before the exit: 495 - 10 =
  // 485, or 35 - 10 = 25 when the length is cut to 50. A lone point or a blank exponent brings the
  // former value back, while an empty length or depth becomes 50 or 3.
  const Case cases[] = {
      {"bow 250", &frmSide::txtBowSeamHt, "250", {{&frmSide::txtBowSeamHt, "200"}}},
      {"bow 1", &frmSide::txtBowSeamHt, "1", {{&frmSide::txtBowSeamHt, "2"}, {&frmSide::txtLowSeamHt, "1"}}},
      {"bow a lone point", &frmSide::txtBowSeamHt, ".", {{&frmSide::txtBowSeamHt, "33"}}},
      {"low 100", &frmSide::txtLowSeamHt, "100",
       {{&frmSide::txtLowSeamHt, "100"}, {&frmSide::txtBowSeamHt, "101"}, {&frmSide::txtSternSeamHt, "101"}}},
      {"entry 0", &frmSide::txtEnter, "0", {{&frmSide::txtEnter, "1"}}},
      {"entry 495", &frmSide::txtEnter, "495", {{&frmSide::txtEnter, "243"}, {&frmSide::txtLeave, "499"}}},
      {"exit 600", &frmSide::txtLeave, "600", {{&frmSide::txtLeave, "499"}}},
      {"exit 100", &frmSide::txtLeave, "100", {{&frmSide::txtLeave, "293"}}},
      {"length 30", &frmSide::txtLength, "30",
       {{&frmSide::txtLength, "50"}, {&frmSide::txtEnter, "5"}, {&frmSide::txtLeave, "35"},
        {&frmSide::txtLowSeamLoc, "25"}, {&frmSide::txtMaxDepthLoc, "25"}}},
      {"length empty", &frmSide::txtLength, "", {{&frmSide::txtLength, "50"}}},
      {"length 400", &frmSide::txtLength, "400", {{&frmSide::txtLength, "400"}, {&frmSide::txtLeave, "395"}}},
      {"depth 60", &frmSide::txtWaterline, "60", {{&frmSide::txtWaterline, "50"}}},
      {"depth empty", &frmSide::txtWaterline, "", {{&frmSide::txtWaterline, "3"}}},
      {"deepest beyond the exit", &frmSide::txtMaxDepthLoc, "490", {{&frmSide::txtMaxDepthLoc, "485"}}},
      {"low seam beyond the length", &frmSide::txtLowSeamLoc, "500", {{&frmSide::txtLowSeamLoc, "250"}}},
      {"blank rocker exponent", &frmSide::txtRb, "", {{&frmSide::txtRb, "50"}}},
  };
  for (const Case& c : cases) {
    // Each case needs the start-up values again; otherwise a bow raised to 200 by the first case
    // would change what the later repairs do. The design is reset before opening so that the boxes
    // show it.
    sw::StartUpDesign(ds);
    frmSide& s = open();
    typeAndLeave(s.*c.box, c.typed);
    for (const auto& [box, shown] : c.shown) EXPECT_EQ(text(s.*box), shown) << c.what;
    // Holds after every repair, whichever box was typed in. Entry 495 ends as 243 and 499, which
    // gives a waterline of 256. The repairs are also silent: no case may raise a message.
    EXPECT_EQ(ds.iWaterlineLength, ds.iLeave - ds.iEnter) << c.what;
    EXPECT_TRUE(svc.messages.shown.empty()) << c.what;
  }
}

TEST_F(SideScreen, LengthMovesTheLowSeamAndTheScale) {
  // Both stations are valid at length 500 and lie beyond 400. They are repaired differently: the
  // low seam goes to half the new length, 200, and the location line to the new length itself.
  ds.iLocLowSeam = 410;
  ds.iSideLocLine = 450;
  frmSide& s = open();
  typeAndLeave(s.txtLength, "400");
  EXPECT_EQ(ds.iLeave, 395);
  EXPECT_EQ(text(s.txtLowSeamLoc), "200");
  EXPECT_EQ(text(s.txtLocLine), "400");
  EXPECT_EQ(s.vsbLocLine->maximum(), 400);
  // The margin stays the one of the opening.
  EXPECT_DOUBLE_EQ(s.picSide->scaleWidth(), 404);
  // The keel reaches up to the stern tip, at the new length and the stern seam height of 18.
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 400), py(s, 18), kBlue));
}

TEST_F(SideScreen, DepthWithJumboBoat) {
  // Set before opening, because the typing limit of the depth box depends on it: three digits are
  // needed to type 200. The depth is then capped at 150 instead of 50, so 60 is kept as typed.
  ds.bJumbo = true;
  frmSide& s = open();
  typeAndLeave(s.txtWaterline, "60");
  EXPECT_FLOAT_EQ(ds.rMaxDepth, 60);
  EXPECT_EQ(text(s.lblDepthInch), "23.6\"");
  typeAndLeave(s.txtWaterline, "200");
  EXPECT_EQ(text(s.txtWaterline), "150");
}

TEST_F(SideScreen, EntryNearTheLengthIsNeverDrawnOutsideTheHull) {
  frmSide& s = open();
  typeAndLeave(s.txtEnter, "495");
  EXPECT_EQ(ds.iEnter, 243);
  EXPECT_EQ(ds.iLeave, 499);
  // The box shows the centre rounded half up to a whole station, computed from the repaired entry
  // and exit.
  EXPECT_EQ(text(s.txtCenterOfBuoy), sw::numText(sw::vbInt(ds.rCenterOfBuoyancy + 0.5)));
  // The keel leaves the water at 499, not beyond the stern.
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 499), s.rSideWaterlineY, kBlue));
}

TEST_F(SideScreen, RockerExponentRedrawsOnlyTheRocker) {
  frmSide& s = open();
  releaseOn(s.chkSeaSma);  // the picture without the seam
  // With no black at the start, a count of 0 after the exponent change proves that the seam was
  // not drawn again. The marker is placed after the seam is switched off, since that release
  // redraws the picture.
  ASSERT_EQ(pictureCount(s.picSide, kBlack), 0);
  QTest::mouseClick(s.lblCenterOfBuoy, Qt::LeftButton);
  const double cob = px(s, ds.rCenterOfBuoyancy);
  ASSERT_TRUE(pictureNear(s.picSide, cob, 5, kRed));
  const int blueBefore = pictureCount(s.picSide, kBlue);
  typeAndLeave(s.txtRms, "120");
  // The boxes hold exponents in hundredths: 120 stands for 1.2.
  EXPECT_FLOAT_EQ(ds.rRms, 1.2f);
  // Drawn over the picture: the marker stays, no seam appears, and the new
  // stern quadrant is drawn beside the old one.
  EXPECT_TRUE(pictureNear(s.picSide, cob, 5, kRed));
  EXPECT_EQ(pictureCount(s.picSide, kBlack), 0);
  EXPECT_GT(pictureCount(s.picSide, kBlue), blueBefore);
}

TEST_F(SideScreen, SpinnersStepTheBoxAndTheExponent) {
  frmSide& s = open();
  // A step changes the box by 1 and the design by 0.01 at once, without the box being left.
  s.UpDown8->stepUp();
  EXPECT_EQ(text(s.txtRs), "131");
  EXPECT_FLOAT_EQ(ds.rRs, 1.31f);
  s.UpDown1->stepDown();
  EXPECT_EQ(text(s.txtSb), "59");
  EXPECT_FLOAT_EQ(ds.rSb, 0.59f);
  // An exponent of 0 is a design value.
  typeAndLeave(s.txtSmb, "0");
  EXPECT_FLOAT_EQ(ds.rSmb, 0.0f);
}

TEST_F(SideScreen, RelaxedEndExponentShowsInItsBox) {
  // This low bow with a late entry cannot keep the end exponent of 0.5. Opening lowers it to 0.5 *
  // 0.8 = 0.4, and the box has to show 40, the value in the design, not the 50 it was given.
  ds.rSeamHtBow = 4;
  ds.iEnter = 35;
  ds.rRmb = 0.8f;
  ds.rRb = 0.5f;
  frmSide& s = open();
  EXPECT_FLOAT_EQ(ds.rRb, sw::sng(0.5 * 0.8));
  EXPECT_EQ(text(s.txtRb), "40");
}

TEST_F(SideScreen, DepthReadoutSearchingTheRockerEndsRewritesTheBox) {
  ds.iSideLocLine = 100;
  frmSide& s = open();
  // A new end exponent that needs a relaxation, with the cache reset as a
  // design change elsewhere does: the depth readout searches.
  ds.rSeamHtBow = 4;
  ds.iEnter = 35;
  ds.rRmb = 0.8f;
  ds.iRockerBowAngle = -1;
  // No box is committed here. The click alone reads the depth at station 100, and that lowers the
  // design's exponent from 0.5 to 0.4, so the box still showing 50 has to be rewritten.
  QTest::mouseClick(s.lblLocLine, Qt::LeftButton);
  EXPECT_FLOAT_EQ(ds.rRb, sw::sng(0.5 * 0.8));
  EXPECT_EQ(text(s.txtRb), "40");
}

// ---------------------------------------------------------------- location line

TEST_F(SideScreen, LocationLineBoxAndBar) {
  frmSide& s = open();
  // A station past the end is set to the length, as on opening, and the bar appears with the first
  // valid station.
  typeAndLeave(s.txtLocLine, "900");
  EXPECT_EQ(text(s.txtLocLine), "500");
  EXPECT_EQ(ds.iSideLocLine, 500);
  EXPECT_TRUE(s.vsbLocLine->isVisible());

  typeAndLeave(s.txtLocLine, "250");
  EXPECT_EQ(ds.iSideLocLine, 250);
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 250), 5, kDarkGreen));
  // Without deck points the deck runs straight from 33 at the bow to 18 at the stern; halfway, at
  // 250, that is 33 - 7.5 = 25.5.
  EXPECT_EQ(text(s.mea.txtMea[0]), " 25.5");
  EXPECT_EQ(text(s.mea.txtMea[1]), " 15.6");

  // The bar moves the line without changing the remembered station.
  s.vsbLocLine->setValue(100);
  EXPECT_EQ(text(s.txtLocLine), "100");
  EXPECT_EQ(ds.iSideLocLine, 250);

  // A full redraw erases the line; the readouts stay.
  QTest::mouseClick(s.picSide, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(pictureNear(s.picSide, px(s, 100), 5, kDarkGreen));
  EXPECT_TRUE(s.mea.txtMea[4]->isVisible());

  // Blank: readouts and bar hidden, the station remembered.
  typeAndLeave(s.txtLocLine, "");
  EXPECT_FALSE(s.vsbLocLine->isVisible());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.mea.txtMea[i]->isVisible());
  // Clearing the box stores the station where the line last stood. That is 100, set by the bar,
  // and no longer the 250 that was typed.
  EXPECT_EQ(ds.iSideLocLine, 100);
  s.cmdHome->click();
  QApplication::processEvents();
  // The reopened screen starts from the remembered station, so the line's box and readouts come
  // back though the box was blank on leaving.
  frmSide& again = open();
  EXPECT_EQ(text(again.txtLocLine), "100");
  EXPECT_TRUE(again.mea.txtMea[0]->isVisible());
}

// ---------------------------------------------------------------- curves and markers

TEST_F(SideScreen, OneCurveStaysTickedAfterTheMouse) {
  // After a mouse release at least one curve must be ticked. Unticking the last one brings back
  // another and not the same: Deck gives Rocker, and Rocker gives Deck.
  frmSide& s = open();
  releaseOn(s.chkSeaSma);
  releaseOn(s.chkRocSma);
  releaseOn(s.chkDeck);  // the last one: Rocker comes back
  EXPECT_FALSE(s.chkSeaSma->isChecked());
  EXPECT_TRUE(s.chkRocSma->isChecked());
  EXPECT_FALSE(s.chkDeck->isChecked());
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 270), py(s, -14), kBlue));
  releaseOn(s.chkRocSma);  // Deck comes back
  EXPECT_TRUE(s.chkDeck->isChecked());
  EXPECT_FALSE(s.chkRocSma->isChecked());
  // With Deck alone there is no blue anywhere, so the blue lines at the hull's ends belong to the
  // rocker.
  EXPECT_EQ(pictureCount(s.picSide, kBlue), 0);
  // The keyboard toggles a box without a redraw.
  s.chkSeaSma->setFocus();
  QTest::keyClick(s.chkSeaSma, Qt::Key_Space);
  EXPECT_TRUE(s.chkSeaSma->isChecked());
  // The seam box is ticked now, yet no black has appeared, so the key press drew nothing.
  EXPECT_EQ(pictureCount(s.picSide, kBlack), 0);
}

TEST_F(SideScreen, ExaggerationHidesTheHatchRims) {
  // The hatch goes into the design before opening. Its rim is looked for at station 100 and height
  // 30, the position and height given here.
  ds.iHatch1Pos = 100;
  ds.rHatch1Ht = 30;
  ds.rHatch1Radius = 20;
  frmSide& s = open();
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 100), py(s, 30), kRed));
  s.chkExagerate->click();
  EXPECT_GT(s.rVertScale, 1.0f);
  // Counted over the whole picture, so a rim drawn at some other height would be found too.
  EXPECT_EQ(pictureCount(s.picSide, kRed), 0);
}

TEST_F(SideScreen, BowRightMirrorsTheProfileNotTheWater) {
  // The points below are written out from the margin instead of going through px, so they do not
  // depend on its mirroring. The bow lies at margin + 500, and the deepest station 270 at margin +
  // 500 - 270 = margin + 230.
  ds.bBowRight = true;
  frmSide& s = open();
  EXPECT_EQ(s.lblBow->text(), "STERN");
  EXPECT_EQ(s.lblStern->text(), "BOW");
  // The bow tip at seam height 33 is on the right.
  EXPECT_TRUE(pictureNear(s.picSide, s.iMargin + 500, py(s, 33), kBlue));
  EXPECT_FALSE(pictureNear(s.picSide, s.iMargin, py(s, 33), kBlue));
  // x = 1 is left of the margin of 2: the water fills the picture's full width and not just the
  // hull's.
  EXPECT_EQ(picturePixel(s.picSide, 1, s.picSide->scaleHeight() - 1), kCyan);
  QTest::mouseClick(s.lblMaxDepth, Qt::LeftButton);
  EXPECT_TRUE(pictureNear(s.picSide, s.iMargin + 230, 5, QColor(255, 255, 0)));
}

// ---------------------------------------------------------------- navigation

TEST_F(SideScreen, EveryDepartureClampsTheLocations) {
  struct Way {
    sw::ui::CommandButton* frmSide::*button;
    ScreenId target;
  };
  const Way ways[] = {{&frmSide::cmdHome, ScreenId::Home},
                      {&frmSide::cmdSideCurveAreas, ScreenId::CurveAreas},
                      {&frmSide::cmdSideBird, ScreenId::Bird},
                      {&frmSide::CmdSideXS, ScreenId::CrossSec}};
  for (const Way& w : ways) {
    frmSide& s = open();
    // The box accepts 0 and the design keeps it while the screen is open. It becomes 2 only on
    // departure, so the value is checked both before and after the click, for each of the four
    // buttons.
    typeAndLeave(s.txtLowSeamLoc, "0");
    EXPECT_EQ(ds.iLocLowSeam, 0);
    (s.*w.button)->click();
    QApplication::processEvents();
    EXPECT_EQ(nav->currentId(), w.target);
    EXPECT_EQ(ds.iLocLowSeam, 2);
  }
}

TEST_F(SideScreen, OtherScreensOpenIt) {
  nav->open(ScreenId::Home);
  auto* home = dynamic_cast<sw::ui::frmHome*>(nav->current());
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->cmdSideview->isEnabled());
  home->cmdSideview->click();
  QApplication::processEvents();
  ASSERT_NE(dynamic_cast<frmSide*>(nav->current()), nullptr);
  // Opened directly through the navigator, so that the click below starts from this screen and not
  // from the side view reached just before.
  auto& areas = openActive<sw::ui::frmCurveAreas>(ScreenId::CurveAreas);
  ASSERT_TRUE(areas.cmdCurveAreasSide->isEnabled());
  areas.cmdCurveAreasSide->click();
  QApplication::processEvents();
  ASSERT_NE(dynamic_cast<frmSide*>(nav->current()), nullptr);
  auto& xs = openActive<sw::ui::frmCrossSec>(ScreenId::CrossSec);
  EXPECT_TRUE(xs.cmdXS_Side->isEnabled());
}

// ---------------------------------------------------------------- deck points

namespace {

class SideDeckScreen : public SideScreen {
 protected:
  // Fills the design's deck arrays, which are indexed from 1 up to iNumDeckPts. The points keep
  // the order given, so a test can hand them over unsorted. Call it before open(), which builds
  // the list from them.
  void storePoints(std::initializer_list<std::pair<int16_t, float>> points) {
    ds.iNumDeckPts = static_cast<int16_t>(points.size());
    ds.iDeckPos.clear();
    ds.rDeckHt.clear();
    ds.iDeckPos.redim(ds.iNumDeckPts);
    ds.rDeckHt.redim(ds.iNumDeckPts);
    int i = 1;
    for (const auto& [s, h] : points) {
      ds.iDeckPos[i] = s;
      ds.rDeckHt[i] = h;
      ++i;
    }
  }
  // The rows from top to bottom, so a comparison checks the order too. A row pads the station to
  // three digits and gives the height one decimal: "Pos 045  Ht 32.5".
  static std::vector<std::string> listed(frmSide& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.lstDeck->count(); ++i) out.push_back(s.lstDeck->item(i)->text().toStdString());
    return out;
  }
  // An empty text still clears its box, so nothing left from an earlier call is added by mistake.
  void add(frmSide& s, const std::string& position, const std::string& height) {
    typeInto(s.txtDeckPosition, position);
    typeInto(s.txtDeckHeight, height);
    QTest::mouseClick(s.cmdAddDeck, Qt::LeftButton);
    QApplication::processEvents();
  }
};

}  // namespace

TEST_F(SideDeckScreen, OpensWithTheDesignsPointsInStationOrder) {
  ds.iLength = 1200;
  ds.iLeave = 1195;
  ds.bJumbo = true;
  // Given out of order and across the change to four digits: sorted as text, "Pos 1000" would come
  // before "Pos 999", so the expected list shows that stations are ordered as numbers.
  storePoints({{999, 30}, {1000, 35.5f}, {25, 34}});
  frmSide& s = open();
  EXPECT_EQ(listed(s), (std::vector<std::string>{"Pos 025  Ht 34.0", "Pos 999  Ht 30.0", "Pos 1000  Ht 35.5"}));
  // Stored back whole by the redraw.
  ASSERT_EQ(ds.iNumDeckPts, 3);
  EXPECT_EQ(ds.iDeckPos[3], 1000);
  EXPECT_FLOAT_EQ(ds.rDeckHt[3], 35.5f);
  EXPECT_EQ(text(s.LblDeckSoft), "10");
  EXPECT_EQ(s.hsbDeckSoft->value(), 10);
  EXPECT_FALSE(s.chkMultiColor->isVisible());
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(SideDeckScreen, SoftDesignOpensWithItsPointsKept) {
  // The softness bar is set on opening before the list is rebuilt: the
  // design's points must not be stored over by the empty list.
  ds.iDeckSoft = 5;
  storePoints({{100, 36}, {250, 40}});
  frmSide& s = open();
  EXPECT_EQ(s.lstDeck->count(), 2);
  ASSERT_EQ(ds.iNumDeckPts, 2);
  EXPECT_EQ(ds.iDeckPos[2], 250);
  EXPECT_TRUE(s.chkMultiColor->isVisible());
  EXPECT_EQ(text(s.LblDeckSoft), "5");
}

TEST_F(SideDeckScreen, PointsBeyondAShortenedLengthAreDroppedOnOpening) {
  // Two of the three points lie beyond the new length of 400. They are dropped together with a
  // single message, from the list and from the design.
  storePoints({{100, 30}, {450, 25}, {480, 20}});
  ds.iLength = 400;
  ds.iLeave = 395;
  frmSide& s = open();
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{sw::kDeckBeyondMessage});
  EXPECT_EQ(listed(s), std::vector<std::string>{"Pos 100  Ht 30.0"});
  EXPECT_EQ(ds.iNumDeckPts, 1);
}

TEST_F(SideDeckScreen, AddChecksAndTheirMessages) {
  frmSide& s = open();
  // Unticked first, so that the tick seen below can only come from "Add".
  releaseOn(s.chkDeck);  // Deck unticked
  ASSERT_FALSE(s.chkDeck->isChecked());
  // An empty box ticks "Deck" and does nothing else.
  add(s, "250", "");
  EXPECT_TRUE(s.chkDeck->isChecked());
  EXPECT_TRUE(svc.messages.shown.empty());
  EXPECT_EQ(s.lstDeck->count(), 0);
  EXPECT_EQ(text(s.txtDeckPosition), "250");
  EXPECT_TRUE(s.txtDeckPosition->hasFocus());

  struct Case {
    const char* position;
    const char* height;
    std::vector<std::string> messages;
  };
  // Each limit is tried just past its edge: 99.1 is over the highest 99, and stations 0 and 500
  // are the tips themselves. The last case breaks two rules and expects both messages, the
  // height's first.
  const Case refused[] = {
      {"250", "99.1", {sw::kDeckTooHighMessage}},
      {"500", "30", {sw::kDeckSternMessage}},
      {"0", "30", {sw::kDeckBowMessage}},
      {"600", "10", {sw::kDeckTooLowMessage, sw::kDeckSternMessage}},
  };
  for (const Case& c : refused) {
    svc.messages.shown.clear();
    add(s, c.position, c.height);
    EXPECT_EQ(svc.messages.texts(), c.messages) << c.position << " " << c.height;
    EXPECT_EQ(s.lstDeck->count(), 0);
    // The boxes keep what was typed.
    EXPECT_EQ(text(s.txtDeckHeight), c.height);
  }
  svc.messages.shown.clear();
  // The edges that are still allowed: the last station before the stern, the greatest height, and
  // a height equal to the seam, which is neither refused nor raised. The later point has the
  // smaller station and is listed first.
  add(s, "499", "99");
  add(s, "290", "15");  // the lowest seam height at the lowest seam
  EXPECT_TRUE(svc.messages.shown.empty());
  EXPECT_EQ(listed(s), (std::vector<std::string>{"Pos 290  Ht 15.0", "Pos 499  Ht 99.0"}) );
  EXPECT_EQ(text(s.txtDeckPosition), "");
  EXPECT_EQ(text(s.txtDeckHeight), "");
}

TEST_F(SideDeckScreen, AddAtAListedStationReplacesIt) {
  storePoints({{45, 30}, {100, 30}});
  frmSide& s = open();
  // The typed "45" has to match the row written "045", so the station is compared and not its
  // text. The user is told, and the list still has two rows.
  add(s, "45", "32.5");
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{sw::kDeckReplaceMessage});
  EXPECT_EQ(listed(s), (std::vector<std::string>{"Pos 045  Ht 32.5", "Pos 100  Ht 30.0"}));
  EXPECT_FLOAT_EQ(ds.rDeckHt[1], 32.5f);
}

TEST_F(SideDeckScreen, PointUnderTheSeamIsRaisedAtTheNextRedrawOnly) {
  frmSide& s = open();
  // Height 16 passes the check in "Add", which goes by the lowest seam height of 15, but the seam
  // at station 100 is higher. The redraw then lifts the point to the seam plus 0.1, rounded to one
  // decimal.
  add(s, "100", "16");
  const float seam = sw::rSeamHeightAtPoint(ds, 100);
  const float raised = sw::sng(sw::vRound(sw::sng(seam + 0.1), 1));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{sw::kDeckRaisedMessage});
  EXPECT_EQ(listed(s), std::vector<std::string>{"Pos 100  Ht " + sw::vRoundText(raised, 1)});
  EXPECT_FLOAT_EQ(ds.rDeckHt[1], raised);
  // Later redraws find it above the seam.
  QTest::mouseClick(s.picSide, Qt::LeftButton, {}, QPoint(5, 5));
  s.chkExagerate->click();
  // Still the one message from the add: a raised point must not be reported again at every redraw.
  EXPECT_EQ(svc.messages.shown.size(), 1u);
}

TEST_F(SideDeckScreen, DeleteAndClearAll) {
  storePoints({{45, 30}, {100, 30}, {200, 35}});
  frmSide& s = open();
  QTest::mouseClick(s.cmdDeckDelete, Qt::LeftButton);
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{sw::kDeckNothingSelectedMessage});
  EXPECT_EQ(s.lstDeck->count(), 3);
  EXPECT_TRUE(s.txtDeckPosition->hasFocus());

  releaseOn(s.chkDeck);
  // Rows count from 0, so this selects "Pos 100". "Deck" was unticked just before to show that
  // "Delete" ticks it again, as "Add" does.
  s.lstDeck->setCurrentRow(1);
  QTest::mouseClick(s.cmdDeckDelete, Qt::LeftButton);
  EXPECT_TRUE(s.chkDeck->isChecked());
  EXPECT_EQ(listed(s), (std::vector<std::string>{"Pos 045  Ht 30.0", "Pos 200  Ht 35.0"}));
  EXPECT_EQ(ds.iNumDeckPts, 2);

  releaseOn(s.chkDeck);
  QTest::mouseClick(s.cmdClearDeck, Qt::LeftButton);
  EXPECT_EQ(s.lstDeck->count(), 0);
  EXPECT_EQ(ds.iNumDeckPts, 0);
  EXPECT_FALSE(s.chkDeck->isChecked());  // "Clear All" leaves the box alone
}

TEST_F(SideDeckScreen, SoftnessBarDrawsOverThePictureAndMovesTheReadout) {
  storePoints({{250, 40}});
  // The location line stands on the deck point, so the first readout gives the peak: 40 on the
  // angular line, and 36.4 once softness 5 rounds it off.
  ds.iSideLocLine = 250;
  frmSide& s = open();
  EXPECT_EQ(text(s.mea.txtMea[0]), " 40");
  s.hsbDeckSoft->setValue(5);
  EXPECT_EQ(ds.iDeckSoft, 5);
  EXPECT_EQ(text(s.LblDeckSoft), "5");
  EXPECT_TRUE(s.chkMultiColor->isVisible());
  EXPECT_EQ(text(s.mea.txtMea[0]), " 36.4");
  // The angular line stays until the next full redraw.
  const QColor magenta(255, 0, 255);
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 250), py(s, 40), magenta));
  QTest::mouseClick(s.picSide, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(pictureNear(s.picSide, px(s, 250), py(s, 40), magenta));
  // "Multicolor": the first piece yellow.
  s.chkMultiColor->click();
  EXPECT_TRUE(pictureNear(s.picSide, px(s, 250), py(s, 36.4), QColor(255, 255, 0)));
}

// ---------------------------------------------------------------- print

TEST_F(SideDeckScreen, CancelAtEitherQuestionPrintsNothing) {
  swtest::RecordingPrinter printer;
  ds.services.printer = &printer;
  frmSide& s = open();
  // The whole design as it would be saved, compared at the end to show that a cancelled print
  // changes nothing in it.
  const std::string before = sw::DesignFileText(ds);
  for (const std::vector<sw::MsgResult>& answers :
       {std::vector<sw::MsgResult>{sw::MsgResult::Cancel},
        std::vector<sw::MsgResult>{sw::MsgResult::Yes, sw::MsgResult::Cancel},
        std::vector<sw::MsgResult>{sw::MsgResult::No, sw::MsgResult::Cancel}}) {
    svc.messages.shown.clear();
    svc.messages.answers.assign(answers.begin(), answers.end());
    QTest::mouseClick(s.cmdPrint, Qt::LeftButton);
    // As many questions as answers: a Cancel at the first question must keep the second from being
    // asked.
    EXPECT_EQ(svc.messages.shown.size(), answers.size());
    EXPECT_EQ(svc.messages.shown[0].text, "Color Printer?");
    EXPECT_EQ(svc.messages.shown[0].buttons, sw::MsgButtons::YesNoCancel);
  }
  // Left from the last round, which got as far as the second question.
  EXPECT_EQ(svc.messages.shown[1].text, "Draw Waterline?");
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(printer.ops.empty());
  EXPECT_EQ(sw::DesignFileText(ds), before);
  // The design belongs to the fixture and outlives the local printer, so the pointer is taken out
  // before the printer goes.
  ds.services.printer = nullptr;
}

TEST_F(SideDeckScreen, PrintToPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  sw::ui::QtPrinter printer(ds, sw::ui::QtPrinter::Output::Pdf);
  printer.setPdfFolder(dir.path());
  ds.services.printer = &printer;
  frmSide& s = open();
  // Answers in the order of the questions: no colour printer, then yes to the waterline.
  svc.messages.answers = {sw::MsgResult::No, sw::MsgResult::Yes};
  QTest::mouseClick(s.cmdPrint, Qt::LeftButton);
  const QStringList pdfs = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files);
  // Must stop the test on failure, since the next lines read the first entry.
  ASSERT_EQ(pdfs.size(), 1);
  EXPECT_EQ(pdfs[0], "261226_0905_Generic Side View.pdf");
  const QString file = dir.filePath(pdfs[0]);
  // One message says where the print went.
  EXPECT_EQ(svc.messages.texts().back(), sw::ui::QtPrinter::SavedMessage(file));
  // Runs a command-line tool and returns what it printed. If the tool is not installed the result
  // is empty, and the checks below fail.
  auto run = [](const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
  };
  // The line break after the 1 is part of the pattern, so a count such as 10 does not pass for one
  // page.
  EXPECT_TRUE(run("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+1\\n")));
  // The "-" sends the text to standard output. Runs of spaces and line breaks are reduced to
  // single spaces, so the heading matches however the tool lays it out.
  const QString body = run("pdftotext", {file, "-"}).simplified();
  EXPECT_TRUE(body.contains("SIDEVIEW 12/26/26 09:05 Generic Length: 500 cm SeamLine & Rocker & Deck")) << body.toStdString();
  ds.services.printer = nullptr;
}
