// The platform layer's controls and screen base, driven through real
// widgets (offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/qt_services.h"
#include "platform/screen.h"
#include "platform/style.h"
#include "platform/twips.h"
#include "ui/screen_fixture.h"

using sw::ui::CheckBox;
using sw::ui::CommandButton;
using sw::ui::EntryBox;
using sw::ui::ScrollBar;
using sw::ui::Navigator;
using sw::ui::Screen;
using sw::ui::ScreenId;

namespace {

// A screen with two boxes and a button, in tab order.
class BoxScreen : public Screen {
 public:
  // The controls write to one shared log, so a test can read the order in which different widgets
  // acted and not just that they did. Places and sizes are in twips, 15 to the pixel.
  BoxScreen(Navigator& nav, sw::DesignState& ds) : Screen(nav, ds) {
    setTwipSize(6000, 3000);
    first = place<EntryBox>(150, 150, 1200, 330);
    second = place<EntryBox>(150, 600, 1200, 330);
    button = place<CommandButton>(150, 1200, 1200, 435, QString("Go"));
    bar = place<ScrollBar>(1500, 150, 255, 1500, Qt::Vertical);
    // The range is 0 to 100 and the value starts at 0, so a single step of the bar logs "bar 1".
    bar->setRangeQuietly(0, 100);
    bar->onChange = [this] { log.push_back("bar " + std::to_string(bar->value())); };
    first->onLostFocus = [this] { log.push_back("first lost focus: " + first->string()); };
    second->onLostFocus = [this] { log.push_back("second lost focus"); };
    button->onClick = [this] { log.push_back("click"); };
  }
  EntryBox* first;
  EntryBox* second;
  CommandButton* button;
  ScrollBar* bar;
  std::vector<std::string> log;
};

// Keyboard focus exists only in the active window, so tests that look at hasFocus must wait for
// activation first. The function returns void because ASSERT_TRUE needs that, and a failure leaves
// only this helper, not the calling test.
void showActive(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Looks for a modal widget every 10 ms, `tries` more times. Each timer
// holds its own copy of `act`, so nothing outlives the last try.
void pollForModal(std::function<void(QWidget*)> act, int tries) {
  // `act` runs from a timer inside the dialog's own event loop. It has to close the dialog, or the
  // call that opened it does not return.
  if (QWidget* m = QApplication::activeModalWidget()) {
    act(m);
    return;
  }
  // With 500 tries of 10 ms the search lasts about five seconds and then ends without a word.
  if (tries > 0) {
    QTimer::singleShot(10, [act = std::move(act), tries] { pollForModal(act, tries - 1); });
  }
}

// Runs `act` on the next modal widget once it is up (the modal loop is
// running by then).
void onNextModal(std::function<void(QWidget*)> act) {
  // Call this before the code that opens the dialog, since that code blocks until the dialog is
  // closed. One call serves one dialog.
  QTimer::singleShot(0, [act = std::move(act)] { pollForModal(act, 500); });
}

}  // namespace

TEST(Twips, FifteenTwipsPerPixelAndEdgesConvertedSeparately) {
  EXPECT_EQ(sw::ui::twipsToPixels(11025), 735);
  EXPECT_EQ(sw::ui::twipsToPixels(7290), 486);
  // The right edge is 1680 + 1380 = 3060 twips or 204 px, less the left edge 112 gives 92. The
  // bottom is 3990 + 330 = 4320 twips or 288 px, less 266 gives 22.
  EXPECT_EQ(sw::ui::twipRect(1680, 3990, 1380, 330), QRect(112, 266, 92, 22));
  // 105 twips is 7 px, 1470 + 540 = 2010 twips is 134 px: the height is what
  // keeps the bottom edge where the twips put it.
  EXPECT_EQ(sw::ui::twipRect(105, 1470, 5265, 540), QRect(7, 98, 351, 36));
}

TEST(Colour, BgrHasRedInTheLowByte) {
  EXPECT_EQ(sw::ui::fromBgr(0xFF), QColor(255, 0, 0));
  EXPECT_EQ(sw::ui::fromBgr(0xFF0000), QColor(0, 0, 255));
  // The two low bytes are red and green, which together make yellow. The grey below reads the same
  // in either byte order.
  EXPECT_EQ(sw::ui::fromBgr(0xFFFF), QColor(255, 255, 0));
  EXPECT_EQ(sw::ui::fromBgr(0x808080), QColor(128, 128, 128));
}

TEST(EntryBoxFilter, DropsRefusedCharactersOnly) {
  struct Case {
    EntryBox::Filter filter;
    const char* typed;
    const char* shown;
  } cases[] = {
      {EntryBox::Filter::Digits, "1a2.3 b4", "1234"},
      {EntryBox::Filter::Digits, "-5", "5"},
      {EntryBox::Filter::DigitsAndPoint, "1a2.3 b4", "12.34"},
      {EntryBox::Filter::DigitsAndPoint, "x.5e3", ".53"},
      {EntryBox::Filter::None, "1a2.3 b4", "1a2.3 b4"},
  };
  // Refused characters are dropped one at a time and the rest keeps its order. So "-5" becomes
  // "5", and "x.5e3" becomes ".53" because the e goes while the 3 after it stays.
  for (const auto& c : cases) {
    EntryBox box;
    box.setFilter(c.filter);
    QTest::keyClicks(&box, c.typed);
    EXPECT_EQ(box.string(), c.shown) << c.typed;
  }
}

TEST(EntryBoxFilter, EditingKeysStillWork) {
  EntryBox box;
  box.setFilter(EntryBox::Filter::Digits);
  QTest::keyClicks(&box, "1234");
  // The cursor stands after the 4, so Left puts it between 3 and 4 and Backspace takes the 3. Such
  // keys must pass the filter although they are not digits.
  QTest::keyClick(&box, Qt::Key_Left);
  QTest::keyClick(&box, Qt::Key_Backspace);  // removes the 3
  EXPECT_EQ(box.string(), "124");
  QTest::keyClick(&box, Qt::Key_Home);
  QTest::keyClick(&box, Qt::Key_Delete);  // removes the 1
  EXPECT_EQ(box.string(), "24");
  QTest::keyClick(&box, Qt::Key_End);
  QTest::keyClicks(&box, "9");
  EXPECT_EQ(box.string(), "249");
}

TEST(EntryBoxFilter, PastedTextIsFilteredAndLimited) {
  EntryBox box;
  box.setFilter(EntryBox::Filter::Digits);
  box.setTypingLimit(4);
  // Filtering has to come before the limit. The digits are 12345, cut to 1234; cutting to four
  // characters first would keep "1x2y" and leave only 12.
  QApplication::clipboard()->setText("1x2y3z45");
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.string(), "1234");
}

