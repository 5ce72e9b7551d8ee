// The hatch screen driven through its real widgets (offscreen): typed keys,
// Tab to commit, clicks on the picture and the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "platform/navigator.h"
#include "ui/screen_fixture.h"
#include "views/hatches.h"
#include "views/screens/frmHatch.h"

using sw::ui::EntryBox;
using sw::ui::frmHatch;
using sw::ui::Navigator;
using sw::ui::Screen;
using sw::ui::ScreenId;

namespace {

// Every test opens the hatch screen over a design record holding three known hatches, sends keys
// and clicks to its widgets, and then compares the box texts, the shared record ds and the pixels
// of the picture. The drawing colour tells which hatch a pixel belongs to: red for the first,
// green for the second, blue for the third, with black for the outline. Edits reach ds when a box
// is left. The picture is redrawn in full by a click on it, so several tests look at it both
// before and after such a click.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

class HatchScreen : public swtest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Three hatches that need no change on leaving.
    ds.rMaxSeamWidth = ds.rMinSeamWidth = 60;
    // The diameters 30, 40 and 20 are below the seam width of 60, and the circles span stations 85
    // to 115, 230 to 270 and 390 to 410, so they are clear of each other. Changing a position or
    // radius here can set off the repairs that other tests expect not to happen.
    setHatch(1, 100, 15);
    setHatch(2, 250, 20);
    setHatch(3, 400, 10);
  }
  // The local h gives access to the fields of hatch k inside ds, so assigning to its members
  // changes the record itself. The height is taken from the seam at the same station plus 1.5, so
  // it has to be worked out again for each position.
  void setHatch(int k, int16_t pos, float radius) {
    sw::HatchFields h = sw::HatchRecord(ds, k);
    h.pos = pos;
    h.radius = radius;
    h.ht = sw::rSeamHeightAtPoint(ds, pos) + 1.5f;
  }
  frmHatch& open() { return openActive<frmHatch>(ScreenId::Hatch); }

  // Whether the circle of radius r about (station, centre line) is drawn in
  // the colour: its four extreme points.
  static bool circleAt(frmHatch& s, double station, double r, const QColor& c) {
    // The centre line lies halfway down the picture, in the picture's own scale units and not in
    // pixels.
    const double mid = s.PicBird->scaleHeight() / 2;
    // For station 100 and radius 15 the points are (85, mid), (115, mid), (100, mid - 15) and
    // (100, mid + 15). A true result needs all four, while a false one only says that at least one
    // of them lacks the colour.
    return pictureNear(s.PicBird, station - r, mid, c) && pictureNear(s.PicBird, station + r, mid, c) &&
           pictureNear(s.PicBird, station, mid - r, c) && pictureNear(s.PicBird, station, mid + r, c);
  }
};

TEST_F(HatchScreen, OpensWithTheRecordsAndDrawsTheHatches) {
  // The record keeps slopes in radians and the box shows degrees. Only hatch 3 is changed, so its
  // box must read 45 while hatch 1 still reads 60.
  ds.rHatch3Slope = sw::sng(45 * sw::kDegToRad);
  ds.bBowRight = true;  // ignored by this view
  frmHatch& s = open();
  EXPECT_EQ(s.caption(), "Hatches");
  EXPECT_EQ(text(s.Label1), "Hatch function will not work with Arched Deck family");
  EXPECT_EQ(s.fraHatch1->caption(), "Hatch1");
  EXPECT_EQ(s.FraHatch2->caption(), "Hatch2");
  EXPECT_EQ(s.FraHatch3->caption(), "Hatch3");
  EXPECT_EQ(s.fraHatch1->captionText(), kRed);
  EXPECT_EQ(s.FraHatch2->captionText(), kGreen);
  EXPECT_EQ(s.FraHatch3->captionText(), kBlue);
  EXPECT_EQ(text(s.lblBow), "BOW");
  EXPECT_EQ(text(s.lblStern), "STERN");
  EXPECT_EQ(s.lblAng1->toolTip().toStdString(),
            "Angle at which the flat hatch surface extends at its edges to join the normal contour of the deck");
  // The box holds the diameter and the record the radius, so a radius of 15 shows as 30, and the
  // label beside it gives the same 30 in feet and inches.
  EXPECT_EQ(text(s.txtDia1), "30");
  EXPECT_EQ(text(s.lblDiaCm), sw::vFeetInches(ds, 30));
  EXPECT_EQ(text(s.txtPos2), "250");
  EXPECT_EQ(text(s.txtHt3), sw::numText(ds.rHatch3Ht));
  EXPECT_EQ(text(s.txtAng1), "60");
  EXPECT_EQ(text(s.txtAng3), "45");
  EXPECT_EQ(text(s.lblInch3), sw::vFeetInches(ds, 20));
  // One unit is a centimetre both ways; the spare 1/200 lies past the stern.
  EXPECT_EQ(s.PicBird->scaleWidth(), 502);
  EXPECT_NEAR(s.PicBird->scaleHeight() / s.PicBird->scaleWidth(),
              static_cast<double>(s.PicBird->height()) / s.PicBird->width(), 1e-9);
  EXPECT_TRUE(circleAt(s, 100, 15, kRed));
  EXPECT_TRUE(circleAt(s, 250, 20, kGreen));
  EXPECT_TRUE(circleAt(s, 400, 10, kBlue));
  // The outline at its widest point, both sides of the centre line.
  const double mid = s.PicBird->scaleHeight() / 2;
  // Half of the 60 cm seam width is 30, so the outline passes 30 units to either side of the
  // centre line at station 320.
  EXPECT_TRUE(pictureNear(s.PicBird, 320, mid - 30, kBlack));
  EXPECT_TRUE(pictureNear(s.PicBird, 320, mid + 30, kBlack));
  // The button to the plan view works once that screen exists.
  EXPECT_EQ(s.cmdBirdView->isEnabled(), nav->has(ScreenId::Bird));
}

