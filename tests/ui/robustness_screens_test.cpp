// Hostile use of every screen: odd text typed and pasted into every box and
// committed every way, every button, check box, option, label and picture
// clicked, bars and spinners driven to their ends, and navigation back and
// forth, with every question answered. After each step the program must
// still run, no readout may show NaN or an infinity, the stations must stay
// inside the hull and the design must be the one the designer had.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "model/design_file.h"
#include "plans/screens/frmPrint.h"
#include "platform/picture_box.h"
#include "support/recording_printer.h"
#include "support/test_files.h"
#include "ui/hostile_design_support.h"
#include "ui/screen_fixture.h"
#include "views/screens/frmBird.h"
#include "views/screens/frmCurveAreas.h"
#include "views/screens/frmHatch.h"
#include "views/screens/frmSide.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmDrag.h"

using sw::ui::CheckBox;
using sw::ui::ClickLabel;
using sw::ui::CommandButton;
using sw::ui::EntryBox;
using sw::ui::OptionButton;
using sw::ui::PictureBox;
using sw::ui::Screen;
using sw::ui::ScreenId;
using sw::ui::ScrollBar;
using sw::ui::Spinner;
using swtest::ShowsNonNumber;

namespace {

// Answers every question with one of the buttons it offers, drawn from a
// seeded generator. The quit question is cancelled unless quitting is
// allowed.
class RandomAnswers : public sw::MessageService {
 public:
  explicit RandomAnswers(unsigned seed) : rng_(seed) {}
  sw::MsgResult show(const sw::MessageRequest& r) override {
    texts.push_back(r.text);
    if (r.title == "Quitting Design Program") return acceptQuit ? sw::MsgResult::Ok : sw::MsgResult::Cancel;
    using B = sw::MsgButtons;
    using R = sw::MsgResult;
    switch (r.buttons) {
      case B::Ok: return R::Ok;
      case B::OkCancel: return pick({R::Ok, R::Cancel});
      case B::YesNoCancel: return pick({R::Yes, R::No, R::Cancel});
      case B::YesNo: return pick({R::Yes, R::No});
    }
    return R::Ok;
  }
  std::vector<std::string> texts;
  bool acceptQuit = false;

