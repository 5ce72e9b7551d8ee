#include "section/classifiers.h"

#include <cmath>

#include "model/numeric.h"
#include "section/geometry.h"
#include "section/quad.h"

namespace sw {

namespace {

// The band scale shared by both classifiers: the first threshold above the
// half area gives the code. Each threshold is summed in double and rounded to
// single once, before the (strict) comparison; the reference areas of the
// upper bands come in unrounded where they are sums themselves (T + C, w d).
int16_t band(float a, float T, float K, float C, float tol, double diag, double rsp, double full) {
  const double t = T, k = K, c = C, e = tol;
  const double limits[12] = {t - k - e,    t - k + e,    t - c - e,    t - c + e,
                             t - e,        t + e,        diag - e,     diag + e,
                             rsp - e,      rsp + e,      full - e,     full + e};
  for (int i = 0; i < 12; ++i) {
    if (sng(limits[i]) > a) return static_cast<int16_t>(i + 1);
  }
  return wbAreaTooLarge;
}

}  // namespace

int16_t iWhichBottom(float W, float d, float A, float k) {
  if (A <= 0) return wbNoArea;
  float a, w;
  if (k != 0) {
    a = sng((static_cast<double>(A) - static_cast<double>(k) * d) / 2);
    w = sng((static_cast<double>(W) - k) / 2);
  } else {
    a = sng(A / 2.0);
    w = sng(W / 2.0);
  }
  const float T = sng(static_cast<double>(w) * d / 2);
  const float tol = sng(0.001 * w * d);
  const float K = rCornerCurveArea(w, d);
  const float C = rDiagonalCurveArea(w, d);
  if (a == 0) return wbNoArea;
  if (a < tol) return wbNoArea;
  return band(a, T, K, C, tol, static_cast<double>(T) + C, static_cast<double>(T) + K,
              static_cast<double>(w) * d);
}

int16_t vWhichBottomConstrained(DesignState& ds, float W, float d, float A, float k,
                                float& waterAngle, float& keelAngle) {
  const float tol = sng(0.001 * A);
  if (A <= tol) return wbNoArea;
  if (k > 0 && sng(static_cast<double>(k) * d - tol) > A) return wbKeelAreaTooLarge;
  if (k > 0 && sng(static_cast<double>(k) * d + tol) > A) return wbKeelAreaMatches;
  float a = sng((static_cast<double>(A) - static_cast<double>(k) * d) / 2);
  float w = sng((static_cast<double>(W) - k) / 2);

  // The caller's own variables: a missing limit becomes "no limit" for good.
  if (keelAngle < 0.01f) keelAngle = sng(kPi / 2);
  if (waterAngle < 0.01f) waterAngle = sng(kPi / 2);

  const float lim = sng(kPi / 2 - 0.001);
  if (keelAngle < lim) {
    const float t = sng(tangent(static_cast<double>(keelAngle)) * d);
    if (sng(static_cast<double>(t) * d / 5) < a && w > t) return wbKeelAngleTooSmall;
  }
  if (waterAngle < lim && d > sng(w * tangent(static_cast<double>(waterAngle))) &&
      sng(static_cast<double>(w) * d / 5) < a) {
    return wbWaterAngleTooSmall;
  }

  float dd = d;
  const float T = sng(static_cast<double>(w) * dd / 2);
  const float K = rCornerCurveArea(w, dd);
  const float C = rDiagonalCurveArea(w, dd);
  CalcQuadGeometry(ds, w, dd, keelAngle, waterAngle);
  const QuadGeometry& q = ds.quad;
  return band(a, T, K, C, tol, q.rQuadDiagArea, q.rQuadRspArea, q.rQuadFullArea);
}

}  // namespace sw
