// Every entry box, list, combo and bar of every screen carries a name from
// its caption, so a screen reader says what it is and a driver finds it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <string>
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

const ScreenId kScreens[] = {ScreenId::Home,     ScreenId::CurveAreas, ScreenId::Bird,        ScreenId::Side,
                             ScreenId::CrossSec, ScreenId::Hatch,      ScreenId::Print,       ScreenId::Constraints,
                             ScreenId::WetSur,   ScreenId::Drag};

// The screen's own entry boxes, lists, combos and bars (not the parts of a
// list or combo).
std::vector<QWidget*> boxesOf(QWidget* screen) {
  std::vector<QWidget*> out;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    const bool box = qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) ||
                     qobject_cast<sw::ui::ScrollBar*>(w) || qobject_cast<QComboBox*>(w);
    if (box && !qobject_cast<QComboBox*>(w->parentWidget())) out.push_back(w);
  }
  return out;
}

// The box a driver finds by its name: the one box of the screen so named.
QWidget* findByName(QWidget* screen, const QString& name) {
  QWidget* found = nullptr;
  for (QWidget* w : boxesOf(screen))
    if (w->accessibleName() == name) {
      if (found) return nullptr;
      found = w;
    }
  return found;
}

class AccessibleNames : public swtest::ScreenFixture {};

TEST_F(AccessibleNames, EveryBoxOfEveryScreenIsFoundByItsName) {
  for (ScreenId id : kScreens) {
    if (!nav->has(id)) continue;
    nav->open(id);
    QWidget* s = nav->current();
    ASSERT_NE(s, nullptr);
    const std::string screen = s->metaObject()->className();
    const std::vector<QWidget*> boxes = boxesOf(s);
    EXPECT_FALSE(boxes.empty()) << screen;
    for (QWidget* w : boxes) {
      const QString name = w->accessibleName();
      const QRect at(w->mapTo(s, QPoint(0, 0)) * 15, w->size() * 15);
      EXPECT_FALSE(name.isEmpty()) << screen << ": the box at " << at.x() << ", " << at.y() << " has no name";
      if (!name.isEmpty())
        EXPECT_EQ(findByName(s, name), w) << screen << ": \"" << name.toStdString() << "\" names more than one box";
    }
  }
}

TEST_F(AccessibleNames, NamesComeFromTheCaptions) {
  struct Case {
    ScreenId screen;
    const char* name;
    std::function<QWidget*(sw::ui::Screen*)> box;
  };
  using namespace sw::ui;
  const Case cases[] = {
      {ScreenId::Side, "Length", [](Screen* s) { return static_cast<frmSide*>(s)->txtLength; }},
      {ScreenId::Side, "Bow Seam Ht", [](Screen* s) { return static_cast<frmSide*>(s)->txtBowSeamHt; }},
      {ScreenId::Side, "Low Seam Ht", [](Screen* s) { return static_cast<frmSide*>(s)->txtLowSeamHt; }},
      {ScreenId::Side, "MidStern Rocker", [](Screen* s) { return static_cast<frmSide*>(s)->txtRms; }},
      {ScreenId::Side, "Deck Heights", [](Screen* s) { return static_cast<frmSide*>(s)->lstDeck; }},
      {ScreenId::Bird, "Bow Waterline", [](Screen* s) { return static_cast<frmBird*>(s)->txtWb; }},
      {ScreenId::Bird, "Loc of Max Seam Width",
       [](Screen* s) { return static_cast<frmBird*>(s)->txtMaxSeamWidthLoc; }},
      {ScreenId::CurveAreas, "Stern", [](Screen* s) { return static_cast<frmCurveAreas*>(s)->txtAs; }},
      {ScreenId::CrossSec, "Start", [](Screen* s) { return static_cast<frmCrossSec*>(s)->txtStart; }},
      {ScreenId::CrossSec, "Side", [](Screen* s) { return static_cast<frmCrossSec*>(s)->cmboSide; }},
      {ScreenId::Print, "Skip", [](Screen* s) { return static_cast<frmPrint*>(s)->txtSkip; }},
      {ScreenId::Constraints, "Max Water Angle",
       [](Screen* s) { return static_cast<frmConstraints*>(s)->txtMaxWat; }},
      {ScreenId::WetSur, "Location Line", [](Screen* s) { return static_cast<frmWetSur*>(s)->txtLocLine; }},
      {ScreenId::Drag, "Half Angle of Exit (lx)",
       [](Screen* s) { return static_cast<frmDrag*>(s)->txtHalfAngleEntryLeave; }},
      {ScreenId::Home, "End Hump Dent", [](Screen* s) { return static_cast<frmHome*>(s)->txtEndHump; }},
  };
  for (const Case& c : cases) {
    if (!nav->has(c.screen)) continue;
    nav->open(c.screen);
    Screen* s = nav->current();
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(findByName(s, c.name), c.box(s)) << c.name;
  }
}

}  // namespace