 private:
  sw::MsgResult pick(std::initializer_list<sw::MsgResult> choices) {
    std::uniform_int_distribution<size_t> d(0, choices.size() - 1);
    return *(choices.begin() + d(rng_));
  }
  std::mt19937 rng_;
};

// What tells this design from any other: fields no screen under test edits.
struct DesignIdentity {
  std::string name, path;
  float reserved7 = 0, abOld = 0, asOld = 0;
  int16_t deckPoints = 0;
  bool operator==(const DesignIdentity&) const = default;
};

DesignIdentity identityOf(const sw::DesignState& d) {
  return {d.sKayakName, d.sFilePath, d.rReserved7, d.rAbOld, d.rAsOld, d.iNumDeckPts};
}

bool usable(const QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(w->window()); }

template <class T>
std::vector<QPointer<T>> usableOf(QWidget* screen) {
  std::vector<QPointer<T>> out;
  for (T* w : screen->findChildren<T*>())
    if (usable(w)) out.emplace_back(w);
  return out;
}

// Typed into every box (the longest run of nines its limit allows comes too).
const std::vector<std::string> kHostileTexts = {"", "0", ".", "..", "99999999999", "0.000001", "00", "1"};
// Pasted: the key filter of a number box keeps only what it accepts.
const std::vector<std::string> kHostilePastes = {"abc", "nan", "-inf", "1e39", "-5", "3.4e38", "１２"};

enum class Commit { Tab, ClickElsewhere, Button, Enter };

class HostileScreens : public swtest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    folder_ = swtest::FreshTestFolder("sw_hostile_");
    oldDir_ = std::filesystem::current_path();
    // The text record, the table of offsets and "Save" write here.
    std::filesystem::current_path(folder_);
    ds.services.messages = &answers;
    ds.services.printer = &printer;
    ds.sKayakName = "Hostile Test";
    ds.sFilePath = (folder_ / "hostile").string();
    ds.rAbOld = 0.37f;
    identity_ = identityOf(ds);
    nav->open(ScreenId::Home);
    activate();
  }
  void TearDown() override {
    nav.reset();
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(folder_);
  }

  Screen* screen() { return nav->current(); }

  void activate() {
    if (Screen* s = screen()) {
      s->activateWindow();
      if (!QTest::qWaitForWindowActive(s)) fail("the screen never became active");
    }
  }

  // Lets a navigation finish: the old screen is deleted, the new one active.
  void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (screen() && !screen()->isActiveWindow()) activate();
  }

  // Records a failed check; the first forty are enough to find a fault.
  void fail(const std::string& what) {
    if (failures_.size() < 40) failures_.push_back(step_ + ": " + what);
  }

  // The checks after every step.
  void check() {
    if (!screen() || !screen()->isVisible()) {
      fail("no screen is open");
      return;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      if (ShowsNonNumber(top->windowTitle())) fail("caption " + top->windowTitle().toStdString());
      for (QLabel* l : top->findChildren<QLabel*>())
        if (ShowsNonNumber(l->text())) fail("label " + l->text().toStdString() + " at " + std::to_string(l->x()) + "," + std::to_string(l->y()));
      // The plan view's exit distance box keeps what was typed until one of
      // its labels reads it: typed text, not a readout.
      const QLineEdit* typedOnly = nullptr;
      if (auto* bird = dynamic_cast<sw::ui::frmBird*>(top)) typedOnly = bird->txtLocHalfAngMeaLeave;
      // The drag screen's line is there to be copied; what is typed over it
      // is the designer's own.
      if (auto* drag = dynamic_cast<sw::ui::frmDrag*>(top)) typedOnly = drag->txtGlue;
      for (QLineEdit* b : top->findChildren<QLineEdit*>())
        if (b != typedOnly && ShowsNonNumber(b->text())) fail("box " + b->text().toStdString());
      for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
        if (ShowsNonNumber(b->text())) fail("button " + b->text().toStdString());
    }
    for (size_t i = seenMessages_; i < answers.texts.size(); ++i)
      if (ShowsNonNumber(QString::fromStdString(answers.texts[i]))) fail("message " + answers.texts[i]);
    seenMessages_ = answers.texts.size();

    const auto& d = ds;
    // The plan view keeps its boxes' own rules while it is open and makes
    // the stations consistent when it is left.
    const bool stationsSettled = nav->currentId() != ScreenId::Bird;
    if (stationsSettled && !(d.iEnter >= 0 && d.iEnter + 10 <= d.iLeave && d.iLeave <= d.iLength - 1))
      fail("stations E " + std::to_string(d.iEnter) + " X " + std::to_string(d.iLeave) + " L " +
           std::to_string(d.iLength));
    if (stationsSettled && !(d.rLocMaxArea > d.iEnter && d.rLocMaxArea < d.iLeave))
      fail("largest area at " + std::to_string(d.rLocMaxArea));
    if (!(std::isfinite(d.rMaxArea) && d.rMaxArea >= 10)) fail("largest area " + std::to_string(d.rMaxArea));
    for (float e : {d.rAb, d.rAmb, d.rAms, d.rAs})
      if (!(std::isfinite(e) && e > 0)) fail("exponent " + std::to_string(e));
    if (!(identityOf(d) == identity_)) fail("the design was replaced");

    // What went to the printer: no text of a lost number, no point nowhere.
    for (size_t i = seenPrintOps_; i < printer.ops.size(); ++i) {
      const swtest::PrintOp& op = printer.ops[i];
      if (ShowsNonNumber(QString::fromStdString(op.text))) fail("printed " + op.text);
      for (double v : {op.x1, op.y1, op.x2, op.y2, op.start, op.end})
        if (!std::isfinite(v)) fail("printed at a coordinate that is not a number");
    }
    seenPrintOps_ = printer.ops.size();
  }

  // The files the screens wrote: no lost number in any of them.
  void checkFiles() {
    step_ = "files written";
    for (const auto& f : std::filesystem::directory_iterator(folder_)) {
      if (!f.is_regular_file()) continue;
      const std::string text = swtest::readAll(f.path());
      for (const std::string& line : swtest::splitCrLf(text))
        for (const QString& item : QString::fromStdString(line).split(','))
          if (ShowsNonNumber(item)) fail(f.path().filename().string() + ": " + line.substr(0, 80));
    }
  }

  // ---- the designer's actions

  void step(const std::string& what) {
    step_ = what;
    settle();
    check();
  }

  void click(QWidget* w) {
    if (!usable(w)) return;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }

  void type(EntryBox* box, const std::string& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromStdString(text));
  }

  void paste(EntryBox* box, const std::string& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }

  // Leaves the box that has the focus: Tab, a click on a control that takes
  // the focus, or a click on a button that acts.
  void commit(EntryBox* box, Commit how) {
    Screen* s = screen();
    switch (how) {
      case Commit::Tab: QTest::keyClick(box, Qt::Key_Tab); break;
      // Enter presses the screen's default button where it has one.
      case Commit::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        if (screen() == s && usable(box)) QTest::keyClick(box, Qt::Key_Tab);
        break;
      case Commit::ClickElsewhere: {
        QWidget* target = nullptr;
        for (auto& p : usableOf<PictureBox>(s)) target = p;
        if (!target)
          for (auto& b : usableOf<EntryBox>(s))
            if (b != box) target = b;
        if (target) click(target); else box->clearFocus();
        break;
      }
      case Commit::Button: {
        auto buttons = usableOf<CommandButton>(s);
        if (buttons.empty()) break;
        std::uniform_int_distribution<size_t> d(0, buttons.size() - 1);
        clickButton(buttons[d(rng_)]);
        break;
      }
    }
  }

  // A button click; a button that replaces the design lets it be replaced.
  void clickButton(CommandButton* b) {
    if (!usable(b)) return;
    const bool replaces = b->text() == "Restore Generic Kayak Defaults";
    click(b);
    if (replaces) {
      ds.sFilePath = (folder_ / "hostile").string();
      designReplaced();
    }
  }
  void designReplaced() { identity_ = identityOf(ds); }

  // Opens a screen the way the designer does: Home, then its button.
  void goTo(ScreenId target) {
    if (nav->currentId() == target && screen()) return;
    // Every working screen reached from home has a "Home" button; its
    // sub-screens (wetted surface, constraints, drag) "Return" to it first.
    for (int hop = 0; hop < 2 && nav->currentId() != ScreenId::Home; ++hop) {
      CommandButton* back = nullptr;
      for (auto& b : usableOf<CommandButton>(screen())) {
        if (b->text() == "Home") back = b;
        if (!back && b->text() == "Return") back = b;
      }
      if (back) click(back);
      step("back home");
    }
    if (target == ScreenId::Home) return;
    // The cross-section screen's sub-screens open from its buttons.
    if (target == ScreenId::Constraints || target == ScreenId::WetSur || target == ScreenId::Drag) {
      goTo(ScreenId::CrossSec);
      auto* xs = dynamic_cast<sw::ui::frmCrossSec*>(screen());
      ASSERT_NE(xs, nullptr);
      click(target == ScreenId::Constraints ? xs->cmdConstrain
            : target == ScreenId::WetSur    ? xs->cmdWetSur
                                            : xs->cmdDrag);
      step("open screen " + std::to_string(static_cast<int>(target)));
      ASSERT_EQ(nav->currentId(), target);
      return;
    }
    auto* h = dynamic_cast<sw::ui::frmHome*>(screen());
    ASSERT_NE(h, nullptr);
    if (target == ScreenId::CurveAreas) click(h->cmdCurveAreas);
    if (target == ScreenId::Side) click(h->cmdSideview);
    if (target == ScreenId::CrossSec) click(h->cmdCrossSec);
    if (target == ScreenId::Print) click(h->cmdPrint);
    if (target == ScreenId::Hatch) click(h->cmdHatch);
    if (target == ScreenId::Bird) click(h->cmdBirdView);
    step("open screen " + std::to_string(static_cast<int>(target)));
    ASSERT_EQ(nav->currentId(), target);
  }

  // Every box of the screen, every hostile text, every way of leaving it.
  void hostileBoxes(ScreenId id) {
    goTo(id);
    const size_t count = usableOf<EntryBox>(screen()).size();
    for (size_t i = 0; i < count; ++i) {
      for (Commit how : {Commit::Tab, Commit::ClickElsewhere, Commit::Button, Commit::Enter}) {
        std::vector<std::pair<bool, std::string>> inputs;
        for (const auto& t : kHostileTexts) inputs.emplace_back(false, t);
        for (const auto& t : kHostilePastes) inputs.emplace_back(true, t);
        inputs.emplace_back(false, "");  // the longest run of nines, below
        for (size_t k = 0; k < inputs.size(); ++k) {
          goTo(id);
          auto boxes = usableOf<EntryBox>(screen());
          if (i >= boxes.size()) break;
          EntryBox* box = boxes[i];
          std::string text = inputs[k].second;
          if (k + 1 == inputs.size()) text.assign(box->typingLimit() > 0 ? box->typingLimit() : 12, '9');
          const std::string name = box->objectName().isEmpty() ? std::to_string(i) : box->objectName().toStdString();
          if (inputs[k].first) paste(box, text); else type(box, text);
          commit(box, how);
          step("screen " + std::to_string(static_cast<int>(id)) + " box " + name + " text '" + text +
               "' commit " + std::to_string(static_cast<int>(how)));
        }
      }
    }
  }

  // Every control that is not a box, once each, then the bars and spinners
  // to their ends.
  void clickEverything(ScreenId id) {
    goTo(id);
    // By caption, since a click can enable or disable others; the button
    // that replaces the design goes last.
    std::vector<QString> captions;
    for (auto& b : usableOf<CommandButton>(screen())) captions.push_back(b->text());
    std::stable_partition(captions.begin(), captions.end(),
                          [](const QString& c) { return c != "Restore Generic Kayak Defaults"; });
    for (const QString& caption : captions) {
      goTo(id);
      for (auto& b : usableOf<CommandButton>(screen())) {
        if (b->text() != caption) continue;
        clickButton(b);
        step("button " + caption.toStdString());
        break;
      }
    }
    goTo(id);
    for (int round = 0; round < 2; ++round) {
      for (auto& c : usableOf<CheckBox>(screen())) {
        const std::string caption = c->text().toStdString();
        click(c);
        step("check box " + caption);
      }
    }
    for (auto& o : usableOf<OptionButton>(screen())) {
      const std::string caption = o->text().toStdString();
      click(o);
      step("option " + caption);
    }
    for (auto& l : usableOf<ClickLabel>(screen())) {
      const std::string caption = l->text().toStdString();
      click(l);
      step("label " + caption);
      if (nav->currentId() != id) goTo(id);
    }
    // The window manager's close: a working screen refuses it, home asks
    // (and is answered Cancel).
    {
      Screen* s = screen();
      s->close();
      step("close requested");
      if (screen() != s) fail("a close request closed the screen");
    }
    for (auto& p : usableOf<PictureBox>(screen())) {
      click(p);
      step("picture");
    }
    for (auto& c : usableOf<QComboBox>(screen())) {
      for (int k = 0; c && k < c->count(); ++k) {
        c->setCurrentIndex(k);
        step("combo item " + std::to_string(k));
      }
    }
    for (auto& b : usableOf<ScrollBar>(screen())) {
      for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,
                          Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_Up}) {
        if (!b) break;
        b->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(b, key);
        step("bar key " + std::to_string(key));
      }
      for (int delta : {120, -120, 1200, -1200}) {
        if (!b) break;
        const QPoint at = b->rect().center();
        QWheelEvent wheel(at, b->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(b, &wheel);
        step("bar wheel " + std::to_string(delta));
      }
    }
    for (auto& sp : usableOf<Spinner>(screen())) {
      EntryBox* box = sp->buddy();
      auto arrows = sp->findChildren<QToolButton*>();
      ASSERT_EQ(arrows.size(), 2);
      QToolButton* up = sp->findChild<QToolButton*>("up");
      QToolButton* down = sp->findChild<QToolButton*>("down");
      // From past each end, then at the end itself, then back inside.
      for (const auto& [start, arrow] : std::vector<std::pair<std::string, QToolButton*>>{
               {"9999", up}, {"9998", up}, {"9999", down}, {"2", down}, {"1", down}, {"0", up},
               {"", down}, {"", up}}) {
        if (!sp) break;
        type(box, start);
        for (int k = 0; k < 3; ++k) click(arrow);
        step("spinner from '" + start + "'");
        commit(box, Commit::Tab);
        step("spinner box left");
      }
    }
  }

  // Random actions over all screens, from a fixed seed.
  void randomWalk(int steps) {
    const ScreenId screens[] = {ScreenId::Home,  ScreenId::CurveAreas, ScreenId::Side,       ScreenId::CrossSec,
                                ScreenId::Print, ScreenId::Hatch,      ScreenId::Bird,       ScreenId::Constraints,
                                ScreenId::WetSur, ScreenId::Drag};
    std::vector<std::string> texts = kHostileTexts;
    texts.insert(texts.end(), {"5", "10", "49", "50", "250", "499", "500", "501", "999", "9999", "320"});
    for (int n = 0; n < steps; ++n) {
      std::uniform_int_distribution<int> kind(0, 9);
      const int k = kind(rng_);
      Screen* s = screen();
      auto boxes = usableOf<EntryBox>(s);
      auto buttons = usableOf<CommandButton>(s);
      if (k <= 4 && !boxes.empty()) {
        EntryBox* box = boxes[std::uniform_int_distribution<size_t>(0, boxes.size() - 1)(rng_)];
        const std::string& t = texts[std::uniform_int_distribution<size_t>(0, texts.size() - 1)(rng_)];
        type(box, t);
        commit(box, static_cast<Commit>(std::uniform_int_distribution<int>(0, 3)(rng_)));
        step("walk " + std::to_string(n) + " typed '" + t + "'");
      } else if (k <= 6 && !buttons.empty()) {
        CommandButton* b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng_)];
        const std::string caption = b->text().toStdString();
        clickButton(b);
        step("walk " + std::to_string(n) + " button " + caption);
      } else if (k == 7) {
        auto checks = usableOf<CheckBox>(s);
        auto bars = usableOf<ScrollBar>(s);
        if (!checks.empty()) {
          click(checks[std::uniform_int_distribution<size_t>(0, checks.size() - 1)(rng_)]);
          step("walk " + std::to_string(n) + " check box");
        }
        if (!bars.empty() && screen() == s) {
          ScrollBar* b = bars[std::uniform_int_distribution<size_t>(0, bars.size() - 1)(rng_)];
          b->setFocus(Qt::MouseFocusReason);
          QTest::keyClick(b, std::uniform_int_distribution<int>(0, 1)(rng_) ? Qt::Key_Home : Qt::Key_End);
          step("walk " + std::to_string(n) + " bar");
        }
      } else {
        goTo(screens[std::uniform_int_distribution<size_t>(0, std::size(screens) - 1)(rng_)]);
      }
    }
  }

  RandomAnswers answers{20261226};
  swtest::RecordingPrinter printer;
  std::mt19937 rng_{7};
  std::vector<std::string> failures_;

 private:
  std::filesystem::path folder_, oldDir_;
  DesignIdentity identity_;
  std::string step_ = "start";
  size_t seenMessages_ = 0;
  size_t seenPrintOps_ = 0;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// One walk over the boxes of one screen, so that each screen is a test of
