// The cross-section screen driven through its real widgets (offscreen).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "home/screen_registry.h"
#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "platform/colour.h"
#include "platform/navigator.h"
#include "platform/style.h"
#include "platform/twips.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"
#include "ui/screen_fixture.h"
#include "workbench/cross_section.h"
#include "workbench/screens/frmCrossSec.h"

using sw::ui::frmCrossSec;
using sw::ui::Navigator;
using sw::ui::ScreenId;

namespace {

// Drives the cross-section screen and compares what it shows with the design state `ds` and with
// values computed directly by the model. A station reaches the screen from the scroll bar, from
// the position box or from the one remembered in `ds`; the tests follow it into the readouts, the
// picture and back into `ds.iXSPosition`. Drawing is judged by colours: yellow for the current
// section, 0x808000 for the water and 0xAAAA00 for the waterline. Many settings are read while the
// screen opens, so the tests store them first and then call open(), again for a second setting.
class CrossSecScreenTest : public swtest::ScreenFixture {
 protected:
  // A repeated call runs the opening steps anew, so changes made to `ds` in between are picked up.
  // Use the newest reference after it, not one from an earlier call.
  frmCrossSec& open() {
    nav->open(ScreenId::CrossSec);
    auto* s = dynamic_cast<frmCrossSec*>(nav->current());
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Types into the position box and leaves it for the picture.
  void typePosition(frmCrossSec& s, const std::string& text) {
    // Select all and Delete empty the box, then the keys go through its own filter, so an empty
    // text leaves an empty box. commit() is called directly, which keeps the helper independent of
    // window focus; TypedPositionCommitsWhenTheFocusMoves covers real focus changes.
    s.txtPosition->setFocus();
    s.txtPosition->selectAll();
    QTest::keyClick(s.txtPosition, Qt::Key_Delete);
    QTest::keyClicks(s.txtPosition, QString::fromStdString(text));
    s.txtPosition->commit();
  }
  // Measured from the window, also for controls inside a frame: lblStart lies 1680 twips inside
  // frmMulSec, which starts at 7560, and is expected at 9240.
  static QRect pixelsOf(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  }
  // Colours present in the picture.
  static std::set<int32_t> coloursOf(const frmCrossSec& s) {
    std::set<int32_t> out;
    const QImage img = s.picXS->image();
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        // Red goes into the lowest byte and blue into the third, the order the colour constants
        // use. Yellow, red and green at 255, becomes 0x00FFFF. Matching is exact, so a blended
        // shade does not count as the colour.
        out.insert(c.red() | (c.green() << 8) | (c.blue() << 16));
      }
    }
    return out;
  }
  static bool hasYellow(const frmCrossSec& s) { return coloursOf(s).count(sw::colour::kYellow) != 0; }
};

