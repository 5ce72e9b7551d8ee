/*
 * Turns one classified station section into line and arc pieces, then draws those pieces on a
 * surface. BuildConstruction hands the case code and the input to a Builder, which reduces the
 * frame to its left half beside the keel strip, picks the construction for the code and collects
 * left and centre pieces together with girth and water angle. DrawOutline later paints the pieces
 * and adds the mirrored right half about cx. The angle-limited cases past the diagonal read
 * ds.quad, so the constrained classifier has to fill it for the same dimensions before the build.
 * Values are computed in double and rounded through sng as they are stored.
 */
#include "section/constructions.h"

#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "section/geometry.h"
#include "section/station_section.h"

namespace sw {

namespace {

// 1 - pi/4: the share of a square corner that its quarter-circle fillet leaves.
constexpr double kFilletShare = 0.2146018366025525;
// Twenty halvings shrink a bracket by 2^20, about a million, so a side range of 1 ends near
// 0.000001. The count also bounds the searches when the tolerance is never met.
constexpr int kSearchSteps = 20;

// Builds the outline of one construction; keeps the frame values at hand.
class Builder {
 public:
  // The input is held by reference, so it has to outlive the Builder; BuildConstruction builds and
  // finishes within one call. The half-frame values are copied out because nearly every
  // construction uses them.
  Builder(DesignState& ds, int16_t code, const ConstructionInput& in)
      : ds_(ds), in_(in), hf_(ComputeHalfFrame(in.d, in.W, in.A, in.k)) {
    out_.code = code;
    d_ = in.d;
    W_ = in.W;
    k_ = in.k;
    cx_ = in.cx;
    wlY_ = in.wlY;
    w_ = hf_.w;
    a_ = hf_.a;
    T_ = hf_.T;
    delta_ = hf_.delta;
  }

  SectionOutline build();

 private:
  // Frame points of the left half.
  float pwX() const { return sng(cx_ - W_ / 2.0); }
  float keelX() const { return sng(cx_ - k_ / 2.0); }
  float keelY() const { return sng(wlY_ + d_); }
  // A quadrangle-frame point on the drawing.
  float qx(float X) const { return sng(cx_ - W_ / 2.0 + X); }
  // The quadrangle frame has its origin at the outer bottom corner, with X running inwards and Y
  // upwards. The waterline point is (0, d) and the keel corner (w, 0). With wlY = 100 and d = 3, Y
  // = 3 gives 100 and Y = 0 gives 103.
  float qy(float Y) const { return sng(static_cast<double>(wlY_) + d_ - Y); }

  // The returned reference points into the vector, and the next piece added to the same vector may
  // move the storage. Callers therefore read an arc's length before they add another left piece;
  // adding a centre piece does not disturb it.
  OutlinePiece& straight(std::vector<OutlinePiece>& v, float x1, float y1, float x2, float y2,
                         PieceColour colour = PieceColour::kDraw) {
    OutlinePiece p;
    p.kind = OutlinePiece::kStraight;
    p.colour = colour;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    v.push_back(p);
    return v.back();
  }
  OutlinePiece& leftLine(float x1, float y1, float x2, float y2,
                         PieceColour colour = PieceColour::kDraw) {
    return straight(out_.left, x1, y1, x2, y2, colour);
  }
  OutlinePiece& centreLine(float x1, float y1, float x2, float y2,
                           PieceColour colour = PieceColour::kDraw) {
    return straight(out_.centre, x1, y1, x2, y2, colour);
  }
  // The flat keel line from the keel corner to its mirror.
  void keelLine(PieceColour colour = PieceColour::kKeel) {
    OutlinePiece& p = centreLine(keelX(), keelY(), sng(cx_ + k_ / 2.0), keelY(), colour);
    p.keelLine = true;
  }
  // An arc of the left half; a chord without a turn (h not above 0, which only
  // the exact borders of the quadrangle cases can give) is its own chord.
  OutlinePiece& arc(float x1, float y1, float x2, float y2, float c, float h, bool full) {
    float r = rArcRadius(c, h);
    // The negated comparisons also catch NaN. The piece that comes back is a straight one, so a
    // caller has to test its kind before using the radius, the centre or the polygon flags.
    if (!(h > 0) || !(c > 0) || !(r > 0) || !std::isfinite(r)) {
      OutlinePiece& p = leftLine(x1, y1, x2, y2);
      p.length = c;
      return p;
    }
    out_.left.push_back(MakeArc(x1, y1, x2, y2, c, h, full));
    return out_.left.back();
  }
  // Arc length of a piece for the girth: the arc's length, or the chord of a
  // flattened one.
  static float arcLength(const OutlinePiece& p) { return p.length; }

  void results(double girth, double waterAng) {
    out_.hasResults = true;
    out_.rGirth = sng(girth);
    out_.rWaterAng = sng(waterAng);
  }
  void degenerate() {
    // The code lives in out_, which the next line resets, so it is saved first. The result keeps
    // hasResults set so that the caller takes over the zero girth and the end water angle, while
    // the degenerate flag makes DrawOutline paint nothing.
    const int16_t c = code();
    out_ = SectionOutline{};
    out_.code = c;
    out_.hasResults = true;
    out_.degenerate = true;
    out_.rGirth = 0;
    out_.rWaterAng = ds_.rEndWaterAngle;
  }
  int16_t code() const { return out_.code; }
  bool unlimited() const { return in_.form == ConstructionForm::kUnlimited; }
  // Length of the true diagonal from the waterline point to the keel corner.
  double diagonal() const {
    return squareRoot(static_cast<double>(w_) * w_ + static_cast<double>(d_) * d_);
  }
  // Radius from which the left half of a diagonal arc is drawn as a polygon.
  double leftArcPolygonLimit() const {
    // The two forms differ by the keel: with d = 3, W = 10 and k = 2 the limit is 2 * (3 + 5) = 16
    // without angle limits and 2 * (3 + 4) = 14 with them.
    return unlimited() ? 2.0 * (d_ + W_ / 2.0) : 2.0 * (static_cast<double>(d_) + w_);
  }

