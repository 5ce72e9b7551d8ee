// What the screen tests share: a run of the program's screens on a started
// design with scripted services, and the designer's ways with boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QTest>
#include <memory>
#include <string>

#include "home/screen_registry.h"
#include "model/design_state.h"
#include "platform/controls.h"
#include "platform/navigator.h"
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

  // Control rectangle in twips relative to its screen.
  static QRect twipsOf(const QWidget* w) {
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return QRect(at.x() * 15, at.y() * 15, w->width() * 15, w->height() * 15);
  }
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
  static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
  static std::string text(const QLabel* label) { return label->text().toStdString(); }

  sw::DesignState ds;
  ScriptedServices svc;
  std::unique_ptr<sw::ui::Navigator> nav;
};

}  // namespace swtest
