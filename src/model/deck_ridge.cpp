#include "model/deck_ridge.h"

#include <algorithm>
#include <cmath>

#include "model/curves.h"
#include "model/curves_internal.h"
#include "model/numeric.h"

namespace sw {

namespace {

// Bisection steps on a Bezier piece. A piece from ordered deck points meets
// the 0.01 cm window in about 15 steps; points out of order or sharing a
// station can fold a piece back on itself, and then this ends the search.
constexpr int kMaxPieceSteps = 100;

// The deck points that can be read: the count, kept within the arrays.
int usableDeckPoints(const DesignState& ds) {
  int n = ds.iNumDeckPts;
  n = std::min(n, ds.iDeckPos.ubound());
  n = std::min(n, ds.rDeckHt.ubound());
  return std::max(n, 0);
}

// atan of a slope; 0 where two points coincide and the slope has no value.
double angleOfSlope(double rise, double run) {
  double s = rise / run;
  if (std::isnan(s)) return 0;
  return arcTangent(s);
}

float midHeight(double a, double b) { return sng((a + b) / 2); }

int16_t midStation(double a, double b) { return cint((a + b) / 2); }

float softLine(DesignState& ds, double x, int n) {
  const float bow = ds.rSeamHtBow, stern = ds.rSeamHtStern;
  ds.iDeckMidPos.clear();
  ds.rDeckMidHt.clear();
  ds.iDeckMidPos.redim(n + 1);
  ds.rDeckMidHt.redim(n + 1);

  double prevP = 0, prevH = bow;
  for (int i = 1; i <= n; ++i) {
    const double p = ds.iDeckPos[i], h = ds.rDeckHt[i];
    ds.iDeckMidPos[i] = midStation(p, prevP);
    ds.rDeckMidHt[i] = midHeight(h, prevH);
    if (std::fabs(x - ds.iDeckMidPos[i]) < 0.001) return ds.rDeckMidHt[i];
    prevP = p;
    prevH = h;
  }
  ds.iDeckMidPos[n + 1] = midStation(prevP, ds.iLength);
  ds.rDeckMidHt[n + 1] = midHeight(prevH, stern);
  if (std::fabs(x - ds.iDeckMidPos[n + 1]) < 0.001) return ds.rDeckMidHt[n + 1];

  const double m1 = ds.iDeckMidPos[1], h1 = ds.rDeckMidHt[1];
  if (x < m1) return sng(bow + (h1 - bow) * x / m1);
  const double mLast = ds.iDeckMidPos[n + 1], hLast = ds.rDeckMidHt[n + 1];
  if (x > mLast) return sng(hLast + (stern - hLast) * (x - mLast) / (ds.iLength - mLast));

  int k = n;
  for (int j = 2; j <= n + 1; ++j) {
    if (x < ds.iDeckMidPos[j]) {
      k = j - 1;
      break;
    }
  }
  const DeckPiece piece = DeckBezierPiece(ds, k);
  // The station on the piece is a double; only the stopping test is made in
  // single precision.
  double lo = 0, hi = 1;
  double u = 0.5;
  double X = piece.stationAt(u);
  for (int step = 0; step < kMaxPieceSteps; ++step) {
    if (X <= x) lo = u; else hi = u;
    u = (lo + hi) / 2;
    X = piece.stationAt(u);
    if (sng(std::fabs(X - x)) < 0.01f) break;
  }
  return sng(piece.heightAt(u));
}

}  // namespace

double DeckPiece::stationAt(double u) const {
  return curve_detail::bernsteinCubic(x, u);
}

double DeckPiece::heightAt(double u) const {
  return curve_detail::bernsteinCubic(y, u);
}

float DeckSoftStrength(int softness) {
  // Below 1 (only a design file holds that) the line is as soft as it gets.
  if (softness < 1) softness = 1;
  return sng(softness / 10.0 + 0.18);
}

void RebuildDeckMidpoints(DesignState& ds) {
  const int n = usableDeckPoints(ds);
  if (n == 0) return;
  ds.iDeckMidPos.clear();
  ds.rDeckMidHt.clear();
  ds.iDeckMidPos.redim(n + 1);
  ds.rDeckMidHt.redim(n + 1);
  double prevP = 0, prevH = ds.rSeamHtBow;
  for (int i = 1; i <= n; ++i) {
    ds.iDeckMidPos[i] = midStation(ds.iDeckPos[i], prevP);
    ds.rDeckMidHt[i] = midHeight(ds.rDeckHt[i], prevH);
    prevP = ds.iDeckPos[i];
    prevH = ds.rDeckHt[i];
  }
  ds.iDeckMidPos[n + 1] = midStation(prevP, ds.iLength);
  ds.rDeckMidHt[n + 1] = midHeight(prevH, ds.rSeamHtStern);
}

DeckPiece DeckBezierPiece(const DesignState& ds, int k) {
  const int n = usableDeckPoints(ds);
  const double pk = ds.iDeckPos.get(k), hk = ds.rDeckHt.get(k);
  const double pPrev = k == 1 ? 0.0 : ds.iDeckPos.get(k - 1);
  const double hPrev = k == 1 ? ds.rSeamHtBow : ds.rDeckHt.get(k - 1);
  const double pNext = k >= n ? static_cast<double>(ds.iLength) : ds.iDeckPos.get(k + 1);
  const double hNext = k >= n ? ds.rSeamHtStern : ds.rDeckHt.get(k + 1);
  const double M0 = ds.iDeckMidPos.get(k), H0 = ds.rDeckMidHt.get(k);
  const double M3 = ds.iDeckMidPos.get(k + 1), H3 = ds.rDeckMidHt.get(k + 1);
  const double f = DeckSoftStrength(ds.iDeckSoft);

  const double a1 = angleOfSlope(hk - hPrev, pk - pPrev);
  const double a2 = angleOfSlope(hk - hNext, pNext - pk);

  const double v = (pk - M0) / cosine(a1);
  const double w = std::fabs(a1) < 0.001 ? v : std::fabs((hk - H0) / sine(a1));
  const double d1 = v < w ? v : w;
  const double B = std::fabs((M3 - pk) / cosine(a2));
  const double C = std::fabs(a2) < 0.001 ? B : std::fabs((H3 - hk) / sine(a2));
  const double d2 = B < C ? B : C;

  DeckPiece piece;
  piece.x[0] = M0;
  piece.y[0] = H0;
  piece.x[1] = M0 + f * d1 * cosine(a1);
  piece.y[1] = H0 + f * d1 * sine(a1);
  piece.x[2] = M3 - f * d2 * cosine(a2);
  piece.y[2] = H3 + f * d2 * sine(a2);
  piece.x[3] = M3;
  piece.y[3] = H3;
  return piece;
}

float rDeckHeightAtPoint(DesignState& ds, float position) {
  const double x = position;
  if (position <= 0.0001f) return ds.rSeamHtBow;
  if (position >= sng(ds.iLength - 0.0001)) return ds.rSeamHtStern;
  const int n = usableDeckPoints(ds);
  if (n == 0) return sng(ds.rSeamHtBow + (static_cast<double>(ds.rSeamHtStern) - ds.rSeamHtBow) * x / ds.iLength);
  if (ds.iDeckSoft >= 10) {
    // Softness above 10 (only a design file holds it) is the straightest line.
    double prevP = 0, prevH = ds.rSeamHtBow;
    double nextP = ds.iLength, nextH = ds.rSeamHtStern;
    for (int i = 1; i <= n; ++i) {
      if (ds.iDeckPos[i] >= x) {
        nextP = ds.iDeckPos[i];
        nextH = ds.rDeckHt[i];
        break;
      }
      prevP = ds.iDeckPos[i];
      prevH = ds.rDeckHt[i];
    }
    return sng(prevH + (x - prevP) * (nextH - prevH) / (nextP - prevP));
  }
  return softLine(ds, x, n);
}

}  // namespace sw
