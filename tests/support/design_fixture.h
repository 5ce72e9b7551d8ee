// The start of most test fixtures: a design set up as the program starts it,
// with scripted services in place of message boxes, beep, clock and dialogs.
#pragma once

#include <gtest/gtest.h>

#include "model/design_state.h"
#include "support/scripted_services.h"

namespace swtest {

class DesignFixture : public ::testing::Test {
 protected:
  // A fixture with more to set up calls this first.
  void SetUp() override {
    sw::StartUpDesign(ds);
    svc.install(ds);
  }

  sw::DesignState ds;
  ScriptedServices svc;
};

}  // namespace swtest