TEST(EntryBoxFilter, TextFromAnInputMethodIsFilteredToo) {
  EntryBox box;
  box.setFilter(EntryBox::Filter::DigitsAndPoint);
  QInputMethodEvent composed;
  // An input method delivers its text in one event without key presses, so a filter on keys alone
  // would miss it. The comma is dropped, not turned into a point: "4,5.6x" gives "45.6".
  composed.setCommitString("4,5.6x");
  QApplication::sendEvent(&box, &composed);
  EXPECT_EQ(box.string(), "45.6");
}

TEST(EntryBoxLimit, LimitsTypingButNeverTextFromCode) {
  EntryBox box;
  box.setFilter(EntryBox::Filter::Digits);
  box.setTypingLimit(3);
  QTest::keyClicks(&box, "12345");
  EXPECT_EQ(box.string(), "123");

  // Text from code may be longer than the limit and is kept whole. With six characters against a
  // limit of 3, the typed 7 is then refused.
  box.setString("123456");
  EXPECT_EQ(box.string(), "123456");
  QTest::keyClick(&box, Qt::Key_End);
  QTest::keyClicks(&box, "7");
  EXPECT_EQ(box.string(), "123456");
  // Backspace works past the limit, and typing resumes below it.
  for (int i = 0; i < 4; ++i) QTest::keyClick(&box, Qt::Key_Backspace);
  // Four Backspaces leave "12", so there is room for the 7 alone, and the 8 and 9 are refused.
  QTest::keyClicks(&box, "789");
  EXPECT_EQ(box.string(), "127");

  // Typing over a selection replaces it.
  box.selectAll();
  // The box is full at three characters, yet the 4 is accepted because it replaces the selected
  // text. The limit must count the length after the replacement, not before it.
  QTest::keyClicks(&box, "456");
  EXPECT_EQ(box.string(), "456");
}

TEST(EntryBoxChange, RunsForTextFromCodeAndFromTheUser) {
  EntryBox box;
  std::vector<std::string> seen;
  box.onChange = [&] { seen.push_back(box.string()); };
  // A change made by code runs onChange just as typing does, so a handler that itself sets the
  // text has to expect to be called again.
  box.setString("12");
  box.setFilter(EntryBox::Filter::Digits);
  QTest::keyClicks(&box, "a3");  // the refused key changes nothing
  EXPECT_EQ(seen, (std::vector<std::string>{"12", "123"}));
}

