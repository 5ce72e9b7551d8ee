// The wetted-surface screen driven through its real widgets (offscreen),
// opened as the designer opens it: "Wetted Surface" on the cross-section
// screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QDir>
#include <QImage>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "model/colours.h"
#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "platform/colour.h"
#include "platform/style.h"
#include "support/test_files.h"
#include "ui/screen_fixture.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmWetSur.h"
#include "workbench/wet_sur.h"
#include "workbench/wetted_surface.h"

using sw::ui::frmCrossSec;
using sw::ui::frmWetSur;
using sw::ui::ScreenId;

namespace {

// Each test gets its design record ds, navigator nav and message log svc from the fixture, then
// calls open(). Opening runs the hull and fills ds.rWetGirth, so a test that changes ds, such as
// bBowRight, does it before open(). The static helpers look for drawn lines by their exact colour
// in the picture's image.
class WetSurScreenTest : public swtest::ScreenFixture {
 protected:
  // Cross-section screen, then its "Wetted Surface" button.
  frmWetSur& open() {
    // The cross-section screen is opened first, because its button is what computes the girths and
    // brings up the screen returned here.
    return openThrough<frmWetSur>(openActive<frmCrossSec>(ScreenId::CrossSec).cmdWetSur);
  }
  // Columns of the picture's image that hold a pixel of the colour.
  static std::vector<int> columnsWith(const sw::ui::PictureBox* pic, int32_t bgr) {
    // The image is fetched once per call, so the result is a snapshot: call again after typing or
    // clicking to see the new drawing.
    const QImage img = pic->image();
    const QRgb want = sw::ui::fromBgr(bgr).rgb();
    std::vector<int> cols;
    for (int x = 0; x < img.width(); ++x) {
      for (int y = 0; y < img.height(); ++y) {
        // The match is exact, so a blended pixel would not count as the colour.
        if (img.pixel(x, y) == want) {
          cols.push_back(x);
          // One hit is enough for a column. Each column is therefore listed once and in rising
          // order, which lets a caller use front() and back() as the left and right ends of a
          // curve.
          break;
        }
      }
    }
    return cols;
  }
  // Turns a station into an image column through the picture's own scale, so the tests hold no
  // pixel positions. With the bow at the right the caller mirrors the station first.
  static int columnOf(const sw::ui::PictureBox* pic, double station) {
    return static_cast<int>(std::floor(pic->toDevice(station, 0).x()));
  }
  static bool hasColumnNear(const std::vector<int>& cols, int x) {
    for (int c : cols) {
      // One column of slack on either side absorbs the difference between this rounding and that
      // of the line drawing.
      if (std::abs(c - x) <= 1) return true;
    }
    return false;
  }
};

TEST_F(WetSurScreenTest, WettedSurfaceButtonRunsTheHullAndOpensTheScreen) {
  // Emptied first, so that the elements found below can only come from the run the button starts.
  ds.rWetGirth.clear();
  frmWetSur& s = open();
  EXPECT_EQ(nav->currentId(), ScreenId::WetSur);
  // One element per station from the entry at 20 to the exit at 495, both included: 495 - 20 + 1 =
  // 476, counted from 1.
  EXPECT_EQ(ds.rWetGirth.ubound(), 476);
  // Element 1 is the entry itself, where the girth is zero.
  EXPECT_EQ(ds.rWetGirth[1], 0.0f);
  EXPECT_EQ(s.caption(), "Wetted Surface by Position");
  EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);

