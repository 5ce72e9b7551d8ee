// The cross-section screen's range of stations, its bow-to-stern movie, its
// deck and topside family settings and its waterline depth, driven through
// the real widgets (offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "support/recording_surface.h"
#include "ui/screen_fixture.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/section_range.h"

using sw::ui::frmCrossSec;
using sw::ui::ScreenId;

namespace {

constexpr int32_t kWater = 0x808000;

class CrossSecRangeTest : public swtest::ScreenFixture {
 protected:
  frmCrossSec& open() { return openActive<frmCrossSec>(ScreenId::CrossSec); }

  static std::set<int32_t> coloursOf(const frmCrossSec& s) {
    std::set<int32_t> out;
    const QImage img = s.picXS->image();
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        out.insert(c.red() | (c.green() << 8) | (c.blue() << 16));
      }
    }
    return out;
  }
  static bool has(const frmCrossSec& s, int32_t colour) { return coloursOf(s).count(colour) != 0; }

  // The range the boxes hold, as the core draws it on a surface of its
  // own: its wetted-surface text and how many sections it draws.
  struct Expected {
    std::string allWet;
    int sections = 0;
  };
  Expected expectedRange(frmCrossSec& s) {
    sw::StationSection ss = s.ss;
    sw::SectionContext ctx;
    swtest::RecordingSurface surf;
    sw::SectionEnv env{ds, ss, ctx, surf};
    sw::LiveRange r = s.range;
    sw::RangeTexts t;
    ss.iNumDraw = 0;
    sw::DrawSectionRange(env, r, t);
    return {t.allWet, ss.iNumDraw / 3};
  }

  // Sections drawn by a click: the no-keel solver, the topsides and the
  // deck count three each.
  int sectionsDrawnBy(frmCrossSec& s, QWidget* button) {
    const int before = s.ss.iNumDraw;
    QTest::mouseClick(button, Qt::LeftButton);
    return (s.ss.iNumDraw - before) / 3;
  }
};

// ---------------------------------------------------------------- range

TEST_F(CrossSecRangeTest, TypedRangesDrawWithTheirWettedSurface) {
  struct Case {
    const char *start, *stop, *skip;
    // The boxes once the range is drawn.
    const char *startShown, *stopShown, *skipShown;
    int sections;
    bool surface;
  } cases[] = {
      {"200", nullptr, nullptr, "200", "200", "", 1, true},
      // Leaving "End" empty after a start of 0 empties the range.
      {"0", nullptr, nullptr, "", "", "", 0, false},
      {"500", nullptr, nullptr, "500", "500", "", 0, false},
      {"100", "300", nullptr, "100", "300", "", 2, true},
      {"100", "300", "30", "100", "300", "30", 7, true},  // 100, 130, ..., 280
      {"100", "0", nullptr, "", "", "", 0, false},
      {"300", "100", nullptr, "100", "100", "", 1, true},
      // The skip passes the stop at once: one member, no neighbours.
      {"100", "300", "999", "100", "300", "500", 1, false},
      {"9999", nullptr, nullptr, "500", "500", "", 0, false},
  };
  for (const Case& c : cases) {
    frmCrossSec& s = open();
    typeAndLeave(s.txtStart, c.start);
    if (c.stop) typeAndLeave(s.txtStop, c.stop);
    if (c.skip) typeAndLeave(s.txtSkip, c.skip);
    const Expected want = expectedRange(s);
    EXPECT_EQ(sectionsDrawnBy(s, s.cmdRedraw), c.sections) << c.start;
    EXPECT_EQ(want.sections, c.sections) << c.start;
    EXPECT_EQ(text(s.txtStart), c.startShown) << c.start;
    EXPECT_EQ(text(s.txtStop), c.stopShown) << c.start;
    EXPECT_EQ(text(s.txtSkip), c.skipShown) << c.start;
    EXPECT_EQ(text(s.txtAllWet), want.allWet) << c.start;
    EXPECT_EQ(!text(s.txtAllWet).empty(), c.surface) << c.start;
    EXPECT_EQ(s.range.rWetSurRange > 0, c.surface);
  }
}