// Diameters and heights accept one decimal point, so "1a.5x9" loses only its letters. Positions
// and angles are whole numbers with a length limit: "4.55" loses its point and then its last digit
// to become "45", and "12345" stops at three digits.
TEST_F(HatchScreen, KeysOutsideEachBoxAreDropped) {
  frmHatch& s = open();
  struct Case {
    EntryBox* box;
    const char* typed;
    const char* kept;
  } cases[] = {
      {s.txtDia1, "1a.5x9", "1.59"}, {s.txtPos1, "2.5-0", "250"}, {s.txtHt2, "3,2.5", "32.5"},
      {s.txtAng3, "4.55", "45"},     {s.txtPos3, "12345", "123"},
  };
  for (const Case& c : cases) {
    typeInto(c.box, c.typed);
    EXPECT_EQ(text(c.box), c.kept) << c.typed;
  }
}

TEST_F(HatchScreen, AnEditDrawsOnlyThatHatchOverThePicture) {
  frmHatch& s = open();
  typeAndLeave(s.txtPos2, "300");
  EXPECT_EQ(ds.iHatch2Pos, 300);
  EXPECT_TRUE(circleAt(s, 300, 20, kGreen));
  // The old circle stays until the picture is redrawn.
  EXPECT_TRUE(circleAt(s, 250, 20, kGreen));
  EXPECT_TRUE(circleAt(s, 100, 15, kRed));
  // A hatch changed behind the screen is not drawn by hatch 2's edit.
  ds.iHatch1Pos = 150;
  typeAndLeave(s.txtDia2, "30");
  // The typed 30 is a diameter, stored as a radius of 15.
  EXPECT_EQ(ds.rHatch2Radius, 15);
  EXPECT_TRUE(circleAt(s, 300, 15, kGreen));
  EXPECT_FALSE(circleAt(s, 150, 15, kRed));

  // The click draws everything again from ds. The leftover circle at 250 goes, and hatch 1 moves
  // from 100 to the 150 that was written straight into the record.
  QTest::mouseClick(s.PicBird, Qt::LeftButton);
  EXPECT_FALSE(circleAt(s, 250, 20, kGreen));
  EXPECT_FALSE(circleAt(s, 100, 15, kRed));
  EXPECT_TRUE(circleAt(s, 150, 15, kRed));
  EXPECT_TRUE(circleAt(s, 300, 15, kGreen));
}

TEST_F(HatchScreen, RepairedEntriesShowTheirMessagesAndValues) {
  frmHatch& s = open();
  // A diameter must be less than the 60 cm width, so 60 itself is refused and becomes 59, stored
  // as a radius of 29.5.
  typeAndLeave(s.txtDia3, "60");
  EXPECT_EQ(text(s.txtDia3), "59");
  EXPECT_EQ(text(s.lblInch3), sw::vFeetInches(ds, 59));
  // The height must be above the seam's lowest part, quoted as 15 cm, so an equal 15 is raised to
  // 16.
  typeAndLeave(s.txtHt1, "15");
  EXPECT_EQ(text(s.txtHt1), "16");
  typeAndLeave(s.txtAng2, "9");
  EXPECT_EQ(text(s.txtAng2), "20");
  typeAndLeave(s.txtPos1, "500");
  EXPECT_EQ(text(s.txtPos1), "0");
  // A diameter of zero is shown as an empty box, and its feet-and-inches label is emptied too.
  typeAndLeave(s.txtDia1, "0");
  EXPECT_EQ(text(s.txtDia1), "");
  EXPECT_EQ(text(s.lblDiaCm), "");
  // Only the diameter and height repairs speak, in the order of the edits. The angle raised to 20
  // and the position reset to 0 are changed without a message.
  EXPECT_EQ(svc.messages.texts(),
            (std::vector<std::string>{"Diameter of the hatch has to be less than the width of the boat (60 cm)",
                                      "The hatch must be higher than the lowest part of the seam ( 15 cm)"}));
  EXPECT_EQ(ds.rHatch3Radius, 29.5f);
  EXPECT_EQ(ds.rHatch1Ht, 16);
  EXPECT_EQ(ds.rHatch2Slope, sw::sng(20 * sw::kDegToRad));
  EXPECT_EQ(ds.iHatch1Pos, 0);
  EXPECT_EQ(ds.rHatch1Radius, 0);
}