  EXPECT_EQ(text(s.txtMaxWetSur), "61.8");
  EXPECT_EQ(text(s.txtMaxWetSurDif), "11");
  EXPECT_EQ(text(s.txtTotalWetSur), "20635");
  EXPECT_EQ(text(s.txtHemTotWet), "18203");
  // The ratio of the two totals above: 20635 / 18203 = 1.134, shown as a whole percentage. The
  // leading space is part of the text.
  EXPECT_EQ(text(s.lblPercent), " 113%");
  EXPECT_EQ(text(s.lblWetSqrFt), "22.21 ft^2");
  // Waterline length, exit minus entry: 495 - 20 = 475. The overall length of 500 is in box 3.
  EXPECT_EQ(text(s.PellaryValue[0]), "475");
  EXPECT_EQ(text(s.PellaryValue[1]), "53");
  EXPECT_EQ(text(s.PellaryValue[2]), sw::WetSurReadouts(ds).pellary[2]);
  EXPECT_EQ(text(s.PellaryValue[3]), "500");
  EXPECT_EQ(text(s.PellaryValue[4]), "58");
  EXPECT_EQ(text(s.PellaryValue[5]), "14");
  EXPECT_EQ(text(s.lblFeet[2]), sw::vFeetInches(ds, 500));
  EXPECT_EQ(text(s.lblBow), "BOW");
  EXPECT_EQ(text(s.lblStern), "STERN");
  EXPECT_FALSE(s.txtLocWetSur->isVisible());
  EXPECT_FALSE(s.txtLocHemi->isVisible());
  EXPECT_FALSE(s.lblLocWetSur->isVisible());

  // The graphs are drawn: black girth, red half circles, magenta difference.
  EXPECT_FALSE(columnsWith(s.picWetSur, sw::colour::kBlack).empty());
  EXPECT_FALSE(columnsWith(s.picWetSur, sw::colour::kRed).empty());
  EXPECT_FALSE(columnsWith(s.picWetDif, sw::colour::kMagenta).empty());
  EXPECT_DOUBLE_EQ(s.picWetSur->scaleWidth(), 500);
  // The scale leaves one unit of room above the largest girth. The expected value goes through sng
  // as well, because EXPECT_DOUBLE_EQ tolerates only a few units in the last place.
  EXPECT_DOUBLE_EQ(s.picWetSur->scaleHeight(), sw::sng(ds.rMaxWetGirth + 1.0));
  EXPECT_DOUBLE_EQ(s.picWetDif->scaleHeight(), sw::sng(ds.rMaxGirthExcess + 1.0));

  // The picture is saved only when the variable names a folder; an ordinary run writes nothing
  // here.
  const QString dir = qEnvironmentVariable("SW_SCREENSHOTS");
  if (!dir.isEmpty()) {
    EXPECT_TRUE(s.grab().save(QDir(dir).filePath("wet_sur.png")));
  }
}