  // Chord-end search of codes 3 and 9 (unlimited): m between the shorter and
  // the longer side such that rChordTriangleArea matches delta.
  float chordEndSearch(float tolFactor) {
    // The bracket runs from the shorter to the longer side, so m never falls below the shorter
    // one. This keeps the half turn, the arc tangent of shorter side over m, at pi/4 or less.
    float lower = std::min(w_, d_);
    float upper = std::max(w_, d_);
    float m = lower;
    out_.converged = false;
    for (int i = 0; i < kSearchSteps; ++i) {
      m = sng((lower + static_cast<double>(upper)) / 2.0);
      float f = rChordTriangleArea(w_, d_, m);
      // The update relies on the triangle area shrinking as m grows: an area still above delta
      // moves the lower end up, otherwise the upper end comes down.
      if (f > delta_) {
        lower = m;
      } else {
        upper = m;
      }
      if (std::fabs(static_cast<double>(f) - delta_) < sng(tolFactor * static_cast<double>(a_))) {
        out_.converged = true;
        break;
      }
    }
    // When the tolerance is not met, the last midpoint is still used and converged stays false, so
    // the caller gets an outline either way.
    out_.m = m;
    return m;
  }

  void keelBox(float e, PieceColour bottom, bool isKeel);
  void case1();
  void case2();
  void case3();
  void case4();
  void case5();
  void case6();
  void case7();
  void limited8();
  void limited9();
  void limited10();
  void limited11();
  void limited12();
  void limited13();
  void unlimited8();
  void unlimited9();
  void unlimited10();
  void unlimited11();
  void unlimited12();
  void trapezoid(PieceColour colour);