// its own and the screens are walked side by side. Every screen but home is
// walked a second time with every preference ticked: longer boxes with
// "Jumbo Boat", the mirrored picture, the feet labels.
struct BoxWalk {
  ScreenId id;
  const char* name;
  bool preferencesTicked;
};

void PrintTo(const BoxWalk& walk, std::ostream* os) { *os << walk.name; }

class HostileBoxes : public HostileScreens, public ::testing::WithParamInterface<BoxWalk> {};

TEST_P(HostileBoxes, EveryBoxTakesHostileText) {
  const BoxWalk& walk = GetParam();
  step("home opened");
  auto* home = dynamic_cast<sw::ui::frmHome*>(screen());
  ASSERT_NE(home, nullptr);
  // The hidden hump-dent boxes of the home screen show after a click on the
  // title.
  click(home->lblTitle);
  step("hump boxes shown");
  if (walk.preferencesTicked) {
    for (CheckBox* c : {home->chkJumbo, home->chkMirror, home->chkDecimalFt}) {
      click(c);
      step("tick " + c->text().toStdString());
    }
    ASSERT_TRUE(ds.bJumbo && ds.bBowRight && ds.bDecimalFeet);
  }
  hostileBoxes(walk.id);
  goTo(ScreenId::Home);
  checkFiles();
  EXPECT_EQ(failures_, std::vector<std::string>{}) << joined(failures_);
}

