// Screen lengths: control places are given in twips (15 twips per pixel),
// as left, top, width, height.
#pragma once

#include <QRect>

namespace sw::ui {

inline constexpr int kTwipsPerPixel = 15;

// A twip length as whole pixels, half to even (lengths are never negative in
// practice; negative ones round the same way).
int twipsToPixels(int twips);

// The pixel rectangle of a twip rectangle. Edges are converted separately so
// that neighbouring controls meet exactly as they do in twips.
QRect twipRect(int left, int top, int width, int height);

}  // namespace sw::ui
