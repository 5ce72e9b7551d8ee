// Whether a section can be built from a station's lengths at all. A design
// file may hold any finite single, but past about 1e15 cm single arithmetic
// loses a section's small parts against its large ones (differences become
// 0, then 0/0) and its squares overflow. Such a section is not built: the
// solvers draw nothing and give the girth 0, the drawers draw nothing and
// the evaluators give 0. A hull is at most 32767 cm long, so no design a
// screen can make comes near the bound.
#pragma once

#include <cmath>
#include <initializer_list>

namespace sw {

inline constexpr double kLargestSectionLength = 1e9;  // cm

inline bool SectionLengthsFormable(std::initializer_list<float> lengths) {
  for (float v : lengths)
    if (!(std::fabs(static_cast<double>(v)) <= kLargestSectionLength)) return false;
  return true;
}

// Areas go with the square of the lengths.
inline bool SectionAreaFormable(float area) {
  return std::fabs(static_cast<double>(area)) <= kLargestSectionLength * kLargestSectionLength;
}

}  // namespace sw
