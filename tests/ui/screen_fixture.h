// What the screen tests share: a run of the program's screens on a started
// design with scripted services, and the designer's ways with boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "home/screen_registry.h"
#include "model/design_state.h"
#include "platform/controls.h"
#include "platform/navigator.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "support/scripted_services.h"

namespace swtest {

// Services in, the start-up design, and a navigator that knows every screen
// and does not quit.
inline std::unique_ptr<sw::ui::Navigator> StartScreens(sw::DesignState& ds, ScriptedServices& svc) {
  svc.install(ds);
  sw::StartUpDesign(ds);
  auto nav = std::make_unique<sw::ui::Navigator>(ds);
  nav->setQuitAction([] {});
  sw::ui::RegisterScreens(*nav);
  return nav;
}

// Stands in for a working screen that a test does not drive, logging its
// hooks as "<name> load[ printing] hidden|shown", "<name> activate
// hidden|shown" and "<name> destroyed" (without a name, no prefix).
class StandIn : public sw::ui::Screen {
 public:
  StandIn(sw::ui::Navigator& nav, sw::DesignState& ds, std::vector<std::string>& log,
          std::string name = "")
      : Screen(nav, ds), log_(log), prefix_(name.empty() ? "" : name + " ") {
    setTwipSize(6000, 4000);
  }
  ~StandIn() override { log_.push_back(prefix_ + "destroyed"); }
  void Form_Load() override {
    log_.push_back(prefix_ + "load" + (ds().bGoingToPrint ? " printing" : "") + shown());
  }
  void Form_Activate() override { log_.push_back(prefix_ + "activate" + shown()); }

 private:
  std::string shown() const { return isVisible() ? " shown" : " hidden"; }
  std::vector<std::string>& log_;
  std::string prefix_;
};

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override { nav = StartScreens(ds, svc); }
  // The screens go before the record they show.
  void TearDown() override { nav.reset(); }

  // Opens screen `id` and waits until it is the active window.
  template <class T>
  T& openActive(sw::ui::ScreenId id) {
    nav->open(id);
    auto* s = dynamic_cast<T*>(nav->current());
    EXPECT_NE(s, nullptr);
    s->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(s));
    return *s;
  }

  // Clicks a button that leads to another screen and waits until that
  // screen is the active window.
  template <class T>
  T& openThrough(QWidget* button) {
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    auto* s = dynamic_cast<T*>(nav->current());
    EXPECT_NE(s, nullptr);
    s->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(s));
    return *s;
  }

  // Control rectangle in twips relative to its screen.
  static QRect twipsOf(const QWidget* w) {
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return QRect(at.x() * 15, at.y() * 15, w->width() * 15, w->height() * 15);
  }
 public:
  // The typing helpers serve tests without a fixture of their own too.
  // Types into a box as the designer does: focus, clear, keys.
  static void typeInto(sw::ui::EntryBox* box, const std::string& text) {
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromStdString(text));
  }
  // Leaves the box with Tab: its commit runs.
  static void leave(sw::ui::EntryBox* box) {
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
  }
  static void typeAndLeave(sw::ui::EntryBox* box, const std::string& text) {
    typeInto(box, text);
    leave(box);
  }
 protected:
  static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
  // Counts the runs of a box's commit handler, which still does its work.
  static std::shared_ptr<int> countCommits(sw::ui::EntryBox* box) {
    auto n = std::make_shared<int>(0);
    box->onLostFocus = [n, handler = box->onLostFocus] {
      ++*n;
      if (handler) handler();
    };
    return n;
  }
  // Enter in the box, as the designer presses it.
  static void pressEnter(sw::ui::EntryBox* box) {
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
  }
  // The focus is in the box with all its text selected.
  static bool focusedAndSelected(const sw::ui::EntryBox* box) {
    return box->hasFocus() && box->selectedText() == box->text();
  }

  // The colour of the picture at a point in its units.
  static QColor picturePixel(const sw::ui::PictureBox* pic, double x, double y) {
    const QPointF d = pic->toDevice(x, y);
    const QImage& img = pic->image();
    const int px = std::min(img.width() - 1, std::max(0, static_cast<int>(std::floor(d.x()))));
    const int py = std::min(img.height() - 1, std::max(0, static_cast<int>(std::floor(d.y()))));
    return QColor(img.pixel(px, py));
  }
  // Whether the colour lies within a pixel of a point of the picture in its
  // units (lines are one pixel wide and land on the pixel that holds them).
  static bool pictureNear(const sw::ui::PictureBox* pic, double x, double y, const QColor& c) {
    const QPointF d = pic->toDevice(x, y);
    const QImage& img = pic->image();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int px = static_cast<int>(std::floor(d.x())) + dx;
        const int py = static_cast<int>(std::floor(d.y())) + dy;
        if (img.valid(px, py) && QColor(img.pixel(px, py)) == c) return true;
      }
    return false;
  }
  // The pixels of the picture in the colour.
  static int pictureCount(const sw::ui::PictureBox* pic, const QColor& c) {
    const QImage& img = pic->image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (QColor(img.pixel(x, y)) == c) ++n;
    return n;
  }
  static std::string text(const QLabel* label) { return label->text().toStdString(); }

  // Puts a StandIn named `name`, logging into `log`, in the place of screen
  // `id`.
  void addStandIn(sw::ui::ScreenId id, const std::string& name) {
    nav->registerScreen(id, [this, name](sw::ui::Navigator& n, sw::DesignState& d) {
      return new StandIn(n, d, log, name);
    });
  }

  sw::DesignState ds;
  ScriptedServices svc;
  std::vector<std::string> log;  // what the stand-ins did
  std::unique_ptr<sw::ui::Navigator> nav;
};

}  // namespace swtest
