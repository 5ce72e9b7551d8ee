// Colours of the program are &HBBGGRR integers (red in the low byte).
#pragma once

#include <QColor>
#include <cstdint>

namespace sw::ui {

inline QColor fromBgr(int32_t bgr) {
  const auto v = static_cast<uint32_t>(bgr);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace sw::ui