TEST_F(CrossSecRangeTest, OneStationsSurfaceIsItsGirth) {
  frmCrossSec& s = open();
  typeAndLeave(s.txtStart, "200");
  QTest::mouseClick(s.cmdRedraw, Qt::LeftButton);
  // The range's last section was station 200, in white forward of the
  // widest seam.
  EXPECT_EQ(s.ss.rPosition, 200.0f);
  EXPECT_EQ(text(s.txtAllWet), sw::numText(sw::vRound(s.ss.rGirth, 0)));
  EXPECT_TRUE(has(s, sw::colour::kWhite));
  // Aft of it, black; the range is drawn over what was there.
  typeAndLeave(s.txtStart, "400");
  typeAndLeave(s.txtStop, "");
  QTest::mouseClick(s.cmdRedraw, Qt::LeftButton);
  EXPECT_TRUE(has(s, sw::colour::kBlack));
  EXPECT_TRUE(has(s, sw::colour::kWhite));
  EXPECT_TRUE(has(s, sw::colour::kYellow));
  EXPECT_EQ(ds.iMultiStart, 400);
  EXPECT_EQ(ds.iMultiStop, 400);
}

TEST_F(CrossSecRangeTest, RestoreOffersTheRememberedRange) {
  frmCrossSec& s = open();
  // The start-up design remembers 0, the length and 40: stations 40 to 480.
  EXPECT_EQ(sectionsDrawnBy(s, s.cmdRestoreOld), 12);
  EXPECT_EQ(text(s.txtStart), "0");
  EXPECT_EQ(text(s.txtStop), "500");
  EXPECT_EQ(text(s.txtSkip), "40");
  EXPECT_EQ(text(s.txtAllWet), expectedRange(s).allWet);
  EXPECT_FALSE(text(s.txtAllWet).empty());
  // What was typed last is what comes back on the next visit.
  typeAndLeave(s.txtStart, "120");
  typeAndLeave(s.txtStop, "130");
  typeAndLeave(s.txtSkip, "5");
  frmCrossSec& again = open();
  EXPECT_EQ(text(again.txtStart), "");
  EXPECT_EQ(sectionsDrawnBy(again, again.cmdRestoreOld), 3);
  EXPECT_EQ(text(again.txtStart) + " " + text(again.txtStop) + " " + text(again.txtSkip), "120 130 5");
}

TEST_F(CrossSecRangeTest, ClearAndTheStartLabel) {
  frmCrossSec& s = open();
  QTest::mouseClick(s.cmdRestoreOld, Qt::LeftButton);
  // "Clear" with no current station: the water only.
  QTest::mouseClick(s.lblPosition, Qt::LeftButton);
  QTest::mouseClick(s.CmdClearMulXS, Qt::LeftButton);
  EXPECT_EQ(coloursOf(s), (std::set<int32_t>{s.picXS->backColour(), kWater}));
  EXPECT_EQ(text(s.txtStart) + text(s.txtStop) + text(s.txtSkip) + text(s.txtAllWet), "");
  EXPECT_EQ(ds.iMultiSkip, 40);  // the remembered range stays
  // With a current station, "Clear" draws it on the water again.
  s.vsbPosition->setValue(250);
  QTest::mouseClick(s.CmdClearMulXS, Qt::LeftButton);
  EXPECT_TRUE(has(s, sw::colour::kYellow));
  EXPECT_TRUE(has(s, kWater));

  // A click on "Start" empties the boxes and redraws nothing.
  QTest::mouseClick(s.cmdRestoreOld, Qt::LeftButton);
  const QImage before = s.picXS->image();
  QTest::mouseClick(s.lblStart, Qt::LeftButton);
  EXPECT_EQ(text(s.txtStart) + text(s.txtStop) + text(s.txtSkip), "");
  EXPECT_EQ(s.range.iStart, -1);
  EXPECT_EQ(s.picXS->image(), before);
  EXPECT_EQ(ds.iMultiStart, 0);
}

