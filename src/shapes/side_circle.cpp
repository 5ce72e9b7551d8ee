#include "shapes/side_circle.h"

#include <cmath>

#include "model/numeric.h"
#include "shapes/sides.h"

namespace sw {

float rCosineRamp(float u) { return sng((cosine(kPi * u + kPi) + 1.0) / 2.0); }

namespace {
constexpr int kCircleSteps = 50;
}  // namespace

CircleSide BuildCircleSide(const StationSection& ss, float seamHt, float seamWidth, float watWid) {
  const SideFrame fr = MakeSideFrame(ss, seamHt, seamWidth, watWid);
  CircleSide c;
  // Capping the angle just short of vertical keeps the radius finite.
  const float aCap = sng(kPi / 2 - kPi / 200);
  float a = ss.rWaterAng;
  if (a > aCap) a = aCap;
  c.a = a;
  c.phi = sng(kPi / 2 - a);
  c.h = fr.keelAbove() ? sng(static_cast<double>(seamHt) + fr.d) : seamHt;
  c.f = sng(fr.sh - fr.wh);
  const double sinPhi = sine(c.phi);
  // A water angle below -pi/2 is not produced by the solvers; treat a
  // vanishing sine like a horizontal start.
  c.R = std::fabs(sinPhi) > 1e-12 ? sng(c.h / sinPhi) : c.h;
  c.m = sng(squareRoot(std::fmax(0.0, c.R * c.R - c.h * c.h)));
  c.r0 = sng(c.f + c.m);
  c.ox = sng(fr.xs + c.r0);
  c.oy = fr.ys;
  return c;
}

// The same arc on the screen and on paper, in the colour given.
void DrawSideCircle(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour,
                    bool /*printer*/) {
  SectionSurface& surf = env.surf;
  const SideFrame fr = MakeSideFrame(env.ss, seamHt, seamWidth, watWid);
  const double cx = fr.cx;
  const CircleSide c = BuildCircleSide(env.ss, seamHt, seamWidth, watWid);
  const double f = c.f, R = c.R, r0 = c.r0, ox = c.ox, oy = c.oy;
  const double phi = c.phi;
  const double delta = sng(phi / kCircleSteps);
  const double xW = sng(cx - fr.wh);

  // The sweep starts with a black dot at the seam point.
  surf.Line(fr.xs, fr.ys, fr.xs, fr.ys, colour::kBlack);
  double xp = fr.xs, yp = fr.ys;  // previous drawn point
  double xk = fr.xs;              // previous raw x
  for (int16_t i = 1; i <= kCircleSteps; ++i) {
    const float ramp = rCosineRamp(sng(i / static_cast<double>(kCircleSteps)));
    const double rho = sng(r0 + (R - r0) * ramp);
    const double w = sng(delta * i);
    double x = sng(ox - rho * cosine(w));
    const double y = sng(oy + rho * sine(w));
    if (x > xk) {
      // The raw point moved inboard.
      if (xk == xp) {
        xk = x;  // no correction made so far: draw the raw point
      } else {
        // Cover the same fraction of the remaining way to xW as the raw
        // point did of its own; a raw x already at xW means the way is done.
        const double G = (xW - xk) != 0 ? (x - xk) / (xW - xk) : 1.0;
        xk = x;
        x = sng(xp + (xW - xp) * G);
      }
    } else {
      // The raw point moved outboard or stayed: move inboard by a fifth of
      // the flare in proportion to the height gained (not at all when the
      // arc has no height, or so little that the share overflows).
      xk = x;
      const float moved = R != 0 ? sng(xp + f * (y - yp) / (5.0 * R)) : sng(xp);
      x = std::isfinite(moved) ? moved : xp;
    }
    MirroredLine(surf, cx, xp, yp, x, y, colour);
    xp = x;
    yp = y;
  }
}

}  // namespace sw