TEST_F(CrossSecScreenTest, FirstVisitOpensAtTheWidestSeam) {
  // A remembered station of 0 is what makes this a first visit; with another one the screen could
  // open there instead.
  ASSERT_EQ(ds.iXSPosition, 0);
  frmCrossSec& s = open();
  EXPECT_EQ(s.rCurPosition, 320.0f);
  EXPECT_EQ(s.vsbPosition->value(), 320);
  EXPECT_EQ(s.vsbPosition->maximum(), 500);
  EXPECT_EQ(s.vsbPosition->minimum(), 0);
  EXPECT_EQ(s.vsbPosition->pageStep(), 5);
  EXPECT_EQ(s.vsbPosition->singleStep(), 1);
  EXPECT_EQ(s.txtPosition->string(), "320");
  // The fallback station is stored as well as shown, so it is the remembered one from now on.
  EXPECT_EQ(ds.iXSPosition, 320);
  EXPECT_EQ(s.caption(), "Generic: Cross-Section");
  EXPECT_TRUE(s.isVisible());
  EXPECT_TRUE(hasYellow(s));
  // A second drawing during opening, such as one set off by moving the bar, would leave 6 here.
  EXPECT_EQ(s.ss.iNumDraw, 3);  // topsides, deck and the no-keel solver, once
  EXPECT_EQ(text(s.lblNumDraw), "3");
  EXPECT_NE(text(s.lblWhichBottom), "WhichBottomValue");
  EXPECT_EQ(text(s.lblWetSurVal), sw::numText(sw::vRound(s.ss.rGirth, 3)));
  EXPECT_EQ(ds.iRockerBowAngle != -1 || ds.iRockerSternAngle != -1, true);  // the depth readouts searched again
  EXPECT_EQ(ds.iMultiStop, 500);
  EXPECT_EQ(ds.iMultiSkip, 40);
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(CrossSecScreenTest, RemembersTheStationAndFallsBackWhenOutside) {
  struct Case {
    int16_t remembered;
    int16_t length;
    float expected;
  } cases[] = {{150, 500, 150}, {499, 500, 499}, {500, 500, 320}, {600, 500, 320}, {0, 500, 320}};
  for (const Case& c : cases) {
    ds.iXSPosition = c.remembered;
    ds.iLength = c.length;
    frmCrossSec& s = open();
    EXPECT_EQ(s.rCurPosition, c.expected) << c.remembered;
    EXPECT_EQ(ds.iXSPosition, static_cast<int16_t>(c.expected));
  }
}

TEST_F(CrossSecScreenTest, ControlsAtTheirPlaces) {
  frmCrossSec& s = open();
  EXPECT_EQ(s.size(), QSize(732, 529));
  EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
  struct Row {
    QWidget* w;
    QRect twips;
    const char* tip;
  } rows[] = {
      {s.picXS, {0, 0, 7470, 7575}, ""},
      {s.lblWaterAng, {0, 7665, 1170, 330}, ""},
      {s.lblNumDraw, {1260, 7665, 540, 225}, "Number of redraws (for debugging by author)"},
      {s.lblWhichBottom, {1995, 7665, 5475, 225}, "For debugging purposes by author"},
      {s.frmMulSec, {7560, 105, 3270, 2640}, "Starting point where cross-sections will be drawn"},
      {s.lblStart, {9240, 420, 330, 225}, "Starting point at which cross-sections are drawn"},
      {s.lblEnd, {9240, 735, 330, 225}, "Ending point where cross-sections will stop being drawn"},
      {s.lblSkip, {9240, 1050, 330, 225}, "Intervals at which the cross-sections are drawn"},
      {s.txtStart, {9660, 420, 540, 285}, ""},
      {s.txtStop, {9660, 735, 540, 285}, ""},
      {s.txtSkip, {9660, 1050, 435, 285}, ""},
      {s.cmdRestoreOld, {7875, 1365, 855, 330}, "Restores the last values used and draws the cross-sections"},
      {s.cmdRedraw, {8820, 1365, 855, 330}, "Draw the cross-sections over the range specified"},
      {s.CmdClearMulXS, {9765, 1365, 855, 330}, "Clears the start, end and interval values"},
      {s.cmdWetSur, {7875, 2310, 2640, 330},
       "Displays a form that calculates and graphs the wetted surface of the kayak"},
      {s.lblPosition, {7560, 2940, 540, 225}, "Click on Position to set it to a null value"},
      {s.txtPosition, {8190, 2940, 465, 285}, ""},
      {s.cmdDrawBoat, {8715, 2940, 280, 225}, "Show Movie of Cross-Sections From Bow to Stern"},
      {s.chkIncStrPos, {9135, 2940, 1905, 225},
       "Displays straight lines joining the constraining points of the cross-section"},
      {s.vsbPosition, {7560, 3360, 225, 1695}, ""},
      {s.cmdConstrain, {7560, 7455, 1485, 225},
       "Enables additional contraints to be placed on the underwater cross-section"},
      {s.cmdDrag, {7560, 7665, 1485, 225}, ""},
      {s.cmdXS_CurveAreas, {9240, 7035, 960, 225}, ""},
      {s.cmdXS_Bird, {9240, 7260, 960, 225}, ""},
      {s.cmdXS_Side, {9240, 7485, 960, 225}, ""},
      {s.cmdXsecXsec, {9240, 7710, 960, 225}, ""},
      {s.cmdHome, {10290, 7140, 645, 645}, ""},
  };
  for (const Row& r : rows) {
    // Compared in pixels, with the expected twips put through the screen's own conversion. At 15
    // twips to the pixel the 280 of cmdDrawBoat is no whole number of pixels, so it could not be
    // read back exactly as twips.
    EXPECT_EQ(pixelsOf(r.w), sw::ui::twipRect(r.twips.x(), r.twips.y(), r.twips.width(), r.twips.height()))
        << r.w->metaObject()->className() << " " << r.tip;
    EXPECT_EQ(r.w->toolTip().toStdString(), r.tip);
  }
  // The frame's own controls sit inside it.
  for (QWidget* w : std::initializer_list<QWidget*>{s.lblStart, s.txtStart, s.chkDeck, s.cmdRedraw, s.txtAllWet,
                                                    s.lblWetSurStaSto, s.cmdWetSur}) {
    EXPECT_EQ(w->parentWidget(), s.frmMulSec);
  }
  EXPECT_EQ(twipsOf(s.lblWetSurStaSto).topLeft(), QPoint(7770, 1890));
  EXPECT_EQ(twipsOf(s.txtAllWet).topLeft(), QPoint(9870, 1785));
  EXPECT_EQ(s.cmdDrawBoat->text(), "|>");
  EXPECT_EQ(s.chkDeck->text(), "ShowDeck");
  EXPECT_EQ(s.chkSide->text(), "Show Sides");
  EXPECT_EQ(s.chkIncStrPos->text(), "Include Straight Lines");
  EXPECT_EQ(s.lblBow->text(), "Bow");
  EXPECT_EQ(s.lblStern->text(), "Stern");
  const QLabel* captions[] = {s.lblArea, s.lblDepth, s.lblSeamHt, s.lblSeamWidth, s.lblWatWid,
                              s.lblDeckHt, s.lblWetSur, s.lblMinWet, s.lblSectionCoef};
  const char* names[] = {"Underwater Area", "Depth", "Seam Height", "Seam Width", "Waterline Width",
                         "Deck Height", "Wetted Surface", "Minimal Wet Surface", "Section Coefficient"};
  const QLabel* values[] = {s.lblAreaVal, s.lblDepthVal, s.lblSeamHtVal, s.lblSeamWidthVal, s.lblWatWidVal,
                            s.lblDeckHtVal, s.lblWetSurVal, s.lblMinWetVal, s.lblSecCoefVal};
  // The three arrays are matched by index, so a new readout must go into the same place in each.
  // The rows are 210 twips apart: the first starts at 3255 and the ninth at 3255 + 8 * 210 = 4935.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(text(captions[i]), names[i]);
    EXPECT_EQ(twipsOf(values[i]).topLeft(), QPoint(9870, 3255 + 210 * i)) << names[i];
    EXPECT_TRUE(values[i]->font().bold());
    // QRect::right() is the last column inside the rectangle, so 1 is added to get its edge. A
    // caption may touch the column of values at 9870 but not run into it.
    EXPECT_EQ(twipsOf(captions[i]).right() + 1 <= 9870, true);
  }
  EXPECT_EQ(s.cmboDeck->count(), 3);
  EXPECT_EQ(s.cmboDeck->itemText(2), "Bezier");
  EXPECT_EQ(s.cmboSide->count(), 4);
  // The list index is the stored shape number itself, so the order of the entries must match the
  // numbering of the shapes.
  EXPECT_EQ(s.cmboSide->currentIndex(), ds.iSideShape);
  EXPECT_EQ(s.cmboSide->currentText(), "Bezier");
  EXPECT_EQ(s.txtWaterline->string(), "14");
  EXPECT_EQ(s.txtWaterline->typingLimit(), 2);
  EXPECT_EQ(s.txtStart->typingLimit(), 4);
  EXPECT_EQ(s.txtSkip->typingLimit(), 3);
}

