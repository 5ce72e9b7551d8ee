/*
 * Draws the arched deck from circles that touch each other, so the outline bends without corners
 * from seam to peak. One routine serves screen and printer, which differ in fairing radius and
 * colour. It limits the small radius, finds the large circle touching the left corner and top cap
 * circles, shifts its centre by the how-peaked factor, and turns the contact points into arc
 * angles, mirrored for the right half. Angles are in radians, 0 pointing right and kHalfPi up,
 * although y grows downward.
 */
#include "shapes/deck_arched.h"

#include <cmath>

#include "model/numeric.h"

namespace sw {

namespace {

constexpr double kHalfPi = kPi / 2;

void ArchedDeck(SectionEnv& env, float seamHt, float seamWidth, float peakHt, double fairRadius,
                int32_t colour) {
  SectionSurface& surf = env.surf;
  const StationSection& ss = env.ss;
  const int16_t howPeak = env.ds.iHowPeak;
  const int16_t howPeakMax = env.ds.iHowPeakMax;
  const bool peakedMax = howPeak == howPeakMax;
  const bool between = howPeak > 0 && howPeak < howPeakMax;

  double rise = static_cast<double>(peakHt) - seamHt;
  if (seamWidth < sng(0.00001) || sng(std::fabs(rise)) < sng(0.00001)) return;
  // A peak below the seam passes the test above, which looks at size only; the tiny positive rise
  // keeps later divisors above zero.
  if (rise < 0.00001) rise = 0.00001;
  const double halfWidth = seamWidth / 2.0;

  const double cx = ss.rCenterX;
  const double ys = static_cast<double>(ss.rWaterlineY) - seamHt;
  const double yp = static_cast<double>(ss.rWaterlineY) - peakHt;

  // Corner radius: at most a third of the half width and 3/4 of the rise.
  double R = fairRadius;
  // With a half width of 45 and a rise of 16, a radius of 20 is cut to 15, then to 12. The two
  // limits keep u and h positive, and both serve as divisors below.
  if (sng(3 * R) > halfWidth) R = halfWidth / 3;
  if (sng(0.75 * rise) < R) R = 0.75 * rise;

  const double ax = cx, ay = yp + R;               // top cap centre
  const double bx = cx - halfWidth + R, by = ys;   // left corner centre
  const double bxr = cx + halfWidth - R;           // right corner centre x
  const double u = halfWidth - R, h = rise - R;
  const double d2 = u * u + h * h;

  const bool low = rise <= halfWidth;
  const double k = ss.rHowPeak;
  double theta, rho, ccx, ccy, dirX, dirY;
  if (low) {
    theta = arcTangent(h / u);
    // The centre lies on the centre line, rho - R away from the corner centre. Half width 50, rise
    // 20 and R 10 make u 40, h 10, d2 1700 and so rho 95.
    rho = R + d2 / (2 * h);
    ccx = cx;
    ccy = yp + rho;
    dirX = sine(theta);
    dirY = cosine(theta);
  } else {
    theta = arcTangent(u / h);
    // On a tall deck the circle is centred at seam level and meets the seam point vertically, so u
    // takes the place of h.
    rho = R + d2 / (2 * u);
    ccx = cx - halfWidth + rho;
    ccy = ys;
    dirX = cosine(theta);
    dirY = sine(theta);
  }
  // Moving the centre along the perpendicular bisector of the two small
  // centres keeps the circle touching both the top cap and the corner.
  const double mx = ccx + k * rho * dirX;
  const double my = ccy + k * rho * dirY;
  // The large circle encloses both small ones and touches them from inside, hence the distance to
  // a small centre plus R.
  const double rhoM = hypotenuse(mx - ax, my - ay) + R;
  const double mxr = 2 * cx - mx;  // centre of the right half

  double phi1 = arcTangent((mx - cx) / (my - (yp + R)));
  double phi2 = arcTangent((my - ys) / (mx - (cx - halfWidth + R)));
  if (low && sng(phi1) < 0.001f) phi1 = 0;
  if (!low && sng(phi2) < 0.001f) phi2 = 0;
  // A straight side has no finite centre, so its angles come from the slope of the line joining
  // the small centres.
  if (peakedMax) {
    if (low) {
      phi1 = theta;
      phi2 = kHalfPi - theta;
    } else {
      phi1 = kHalfPi - theta;
      phi2 = theta;
    }
  }

  // A crown half of a radius this large against the section is drawn as
  // straight segments.
  const bool asPolygon = sng(2 * (static_cast<double>(ss.rDepth) + halfWidth)) <= rhoM;
  auto crownArc = [&](double x, double y, double start, double end) {
    if (asPolygon) {
      surf.DrawPolygon(x, y, rhoM, colour, start, end);
    } else {
      surf.Arc(x, y, rhoM, colour, start, end);
    }
  };

  const double sinT = sine(theta), cosT = cosine(theta);
  if (low) {
    surf.Arc(bx, by, R, colour, kPi - phi2, kPi);
    if (howPeak == 0) {
      surf.Arc(mx, my, rhoM, colour, phi2, kPi - phi2);
    } else if (peakedMax) {
      // Both small circles have radius R, so shifting their centres by R along one shared normal
      // gives the ends of their common tangent.
      surf.Line(cx - R * sinT, yp + R - R * cosT, bx - R * sinT, ys - R * cosT, colour);
      surf.Line(cx + R * sinT, yp + R - R * cosT, bxr + R * sinT, ys - R * cosT, colour);
    } else {
      crownArc(mx, my, kHalfPi + phi1, kPi - phi2);
    }
    if (howPeak != 0) surf.Arc(ax, ay, R, colour, kHalfPi - phi1, kHalfPi + phi1);
    surf.Arc(bxr, by, R, colour, 0, phi2);
    if (between) crownArc(mxr, my, phi2, kHalfPi - phi1);
    return;
  }

  surf.Arc(ax, ay, R, colour, kHalfPi - phi1, kHalfPi + phi1);
  if (howPeak == 0) {
    // With the centre at seam level these arcs reach the seam points themselves, so no corner arcs
    // are drawn.
    surf.Arc(mx, my, rhoM, colour, kHalfPi + phi1, kPi);
    surf.Arc(cx + halfWidth - rhoM, my, rhoM, colour, 0, kHalfPi - phi1);
    return;
  }
  if (peakedMax) {
    surf.Line(cx - R * cosT, yp + R - R * sinT, bx - R * cosT, ys - R * sinT, colour);
    surf.Line(cx + R * cosT, yp + R - R * sinT, bxr + R * cosT, ys - R * sinT, colour);
  } else {
    surf.Arc(mx, my, rhoM, colour, kHalfPi + phi1, kPi - phi2);
  }
  surf.Arc(bx, by, R, colour, kPi - phi2, kPi);
  surf.Arc(bxr, by, R, colour, 0, phi2);
  if (between) surf.Arc(mxr, my, rhoM, colour, phi2, kHalfPi - phi1);
}

}  // namespace

void DrawDeckArched(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                    int16_t /*station*/, int32_t colour) {
  ArchedDeck(env, seamHt, seamWidth, peakHt, env.ds.rFairCircle, colour);
}

void PrintDeckArched(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                     int32_t /*colour*/) {
  const double scale = env.ss.iScale > 0 ? env.ss.iScale : 1;
  ArchedDeck(env, seamHt, seamWidth, peakHt, env.ds.rFairCircle / scale, colour::kBlack);
}

}  // namespace sw