// After "Clear" the skip is -1 while its box is empty; a range typed without
// leaving "Skip" follows the box's own rule: first and last station.
TEST_F(CrossSecRangeTest, ARangeTypedAfterClearDraws) {
  frmCrossSec& s = open();
  QTest::mouseClick(s.CmdClearMulXS, Qt::LeftButton);
  ASSERT_EQ(s.range.iSkip, -1);
  typeAndLeave(s.txtStart, "100");
  typeAndLeave(s.txtStop, "300");
  EXPECT_EQ(sectionsDrawnBy(s, s.cmdRedraw), 2);
  EXPECT_FALSE(text(s.txtAllWet).empty());
  EXPECT_EQ(s.range.iSkip, 0);
}

TEST_F(CrossSecRangeTest, RangeBoxesTakeDigitsUpToTheirLength) {
  frmCrossSec& s = open();
  typeInto(s.txtStart, "1a2.-34567");
  EXPECT_EQ(text(s.txtStart), "1234");
  typeInto(s.txtSkip, "98765");
  EXPECT_EQ(text(s.txtSkip), "987");
  // The boxes commit when left and draw nothing.
  const QImage before = s.picXS->image();
  leave(s.txtSkip);
  EXPECT_EQ(s.range.iSkip, 500);
  EXPECT_EQ(text(s.txtSkip), "500");
  EXPECT_EQ(s.picXS->image(), before);
}

TEST_F(CrossSecRangeTest, CheckBoxesRedrawTheRangeByMouseOnly) {
  frmCrossSec& s = open();
  QTest::mouseClick(s.cmdRestoreOld, Qt::LeftButton);
  const int before = s.ss.iNumDraw;
  QTest::mouseClick(s.chkDeck, Qt::LeftButton);
  EXPECT_FALSE(s.chkDeck->isChecked());
  // The picture cleared and the range drawn again: no water, no current
  // section; the deck counts but is not drawn.
  EXPECT_FALSE(has(s, kWater));
  EXPECT_FALSE(has(s, sw::colour::kYellow));
  EXPECT_TRUE(has(s, sw::colour::kWhite));
  EXPECT_EQ(s.ss.iNumDraw, before + 12 * 3);
  const QImage noDeck = s.picXS->image();
  // Ticking it from the keyboard redraws nothing, but the next drawing
  // shows the deck again.
  s.chkDeck->setFocus(Qt::TabFocusReason);
  QTest::keyClick(s.chkDeck, Qt::Key_Space);
  EXPECT_TRUE(s.chkDeck->isChecked());
  EXPECT_EQ(s.picXS->image(), noDeck);
  QTest::mouseClick(s.chkSide, Qt::LeftButton);
  EXPECT_FALSE(s.chkSide->isChecked());
  EXPECT_NE(s.picXS->image(), noDeck);
  EXPECT_EQ(s.ctx.chkDeck, 1);
  EXPECT_EQ(s.ctx.chkSide, 0);
}

// ---------------------------------------------------------------- movie

class CrossSecMovieTest : public CrossSecRangeTest {
 protected:
  // Runs `action` once when the movie shows that station.
  void atMovieStation(frmCrossSec& s, int station, std::function<void()> action) {
    QObject::connect(s.txtPosition, &QLineEdit::textChanged, s.txtPosition,
                     [station, action, done = false](const QString& t) mutable {
                       if (!done && t == QString::number(station)) {
                         done = true;
                         QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
                       }
                     });
  }
  // Every text the position box shows.
  void logPositions(frmCrossSec& s) {
    positions_.clear();
    QObject::connect(s.txtPosition, &QLineEdit::textChanged, s.txtPosition,
                     [this](const QString& t) { positions_.push_back(t.toInt()); });
  }
  std::vector<int> positions_;
};