// Only the screens that exist can be reached; the rest waits for its work.
TEST_F(CrossSecScreenTest, NavigationAndDisabledControls) {
  frmCrossSec& s = open();
  EXPECT_TRUE(s.cmdHome->isEnabled());
  EXPECT_FALSE(s.cmdXsecXsec->isEnabled());
  // The expected state is asked of the navigator, so these checks hold whichever of the screens
  // are registered.
  EXPECT_EQ(s.cmdXS_Bird->isEnabled(), nav->has(ScreenId::Bird));
  EXPECT_EQ(s.cmdXS_Side->isEnabled(), nav->has(ScreenId::Side));
  EXPECT_EQ(s.cmdXS_CurveAreas->isEnabled(), nav->has(ScreenId::CurveAreas));
  EXPECT_EQ(s.cmdConstrain->isEnabled(), nav->has(ScreenId::Constraints));
  EXPECT_TRUE(s.cmdWetSur->isEnabled());
  EXPECT_EQ(s.cmdDrag->isEnabled(), nav->has(ScreenId::Drag));
  for (QWidget* w : std::initializer_list<QWidget*>{s.txtStart, s.txtStop, s.txtSkip, s.chkDeck, s.chkSide,
                                                    s.cmdRestoreOld, s.cmdRedraw, s.CmdClearMulXS, s.cmdDrawBoat,
                                                    s.cmboDeck, s.cmboSide, s.hsbHowPeak, s.hsbDeckPeakCP,
                                                    s.hsbDeckSLcp, s.hsbSideSLcp, s.hsbSideWLcp, s.txtWaterline}) {
    EXPECT_TRUE(w->isEnabled());
  }
  // A station other than 320 is needed here, or the return visit could not tell a remembered
  // station from the fallback.
  s.vsbPosition->setValue(150);
  QTest::mouseClick(s.cmdHome, Qt::LeftButton);
  EXPECT_EQ(nav->currentId(), ScreenId::Home);
  EXPECT_NE(dynamic_cast<sw::ui::frmHome*>(nav->current()), nullptr);
  // Back again from the home screen's button.
  auto* home = dynamic_cast<sw::ui::frmHome*>(nav->current());
  // A disabled button ignores the click and the home screen would stay current, so the test stops
  // here in that case.
  ASSERT_TRUE(home->cmdCrossSec->isEnabled());
  QTest::mouseClick(home->cmdCrossSec, Qt::LeftButton);
  EXPECT_EQ(nav->currentId(), ScreenId::CrossSec);
  // The next visit opens at the station left.
  auto* again = dynamic_cast<frmCrossSec*>(nav->current());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->rCurPosition, 150.0f);
  EXPECT_EQ(again->vsbPosition->value(), 150);
  EXPECT_TRUE(again->isVisible());
}

TEST_F(CrossSecScreenTest, TypedPositionBeyondTheLength) {
  frmCrossSec& s = open();
  // 501 is the first station past the end. The last text is beyond the range of a 64-bit integer
  // and must still end at 500 rather than wrap or fail.
  for (const char* typed : {"9999", "501", "99999999999999999999"}) {
    // Puts the bar back inside the hull before each text, so that every case has to move it to 500
    // and remove the yellow section.
    s.vsbPosition->setValue(200);
    typePosition(s, typed);
    EXPECT_EQ(s.txtPosition->string(), "500") << typed;
    EXPECT_EQ(s.rCurPosition, 500.0f);
    EXPECT_EQ(s.vsbPosition->value(), 500);
    EXPECT_EQ(ds.iXSPosition, 500);
    // At the full length there is no section to draw. The wetted surface comes from a drawn
    // section and is blank, while the area has a value of its own, 0.
    EXPECT_FALSE(hasYellow(s));
    EXPECT_EQ(text(s.lblWetSurVal), "");
    EXPECT_EQ(text(s.lblAreaVal), "0");
    EXPECT_EQ(text(s.lblSeamHtVal), sw::numText(sw::vRound(ds.rSeamHtStern, 3)));
  }
}

TEST_F(CrossSecScreenTest, RangeMemoryAndDepthBoxOnOpening) {
  // A stop and a skip of 0 count as unset: opening fills in the length, 500, and a skip of 20. The
  // 900 stored later lies past the hull and is lowered to 500.
  ds.iMultiStop = 0;
  ds.iMultiSkip = 0;
  open();
  EXPECT_EQ(ds.iMultiStop, 500);
  EXPECT_EQ(ds.iMultiSkip, 20);
  ds.iMultiStop = 900;
  ds.bJumbo = true;
  frmCrossSec& s = open();
  EXPECT_EQ(ds.iMultiStop, 500);
  EXPECT_EQ(s.txtWaterline->typingLimit(), 3);
  // The live range opens empty, with -1 for the start and stop and 0 for the skip, although `ds`
  // still remembers a range.
  EXPECT_EQ(s.range.iStart, -1);
  EXPECT_EQ(s.range.iStop, -1);
  EXPECT_EQ(s.range.iSkip, 0);
  EXPECT_EQ(s.txtStart->string(), "");
  EXPECT_EQ(s.txtAllWet->string(), "");
}

TEST_F(CrossSecScreenTest, KeyFilterTakesDigitsOnly) {
  frmCrossSec& s = open();
  // The minus sign is dropped like the letters and the point, so a negative station cannot be
  // typed.
  typePosition(s, "1a2.-3x");
  EXPECT_EQ(s.txtPosition->string(), "123");
  EXPECT_EQ(s.vsbPosition->value(), 123);
  EXPECT_EQ(ds.iXSPosition, 123);
  EXPECT_TRUE(hasYellow(s));
}

