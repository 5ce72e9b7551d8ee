/*
 * Turns the hatch screen's box texts into fields of the design and back, builds the plan outline
 * as line segments, and fits the hatches to the hull. The commit rules and ValidateHatches work
 * through HatchRecord, whose references write straight into the design. A commit checks its own
 * box against simple limits; ValidateHatches later measures the hull at the hatch's station and
 * compares the hatches with one another. Position 0 marks a hatch as absent throughout.
 */
#include "views/hatches.h"

#include <cmath>
#include <type_traits>

#include "model/colours.h"
#include "model/curves.h"
#include "model/curves_internal.h"
#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

namespace {

// One body serves const and mutable designs: the reference types follow the constness of DS, so a
// const design yields read-only fields. The result refers into ds and must not outlive it. A k
// below 1 selects hatch 1, and one above 3 selects hatch 3.
template <class DS>
auto fieldsOf(DS& ds, int k) {
  using I = std::conditional_t<std::is_const_v<DS>, const int16_t, int16_t>;
  using F = std::conditional_t<std::is_const_v<DS>, const float, float>;
  struct Fields {
    I& pos;
    F& radius;
    F& ht;
    F& slope;
  };
  if (k <= 1) return Fields{ds.iHatch1Pos, ds.rHatch1Radius, ds.rHatch1Ht, ds.rHatch1Slope};
  if (k == 2) return Fields{ds.iHatch2Pos, ds.rHatch2Radius, ds.rHatch2Ht, ds.rHatch2Slope};
  return Fields{ds.iHatch3Pos, ds.rHatch3Radius, ds.rHatch3Ht, ds.rHatch3Slope};
}

// The number in a diameter or height box; false for a blank box and for
// text that does not read as a number (a lone point, two points).
bool boxNumber(const std::string& box, float& out) {
  double v = 0;
  if (!parseNumber(box, v)) return false;
  out = sng(v);
  return true;
}

bool isBlank(const std::string& box) { return box.find_first_not_of(" \t") == std::string::npos; }

// The default edge angle, 60 degrees.
float defaultSlope() { return sng(kPi / 3); }

}  // namespace

HatchFields HatchRecord(DesignState& ds, int k) {
  auto f = fieldsOf(ds, k);
  return HatchFields{f.pos, f.radius, f.ht, f.slope};
}

std::string HatchAngleText(float slope) {
  // A degree value stored as single-precision radians can come back slightly low; the small
  // addition keeps 59.99999 from being cut to 59.
  const double degrees = vbInt(static_cast<double>(slope) * kRadToDeg + 0.0001);
  if (!std::isfinite(degrees)) return {};
  return numText(degrees);
}

// ---------------------------------------------------------------- the boxes

HatchTexts HatchOpeningTexts(const DesignState& ds, int k) {
  const auto h = fieldsOf(ds, k);
  HatchTexts t;
  if (h.radius != 0) {
    const double d = 2.0 * h.radius;
    t.dia = singleNumText(d);
    const float single = sng(d);
    // Doubling a very large radius can overflow single precision (2e38 becomes 4e38), in which
    // case the double is used instead.
    t.feet = vFeetInches(ds, std::isfinite(single) ? single : d);
    // A hatch with a size shows its height even when it is 0.
    t.ht = numText(h.ht);
  }
  if (h.pos != 0) t.pos = numText(static_cast<int>(h.pos));
  t.ang = HatchAngleText(h.slope);
  return t;
}

void CommitHatchDiameter(DesignState& ds, int k, std::string& box, std::string& feet) {
  HatchFields h = HatchRecord(ds, k);
  float d = 0;
  if (!boxNumber(box, d)) {
    h.radius = 0;
    box.clear();
    feet.clear();
    return;
  }
  // Written as a negation so that a NaN is repaired too. The full width is already too much: on a
  // hull 60 cm wide, 60 or 75 becomes 59, stored as radius 29.5.
  if (!(d < ds.rMaxSeamWidth)) {
    ds.msg("Diameter of the hatch has to be less than the width of the boat (" + numText(ds.rMaxSeamWidth) +
           " cm)");
    d = sng(static_cast<double>(ds.rMaxSeamWidth) - 1);
  }
  // A hull less than 1 cm wide takes no hatch, rather than one of negative size.
  if (d < 0) d = 0;
  feet = vFeetInches(ds, d);
  h.radius = sng(d / 2.0);
  // Tests the stored value, so a typed 0 and a negative number raised to 0 both end as an empty
  // box.
  if (h.radius == 0) {
    box.clear();
    feet.clear();
  } else {
    box = numText(sng(2.0 * h.radius));
  }
}

