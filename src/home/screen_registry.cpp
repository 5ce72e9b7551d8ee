#include "home/screen_registry.h"

#include "home/frmHome.h"

namespace sw::ui {

void RegisterScreens(Navigator& nav) {
  nav.registerScreen(ScreenId::Home, [](Navigator& n, DesignState& ds) { return new frmHome(n, ds); });
}

}  // namespace sw::ui
