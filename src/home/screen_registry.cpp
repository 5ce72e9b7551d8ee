/*
 * Ties the screen ids used for navigation to the form classes behind them by handing the navigator
 * one factory for each id, so code that opens a screen needs only its id.
 */
#include "home/screen_registry.h"

#include "home/frmHome.h"
#include "plans/screens/frmPrint.h"
#include "workbench/screens/frmConstraints.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmDrag.h"
#include "workbench/screens/frmWetSur.h"
#include "views/screens/frmBird.h"
#include "views/screens/frmCurveAreas.h"
#include "views/screens/frmHatch.h"
#include "views/screens/frmSide.h"

namespace sw::ui {

// Call this before the first open: the home screen's constructor asks the navigator which screens
// it has and disables the buttons of those it lacks.
void RegisterScreens(Navigator& nav) {
  // The factories capture nothing: each call builds a new form on the heap, working on the
  // navigator and design passed in.
  nav.registerScreen(ScreenId::Home, [](Navigator& n, DesignState& ds) { return new frmHome(n, ds); });
  nav.registerScreen(ScreenId::Print, [](Navigator& n, DesignState& ds) { return new frmPrint(n, ds); });
  nav.registerScreen(ScreenId::CrossSec, [](Navigator& n, DesignState& ds) { return new frmCrossSec(n, ds); });
  nav.registerScreen(ScreenId::Constraints,
                     [](Navigator& n, DesignState& ds) { return new frmConstraints(n, ds); });
  nav.registerScreen(ScreenId::Drag, [](Navigator& n, DesignState& ds) { return new frmDrag(n, ds); });
  nav.registerScreen(ScreenId::WetSur, [](Navigator& n, DesignState& ds) { return new frmWetSur(n, ds); });
  nav.registerScreen(ScreenId::CurveAreas, [](Navigator& n, DesignState& ds) { return new frmCurveAreas(n, ds); });
  nav.registerScreen(ScreenId::Hatch, [](Navigator& n, DesignState& ds) { return new frmHatch(n, ds); });
  nav.registerScreen(ScreenId::Bird, [](Navigator& n, DesignState& ds) { return new frmBird(n, ds); });
  nav.registerScreen(ScreenId::Side, [](Navigator& n, DesignState& ds) { return new frmSide(n, ds); });
}

}  // namespace sw::ui