TEST_F(HatchScreen, ClearEmptiesOneHatchAndRedrawsOnlyTheOutline) {
  frmHatch& s = open();
  QTest::mouseClick(s.cmdClear2, Qt::LeftButton);
  // The joined string is empty only if all four texts are. The angle is the exception to clearing:
  // it returns to 60 degrees, which is pi / 3 in the record.
  EXPECT_EQ(text(s.txtDia2) + text(s.lblInch2) + text(s.txtPos2) + text(s.txtHt2), "");
  EXPECT_EQ(text(s.txtAng2), "60");
  EXPECT_EQ(ds.iHatch2Pos, 0);
  EXPECT_EQ(ds.rHatch2Radius, 0);
  EXPECT_EQ(ds.rHatch2Ht, 0);
  EXPECT_EQ(ds.rHatch2Slope, sw::sng(sw::kPi / 3));
  EXPECT_EQ(pictureCount(s.PicBird, kRed) + pictureCount(s.PicBird, kGreen) + pictureCount(s.PicBird, kBlue), 0);
  EXPECT_GT(pictureCount(s.PicBird, kBlack), 0);
  // The others come back with the next full drawing.
  QTest::mouseClick(s.PicBird, Qt::LeftButton);
  EXPECT_TRUE(circleAt(s, 100, 15, kRed));
  EXPECT_TRUE(circleAt(s, 400, 10, kBlue));
  EXPECT_EQ(pictureCount(s.PicBird, kGreen), 0);
}

TEST_F(HatchScreen, LeavingCommitsTheBoxThenValidates) {
  frmHatch& s = open();
  // A station with no size and no height, left for home without Tab.
  QTest::mouseClick(s.cmdClear1, Qt::LeftButton);
  typeInto(s.txtPos1, "170");
  // Position 170 is still uncommitted here. The click has to store it first, or the checks on
  // leaving would see the cleared hatch and find nothing to repair.
  QTest::mouseClick(s.cmdReturn, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(nav->currentId(), ScreenId::Home);
  EXPECT_EQ(ds.iHatch1Pos, 170);
  // The cleared radius of 0 is raised to 2 and the height to 1 above the seam at station 170. Both
  // repairs are reported together in a single message.
  EXPECT_EQ(ds.rHatch1Radius, 2);
  EXPECT_EQ(ds.rHatch1Ht, sw::sng(sw::rSeamHeightAtPoint(ds, 170) + 1.0));
  EXPECT_EQ(svc.messages.texts(),
            std::vector<std::string>{"Had to increase hatch 1 diameter. Had to increase hatch 1 height. "});
}

TEST_F(HatchScreen, ReachedFromHomeAndLeftForThePlanView) {
  // A plain Screen takes the plan view's place. It is registered before the hatch screen is
  // opened, so that cmdBirdView comes up enabled.
  nav->registerScreen(ScreenId::Bird, [](Navigator& n, sw::DesignState& d) { return new Screen(n, d); });
  auto& home = openActive<sw::ui::frmHome>(ScreenId::Home);
  ASSERT_TRUE(home.cmdHatch->isEnabled());
  QTest::mouseClick(home.cmdHatch, Qt::LeftButton);
  QApplication::processEvents();
  auto* s = dynamic_cast<frmHatch*>(nav->current());
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->cmdBirdView->isEnabled());
  // Hatch 3 overlaps hatch 2 once moved: it goes, silently.
  typeAndLeave(s->txtPos3, "280");
  // Hatch 3 now spans 270 to 290 and hatch 2 ends at 270, so edges that merely meet count as
  // overlapping. Removal sets only the position to 0, and the radius stays 10.
  QTest::mouseClick(s->cmdBirdView, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(nav->currentId(), ScreenId::Bird);
  EXPECT_EQ(ds.iHatch3Pos, 0);
  EXPECT_EQ(ds.rHatch3Radius, 10);
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(HatchScreen, WithoutAPlanViewItsButtonIsDisabled) {
  // This navigator knows the hatch screen alone, so the result does not depend on which screens
  // the fixture registers.
  Navigator bare(ds);
  bare.registerScreen(ScreenId::Hatch, [](Navigator& n, sw::DesignState& d) { return new frmHatch(n, d); });
  bare.open(ScreenId::Hatch);
  auto* s = dynamic_cast<frmHatch*>(bare.current());
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->cmdBirdView->isEnabled());
  EXPECT_TRUE(s->cmdReturn->isEnabled());
}

// close() reports a refusal by returning false, and the hatch screen must then still be the
// navigator's current one.
TEST_F(HatchScreen, WorkingScreenRefusesTheWindowClose) {
  frmHatch& s = open();
  EXPECT_FALSE(s.close());
  EXPECT_EQ(nav->current(), &s);
}

}  // namespace