void CommitHatchPosition(DesignState& ds, int k, std::string& box) {
  HatchFields h = HatchRecord(ds, k);
  if (isBlank(box)) {
    h.pos = 0;
    box.clear();
    return;
  }
  int16_t P = cint(val(box));
  // A station outside the hull is stored as 0 and shows "0", whereas a blank box stays blank.
  if (P >= ds.iLength || P <= 0) P = 0;
  h.pos = P;
  box = numText(static_cast<int>(P));
}

void CommitHatchHeight(DesignState& ds, int k, std::string& box) {
  HatchFields h = HatchRecord(ds, k);
  float ht = 0;
  if (!boxNumber(box, ht)) ht = 0;
  // 0 means no height is set, so it skips both limits. Otherwise, with a lowest seam of 20, a
  // typed 20 becomes 21.
  if (ht != 0) {
    if (ht <= ds.rSeamHtLow) {
      ds.msg("The hatch must be higher than the lowest part of the seam ( " + numText(ds.rSeamHtLow) + " cm)");
      // The repair never goes above what the box itself accepts.
      ht = vMin(sng(static_cast<double>(ds.rSeamHtLow) + 1), kHatchHighest);
    } else if (ht > kHatchHighest) {
      ds.msg("The hatch cannot be higher than 99 cm");
      ht = kHatchHighest;
    }
  }
  h.ht = ht;
  box = ht == 0 ? std::string() : numText(ht);
}

void CommitHatchAngle(DesignState& ds, int k, std::string& box) {
  HatchFields h = HatchRecord(ds, k);
  if (isBlank(box)) {
    h.slope = defaultSlope();
    box = "60";
    return;
  }
  // Limits the edge angle to 20..85 degrees before converting it to radians: 90 gives 85, and 5
  // gives 20.
  int16_t a = cint(val(box));
  if (a > 85) {
    a = 85;
    box = "85";
  }
  if (a < 20) {
    a = 20;
    box = "20";
  }
  h.slope = sng(a * kDegToRad);
}

HatchTexts ClearHatch(DesignState& ds, int k) {
  HatchFields h = HatchRecord(ds, k);
  h.pos = 0;
  h.ht = 0;
  h.radius = 0;
  h.slope = sng(60 * kDegToRad);
  HatchTexts t;
  t.ang = "60";
  return t;
}

// ---------------------------------------------------------------- the picture

int32_t HatchColour(int k) {
  if (k <= 1) return colour::kRed;
  if (k == 2) return colour::kGreen;
  return colour::kBlue;
}

std::vector<PlanLine> PlanCurveLines(const PlanCurve& c, double mid, int32_t curveColour,
                                     int32_t tickColour) {
  std::vector<PlanLine> lines;
  // Two quarters of 91 steps with two lines apiece, plus the two end ticks: 366 lines.
  lines.reserve(2 * 2 * 91 + 2);
  // K is the part of the half-breadth that grows along the curve. Width 60 with end width 4 gives
  // K = 28 and endHalf = 2, so the half-breadth runs from 2 to 30.
  const double K = (static_cast<double>(c.width) - c.minWidth) / 2;
  const double endHalf = c.minWidth / 2.0;
  // Serves bow and stern alike, because the sign of widest - end sets the direction: with widest
  // 250, an end of 0 runs from 0 up to 250, and an end of 500 runs from 500 down to 250.
  auto quarter = [&](float end, float midExp, float endExp) {
    lines.push_back({end, sng(mid - endHalf), end, sng(mid + endHalf), tickColour});
    float px = end, low = sng(mid + endHalf), up = sng(mid - endHalf);
    for (int t = 0; t <= 90; ++t) {
      // An exponent of 0 is drawn as the curve functions evaluate it.
      const float x =
          sng(c.widest - (static_cast<double>(c.widest) - end) * rCosExp(t, curve_detail::usableExponent(midExp)));
      const double h = K * rSinExp(t, curve_detail::usableExponent(endExp)) + endHalf;
      const float nlow = sng(mid + h), nup = sng(mid - h);
      lines.push_back({px, low, x, nlow, curveColour});
      lines.push_back({px, up, x, nup, curveColour});
      px = x;
      low = nlow;
      up = nup;
    }
  };
  quarter(c.xStart, c.midBowExp, c.bowExp);
  quarter(c.xEnd, c.midSternExp, c.sternExp);
  return lines;
}

