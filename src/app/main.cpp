#include <QApplication>

#include "model/design_state.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  sw::DesignState ds;
  sw::StartUpDesign(ds);
  return 0;
}
