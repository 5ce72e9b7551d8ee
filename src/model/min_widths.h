// The minimum seam and keel widths as a box commits them (the plan view and
// the constraints screen): the seam width at both ends of the plan and the
// flat keel width, kept so that the seam is never narrower than the keel.
#pragma once

#include <string>

#include "model/design_state.h"

namespace sw {

// Boxes a commit shows a new value in.
enum MinWidthBoxes : unsigned {
  kMinWidthSeamBox = 1u << 0,
  kMinWidthKeelBox = 1u << 1,
};

// The seam box: empty or "." is 0; otherwise the number typed (text that
// reads as no number keeps the width), above a fifth of rMaxSeamWidth (in
// single precision) the whole part of that fifth, above 0 and below 0.1 it
// is 0.1. A keel wider than the result is lowered to it. The seam box always
// shows the stored width.
unsigned MinSeamWidthRule(DesignState& ds, const std::string& text);

// The keel box: empty or "." is 0 and the box keeps what was typed (nothing
// to show); otherwise the number typed (unreadable text keeps the width),
// above `limit` it becomes `capped`, above 0 and below 0.1 it is 0.1, and a
// narrower seam is raised to it.
unsigned MinKeelWidthRule(DesignState& ds, const std::string& text, float limit, float capped);

}  // namespace sw
