/*
 * Turns twip lengths into pixels through clng, taking a rectangle's size from its rounded edges:
 * left 22, width 22 gives 1 to 3, width 2.
 */
#include "platform/twips.h"

#include "model/numeric.h"

namespace sw::ui {

int twipsToPixels(int twips) { return sw::clng(static_cast<double>(twips) / kTwipsPerPixel); }

QRect twipRect(int left, int top, int width, int height) {
  const int l = twipsToPixels(left);
  const int t = twipsToPixels(top);
  const int r = twipsToPixels(left + width);
  const int b = twipsToPixels(top + height);
  return QRect(l, t, r - l, b - t);
}

}  // namespace sw::ui