const BoxWalk kBoxWalks[] = {
    {ScreenId::Home, "Home", false},
    {ScreenId::CurveAreas, "CurveAreas", false},
    {ScreenId::Side, "Side", false},
    {ScreenId::CrossSec, "CrossSec", false},
    {ScreenId::Print, "Print", false},
    {ScreenId::Hatch, "Hatch", false},
    {ScreenId::Bird, "Bird", false},
    {ScreenId::Constraints, "Constraints", false},
    {ScreenId::WetSur, "WetSur", false},
    {ScreenId::Drag, "Drag", false},
    {ScreenId::CurveAreas, "CurveAreasWithPreferences", true},
    {ScreenId::Side, "SideWithPreferences", true},
    {ScreenId::CrossSec, "CrossSecWithPreferences", true},
    {ScreenId::Print, "PrintWithPreferences", true},
    {ScreenId::Hatch, "HatchWithPreferences", true},
    {ScreenId::Bird, "BirdWithPreferences", true},
    {ScreenId::Constraints, "ConstraintsWithPreferences", true},
    {ScreenId::WetSur, "WetSurWithPreferences", true},
    {ScreenId::Drag, "DragWithPreferences", true},
};
INSTANTIATE_TEST_SUITE_P(EveryScreen, HostileBoxes, ::testing::ValuesIn(kBoxWalks),
                         [](const ::testing::TestParamInfo<BoxWalk>& info) { return std::string(info.param.name); });

