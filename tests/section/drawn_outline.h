// Measures of a recorded section drawing: distance of a point to what was
// drawn, the area of the drawn underwater section, and the total drawn
// length. Arcs and polygon arcs are taken as the true arcs the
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

// True when angle t lies on the arc op (counter-clockwise from start to end).
inline bool OnArc(const DrawOp& op, double t) {
  const double twoPi = 2 * 3.14159265358979323846;
  double rel = std::fmod(t - op.start, twoPi);
  if (rel < 0) rel += twoPi;
  return rel <= op.end - op.start + 1e-12;
}

inline double ArcDistance(DrawnPoint p, const DrawOp& op) {
  if (OnArc(op, std::atan2(-(p.y - op.b), p.x - op.a))) {
    return std::fabs(std::hypot(p.x - op.a, p.y - op.b) - op.c);
  }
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

// Heights where the vertical line at x crosses what was drawn.
inline void Crossings(const RecordingSurface& s, double x, std::vector<double>& ys) {
  ys.clear();
  for (const DrawOp& op : s.ops) {
    if (!IsStroke(op)) continue;
    if (op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) {
      const double u = x - op.a;
      if (std::fabs(u) > op.c) continue;
      const double v = std::sqrt(op.c * op.c - u * u);
      for (double y : {op.b - v, op.b + v}) {
        if (OnArc(op, std::atan2(-(y - op.b), u))) ys.push_back(y);
      }
    } else {
      const double x1 = op.a, y1 = op.b, x2 = op.c, y2 = op.d;
      if (x1 == x2) continue;
      if ((x1 <= x && x <= x2) || (x2 <= x && x <= x1)) {
        ys.push_back(y1 + (x - x1) * (y2 - y1) / (x2 - x1));
      }
    }
  }
}

// Area of a drawn underwater section over x0..x1: within the waterline
// (|x - cx| <= halfW) between the waterline and the lowest drawn line,
// outside it (a section widening downwards) between the highest and the
// lowest drawn line.
inline double SectionArea(const RecordingSurface& s, double wlY, double cx, double halfW,
                          double x0, double x1, int columns = 4000) {
  const double dx = (x1 - x0) / columns;
  double area = 0;
  std::vector<double> ys;
  for (int i = 0; i < columns; ++i) {
    const double x = x0 + (i + 0.5) * dx;
    Crossings(s, x, ys);
    if (ys.empty()) continue;
    const double lowest = *std::max_element(ys.begin(), ys.end());
    const double highest = *std::min_element(ys.begin(), ys.end());
    const double top = std::fabs(x - cx) <= halfW ? wlY : highest;
    if (lowest > top) area += (lowest - top) * dx;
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
