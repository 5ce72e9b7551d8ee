// A started design with the print screen's values as it opens them, and the
// selection of stations set directly.
#pragma once

#include <cstdint>

#include "plans/print_plans.h"
#include "support/design_fixture.h"

namespace swtest {

class PrintFixture : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    sw::OpenPrintScreen(ds, ps);
  }
  void select(int16_t start, int16_t stop, int16_t skip) {
    ps.iStart = start;
    ps.iStop = stop;
    ps.iSkip = skip;
  }

  sw::PrintScreenState ps;
};

}  // namespace swtest