TEST_F(HostileScreens, EveryControlClickedAndDrivenToItsEnds) {
  for (ScreenId id :
       {ScreenId::CurveAreas, ScreenId::Side, ScreenId::CrossSec, ScreenId::Print, ScreenId::Hatch, ScreenId::Bird,
        ScreenId::Constraints, ScreenId::WetSur, ScreenId::Drag, ScreenId::Home}) {
    clickEverything(id);
  }
  goTo(ScreenId::Home);
  checkFiles();
  EXPECT_EQ(failures_, std::vector<std::string>{}) << joined(failures_);
}

TEST_F(HostileScreens, RandomWalkOverAllScreensThenQuit) {
  randomWalk(400);
  goTo(ScreenId::Home);
  checkFiles();
  EXPECT_EQ(failures_, std::vector<std::string>{}) << joined(failures_);

  // The quit question cancelled keeps the program; accepted, it ends it.
  auto* home = dynamic_cast<sw::ui::frmHome*>(screen());
  ASSERT_NE(home, nullptr);
  click(home->cmdQuit);
  settle();
  EXPECT_EQ(nav->current(), home);
  EXPECT_FALSE(nav->quitRequested());
  answers.acceptQuit = true;
  click(home->cmdQuit);
  settle();
  EXPECT_TRUE(nav->quitRequested());
  EXPECT_EQ(nav->current(), nullptr);
}