TEST_F(WetSurScreenTest, ControlsAtTheirPlaces) {
  frmWetSur& s = open();
  EXPECT_EQ(s.size(), QSize(735, 486));
  // Each rectangle is left, top, width and height. The right edges line up: 105 + 10830 for the
  // graphs and 10185 + 750 for the stern label and the Return button all give 10935, so moving one
  // means checking the others.
  struct Row {
    QWidget* w;
    QRect twips;
    const char* caption;
  } rows[] = {
      {s.picWetSur, {105, 210, 10830, 3375}, ""},
      {s.picWetDif, {105, 4935, 10830, 1590}, ""},
      {s.lblBow, {0, 0, 645, 225}, "BOW"},
      {s.lblStern, {10185, 0, 750, 225}, "STERN"},
      {s.lblWetSur, {4095, 0, 2010, 225}, "Wetted Surface by Position"},
      {s.lblHemSph, {6615, 0, 2220, 225}, "Hemisphere (minimum surface)"},
      {s.Label1, {105, 3675, 1215, 315}, "Waterline Length"},
      {s.PellaryValue[0], {1440, 3675, 495, 315}, ""},
      {s.lblFeet[0], {1260, 3990, 855, 225}, ""},
      {s.lblBeamWaterline, {2205, 3675, 1380, 225}, "Beam At Waterline"},
      {s.PellaryValue[1], {3675, 3675, 495, 315}, ""},
      {s.lblFeet[1], {3465, 3990, 855, 225}, ""},
      {s.lblPC, {4725, 3675, 1485, 225}, "Prismatic Coefficient"},
      {s.PellaryValue[2], {6300, 3675, 495, 315}, ""},
      {s.lblLength, {840, 4305, 540, 225}, "Length"},
      {s.PellaryValue[3], {1470, 4305, 495, 315}, ""},
      {s.lblFeet[2], {1260, 4620, 855, 225}, ""},
      {s.lblWidth, {3150, 4305, 435, 225}, "Width"},
      {s.PellaryValue[4], {3675, 4305, 495, 315}, ""},
      {s.lblFeet[3], {3465, 4620, 855, 225}, ""},
      {s.lblDraft, {5775, 4305, 435, 225}, "Draft"},
      {s.PellaryValue[5], {6300, 4305, 495, 315}, ""},
      {s.lblFeet[4], {6090, 4620, 855, 225}, ""},
      {s.LblMaxWetSur, {7140, 3675, 2220, 225}, "Maximum Wetted Surface (cm)"},
      {s.txtMaxWetSur, {9450, 3675, 645, 285}, ""},
      {s.lblTotalWetSur, {7350, 4095, 2010, 225}, "Total Wetted Surface (cm2)"},
      {s.txtTotalWetSur, {9450, 4095, 855, 285}, ""},
      {s.lblPercent, {10395, 4095, 540, 225}, ""},
      {s.lblWetSqrFt, {9450, 4410, 960, 225}, ""},
      {s.lblHemTotSur, {7245, 4620, 2535, 225}, "Total Wetted Surface (Hemisphere)"},
      {s.txtHemTotWet, {9870, 4620, 750, 285}, ""},
      {s.lblDifWetHem, {105, 6615, 2955, 225}, "Difference: Wetted Surface - Hemisphere"},
      {s.lblMaxWetSurDif, {3255, 6615, 3585, 225}, "Maximum Difference: Wetted Surface-Hemisphere"},
      {s.txtMaxWetSurDif, {6930, 6615, 435, 285}, ""},
      {s.lblLocLine, {7770, 6615, 960, 225}, "Location Line"},
      {s.txtLocLine, {8820, 6615, 540, 315}, ""},
      {s.lblLocWetSur, {7245, 6930, 1485, 225}, "Wetted Surface (cm)"},
      {s.txtLocWetSur, {8820, 6930, 540, 315}, ""},
      {s.txtLocHemi, {9450, 6930, 540, 315}, ""},
      {s.cmdValuesAtPosition, {105, 6930, 4005, 330}, "Print Values of Cross-Sections (and Wetted Surface)"},
      {s.cmdReturn, {10185, 6720, 750, 540}, "Return"},
  };
  for (const Row& r : rows) {
    // The object name is added to the message because many rows have an empty caption and could
    // not be told apart without it.
    EXPECT_EQ(twipsOf(r.w), r.twips) << r.caption << " " << r.w->objectName().toStdString();
    // An empty caption means that only the place is checked: these are pictures, boxes and labels
    // whose text depends on the hull.
    if (*r.caption == 0) continue;
    // The casts give null for other kinds of widget, so a row gets the check that fits its type.
    if (auto* l = qobject_cast<QLabel*>(r.w)) {
      EXPECT_EQ(text(l), r.caption);
    }
    if (auto* b = qobject_cast<QPushButton*>(r.w)) {
      EXPECT_EQ(b->text().toStdString(), r.caption);
    }
  }
  EXPECT_EQ(s.Label1->toolTip().toStdString(), "The length of the boat that is in the water (Exit - Entry)");
  EXPECT_EQ(s.LblMaxWetSur->toolTip().toStdString(), "Largest individual section underwater area");
  EXPECT_EQ(s.lblTotalWetSur->toolTip().toStdString(), "Underwater surface area of the kayak being designed");
  EXPECT_EQ(s.lblPercent->toolTip().toStdString(),
            "Percentage relative to \"ideal\" kayak with all hemisphere underwater sections");
  EXPECT_EQ(s.lblHemTotSur->toolTip().toStdString(),
            "Underwater wetted area of \"ideal\" kayak with all hemisphere underwater sections");
  // The value boxes are read-only, yellow and centred; the location pair
  // light green and light red.
  for (QLineEdit* b : {s.PellaryValue[0], s.PellaryValue[5], s.txtMaxWetSur, s.txtTotalWetSur,
                       s.txtHemTotWet, s.txtMaxWetSurDif}) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // The colour is read from the Disabled group because these boxes are disabled, and that is the
    // group Qt paints them with.
    EXPECT_EQ(b->palette().color(QPalette::Disabled, QPalette::Base), sw::ui::fromBgr(sw::colour::kYellow));
  }
  EXPECT_EQ(s.txtLocWetSur->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 255, 192));
  EXPECT_EQ(s.txtLocHemi->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 192, 192));
  EXPECT_TRUE(s.txtTotalWetSur->font().bold());
  // The captions serve as the legend: red for the half circles, magenta for the difference and
  // green for the location line, as in the graphs.
  EXPECT_EQ(sw::ui::namedCaptionColour(s.lblHemSph), QColor(255, 0, 0));
  EXPECT_EQ(sw::ui::namedCaptionColour(s.lblDifWetHem), QColor(255, 0, 255));
  EXPECT_EQ(sw::ui::namedCaptionColour(s.lblLocLine), QColor(0, 128, 0));
}

