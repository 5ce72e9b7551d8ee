// The home screen driven through its real widgets (offscreen), with the
// message boxes answered by script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "home/screen_registry.h"
#include "platform/navigator.h"
#include "platform/style.h"
#include "support/scripted_services.h"
#include "ui/screen_fixture.h"

using sw::MsgResult;
using sw::ui::frmHome;
using sw::ui::Navigator;
using sw::ui::Screen;
using sw::ui::ScreenId;

namespace {

class HomeTest : public swtest::ScreenFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the next line already uses nav.
    ScreenFixture::SetUp();
    // Quitting only counts here, so the test process goes on and a test can tell no quit from one
    // or two.
    nav->setQuitAction([this] { ++quits; });
  }

  // The reference is to the screen that is current now. Tests that move to another screen call
  // this again instead of going on with the older reference.
  frmHome& openHome() {
    nav->open(ScreenId::Home);
    auto* h = dynamic_cast<frmHome*>(nav->current());
    EXPECT_NE(h, nullptr);
    return *h;
  }
  // Hides the base fixture's typeInto, so tests that want that one call it by its qualified name.
  // Keys go straight to the box without giving it the focus or leaving it, so what the record
  // holds afterwards comes from the typing alone. The Delete matters for empty text: keyClicks
  // then sends nothing, and the box must still end up empty.
  void typeInto(sw::ui::EntryBox* box, const std::string& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromStdString(text));
  }

  int quits = 0;
};

}  // namespace