class LostFocusTest : public ::testing::Test {
 protected:
  // Every test starts with the first box really holding the keyboard focus. Without an active
  // window the later key presses and focus changes would not tell anything about commits.
  void SetUp() override {
    screen = new BoxScreen(nav, ds);
    showActive(*screen);
    screen->first->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(screen->first->hasFocus());
  }
  // The screen is made directly and not through the navigator, so the fixture deletes it. TearDown
  // runs before the members go, so `nav` and `ds` still exist while the screen is destroyed.
  void TearDown() override { delete screen; }
  sw::DesignState ds;
  Navigator nav{ds};
  BoxScreen* screen = nullptr;
};

TEST_F(LostFocusTest, TabAndFocusFromCodeCommit) {
  QTest::keyClicks(screen->first, "12");
  QTest::keyClick(screen->first, Qt::Key_Tab);
  EXPECT_TRUE(screen->second->hasFocus());
  // Moving the focus by code must commit the box being left, here the second, exactly as Tab did
  // for the first.
  screen->first->setFocus();
  EXPECT_EQ(screen->log, (std::vector<std::string>{"first lost focus: 12", "second lost focus"}));
}

TEST_F(LostFocusTest, ClickOnAButtonCommitsBeforeTheButtonActs) {
  QTest::keyClicks(screen->first, "7");
  QTest::mouseClick(screen->button, Qt::LeftButton);
  // The order matters: a button's handler works with values that the box's handler has yet to take
  // over, so the commit has to come first.
  EXPECT_EQ(screen->log, (std::vector<std::string>{"first lost focus: 7", "click"}));
}

TEST_F(LostFocusTest, ClickOnAScrollBarCommitsBeforeTheBarMoves) {
  QTest::keyClicks(screen->first, "9");
  // The lower arrow of a vertical bar.
  QTest::mouseClick(screen->bar, Qt::LeftButton, {}, QPoint(screen->bar->width() / 2,
                                                             screen->bar->height() - 3));
  // One click on the arrow moves the bar by a single step from 0, and its entry must follow the
  // commit.
  EXPECT_EQ(screen->log, (std::vector<std::string>{"first lost focus: 9", "bar 1"}));
}

TEST_F(LostFocusTest, ButtonThatTakesNoFocusOrEnterStillCommitsFirst) {
  // A button without a focus policy leaves the focus in the box when clicked, so no focus change
  // occurs that could trigger the commit. It must come about in another way, still before the
  // click.
  screen->button->setFocusPolicy(Qt::NoFocus);
  QTest::keyClicks(screen->first, "5");
  QTest::mouseClick(screen->button, Qt::LeftButton);
  // Return in the box presses the default button, again without moving the focus. The same text is
  // therefore committed a second time, once for each action.
  screen->setDefaultButton(screen->button);
  QTest::keyClick(screen->first, Qt::Key_Return);
  EXPECT_EQ(screen->log, (std::vector<std::string>{"first lost focus: 5", "click", "first lost focus: 5",
                                                   "click"}));
  EXPECT_TRUE(screen->first->hasFocus());
}

TEST_F(LostFocusTest, EnterWithoutADefaultButtonCommitsOnceAndStaysInTheBox) {
  for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    // The box is not emptied between the rounds. The first commits "12" and ends with "5"; the
    // second types on after that and commits "512", which is why the expected entry is built from
    // the box's own text.
    screen->log.clear();
    QTest::keyClicks(screen->first, "12");
    QTest::keyClick(screen->first, key);
    EXPECT_EQ(screen->log, std::vector<std::string>{"first lost focus: " + screen->first->string()});
    EXPECT_TRUE(screen->first->hasFocus());
    EXPECT_EQ(screen->first->selectedText(), screen->first->text());
    // Typing goes on over the selection.
    QTest::keyClicks(screen->first, "5");
    // After Enter the whole text is selected, so the next key replaces it instead of being
    // appended.
    EXPECT_EQ(screen->first->string(), "5");
  }
  // Leaving afterwards commits as leaving always does.
  screen->log.clear();
  // The commit by Enter does not use up the one for leaving: text typed since then is committed
  // when Tab moves on.
  QTest::keyClick(screen->first, Qt::Key_Tab);
  EXPECT_EQ(screen->log, std::vector<std::string>{"first lost focus: 5"});
}

TEST_F(LostFocusTest, EnterInABoxThatRewritesItselfSelectsTheRewrittenText) {
  // The handler replaces the text while the commit is running. The selection must be made after
  // the handler returns, so that it covers the new "0", and setting the text must not cause a
  // second commit.
  screen->first->onLostFocus = [this] {
    screen->log.push_back("first lost focus: " + screen->first->string());
    screen->first->setString("0");
  };
  QTest::keyClicks(screen->first, "99999");
  QTest::keyClick(screen->first, Qt::Key_Return);
  EXPECT_EQ(screen->log, std::vector<std::string>{"first lost focus: 99999"});
  EXPECT_EQ(screen->first->selectedText().toStdString(), "0");
}