TEST_F(CrossSecMovieTest, DrawPressedMidMovieStopsItAndDraws) {
  frmCrossSec& s = open();
  s.vsbPosition->setValue(250);
  const std::string area = text(s.lblAreaVal);
  typeAndLeave(s.txtStart, "100");
  typeAndLeave(s.txtStop, "300");
  logPositions(s);
  bool midMovieChecked = false;
  atMovieStation(s, 60, [&] {
    // Frames so far: grey outlines over the waterline, no water.
    EXPECT_TRUE(s.moviePlaying());
    EXPECT_TRUE(has(s, sw::colour::kGrey));
    EXPECT_TRUE(has(s, 0xAAAA00));
    EXPECT_FALSE(has(s, kWater));
    EXPECT_EQ(s.vsbPosition->value(), 250);
    midMovieChecked = true;
    QTest::mouseClick(s.cmdRedraw, Qt::LeftButton);
  });
  QTest::mouseClick(s.cmdDrawBoat, Qt::LeftButton);
  EXPECT_TRUE(midMovieChecked);
  EXPECT_FALSE(s.moviePlaying());
  // The movie stopped at the next frame; then the screen came back to the
  // current station and "Draw" drew the range over it.
  ASSERT_GE(positions_.size(), 61u);
  EXPECT_EQ(positions_[0], 1);
  EXPECT_EQ(positions_[59], 60);
  EXPECT_LE(positions_.size(), 63u);
  EXPECT_EQ(positions_.back(), 250);
  EXPECT_EQ(text(s.txtPosition), "250");
  EXPECT_EQ(s.rCurPosition, 250.0f);
  EXPECT_EQ(s.vsbPosition->value(), 250);
  EXPECT_EQ(text(s.lblAreaVal), area);  // the readouts are not touched
  EXPECT_TRUE(has(s, kWater));
  EXPECT_TRUE(has(s, sw::colour::kYellow));
  EXPECT_TRUE(has(s, sw::colour::kWhite));
  EXPECT_FALSE(has(s, sw::colour::kGrey));
  EXPECT_FALSE(text(s.txtAllWet).empty());
}

TEST_F(CrossSecMovieTest, AnotherMovieButtonPressRestartsIt) {
  frmCrossSec& s = open();
  logPositions(s);
  atMovieStation(s, 30, [&] { QTest::mouseClick(s.cmdDrawBoat, Qt::LeftButton); });
  // The restarted movie is left with "Home" on its way.
  QPointer<frmCrossSec> screen(&s);
  int restarts = 0;
  QObject::connect(s.txtPosition, &QLineEdit::textChanged, s.txtPosition, [&](const QString& t) {
    if (t == "1" && ++restarts == 2) {
      QMetaObject::invokeMethod(qApp, [&] { QTest::mouseClick(s.cmdHome, Qt::LeftButton); }, Qt::QueuedConnection);
    }
  });
  QTest::mouseClick(s.cmdDrawBoat, Qt::LeftButton);
  ASSERT_GE(positions_.size(), 31u);
  EXPECT_EQ(positions_[29], 30);
  EXPECT_EQ(positions_[30], 1);  // the next frame starts again at the bow
  EXPECT_EQ(restarts, 2);
  EXPECT_LT(positions_.size(), 40u);
  EXPECT_EQ(nav->currentId(), ScreenId::Home);
}

TEST_F(CrossSecMovieTest, HomePressedMidMovieLeavesCleanly) {
  frmCrossSec& s = open();
  QPointer<frmCrossSec> screen(&s);
  logPositions(s);
  atMovieStation(s, 100, [&] { QTest::mouseClick(s.cmdHome, Qt::LeftButton); });
  QTest::mouseClick(s.cmdDrawBoat, Qt::LeftButton);
  // The movie stopped at the next frame and drew nothing more on the
  // screen it left.
  EXPECT_EQ(positions_.back(), 100);
  EXPECT_EQ(nav->currentId(), ScreenId::Home);
  auto* home = dynamic_cast<sw::ui::frmHome*>(nav->current());
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->isVisible());
  ASSERT_FALSE(screen.isNull());
  EXPECT_FALSE(screen->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(screen.isNull());
  // And the cross-section screen opens again as usual.
  frmCrossSec& again = open();
  EXPECT_FALSE(again.moviePlaying());
  EXPECT_EQ(again.rCurPosition, 320.0f);
}

TEST_F(CrossSecMovieTest, WithoutACurrentStationItEndsAtTheRememberedOne) {
  frmCrossSec& s = open();
  s.vsbPosition->setValue(150);
  QTest::mouseClick(s.lblPosition, Qt::LeftButton);
  ASSERT_EQ(s.rCurPosition, -1.0f);
  logPositions(s);
  // Stopped by "Clear", which then runs on the restored screen.
  atMovieStation(s, 10, [&] { QTest::mouseClick(s.CmdClearMulXS, Qt::LeftButton); });
  QTest::mouseClick(s.cmdDrawBoat, Qt::LeftButton);
  EXPECT_EQ(s.rCurPosition, 150.0f);
  EXPECT_EQ(text(s.txtPosition), "150");
  EXPECT_TRUE(has(s, sw::colour::kYellow));
  EXPECT_TRUE(has(s, kWater));
}

