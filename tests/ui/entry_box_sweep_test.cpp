// Every entry box of every screen fed the texts a careless or hostile
// designer types, each committed with Tab through the real widgets. After
// each commit no readout and no value of the design may be NaN or an
// infinity and the screen must still take keys; once the screen is left,
// every station must lie inside the hull.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "model/design_file.h"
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

using sw::ui::CommandButton;
using sw::ui::EntryBox;
using sw::ui::Navigator;
using sw::ui::Screen;
using sw::ui::ScreenId;

namespace {

const char* const kHostileTexts[] = {"", "0", "-1", "99999", "9e99", ".", "1.2.3", "1e-45"};

template <class T>
T* as(Navigator& nav) {
  return dynamic_cast<T*>(nav.current());
}

void click(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton);
  QApplication::processEvents();
}

// One row per screen: its name, how to open it from the home screen, its
// entry boxes, and how to leave it by a departure that runs its leaving
// checks.
//
// To add a screen: append a row. `open` starts on the home screen and ends
// with the screen current (through the buttons a designer clicks); `boxes`
// lists every EntryBox the screen shows; `leave` clicks the screen's own
// button to another working screen where it has one (the side view, for
// one, runs its location rules only then), else its "Home" or "Return".
struct ScreenRow {
  const char* name;
  std::function<void(Navigator&)> open;
  std::function<std::vector<EntryBox*>(Navigator&)> boxes;
  std::function<void(Navigator&)> leave;
};

const std::vector<ScreenRow>& ScreenRows() {
  using namespace sw::ui;
  static const std::vector<ScreenRow> rows = {
      {"Home",
       [](Navigator& n) { click(as<frmHome>(n)->lblTitle); },  // shows the hump-dent boxes
       [](Navigator& n) {
         auto* s = as<frmHome>(n);
         return std::vector<EntryBox*>{s->txtStartHump, s->txtEndHump};
       },
       [](Navigator& n) { click(as<frmHome>(n)->cmdCurveAreas); }},
      {"Curve of Areas", [](Navigator& n) { click(as<frmHome>(n)->cmdCurveAreas); },
       [](Navigator& n) {
         auto* s = as<frmCurveAreas>(n);
         return std::vector<EntryBox*>{s->Entry,  s->Leave,     s->txtLength, s->txtLocMaxArea,
                                       s->txtMaxArea, s->txtAb, s->txtAmb,    s->txtAms,
                                       s->txtAs,  s->txtLocLine, s->txtGrid,  s->txtDisplacement};
       },
       [](Navigator& n) { click(as<frmCurveAreas>(n)->cmdCurveAreasXS); }},
      {"Birdview", [](Navigator& n) { click(as<frmHome>(n)->cmdBirdView); },
       [](Navigator& n) {
         auto* s = as<frmBird>(n);
         return std::vector<EntryBox*>{
             s->txtLocLine, s->txtLength, s->txtMaxW, s->txtMaxSeamWidthLoc, s->Entry,
             s->Leave,      s->txtMaxWatWidth, s->txtMaxWatLoc, s->txtMinSeamWid, s->txtMinKeel,
             s->txtPb,      s->txtPmb,  s->txtPms, s->txtPs,  s->txtWb,  s->txtWmb,
             s->txtWms,     s->txtWs,   s->txtLocHalfAngMea, s->txtLocHalfAngMeaLeave};
       },
       [](Navigator& n) { click(as<frmBird>(n)->CmdBirdXS); }},
      {"Sideview", [](Navigator& n) { click(as<frmHome>(n)->cmdSideview); },
       [](Navigator& n) {
         auto* s = as<frmSide>(n);
         return std::vector<EntryBox*>{
             s->txtLength, s->txtEnter,       s->txtLeave,     s->txtBowSeamHt, s->txtLowSeamHt,
             s->txtSternSeamHt, s->txtLowSeamLoc, s->txtWaterline, s->txtMaxDepthLoc, s->txtSb,
             s->txtSmb,    s->txtSms,         s->txtSs,        s->txtRb,        s->txtRmb,
             s->txtRms,    s->txtRs,          s->txtLocLine};
       },
       [](Navigator& n) { click(as<frmSide>(n)->CmdSideXS); }},
      {"Cross Section", [](Navigator& n) { click(as<frmHome>(n)->cmdCrossSec); },
       [](Navigator& n) {
         auto* s = as<frmCrossSec>(n);
         return std::vector<EntryBox*>{s->txtStart,  s->txtStop,     s->txtSkip,
                                       s->txtAllWet, s->txtPosition, s->txtWaterline};
       },
       [](Navigator& n) { click(as<frmCrossSec>(n)->cmdHome); }},
      {"Wetted Surface",
       [](Navigator& n) {
         click(as<frmHome>(n)->cmdCrossSec);
         click(as<frmCrossSec>(n)->cmdWetSur);
       },
       [](Navigator& n) { return std::vector<EntryBox*>{as<frmWetSur>(n)->txtLocLine}; },
       [](Navigator& n) { click(as<frmWetSur>(n)->cmdReturn); }},
      {"Constraints",
       [](Navigator& n) {
         click(as<frmHome>(n)->cmdCrossSec);
         click(as<frmCrossSec>(n)->cmdConstrain);
       },
       [](Navigator& n) {
         auto* s = as<frmConstraints>(n);
         return std::vector<EntryBox*>{s->txtMinSeamWid, s->txtMinKeel, s->txtMaxWat, s->txtMaxKeel,
                                       s->txtAreaTooSmallForWatAng};
       },
       [](Navigator& n) { click(as<frmConstraints>(n)->cmdReturn); }},
      {"Drag Spreadsheet",
       [](Navigator& n) {
         click(as<frmHome>(n)->cmdCrossSec);
         click(as<frmCrossSec>(n)->cmdDrag);
       },
       [](Navigator& n) { return std::vector<EntryBox*>{as<frmDrag>(n)->txtGlue}; },
       [](Navigator& n) { click(as<frmDrag>(n)->cmdReturn); }},
      {"Hatches", [](Navigator& n) { click(as<frmHome>(n)->cmdHatch); },
       [](Navigator& n) {
         auto* s = as<frmHatch>(n);
         return std::vector<EntryBox*>{s->txtDia1, s->txtDia2, s->txtDia3, s->txtPos1,
                                       s->txtPos2, s->txtPos3, s->txtHt1,  s->txtHt2,
                                       s->txtHt3,  s->txtAng1, s->txtAng2, s->txtAng3};
       },
       [](Navigator& n) { click(as<frmHatch>(n)->cmdReturn); }},
      {"Print Plans", [](Navigator& n) { click(as<frmHome>(n)->cmdPrint); },
       [](Navigator& n) {
         auto* s = as<frmPrint>(n);
         return std::vector<EntryBox*>{s->txtStart, s->txtStop, s->txtSkip, s->txtScale,
                                       s->txtGridSize};
       },
       [](Navigator& n) { click(as<frmPrint>(n)->cmdHome); }},
  };
  return rows;
}

