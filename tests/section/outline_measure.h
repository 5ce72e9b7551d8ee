// Measurements of a recorded underwater outline drawn about the centre line
// x = kCx with the waterline at y = kWlY: the left half as one path, its
// area and length, the mirror check and the tangent at an end point.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "support/recording_surface.h"

namespace swtest::outline {

inline constexpr double kCx = 100, kWlY = 40;

using Pt = std::pair<double, double>;

// One stroke of the drawing as a polyline.
struct Stroke {
  std::vector<Pt> pts;
  int colour = 0;
};

// Every stroke of a recording; arcs and polygon arcs sampled finely.
inline std::vector<Stroke> Strokes(const RecordingSurface& s) {
  std::vector<Stroke> out;
  for (const DrawOp& op : s.ops) {
    Stroke st;
    st.colour = op.colour;
    if (op.kind == DrawOp::Line || op.kind == DrawOp::LineTo) {
      st.pts = {{op.a, op.b}, {op.c, op.d}};
    } else if (op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) {
      const int n = 2048;
      for (int i = 0; i <= n; ++i) {
        double t = op.start + (op.end - op.start) * i / n;
        st.pts.push_back({op.a + op.c * std::cos(t), op.b - op.c * std::sin(t)});
      }
    } else {
      continue;
    }
    out.push_back(st);
  }
  return out;
}

inline double Dist(Pt p, Pt q) { return std::hypot(p.first - q.first, p.second - q.second); }

// The left half of the drawn outline as one path from the waterline point
// to the centre line at keel depth (strokes clipped at the centre line),
// or an empty path when the strokes do not join up.
inline std::vector<Pt> LeftPath(const RecordingSurface& s, double W, double d) {
  std::vector<Stroke> left;
  for (Stroke st : Strokes(s)) {
    if (st.pts.size() == 2) {
      Pt p = st.pts[0], q = st.pts[1];
      if (Dist(p, q) < 1e-9) continue;
      bool pl = p.first <= kCx + 1e-6, ql = q.first <= kCx + 1e-6;
      if (!pl && !ql) continue;
      if (pl != ql) {  // crosses the centre line: keep the left part
        Pt& out = pl ? q : p;
        const Pt& in = pl ? p : q;
        double t = (kCx - in.first) / (out.first - in.first);
        out = {kCx, in.second + t * (out.second - in.second)};
      }
      st.pts = {p, q};
      left.push_back(st);
    } else {
      double mean = 0;
      for (const Pt& p : st.pts) mean += p.first;
      mean /= st.pts.size();
      if (mean < kCx) left.push_back(st);
    }
  }
  std::vector<Pt> path{{kCx - W / 2, kWlY}};
  std::vector<bool> used(left.size(), false);
  const Pt end{kCx, kWlY + d};
  for (int guard = 0; guard < 200; ++guard) {
    if (Dist(path.back(), end) < 1e-3) return path;
    bool found = false;
    for (size_t i = 0; i < left.size() && !found; ++i) {
      if (used[i]) continue;
      const auto& pts = left[i].pts;
      if (Dist(pts.front(), path.back()) < 0.01) {
        path.insert(path.end(), pts.begin() + 1, pts.end());
        found = true;
      } else if (Dist(pts.back(), path.back()) < 0.01) {
        path.insert(path.end(), pts.rbegin() + 1, pts.rend());
        found = true;
      }
      if (found) used[i] = true;
    }
    if (!found) return {};
  }
  return {};
}

// Area between the left path, the centre line and the waterline.
inline double LeftArea(const std::vector<Pt>& path) {
  std::vector<Pt> poly = path;
  poly.push_back({kCx, kWlY});
  double a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Pt& p = poly[i];
    const Pt& q = poly[(i + 1) % poly.size()];
    a += p.first * q.second - q.first * p.second;
  }
  return std::fabs(a) / 2;
}

inline double PathLength(const std::vector<Pt>& path) {
  double l = 0;
  for (size_t i = 1; i < path.size(); ++i) l += Dist(path[i - 1], path[i]);
  return l;
}

// True when every drawn stroke has its mirror image about the centre line.
inline bool Mirrored(const RecordingSurface& s) {
  auto near = [](double x, double y) { return std::fabs(x - y) < 2e-4; };
  auto sameAngle = [](double x, double y) {
    double d = std::fmod(std::fabs(x - y), 2 * 3.14159265358979);
    return d < 2e-4 || 2 * 3.14159265358979 - d < 2e-4;
  };
  for (const DrawOp& op : s.ops) {
    bool found = false;
    for (const DrawOp& m : s.ops) {
      if (op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) {
        if (m.kind != DrawOp::Arc && m.kind != DrawOp::Polygon) continue;
        found = near(m.a, 2 * kCx - op.a) && near(m.b, op.b) && near(m.c, op.c) &&
                sameAngle(m.start, 3.14159265358979 - op.end) &&
                sameAngle(m.end, 3.14159265358979 - op.start);
      } else if (op.kind == DrawOp::Line || op.kind == DrawOp::LineTo) {
        if (m.kind != DrawOp::Line && m.kind != DrawOp::LineTo) continue;
        bool same = near(m.a, 2 * kCx - op.a) && near(m.b, op.b) && near(m.c, 2 * kCx - op.c) &&
                    near(m.d, op.d);
        bool reversed = near(m.c, 2 * kCx - op.a) && near(m.d, op.b) &&
                        near(m.a, 2 * kCx - op.c) && near(m.b, op.d);
        found = same || reversed;
      } else {
        found = true;
      }
      if (found) break;
    }
    if (!found) return false;
  }
  return true;
}

// Angle from the horizontal of the left outline's tangent at its end point
// P, from the stroke of the left half that ends there; -1 when none does.
inline double TangentAt(const RecordingSurface& s, Pt P) {
  for (const DrawOp& op : s.ops) {
    if (op.kind == DrawOp::Line || op.kind == DrawOp::LineTo) {
      Pt p{op.a, op.b}, q{op.c, op.d};
      if (Dist(p, q) < 1e-9) continue;
      if (Dist(q, P) < 0.01) std::swap(p, q);
      if (Dist(p, P) >= 0.01 || q.first > kCx + 1e-6) continue;
      return std::atan2(std::fabs(q.second - p.second), std::fabs(q.first - p.first));
    }
    if (op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) {
      for (double t : {op.start, op.end}) {
        Pt e{op.a + op.c * std::cos(t), op.b - op.c * std::sin(t)};
        if (Dist(e, P) >= 0.01) continue;
        double mid = (op.start + op.end) / 2;
        if (op.a + op.c * std::cos(mid) > kCx) continue;  // right half
        return std::atan2(std::fabs(e.first - op.a), std::fabs(e.second - op.b));
      }
    }
  }
  return -1;
}

}  // namespace swtest::outline
