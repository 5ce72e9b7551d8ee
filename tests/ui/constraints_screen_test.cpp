// The constraints screen driven through its real widgets (offscreen), opened
// as the designer opens it: "Constraints..." on the cross-section screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <string>

#include "model/colours.h"
#include "model/numeric.h"
#include "platform/colour.h"
#include "platform/style.h"
#include "ui/screen_fixture.h"
#include "workbench/screens/frmConstraints.h"
#include "workbench/screens/frmCrossSec.h"

using sw::ui::frmConstraints;
using sw::ui::frmCrossSec;
using sw::ui::ScreenId;

namespace {

// Checks that the constraints screen and the design state `ds` stay in step. The tests store
// values in `ds`, open the screen through a button on the cross-section screen, type or click as a
// user would, and then compare box texts, design fields and drawn colours. Since the screen reads
// `ds` while it opens, a value meant to be seen there has to be stored before open(). Typed text
// takes effect when its box is left, which typeAndLeave does in one call and typeInto followed by
// leave does in two. Angles appear in degrees but are kept as single-precision radians.
class ConstraintsScreenTest : public swtest::ScreenFixture {
 protected:
  frmConstraints& open() {
    return openThrough<frmConstraints>(openActive<frmCrossSec>(ScreenId::CrossSec).cmdConstrain);
  }
  static QColor screenColour(int32_t bgr) { return sw::ui::fromBgr(bgr); }
  // Whether the colour shows on a picture's left edge near the height y.
  static bool leftEdgeNear(const sw::ui::PictureBox* pic, double y, int32_t bgr) {
    // A match at x 1 or at x 0 is enough, so a line that ends just short of the edge still counts.
    // The height y is in the picture's own scale units.
    return pictureNear(pic, 1, y, screenColour(bgr)) || pictureNear(pic, 0, y, screenColour(bgr));
  }
};

TEST_F(ConstraintsScreenTest, OpensWithItsControlsAndNoAngleLimitForAnUnsetDesign) {
  // An angle of 0 counts as unset: opening turns it into 90 degrees, in the box and in the design
  // alike.
  ds.rMaxWaterAngle = 0;
  ds.rMaxKeelAngle = 0;
  ds.rMinSeamWidth = 5;
  frmConstraints& s = open();
  EXPECT_EQ(nav->currentId(), ScreenId::Constraints);
  EXPECT_EQ(s.caption(), "Cross-Section Constraints");
  EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(s.size(), QSize(735, 486));

  // Before anything is typed.
  EXPECT_EQ(text(s.txtMaxWat), "90");
  EXPECT_EQ(text(s.txtMaxKeel), "90");
  // The float nearest to half of pi. Exact comparison works because the field holds that same
  // single-precision value.
  EXPECT_EQ(ds.rMaxWaterAngle, 1.5707964f);
  EXPECT_EQ(ds.rMaxKeelAngle, 1.5707964f);
  EXPECT_EQ(text(s.txtMinSeamWid), "5");
  EXPECT_EQ(text(s.txtMinKeel), "0");
  EXPECT_EQ(text(s.txtAreaTooSmallForWatAng), "15");
  // The label has a leading blank for its 0, but reads "9" without one after the bar has moved, so
  // the blank belongs to the expected text.
  EXPECT_EQ(text(s.lblAddAngle), " 0");

  // The debugging switch stays hidden; without the side constraint so does
  // the added-angle group.
  EXPECT_FALSE(s.chkAlwaysAng->isVisible());
  EXPECT_FALSE(s.chkSideConstraint->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{s.picAddAngle, s.hsbAddAngle, s.lblAddAngle, s.lblDegrees})
    EXPECT_FALSE(w->isVisible());

  struct Row {
    QWidget* w;
    QRect twips;
  } rows[] = {
      {s.lblMinSeam, {420, 105, 1170, 225}},
      {s.txtMinSeamWid, {1785, 105, 435, 285}},
      {s.txtMinKeel, {4200, 105, 435, 285}},
      {s.picMaxAng, {105, 735, 10725, 4635}},
      {s.chkSideConstraint, {210, 5565, 2430, 435}},
      {s.hsbAddAngle, {735, 6720, 1590, 225}},
      {s.picAddAngle, {3045, 5565, 1485, 1590}},
      {s.fraMaxAng, {5775, 5565, 2850, 1590}},
      {s.lblMaxWat, {5880, 6090, 1275, 225}},
      {s.txtMaxWat, {7350, 6090, 435, 285}},
      {s.txtMaxKeel, {7350, 6615, 435, 285}},
      {s.txtAreaTooSmallForWatAng, {10605, 5670, 330, 285}},
      {s.cmdReturn, {9660, 6825, 1275, 435}},
  };
  for (const Row& r : rows) EXPECT_EQ(twipsOf(r.w), r.twips) << r.w->metaObject()->className();
  EXPECT_EQ(s.fraMaxAng->caption(), "Allowable Range - 60 to 90 degrees");
  EXPECT_EQ(s.lblAreaTooSmallForWatAng->toolTip(),
            "Cross-sectional too small to rationally determine the water angle");
  EXPECT_EQ(s.txtAreaTooSmallForWatAng->toolTip(), "Generally just leave at a value of 15");
  EXPECT_EQ(sw::ui::namedCaptionColour(s.lblMaxWat), screenColour(sw::colour::kRed));
  EXPECT_EQ(sw::ui::namedCaptionColour(s.lblMaxKeelAng), screenColour(sw::colour::kBlue));

  // A picture is saved when SW_SCREENSHOTS names a folder. The folder must exist already, because
  // save() returns false when it cannot write and the test then fails.
  const QString dir = qEnvironmentVariable("SW_SCREENSHOTS");
  if (!dir.isEmpty()) EXPECT_TRUE(s.grab().save(QDir(dir).filePath("constraints.png")));
}

TEST_F(ConstraintsScreenTest, AngleBoxesTakeTwoDigitsHeldToSixtyToNinety) {
  frmConstraints& s = open();
  typeAndLeave(s.txtMaxWat, "59");
  EXPECT_EQ(text(s.txtMaxWat), "60");
  // sng narrows the double result to single precision. Compared with the unrounded double, the
  // stored float would differ, since 60 degrees in radians has no exact float.
  EXPECT_EQ(ds.rMaxWaterAngle, sw::sng(60 * sw::kPi / 180));
  typeAndLeave(s.txtMaxWat, "95");
  EXPECT_EQ(text(s.txtMaxWat), "90");
  EXPECT_EQ(ds.rMaxWaterAngle, sw::sng(90 * sw::kPi / 180));
  // Three digits cannot be typed; letters and points are dropped.
  typeInto(s.txtMaxKeel, "7a.25");
  EXPECT_EQ(text(s.txtMaxKeel), "72");
  leave(s.txtMaxKeel);
  EXPECT_EQ(ds.rMaxKeelAngle, sw::sng(72 * sw::kPi / 180));
  // An empty box keeps the angle.
  typeAndLeave(s.txtMaxKeel, "");
  EXPECT_EQ(text(s.txtMaxKeel), "72");
  EXPECT_EQ(ds.rMaxKeelAngle, sw::sng(72 * sw::kPi / 180));
}

TEST_F(ConstraintsScreenTest, LabelClickResetsTheKeelAngleAndFlattensTheBlueLines) {
  ds.rMaxKeelAngle = sw::sng(60 * sw::kDegToRad);
  frmConstraints& s = open();
  EXPECT_EQ(text(s.txtMaxKeel), "60");
  const double H = s.picMaxAng->scaleHeight();
  const double W = s.picMaxAng->scaleWidth();
  const double keelY = H - 0.1 * H;
  // Heights grow downwards, so a rising line has a smaller y. The angle is measured from the
  // vertical: at 60 degrees the line climbs tan(30) = 0.577 of the half width on its way to the
  // edge, and at 90 degrees it climbs nothing and stays at keelY.
  const double risenY = keelY - (W / 2) * std::tan(sw::kHalfPi - ds.rMaxKeelAngle);
  EXPECT_TRUE(leftEdgeNear(s.picMaxAng, risenY, sw::colour::kBlue));
  // Both heights are checked before and after the click, which shows that the old line is gone and
  // not merely drawn over.
  EXPECT_FALSE(leftEdgeNear(s.picMaxAng, keelY, sw::colour::kBlue));

  QTest::mouseClick(s.lblMaxKeelAng, Qt::LeftButton);
  EXPECT_EQ(text(s.txtMaxKeel), "90");
  EXPECT_EQ(ds.rMaxKeelAngle, 1.5707964f);
  EXPECT_TRUE(leftEdgeNear(s.picMaxAng, keelY, sw::colour::kBlue));
  EXPECT_FALSE(leftEdgeNear(s.picMaxAng, risenY, sw::colour::kBlue));

  // Moves the angle away from 90 first, so that the click has something to reset.
  typeAndLeave(s.txtMaxWat, "70");
  QTest::mouseClick(s.lblMaxWat, Qt::LeftButton);
  EXPECT_EQ(text(s.txtMaxWat), "90");
  EXPECT_EQ(ds.rMaxWaterAngle, 1.5707964f);
}

TEST_F(ConstraintsScreenTest, WidthBoxesKeepTheSeamAtLeastTheKeel) {
  frmConstraints& s = open();
  // The limits below belong to a design whose widest seam is 58. With another width the test stops
  // before comparing them.
  ASSERT_EQ(ds.rMaxSeamWidth, 58.0f);
  typeAndLeave(s.txtMinSeamWid, "12");
  EXPECT_EQ(text(s.txtMinSeamWid), "11");
  EXPECT_EQ(ds.rMinSeamWidth, 11.0f);
  // Three characters: 0.05 is typed as ".05".
  typeAndLeave(s.txtMinSeamWid, ".05");
  EXPECT_EQ(text(s.txtMinSeamWid), "0.1");
  EXPECT_EQ(ds.rMinSeamWidth, 0.1f);
  typeAndLeave(s.txtMinSeamWid, "5");
  typeAndLeave(s.txtMinKeel, "8");
  EXPECT_EQ(ds.rMinKeelWidth, 8.0f);
  // The box left last wins: a keel of 8 above a seam of 5 lifts the seam to 8, and a seam lowered
  // below the keel pulls the keel down.
  EXPECT_EQ(ds.rMinSeamWidth, 8.0f);
  EXPECT_EQ(text(s.txtMinSeamWid), "8");
  // "." is 0 and lowers the keel width with it.
  typeAndLeave(s.txtMinSeamWid, ".");
  EXPECT_EQ(text(s.txtMinSeamWid), "0");
  EXPECT_EQ(ds.rMinKeelWidth, 0.0f);
  EXPECT_EQ(text(s.txtMinKeel), "0");
  // An empty keel box stores 0 and stays empty.
  typeAndLeave(s.txtMinKeel, "4");
  typeAndLeave(s.txtMinKeel, "");
  EXPECT_EQ(ds.rMinKeelWidth, 0.0f);
  EXPECT_EQ(text(s.txtMinKeel), "");
  // The keel of 4 had lifted the seam from 0 to 4. Clearing the keel does not lower the seam
  // again, and the next check relies on that 4.
  EXPECT_EQ(ds.rMinSeamWidth, 4.0f);
  // Two points read as nothing: the width is written back.
  typeAndLeave(s.txtMinSeamWid, "1..");
  EXPECT_EQ(text(s.txtMinSeamWid), "4");
  EXPECT_EQ(ds.rMinSeamWidth, 4.0f);
  // The small area: 99 accepted.
  typeAndLeave(s.txtAreaTooSmallForWatAng, "99");
  EXPECT_EQ(ds.rATS, 99.0f);
  EXPECT_EQ(text(s.txtAreaTooSmallForWatAng), "99");
}

TEST_F(ConstraintsScreenTest, SideConstraintShowsTheAddedAngleAndUntickingResetsIt) {
  frmConstraints& s = open();
  QTest::mouseClick(s.chkSideConstraint, Qt::LeftButton);
  EXPECT_EQ(ds.iSideConstraint, 1);
  for (QWidget* w : std::initializer_list<QWidget*>{s.picAddAngle, s.hsbAddAngle, s.lblAddAngle, s.lblDegrees})
    EXPECT_TRUE(w->isVisible());
  s.hsbAddAngle->setFocus();
  QTest::keyClick(s.hsbAddAngle, Qt::Key_End);
  EXPECT_EQ(s.hsbAddAngle->value(), 9);
  EXPECT_EQ(ds.rAddAngle, 9.0f);
  EXPECT_EQ(text(s.lblAddAngle), "9");
  EXPECT_GT(pictureCount(s.picAddAngle, screenColour(sw::colour::kGreen)), 0);
  // These two limits show in the saved picture; nothing below checks them.
  typeAndLeave(s.txtMaxWat, "65");
  typeAndLeave(s.txtMaxKeel, "75");
  const QString dir = qEnvironmentVariable("SW_SCREENSHOTS");
  if (!dir.isEmpty()) EXPECT_TRUE(s.grab().save(QDir(dir).filePath("constraints_side.png")));

  QTest::mouseClick(s.chkSideConstraint, Qt::LeftButton);
  EXPECT_EQ(ds.iSideConstraint, 0);
  // Unticking clears the angle in the design too, otherwise 9 degrees would stay in force with its
  // controls hidden.
  EXPECT_EQ(ds.rAddAngle, 0.0f);
  EXPECT_EQ(s.hsbAddAngle->value(), 0);
  EXPECT_EQ(text(s.lblAddAngle), " 0");
  EXPECT_FALSE(s.hsbAddAngle->isVisible());

  QTest::mouseClick(s.chkSideConstraint, Qt::LeftButton);
  EXPECT_EQ(s.hsbAddAngle->value(), 0);
  EXPECT_EQ(ds.rAddAngle, 0.0f);
  EXPECT_TRUE(s.hsbAddAngle->isVisible());

  // The debugging switch follows its box.
  s.chkAlwaysAng->setChecked(true);
  EXPECT_EQ(ds.iAlwaysAng, 1);
}

TEST_F(ConstraintsScreenTest, AddedAngleFromADesignFileReachesTheBarInRange) {
  ds.iSideConstraint = 1;
  // 12 lies above the bar's end and becomes 9, -2 becomes 0, and 3.5 becomes 3, so a fraction is
  // dropped and not rounded.
  for (const auto& [stored, bar] : {std::pair{12.0f, 9}, {3.5f, 3}, {-2.0f, 0}, {0.5f, 0}}) {
    ds.rAddAngle = stored;
    frmConstraints& s = open();
    EXPECT_TRUE(s.chkSideConstraint->isChecked());
    EXPECT_TRUE(s.hsbAddAngle->isVisible());
    EXPECT_EQ(s.hsbAddAngle->value(), bar) << stored;
    // Opening the screen writes the value held to the bar's range back into the design.
    EXPECT_EQ(ds.rAddAngle, static_cast<float>(bar)) << stored;
    EXPECT_EQ(text(s.lblAddAngle).find_first_not_of(' ') != std::string::npos, true);
    EXPECT_EQ(std::stoi(text(s.lblAddAngle)), bar) << stored;
    QTest::mouseClick(s.cmdReturn, Qt::LeftButton);
    QApplication::processEvents();
  }
}

TEST_F(ConstraintsScreenTest, ReturnOpensTheCrossSectionWithTheNewSettings) {
  frmConstraints& s = open();
  typeAndLeave(s.txtMaxWat, "70");
  QTest::mouseClick(s.cmdReturn, Qt::LeftButton);
  QApplication::processEvents();
  auto* xs = dynamic_cast<frmCrossSec*>(nav->current());
  ASSERT_NE(xs, nullptr);
  EXPECT_EQ(nav->currentId(), ScreenId::CrossSec);
  // A water-angle limit is active: "Include Straight Lines" turns green.
  EXPECT_EQ(sw::ui::namedCaptionColour(xs->chkIncStrPos), screenColour(sw::colour::kGreen));
}

}  // namespace
