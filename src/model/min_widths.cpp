#include "model/min_widths.h"

#include <algorithm>

#include "model/numeric.h"

namespace sw {

namespace {

constexpr float kSmallestWidth = 0.1f;
// Within the range of a width box of any length, and finite as a single.
constexpr double kWidest = 1e9;

bool blankWidth(const std::string& text) { return text.empty() || text == "."; }

// The number typed, or `current` for text that reads as no number.
float typedWidth(const std::string& text, float current) {
  double v = 0;
  if (!parseNumber(text, v)) return current;
  return sng(std::clamp(v, -kWidest, kWidest));
}

float atLeastSmallest(float w) { return w > 0 && w < kSmallestWidth ? kSmallestWidth : w; }

}  // namespace

unsigned MinSeamWidthRule(DesignState& ds, const std::string& text) {
  unsigned shown = kMinWidthSeamBox;
  if (blankWidth(text)) {
    ds.rMinSeamWidth = 0;
  } else {
    float w = typedWidth(text, ds.rMinSeamWidth);
    const float fifth = sng(ds.rMaxSeamWidth / 5.0);
    if (w > fifth) w = sng(vbInt(fifth));
    ds.rMinSeamWidth = atLeastSmallest(w);
  }
  if (ds.rMinSeamWidth < ds.rMinKeelWidth) {
    ds.rMinKeelWidth = ds.rMinSeamWidth;
    shown |= kMinWidthKeelBox;
  }
  return shown;
}

unsigned MinKeelWidthRule(DesignState& ds, const std::string& text, float limit, float capped) {
  if (blankWidth(text)) {
    ds.rMinKeelWidth = 0;
    return 0;
  }
  unsigned shown = kMinWidthKeelBox;
  float w = typedWidth(text, ds.rMinKeelWidth);
  if (w > limit) w = capped;
  ds.rMinKeelWidth = atLeastSmallest(w);
  if (ds.rMinSeamWidth < ds.rMinKeelWidth) {
    ds.rMinSeamWidth = ds.rMinKeelWidth;
    shown |= kMinWidthSeamBox;
  }
  return shown;
}

}  // namespace sw
