#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "home/screen_registry.h"
#include "model/design_state.h"
#include "platform/navigator.h"
#include "platform/qt_printer.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  // Read before the application object exists: creating it needs a display.
  const sw::CommandLineAnswer answer = sw::ReadCommandLine(argc, argv, STRAKEWRIGHT_VERSION);
  if (!answer.startProgram) {
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    return answer.exitStatus;
  }

  // No display name is set: Qt would append it to every caption.
  QApplication::setApplicationName("Strakewright");
  QApplication::setOrganizationName("Osprenn");
  QApplication::setOrganizationDomain("strakewright.example");
  QApplication::setApplicationVersion(STRAKEWRIGHT_VERSION);
  QApplication::setDesktopFileName("strakewright");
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