TEST_F(LostFocusTest, AnotherWindowTakingTheFocusIsNotLeavingTheBox) {
  QTest::keyClicks(screen->first, "3");
  {
    QMessageBox box(QMessageBox::NoIcon, "Strakewright", "a message");
    // The message box is another window of the same application. Its activation takes the focus
    // from the box, but the user has not moved on within the screen, so nothing may be committed.
    showActive(box);
    EXPECT_FALSE(screen->first->hasFocus());
    box.hide();
  }
  // Activating the screen again hands the focus back to the box that had it, still without a log
  // entry.
  showActive(*screen);
  EXPECT_TRUE(screen->first->hasFocus());
  EXPECT_TRUE(screen->log.empty());
  // Leaving for real afterwards commits once.
  QTest::keyClick(screen->first, Qt::Key_Tab);
  EXPECT_EQ(screen->log, (std::vector<std::string>{"first lost focus: 3"}));
}

TEST_F(LostFocusTest, AModalMessageFromAHandlerDoesNotCommitAgain) {
  // The LostFocus of the second box shows a real message box; the first
  // box's handler must not run again when the focus comes back.
  sw::ui::QtMessages messages;
  screen->second->onLostFocus = [&] {
    screen->log.push_back("second lost focus");
    // The answer is queued before message() is called, because that call blocks until the box is
    // accepted.
    onNextModal([](QWidget* m) { static_cast<QMessageBox*>(m)->accept(); });
    messages.message("checked");
  };
  // Nothing was typed, so the first commit logs an empty text after the colon.
  QTest::keyClick(screen->first, Qt::Key_Tab);
  QTest::keyClick(screen->second, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(screen->log, (std::vector<std::string>{"first lost focus: ", "second lost focus"}));
}

TEST(CaptionChip, ACaptionThatReadsPoorlyOnWhatItStandsOnGetsTheChipOrAShade) {
  sw::DesignState ds;
  Navigator nav{ds};
  BoxScreen screen(nav, ds);
  auto* label = screen.place<QLabel>(150, 2000, 1200, 225, QString("Bow"));
  auto* box = screen.place<CheckBox>(1500, 2000, 1200, 225, QString("Include"));
  const QColor chip(48, 48, 48);
  // This reads the colour actually used for painting, which may be a darker shade than the one
  // named through setTextColour.
  auto shown = [](const QWidget* w) { return w->palette().color(QPalette::Active, w->foregroundRole()); };
  struct Step {
    const char* what;
    std::function<void()> act;
    bool chipped;
    bool shaded;  // shown darker than named
  } steps[] = {
      {"light green on the face", [&] { sw::ui::setTextColour(label, sw::colour::kLightGreen); }, true, false},
      {"black on the face", [&] { sw::ui::setTextColour(label, sw::colour::kBlack); }, false, false},
      {"yellow on the face", [&] { sw::ui::setTextColour(label, sw::colour::kYellow); }, true, false},
      {"yellow on its own white fill", [&] { sw::ui::setBackColour(label, sw::colour::kWhite); }, false, true},
      {"yellow on its own blue fill", [&] { sw::ui::setBackColour(label, sw::colour::kBlue); }, false, false},
      {"red on its own silver fill",
       [&] {
         sw::ui::setBackColour(label, sw::colour::kSilver);
         sw::ui::setTextColour(label, sw::colour::kRed);
       },
       false, true},
      {"red on its own black fill", [&] { sw::ui::setBackColour(label, sw::colour::kBlack); }, false, false},
  };
  // The steps build on one another: a step that sets only the fill keeps the text colour of the
  // step before. Their order in the table therefore matters.
  for (const Step& st : steps) {
    st.act();
    EXPECT_EQ(sw::ui::hasCaptionChip(label), st.chipped) << st.what;
    // What the caption stands on, as painted: a corner of it.
    const QColor ground = label->grab().toImage().pixelColor(0, 0);
    // The painted corner is compared as well as the flag, so a chip that is recorded but not drawn
    // would fail, and so would one drawn without being recorded.
    EXPECT_EQ(ground == chip, st.chipped) << st.what;
    EXPECT_EQ(shown(label) != sw::ui::namedCaptionColour(label), st.shaded) << st.what;
    // Whichever way is chosen, chip, shade or neither, the caption must reach a contrast of at
    // least 4.5 against the ground it is painted on.
    EXPECT_GE(sw::ui::contrastRatio(shown(label), ground), 4.5) << st.what;
  }
  // An emptied caption shows no chip.
  sw::ui::setTextColour(label, sw::colour::kWhite);
  sw::ui::setBackColour(label, sw::colour::kSilver);
  ASSERT_TRUE(sw::ui::hasCaptionChip(label));
  // The text is changed straight on the label with no colour call, so the chip has to follow the
  // text by itself. It disappears with the empty caption and is back with the next one.
  label->setText(QString());
  EXPECT_EQ(label->grab().toImage().pixelColor(0, 0), QColor(192, 192, 192));
  label->setText("5' 3\"");
  EXPECT_EQ(label->grab().toImage().pixelColor(0, 0), chip);

  // Off the chip a caption is back on what it stood on, in a shade of its
  // colour where it must.
  sw::ui::setTextColour(box, sw::colour::kCyan);
  EXPECT_TRUE(sw::ui::hasCaptionChip(box));
  EXPECT_EQ(shown(box), QColor(0, 255, 255));
  sw::ui::setTextColour(box, sw::colour::kRed);
  EXPECT_FALSE(sw::ui::hasCaptionChip(box));
  // Leaving the chip must undo what it set: the box no longer fills its own background and has the
  // silver ground colour again.
  EXPECT_FALSE(box->autoFillBackground());
  EXPECT_EQ(box->palette().color(box->backgroundRole()), QColor(192, 192, 192));
  // The named colour stays pure red while a darker one is shown. Keeping it lets a later change of
  // ground be judged from the original colour and not from a shade of it.
  EXPECT_EQ(sw::ui::namedCaptionColour(box), QColor(255, 0, 0));
  // Hue 0 is red, so the shade may change the brightness but not the colour itself.
  EXPECT_EQ(shown(box).hsvHue(), 0);
  EXPECT_GE(sw::ui::contrastRatio(shown(box), QColor(192, 192, 192)), 4.5);

  // A new ground under a caption is judged too: yellow on a panel that
  // turns blue leaves its chip.
  auto* panel = screen.place<QWidget>(3000, 3000, 2000, 900);
  auto* onPanel = screen.place<QLabel>(panel, 3150, 3150, 1200, 225, QString("Position"));
  sw::ui::setTextColour(onPanel, sw::colour::kYellow);
  EXPECT_TRUE(sw::ui::hasCaptionChip(onPanel));
  // Only the panel is touched here, not the label. Its caption must be judged again, since yellow
  // is readable on blue without a chip.
  sw::ui::fillRole(panel, QPalette::Window, sw::colour::kBlue);
  EXPECT_FALSE(sw::ui::hasCaptionChip(onPanel));
  EXPECT_EQ(shown(onPanel), QColor(255, 255, 0));

  // Frame captions follow the same rule.
  auto* frame = screen.place<sw::ui::Frame>(3000, 1500, 2000, 900, QString("Hatch2"));
  frame->setCaptionColours(QColor(0, 255, 0));
  EXPECT_EQ(frame->captionLook().back, chip);
  EXPECT_EQ(frame->captionLook().text, QColor(0, 255, 0));
  frame->setCaptionColours(QColor(255, 0, 0));
  EXPECT_EQ(frame->captionLook().back, QColor(192, 192, 192));
  // Red on the same silver gives the same shade as on the check box, so frames and other captions
  // cannot drift apart.
  EXPECT_EQ(frame->captionLook().text, shown(box));
  // The second argument names the ground itself, so the black stays as given and the green needs
  // no chip on it.
  frame->setCaptionColours(QColor(0, 255, 0), QColor(0, 0, 0));
  EXPECT_EQ(frame->captionLook().back, QColor(0, 0, 0));
  EXPECT_EQ(frame->captionLook().text, QColor(0, 255, 0));
}

// A screen laid out larger than the display's available area is shown at
// the size that fits and scrolls to every control; one that fits does not.
TEST(ScreenOnASmallDisplay, ATooLargeScreenScrollsToEveryControl) {
  sw::DesignState ds;
  Navigator nav{ds};
  // The sizes are derived from the display the test runs on. Adding 200 px to its free area, times
  // 15 for twips, makes a layout too large on every display.
  const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
  struct Case {
    int twipsWide, twipsHigh;
    bool scrolls;
  } cases[] = {
      {6000, 3000, false},
      {6000, (room.height() + 200) * 15, true},
      {(room.width() + 200) * 15, (room.height() + 200) * 15, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.twipsWide << " x " << c.twipsHigh);
    BoxScreen screen(nav, ds);
    // This replaces the size set by the constructor, and must come before the screen is shown,
    // when the layout is compared with the room there is.
    screen.setTwipSize(c.twipsWide, c.twipsHigh);
    // The bottom row, at the far corner of the layout.
    auto* last = screen.place<EntryBox>(c.twipsWide - 1500, c.twipsHigh - 450, 1200, 330);
    // A control hidden before the screen is shown must stay hidden, also when the controls are put
    // into a scroll area.
    auto* hidden = screen.place<EntryBox>(150, c.twipsHigh - 450, 1200, 330);
    hidden->hide();
    last->onLostFocus = [&] { screen.log.push_back("last lost focus"); };
    showActive(screen);
    EXPECT_EQ(screen.scrollArea() != nullptr, c.scrolls);
    EXPECT_LE(screen.width(), room.width());
    EXPECT_LE(screen.height(), room.height());
    // Inside a scroll area the box has a different parent, but its window must still be the
    // screen.
    EXPECT_EQ(last->window(), &screen);
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(hidden->isVisibleTo(&screen));
    // The controls keep their places in the layout.
    EXPECT_EQ(last->mapTo(last->parentWidget() == &screen ? &screen : screen.scrollArea()->widget(), QPoint(0, 0)),
              sw::ui::twipRect(c.twipsWide - 1500, c.twipsHigh - 450, 1200, 330).topLeft());
    // Tabbing through the boxes reaches the last one and brings it in view.
    screen.second->setFocus(Qt::TabFocusReason);
    // Five tabs are the upper bound, so a broken tab order ends in a failed check instead of an
    // endless loop. Each key goes to the widget that has the focus at that moment.
    for (int i = 0; i < 5 && !last->hasFocus(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QApplication::processEvents();
    }
    ASSERT_TRUE(last->hasFocus());
    // Focus by Tab has to scroll the box at least partly into view. The full view is checked only
    // after the bars are moved to their ends.
    EXPECT_FALSE(last->visibleRegion().isEmpty());
    // At the ends of the bars the whole bottom row is in view.
    if (QScrollArea* area = screen.scrollArea()) {
      for (QScrollBar* b : {area->horizontalScrollBar(), area->verticalScrollBar()}) b->setValue(b->maximum());
      QApplication::processEvents();
    }
    EXPECT_EQ(last->visibleRegion().boundingRect(), last->rect());
    // Leaving it commits as on any screen.
    QTest::keyClick(last, Qt::Key_Tab);
    QApplication::processEvents();
    // Only the last entry is compared, because tabbing through the earlier boxes has logged their
    // commits too.
    EXPECT_EQ(screen.log.back(), "last lost focus");
  }
}

TEST(CheckBoxEvents, ClickOnEveryChangeMouseUpOnlyFromTheMouse) {
  CheckBox box("Bow Right");
  box.resize(120, 20);
  int clicks = 0, ups = 0;
  box.onClick = [&] { ++clicks; };
  box.onMouseUp = [&] { ++ups; };
  // Setting the state from code counts as a click when it changes something, but gives no mouse
  // event. Setting the same state again gives neither.
  box.setChecked(true);
  box.setChecked(true);  // no change, no click
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ups, 0);
  // The real click toggles the box back to unchecked, which adds one click and the only mouse-up.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_FALSE(box.isChecked());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(box.value(), 0);
}

TEST(OptionButtonEvents, ClickWhenSelected) {
  QWidget parent;
  sw::ui::OptionButton a("A", &parent), b("B", &parent);
  int aClicks = 0, bClicks = 0;
  a.onClick = [&] { ++aClicks; };
  b.onClick = [&] { ++bClicks; };
  a.setChecked(true);
  // Both buttons have the same parent, so selecting one clears the other. Only the button that
  // becomes selected reports a click.
  b.setChecked(true);  // deselects a: no click for a
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 1);
}