TEST_F(WetSurScreenTest, LocationLineBeyondTheLengthAndInsideTheWaterline) {
  frmWetSur& s = open();
  // 999 cannot be typed whole: the box takes three characters.
  typeAndLeave(s.txtLocLine, "9999");
  // The box keeps 999 of the four digits, and leaving it pulls that back to the hull's length of
  // 500.
  EXPECT_EQ(text(s.txtLocLine), "500");
  EXPECT_EQ(s.iWetLocLine, 500);
  // Station 500 is past the exit at 495, so there is no girth to read out, although the station
  // itself is accepted.
  EXPECT_FALSE(s.txtLocWetSur->isVisible());
  EXPECT_FALSE(s.lblLocWetSur->isVisible());

  // The entry + 1: element 2 of the run and its half circle.
  typeAndLeave(s.txtLocLine, "21");
  EXPECT_EQ(s.iWetLocLine, 21);
  ASSERT_TRUE(s.txtLocWetSur->isVisible());
  EXPECT_TRUE(s.txtLocHemi->isVisible());
  EXPECT_TRUE(s.lblLocWetSur->isVisible());
  // The element is station - entry + 1, here 21 - 20 + 1 = 2.
  EXPECT_EQ(text(s.txtLocWetSur), sw::numText(sw::vRound(ds.rWetGirth[2], 1)));
  // The half circle has the same area as the section at station 21; its arc, pi times the radius,
  // is the smallest girth for that area. The product passes through sng before rounding to one
  // decimal, and the order can change the last digit.
  EXPECT_EQ(text(s.txtLocHemi),
            sw::numText(sw::vRound(sw::sng(sw::kPi * sw::HalfCircleRadius(sw::rAreaAtPoint(ds, 21))), 1)));
  EXPECT_TRUE(hasColumnNear(columnsWith(s.picWetSur, sw::colour::kDarkGreen), columnOf(s.picWetSur, 21)));
  EXPECT_TRUE(hasColumnNear(columnsWith(s.picWetDif, sw::colour::kDarkGreen), columnOf(s.picWetDif, 21)));
  // Earlier lines stay until a graph is clicked.
  typeAndLeave(s.txtLocLine, "250");
  const std::vector<int> greens = columnsWith(s.picWetSur, sw::colour::kDarkGreen);
  EXPECT_TRUE(hasColumnNear(greens, columnOf(s.picWetSur, 21)));
  EXPECT_TRUE(hasColumnNear(greens, columnOf(s.picWetSur, 250)));

  // The exit itself hides the readout again.
  typeAndLeave(s.txtLocLine, "495");
  EXPECT_FALSE(s.txtLocWetSur->isVisible());
  // The text is emptied as well as hidden, so no value from station 250 is left behind.
  EXPECT_EQ(text(s.txtLocWetSur), "");

  // An emptied box draws nothing and reads out the station kept before.
  typeAndLeave(s.txtLocLine, "320");
  // The click wipes the green lines drawn so far. Without it the check for no green after the
  // empty entry could not tell old lines from a new one.
  QTest::mouseClick(s.picWetSur, Qt::LeftButton);
  EXPECT_TRUE(columnsWith(s.picWetSur, sw::colour::kDarkGreen).empty());
  typeAndLeave(s.txtLocLine, "");
  EXPECT_EQ(s.iWetLocLine, 320);
  EXPECT_TRUE(s.txtLocWetSur->isVisible());
  // Station 320 was kept, and 320 - 20 + 1 = 301.
  EXPECT_EQ(text(s.txtLocWetSur), sw::numText(sw::vRound(ds.rWetGirth[301], 1)));
  EXPECT_TRUE(columnsWith(s.picWetSur, sw::colour::kDarkGreen).empty());

  typeAndLeave(s.txtLocLine, "250");
  const QString dir = qEnvironmentVariable("SW_SCREENSHOTS");
  if (!dir.isEmpty()) {
    EXPECT_TRUE(s.grab().save(QDir(dir).filePath("wet_sur_location.png")));
  }
}

