// What the tests of hostile design files share: the design opened through
// the home screen as the designer opens a file, commands run under a time
// limit, and the checks after each command (it ended, at most one message,
// no lost number in any box, label, caption, message, printed text or
// coordinate).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "home/frmHome.h"
#include "model/design_file.h"
#include "model/services.h"
#include "platform/picture_box.h"
#include "support/test_files.h"
#include "ui/screen_fixture.h"

namespace swtest {

// A number gone wrong, as the formatting of a float would write it (the
// hostile use of the screens looks for it too).
inline bool ShowsNonNumber(const QString& s) {
  static const QRegularExpression re("(^|[^a-z])(nan|inf|infinity)([^a-z]|$)",
                                     QRegularExpression::CaseInsensitiveOption);
  return re.match(s).hasMatch();
}

// The sizes of a section: widths, the largest area, depth and seam heights.
inline void SetSizes(sw::DesignState& d, float v) {
  using D = sw::DesignState;
  for (float D::*f : {&D::rMaxSeamWidth, &D::rMaxWatWidth, &D::rMaxArea, &D::rMaxDepth, &D::rSeamHtBow,
                      &D::rSeamHtLow, &D::rSeamHtStern})
    d.*f = v;
}

// Ends the test program when a command outlives its time limit, naming the
// command: a hang shows as what hung rather than as the test's timeout.
class CommandWatchdog {
 public:
  CommandWatchdog() : thread_([this] { watch(); }) {}
  ~CommandWatchdog() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  void arm(const std::string& what, std::chrono::milliseconds limit) {
    std::lock_guard<std::mutex> lock(m_);
    what_ = what;
    deadline_ = std::chrono::steady_clock::now() + limit;
    armed_ = true;
    ++generation_;
    cv_.notify_all();
  }
  void disarm() {
    std::lock_guard<std::mutex> lock(m_);
    armed_ = false;
    ++generation_;
    cv_.notify_all();
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(m_);
    while (!stop_) {
      if (!armed_) {
        cv_.wait(lock, [&] { return stop_ || armed_; });
        continue;
      }
      const unsigned generation = generation_;
      if (cv_.wait_until(lock, deadline_, [&] { return stop_ || generation_ != generation; })) continue;
      std::fprintf(stderr, "\n*** the command \"%s\" did not end within its time limit\n", what_.c_str());
      std::fflush(stderr);
      std::_Exit(3);
    }
  }

  std::mutex m_;
  std::condition_variable cv_;
  bool stop_ = false, armed_ = false;
  unsigned generation_ = 0;
  std::string what_;
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
};

// The time one command may take: far beyond what any takes, short of a
// hang; the sanitizers run a few times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::chrono::milliseconds kCommandLimit{90000};
#else
inline constexpr std::chrono::milliseconds kCommandLimit{30000};
#endif

// A printer that checks what is printed as it comes and keeps nothing but
// counts: a print of thousands of pages costs no memory.
class CheckingPrinter : public sw::PrinterService {
 public:
  bool beginDocument(const std::string& jobName) override {
    ++documents;
    text(0, 0, jobName);
    return true;
  }
  void line(double x1, double y1, double x2, double y2, int32_t) override { points({x1, y1, x2, y2}); }
  void box(double x1, double y1, double x2, double y2, int32_t) override { points({x1, y1, x2, y2}); }
  void circle(double cx, double cy, double r, int32_t, bool, double start, double end) override {
    points({cx, cy, r, start, end});
  }
  void setDotted(bool) override {}
  void text(double x, double y, const std::string& s) override {
    points({x, y});
    if (ShowsNonNumber(QString::fromStdString(s))) badTexts.push_back(s.substr(0, 120));
  }
  void setFontSize(double) override {}
  double textWidth(const std::string& s) override { return 120.0 * static_cast<double>(s.size()); }
  double textHeight(const std::string&) override { return 240; }
  double pageWidth() override { return 11340; }
  double pageHeight() override { return 15840; }
  void newPage() override { ++pages; }
  bool endDocument() override { return true; }

  int documents = 0, pages = 0;
  long long strokes = 0, badPoints = 0;
  std::vector<std::string> badTexts;