TEST(ClickLabelEvents, ClickOnRelease) {
  sw::ui::ClickLabel label("Strakewright");
  label.resize(100, 20);
  int clicks = 0;
  label.onClick = [&] { ++clicks; };
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollBarEvents, RangeIsQuietValueFromCodeRunsChange) {
  sw::ui::ScrollBar bar(Qt::Horizontal);
  std::vector<int> seen;
  bar.onChange = [&] { seen.push_back(bar.value()); };
  bar.setRangeQuietly(10, 30);  // clamps the value 0 to 10 without a Change
  EXPECT_TRUE(seen.empty());
  bar.setValue(25);
  // Setting the value it already has is no change, so 25 is seen once.
  bar.setValue(25);
  EXPECT_EQ(seen, (std::vector<int>{25}));
  // Without tracking, a drag of the slider reports its value when the slider is let go and not at
  // each position on the way.
  EXPECT_FALSE(bar.hasTracking());
}

TEST(SpinnerEvents, StepsTheBuddyWithinItsRange) {
  EntryBox box;
  sw::ui::Spinner spin;
  spin.setBuddy(&box);
  spin.setRange(1, 3);
  int changes = 0;
  std::vector<std::string> atChange;
  spin.onChange = [&] {
    ++changes;
    // The text is read inside the handler, which shows that the box already holds the new number
    // when onChange runs.
    atChange.push_back(box.string());
  };
  box.setString("2");
  spin.stepUp();
  spin.stepUp();  // at the top: nothing
  EXPECT_EQ(box.string(), "3");
  spin.stepDown();
  spin.stepDown();
  // From 2 the steps give 3, nothing, 2, 1, nothing. A step refused at an end of the range does
  // not run onChange, so there are three changes so far.
  spin.stepDown();
  EXPECT_EQ(box.string(), "1");
  EXPECT_EQ(atChange, (std::vector<std::string>{"3", "2", "1"}));
  // The arrows are real buttons that leave the focus in the box.
  auto* up = spin.findChild<QToolButton*>("up");
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->focusPolicy(), Qt::NoFocus);
  // The click does the same as stepUp: 1 becomes 2, which is the fourth change.
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(box.string(), "2");
  EXPECT_EQ(changes, 4);
}