TEST_F(CrossSecScreenTest, StationZeroGivesReadoutsWithoutASection) {
  frmCrossSec& s = open();
  s.vsbPosition->setValue(0);
  EXPECT_EQ(s.rCurPosition, 0.0f);
  EXPECT_EQ(s.txtPosition->string(), "0");
  EXPECT_FALSE(hasYellow(s));
  EXPECT_EQ(text(s.lblWetSurVal), "");
  EXPECT_EQ(text(s.lblAreaVal), "0");
  EXPECT_EQ(text(s.lblWatWidVal), "0");
  EXPECT_EQ(text(s.lblMinWetVal), "0");
  // The coefficient divides by waterline width times depth. The width is 0 at the bow, so the
  // readout says NA instead of showing a division by zero.
  EXPECT_EQ(text(s.lblSecCoefVal), "NA");
  EXPECT_EQ(text(s.lblSeamHtVal), "33");
  EXPECT_EQ(text(s.lblDeckHtVal), "33");
  EXPECT_EQ(ds.iXSPosition, 0);
  // The waterline is drawn after the clear, the water is not.
  const auto colours = coloursOf(s);
  EXPECT_EQ(colours.count(0xAAAA00), 1u);
  EXPECT_EQ(colours.count(0x808000), 0u);
}

TEST_F(CrossSecScreenTest, ReadoutsOfOneGenericStation) {
  frmCrossSec& s = open();
  const float p = 250;
  s.vsbPosition->setValue(250);
  auto r3 = [](float v) { return sw::numText(sw::vRound(v, 3)); };
  const float area = sw::rAreaAtPoint(ds, p);
  const float depth = sw::rDepthAtPoint(ds, p);
  const float wat = 2 * sw::rWaterlineHalfWidthAtPoint(ds, p);
  EXPECT_EQ(text(s.lblAreaVal), r3(area));
  EXPECT_EQ(text(s.lblDepthVal), r3(depth));
  EXPECT_EQ(text(s.lblSeamHtVal), r3(sw::rSeamHeightAtPoint(ds, p)));
  EXPECT_EQ(text(s.lblSeamWidthVal), r3(2 * sw::rSeamHalfWidthAtPoint(ds, p)));
  EXPECT_EQ(text(s.lblWatWidVal), r3(wat));
  EXPECT_EQ(text(s.lblDeckHtVal), r3(sw::rDeckHeightAtPoint(ds, p)));
  // The half circle with the same area: its radius is sqrt(2 * area / pi) and its arc is pi times
  // that. An area of 100 gives a radius of 7.98 and an arc of 25.07.
  EXPECT_EQ(text(s.lblMinWetVal), r3(static_cast<float>(sw::kPi * std::sqrt(2 * area / sw::kPi))));
  // The area as a share of the rectangle around the underwater section. A full rectangle would
  // give 1 and a half ellipse about 0.785, which is why the bounds below are 0.3 and 1.
  EXPECT_EQ(text(s.lblSecCoefVal), r3(area / (wat * depth)));
  const double coef = std::stod(text(s.lblSecCoefVal));
  EXPECT_GT(coef, 0.3);
  EXPECT_LT(coef, 1.0);
  EXPECT_EQ(text(s.lblWaterAng), sw::vRoundText(static_cast<float>(s.ss.rWaterAng * 180 / sw::kPi), 4));
  EXPECT_EQ(text(s.lblWetSurVal), r3(s.ss.rGirth));
  // The 0.01 makes room for the label, which is rounded to three decimals while the girth is not.
  EXPECT_GT(s.ss.rGirth, std::stod(text(s.lblMinWetVal)) - 0.01);  // no girth beats the half circle
  EXPECT_EQ(text(s.lblWhichBottom).empty(), false);
  EXPECT_TRUE(hasYellow(s));
  EXPECT_EQ(ds.iXSPosition, 250);
}

TEST_F(CrossSecScreenTest, ScrollBarPagesByTenOnLongHulls) {
  ds.iLength = 1200;
  // iLeave is set along with the length and stays inside it, 1100 of 1200.
  ds.iLeave = 1100;
  frmCrossSec& s = open();
  EXPECT_EQ(s.vsbPosition->pageStep(), 10);
  EXPECT_EQ(s.vsbPosition->maximum(), 1200);
}

TEST_F(CrossSecScreenTest, EmptiedBoxAndThePositionLabel) {
  frmCrossSec& s = open();
  // The bar stands at the widest seam already: nothing happens.
  typePosition(s, "");
  // The bar is already at 320, and a Qt slider sends no change signal when it is given the value
  // it has. Nothing sets the station again, so it stays at -1 and the old picture remains.
  EXPECT_EQ(s.rCurPosition, -1.0f);
  EXPECT_EQ(s.vsbPosition->value(), 320);
  EXPECT_TRUE(hasYellow(s));
  // Elsewhere, the screen jumps to the widest seam.
  typePosition(s, "100");
  EXPECT_EQ(s.vsbPosition->value(), 100);
  typePosition(s, "");
  // Here the bar does move, from 100 to 320, and its change signal brings the station and the box
  // text back.
  EXPECT_EQ(s.rCurPosition, 320.0f);
  EXPECT_EQ(s.vsbPosition->value(), 320);
  EXPECT_EQ(s.txtPosition->string(), "320");

  const std::string waterAng = text(s.lblWaterAng);
  QTest::mouseClick(s.lblPosition, Qt::LeftButton);
  EXPECT_EQ(s.rCurPosition, -1.0f);
  EXPECT_EQ(s.txtPosition->string(), "");
  for (const QLabel* l : {s.lblAreaVal, s.lblDepthVal, s.lblSeamHtVal, s.lblSeamWidthVal, s.lblWatWidVal,
                          s.lblDeckHtVal, s.lblWhichBottom, s.lblWetSurVal, s.lblMinWetVal, s.lblSecCoefVal}) {
    EXPECT_EQ(text(l), "") << l->objectName().toStdString();
  }
  // The click blanks the ten readouts above but leaves the water angle as it was.
  EXPECT_EQ(text(s.lblWaterAng), waterAng);
  EXPECT_EQ(s.vsbPosition->value(), 320);
  // The remembered station survives the click, so clearing the position does not change where the
  // next visit opens.
  EXPECT_EQ(ds.iXSPosition, 320);
  // A click into the picture then draws the water and no current section.
  QTest::mouseClick(s.picXS, Qt::LeftButton);
  EXPECT_FALSE(hasYellow(s));
  EXPECT_EQ(coloursOf(s).count(0x808000), 1u);
}