  DesignState& ds_;
  const ConstructionInput& in_;
  HalfFrame hf_;
  SectionOutline out_;
  float d_, W_, k_, cx_, wlY_, w_, a_, T_, delta_;
};

SectionOutline Builder::build() {
  // The first switch only rejects input the constructions cannot divide by; the second one builds.
  // Keeping the checks ahead of the dispatch lets the cases assume a positive depth and, from the
  // small corner to the perfect rectangle, a positive half width.
  const int16_t c = code();
  const QuadGeometry& q = ds_.quad;
  switch (c) {
    case wbNoArea:
      results(0, ds_.rEndWaterAngle);
      return out_;
    case wbKeelAreaTooLarge:
    case wbKeelAreaMatches:
      // Written as a negation so that a NaN depth is turned away along with zero and negative
      // ones.
      if (!(d_ > 0)) {
        degenerate();
        return out_;
      }
      break;
    case wbAreaTooLarge:
      // The trapezoid needs only a depth, but the polygon used when d * w exceeds a also divides
      // by w or by a sum containing it, so that branch needs a positive half width as well.
      if (!(d_ > 0) || (static_cast<double>(d_) * w_ > a_ && !(w_ > 0))) {
        degenerate();
        return out_;
      }
      break;
    default:
      if (c < wbKeelAreaTooLarge || c > wbAreaTooLarge || c == -3) return out_;  // unresolved
      if (!(d_ > 0) || !(w_ > 0)) {
        degenerate();
        return out_;
      }
      // The limited constructions of 8-12 need the crossing of the limit lines.
      if (!unlimited() && c >= wbTrueDiagMaxCurveMore && c <= wbPerfectRect &&
          q.iQuadCase != 3 && q.iQuadCase != 4) {
        degenerate();
        return out_;
      }
      break;
  }

  switch (c) {
    case wbKeelAreaTooLarge: {
      float e = sng(static_cast<double>(in_.A) / d_);
      out_.e = e;
      keelBox(e, PieceColour::kKeel, false);
      // The box width e cancels out of the girth. With A = 6, d = 3 and W = 10, e is 2 and the
      // path is 2 * (5 - 1) along the water, 2 * 3 down and 2 across, which is 16 = 2 * 3 + 10.
      // The water angle is 0 because the outline leaves along the waterline.
      results(2.0 * d_ + W_, 0);
      break;
    }
    case wbKeelAreaMatches:
      keelBox(k_, PieceColour::kKeel, true);
      // When waterline and keel width agree within 0.001 there is no flat part at the water, so
      // the outline starts straight down and the angle is pi/2 instead of 0.
      results(2.0 * d_ + W_, std::fabs(static_cast<double>(W_) - k_) >= 0.001 ? 0.0 : kHalfPi);
      break;
    case wbSmallCornerLess: case1(); break;
    case wbMaxCornerLess: case2(); break;
    case wbLesserDiagLess: case3(); break;
    case wbTrueDiagMaxCurveLess: case4(); break;
    case wbTrueDiagLess: case5(); break;
    case wbStraightTrueDiag: case6(); break;
    case wbTrueDiagMore: case7(); break;
    case wbTrueDiagMaxCurveMore: unlimited() ? unlimited8() : limited8(); break;
    case wbLesserDiagMore: unlimited() ? unlimited9() : limited9(); break;
    case wbMaxCornerMore: unlimited() ? unlimited10() : limited10(); break;
    case wbSmallCornerMore: unlimited() ? unlimited11() : limited11(); break;
    case wbPerfectRect: unlimited() ? unlimited12() : limited12(); break;
    case wbAreaTooLarge:
      if (unlimited()) {
        trapezoid(PieceColour::kTooLarge);
      } else {
        limited13();
      }
      break;
    default: break;
  }
  // A depth next to 0 under a large area widens the trapezoid past any
  // single: such a section is measured and drawn like one of depth 0.
  if (out_.hasResults && !std::isfinite(out_.rGirth)) degenerate();
  return out_;
}

// PW -> (cx - e/2, wlY) -> (cx - e/2, wlY + d) -> bottom -> mirror.
void Builder::keelBox(float e, PieceColour bottom, bool isKeel) {
  // A chain is drawn as one continuous stroke: left pieces, centre pieces, then the left pieces
  // backwards on the mirror side. The pieces have to be added in path order.
  out_.chain = true;
  float xe = sng(cx_ - e / 2.0);
  leftLine(pwX(), wlY_, xe, wlY_);
  leftLine(xe, wlY_, xe, keelY());
  OutlinePiece& p = centreLine(xe, keelY(), sng(cx_ + e / 2.0), keelY(), bottom);
  p.keelLine = isKeel;
}

// Hollow fin: quarter-circle fillet of radius s in the inner corner.
void Builder::case1() {
  // Here the area is below the triangle, so T - delta is simply a, the area the fillet has to
  // hold. With a = 0.2146 the radius s is 1. The max guards the root against a rounding error
  // below zero.
  float s = sng(squareRoot(std::max(0.0, (static_cast<double>(T_) - delta_) / kFilletShare)));
  out_.s = s;
  float c = sng(squareRoot(static_cast<double>(s) * s + static_cast<double>(s) * s));
  float h = sng(kPi / 4);
  out_.h = h;
  if (in_.noKeel) {
    leftLine(pwX(), wlY_, sng(cx_ - s), wlY_);
    OutlinePiece& ar = arc(sng(cx_ - s), wlY_, cx_, sng(wlY_ + s), c, h, false);
    float len = arcLength(ar);
    OutlinePiece& fin = leftLine(cx_, sng(wlY_ + s), cx_, keelY());
    // Without a keel the lower fin lies on the centre line, where its mirror would be the same
    // line, so it is drawn once.
    fin.mirrored = false;
    results(2.0 * (len + static_cast<double>(d_) + w_ - 2.0 * s) + k_, 0);
    return;
  }
  // The fillet is computed about the centre line and drawn with its centre
  // moved k/2 outwards.
  float half = sng(k_ / 2.0);
  leftLine(pwX(), wlY_, sng(cx_ - k_ / 2.0 - s), wlY_);
  // Moving the centre and both end points by the same amount leaves the radius, the angles and the
  // length as MakeArc computed them, so the length can go into the girth unchanged.
  OutlinePiece ar = MakeArc(sng(cx_ - s), wlY_, cx_, sng(wlY_ + s), c, h, false);
  ar.xC = sng(ar.xC - half);
  ar.x1 = sng(ar.x1 - half);
  ar.x2 = sng(ar.x2 - half);
  out_.left.push_back(ar);
  leftLine(keelX(), sng(wlY_ + s), keelX(), keelY());
  keelLine();
  results(2.0 * (ar.length + static_cast<double>(d_) + w_ - 2.0 * s) + k_, 0);
}

// The largest quarter circle of the inner corner.
void Builder::case2() {
  float h = sng(kPi / 4);
  out_.h = h;
  if (w_ > d_) {
    float c = sng(squareRoot(2.0 * d_ * d_));
    float x1 = sng(cx_ - k_ / 2.0 - d_);
    leftLine(pwX(), wlY_, x1, wlY_);
    OutlinePiece& ar = arc(x1, wlY_, keelX(), keelY(), c, h, false);
    // W/2 already contains half the keel, so k is not added here, unlike in the other branch,
    // which works with w.
    results(2.0 * (arcLength(ar) + W_ / 2.0 - d_), 0);
  } else {
    float c = sng(squareRoot(2.0 * w_ * w_));
    float y2 = sng(wlY_ + w_);
    OutlinePiece& ar = arc(pwX(), wlY_, keelX(), y2, c, h, false);
    float len = arcLength(ar);
    leftLine(keelX(), y2, keelX(), keelY());
    results(2.0 * (len + static_cast<double>(d_) - w_) + k_, 0);
  }
  keelLine();
}

// Hollow arc from a point of the longer side, found by the chord-end search.
void Builder::case3() {
  // In a hollow case delta is T - a, the area the curve must take away from the triangle. The
  // search tolerance comes from the input only when the chord ends on the waterline; otherwise it
  // is 0.001 of the half area.
  float m = chordEndSearch(d_ < w_ ? in_.lesserDiagWideTol : 0.001f);
  if (d_ < w_) {
    float x1 = sng(cx_ - k_ / 2.0 - m);
    float c = sng(squareRoot(static_cast<double>(d_) * d_ + static_cast<double>(m) * m));
    // A half turn equal to the chord's slope makes the arc touch the waterline where it starts,
    // hence the water angle of 0. For d = 3 and m = 4 the slope and the half turn are both 0.6435.
    float h = sng(arcTangent(static_cast<double>(d_) / m));
    out_.h = h;
    leftLine(pwX(), wlY_, x1, wlY_);
    OutlinePiece& ar = arc(x1, wlY_, keelX(), keelY(), c, h, false);
    results(2.0 * (arcLength(ar) + static_cast<double>(w_) - m) + k_, 0);
  } else {
    float y2 = sng(wlY_ + m);
    float c = sng(squareRoot(static_cast<double>(w_) * w_ + static_cast<double>(m) * m));
    float h = sng(arcTangent(static_cast<double>(w_) / m));
    out_.h = h;
    OutlinePiece& ar = arc(pwX(), wlY_, keelX(), y2, c, h, false);
    float len = arcLength(ar);
    leftLine(keelX(), y2, keelX(), keelY());
    // The chord stands at pi/2 - h to the water and a hollow arc starts h flatter than its chord,
    // which gives pi/2 - 2h. Since m is at least w, the result does not fall below 0.
    results(2.0 * (len + static_cast<double>(d_) - m) + k_, kHalfPi - 2.0 * h);
  }
  keelLine();
}

// Hollow arc on the true diagonal with the largest curve.
void Builder::case4() {
  float c = sng(diagonal());
  float h;
  double ang;
  // The half turn is the angle between the diagonal and the side nearest to it: the waterline when
  // w is larger, the vertical at the keel otherwise. A larger turn would carry the arc past that
  // side.
  if (w_ > d_) {
    h = sng(arcTangent(static_cast<double>(d_) / w_));
    ang = 0;
  } else {
    h = sng(arcTangent(static_cast<double>(w_) / d_));
    ang = kHalfPi - h;
  }
  out_.h = h;
  OutlinePiece& ar = arc(pwX(), wlY_, keelX(), keelY(), c, h, false);
  results(2.0 * arcLength(ar) + k_, ang);
  keelLine();
}

// Hollow arc on the true diagonal whose segment holds T - a.
void Builder::case5() {
  float c = sng(diagonal());
  float h = rArcHalfAngleForArea(c, sng(static_cast<double>(T_) - a_));
  out_.h = h;
  OutlinePiece& ar = arc(pwX(), wlY_, keelX(), keelY(), c, h, false);
  // A flattened chord has no radius or centre to work with and keeps the chord as its length, so
  // the polygon flags and angles below are set for real arcs only.
  if (ar.kind == OutlinePiece::kArc) {
    double leftLimit = leftArcPolygonLimit();
    ar.leftPolygon = ar.r >= sng(leftLimit);
    // The halves are tested separately. In the limited form with d = 3, W = 10 and k = 2, the left
    // limit is 14 and this one 26, so a radius of 20 gives a polygon on the left and an arc on the
    // right.
    ar.mirrorPolygon = ar.r >= sng(2.0 * (static_cast<double>(d_) + W_));
    // The mirror's end angles come from the left points and centre without
    // the small-difference guard of rLineAngle.
    auto rawAngle = [&](float x, float y) {
      return arcTangent(std::fabs(static_cast<double>(y) - ar.yC) /
                       std::fabs(static_cast<double>(x) - ar.xC));
    };
    float f1 = sng(rawAngle(ar.x1, ar.y1));
    float f2 = sng(rawAngle(ar.x2, ar.y2));
    ar.mirrorStart = sng(kPi - f1);
    ar.mirrorEnd = sng(kPi - f2);
    // The length is taken again from the new angles, so the girth agrees with the mirror arc as it
    // is drawn.
    ar.length = sng(ar.r * std::fabs(static_cast<double>(ar.mirrorStart) - ar.mirrorEnd));
  }
  results(2.0 * arcLength(ar) + k_, arcTangent(static_cast<double>(d_) / w_) - h);
  keelLine();
}

// The area equals the triangle, so the side is the diagonal itself and its slope is the water
// angle. With w = 4, d = 3 and k = 2 the girth is 2 * 5 + 2 = 12 and the angle 0.6435.
void Builder::case6() {
  leftLine(pwX(), wlY_, keelX(), keelY());
  results(2.0 * diagonal() + k_,
          arcTangent(static_cast<double>(d_) / w_));
  keelLine();
}

// Full arc on the true diagonal whose segment holds a - T.
void Builder::case7() {
  float c = sng(diagonal());
  float h = rArcHalfAngleForArea(c, sng(static_cast<double>(a_) - T_));
  out_.h = h;
  OutlinePiece& ar = arc(pwX(), wlY_, keelX(), keelY(), c, h, true);
  if (ar.kind == OutlinePiece::kArc) {
    double leftLimit = leftArcPolygonLimit();
    double mirrorLimit = unlimited() ? 4.0 * d_ : 4.0 * in_.recordDepth;
    ar.leftPolygon = ar.r >= sng(leftLimit);
    ar.mirrorPolygon = ar.r >= sng(mirrorLimit);
  }
  // A full arc bulges outwards and so meets the water h steeper than its chord; the hollow arc of
  // case5 subtracts h instead.
  results(2.0 * arcLength(ar) + k_, arcTangent(static_cast<double>(d_) / w_) + h);
  keelLine();
}

// Full arc on the true diagonal, the largest the limits allow.
void Builder::limited8() {
  const QuadGeometry& q = ds_.quad;
  float c = sng(diagonal());
  float h;
  double ang;
  // B is measured from the waterline and K from the vertical. The half turn is what the limit
  // leaves beyond the chord's own angle, so the arc starts or ends exactly along the limit line.
  // In quad case 3 that is the keel line, otherwise the water line.
  if (q.iQuadCase == 3) {
    h = sng(in_.K - arcTangent(static_cast<double>(w_) / d_));
    ang = arcTangent(static_cast<double>(d_) / w_) + h;
  } else {
    h = sng(in_.B - arcTangent(static_cast<double>(d_) / w_));
    ang = in_.B;
  }
  out_.h = h;
  OutlinePiece& ar = arc(pwX(), wlY_, keelX(), keelY(), c, h, true);
  results(2.0 * arcLength(ar) + k_, ang);
  keelLine();
}

// Straight along the longer leg to P, then a full arc tangent to it at P.
void Builder::limited9() {
  const QuadGeometry q = ds_.quad;
  const float B = in_.B, K = in_.K;
  const float tol = sng(0.001 * a_);
  float X = 0, Y = 0;
  // Bisects one coordinate of P between lo and hi; pointAt gives the other
  // from the line towards the crossing. True when the area met its tolerance.
  auto searchP = [&](float lo, float hi, auto pointAt) {
    // Each step must call pointAt before rQuadArea, because the callback sets X and Y and the area
    // is read from them. The bracket update expects the area to shrink from lo towards hi.
    for (int i = 0; i < kSearchSteps; ++i) {
      const float t = sng((lo + static_cast<double>(hi)) / 2.0);
      pointAt(t);
      float f = rQuadArea(w_, d_, q.iQuadCase, X, Y, B, K);
      if (f > delta_) {
        lo = t;
      } else {
        hi = t;
      }
      if (std::fabs(static_cast<double>(f) - delta_) < tol) return true;
    }
    return false;
  };
  // Very large radii are drawn as polygons, on both halves.
  const double polyLimit = 2.0 * (static_cast<double>(d_) + W_);
  auto markPolygon = [&](OutlinePiece& ar) {
    if (ar.kind == OutlinePiece::kArc) {
      ar.leftPolygon = ar.r >= sng(polyLimit);
      ar.mirrorPolygon = ar.leftPolygon;
    }
  };
  if (q.iQuadCase == 3) {
    // In case 3, P slides along the line from the crossing to the keel corner (w, 0), so X is
    // bisected and Y follows from the slope. In the other case P lies on the line from the
    // waterline point (0, d), and Y is bisected.
    const bool met = searchP(q.rspX, w_, [&](float t) {
      X = t;
      Y = sng((static_cast<double>(w_) - X) * q.rQuadCrossY / (static_cast<double>(w_) - q.rQuadCrossX));
    });
    out_.converged = met;
    out_.px = X;
    out_.py = Y;
    if (!met) ds_.msg("Not converging properly");
    float c = rDistance(0, d_, X, Y);
    // The chord's angle from the vertical is subtracted from K, so the arc runs into the straight
    // part along the keel limit without a kink at P.
    float h = sng(K - arcTangent(static_cast<double>(X) / (static_cast<double>(d_) - Y)));
    out_.h = h;
    OutlinePiece& ar = arc(pwX(), wlY_, qx(X), qy(Y), c, h, true);
    markPolygon(ar);
    float len = arcLength(ar);
    leftLine(qx(X), qy(Y), keelX(), keelY());
    results(2.0 * (len + SegmentLength(X, Y, w_, 0)) + k_, h + arcTangent((static_cast<double>(d_) - Y) / X));
  } else {
    const bool met = searchP(q.rspY, d_, [&](float t) {
      Y = t;
      X = sng((static_cast<double>(d_) - Y) * q.rQuadCrossX / (static_cast<double>(d_) - q.rQuadCrossY));
    });
    out_.converged = met;
    out_.px = X;
    out_.py = Y;
    float c = rDistance(X, Y, w_, 0);
    float h = sng(B - arcTangent(static_cast<double>(Y) / (static_cast<double>(w_) - X)));
    out_.h = h;
    leftLine(pwX(), wlY_, qx(X), qy(Y));
    OutlinePiece& ar = arc(qx(X), qy(Y), keelX(), keelY(), c, h, true);
    markPolygon(ar);
    results(2.0 * (arcLength(ar) + SegmentLength(0, d_, X, Y)) + k_, B);
  }
  keelLine();
}

// Straight along the longer leg to rsp, then the arc tangent to both legs.
void Builder::limited10() {
  const QuadGeometry& q = ds_.quad;
  // The half turn is half of what rQuadArcAngle leaves of pi: an angle of 2 gives (3.1416 - 2) / 2
  // = 0.571.
  float h = sng((kPi - q.rQuadArcAngle) / 2.0);
  out_.h = h;
  out_.px = q.rspX;
  out_.py = q.rspY;
  if (q.iQuadCase == 3) {
    float c = rDistance(0, d_, q.rspX, q.rspY);
    OutlinePiece& ar = arc(pwX(), wlY_, qx(q.rspX), qy(q.rspY), c, h, true);
    float len = arcLength(ar);
    leftLine(qx(q.rspX), qy(q.rspY), keelX(), keelY());
    // The water angle is the slope of the line from the waterline point to the crossing. A
    // crossing almost below that point would mean dividing by nearly zero, so the limit B is used
    // there.
    double ang = q.rQuadCrossX > 0.001
                     ? arcTangent((static_cast<double>(d_) - q.rQuadCrossY) / q.rQuadCrossX)
                     : static_cast<double>(in_.B);
    results(2.0 * (len + SegmentLength(q.rspX, q.rspY, w_, 0)) + k_, ang);
  } else {
    float c = rDistance(q.rspX, q.rspY, w_, 0);
    leftLine(pwX(), wlY_, qx(q.rspX), qy(q.rspY));
    OutlinePiece& ar = arc(qx(q.rspX), qy(q.rspY), keelX(), keelY(), c, h, true);
    results(2.0 * (arcLength(ar) + SegmentLength(0, d_, q.rspX, q.rspY)) + k_, in_.B);
  }
  keelLine();
}

// The quadrangle with its corner at the crossing rounded.
void Builder::limited11() {
  const QuadGeometry& q = ds_.quad;
  const double B = in_.B, K = in_.K;
  // The bracket is the area of the straight polygon through rsp, so p is what the rounded part
  // must add to it. With w = 4, d = 3 and rsp at (1, 0.5) the polygon holds 12 - 1 - 1.5 = 9.5; a
  // = 10 leaves p = 0.5.
  float p = sng(a_ - (static_cast<double>(w_) * d_ - static_cast<double>(w_) * q.rspY / 2.0 -
                      static_cast<double>(d_) * q.rspX / 2.0));
  float x = rIsoSide(ds_, p, q.rQuadHalfAngle, q.rQuadChord, q.rQuadShortTanLen);
  // The two tangent lengths are stored by size, not by leg. Case 3 has the longer leg at the keel,
  // the other case at the water, so they are assigned to the legs here.
  float Lw = q.iQuadCase == 3 ? q.rQuadShortTanLen : q.rQuadLongTanLen;
  float Lk = q.iQuadCase == 3 ? q.rQuadLongTanLen : q.rQuadShortTanLen;
  auto snapSmall = [](double v) { return v < 0.0001 ? 0.0f : sng(v); };
  // Both points lie on their legs, x short of the crossing, measured from the waterline point
  // along B and from the keel corner along K. Values below 0.0001, negative ones included, become
  // 0 so that rounding does not push a point outside the frame.
  float p1x = snapSmall(cosine(B) * (static_cast<double>(Lw) - x));
  float p1y = snapSmall(d_ - sine(B) * (static_cast<double>(Lw) - x));
  float p2x = snapSmall(w_ - sine(K) * (static_cast<double>(Lk) - x));
  float p2y = snapSmall(cosine(K) * (static_cast<double>(Lk) - x));
  out_.p1x = p1x;
  out_.p1y = p1y;
  out_.p2x = p2x;
  out_.p2y = p2y;
  out_.h = q.rQuadHalfAngle;
  float c = rDistance(p1x, p1y, p2x, p2y);
  leftLine(pwX(), wlY_, qx(p1x), qy(p1y));
  float len = 0;
  // When both points fall together, nothing is left to round and there is no chord to build an arc
  // on; the two straight legs then meet directly.
  if (c != 0) {
    OutlinePiece& ar = arc(qx(p1x), qy(p1y), qx(p2x), qy(p2y), c, q.rQuadHalfAngle, true);
    len = arcLength(ar);
  }
  leftLine(qx(p2x), qy(p2y), keelX(), keelY());
  results(2.0 * (static_cast<double>(len) + SegmentLength(0, d_, p1x, p1y) + SegmentLength(p2x, p2y, w_, 0)) + k_,
          B);
  keelLine();
}

// The straight quadrangle: PW -> crossing -> PK -> keel line -> mirror.
void Builder::limited12() {
  const QuadGeometry& q = ds_.quad;
  out_.chain = true;
  out_.px = q.rQuadCrossX;
  out_.py = q.rQuadCrossY;
  leftLine(pwX(), wlY_, qx(q.rQuadCrossX), qy(q.rQuadCrossY));
  leftLine(qx(q.rQuadCrossX), qy(q.rQuadCrossY), keelX(), keelY());
  keelLine();
  results(2.0 * (static_cast<double>(q.rQuadShortTanLen) + q.rQuadLongTanLen) + k_, in_.B);
}

// Area too large for the limits (a polygon through a point towards the
// crossing) or for the half frame (the trapezoid widening downwards).
void Builder::limited13() {
  const QuadGeometry& q = ds_.quad;
  // While the half rectangle still holds the area, only the angle limits are exceeded and a
  // polygon inside the frame will do. Otherwise the section has to become wider than W.
  if (static_cast<double>(d_) * w_ > a_) {
    out_.chain = true;
    float X, Y;
    if (q.rQuadCrossX <= 0.0001) {
      X = 0;
      Y = sng(2.0 * (static_cast<double>(d_) * w_ - a_) / w_);
    } else {
      float m = sng(static_cast<double>(q.rQuadCrossY) / q.rQuadCrossX);
      // P lies on the line from the outer corner towards the crossing and cuts d * X / 2 + w * Y /
      // 2 off the half rectangle. With w = 4, d = 3, a = 11 and m = 0.5, X is 2 * 1 / (3 + 2) =
      // 0.4 and Y is 0.2, which cuts off 0.6 + 0.4 = 1.
      X = sng(2.0 * (static_cast<double>(w_) * d_ - a_) / (d_ + static_cast<double>(w_) * m));
      Y = sng(static_cast<double>(m) * X);
    }
    out_.px = X;
    out_.py = Y;
    leftLine(pwX(), wlY_, qx(X), qy(Y), PieceColour::kTooLarge);
    leftLine(qx(X), qy(Y), keelX(), keelY(), PieceColour::kTooLarge);
    keelLine(PieceColour::kTooLarge);
    double ang = X != 0 ? arcTangent((static_cast<double>(d_) - Y) / X) : kHalfPi;
    results(2.0 * (SegmentLength(0, d_, X, Y) + SegmentLength(X, Y, w_, 0)) + k_, ang);
    return;
  }
  trapezoid(PieceColour::kTooLarge);
}

// PW -> (cx - W/2 - e, wlY + d) -> (cx + W/2 + e, wlY + d) -> mirror PW.
void Builder::trapezoid(PieceColour colour) {
  out_.chain = true;
  out_.trapezoid = true;
  // The bottom is wider than the waterline by e on both sides, so the area is (W + e) * d. With A
  // = 36, d = 3 and W = 10, e is 2, the bottom is 14 and (10 + 14) / 2 * 3 = 36.
  float e = sng(static_cast<double>(in_.A) / d_ - W_);
  out_.e = e;
  float xb = sng(cx_ - W_ / 2.0 - e);
  leftLine(pwX(), wlY_, xb, keelY(), colour);
  centreLine(xb, keelY(), sng(cx_ + W_ / 2.0 + e), keelY(), colour);
  double depth = unlimited() ? d_ : in_.recordDepth;
  results(2.0 * (static_cast<double>(w_) + e + squareRoot(static_cast<double>(e) * e + depth * depth)) + k_,
          kHalfPi);
}

// Without limits: the full arc on the true diagonal with the largest curve.
void Builder::unlimited8() {
  float c = sng(diagonal());
  float h = w_ > d_ ? sng(arcTangent(static_cast<double>(d_) / w_))
                    : sng(arcTangent(static_cast<double>(w_) / d_));
  out_.h = h;
  OutlinePiece& ar = arc(pwX(), wlY_, keelX(), keelY(), c, h, true);
  // With w larger, the chord's slope and the half turn are both h and add up to 2h. Otherwise the
  // slope is pi/2 - h, and the sum is a vertical start.
  results(2.0 * arcLength(ar) + k_, w_ > d_ ? 2.0 * h : kHalfPi);
  keelLine();
}

// Without limits: a full arc to a point of the longer outer side.
void Builder::unlimited9() {
  float m = chordEndSearch(0.001f);
  if (!out_.converged && in_.code9Message) {
    ds_.msg(w_ > d_ ? "Too many iterations in determining where to put chord. 2/21/99 Half "
                      "water> then depth"
                    : "Too many iterations in determining where to put chord. 2/21/99 Depth "
                      "greater than half water");
  }
  if (w_ > d_) {
    float xP = sng(cx_ - W_ / 2.0 + m);
    float c = sng(squareRoot(static_cast<double>(d_) * d_ + static_cast<double>(m) * m));
    // The turn makes the arc touch the flat bottom at its end. In the other branch it touches the
    // vertical side at its start, so the water angle there is pi/2.
    float h = sng(arcTangent(static_cast<double>(d_) / m));
    out_.h = h;
    OutlinePiece& ar = arc(pwX(), wlY_, xP, keelY(), c, h, true);
    float len = arcLength(ar);
    // This flat stretch spans both halves in the drawing colour; the keel line is added after it
    // and so painted over its middle.
    centreLine(xP, keelY(), sng(cx_ + W_ / 2.0 - m), keelY());
    results(2.0 * (len + static_cast<double>(w_) - m) + k_, 2.0 * h);
  } else {
    float yS = sng(static_cast<double>(wlY_) + d_ - m);
    float c = sng(squareRoot(static_cast<double>(w_) * w_ + static_cast<double>(m) * m));
    float h = sng(arcTangent(static_cast<double>(w_) / m));
    out_.h = h;
    leftLine(pwX(), wlY_, pwX(), yS);
    OutlinePiece& ar = arc(pwX(), yS, keelX(), keelY(), c, h, true);
    results(2.0 * (arcLength(ar) + static_cast<double>(d_) - m) + k_, kHalfPi);
  }
  keelLine();
}

// Without limits: the quarter circle of radius min(w, d) in the outer corner.
void Builder::unlimited10() {
  float h = sng(kPi / 4);
  out_.h = h;
  float x = std::min(w_, d_);
  float c = sng(squareRoot(2.0 * x * x));
  float len;
  if (w_ > d_) {
    float xe = sng(cx_ - W_ / 2.0 + d_);
    OutlinePiece& ar = arc(pwX(), wlY_, xe, keelY(), c, h, true);
    len = arcLength(ar);
    centreLine(xe, keelY(), sng(cx_ + W_ / 2.0 - d_), keelY());
  } else {
    float yS = sng(static_cast<double>(wlY_) + d_ - w_);
    leftLine(pwX(), wlY_, pwX(), yS);
    OutlinePiece& ar = arc(pwX(), yS, keelX(), keelY(), c, h, true);
    len = arcLength(ar);
  }
  results(2.0 * (len + std::fabs(static_cast<double>(w_) - d_)) + k_, kHalfPi);
  keelLine();
}

// Without limits: the rectangle with its outer corner rounded (radius s).
void Builder::unlimited11() {
  // Above the triangle T - delta equals w * d - a, the area missing from the half rectangle. With
  // w = 4, d = 3 and a = 11.1416 the gap is 0.8584 and s comes out as 2.
  float s = sng(squareRoot(std::max(0.0, (static_cast<double>(T_) - delta_) / kFilletShare)));
  out_.s = s;
  float h = sng(kPi / 4);
  out_.h = h;
  float c = sng(squareRoot(static_cast<double>(s) * s + static_cast<double>(s) * s));
  float yS = sng(static_cast<double>(wlY_) + d_ - s);
  float xB = sng(cx_ - W_ / 2.0 + s);
  leftLine(pwX(), wlY_, pwX(), yS);
  OutlinePiece& ar = arc(pwX(), yS, xB, keelY(), c, h, true);
  float len = arcLength(ar);
  centreLine(xB, keelY(), sng(cx_ + W_ / 2.0 - s), keelY());
  results(2.0 * (len + W_ / 2.0 + d_ - 2.0 * s), kHalfPi);
  keelLine();
}

// Without limits: the rectangle W x d, no separate keel line.
void Builder::unlimited12() {
  out_.chain = true;
  float xo = pwX();
  leftLine(xo, wlY_, xo, keelY());
  centreLine(xo, keelY(), sng(cx_ + W_ / 2.0), keelY());
  results(2.0 * (W_ / 2.0 + d_), kHalfPi);
}

}  // namespace

ConstructionInput LimitedInput(float d, float W, float A, float k, float B, float K,
                               float recordDepth, float cx, float wlY) {
  ConstructionInput in;
  in.d = d;
  in.W = W;
  in.A = A;
  in.k = k;
  in.B = B;
  in.K = K;
  in.recordDepth = recordDepth;
  in.cx = cx;
  in.wlY = wlY;
  in.form = ConstructionForm::kAngleLimited;
  // A keel narrower than 0.001 counts as none, and case1 then draws its fin on the centre line.
  in.noKeel = static_cast<double>(k) - 0.001 < 0;
  return in;
}

ConstructionInput UnlimitedInput(float d, float W, float A, float k, bool noKeel, float cx,
                                 float wlY) {
  ConstructionInput in;
  in.d = d;
  in.W = W;
  in.A = A;
  in.k = k;
  // Right angles stand for no limit, and the record depth is the depth itself, so the outline
  // depends on the passed dimensions alone.
  in.B = kHalfPiF;
  in.K = in.B;
  in.recordDepth = d;
  in.cx = cx;
  in.wlY = wlY;
  in.form = ConstructionForm::kUnlimited;
  in.noKeel = noKeel;
  return in;
}

HalfFrame ComputeHalfFrame(float d, float W, float A, float k) {
  HalfFrame f;
  // The keel strip k * d is taken off before halving. With d = 3, W = 10, A = 28 and k = 2 this
  // gives a = 11, w = 4, T = 6 and delta = 5. Delta carries no sign; the case code tells whether
  // the area lies above or below the triangle.
  f.a = sng((static_cast<double>(A) - static_cast<double>(k) * d) / 2.0);
  f.w = sng((static_cast<double>(W) - k) / 2.0);
  f.T = sng(static_cast<double>(f.w) * d / 2.0);
  f.delta = sng(std::fabs(static_cast<double>(f.a) - f.T));
  return f;
}

OutlinePiece MakeArc(float x1, float y1, float x2, float y2, float c, float h, bool full) {
  OutlinePiece p;
  p.kind = OutlinePiece::kArc;
  p.full = full;
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  p.c = c;
  p.h = h;
  p.r = rArcRadius(c, h);
  float mx = sng((static_cast<double>(x1) + x2) / 2.0);
  float my = sng((static_cast<double>(y1) + y2) / 2.0);
  // Distance from the chord to the centre; never the root of a rounding
  // error below zero (a half-circle has q = 0).
  double qq = static_cast<double>(p.r) * p.r - (c / 2.0) * (c / 2.0);
  float q = sng(squareRoot(std::max(0.0, qq)));
  double ux = c != 0 ? (static_cast<double>(y1) - y2) * q / c : 0.0;
  double uy = c != 0 ? (static_cast<double>(x2) - x1) * q / c : 0.0;
  // The centre lies on the perpendicular through the chord's midpoint, inwards and up for a full
  // arc, outwards and down for a hollow one. From (0, 0) to (1, 1) with radius 1 the midpoint is
  // (0.5, 0.5) and the centre (1, 0) or (0, 1).
  if (full) {
    p.xC = sng(mx - ux);
    p.yC = sng(my - uy);
  } else {
    p.xC = sng(mx + ux);
    p.yC = sng(my + uy);
  }
  p.phi1 = rLineAngle(y1, p.yC, x1, p.xC);
  p.phi2 = rLineAngle(y2, p.yC, x2, p.xC);
  // Angles grow counterclockwise as seen on the drawing, and mirroring reverses the direction of
  // travel, so the mirror's start comes from the left arc's end. A full quarter from pi to 3pi/2
  // is mirrored as 3pi/2 to 2pi.
  if (full) {
    p.startAngle = sng(kPi + p.phi1);
    p.endAngle = sng(kPi + p.phi2);
    p.mirrorStart = sng(kTwoPi - p.phi2);
    p.mirrorEnd = sng(kTwoPi - p.phi1);
  } else {
    p.startAngle = p.phi2;
    p.endAngle = p.phi1;
    p.mirrorStart = sng(kPi - p.phi1);
    p.mirrorEnd = sng(kPi - p.phi2);
  }
  p.length = sng(p.r * std::fabs(static_cast<double>(p.mirrorStart) - p.mirrorEnd));
  return p;
}

SectionOutline BuildConstruction(DesignState& ds, int16_t code, const ConstructionInput& in) {
  Builder b(ds, code, in);
  return b.build();
}

void DrawOutline(SectionSurface& surf, const SectionOutline& o, float cx,
                 const OutlineColours& colours, const DrawOptions& options) {
  if (!o.hasResults || o.degenerate) return;
  bool haveCurrent = false;
  double curX = 0, curY = 0;
  auto colourOf = [&](PieceColour pc) {
    switch (pc) {
      case PieceColour::kKeel: return colours.keel;
      case PieceColour::kTooLarge: return colours.tooLarge;
      default: return colours.draw;
    }
  };
  auto line = [&](double x1, double y1, double x2, double y2, int32_t col) {
    // The exact comparison only chooses between continuing the stroke and starting a new one, so a
    // rounding difference still draws the full line. After an arc or polygon the position counts
    // as unknown and the next line starts afresh.
    if (haveCurrent && x1 == curX && y1 == curY) {
      surf.LineTo(x2, y2, col);
    } else {
      surf.Line(x1, y1, x2, y2, col);
    }
    haveCurrent = true;
    curX = x2;
    curY = y2;
  };
  auto mirrorX = [&](double x) { return 2.0 * cx - x; };
  auto drawLeft = [&](const OutlinePiece& p) {
    if (options.omitKeelLine && p.keelLine) return;
    int32_t col = colourOf(p.colour);
    if (p.kind == OutlinePiece::kStraight) {
      line(p.x1, p.y1, p.x2, p.y2, col);
      return;
    }
    if (p.leftPolygon) {
      surf.DrawPolygon(p.xC, p.yC, p.r, col, p.startAngle, p.endAngle);
    } else {
      surf.Arc(p.xC, p.yC, p.r, col, p.startAngle, p.endAngle);
    }
    haveCurrent = false;
  };
  auto drawMirror = [&](const OutlinePiece& p, bool reversed) {
    int32_t col = colourOf(p.colour);
    if (p.kind == OutlinePiece::kStraight) {
      if (reversed) {
        line(mirrorX(p.x2), p.y2, mirrorX(p.x1), p.y1, col);
      } else {
        line(mirrorX(p.x1), p.y1, mirrorX(p.x2), p.y2, col);
      }
      return;
    }
    double mcx = mirrorX(p.xC);
    if (p.mirrorPolygon) {
      surf.DrawPolygon(mcx, p.yC, p.r, col, p.mirrorStart, p.mirrorEnd);
    } else {
      surf.Arc(mcx, p.yC, p.r, col, p.mirrorStart, p.mirrorEnd);
    }
    haveCurrent = false;
  };

  if (o.chain) {
    for (const auto& p : o.left) drawLeft(p);
    for (const auto& p : o.centre) drawLeft(p);
    // Walking the left pieces backwards, with their ends swapped, carries the stroke from the
    // bottom up to the mirrored waterline point.
    for (auto it = o.left.rbegin(); it != o.left.rend(); ++it) {
      if (it->mirrored) drawMirror(*it, true);
    }
  } else {
    for (const auto& p : o.left) {
      drawLeft(p);
      if (p.mirrored) drawMirror(p, false);
    }
    for (const auto& p : o.centre) drawLeft(p);
  }
}

void DrawStraightLines(SectionEnv& env, float d, float W, int32_t colour) {
  const StationSection& ss = env.ss;
  SectionSurface& s = env.surf;
  const double cx = ss.rCenterX, wlY = ss.rWaterlineY;
  const double S = ss.rSeamWidth, H = ss.rSeamHt, P = ss.rPeakHt;
  // The LineTo calls continue from the end of the line before them, so the order matters: first
  // the triangle down to depth d and back up to the water, then the sides to the seam, and last
  // the seam with its peak. Heights are subtracted because y grows downwards.
  s.Line(cx - W / 2.0, wlY, cx, wlY + static_cast<double>(d), colour);
  s.LineTo(cx + W / 2.0, wlY, colour);
  s.Line(cx - W / 2.0, wlY, cx - S / 2, wlY - H, colour);
  s.Line(cx + W / 2.0, wlY, cx + S / 2, wlY - H, colour);
  s.Line(cx - S / 2, wlY - H, cx + S / 2, wlY - H, colour);
  s.LineTo(cx, wlY - P, colour);
  s.LineTo(cx - S / 2, wlY - H, colour);
}

}  // namespace sw