class NavigationSoak : public swtest::ScreenFixture {};

// Two hundred round trips from home to each working screen: every screen
// left is destroyed and the design stays as it was.
TEST_F(NavigationSoak, LeavesNoScreensAndKeepsTheDesign) {
  auto settleAll = [] {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  auto roundTrip = [&] {
    auto home = [&] { return dynamic_cast<sw::ui::frmHome*>(nav->current()); };
    for (int target = 0; target < 6; ++target) {
      sw::ui::frmHome* h = home();
      ASSERT_NE(h, nullptr);
      sw::ui::CommandButton* const buttons[] = {h->cmdCurveAreas, h->cmdCrossSec, h->cmdPrint, h->cmdHatch,
                                                h->cmdSideview, h->cmdBirdView};
      QTest::mouseClick(buttons[target], Qt::LeftButton);
      settleAll();
      Screen* s = nav->current();
      ASSERT_NE(s, nullptr);
      if (auto* c = dynamic_cast<sw::ui::frmCurveAreas*>(s)) QTest::mouseClick(c->cmdHome, Qt::LeftButton);
      else if (auto* v = dynamic_cast<sw::ui::frmSide*>(s)) QTest::mouseClick(v->cmdHome, Qt::LeftButton);
      else if (auto* x = dynamic_cast<sw::ui::frmCrossSec*>(s)) QTest::mouseClick(x->cmdHome, Qt::LeftButton);
      else if (auto* p = dynamic_cast<sw::ui::frmPrint*>(s)) QTest::mouseClick(p->cmdHome, Qt::LeftButton);
      else if (auto* t = dynamic_cast<sw::ui::frmHatch*>(s)) QTest::mouseClick(t->cmdReturn, Qt::LeftButton);
      else if (auto* b = dynamic_cast<sw::ui::frmBird*>(s)) QTest::mouseClick(b->cmdHome, Qt::LeftButton);
      else FAIL() << "screen " << target << " did not open";
      settleAll();
    }
  };
  nav->open(ScreenId::Home);
  settleAll();
  // The first trip lets each screen write what it remembers (the section's
  // station, the print pass's rocker angles).
  roundTrip();
  const std::string before = sw::DesignFileText(ds);
  const qsizetype windows = QApplication::topLevelWidgets().size();
  for (int n = 0; n < 200 && !HasFatalFailure(); ++n) {
    roundTrip();
    ASSERT_LE(QApplication::topLevelWidgets().size(), windows) << "after trip " << n;
  }
  EXPECT_EQ(sw::DesignFileText(ds), before);
  EXPECT_EQ(svc.messages.shown.size(), 0u);
}

}  // namespace

