// Every entry box, list, combo and bar of every screen carries a name from
// its caption, so a screen reader says what it is and a driver finds it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "home/frmHome.h"
#include "plans/screens/frmPrint.h"
#include "platform/controls.h"
#include "ui/screen_fixture.h"
#include "views/screens/frmBird.h"
#include "views/screens/frmCurveAreas.h"
#include "views/screens/frmHatch.h"
#include "views/screens/frmSide.h"
#include "workbench/screens/frmConstraints.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmDrag.h"
#include "workbench/screens/frmWetSur.h"

namespace {

using sw::ui::ScreenId;

// The first test visits the screens in this list and no others, so a new screen has to be added
// here before its boxes are checked. The second test has its own table further down.
const ScreenId kScreens[] = {ScreenId::Home,     ScreenId::CurveAreas, ScreenId::Bird,        ScreenId::Side,
                             ScreenId::CrossSec, ScreenId::Hatch,      ScreenId::Print,       ScreenId::Constraints,
                             ScreenId::WetSur,   ScreenId::Drag};

// The screen's own entry boxes, lists, combos and bars (not the parts of a
// list or combo).
std::vector<QWidget*> boxesOf(QWidget* screen) {
  std::vector<QWidget*> out;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    // A failed qobject_cast gives null, so labels, buttons and plain containers drop out here.
    const bool box = qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) ||
                     qobject_cast<sw::ui::ScrollBar*>(w) || qobject_cast<QComboBox*>(w);
    // findChildren searches the whole tree, so it also reaches the line edit inside an editable
    // combo. Its parent is the combo, which is already in the list, and counting the inner part
    // would demand a name for it too.
    if (box && !qobject_cast<QComboBox*>(w->parentWidget())) out.push_back(w);
  }
  return out;
}

// The box a driver finds by its name: the one box of the screen so named.
QWidget* findByName(QWidget* screen, const QString& name) {
  QWidget* found = nullptr;
  for (QWidget* w : boxesOf(screen))
    if (w->accessibleName() == name) {
      // A second match gives null instead of the first box, so a shared name fails the callers'
      // comparison just as a missing one does.
      if (found) return nullptr;
      found = w;
    }
  return found;
}

class AccessibleNames : public swtest::ScreenFixture {};

TEST_F(AccessibleNames, EveryBoxOfEveryScreenIsFoundByItsName) {
  for (ScreenId id : kScreens) {
    // A screen the navigator does not have is passed over without a failure.
    if (!nav->has(id)) continue;
    nav->open(id);
    QWidget* s = nav->current();
    ASSERT_NE(s, nullptr);
    const std::string screen = s->metaObject()->className();
    const std::vector<QWidget*> boxes = boxesOf(s);
    // With no boxes the loop below would check nothing and the screen would pass unnoticed.
    EXPECT_FALSE(boxes.empty()) << screen;
    for (QWidget* w : boxes) {
      const QString name = w->accessibleName();
      // Used only in the failure message, to locate a box that has no name to report. The position
      // is relative to the screen and multiplied by 15, so a box at 10, 20 is reported at 150,
      // 300.
      const QRect at(w->mapTo(s, QPoint(0, 0)) * 15, w->size() * 15);
      EXPECT_FALSE(name.isEmpty()) << screen << ": the box at " << at.x() << ", " << at.y() << " has no name";
      // An empty name has already failed above; looking it up would only add a misleading second
      // failure.
      if (!name.isEmpty()) {
        EXPECT_EQ(findByName(s, name), w) << screen << ": \"" << name.toStdString() << "\" names more than one box";
      }
    }
  }
}

TEST_F(AccessibleNames, NamesComeFromTheCaptions) {
  using namespace sw::ui;
  using Named = std::vector<std::pair<const char*, QWidget*>>;
  // Per screen, boxes and the names they are found by.
  const std::pair<ScreenId, std::function<Named(Screen*)>> screens[] = {
      {ScreenId::Side,
       [](Screen* s) {
         // The cast is unchecked, so the screen id of each row must belong to the class its
         // function casts to.
         auto* f = static_cast<frmSide*>(s);
         return Named{{"Length", f->txtLength},        {"Bow Seam Ht", f->txtBowSeamHt},
                      {"Low Seam Ht", f->txtLowSeamHt}, {"MidStern Rocker", f->txtRms},
                      {"Deck Heights", f->lstDeck}};
       }},
      {ScreenId::Bird,
       [](Screen* s) {
         auto* f = static_cast<frmBird*>(s);
         return Named{{"Bow Waterline", f->txtWb}, {"Loc of Max Seam Width", f->txtMaxSeamWidthLoc}};
       }},
      {ScreenId::CurveAreas, [](Screen* s) { return Named{{"Stern", static_cast<frmCurveAreas*>(s)->txtAs}}; }},
      {ScreenId::CrossSec,
       [](Screen* s) {
         auto* f = static_cast<frmCrossSec*>(s);
         return Named{{"Start", f->txtStart}, {"Side", f->cmboSide}};
       }},
      {ScreenId::Print, [](Screen* s) { return Named{{"Skip", static_cast<frmPrint*>(s)->txtSkip}}; }},
      {ScreenId::Constraints,
       [](Screen* s) { return Named{{"Max Water Angle", static_cast<frmConstraints*>(s)->txtMaxWat}}; }},
      {ScreenId::WetSur, [](Screen* s) { return Named{{"Location Line", static_cast<frmWetSur*>(s)->txtLocLine}}; }},
      {ScreenId::Drag,
       [](Screen* s) { return Named{{"Half Angle of Exit (lx)", static_cast<frmDrag*>(s)->txtHalfAngleEntryLeave}}; }},
      {ScreenId::Home, [](Screen* s) { return Named{{"End Hump Dent", static_cast<frmHome*>(s)->txtEndHump}}; }},
  };
  // Each row's function runs only after its screen is open, because the widget pointers are read
  // from the live screen.
  for (const auto& [id, named] : screens) {
    if (!nav->has(id)) continue;
    nav->open(id);
    Screen* s = nav->current();
    ASSERT_NE(s, nullptr);
    // The whole name must match, capitals included. A mismatch does not stop the loop, so one run
    // reports every wrong name.
    for (auto [name, box] : named(s)) EXPECT_EQ(findByName(s, name), box) << name;
  }
}

}  // namespace
