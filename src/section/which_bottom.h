// Display texts of the underwater case codes and the case-label text.
#pragma once

#include <cstdint>
#include <string>

#include "section/section_context.h"

namespace sw {

// The display text of a case code, "" for -4, -2 and codes outside -5..13.
// Code 12 reads "12 Perfect quadrangle" under angle limits and
// "12 Perfect rectangle" without.
std::string WhichBottomDisplayText(int16_t code, bool angleLimits);

// The case label's current text, a blank and the code's display text (angle
// limit form); "" for a code without text. Changes nothing.
std::string sWhichBottomText(const SectionContext& ctx, int16_t code);

}  // namespace sw
