// Measures of a recorded section drawing: distance of a point to what was
// drawn, the area between the waterline and the lowest drawn line, and the
// total drawn length. Arcs and polygon arcs are taken as the true arcs the
// solvers asked for.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "support/recording_surface.h"

namespace swtest {

struct DrawnPoint {
  double x = 0, y = 0;
};

inline double SegmentDistance(DrawnPoint p, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - x1) * dx + (p.y - y1) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (x1 + t * dx), p.y - (y1 + t * dy));
}

// Point of an arc op at angle t (y grows downwards, angles counter-clockwise).
inline DrawnPoint ArcPoint(const DrawOp& op, double t) {
  return {op.a + op.c * std::cos(t), op.b - op.c * std::sin(t)};
}

inline double ArcDistance(DrawnPoint p, const DrawOp& op) {
  const double twoPi = 2 * 3.14159265358979323846;
  double t = std::atan2(-(p.y - op.b), p.x - op.a);
  double span = op.end - op.start;
  double rel = std::fmod(t - op.start, twoPi);
  if (rel < 0) rel += twoPi;
  if (span >= 0 && rel <= span) return std::fabs(std::hypot(p.x - op.a, p.y - op.b) - op.c);
  DrawnPoint s = ArcPoint(op, op.start), e = ArcPoint(op, op.end);
  return std::min(std::hypot(p.x - s.x, p.y - s.y), std::hypot(p.x - e.x, p.y - e.y));
}

inline bool IsStroke(const DrawOp& op) {
  return op.kind == DrawOp::Line || op.kind == DrawOp::LineTo || op.kind == DrawOp::Arc ||
         op.kind == DrawOp::Polygon;
}

// Distance from p to the nearest drawn line or arc.
inline double DistanceToDrawing(const RecordingSurface& s, DrawnPoint p) {
  double best = std::numeric_limits<double>::infinity();
  for (const DrawOp& op : s.ops) {
    if (!IsStroke(op)) continue;
    if (op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) {
      best = std::min(best, ArcDistance(p, op));
    } else {
      best = std::min(best, SegmentDistance(p, op.a, op.b, op.c, op.d));
    }
  }
  return best;
}

// The drawing as short straight segments (arcs finely divided).
inline std::vector<std::vector<DrawnPoint>> DrawnPolylines(const RecordingSurface& s) {
  std::vector<std::vector<DrawnPoint>> out;
  for (const DrawOp& op : s.ops) {
    if (!IsStroke(op)) continue;
    std::vector<DrawnPoint> pl;
    if (op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) {
      const int n = 4096;
      for (int i = 0; i <= n; ++i) pl.push_back(ArcPoint(op, op.start + (op.end - op.start) * i / n));
    } else {
      pl = {{op.a, op.b}, {op.c, op.d}};
    }
    out.push_back(pl);
  }
  return out;
}

// Area between the waterline and the lowest drawn line, over x0..x1: the
// area of a section whose outline is a graph over x.
inline double AreaUnderWaterline(const RecordingSurface& s, double wlY, double x0, double x1,
                                 int columns = 4000) {
  const auto lines = DrawnPolylines(s);
  const double dx = (x1 - x0) / columns;
  double area = 0;
  for (int i = 0; i < columns; ++i) {
    const double x = x0 + (i + 0.5) * dx;
    double lowest = wlY;
    for (const auto& pl : lines) {
      for (size_t j = 1; j < pl.size(); ++j) {
        const DrawnPoint p = pl[j - 1], q = pl[j];
        if ((p.x <= x && x <= q.x) || (q.x <= x && x <= p.x)) {
          if (p.x == q.x) continue;
          lowest = std::max(lowest, p.y + (x - p.x) * (q.y - p.y) / (q.x - p.x));
        }
      }
    }
    area += (lowest - wlY) * dx;
  }
  return area;
}

// Total length of everything drawn.
inline double DrawnLength(const RecordingSurface& s) {
  double len = 0;
  for (const DrawOp& op : s.ops) {
    if (!IsStroke(op)) continue;
    if (op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) {
      len += op.c * std::fabs(op.end - op.start);
    } else {
      len += std::hypot(op.c - op.a, op.d - op.b);
    }
  }
  return len;
}

}  // namespace swtest