TEST_F(CrossSecScreenTest, PictureClickRedrawsWaterAndSection) {
  frmCrossSec& s = open();
  const int16_t before = s.ss.iNumDraw;
  QTest::mouseClick(s.picXS, Qt::LeftButton);
  EXPECT_TRUE(hasYellow(s));
  EXPECT_EQ(coloursOf(s).count(0x808000), 1u);
  // The section's three parts are counted; drawing the water adds nothing.
  EXPECT_EQ(s.ss.iNumDraw, before + 3);
  EXPECT_EQ(text(s.lblNumDraw), std::to_string(before + 3));
}

// The frame: the waterline at two thirds of the scale height, the centre
// line at half the width; the scale fits the taller of the needed height and
// the widest seam.
TEST_F(CrossSecScreenTest, SectionScale) {
  {
    frmCrossSec& s = open();
    const double ratio = 7575.0 / 7470.0;
    // Generic: 3 x 14 = 42 cm of height against 58 cm of seam: the width rules.
    EXPECT_NEAR(s.picXS->scaleWidth(), 59, 1e-4);
    EXPECT_NEAR(s.picXS->scaleHeight(), 59 * ratio, 1e-3);
    EXPECT_FLOAT_EQ(s.ss.rWaterlineY, static_cast<float>(s.picXS->scaleHeight() * 2 / 3));
    EXPECT_FLOAT_EQ(s.ss.rCenterX, static_cast<float>(s.picXS->scaleWidth() / 2));
  }
  // A tall deck point more than twice the depth above the water.
  ds.iNumDeckPts = 1;
  ds.iDeckPos.redim(1);
  ds.rDeckHt.redim(1);
  ds.iDeckPos[1] = 100;
  ds.rDeckHt[1] = 60;
  frmCrossSec& s = open();
  // Two thirds of the height lie above the waterline, so a deck 60 above it needs 90, plus 1. That
  // beats both 42 and 58, so now the height rules and the width is derived from it, about 89.74.
  EXPECT_NEAR(s.picXS->scaleHeight(), 1.5 * 60 + 1, 1e-4);
  EXPECT_NEAR(s.picXS->scaleWidth(), 91 * 7470.0 / 7575.0, 1e-3);
}

TEST_F(CrossSecScreenTest, StraightLinesCaptionColour) {
  auto captionColour = [](const frmCrossSec& s) {
    const QColor c = sw::ui::namedCaptionColour(s.chkIncStrPos);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
  };
  EXPECT_EQ(captionColour(open()), sw::colour::kCyan);
  // An angle within about 0.0001 of this value counts as no limit: 1.5706963 keeps the caption
  // cyan, while 1.5706, almost 0.0002 below, turns it green. Either of the two switches turns it
  // green as well.
  const float halfPi = static_cast<float>(sw::kPi / 2);
  struct Case {
    float water, keel;
    int16_t always, side;
    int32_t expected;
  } cases[] = {
      {1.5706963f, halfPi, 0, 0, sw::colour::kCyan},
      {1.5706f, halfPi, 0, 0, sw::colour::kGreen},
      {halfPi, 1.5f, 0, 0, sw::colour::kGreen},
      {halfPi, halfPi, 1, 0, sw::colour::kGreen},
      {halfPi, halfPi, 0, 1, sw::colour::kGreen},
  };
  for (const Case& c : cases) {
    ds.rMaxWaterAngle = c.water;
    ds.rMaxKeelAngle = c.keel;
    ds.iAlwaysAng = c.always;
    ds.iSideConstraint = c.side;
    // The screen is opened anew for each case, because changing `ds` alone does not recolour a
    // caption already on show.
    EXPECT_EQ(captionColour(open()), c.expected) << c.water << " " << c.keel;
  }
}

TEST_F(CrossSecScreenTest, StraightLinesBoxStoresAndRedraws) {
  ds.iIncStrPos = 1;
  frmCrossSec& s = open();
  EXPECT_TRUE(s.chkIncStrPos->isChecked());
  // Ticked off in code, so storing and redrawing must follow from the change of state and not from
  // a mouse click.
  s.chkIncStrPos->setChecked(false);
  EXPECT_EQ(ds.iIncStrPos, 0);
  EXPECT_TRUE(hasYellow(s));
  EXPECT_EQ(coloursOf(s).count(0x808000), 0u);  // the water is not redrawn
}

TEST_F(CrossSecScreenTest, ArchedDeckShowsItsBar) {
  ds.iDeckShape = sw::deckArched;
  ds.iHowPeak = 12;
  frmCrossSec& s = open();
  EXPECT_FALSE(s.hsbHowPeak->isHidden());
  EXPECT_EQ(s.hsbHowPeak->value(), 12);
  // 0, the fullest arch, at the bar's left end; flat at its right.
  EXPECT_EQ(text(s.lblArch), "Arched");
  EXPECT_EQ(text(s.lblFlat), "Flat");
  EXPECT_FALSE(s.lblArch->isHidden());
  EXPECT_FALSE(s.lblFlat->isHidden());
  EXPECT_LE(pixelsOf(s.lblArch).left(), pixelsOf(s.hsbHowPeak).left());
  EXPECT_GE(pixelsOf(s.lblFlat).right(), pixelsOf(s.hsbHowPeak).right());
  EXPECT_EQ(s.lblHowPeaked->text(), "12");
  // The bar counts in tenths: 12 on the bar is 1.2 for the drawing.
  EXPECT_FLOAT_EQ(s.ss.rHowPeak, 1.2f);
  EXPECT_TRUE(s.hsbDeckPeakCP->isHidden());
  EXPECT_FALSE(s.hsbSideWLcp->isHidden());  // Generic topsides are Bezier
  EXPECT_EQ(s.hsbSideWLcp->value(), ds.iSideWLcp);
}

