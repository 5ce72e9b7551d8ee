// The underwater values of every whole-centimetre station of a design from
// the entry to the exit, computed once so that the benchmarks time only the
// work they name.
#pragma once

#include <vector>

#include "model/curves.h"
#include "model/design_state.h"

namespace swbench {

struct Station {
  float W, d, A;  // waterline width, depth, area
};

inline std::vector<Station> WaterlineStations(sw::DesignState& ds) {
  std::vector<Station> st;
  for (int p = ds.iEnter; p <= ds.iLeave; ++p) {
    const float pos = static_cast<float>(p);
    st.push_back({2 * sw::rWaterlineHalfWidthAtPoint(ds, pos), sw::rDepthAtPoint(ds, pos),
                  sw::rAreaAtPoint(ds, pos)});
  }
  return st;
}

}  // namespace swbench
