#pragma once

#include "platform/navigator.h"

namespace sw::ui {

// Registers every screen the program has.
void RegisterScreens(Navigator& nav);

}  // namespace sw::ui