// How many pixels of a column of the picture are in the colour.
int pixelsInColumn(const sw::ui::PictureBox* pic, int x, int32_t bgr) {
  // The column must lie inside the image, from 0 to width - 1. Comparing the count with the image
  // height shows whether a line runs unbroken from top to bottom.
  const QImage img = pic->image();
  int n = 0;
  for (int y = 0; y < img.height(); ++y) n += img.pixel(x, y) == sw::ui::fromBgr(bgr).rgb();
  return n;
}

TEST_F(WetSurScreenTest, TheSternEndAndTheBottomEdgeAreDrawnInsideTheGraphs) {
  for (bool bowRight : {false, true}) {
    // Set before the screen is opened, so the graphs are drawn for this side from the start.
    ds.bBowRight = bowRight;
    frmWetSur& s = open();
    typeAndLeave(s.txtLocLine, "999");
    ASSERT_EQ(text(s.txtLocLine), "500");
    for (sw::ui::PictureBox* pic : {s.picWetSur, s.picWetDif}) {
      const int w = pic->image().width(), h = pic->image().height();
      // The full-height line at the stern end: the last column, or the first
      // with the bow at the right.
      const int stern = bowRight ? 0 : w - 1;
      // A count equal to the height means that every row is green, so the line is neither clipped
      // at the edge nor short at the top or bottom.
      EXPECT_EQ(pixelsInColumn(pic, stern, sw::colour::kDarkGreen), h) << bowRight;
      // The opposite edge must stay free of green, which shows that the line is at the stern and
      // not mirrored to the bow.
      EXPECT_EQ(pixelsInColumn(pic, bowRight ? w - 1 : 0, sw::colour::kDarkGreen), 0) << bowRight;
      // Each curve rises from the bottom edge at the entry, where the girths
      // are zero: they lie on the bottom row.
      const int entry = columnOf(pic, bowRight ? ds.iLength - ds.iEnter : ds.iEnter);
      // The test is against the background and not a curve colour, since the upper graph has two
      // curves that both start at zero here and either may lie on top. With the bow at the right
      // the entry is at 500 - 20 = 480.
      EXPECT_NE(pic->image().pixel(entry, h - 1), sw::ui::fromBgr(pic->backColour()).rgb()) << bowRight;
    }
    // Goes back to the cross-section screen, so the second pass opens this one anew for the other
    // side.
    s.cmdReturn->click();
  }
}