PlanCurve SeamPlanCurve(const DesignState& ds, float W, float M) {
  PlanCurve c;
  c.width = W;
  c.minWidth = ds.rMinSeamWidth;
  c.widest = M;
  c.xStart = 0;
  c.xEnd = ds.iLength;
  c.midBowExp = ds.rPmb;
  c.bowExp = ds.rPb;
  c.midSternExp = ds.rPms;
  c.sternExp = ds.rPs;
  return c;
}

std::vector<PlanLine> HatchOutlineLines(const DesignState& ds, double mid, float W, float M,
                                        int32_t colour) {
  return PlanCurveLines(SeamPlanCurve(ds, W, M), mid, colour, colour::kMagenta);
}

bool HatchCircleShown(const DesignState& ds, int16_t station, float radius) {
  return radius > 0 && station > 0 && station < ds.iLength;
}

double HatchPictureWidth(const DesignState& ds) {
  // Only whole centimetres are added: a length of 520 gives 520 + 2 = 522.
  const double w = ds.iLength + vbInt(ds.iLength / 200.0);
  return w < 1 ? 1 : w;
}

// ---------------------------------------------------------------- leaving

void ValidateHatches(DesignState& ds) {
  for (int k = 1; k <= 3; ++k) {
    // The notes on one hatch gather in sMsg, so it must be emptied before the next hatch.
    ds.sMsg.clear();
    HatchFields h = HatchRecord(ds, k);
    if (h.pos <= 0) continue;
    const float P = h.pos;
    const float hw = rSeamHalfWidthAtPoint(ds, P);
    // At least 4 here leaves room for a radius of 3 after the 1 cm edge below, so a radius just
    // raised to 2 always fits.
    if (hw < 4) {
      h.pos = 0;
      continue;
    }
    const std::string n = std::to_string(k);
    auto note = [&](const char* verb, const char* what) {
      ds.sMsg += std::string("Had to ") + verb + " hatch " + n + " " + what + ". ";
    };
    if (h.radius < 1) {
      h.radius = 2;
      note("increase", "diameter");
    }
    if (sng(hw - 1.0) < h.radius) {
      h.radius = sng(hw - 1.0);
      note("shrink", "diameter");
    }
    const float s = rSeamHeightAtPoint(ds, P);
    if (sng(s + 1.0) > h.ht) {
      h.ht = sng(s + 1.0);
      note("increase", "height");
    }
    const float d = rDeckHeightAtPoint(ds, P);
    // Comes after the seam rule, so the ceiling of twice the deck height wins if the two conflict.
    if (sng(2.0 * d) < h.ht) {
      h.ht = sng(2.0 * d);
      note("decrease", "height");
    }
    // Lets the circle pass the stern by up to 1 cm. With length 500, station 490 and radius 15, 14
    // > 10 moves the hatch to 484.
    if (sng(h.radius - 1.0) > sng(ds.iLength - static_cast<double>(P))) {
      h.pos = cint(sng(sng(ds.iLength - static_cast<double>(h.radius)) - 1.0));
      note("move", "forward");
    }
    // The same rule at the bow, tested on the station as possibly just moved: radius 15 at station
    // 5 goes to 16.
    if (sng(h.radius - 1.0) > h.pos) {
      h.pos = cint(sng(h.radius + 1.0));
      note("move", "back");
    }
    if (!ds.sMsg.empty()) ds.msg(ds.sMsg);
  }

  // Circles that touch count as overlapping; of two, the later one goes.
  auto overlap = [](int16_t p1, float r1, int16_t p2, float r2) {
    if (p1 == 0 || p2 == 0) return false;
    if (p1 > p2) return sng(p2 + static_cast<double>(r2)) >= sng(p1 - static_cast<double>(r1));
    return sng(p2 - static_cast<double>(r2)) <= sng(p1 + static_cast<double>(r1));
  };
  // The references make a removal count in the tests that follow. With radius 10 at stations 100,
  // 115 and 130, hatch 2 goes because of hatch 1, and hatch 3 then stays.
  HatchFields h1 = HatchRecord(ds, 1), h2 = HatchRecord(ds, 2), h3 = HatchRecord(ds, 3);
  if (overlap(h1.pos, h1.radius, h2.pos, h2.radius)) h2.pos = 0;
  if (overlap(h1.pos, h1.radius, h3.pos, h3.radius)) h3.pos = 0;
  if (overlap(h2.pos, h2.radius, h3.pos, h3.radius)) h3.pos = 0;
}

}  // namespace sw