// The ramp's half-way station between the bow tip and the bow anchor gets
// the mean of the end angle and the anchor's angle.
TEST_F(CrossSecScreenTest, RampHalfWayStation) {
  frmCrossSec& s = open();
  const int32_t bow = ds.iATSBowPos;
  // Without an anchor beyond iEnter there is no ramp to measure, so the test stops.
  ASSERT_GT(bow, ds.iEnter);
  // Integer division: an anchor at 61 gives station 30, slightly nearer the bow than the true
  // middle.
  const int half = static_cast<int>(bow / 2);
  s.vsbPosition->setValue(half);
  // Runs in a straight line from the end angle at station 0 to the anchor's angle at the anchor.
  // For an anchor at 60 and station 30 the weight of the end angle is 30 / 60, one half; for 61
  // and 30 it is 31 / 61.
  const float expected = static_cast<float>(
      ds.rATSBowAngle + (ds.rEndWaterAngle - ds.rATSBowAngle) * (bow - half) / static_cast<double>(bow));
  EXPECT_FLOAT_EQ(s.ss.rWaterAng, expected);
  // The plain mean holds when the anchor's station is even; an odd one has no whole station in the
  // middle.
  if (bow % 2 == 0) {
    EXPECT_FLOAT_EQ(s.ss.rWaterAng, (ds.rEndWaterAngle + ds.rATSBowAngle) / 2);
  }
  EXPECT_EQ(text(s.lblWaterAng), sw::vRoundText(static_cast<float>(expected * 180 / sw::kPi), 4));
}

// The water angle of a Generic station as the screen shows it, with the
// curves computed in double and rounded once where they are stored.
TEST_F(CrossSecScreenTest, WaterAngleOfGenericStation410) {
  frmCrossSec& s = open();
  s.vsbPosition->setValue(410);
  // Compared as text, so a difference in the fourth decimal is enough to fail.
  EXPECT_EQ(text(s.lblWaterAng), "76.0036");
}