TEST_F(WetSurScreenTest, LocationLabelDrawsTheLineWithoutTheReadout) {
  frmWetSur& s = open();
  // The box is filled without being left, so it is the click on the label that has to take the
  // number.
  s.txtLocLine->setString("100");
  QTest::mouseClick(s.lblLocLine, Qt::LeftButton);
  EXPECT_EQ(s.iWetLocLine, 100);
  EXPECT_TRUE(hasColumnNear(columnsWith(s.picWetDif, sw::colour::kDarkGreen), columnOf(s.picWetDif, 100)));
  // Station 100 is inside the waterline, where leaving the box would show the readout. It stays
  // hidden because the label only draws.
  EXPECT_FALSE(s.txtLocWetSur->isVisible());
  // Clicking the lower graph clears both and draws the curves again.
  QTest::mouseClick(s.picWetDif, Qt::LeftButton);
  EXPECT_TRUE(columnsWith(s.picWetSur, sw::colour::kDarkGreen).empty());
  EXPECT_TRUE(columnsWith(s.picWetDif, sw::colour::kDarkGreen).empty());
  EXPECT_FALSE(columnsWith(s.picWetDif, sw::colour::kMagenta).empty());
}

TEST_F(WetSurScreenTest, LocationBoxTakesDigitsOnly) {
  frmWetSur& s = open();
  // Six keys go to a box that holds three characters, so the refused letter, point and minus must
  // not use up any room: 1, 2 and 3 all fit.
  typeInto(s.txtLocLine, "1a2.-3");
  EXPECT_EQ(text(s.txtLocLine), "123");
}

// Pasted text goes through the same filter as typing; whatever is left is a
// station of the hull, and no readout shows a lost number.
TEST_F(WetSurScreenTest, LocationBoxTakesHostilePastes) {
  frmWetSur& s = open();
  // These are texts a number parser might accept or choke on: 1e39 is beyond the range of a float,
  // nan and inf are not finite, and abc leaves no digits at all.
  for (const char* pasted : {"abc", "-5", "1e39", "nan", "-inf", "3.4e38", "00", "\t7"}) {
    s.txtLocLine->setFocus(Qt::MouseFocusReason);
    s.txtLocLine->selectAll();
    // The box is emptied first, so that each paste stands alone and is not joined to digits left
    // by the one before.
    QTest::keyClick(s.txtLocLine, Qt::Key_Delete);
    QApplication::clipboard()->setText(QString::fromUtf8(pasted));
    QTest::keyClick(s.txtLocLine, Qt::Key_V, Qt::ControlModifier);
    // Leaving the box is what takes its text as the station, so the range checks have to come
    // after it.
    leave(s.txtLocLine);
    EXPECT_GE(s.iWetLocLine, 0) << pasted;
    EXPECT_LE(s.iWetLocLine, ds.iLength) << pasted;
    const QLineEdit* boxes[] = {s.txtLocLine, s.txtLocWetSur, s.txtLocHemi};
    for (const QLineEdit* b : boxes) {
      // An index of -1 means that nothing but digits and points was found. An empty box passes; a
      // minus sign, an exponent, nan or inf would fail.
      EXPECT_EQ(b->text().indexOf(QRegularExpression("[^0-9.]")), -1) << pasted << " " << text(b);
    }
  }
}

TEST_F(WetSurScreenTest, BowRightMirrorsTheGraphsAndSwapsTheEnds) {
  ds.bBowRight = true;
  frmWetSur& s = open();
  // The labels keep their places and exchange their texts, so lblBow, at the left, now reads
  // STERN.
  EXPECT_EQ(text(s.lblBow), "STERN");
  EXPECT_EQ(text(s.lblStern), "BOW");
  // The girth runs from the entry's mirror image (station 480) to the
  // exit's (station 5); its zero ends lie on the bottom edge.
  const std::vector<int> black = columnsWith(s.picWetSur, sw::colour::kBlack);
  // This has to stop the test, since front() and back() must not be called on an empty vector.
  ASSERT_FALSE(black.empty());
  EXPECT_NEAR(black.front(), columnOf(s.picWetSur, 5), 3);
  EXPECT_NEAR(black.back(), columnOf(s.picWetSur, 480), 3);
  typeAndLeave(s.txtLocLine, "100");
  // The station is still counted from the bow; only the drawing is mirrored, so 100 appears at 500
  // - 100 = 400.
  EXPECT_EQ(s.iWetLocLine, 100);
  EXPECT_TRUE(hasColumnNear(columnsWith(s.picWetSur, sw::colour::kDarkGreen), columnOf(s.picWetSur, 400)));
}