// Hulls typed at the extremes of the curve-of-areas boxes, then every
// station of the cross-section bar: no readout may lose its number.
TEST_F(HostileScreens, ExtremeHullsReadAtEveryStation) {
  struct Hull {
    const char* what;
    bool jumbo;
    std::vector<std::pair<int, std::string>> boxes;  // box index on the screen, text
  };
  // Box order: entry, exit, length, largest-area station, largest area, the
  // four exponents.
  const Hull hulls[] = {
      {"shortest, entry 0", false, {{2, "0"}, {0, "0"}, {1, "10"}}},
      {"shortest, widest", false, {{2, "50"}, {4, "9999"}, {5, "1"}, {6, "1"}, {7, "9999"}, {8, "9999"}}},
      {"entry at the length", false, {{0, "999"}, {4, "10"}}},
      {"jumbo, longest", true, {{2, "9999"}, {1, "9999"}, {3, "9999"}, {4, "9999"}, {0, "1"}}},
      {"jumbo, exponents at the ends", true, {{2, "1000"}, {5, "9999"}, {6, "1"}, {7, "1"}, {8, "9999"}}},
  };
  for (const Hull& h : hulls) {
    goTo(ScreenId::Home);
    auto* home = dynamic_cast<sw::ui::frmHome*>(screen());
    ASSERT_NE(home, nullptr);
    if (home->chkJumbo->isChecked() != h.jumbo) click(home->chkJumbo);
    goTo(ScreenId::CurveAreas);
    for (const auto& [index, text] : h.boxes) {
      auto boxes = usableOf<EntryBox>(screen());
      ASSERT_LT(static_cast<size_t>(index), boxes.size());
      type(boxes[index], text);
      commit(boxes[index], Commit::Tab);
      step(std::string(h.what) + ": box " + std::to_string(index) + " '" + text + "'");
    }
    // Everything of the screen that draws, before leaving it mends the
    // stations.
    auto* ca = dynamic_cast<sw::ui::frmCurveAreas*>(screen());
    ASSERT_NE(ca, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ca->cbMaxBoundary, ca->picArdwen, ca->lblGrid, ca->CmdStraight, ca->OldCurve,
             ca->lblCenterOfBuoy, ca->lblLocMaxArea, ca->lblLocLine, ca->cbMaxBoundary, ca->cbMaxBoundary}) {
      click(w);
      step(std::string(h.what) + ": curve of areas control");
    }
    for (sw::ui::Spinner* sp : {ca->UpDown1, ca->UpDown4}) {
      sp->stepDown();
      sp->stepUp();
      step(std::string(h.what) + ": spinner");
    }
    type(ca->txtDisplacement, "9999");
    commit(ca->txtDisplacement, Commit::Tab);
    step(std::string(h.what) + ": displacement");
    type(ca->txtDisplacement, "0");
    commit(ca->txtDisplacement, Commit::Tab);
    step(std::string(h.what) + ": no displacement");
    // Every family of deck and topside, as a design file can bring them.
    for (int16_t family = 0; family < 12; ++family) {
      goTo(ScreenId::Home);
      ds.iSideShape = static_cast<int16_t>(family % 4);
      ds.iDeckShape = static_cast<int16_t>(family / 4);
      const std::string what = std::string(h.what) + ", families " + std::to_string(family);
      goTo(ScreenId::CrossSec);
      auto* xs = dynamic_cast<sw::ui::frmCrossSec*>(screen());
      ASSERT_NE(xs, nullptr);
      const int last = xs->vsbPosition->maximum();
      const int by = std::max(1, last / (family == 0 ? 400 : 60));
      for (int at = 0; at <= last; at += by) {
        xs->vsbPosition->setValue(at);
        step(what + ": station " + std::to_string(at));
      }
      // The whole hull on paper and in the table of offsets.
      goTo(ScreenId::Print);
      auto* pr = dynamic_cast<sw::ui::frmPrint*>(screen());
      ASSERT_NE(pr, nullptr);
      type(pr->txtStart, "1");
      commit(pr->txtStart, Commit::Tab);
      type(pr->txtStop, "9999");
      commit(pr->txtStop, Commit::Tab);
      type(pr->txtSkip, std::to_string(std::max(1, ds.iLength / 8)));
      commit(pr->txtSkip, Commit::Tab);
      for (sw::ui::OptionButton* layout : {pr->optDefault, pr->optTolvern}) {
        click(layout);
        click(pr->cmdPrintXS);
        step(what + ": printed");
        click(pr->CmdTableValues);
        step(what + ": table written");
      }
      click(pr->cmdValueX_Sec);
      step(what + ": values written");
    }
    // The drag run over the whole hull and its spreadsheet line.
    goTo(ScreenId::Drag);
    step(std::string(h.what) + ": drag spreadsheet");
  }
  checkFiles();
  goTo(ScreenId::Home);
  EXPECT_EQ(failures_, std::vector<std::string>{}) << joined(failures_);
}