// ---------------------------------------------------------------- families

TEST_F(CrossSecRangeTest, FamilyListsShowTheirControls) {
  frmCrossSec& s = open();
  auto shown = [](std::initializer_list<QWidget*> ws) {
    std::vector<bool> out;
    for (QWidget* w : ws) out.push_back(!w->isHidden());
    return out;
  };
  auto archControls = [&] { return shown({s.hsbHowPeak, s.lblHowPeaked, s.lblArch, s.lblFlat}); };
  auto deckBezier = [&] { return shown({s.hsbDeckPeakCP, s.hsbDeckSLcp, s.lblDeckPeakCP, s.lblDeckSLcp}); };
  auto sideBezier = [&] { return shown({s.hsbSideWLcp, s.hsbSideSLcp, s.lblSideWLcp, s.lblSideSLcp}); };
  const std::vector<bool> all(4, true), none(4, false);
  ds.iHowPeak = 17;
  ds.iDeckPeakCP = 3;
  ds.iDeckSLcp = 8;
  ASSERT_EQ(ds.iDeckShape, sw::deckSemiEllipse);
  ASSERT_EQ(ds.iSideShape, sw::sideBezier);
  EXPECT_EQ(archControls(), none);
  EXPECT_EQ(deckBezier(), none);
  EXPECT_EQ(sideBezier(), all);

  // Chosen with the keyboard, as from the list.
  s.cmboDeck->setFocus(Qt::TabFocusReason);
  QTest::keyClick(s.cmboDeck, Qt::Key_Down);
  EXPECT_EQ(ds.iDeckShape, sw::deckArched);
  EXPECT_EQ(archControls(), all);
  EXPECT_EQ(s.hsbHowPeak->value(), 17);
  EXPECT_EQ(text(s.lblHowPeaked), "17");
  EXPECT_FLOAT_EQ(s.ss.rHowPeak, 1.7f);
  EXPECT_EQ(deckBezier(), none);
  EXPECT_EQ(sideBezier(), all);

  QTest::keyClick(s.cmboDeck, Qt::Key_Down);
  EXPECT_EQ(ds.iDeckShape, sw::deckBezier);
  EXPECT_EQ(archControls(), none);
  EXPECT_EQ(deckBezier(), all);
  EXPECT_EQ(s.hsbDeckPeakCP->value(), 3);
  EXPECT_EQ(s.hsbDeckSLcp->value(), 8);
  EXPECT_EQ(text(s.lblDeckPeakCP) + " " + text(s.lblDeckSLcp), "3 8");
  EXPECT_EQ(sideBezier(), all);

  s.cmboSide->setFocus(Qt::TabFocusReason);
  QTest::keyClick(s.cmboSide, Qt::Key_Up);
  EXPECT_EQ(ds.iSideShape, sw::sideStraight);
  EXPECT_EQ(sideBezier(), none);
  EXPECT_EQ(deckBezier(), all);
  QTest::keyClick(s.cmboSide, Qt::Key_Down);
  EXPECT_EQ(ds.iSideShape, sw::sideBezier);
  EXPECT_EQ(sideBezier(), all);
  EXPECT_TRUE(has(s, sw::colour::kYellow));

  // The families stay with the design.
  frmCrossSec& again = open();
  EXPECT_EQ(again.cmboDeck->currentText().toStdString(), "Bezier");
  EXPECT_EQ(again.cmboSide->currentText().toStdString(), "Bezier");
  EXPECT_FALSE(again.hsbDeckPeakCP->isHidden());
}