bool showsNonNumber(const std::string& text) {
  std::string bare;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    else if (!quoted) bare.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return bare.find("nan") != std::string::npos || bare.find("inf") != std::string::npos;
}

class EntryBoxSweep : public swtest::ScreenFixture, public ::testing::WithParamInterface<size_t> {
 protected:
  // What is wrong after a commit, or "".
  std::string afterCommit(Screen* screen, EntryBox* box) {
    if (nav->current() != screen) return "the screen was left";
    if (showsNonNumber(sw::DesignFileText(ds))) return "the design holds a non-number";
    for (float v : {ds.rCenterOfBuoyancy, ds.rATSBowAngle, ds.rATSSternAngle, ds.rMaxWetGirth,
                    ds.rWetSurface})
      if (!std::isfinite(v)) return "a derived value is not a number";
    for (const QLabel* l : screen->findChildren<QLabel*>())
      if (l->isVisibleTo(screen) && showsNonNumber(l->text().toStdString()))
        return "label shows \"" + l->text().toStdString() + "\"";
    for (const QLineEdit* e : screen->findChildren<QLineEdit*>())
      if (e->isVisibleTo(screen) && showsNonNumber(e->text().toStdString()))
        return "box shows \"" + e->text().toStdString() + "\"";
    // Still answering: no window left open over it, the screen and the box
    // enabled, the box able to take the focus again.
    QApplication::processEvents();
    if (QApplication::activeModalWidget()) return "a modal window stays open";
    if (!screen->isVisible() || !screen->isEnabled() || !box->isEnabled())
      return "the screen stopped answering";
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!box->hasFocus()) return "the box no longer takes the focus";
    return {};
  }
};

TEST_P(EntryBoxSweep, HostileTextsKeepTheDesignSound) {
  const ScreenRow& row = ScreenRows()[GetParam()];
  SCOPED_TRACE(row.name);
  nav->open(ScreenId::Home);
  QApplication::processEvents();
  row.open(*nav);
  Screen* screen = nav->current();
  ASSERT_NE(screen, nullptr);
  const std::vector<EntryBox*> boxes = row.boxes(*nav);
  int swept = 0;
  for (EntryBox* box : boxes) {
    ASSERT_NE(box, nullptr);
    // A box the screen hides or disables until an option is chosen takes
    // no keys; the screen's own tests choose the option.
    if (!box->isEnabled() || !box->isVisibleTo(screen)) continue;
    ++swept;
    for (const char* t : kHostileTexts) {
      typeAndLeave(box, t);
      const std::string wrong = afterCommit(screen, box);
      ASSERT_EQ(wrong, "") << box->objectName().toStdString() << " after \"" << t << "\"";
    }
    leave(box);
  }
  EXPECT_GT(swept, 0);
  row.leave(*nav);
  QApplication::processEvents();
  EXPECT_NE(nav->current(), screen);
  EXPECT_LE(ds.iLeave, ds.iLength - 1);
  EXPECT_LE(ds.iEnter, ds.iLeave - 10);
  EXPECT_LT(ds.iEnter, ds.rLocMaxArea);
  EXPECT_LT(ds.rLocMaxArea, ds.iLeave);
}

INSTANTIATE_TEST_SUITE_P(Screens, EntryBoxSweep, ::testing::Range<size_t>(0, ScreenRows().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                           std::string n = ScreenRows()[i.param].name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