TEST(CommandButtonCaption, WrapsLongCaptionsWithoutChangingTheText) {
  CommandButton b("Restore Generic Kayak Defaults");
  b.resize(120, 36);
  b.show();
  const QImage img = b.grab().toImage();
  // However the caption is broken into lines on the button, the text must read back without added
  // breaks.
  EXPECT_EQ(b.text(), "Restore Generic Kayak Defaults");
  EXPECT_FALSE(img.isNull());
}

class NavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Quitting is only counted here, so a test can show that closing or changing screens did not
    // ask for it.
    nav.setQuitAction([this] { ++quits; });
    // The factories run only when a screen is opened. Each screen writes to its own log, which
    // keeps the closing of one apart from the opening of the other.
    nav.registerScreen(ScreenId::Side, [this](Navigator& n, sw::DesignState& d) {
      return new swtest::StandIn(n, d, log);
    });
    nav.registerScreen(ScreenId::Bird, [this](Navigator& n, sw::DesignState& d) {
      return new swtest::StandIn(n, d, birdLog);
    });
  }
  // The logs outlive the navigator, which deletes the screens.
  std::vector<std::string> log, birdLog;
  int quits = 0;
  sw::DesignState ds;
  Navigator nav{ds};
};

TEST_F(NavigatorTest, OpenLoadsBeforeShowingAndActivatesAfter) {
  EXPECT_TRUE(nav.has(ScreenId::Side));
  EXPECT_FALSE(nav.has(ScreenId::Drag));
  nav.open(ScreenId::Side);
  // The entries record whether the screen was visible at the time: loading happens while it is
  // still hidden, activation once it is shown.
  EXPECT_EQ(log, (std::vector<std::string>{"load hidden", "activate shown"}));
  EXPECT_EQ(nav.currentId(), ScreenId::Side);
  nav.open(ScreenId::Drag);  // not registered: nothing happens
  EXPECT_EQ(nav.currentId(), ScreenId::Side);
}