TEST_F(CrossSecRangeTest, HandleBarsDrawOnlyTheirPartOfTheCurrentStation) {
  frmCrossSec& s = open();
  // With no current station, or at station 0, only the value changes.
  for (int position : {-1, 0}) {
    if (position < 0) {
      QTest::mouseClick(s.lblPosition, Qt::LeftButton);
    } else {
      s.vsbPosition->setValue(position);
    }
    const QImage before = s.picXS->image();
    const int draws = s.ss.iNumDraw;
    s.hsbSideWLcp->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s.hsbSideWLcp, Qt::Key_End);
    EXPECT_EQ(ds.iSideWLcp, 9) << position;
    EXPECT_EQ(text(s.lblSideWLcp), "9");
    EXPECT_EQ(s.ss.iNumDraw, draws);
    EXPECT_EQ(s.picXS->image(), before);
    QTest::keyClick(s.hsbSideWLcp, Qt::Key_Home);
    EXPECT_EQ(ds.iSideWLcp, 1);
  }

  // Inside the hull each move draws the topsides once more, over the
  // picture, at the current station even after a range loaded others.
  s.vsbPosition->setValue(250);
  QTest::mouseClick(s.cmdRestoreOld, Qt::LeftButton);
  ASSERT_EQ(s.ss.rPosition, 480.0f);
  const int draws = s.ss.iNumDraw;
  QTest::keyClick(s.hsbSideWLcp, Qt::Key_PageDown);
  EXPECT_EQ(s.ss.iNumDraw, draws + 1);
  EXPECT_EQ(s.ss.rPosition, 250.0f);
  EXPECT_TRUE(has(s, sw::colour::kWhite));  // the range stays
  EXPECT_TRUE(has(s, sw::colour::kYellow));

  // The arch bar: a bar per deck family.
  s.cmboDeck->setCurrentIndex(sw::deckArched);
  const int archDraws = s.ss.iNumDraw;
  s.hsbHowPeak->setFocus(Qt::TabFocusReason);
  QTest::keyClick(s.hsbHowPeak, Qt::Key_End);
  EXPECT_EQ(ds.iHowPeak, 30);
  EXPECT_FLOAT_EQ(s.ss.rHowPeak, 3.0f);
  EXPECT_EQ(text(s.lblHowPeaked), "30");
  EXPECT_EQ(s.ss.iNumDraw, archDraws + 1);
}

// ---------------------------------------------------------------- depth

TEST_F(CrossSecRangeTest, WaterlineDepthBox) {
  struct Case {
    bool jumbo;
    const char* typed;
    const char* shown;
    float depth;
  } cases[] = {
      {false, "99", "50", 50}, {true, "99", "99", 99}, {true, "200", "150", 150}, {false, "200", "20", 20},
      {false, "", "3", 3},     {true, "2.5", "3", 3},  {false, "4.", "4", 4},     {true, "7.5", "7.5", 7.5f},
      {false, "a1", "3", 3},
  };
  for (const Case& c : cases) {
    ds.bJumbo = c.jumbo;
    frmCrossSec& s = open();
    typeAndLeave(s.txtWaterline, c.typed);
    EXPECT_FLOAT_EQ(ds.rMaxDepth, c.depth) << c.typed;
    EXPECT_EQ(text(s.txtWaterline), c.shown) << c.typed;
  }
}

TEST_F(CrossSecRangeTest, DepthChangeRedrawsRangeAndCurrentOverThePicture) {
  frmCrossSec& s = open();
  QTest::mouseClick(s.cmdRestoreOld, Qt::LeftButton);
  const std::string depth = text(s.lblDepthVal);
  const int before = s.ss.iNumDraw;
  typeAndLeave(s.txtWaterline, "20");
  EXPECT_EQ(ds.rMaxDepth, 20.0f);
  // The range again, then the current section, over the old picture.
  EXPECT_EQ(s.ss.iNumDraw, before + 13 * 3);
  EXPECT_EQ(s.ss.rPosition, 320.0f);
  EXPECT_TRUE(has(s, kWater));
  EXPECT_TRUE(has(s, sw::colour::kYellow));
  // The keel line was searched again for the new depth, and the readouts
  // keep what they showed.
  EXPECT_TRUE(ds.iRockerBowAngle != -1 || ds.iRockerSternAngle != -1);
  EXPECT_EQ(text(s.lblDepthVal), depth);
}

}  // namespace