// The home screen's file commands with hostile files and names: only a
// design read whole replaces the design, and a failed save keeps its name.
TEST_F(HostileScreens, HomeFileCommandsWithHostileFilesAndNames) {
  // Apart from the written files, which are checked.
  const std::filesystem::path dir = std::filesystem::current_path() / "inputs";
  std::filesystem::create_directory(dir);
  auto* home = dynamic_cast<sw::ui::frmHome*>(screen());
  ASSERT_NE(home, nullptr);
  click(home->cmdSaveKayak);
  step("saved");
  const std::string whole = swtest::readAll(ds.sFilePath);
  ASSERT_FALSE(whole.empty());
  swtest::writeAll(dir / "empty", "");
  swtest::writeAll(dir / "letters", "not a kayak at all\r\n");
  swtest::writeAll(dir / "half", whole.substr(0, whole.size() / 2));
  swtest::writeAll(dir / "nan", [&] {
    // Every number of the design spelt as a lost one.
    std::string t = whole;
    for (size_t at = t.find("\r\n320\r\n"); at != std::string::npos; at = t.find("\r\n320\r\n", at + 1))
      t.replace(at, 7, "\r\nnan\r\n");
    return t;
  }());
  std::filesystem::create_directory(dir / "folder");
  std::string huge(200000, '9');
  swtest::writeAll(dir / "huge", "\"" + huge + "\"\r\n");

  auto answer = [&](const std::string& title) {
    sw::FileDialogResult r;
    r.accepted = true;
    r.filePath = (dir / title).string();
    r.fileTitle = title;
    svc.dialogs.answers.push_back(r);
  };
  for (const char* title : {"empty", "letters", "half", "nan", "folder", "huge", "missing"}) {
    answer(title);
    click(home->cmdOpenKayak);
    step(std::string("open ") + title);
    EXPECT_EQ(home->lblName->text().toStdString(), "Hostile Test") << title;
    goTo(ScreenId::CurveAreas);
    goTo(ScreenId::Home);
    home = dynamic_cast<sw::ui::frmHome*>(screen());
    ASSERT_NE(home, nullptr);
  }
  // Names a save cannot take keep the design's own.
  for (const char* title : {"quote\"d", "line\nbreak", "folder", "no/such/folder"}) {
    answer(title);
    click(home->cmdNewKayak);
    step(std::string("save as ") + title);
    EXPECT_EQ(ds.sKayakName, "Hostile Test") << title;
  }
  // The design read whole replaces the one shown.
  svc.dialogs.answers.push_back({true, ds.sFilePath, "hostile"});
  click(home->cmdOpenKayak);
  designReplaced();
  step("open the saved design");
  EXPECT_EQ(home->lblName->text().toStdString(), "Hostile Test");
  for (ScreenId id : {ScreenId::CurveAreas, ScreenId::CrossSec, ScreenId::Print, ScreenId::Home}) goTo(id);
  checkFiles();
  EXPECT_EQ(failures_, std::vector<std::string>{}) << joined(failures_);
}
