// The drag-spreadsheet screen driven through its real widgets (offscreen),
// opened as the designer opens it: "Drag Spreadsheet" on the cross-section
// screen, after its drag run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <string>

#include "model/colours.h"
#include "platform/colour.h"
#include "ui/screen_fixture.h"
#include "workbench/drag.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmDrag.h"

using sw::ui::frmCrossSec;
using sw::ui::frmDrag;
using sw::ui::ScreenId;

namespace {

class DragScreenTest : public swtest::ScreenFixture {
 protected:
  // The drag screen is reached from a live cross-section screen, so the reference returned belongs
  // to a screen whose run has already updated ds; set any starting values in ds before calling
  // this.
  frmDrag& open() { return openThrough<frmDrag>(openActive<frmCrossSec>(ScreenId::CrossSec).cmdDrag); }
};

TEST_F(DragScreenTest, OpensAfterTheDragRunWithEveryValue) {
  // Zeroed before opening, so the 20585 expected below cannot be a value left in ds from earlier.
  ds.rWetSurface = 0;
  frmDrag& s = open();
  EXPECT_EQ(nav->currentId(), ScreenId::Drag);
  EXPECT_EQ(s.caption(), "Drag Spreadsheet");
  EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(s.size(), QSize(735, 486));

  // The drag run left its girth sum; the screen shows what the line holds.
  EXPECT_EQ(text(s.txtTotalWetSur), "20585");
  // 20585 cm2 / 929.03 cm2 per square foot = 22.158.
  EXPECT_EQ(text(s.lblWetSqrFt), "22.158");
  // Computed after open(), because opening changes ds. Comparing with these texts checks that each
  // reaches its box; the literal numbers check the values themselves.
  const sw::DragTexts t = sw::DragSpreadsheet(ds);
  EXPECT_EQ(text(s.txtGlue), t.glue);
  EXPECT_EQ(text(s.PellaryValue[0]), "475");
  EXPECT_EQ(text(s.PellaryValue[5]), "14");
  // Feet are centimetres / 30.48: 475 gives 15.584 and 14 gives 0.459. The two arrays do not pair
  // by index: lblFeet[4] converts PellaryValue[5].
  EXPECT_EQ(text(s.lblFeet[0]), "15.584");
  EXPECT_EQ(text(s.lblFeet[4]), "0.459");
  EXPECT_EQ(text(s.txtHalfAngleEntry), t.halfAngleEntry);
  EXPECT_EQ(text(s.txtHalfAngleEntryLeave), t.halfAngleExit);
  EXPECT_EQ(text(s.txtCOB_Percent), t.cobPercent);
  EXPECT_EQ(text(s.txtDisplacement), t.displacement);
  EXPECT_EQ(text(s.lblTotalWetSur), "Total Wetted Surface  (WS) cm2 ");
  EXPECT_EQ(s.framePaste->caption(), "Paste into Drag Spreadsheet");

  for (QLineEdit* b : {s.PellaryValue[0], s.PellaryValue[2], s.txtTotalWetSur, s.txtDisplacement,
                       s.txtHalfAngleEntry, s.txtHalfAngleEntryLeave, s.txtCOB_Percent}) {
    EXPECT_FALSE(b->isEnabled());
    // The Disabled colour group is read because that is the one Qt paints a disabled box with.
    EXPECT_EQ(b->palette().color(QPalette::Disabled, QPalette::Base), sw::ui::fromBgr(sw::colour::kYellow));
  }
  // A disabled line edit cannot take the focus, and copying the line by keyboard depends on it.
  EXPECT_TRUE(s.txtGlue->isEnabled());

  struct Row {
    QWidget* w;
    // Left, top, width and height in twips, 15 to a pixel at 96 dpi: cmdReturn's left of 9765 is
    // pixel 651.
    QRect twips;
  } rows[] = {
      {s.lblDecimalFeet, {2205, 105, 960, 225}},  {s.PellaryValue[0], {2490, 420, 435, 285}},
      {s.lblFeet[0], {2310, 735, 855, 225}},      {s.PellaryValue[5], {2490, 1680, 435, 285}},
      {s.lblFeet[4], {2310, 1995, 855, 225}},     {s.txtTotalWetSur, {2490, 2310, 750, 285}},
      {s.txtCOB_Percent, {2490, 5040, 435, 270}}, {s.PellaryValue[4], {2490, 6195, 495, 270}},
      {s.framePaste, {3990, 420, 6945, 1170}},    {s.txtGlue, {4200, 945, 6630, 435}},
      {s.cmdReturn, {9765, 6615, 1170, 645}},
  };
  for (const Row& r : rows) EXPECT_EQ(twipsOf(r.w), r.twips);

  const QString dir = qEnvironmentVariable("SW_SCREENSHOTS");
  // save() does not create the directory, so a path that does not exist fails the test.
  if (!dir.isEmpty()) EXPECT_TRUE(s.grab().save(QDir(dir).filePath("drag.png")));
}

TEST_F(DragScreenTest, TheLineIsSelectedSoACopyTakesItAtOnce) {
  frmDrag& s = open();
  EXPECT_TRUE(s.txtGlue->hasFocus());
  EXPECT_EQ(s.txtGlue->selectedText(), s.txtGlue->text());
  // Emptied first, so text from an earlier copy cannot satisfy the comparison.
  QApplication::clipboard()->clear();
  QTest::keyClick(s.txtGlue, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), s.txtGlue->text());
  // 13 tabs separate 14 fields, one spreadsheet cell each.
  EXPECT_EQ(s.txtGlue->text().count('\t'), 13);
}

TEST_F(DragScreenTest, ReturnOpensTheCrossSectionScreen) {
  frmDrag& s = open();
  QTest::mouseClick(s.cmdReturn, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(nav->currentId(), ScreenId::CrossSec);
  // Checks the type of the current screen as well as its id.
  EXPECT_NE(dynamic_cast<frmCrossSec*>(nav->current()), nullptr);
}

}  // namespace