// What the user does with the mouse: a typed position is committed when the
// focus moves to the picture or to the scroll bar, before either acts.
TEST_F(CrossSecScreenTest, TypedPositionCommitsWhenTheFocusMoves) {
  frmCrossSec& s = open();
  s.activateWindow();
  // Focus events reach the widgets of an active window. If the window were not active, moving the
  // focus might not commit anything and the checks would say nothing about the screen.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  // Types like typePosition but leaves out commit(), so that the commit has to come from the focus
  // change.
  auto typeOnly = [&](const char* typed) {
    s.txtPosition->setFocus();
    s.txtPosition->selectAll();
    QTest::keyClick(s.txtPosition, Qt::Key_Delete);
    QTest::keyClicks(s.txtPosition, typed);
  };

  typeOnly("150");
  // The click first takes the focus, which commits 150, and then redraws the picture for that
  // station.
  QTest::mouseClick(s.picXS, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(s.rCurPosition, 150.0f);
  EXPECT_EQ(s.vsbPosition->value(), 150);
  EXPECT_EQ(ds.iXSPosition, 150);
  EXPECT_EQ(text(s.lblAreaVal), sw::numText(sw::vRound(sw::rAreaAtPoint(ds, 150), 3)));
  EXPECT_TRUE(hasYellow(s));
  EXPECT_EQ(coloursOf(s).count(0x808000), 1u);  // the click redrew the water

  // One step down the bar from the typed station, not from the old one.
  typeOnly("200");
  // Three pixels above the bottom of the vertical bar, inside its down arrow.
  const QPoint downArrow(s.vsbPosition->width() / 2, s.vsbPosition->height() - 3);
  QTest::mouseClick(s.vsbPosition, Qt::LeftButton, {}, downArrow);
  // 200 plus one step. Had the bar acted before the commit, it would have stepped from 150 to 151.
  EXPECT_EQ(s.vsbPosition->value(), 201);
  EXPECT_EQ(s.rCurPosition, 201.0f);
  EXPECT_EQ(s.txtPosition->string(), "201");
  EXPECT_EQ(ds.iXSPosition, 201);
}

TEST_F(CrossSecScreenTest, EnterCommitsThePositionOnceAndKeepsItsFocus) {
  frmCrossSec& s = open();
  s.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  // The counter is attached before typing and keeps running through the test, so the second Enter
  // is expected to bring it to 2.
  const auto commits = countCommits(s.txtPosition);
  typeInto(s.txtPosition, "150");
  pressEnter(s.txtPosition);
  EXPECT_EQ(*commits, 1);
  EXPECT_EQ(s.rCurPosition, 150.0f);
  EXPECT_EQ(s.vsbPosition->value(), 150);
  EXPECT_EQ(ds.iXSPosition, 150);
  EXPECT_EQ(text(s.lblAreaVal), sw::numText(sw::vRound(sw::rAreaAtPoint(ds, 150), 3)));
  EXPECT_TRUE(hasYellow(s));
  // The text stays selected, so the next number typed replaces it without clearing the box first.
  EXPECT_TRUE(focusedAndSelected(s.txtPosition));
  // Beyond the length: the box shows the length it was lowered to.
  typeInto(s.txtPosition, "9999");
  pressEnter(s.txtPosition);
  EXPECT_EQ(*commits, 2);
  EXPECT_EQ(s.txtPosition->string(), "500");
  EXPECT_TRUE(focusedAndSelected(s.txtPosition));
}

// The bar's own steps: 1 cm, and a page of 5 cm (10 on hulls over 1000 cm).
TEST_F(CrossSecScreenTest, ScrollBarStepsMoveTheCurrentStation) {
  struct Case {
    int16_t length, leave;
    int page;
  } cases[] = {{500, 495, 5}, {1200, 1100, 10}};
  for (const Case& c : cases) {
    ds.iLength = c.length;
    ds.iLeave = c.leave;
    frmCrossSec& s = open();
    s.vsbPosition->setValue(100);
    // Goes through the slider's own page and step sizes: from 100 a page leads to 105 and a step
    // back to 104, or to 110 and 109 on the long hull.
    s.vsbPosition->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(s.rCurPosition, 100.0f + c.page) << c.length;
    EXPECT_EQ(s.txtPosition->string(), std::to_string(100 + c.page));
    EXPECT_EQ(ds.iXSPosition, 100 + c.page);
    EXPECT_EQ(text(s.lblDepthVal), sw::numText(sw::vRound(sw::rDepthAtPoint(ds, 100.0f + c.page), 3)));
    s.vsbPosition->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(s.rCurPosition, 99.0f + c.page);
    EXPECT_EQ(ds.iXSPosition, 99 + c.page);
    // At the top: station 0 with its readouts and no section.
    s.vsbPosition->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(s.rCurPosition, 0.0f);
    EXPECT_FALSE(hasYellow(s));
  }
}

// Every caption reads whole at its place: none is wider than the room its
// control leaves it inside the window.
TEST_F(CrossSecScreenTest, CaptionsFitTheirPlaces) {
  // The arched deck brings lblArch and lblFlat onto the screen, and both are among the captions
  // measured.
  ds.iDeckShape = sw::deckArched;
  frmCrossSec& s = open();
  auto room = [&](QWidget* w) {
    int r = w->width();
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(c);
      opt.text = c->text();
      // A check box loses part of its width to the indicator, so the style is asked for the part
      // left to the text.
      r = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c).width();
    }
    const int left = w->mapTo(&s, QPoint(0, 0)).x() + (w->width() - r);
    // The smaller of the control's own room and the distance to the window's edge. chkIncStrPos
    // starts at pixel 609 and is 127 wide, so it would end at 736 in a window of 732. With an
    // indicator taking 20 pixels, the text has min(107, 103) = 103.
    return std::min(r, s.width() - left);
  };
  std::vector<QWidget*> captions = {s.lblStart, s.lblEnd, s.lblSkip, s.lblWetSurStaSto, s.lblPosition,
                                    s.lblBow, s.lblStern, s.lblArea, s.lblDepth, s.lblSeamHt,
                                    s.lblSeamWidth, s.lblWatWid, s.lblDeckHt, s.lblWetSur, s.lblMinWet,
                                    s.lblSectionCoef, s.lblDeckShape, s.lblSideShape, s.lblArch, s.lblFlat,
                                    s.lblWaterline, s.chkDeck, s.chkSide, s.chkIncStrPos};
  for (QWidget* w : captions) {
    QString t;
    if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
    if (auto* c = qobject_cast<QCheckBox*>(w)) t = c->text();
    // An empty text would fit anywhere. This also stops the test for a widget that is neither a
    // label nor a check box, since its text would stay empty.
    ASSERT_FALSE(t.isEmpty());
    EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(t), room(w)) << t.toStdString();
  }
  // The combos show their longest item whole.
  QStyleOptionComboBox opt;
  opt.initFrom(s.cmboDeck);
  // The style subtracts the frame and the arrow, so what remains is the width the item text really
  // has.
  const QRect field = s.cmboDeck->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                          QStyle::SC_ComboBoxEditField, s.cmboDeck);
  EXPECT_LE(QFontMetrics(s.cmboDeck->font()).horizontalAdvance("SemiEllipse"), field.width());
}

// Shown for the print pass, the screen goes away at once and clears the flag.
TEST_F(CrossSecScreenTest, ShownForThePrintPassItHidesAtOnce) {
  ds.bGoingToPrint = true;
  frmCrossSec& s = open();
  EXPECT_FALSE(ds.bGoingToPrint);
  EXPECT_FALSE(s.isVisible());
  // Hiding does not skip the work: the anchors and the caption are ready even though the screen is
  // not on view.
  EXPECT_GT(ds.iATSBowPos, ds.iEnter);
  EXPECT_EQ(s.caption(), "Generic: Cross-Section");
}

// Records every cross-section screen that is ever shown.
class ShowSpy : public QObject {
 public:
  int shown = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    // Installed on the application, the filter sees events of all objects, so the cast picks out
    // this screen. It also catches one that is shown and hidden again within a single call, which
    // a later isVisible() would miss. Returning false lets the event go on.
    if (e->type() == QEvent::Show && qobject_cast<frmCrossSec*>(o)) ++shown;
    return false;
  }
};

