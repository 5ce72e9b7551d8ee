#include "section/quad.h"

#include <cmath>

#include "model/numeric.h"
#include "section/geometry.h"

namespace sw {

namespace {

// The larger-valued root of qa t^2 + qb t + qc = 0 when it is positive, else
// the other one. A negative discriminant (the circle only grazes the line,
// through rounding) is taken as a double root.
double positiveRoot(double qa, double qb, double qc) {
  if (qa == 0) return qb != 0 ? -qc / qb : 0;
  double disc = qb * qb - 4 * qa * qc;
  if (disc < 0) disc = 0;
  const double r1 = (-qb + squareRoot(disc)) / (2 * qa);
  const double r2 = (-qb - squareRoot(disc)) / (2 * qa);
  return r1 > 0 ? r1 : r2;
}

// tan(pi/2 - angle) held in single, the difference rounded to single
// first. An angle of 0 (a vertical keel line, a horizontal water line) would
// round the difference up past pi/2 and flip the tangent to a huge negative
// number, which puts the crossing far outside the frame; the line then
// misses its end point like any steep limit line does (case 1 or 2).
double limitSlope(float angle) {
  const float diff = sng(kPi / 2 - angle);
  if (static_cast<double>(diff) >= kPi / 2) return HUGE_VAL;
  return sng(tangent(static_cast<double>(diff)));
}

}  // namespace

void CalcQuadGeometry(DesignState& ds, float& w, float& d, float& keelAngle, float& waterAngle) {
  QuadGeometry& q = ds.quad;
  // Every value this geometry names is held in single, its locals too.
  const double tiny = sng((static_cast<double>(w) + d) * 0.00001);

  // iQuadCase and rQuadLongTanLen are deliberately not reset: after w = 0 or
  // d = 0 below, iQuadCase still holds the case of the previous call (of
  // whatever station that was), and after case 1 or 2 rQuadLongTanLen keeps
  // its previous value. Callers read only what their case defines.
  q.rQuadCrossX = -1;
  q.rQuadCrossY = -1;
  q.rspX = -1;
  q.rspY = -1;
  q.rQuadChord = -1;
  q.rQuadArcAngle = -1;
  q.rQuadFullArea = -1;
  q.rQuadDiagArea = -1;
  q.rQuadRspArea = -1;
  q.rQuadShortTanLen = -1;
  q.rQuadHalfAngle = 0;

  if (w == 0 || d == 0) return;

  if (std::fabs(keelAngle) < 0.0001f) keelAngle = 0;
  if (std::fabs(waterAngle) < 0.0001f) waterAngle = 0;

  const double tK = limitSlope(keelAngle);
  const double tW = limitSlope(waterAngle);

  if (tK > static_cast<double>(d) / w) {
    q.iQuadCase = 1;
    return;
  }
  if (tW > static_cast<double>(w) / d) {
    q.iQuadCase = 2;
    return;
  }

  const double den = 1 - tK * tW;
  if (den == 0) {
    // Parallel limit lines (only at the exact border of both tests above):
    // no crossing, treated as the keel line reaching the waterline level.
    q.iQuadCase = 1;
    return;
  }
  q.rQuadCrossY = sng((w * tK - d * tK * tW) / den);
  q.rQuadCrossX = sng((d * tW - w * tK * tW) / den);
  if (q.rQuadCrossY < tiny) q.rQuadCrossY = 0;
  if (q.rQuadCrossX < tiny) q.rQuadCrossX = 0;
  const double xc = q.rQuadCrossX;
  const double yc = q.rQuadCrossY;
  const double wd = w;
  const double dd = d;

  q.iQuadCase = (yc * yc + (wd - xc) * (wd - xc) >= xc * xc + (dd - yc) * (dd - yc)) ? 3 : 4;

  const double dg = squareRoot(wd * wd + dd * dd);
  double hd;
  if (q.iQuadCase == 3) {
    hd = keelAngle - arcTangent(wd / dd);
    q.rQuadShortTanLen = sng(squareRoot(xc * xc + (dd - yc) * (dd - yc)));
    q.rQuadLongTanLen = sng(squareRoot(yc * yc + (wd - xc) * (wd - xc)));
    const double len = q.rQuadShortTanLen;
    if (xc == wd) {
      // A vertical keel line (rounding only): walk down it from the crossing.
      q.rspX = sng(wd);
      q.rspY = sng(yc - len);
    } else {
      // The line and the coefficients are singles, as every value named here.
      const double m = sng(yc / (xc - wd));
      const double c = sng(wd * yc / (wd - xc));
      const double qa = sng(m * m + 1);
      const double qb = sng(2 * m * c - 2 * xc - 2 * yc * m);
      const double qc = sng(c * c - 2 * yc * c - (len * len - xc * xc - yc * yc));
      if (qb == 0 && (qa == 0 || qc == 0)) {
        q.rspX = 0;
      } else {
        q.rspX = sng(positiveRoot(qa, qb, qc));
      }
      q.rspY = sng(m * q.rspX + c);
    }
  } else {
    hd = waterAngle - arcTangent(dd / wd);
    q.rQuadShortTanLen = sng(squareRoot(yc * yc + (wd - xc) * (wd - xc)));
    q.rQuadLongTanLen = sng(squareRoot(xc * xc + (dd - yc) * (dd - yc)));
    if (yc == dd) {
      // A horizontal water line (rounding only): walk along it from the crossing.
      q.rspY = sng(dd);
      q.rspX = sng(xc + q.rQuadShortTanLen);
    } else {
      const double m = sng(xc / (yc - dd));
      const double c = sng(dd * xc / (dd - yc));
      double qa = sng(m * m + 1);
      double qb = sng(2 * m * c - 2 * yc - 2 * xc * m);
      double qc = sng(c * c - 2 * xc * c - wd * wd + 2 * xc * wd);
      if (std::fabs(qa) < tiny) qa = 0;
      if (std::fabs(qb) < tiny) qb = 0;
      if (std::fabs(qc) < tiny) qc = 0;
      if (qb == 0 && (qa == 0 || qc == 0)) {
        q.rspY = 0;
      } else {
        q.rspY = sng(positiveRoot(qa, qb, qc));
      }
      q.rspX = sng(m * q.rspY + c);
    }
  }

  q.rQuadArcAngle = sng(9.42477796076937 / 2 - keelAngle - waterAngle);
  q.rQuadHalfAngle = sng((static_cast<double>(keelAngle) + waterAngle - kPi / 2) / 2);
  q.rQuadChord = sng(2.0 * q.rQuadShortTanLen *
                     sine((9.42477796076937 / 2 - keelAngle - waterAngle) / 2));
  q.rQuadDiagArea = sng(vSegmentArea(sng(dg), sng(hd)) + dd * wd / 2);
  q.rQuadRspArea = sng(vSegmentArea(q.rQuadChord, q.rQuadHalfAngle) +
                       (2 * wd * dd - dd * q.rspX - wd * q.rspY) / 2);
  q.rQuadFullArea = sng(wd * dd - wd * yc / 2 - dd * xc / 2);
}

}  // namespace sw