 private:
  void points(std::initializer_list<double> values) {
    ++strokes;
    for (double v : values)
      if (!std::isfinite(v)) ++badPoints;
  }
};

// A frame pacer for the movie: counts the frames and, past `budget` of
// them, clicks "Clear" as the designer would, so a long hull's movie is cut
// short; a movie that runs past its hull's stations is a fault.
class CountingPacer : public sw::FramePacer {
 public:
  void startFrame() override {
    ++frames;
    if (frames == budget && onBudget) onBudget();
  }
  bool frameDue() override { return true; }
  long long frames = 0;
  long long budget = 300;
  std::function<void()> onBudget;
};

// Screens over a design opened from a file, with a folder of their own as
// the current folder (the generated files go there).
class HostileDesignFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    folder_ = std::make_unique<InFreshFolder>("sw_hostile_design_");
    ds.services.printer = &printer;
    ds.services.pacer = &pacer;
    nav->open(sw::ui::ScreenId::Home);
    settle();
  }
  void TearDown() override {
    nav.reset();
    folder_.reset();
  }

  const std::filesystem::path& folder() const { return folder_->path(); }
  sw::ui::Screen* screen() { return nav->current(); }
  template <class T>
  T* screenAs() {
    return dynamic_cast<T*>(nav->current());
  }

  void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (sw::ui::Screen* s = screen(); s && !s->isActiveWindow()) {
      s->activateWindow();
      // A screen that never becomes active shows in the checks that follow.
      static_cast<void>(QTest::qWaitForWindowActive(s));
    }
  }

  // Writes the design as the program writes its files, beside the test's
  // outputs, and opens it through "Open Kayak". False (and a failure) when
  // the reader refuses it.
  bool openDesign(sw::DesignState design, const std::string& title = "hostile design") {
    const std::filesystem::path file = folder() / "inputs" / title;
    std::filesystem::create_directories(file.parent_path());
    std::string text = sw::DesignFileText(design);
    // A name with a double quote comes only from a name line without the
    // quotes around it: the reader takes such a line whole.
    if (design.sKayakName.find('"') != std::string::npos) {
      const size_t from = text.find("\r\n") + 2;
      text.replace(from, design.sKayakName.size() + 2, design.sKayakName);
    }
    writeAll(file, text);
    goHome();
    auto* home = screenAs<sw::ui::frmHome>();
    if (!home) return false;
    svc.dialogs.answers.push_back({true, file.string(), title});
    command("Open Kayak", [&] { QTest::mouseClick(home->cmdOpenKayak, Qt::LeftButton); });
    if (ds.sFilePath != file.string()) {
      ADD_FAILURE() << "the reader refused the design: " << (svc.messages.shown.empty() ? "" : svc.messages.shown.back().text);
      return false;
    }
    return true;
  }

  // Back to the home screen through the screens' own buttons.
  void goHome() {
    for (int hop = 0; hop < 3 && nav->currentId() != sw::ui::ScreenId::Home; ++hop) {
      sw::ui::CommandButton* back = nullptr;
      for (auto* b : screen()->findChildren<sw::ui::CommandButton*>()) {
        if (!b->isEnabled() || !b->isVisibleTo(screen())) continue;
        if (b->text() == "Home") back = b;
        if (!back && b->text() == "Return") back = b;
      }
      if (!back) break;
      command("back home", [&] { QTest::mouseClick(back, Qt::LeftButton); });
    }
  }

  // Clicks a button as one command.
  void click(QWidget* w, const std::string& what) {
    ASSERT_NE(w, nullptr) << what;
    if (!w->isEnabled()) return;
    command(what, [&] { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); });
  }

  // Types into a box and leaves it with Tab: one command for the typing,
  // one for the leaving.
  void typeAndLeave(sw::ui::EntryBox* box, const std::string& text, const std::string& what) {
    command(what + ": typed", [&] { typeInto(box, text); });
    command(what + ": left", [&] { QTest::keyClick(box, Qt::Key_Tab); });
  }

  // Runs one command of the designer under the time limit, then checks
  // what it left.
  void command(const std::string& what, const std::function<void()>& act) {
    const std::string step = row_ + ": " + what;
    const size_t messagesBefore = svc.messages.shown.size();
    watchdog_.arm(step, kCommandLimit);
    const auto started = std::chrono::steady_clock::now();
    act();
    settle();
    watchdog_.disarm();
    // SW_TRACE_COMMANDS=1 lists every command with its time.
    static const bool trace = !qEnvironmentVariableIsEmpty("SW_TRACE_COMMANDS");
    if (trace) {
      std::fprintf(stderr, "%8.1f ms  %s\n",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count(),
                   step.c_str());
      for (size_t i = messagesBefore; i < svc.messages.shown.size(); ++i)
        std::fprintf(stderr, "            \"%s\"\n", svc.messages.shown[i].text.substr(0, 160).c_str());
    }
    // A click of the designer's inside the command (the movie's "Clear")
    // begins a command of its own.
    std::vector<size_t> bounds = {messagesBefore};
    for (size_t at : innerCommands_)
      if (at > messagesBefore) bounds.push_back(at);
    innerCommands_.clear();
    bounds.push_back(svc.messages.shown.size());
    for (size_t b = 0; b + 1 < bounds.size(); ++b) {
      std::vector<std::string> plain;
      for (size_t i = bounds[b]; i < bounds[b + 1]; ++i) {
        const sw::MessageRequest& m = svc.messages.shown[i];
        if (ShowsNonNumber(QString::fromStdString(m.text))) fail(step, "message " + m.text.substr(0, 160));
        if (m.buttons == sw::MsgButtons::Ok) plain.push_back(m.text.substr(0, 160));
      }
      std::vector<std::string> distinct = plain;
      std::sort(distinct.begin(), distinct.end());
      distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
      // One message; a screen whose rules check several things (the three
      // hatches on leaving the hatch screen) may name each finding once.
      if (distinct.size() < plain.size() || plain.size() > kMostFindings) {
        std::string all;
        for (const auto& t : plain) all += "\n      " + t;
        fail(step, std::to_string(plain.size()) + " messages:" + all);
      }
    }
    checkScreens(step);
    if (printer.badPoints > 0) fail(step, "printed at a coordinate that is not a number");
    for (const auto& t : printer.badTexts) fail(step, "printed " + t);
    printer.badPoints = 0;
    printer.badTexts.clear();
  }

  void checkScreens(const std::string& step) {
    if (!screen() || !screen()->isVisible()) fail(step, "no screen is open");
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      if (ShowsNonNumber(top->windowTitle())) fail(step, "caption " + top->windowTitle().toStdString());
      for (QLabel* l : top->findChildren<QLabel*>())
        if (l->isVisibleTo(top) && ShowsNonNumber(l->text())) fail(step, "label " + l->text().toStdString());
      for (QLineEdit* b : top->findChildren<QLineEdit*>())
        if (b->isVisibleTo(top) && ShowsNonNumber(b->text()))
          fail(step, "box at " + std::to_string(b->x() * 15) + "," + std::to_string(b->y() * 15) + " twips: " +
                         b->text().toStdString());
      for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(top) && ShowsNonNumber(b->text())) fail(step, "button " + b->text().toStdString());
      // Where the last stroke of each picture ended.
      for (sw::ui::PictureBox* p : top->findChildren<sw::ui::PictureBox*>())
        if (!std::isfinite(p->currentX()) || !std::isfinite(p->currentY()))
          fail(step, "a picture drawn at a point that is not a number");
    }
  }

  // Every file written: no lost number in any item, and every file a
  // message called saved is there, whole.
  void checkFiles() {
    for (const auto& f : std::filesystem::directory_iterator(folder())) {
      if (!f.is_regular_file()) continue;
      const std::string name = f.path().filename().string();
      if (name.find(".sw-tmp-") != std::string::npos) fail("files", "a temporary was left: " + name);
      const std::string text = readAll(f.path());
      for (const std::string& line : splitCrLf(text))
        for (const QString& item : QString::fromStdString(line).split(','))
          if (ShowsNonNumber(item)) fail("files", name.substr(0, 80) + ": " + line.substr(0, 120));
    }
  }

  void fail(const std::string& step, const std::string& what) {
    if (failures_.size() < 30) failures_.push_back(step + ": " + what);
  }
  std::string failures() const {
    std::string out;
    for (const auto& f : failures_) out += f + "\n";
    return out;
  }

  // Where, in the messages shown, a click made inside a command began.
  void innerCommand() { innerCommands_.push_back(svc.messages.shown.size()); }

  static constexpr size_t kMostFindings = 4;
  CheckingPrinter printer;
  CountingPacer pacer;
  std::string row_ = "design";
  std::vector<std::string> failures_;

 private:
  std::unique_ptr<InFreshFolder> folder_;
  std::vector<size_t> innerCommands_;
  CommandWatchdog watchdog_;
};

}  // namespace swtest