TEST_F(CrossSecScreenTest, PrintPassComputesTheAnchorsUnseen) {
  // -7 is no station of the hull, so an anchor that the print pass leaves alone would show up in
  // the comparisons below.
  ds.iATSBowPos = ds.iATSSternPos = -7;
  ds.rATSBowAngle = ds.rATSSternAngle = -7;
  nav->open(ScreenId::Home);
  auto* home = dynamic_cast<sw::ui::frmHome*>(nav->current());
  ASSERT_NE(home, nullptr);
  ShowSpy spy;
  qApp->installEventFilter(&spy);
  home->cmdPrint_Click();  // whether or not the print screen exists yet
  // Queued events run while the spy is still installed, so a screen shown late is counted too.
  QApplication::processEvents();
  qApp->removeEventFilter(&spy);
  EXPECT_EQ(spy.shown, 0);
  EXPECT_FALSE(ds.bGoingToPrint);
  EXPECT_EQ(ds.iRockerBowAngle, -1);
  EXPECT_EQ(ds.iRockerSternAngle, -1);

  // The anchors are those of the current design.
  sw::DesignState ref;
  swtest::ScriptedServices refSvc;
  refSvc.install(ref);
  sw::StartUpDesign(ref);
  sw::StationSection ss;
  sw::SectionContext ctx;
  swtest::RecordingSurface none;
  sw::SectionEnv env{ref, ss, ctx, none};
  sw::FindWaterAngleAnchors(env);
  EXPECT_EQ(ds.iATSBowPos, ref.iATSBowPos);
  EXPECT_EQ(ds.iATSSternPos, ref.iATSSternPos);
  EXPECT_FLOAT_EQ(ds.rATSBowAngle, ref.rATSBowAngle);
  EXPECT_FLOAT_EQ(ds.rATSSternAngle, ref.rATSSternAngle);
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(CrossSecScreenTest, OpensWhenNoStationReachesTheThreshold) {
  // With a largest area of 10 no station can reach the threshold of 99.
  ds.rMaxArea = 10;
  ds.rATS = 99;
  frmCrossSec& s = open();
  // The anchors end up crossed, the bow one at iLeave and the stern one at iEnter, and the screen
  // must still open and draw.
  EXPECT_EQ(ds.iATSBowPos, ds.iLeave);
  EXPECT_EQ(ds.iATSSternPos, ds.iEnter);
  EXPECT_TRUE(hasYellow(s));
  // Every section but the one at the largest area follows the end angle.
  for (int p : {1, 100, 319, 321, 499}) {
    s.vsbPosition->setValue(p);
    EXPECT_FLOAT_EQ(s.ss.rWaterAng, ds.rEndWaterAngle) << p;
    EXPECT_EQ(text(s.lblWaterAng), sw::vRoundText(static_cast<float>(ds.rEndWaterAngle * 180 / sw::kPi), 4));
  }
}

TEST_F(CrossSecScreenTest, DegenerateDesigns) {
  struct Case {
    int16_t enter, leave;
    float depth;
  } cases[] = {{200, 200, 14}, {20, 495, 0}};
  for (const Case& c : cases) {
    ds.iEnter = c.enter;
    ds.iLeave = c.leave;
    ds.rMaxDepth = c.depth;
    frmCrossSec& s = open();
    for (int p : {1, 100, 200, 320, 499}) {
      s.vsbPosition->setValue(p);
      for (const QLabel* l : {s.lblAreaVal, s.lblDepthVal, s.lblSeamHtVal, s.lblSeamWidthVal, s.lblWatWidVal,
                              s.lblDeckHtVal, s.lblWetSurVal, s.lblMinWetVal, s.lblSecCoefVal, s.lblWaterAng}) {
        // Any letter in a number readout is a NaN or an infinity.
        const std::string t = text(l);
        if (t != "NA") {
          // "nan" and "inf" contain letters outside the allowed set, while an exponent such as
          // E-05 passes. A blank readout passes too, which suits stations without a section.
          EXPECT_EQ(t.find_first_not_of("0123456789.-E+"), std::string::npos) << c.enter << " " << p << " " << t;
        }
      }
    }
    if (c.depth == 0) {
      s.vsbPosition->setValue(150);
      EXPECT_EQ(text(s.lblSecCoefVal), "NA");
    }
  }
}

}  // namespace

// The case label gains a case text at every relaxation of a range: it shows
// within its place, its start and its latest case readable, and an assistive
// tool reads it whole through its accessible name.
TEST_F(CrossSecScreenTest, CaseLabelStaysWithinItsPlaceAfterRelaxations) {
  frmCrossSec& s = openActive<frmCrossSec>(ScreenId::CrossSec);
  QLabel* l = s.lblWhichBottom;
  auto accessibleName = [l] {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
    // Without an accessible interface the result is an empty text, so the comparisons below fail
    // instead of reading through a null pointer.
    return a ? a->text(QAccessible::Name).toStdString() : std::string();
  };
  auto fits = [l] { return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(); };
  // A case text that fits shows as it is.
  const std::string first = s.ctx.lblWhichBottom;
  // The first ten characters are compared again further down, so the text has to be longer than
  // that.
  ASSERT_GT(first.size(), 10u);
  EXPECT_EQ(text(l), first);
  EXPECT_EQ(accessibleName(), s.ctx.lblWhichBottom);

  // A water angle limit that most stations cannot meet.
  ds.rMaxWaterAngle = 0.35f;
  typeAndLeave(s.txtStart, "40");
  typeAndLeave(s.txtStop, "460");
  typeAndLeave(s.txtSkip, "60");
  QTest::mouseClick(s.cmdRedraw, Qt::LeftButton);
  const std::string whole = s.ctx.lblWhichBottom;
  // The whole text must be too wide for the label, or the checks on its shortened form would prove
  // nothing.
  ASSERT_GT(QFontMetrics(l->font()).horizontalAdvance(QString::fromStdString(whole)), l->contentsRect().width());
  EXPECT_TRUE(fits()) << text(l);
  // The start and the latest case are both kept, so what gives way is the middle of the text.
  EXPECT_TRUE(l->text().startsWith(QString::fromStdString(first.substr(0, 10)))) << text(l);
  EXPECT_TRUE(l->text().endsWith(" 13 Area too large")) << text(l);
  EXPECT_EQ(accessibleName(), whole);
  EXPECT_LE(l->geometry().right(), s.picXS->geometry().right());

  // Cleared with the position, it is empty to the eye and to the ear.
  QTest::mouseClick(s.lblPosition, Qt::LeftButton);
  EXPECT_EQ(text(l), "");
  // The accessible name is checked apart from the visible text, because a name set on its own
  // would outlive the cleared label.
  EXPECT_EQ(accessibleName(), "");
}