TEST_F(WetSurScreenTest, ValuesButtonWritesTheFileAndSaysSo) {
  // The folder starts empty, so comparing its whole listing below proves that exactly one file was
  // written.
  swtest::InFreshFolder folder("sw_wetsur_screen_");
  frmWetSur& s = open();
  const std::string name = "261226_0905_Values_Generic";
  QTest::mouseClick(s.cmdValuesAtPosition, Qt::LeftButton);
  EXPECT_EQ(folder.names(), std::vector<std::string>{name});
  EXPECT_EQ(swtest::splitCrLf(swtest::readAll(folder.path() / name)).size(), 512u);
  EXPECT_EQ(svc.messages.texts(),
            std::vector<std::string>{"VALUES AT POSITION of this kayak saved as " + name +
                                     ". It may be examined with Excel or Word."});

  // A folder in the way: the failure is named, nothing else is said.
  std::filesystem::remove(folder.path() / name);
  // A folder that bears the file's name, and is itself not empty, makes the write fail.
  std::filesystem::create_directories(folder.path() / name / "inside");
  // The first message is dropped, so that the comparison below sees only what the second click
  // says.
  svc.messages.shown.clear();
  QTest::mouseClick(s.cmdValuesAtPosition, Qt::LeftButton);
  EXPECT_EQ(svc.messages.texts(),
            std::vector<std::string>{"The file " + name + " could not be written. No values were saved."});
  EXPECT_EQ(nav->currentId(), ScreenId::WetSur);
}

TEST_F(WetSurScreenTest, ReturnOpensTheCrossSectionScreenAfresh) {
  frmWetSur& s = open();
  QTest::mouseClick(s.cmdReturn, Qt::LeftButton);
  EXPECT_EQ(nav->currentId(), ScreenId::CrossSec);
  auto* xs = dynamic_cast<frmCrossSec*>(nav->current());
  // The pointer is used just below, so a screen of another type has to end the test here.
  ASSERT_NE(xs, nullptr);
  EXPECT_TRUE(xs->isVisible());
  EXPECT_EQ(xs->rCurPosition, 320.0f);
  // The results stay in the design record.
  EXPECT_EQ(ds.rWetGirth.ubound(), 476);
}

TEST_F(WetSurScreenTest, DragButtonWaitsForItsScreen) {
  auto& xs = openActive<frmCrossSec>(ScreenId::CrossSec);
  // The button's state is compared with the navigator's, so the check holds whether or not the
  // Drag screen is registered.
  EXPECT_EQ(xs.cmdDrag->isEnabled(), nav->has(ScreenId::Drag));
  // Its run replaces only the surface (the screen opens once it exists).
  QTest::mouseClick(xs.cmdWetSur, Qt::LeftButton);
  // Both values are taken after the wetted-surface run and before the drag run, to show what the
  // latter leaves alone.
  const float girth2 = ds.rWetGirth[2];
  const float semi = ds.rWetSurfaceSemiCirc;
  auto& again = openActive<frmCrossSec>(ScreenId::CrossSec);
  // The handler is called directly because a click on a disabled button would do nothing.
  again.cmdDrag_Click();
  // The wetted-surface screen shows 20635 for this hull, so 20585 tells that the drag run has put
  // its own total in the record.
  EXPECT_EQ(sw::numText(sw::vRound(ds.rWetSurface, 0)), "20585");
  // Exact equality of floats is meant here: the value must be untouched, not merely computed again
  // to nearly the same figure.
  EXPECT_EQ(ds.rWetGirth[2], girth2);
  EXPECT_EQ(ds.rWetSurfaceSemiCirc, semi);
}

}  // namespace
