/*
 * Evaluates hull curves at a station x, each built from two quarter super-ellipses that meet at
 * the station of greatest or lowest value. Away from the ends and that peak, a curve is
 * parametric: bisectQuadrant finds the parameter m whose cosine term lands near x, then the sine
 * of m, with its own exponent, gives the value. Narrow bands around the joints return the exact
 * end values without a search. Each quadrant keeps a per-thread memo of stations already computed,
 * valid for one set of inputs.
 */
#include "model/curves.h"

#include <cmath>

#include "model/curves_internal.h"
#include "model/numeric.h"

namespace sw {

using curve_detail::bisectQuadrant;
using curve_detail::QuadrantMemo;
using curve_detail::shapePow;

namespace {

constexpr double kWindow = 0.01;  // bisection window of every quadrant but one

}  // namespace

double rDegToRad(double degrees) { return sng(kPi * degrees / 180.0); }

double rCosExp(double degrees, double exponent) {
  // Exponent 0 must stop here, since shapePow would replace it with 0.01 and raise the cosine to
  // the 100th power.
  if (exponent == 0 || degrees == 90) return 0.0;
  return sng(shapePow(cosine(rDegToRad(degrees)), exponent));
}

double rSinExp(double degrees, double exponent) {
  if (exponent == 0 || degrees == 0) return 0.0;
  return sng(shapePow(sine(rDegToRad(degrees)), exponent));
}

float rAreaAtPoint(DesignState& ds, float x) {
  const float e = sng(ds.iLength * 0.0001);
  const float M = ds.rLocMaxArea;
  const double enter = ds.iEnter;
  const double leave = ds.iLeave;

  // With a length of 500, e is 0.05, so an iEnter of 20 gives zero area up to station 20.05.
  if (x <= sng(enter + e) || x >= sng(leave - e)) return 0.0f;
  if (x == M) return ds.rMaxArea;
  if (x < M) {
    if (x > sng(M - e / 10.0)) return ds.rMaxArea;
    thread_local QuadrantMemo memo;
    // With enter 0, M 200 and rAmb 1, the first midpoint pi/4 gives station 58.6; with rAb 1 the
    // area there is 0.707 of the maximum.
    const float m = bisectQuadrant(x, e, true, [&](double t) {
      return enter + (M - enter) * (1.0 - shapePow(cosine(t), ds.rAmb));
    }, nullptr, &memo.forInputs(enter, M, ds.rAmb));
    return sng(ds.rMaxArea * shapePow(sine(m), ds.rAb));
  }
  if (x > M) {
    if (x < sng(M + e / 10.0)) return ds.rMaxArea;
    thread_local QuadrantMemo memo;
    // Here t = 0 is the stern end and pi/2 is M, so stations fall as t grows and the flag is
    // false.
    const float m = bisectQuadrant(x, kWindow, false, [&](double t) {
      return M + (leave - M) * shapePow(cosine(t), ds.rAms);
    }, nullptr, &memo.forInputs(M, leave, ds.rAms));
    return sng(ds.rMaxArea * shapePow(sine(m), ds.rAs));
  }
  // Only a station that compares with nothing (NaN) gets here.
  ds.msg("Unanticipated Error in rAreaAtPoint");
  return 0.0f;
}

float rSeamHeightAtPoint(DesignState& ds, float x) {
  const float R = sng(ds.iLength * 0.001);
  const double L = ds.iLocLowSeam;
  const double length = ds.iLength;

  if (x < R) return ds.rSeamHtBow;
  if (x < sng(L - R)) {
    thread_local QuadrantMemo memo;
    const float m = bisectQuadrant(x, kWindow, true, [&](double t) {
      // The bow quadrant starts at station 0, so the unused key slot is a constant.
      return L * (1.0 - shapePow(cosine(t), ds.rSmb));
    }, nullptr, &memo.forInputs(L, 0, ds.rSmb));
    return sng(ds.rSeamHtBow -
               (static_cast<double>(ds.rSeamHtBow) - ds.rSeamHtLow) * shapePow(sine(m), ds.rSb));
  }
  if (x < sng(L + R)) return ds.rSeamHtLow;
  if (x < sng(length - R)) {
    thread_local QuadrantMemo memo;
    const float m = bisectQuadrant(x, kWindow, false, [&](double t) {
      return L + (length - L) * shapePow(cosine(t), ds.rSms);
    }, nullptr, &memo.forInputs(L, length, ds.rSms));
    return sng(ds.rSeamHtStern - (static_cast<double>(ds.rSeamHtStern) - ds.rSeamHtLow) *
                                     shapePow(sine(m), ds.rSs));
  }
  return ds.rSeamHtStern;
}

float rSeamHalfWidthAtPoint(DesignState& ds, float x) {
  const float R = sng(ds.iLength * 0.001);
  const double L = ds.iLocMaxSeamWidth;
  const double length = ds.iLength;
  // The tip value and the rise G are not stored: they stay in double.
  const double tip = ds.rMinSeamWidth / 2.0;
  // Seam widths of 60 and 4 give tip 2 and G 28, so the peak half-width is 30.
  const double G = ds.rMaxSeamWidth / 2.0 - ds.rMinSeamWidth / 2.0;

  if (x < R) return sng(tip);
  if (x < sng(L - R)) {
    thread_local QuadrantMemo memo;
    const float m = bisectQuadrant(x, kWindow, true, [&](double t) {
      return L * (1.0 - shapePow(cosine(t), ds.rPmb));
    }, nullptr, &memo.forInputs(L, 0, ds.rPmb));
    return sng(tip + G * shapePow(sine(m), ds.rPb));
  }
  if (x < sng(L + R)) return sng(tip + G);
  if (x < sng(length - R)) {
    thread_local QuadrantMemo memo;
    const float m = bisectQuadrant(x, kWindow, false, [&](double t) {
      return L + (length - L) * shapePow(cosine(t), ds.rPms);
    }, nullptr, &memo.forInputs(L, length, ds.rPms));
    return sng(tip + G * shapePow(sine(m), ds.rPs));
  }
  if (x < sng(length + R)) return sng(tip);
  // Past the stern band the width is 0, while stations before the bow still get the tip value.
  return 0.0f;
}

float rWaterlineHalfWidthAtPoint(DesignState& ds, float x) {
  const float R = sng(ds.iLength * 0.001);
  const double L = ds.iLocMaxWatWidth;
  const double enter = ds.iEnter;
  const double leave = ds.iLeave;
  // The keel half-width and the rise A are not stored: they stay in double.
  const double keel = ds.rMinKeelWidth / 2.0;
  const double A = (static_cast<double>(ds.rMaxWatWidth) - ds.rMinKeelWidth) / 2.0;

  if (x < enter) return 0.0f;
  if (x < sng(enter + R)) return sng(keel);
  if (x < sng(L - R)) {
    thread_local QuadrantMemo memo;
    const float m = bisectQuadrant(x, kWindow, true, [&](double t) {
      // At t = 0 this is enter and at pi/2 it is L, so stations grow with t.
      return L - (L - enter) * shapePow(cosine(t), ds.rWmb);
    }, nullptr, &memo.forInputs(L, enter, ds.rWmb));
    return sng(keel + A * shapePow(sine(m), ds.rWb));
  }
  if (x < sng(L + R)) return sng(keel + A);
  if (x < sng(leave - R)) {
    thread_local QuadrantMemo memo;
    const float m = bisectQuadrant(x, kWindow, false, [&](double t) {
      return L + (leave - L) * shapePow(cosine(t), ds.rWms);
    }, nullptr, &memo.forInputs(L, leave, ds.rWms));
    return sng(keel + A * shapePow(sine(m), ds.rWs));
  }
  // The keel half-width extends R beyond leave, but at the bow it begins exactly at enter.
  if (x < sng(leave + R)) return sng(keel);
  return 0.0f;
}

}  // namespace sw