TEST_F(HomeTest, StartUpState) {
  frmHome& h = openHome();
  EXPECT_EQ(h.caption(), "Osprenn Strakewright: Home Screen - Version 01000000");
  EXPECT_EQ(sw::ui::HomeCaption(), h.caption());
  EXPECT_TRUE(h.isVisible());
  // In pixels: at 15 twips each this is 11025 by 7290 twips, the unit of the rectangles in the
  // next test.
  EXPECT_EQ(h.size(), QSize(735, 486));
  EXPECT_TRUE(h.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(h.lblName->text(), "Generic");
  // Save stays off while the design is the unnamed "Generic" one; a record named "Sea Otter" turns
  // it on in the activation test below.
  EXPECT_FALSE(h.cmdSaveKayak->isEnabled());
  EXPECT_TRUE(h.cmdGeneric->isEnabled());
  EXPECT_FALSE(h.chkMirror->isChecked());
  EXPECT_FALSE(h.chkJumbo->isChecked());
  EXPECT_FALSE(h.chkDecimalFt->isChecked());
  // isHidden asks about the widget's own state, whereas isVisible would also be false merely
  // because a parent was not shown.
  EXPECT_TRUE(h.txtStartHump->isHidden());
  EXPECT_TRUE(h.txtEndHump->isHidden());
  EXPECT_TRUE(h.lblStartHump[0]->isHidden());
  EXPECT_TRUE(h.lblStartHump[1]->isHidden());
  EXPECT_TRUE(h.cmdDebug->isHidden());
  EXPECT_EQ(h.txtStartHump->string(), "0");
  EXPECT_EQ(h.txtEndHump->string(), "0");
  EXPECT_FALSE(h.lblAuthor->text().isEmpty());
  EXPECT_TRUE(h.bConfirmQuit);
  EXPECT_FALSE(ds.bGoingToPrint);
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(HomeTest, ControlsAtTheirPlacesWithCaptionsAndTips) {
  frmHome& h = openHome();
  // Positions count from the screen's corner, not from the enclosing frame: "Open Kayak" at 1680,
  // 3990 sits in FraFile at 1470, 3570, so it is 210, 420 inside that frame.
  struct Row {
    QWidget* w;
    QRect twips;
    const char* caption;
    const char* tip;
  } rows[] = {
      {h.lblTitle, {0, 105, 4215, 645}, "Strakewright", ""},
      {h.lblName, {105, 1470, 5265, 540}, "Generic", "Name of the kayak presently being designed"},
      {h.cmdGeneric, {1470, 2415, 1800, 540}, "Restore Generic Kayak Defaults",
       "This will replace all the parameters of the kayak with the defaults that come with the program"},
      {h.Frame1, {210, 3150, 4320, 2850}, "", ""},
      {h.FraFile, {1470, 3570, 1800, 1695}, "Open and Save", ""},
      {h.cmdOpenKayak, {1680, 3990, 1380, 330}, "Open Kayak",
       "Open a dialogue box to allow you to choose a kayak design that you have previously saved"},
      {h.cmdSaveKayak, {1680, 4410, 1380, 330}, "Save",
       "Saves to disk  the kayak design you are currently working on"},
      {h.cmdNewKayak, {1680, 4830, 1380, 330}, "Save as...",
       "Allows you to save the current kayak configuration as a kayak design with a name of your choice"},
      {h.cmdSaveRecord, {525, 5460, 3690, 435}, "Save Text Record of Boat Defining Parameters",
       "Saves as a text file the parameters of the boat that you have specified. This can be examined by "
       "opening the file with Word or Excel."},
      {h.cmdPrint, {1680, 6510, 1380, 435}, "Print Plans...",
       "Allows you to print out specified individual cross-sections of the boat being designed"},
      {h.lblStartHump[0], {8820, 105, 1485, 225}, "Start Hump Dent", "Puts elbow dent in Mallowby big humps"},
      {h.txtStartHump, {10395, 105, 540, 330}, "0", ""},
      {h.lblStartHump[1], {8820, 525, 1485, 225}, "End Hump Dent", "Puts elbow dent in Mallowby big humps"},
      {h.txtEndHump, {10395, 525, 540, 330}, "0", ""},
      {h.fraPref, {8820, 1050, 1800, 1590}, "Preferences", ""},
      {h.chkMirror, {9030, 1365, 1065, 225}, "Bow Right",
       "Displays the kayak with the bow to the right which is preferred by some designers"},
      {h.chkJumbo, {9030, 1785, 1170, 225}, "Jumbo Boat",
       "Allows you to design a \"kayak\" of unusually large proportions which otherwise would not be "
       "permitted by the program"},
      {h.chkDecimalFt, {9030, 2205, 1275, 225}, "Decimal Feet",
       "When program display foot/inches data, decimal feet is used (7.5 '  instead of 7' 6\")"},
      {h.cmdHatch, {9030, 2730, 1485, 435}, "Hatches",
       "Specify flat circle shapes on deck to allow placement of hatches"},
      {h.FraConstruct, {8505, 4095, 2115, 2325}, "Construction", ""},
      {h.cmdCurveAreas, {8820, 4515, 1485, 435}, "Curve of Areas",
       "Specify the underwater cross-sectional area of the kayak along its entire length"},
      {h.cmdBirdView, {8820, 4935, 1485, 435}, "Birdview", "View kayak from above and design those profiles"},
      {h.cmdSideview, {8820, 5355, 1485, 435}, "Sideview",
       "View the kayak as seen from the side and design those profiles"},
      {h.cmdCrossSec, {8820, 5775, 1485, 435}, "Cross Section",
       "View any or all the the cross-sections of the kayak"},
      {h.cmdQuit, {9975, 6930, 855, 330}, "Quit", ""},
      {h.cmdDebug, {0, 7035, 750, 225}, "Debug", ""},
  };
  for (const Row& r : rows) {
    // Widgets name their caption differently, so the "text" property is tried first and then
    // "caption". An unknown property gives an invalid QVariant, which is what isValid tells apart
    // from an empty caption.
    const QString caption = r.w->property("text").isValid() ? r.w->property("text").toString()
                            : r.w->property("caption").isValid()
                                ? r.w->property("caption").toString()
                                : QString();
    QString name = r.caption;
    // Each place is within a pixel (15 twips) of its twip rectangle.
    const QRect got = twipsOf(r.w);
    EXPECT_LE(std::abs(got.left() - r.twips.left()), 15) << r.caption;
    EXPECT_LE(std::abs(got.top() - r.twips.top()), 15) << r.caption;
    EXPECT_LE(std::abs(got.width() - r.twips.width()), 15) << r.caption;
    EXPECT_LE(std::abs(got.height() - r.twips.height()), 15) << r.caption;
    EXPECT_EQ(r.w->toolTip().toStdString(), r.tip) << r.caption;
    // A frame is compared through its own caption(), so the property lookup above does not decide
    // the result for it.
    if (auto* f = qobject_cast<sw::ui::Frame*>(r.w))
      EXPECT_EQ(f->caption(), name);
    else
      EXPECT_EQ(caption, name);
  }
  // The frames enclose their controls.
  EXPECT_EQ(h.cmdOpenKayak->parentWidget(), h.FraFile);
  // The frames nest two deep: button in FraFile, FraFile in Frame1. Parentage is checked apart
  // from position, because a control could lie over a frame without belonging to it.
  EXPECT_EQ(h.FraFile->parentWidget(), h.Frame1);
  EXPECT_EQ(h.chkJumbo->parentWidget(), h.fraPref);
  EXPECT_EQ(h.cmdCrossSec->parentWidget(), h.FraConstruct);
  EXPECT_EQ(h.lblTitle->font().pointSizeF(), 24);
  EXPECT_TRUE(h.lblTitle->font().bold());
  EXPECT_EQ(h.lblName->font().pointSizeF(), 18);
  EXPECT_EQ(sw::ui::namedCaptionColour(h.lblName), QColor(0, 0, 255));
}

TEST_F(HomeTest, QuitAnsweredCancelKeepsTheScreenAndTheDesign) {
  frmHome& h = openHome();
  // Differs from the default length of 500 that "Restore" sets, so a design reset by the quit
  // question would show in the last check.
  ds.iLength = 432;
  // Queued before the click, because the question is asked and answered while the click is being
  // handled.
  svc.messages.answers.push_back(MsgResult::Cancel);
  QTest::mouseClick(h.cmdQuit, Qt::LeftButton);
  // ASSERT rather than EXPECT: the next line indexes the first message, which must exist.
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  const sw::MessageRequest& q = svc.messages.shown[0];
  EXPECT_EQ(q.text, "Are you sure you wish to quit?");
  EXPECT_EQ(q.title, "Quitting Design Program");
  EXPECT_EQ(q.buttons, sw::MsgButtons::OkCancel);
  EXPECT_EQ(q.icon, sw::MsgIcon::Question);
  // The second button of an OK and Cancel pair is Cancel, so the default answer is the one that
  // keeps the program open.
  EXPECT_EQ(q.defaultButton, 2);
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(nav->current(), &h);
  EXPECT_TRUE(h.isVisible());
  EXPECT_EQ(ds.iLength, 432);
}

TEST_F(HomeTest, QuitAnsweredOkEndsTheProgram) {
  frmHome& h = openHome();
  svc.messages.answers.push_back(MsgResult::Ok);
  QTest::mouseClick(h.cmdQuit, Qt::LeftButton);
  EXPECT_EQ(svc.messages.shown.size(), 1u);
  EXPECT_EQ(quits, 1);
  // No screen is current after the quit, so h is not used once the click has returned.
  EXPECT_EQ(nav->current(), nullptr);
  EXPECT_TRUE(nav->quitRequested());
}

TEST_F(HomeTest, CloseBoxAsksTheSameQuestion) {
  frmHome& h = openHome();
  // Used in order, one for each close: the first attempt is refused, the second goes through.
  svc.messages.answers = {MsgResult::Cancel, MsgResult::Ok};
  // QWidget::close returns false when the close event is ignored, which is how the Cancel answer
  // shows here.
  EXPECT_FALSE(h.close());
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(h.close());
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(svc.messages.texts(),
            (std::vector<std::string>{"Are you sure you wish to quit?", "Are you sure you wish to quit?"}));
}

TEST_F(HomeTest, NavigationNeverAsksAndActivatesTheTargetOnce) {
  struct Nav {
    ScreenId id;
    // A pointer to member names the button before a screen exists; every pass applies it to the
    // home screen it has just opened.
    sw::ui::CommandButton* frmHome::*button;
  } navs[] = {{ScreenId::CurveAreas, &frmHome::cmdCurveAreas}, {ScreenId::Bird, &frmHome::cmdBirdView},
              {ScreenId::Side, &frmHome::cmdSideview},         {ScreenId::CrossSec, &frmHome::cmdCrossSec},
              {ScreenId::Hatch, &frmHome::cmdHatch}};
  for (const Nav& n : navs) addStandIn(n.id, "target");
  for (const Nav& n : navs) {
    // Emptied on each pass, since the log is compared whole and must hold only this pass's two
    // entries.
    log.clear();
    frmHome& h = openHome();
    sw::ui::CommandButton* b = h.*(n.button);
    // A click on a disabled button does nothing, so this separates a disabled button from a failed
    // move.
    ASSERT_TRUE(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(nav->currentId(), n.id);
    EXPECT_FALSE(h.isVisible());
    // The target loads while hidden and is activated once it is shown. A second activation would
    // add a third entry and fail the comparison.
    EXPECT_EQ(log, (std::vector<std::string>{"target load hidden", "target activate shown"}));
  }
  EXPECT_TRUE(svc.messages.shown.empty());
  EXPECT_EQ(quits, 0);
}

TEST_F(HomeTest, ButtonsOfScreensThatDoNotExistAreDisabled) {
  // A second navigator over the same record, knowing no screen but Home, so none of the six
  // buttons has a target.
  Navigator bare(ds);
  bare.registerScreen(ScreenId::Home, [](Navigator& n, sw::DesignState& d) { return new frmHome(n, d); });
  bare.open(ScreenId::Home);
  auto* h = dynamic_cast<frmHome*>(bare.current());
  ASSERT_NE(h, nullptr);
  for (sw::ui::CommandButton* b :
       {h->cmdCurveAreas, h->cmdBirdView, h->cmdSideview, h->cmdCrossSec, h->cmdHatch, h->cmdPrint})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  // The registry's screens, whatever exists today.
  frmHome& full = openHome();
  // Compared with what the navigator has rather than with a fixed value, so the test holds whether
  // or not a given screen is registered.
  EXPECT_EQ(full.cmdCurveAreas->isEnabled(), nav->has(ScreenId::CurveAreas));
  EXPECT_EQ(full.cmdCrossSec->isEnabled(), nav->has(ScreenId::CrossSec));
  EXPECT_EQ(full.cmdPrint->isEnabled(), nav->has(ScreenId::Print));
}

TEST_F(HomeTest, PrintPassLoadsTheCrossSectionHiddenThenOpensPrint) {
  addStandIn(ScreenId::CrossSec, "xs");
  addStandIn(ScreenId::Print, "print");
  frmHome& h = openHome();
  // Both angles start away from -1, so the -1 found afterwards must come from the print pass.
  ds.iRockerBowAngle = 40;
  ds.iRockerSternAngle = 50;
  QTest::mouseClick(h.cmdPrint, Qt::LeftButton);
  // The cross section loads with the print flag up, is never activated, and is gone before the
  // print screen loads. The flag must be down again by the end, as the next check shows.
  EXPECT_EQ(log, (std::vector<std::string>{"xs load printing hidden", "xs destroyed", "print load hidden",
                                           "print activate shown"}));
  EXPECT_FALSE(ds.bGoingToPrint);
  EXPECT_EQ(ds.iRockerBowAngle, -1);
  EXPECT_EQ(ds.iRockerSternAngle, -1);
  EXPECT_EQ(nav->currentId(), ScreenId::Print);
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(HomeTest, ActivationClearsThePrintFlagAndShowsTheRecord) {
  ds.sKayakName = "Sea Otter";
  ds.bBowRight = true;
  ds.bDecimalFeet = true;
  // Stations 100 and 130 are 30 apart, within the limit of 40, so activation must turn bHumpDent
  // on; the test does not set it itself.
  ds.iStartHump = 100;
  ds.iEndHump = 130;
  // Raised on purpose, so that finding it false later proves activation cleared it.
  ds.bGoingToPrint = true;
  frmHome& h = openHome();
  EXPECT_EQ(h.lblName->text(), "Sea Otter");
  EXPECT_TRUE(h.cmdSaveKayak->isEnabled());
  EXPECT_TRUE(h.cmdGeneric->isEnabled());
  EXPECT_TRUE(h.chkMirror->isChecked());
  EXPECT_FALSE(h.chkJumbo->isChecked());
  EXPECT_TRUE(h.chkDecimalFt->isChecked());
  EXPECT_FALSE(h.txtStartHump->isHidden());
  EXPECT_FALSE(h.lblStartHump[1]->isHidden());
  EXPECT_EQ(h.txtStartHump->string(), "100");
  EXPECT_EQ(h.txtEndHump->string(), "130");
  EXPECT_TRUE(ds.bHumpDent);
  EXPECT_FALSE(ds.bGoingToPrint);
}

TEST_F(HomeTest, PreferencesFollowTheirBoxes) {
  frmHome& h = openHome();
  // QTest clicks the centre of a widget by default; 6 pixels from the left edge aims at the tick
  // mark instead.
  QTest::mouseClick(h.chkMirror, Qt::LeftButton, {}, QPoint(6, h.chkMirror->height() / 2));
  QTest::mouseClick(h.chkJumbo, Qt::LeftButton, {}, QPoint(6, h.chkJumbo->height() / 2));
  QTest::mouseClick(h.chkDecimalFt, Qt::LeftButton, {}, QPoint(6, h.chkDecimalFt->height() / 2));
  EXPECT_TRUE(ds.bBowRight);
  EXPECT_TRUE(ds.bJumbo);
  EXPECT_TRUE(ds.bDecimalFeet);
  // A second click on one box must undo only that preference, so "Bow Right" is checked again
  // after it.
  QTest::mouseClick(h.chkJumbo, Qt::LeftButton, {}, QPoint(6, h.chkJumbo->height() / 2));
  EXPECT_FALSE(ds.bJumbo);
  EXPECT_TRUE(ds.bBowRight);
}

TEST_F(HomeTest, RestoreWithDecimalFeetTickedClearsAllThreePreferences) {
  frmHome& h = openHome();
  h.chkMirror->setChecked(true);
  h.chkJumbo->setChecked(true);
  QTest::mouseClick(h.chkDecimalFt, Qt::LeftButton, {}, QPoint(6, h.chkDecimalFt->height() / 2));
  ASSERT_TRUE(ds.bDecimalFeet);
  // From here the record gets values that differ from the defaults, so each default checked below
  // must have been put there by "Restore".
  ds.sKayakName = "Sea Otter";
  ds.sFilePath = "/designs/Sea Otter";
  ds.iLength = 610;
  ds.iLeave = 600;
  ds.rAb = 0.5f;
  ds.iRockerBowAngle = 33;
  ds.iMultiSkip = 7;
  ds.iStartHump = 100;
  ds.iEndHump = 120;
  ds.bHumpDent = true;
  // Switched on by hand, because writing the name into ds does not go through the screen;
  // otherwise the later check for a disabled Save would prove nothing.
  h.cmdSaveKayak->setEnabled(true);

  QTest::mouseClick(h.cmdGeneric, Qt::LeftButton);
  EXPECT_FALSE(h.chkMirror->isChecked());
  EXPECT_FALSE(h.chkJumbo->isChecked());
  EXPECT_FALSE(h.chkDecimalFt->isChecked());
  EXPECT_FALSE(ds.bBowRight);
  EXPECT_FALSE(ds.bJumbo);
  EXPECT_FALSE(ds.bDecimalFeet);
  EXPECT_EQ(h.lblName->text(), "Generic");
  EXPECT_FALSE(h.cmdSaveKayak->isEnabled());
  EXPECT_TRUE(h.cmdGeneric->isEnabled());
  EXPECT_EQ(ds.sKayakName, "Generic");
  EXPECT_EQ(ds.sFilePath, "/designs/Sea Otter");  // kept
  // The length goes from 610 back to 500, and iMultiStop below ends at the same 500.
  EXPECT_EQ(ds.iLength, 500);
  EXPECT_EQ(ds.iWaterlineLength, 475);
  EXPECT_FLOAT_EQ(ds.rAbOld, 0.26f);
  EXPECT_EQ(ds.iRockerBowAngle, -1);
  EXPECT_EQ(ds.iMultiStop, 500);
  EXPECT_EQ(ds.iMultiSkip, 40);
  EXPECT_EQ(ds.iStartHump, 0);
  EXPECT_EQ(ds.iEndHump, 0);
  EXPECT_FALSE(ds.bHumpDent);
  EXPECT_TRUE(svc.messages.shown.empty());
}

// The dent is on when both stations are above zero, the end lies beyond the start, and they are at
// most 40 apart: 100 and 140 turn it on, 100 and 141 do not, nor do 100 and 100. Characters that
// are not digits drop out, so "12a0" gives 120 and "1-50" gives 150. An empty box counts as 0, and
// so does 99999, which is beyond the int16_t limit of 32767.
TEST_F(HomeTest, HumpDentRuleFromTypedStations) {
  struct Case {
    const char* start;
    const char* end;
    bool on;
    int16_t startStation, endStation;
  } cases[] = {
      {"100", "140", true, 100, 140},   {"100", "141", false, 100, 141},  {"140", "100", false, 140, 100},
      {"0", "100", false, 0, 100},      {"100", "0", false, 100, 0},      {"100", "100", false, 100, 100},
      {"1", "41", true, 1, 41},         {"", "40", false, 0, 40},         {"100", "", false, 100, 0},
      {"99999", "100", false, 0, 100},  {"32767", "32767", false, 32767, 32767},
      {"32760", "32767", true, 32760, 32767}, {"12a0", "1-50", true, 120, 150},
  };
  frmHome& h = openHome();
  // The hump boxes start hidden while both stations are 0; a click on the title brings them out.
  QTest::mouseClick(h.lblTitle, Qt::LeftButton);
  ASSERT_FALSE(h.txtStartHump->isHidden());
  for (const Case& c : cases) {
    typeInto(h.txtStartHump, c.start);
    typeInto(h.txtEndHump, c.end);
    // Checked only after both boxes are typed, since the previous case's end station is still in
    // place while the new start goes in.
    EXPECT_EQ(ds.iStartHump, c.startStation) << c.start << " " << c.end;
    EXPECT_EQ(ds.iEndHump, c.endStation) << c.start << " " << c.end;
    EXPECT_EQ(ds.bHumpDent, c.on) << c.start << " " << c.end;
  }
}

TEST_F(HomeTest, HumpDentBoxesShowTheStationTheyStored) {
  frmHome& h = openHome();
  h.activateWindow();
  // Keyboard focus needs an active window, and the checks on focus and selection below depend on
  // it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
  QTest::mouseClick(h.lblTitle, Qt::LeftButton);
  struct Case {
    const char* typed;
    const char* shown;
    int16_t station;
  } cases[] = {{"99999", "0", 0}, {"", "0", 0}, {"0120", "120", 120}, {"32767", "32767", 32767}};
  // Enter commits as leaving does, once, and stays in the box.
  for (const Case& c : cases) {
    // A new counter for each case, so the count of 1 belongs to this Enter alone.
    const auto commits = countCommits(h.txtStartHump);
    // Typed with the focus in the box, as the designer types.
    ScreenFixture::typeInto(h.txtStartHump, c.typed);
    pressEnter(h.txtStartHump);
    EXPECT_EQ(*commits, 1) << c.typed;
    EXPECT_EQ(text(h.txtStartHump), c.shown) << c.typed;
    EXPECT_EQ(ds.iStartHump, c.station) << c.typed;
    EXPECT_TRUE(focusedAndSelected(h.txtStartHump)) << c.typed;
  }
  ScreenFixture::typeInto(h.txtEndHump, "99999");
  leave(h.txtEndHump);
  EXPECT_EQ(text(h.txtEndHump), "0");
  EXPECT_EQ(ds.iEndHump, 0);
  // The start station is still 32767 from the last case, so the end station of 0 is what keeps the
  // dent off.
  EXPECT_FALSE(ds.bHumpDent);
}

TEST_F(HomeTest, TitleClicksShowAndHideTheHumpBoxes) {
  frmHome& h = openHome();
  QTest::mouseClick(h.lblTitle, Qt::LeftButton);
  // The cast gives the boxes and labels one common type, which a braced list in a range-for needs.
  for (QWidget* w : {static_cast<QWidget*>(h.txtStartHump), static_cast<QWidget*>(h.txtEndHump),
                     static_cast<QWidget*>(h.lblStartHump[0]), static_cast<QWidget*>(h.lblStartHump[1])})
    EXPECT_TRUE(w->isVisible());
  QTest::mouseClick(h.lblTitle, Qt::LeftButton);
  for (QWidget* w : {static_cast<QWidget*>(h.txtStartHump), static_cast<QWidget*>(h.txtEndHump),
                     static_cast<QWidget*>(h.lblStartHump[0]), static_cast<QWidget*>(h.lblStartHump[1])})
    EXPECT_TRUE(w->isHidden());

  // With both stations set they are shown at every activation.
  ds.iStartHump = 200;
  ds.iEndHump = 220;
  addStandIn(ScreenId::Side, "side");
  QTest::mouseClick(h.cmdSideview, Qt::LeftButton);
  frmHome& again = openHome();
  EXPECT_FALSE(again.txtStartHump->isHidden());
  EXPECT_FALSE(again.lblStartHump[0]->isHidden());
}

// "Restore" shows the cleared stations in the visible boxes at once; leaving
// a box without typing keeps what it shows, and typing in one sets only its
// own station.
TEST_F(HomeTest, RestoreShowsTheClearedStationsInTheVisibleHumpBoxes) {
  // 36 apart, so the dent is on and the boxes are out as soon as the screen opens, with no click
  // on the title.
  ds.iStartHump = 200;
  ds.iEndHump = 236;
  frmHome& h = openHome();
  h.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
  ASSERT_TRUE(ds.bHumpDent);
  QTest::mouseClick(h.cmdGeneric, Qt::LeftButton);
  // Clearing the stations to 0 does not hide boxes that are already out; only their text changes.
  EXPECT_FALSE(h.txtStartHump->isHidden());
  EXPECT_EQ(text(h.txtStartHump), "0");
  EXPECT_EQ(text(h.txtEndHump), "0");
  EXPECT_EQ(ds.iStartHump, 0);
  EXPECT_EQ(ds.iEndHump, 0);
  EXPECT_FALSE(ds.bHumpDent);

  // Clicked into and left, nothing typed.
  for (sw::ui::EntryBox* box : {h.txtStartHump, h.txtEndHump}) {
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    leave(box);
    EXPECT_EQ(text(box), "0");
  }
  EXPECT_EQ(ds.iStartHump, 0);

  QTest::mouseClick(h.txtStartHump, Qt::LeftButton);
  // End drops any selection and puts the cursor after the "0", so the typed 5 makes "05". That is
  // stored as 5, and leaving the box rewrites it as "5".
  QTest::keyClick(h.txtStartHump, Qt::Key_End);
  QTest::keyClicks(h.txtStartHump, "5");
  leave(h.txtStartHump);
  EXPECT_EQ(text(h.txtStartHump), "5");
  EXPECT_EQ(ds.iStartHump, 5);
  EXPECT_EQ(ds.iEndHump, 0);
  EXPECT_FALSE(ds.bHumpDent);
}

TEST_F(HomeTest, DebugButtonShowsItsMessage) {
  frmHome& h = openHome();
  // The handler is called directly because the button is hidden at start-up.
  h.cmdDebug_Click();
  EXPECT_EQ(svc.messages.texts(), (std::vector<std::string>{"debugging code put here"}));
}
