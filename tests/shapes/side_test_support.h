// A small bench for the topside tests: a Generic design with scripted
// services, one station record, a context and a recording surface.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "model/design_state.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"

namespace swtest {

struct SideBench {
  sw::DesignState ds;
  ScriptedServices svc;
  sw::StationSection ss;
  sw::SectionContext ctx;
  RecordingSurface surf;
  sw::SectionEnv env{ds, ss, ctx, surf};

  explicit SideBench(bool printer = false) : surf(printer) {
    sw::StartUpDesign(ds);
    svc.install(ds);
    // A Generic-like midship station.
    ss.rCenterX = 40;
    ss.rWaterlineY = 30;
    ss.rDepth = 14;
    ss.rSeamHt = 15;
    ss.rSeamWidth = 58;
    ss.rWatWid = 53;
    ss.rWaterAng = 1.2f;
    ss.rWaterAngSolved = 1.2f;
  }
};

inline std::vector<DrawOp> linesOf(const RecordingSurface& s) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : s.ops)
    if (op.kind == DrawOp::Line) out.push_back(op);
  return out;
}

inline bool isDot(const DrawOp& op) {
  return op.kind == DrawOp::Line && op.a == op.c && op.b == op.d;
}

inline bool allFinite(const RecordingSurface& s) {
  for (const DrawOp& op : s.ops)
    for (double v : {op.a, op.b, op.c, op.d, op.start, op.end})
      if (!std::isfinite(v)) return false;
  return true;
}

// Distance from (x, y) to the nearest drawn line segment.
inline double distanceToLines(const RecordingSurface& s, double x, double y) {
  double best = std::numeric_limits<double>::infinity();
  for (const DrawOp& op : s.ops) {
    if (op.kind != DrawOp::Line) continue;
    const double dx = op.c - op.a, dy = op.d - op.b;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - op.a) * dx + (y - op.b) * dy) / len2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    best = std::fmin(best, std::hypot(op.a + t * dx - x, op.b + t * dy - y));
  }
  return best;
}

}  // namespace swtest
