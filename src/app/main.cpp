#include <QApplication>

#include "home/screen_registry.h"
#include "model/design_state.h"
#include "platform/navigator.h"
#include "platform/qt_printer.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Screens are closed by navigation; the program ends only when the home
  // screen closes after its question.
  QApplication::setQuitOnLastWindowClosed(false);

  sw::DesignState ds;
  sw::ui::QtServices services;
  services.install(ds);
  // The system printer, or PDF files in the current directory without one.
  sw::ui::QtPrinter printer(ds);
  ds.services.printer = &printer;
  sw::StartUpDesign(ds);

  sw::ui::Navigator nav(ds);
  sw::ui::RegisterScreens(nav);
  nav.open(sw::ui::ScreenId::Home);
  return app.exec();
}
