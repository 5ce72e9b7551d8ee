#include "shapes/side_straight.h"

#include <cmath>

#include "model/numeric.h"
#include "section/geometry.h"
#include "shapes/sides.h"

namespace sw {

namespace {

// atan(num / den), with the limit where the two centres stand on one
// vertical.
double atanRatio(double num, double den) {
  if (den == 0) return num > 0 ? kPi / 2 : (num < 0 ? -kPi / 2 : 0.0);
  return arcTangent(num / den);
}

}  // namespace

void DrawSideStraight(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour,
                      bool printer) {
  SectionSurface& surf = env.surf;
  const DesignState& ds = env.ds;
  const SideFrame f = MakeSideFrame(env.ss, seamHt, seamWidth, watWid);
  const double N = printer ? SideScaleDivisor(env.ss) : 1.0;
  const double cx = f.cx, yw = f.yw, sh = f.sh, wh = f.wh, xs = f.xs, ys = f.ys;

  if (f.keelAbove()) {
    // No fillets and no water angle: a flat keel line and straight lines to
    // the seam.
    const double yk = sng(f.yk());
    if (ds.rMinKeelWidth == 0) {
      surf.Line(cx - wh, yk, cx - wh, yk, colour);
      surf.LineTo(xs, ys, colour);
      surf.Line(cx + wh, yk, cx + wh, yk, colour);
      surf.LineTo(cx + sh, ys, colour);
      return;
    }
    double kh;
    if (printer) {
      kh = SideKeelHalfWidth(ds, sh, N);
    } else {
      // The screen keeps the full keel half-width up to the whole seam
      // half-width.
      kh = sng(ds.rMinKeelWidth / 2.0);
      if (kh > sh) kh = sng(sh / 2.0);
    }
    const int32_t keelColour =
        (printer || ds.bMovieMode == 1) ? colour : static_cast<int32_t>(colour::kMagenta);
    surf.Line(cx - kh, yk, cx + kh, yk, keelColour);
    surf.Line(xs, ys, cx - kh, yk, colour);
    surf.Line(cx + sh, ys, cx + kh, yk, colour);
    return;
  }

  // Fillet radii; a negative radius read from a design file is taken as no
  // fillet.
  double r2 = sng(ds.rFairCircle / N);
  double r1 = printer ? r2 : static_cast<double>(ds.rFairCircleWL);
  if (!(r1 > 0)) r1 = 0;
  if (!(r2 > 0)) r2 = 0;

  const double a = env.ss.rWaterAng;
  double phi = sng(kPi / 2 - a);
  if (std::fabs(sng(phi)) < 0.0001f) phi = 0;
  const double sinA = sine(a), cosA = cosine(a);
  const double wx = sng(cx - wh);

  auto plainLines = [&] { MirroredLine(surf, cx, xs, ys, wx, yw, colour); };

  // Inboard waterline fillet (through W, tangent to the water angle) and
  // seam fillet (through S, vertical there).
  double c1x = sng(wx + r1 * sinA), c1y = sng(yw - r1 * cosA);
  const double c2x = sng(xs + r2), c2y = ys;
  double theta = atanRatio(c1y - c2y, c1x - c2x);
  double psi = sng(kPi / 2 - theta);
  const double t2x = sng(c2x - r2 * cosine(psi)), t2y = sng(c2y + r2 * sine(psi));
  const double t1x = sng(c1x - r1 * cosine(psi)), t1y = sng(c1y + r1 * sine(psi));

  if (std::fabs(sng(t1y - yw)) < 0.01f) {
    // A: the flank itself meets W at the water angle.
    MirroredArc(surf, cx, c2x, c2y, r2, colour, kPi, psi + kPi);
    MirroredLine(surf, cx, t2x, t2y, wx, yw, colour);
    return;
  }
  if (c2x > c1x) {
    // B: the seam fillet lies inboard of the waterline fillet.
    plainLines();
    if (printer) env.ds.msg("BugCatch");
    return;
  }
  if (t1y >= yw) {
    // C: the flank is flatter than the water angle; the waterline fillet
    // lies outboard and below W and the flank turns down into it along the
    // inner tangent of the two circles.
    c1x = sng(wx - r1 * sinA);
    c1y = sng(yw + r1 * cosA);
    const double D = rDistance(sng(c1x), sng(c1y), sng(c2x), sng(c2y));
    if (!(r1 + r2 > 0) || D < r1 + r2) {
      // Overlapping circles have no inner tangent: draw the plain side.
      plainLines();
      return;
    }
    const double l = sng(D * r1 / (r1 + r2));
    const double m = sng(squareRoot(std::fmax(0.0, l * l - r1 * r1)));
    const double alpha = atanRatio(m, r1);
    theta = atanRatio(c1y - c2y, c1x - c2x);
    const double psi2 = sng(kPi - alpha - theta);
    const double u2x = sng(c2x - r2 * cosine(psi2)), u2y = sng(c2y + r2 * sine(psi2));
    const double u1x = sng(c1x + r1 * cosine(psi2)), u1y = sng(c1y - r1 * sine(psi2));
    if (psi2 > sng(kPi / 2)) {
      plainLines();
      return;
    }
    surf.Arc(c2x, c2y, r2, colour, kPi, psi2 + kPi);
    surf.Arc(c1x, c1y, r1, colour, phi, psi2);
    surf.Line(u2x, u2y, u1x, u1y, colour);
    surf.Arc(2 * cx - c2x, c2y, r2, colour, SideArcAngle(2 * kPi - psi2), 2 * kPi);
    surf.Arc(2 * cx - c1x, c1y, r1, colour, SideArcAngle(kPi - psi2), SideArcAngle(kPi - phi));
    surf.Line(2 * cx - u2x, u2y, 2 * cx - u1x, u1y, colour);
    return;
  }
  // D: both fillets and the flank between them.
  MirroredArc(surf, cx, c1x, c1y, r1, colour, psi + kPi, phi + kPi);
  MirroredArc(surf, cx, c2x, c2y, r2, colour, kPi, psi + kPi);
  MirroredLine(surf, cx, t2x, t2y, t1x, t1y, colour);
}

}  // namespace sw