TEST_F(NavigatorTest, ActivateRunsOncePerOpeningNotPerWindowActivation) {
  nav.open(ScreenId::Side);
  Screen* s = nav.current();
  showActive(*s);
  {
    // A second window takes the activation and gives it back. The log must not grow, or the
    // screen's activation work would be repeated each time the user switched windows.
    QWidget other;
    showActive(other);
  }
  showActive(*s);
  EXPECT_EQ(log, (std::vector<std::string>{"load hidden", "activate shown"}));
}

TEST_F(NavigatorTest, NavigationClosesTheCurrentScreenThenOpensTheTarget) {
  nav.open(ScreenId::Side);
  Screen* side = nav.current();
  nav.open(ScreenId::Bird);
  // The old screen is hidden at once but deleted later, so a handler of that screen that started
  // the navigation can still finish. The pointer is valid only until the next step.
  EXPECT_FALSE(side->isVisible());
  EXPECT_EQ(birdLog, (std::vector<std::string>{"load hidden", "activate shown"}));
  // No event loop runs here to carry out the delayed deletion, so it is forced. After this `side`
  // must not be used.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(log.back(), "destroyed");
  EXPECT_EQ(quits, 0);
}

TEST_F(NavigatorTest, WorkingScreensRefuseToBeClosed) {
  nav.open(ScreenId::Side);
  Screen* s = nav.current();
  EXPECT_FALSE(s->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(s->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(s->windowFlags() & Qt::WindowMaximizeButtonHint);
  // close() returns false when the window refuses the close event. The screen stays visible and
  // current, and no quit is asked for.
  EXPECT_FALSE(s->close());
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(nav.current(), s);
  EXPECT_EQ(quits, 0);
}

TEST_F(NavigatorTest, HiddenScreenIsLoadedNeverShown) {
  Screen* s = nav.createHidden(ScreenId::Side);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(nav.current(), nullptr);
  // The caller owns a hidden screen: the navigator does not make it current, so it has to be
  // deleted here. Its log has no activation.
  delete s;
  EXPECT_EQ(log, (std::vector<std::string>{"load hidden", "destroyed"}));
}

TEST(QtMessagesBox, ButtonsIconDefaultAndTitleAsAsked) {
  sw::ui::QtMessages messages;
  sw::MessageRequest q;
  q.text = "Are you sure you wish to quit?";
  q.buttons = sw::MsgButtons::OkCancel;
  q.icon = sw::MsgIcon::Question;
  q.defaultButton = 2;
  q.title = "Quitting Design Program";
  // The box exists only while show() runs, so its properties are copied out in the callback and
  // compared afterwards.
  QString title, text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool cancelIsDefault = false;
  onNextModal([&](QWidget* m) {
    auto* box = qobject_cast<QMessageBox*>(m);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    buttons = box->standardButtons();
    icon = box->icon();
    // Default button 2 counts from 1, so with OK and Cancel it is Cancel.
    cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
    // OK is clicked although Cancel is the default, so the result must come from the button
    // pressed.
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(messages.show(q), sw::MsgResult::Ok);
  EXPECT_EQ(title, "Quitting Design Program");
  EXPECT_EQ(text, "Are you sure you wish to quit?");
  EXPECT_EQ(buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_TRUE(cancelIsDefault);
}

TEST(QtMessagesBox, PlainMessageIsOkOnlyWithoutIcon) {
  sw::ui::QtMessages messages;
  QString title;
  QMessageBox::StandardButtons buttons;
  // It starts as an icon that is not expected, so the final NoIcon can only have been read from
  // the box.
  QMessageBox::Icon icon = QMessageBox::Critical;
  onNextModal([&](QWidget* m) {
    auto* box = qobject_cast<QMessageBox*>(m);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    buttons = box->standardButtons();
    icon = box->icon();
    // With OK as the only button, Escape counts as OK.
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(messages.message("User Canceled"), sw::MsgResult::Ok);
  EXPECT_EQ(title, "Strakewright");
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
}

TEST(QtMessagesBox, YesNoCancelAnswers) {
  sw::ui::QtMessages messages;
  sw::MessageRequest q;
  q.text = "Color Printer?";
  q.buttons = sw::MsgButtons::YesNoCancel;
  onNextModal([](QWidget* m) { static_cast<QMessageBox*>(m)->button(QMessageBox::No)->click(); });
  EXPECT_EQ(messages.show(q), sw::MsgResult::No);
  // Each dialog needs its own queued answer. With a Cancel button present, Escape now means
  // Cancel.
  onNextModal([](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); });
  EXPECT_EQ(messages.show(q), sw::MsgResult::Cancel);
}

TEST(QtFileDialogRun, ShowsAllFilesAndListsFilesWithoutExtension) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString noExt = dir.filePath("Sea Kayak");
  {
    // The inner scope closes the new, empty file before the dialog looks at the folder.
    QFile f(noExt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  sw::ui::QtFileDialog dialogs;
  sw::FileDialogRequest r;
  r.title = "Open Kayak Design";
  r.initialName = noExt.toStdString();
  QString shownFilter, title;
  QStringList patterns;
  onNextModal([&](QWidget* m) {
    auto* dlg = qobject_cast<QFileDialog*>(m);
    ASSERT_NE(dlg, nullptr);
    title = dlg->windowTitle();
    // If the type box or the file model is not found, the strings stay empty and the comparisons
    // below fail.
    if (auto* combo = dlg->findChild<QComboBox*>("fileTypeCombo")) shownFilter = combo->currentText();
    // The label shows "*.*" but the pattern in use must be "*". Taken literally, "*.*" asks for a
    // dot and would leave out "Sea Kayak".
    if (auto* model = dlg->findChild<QFileSystemModel*>()) patterns = model->nameFilters();
    // accept() is protected in QFileDialog and public in QDialog, hence the cast. The call is
    // virtual, so the file dialog's own version still runs.
    static_cast<QDialog*>(dlg)->accept();
  });
  const sw::FileDialogResult res = dialogs.run(r);
  EXPECT_EQ(title, "Open Kayak Design");
  EXPECT_EQ(shownFilter, "All files (*.*)");
  EXPECT_EQ(patterns, QStringList{"*"});
  EXPECT_TRUE(res.accepted);
  // The path comes back absolute, while the title is the bare file name without its folder.
  EXPECT_EQ(res.filePath, QFileInfo(noExt).absoluteFilePath().toStdString());
  EXPECT_EQ(res.fileTitle, "Sea Kayak");

  // The same request is run again and dismissed, which must be reported as not accepted.
  onNextModal([](QWidget* m) { static_cast<QFileDialog*>(m)->reject(); });
  EXPECT_FALSE(dialogs.run(r).accepted);
}
