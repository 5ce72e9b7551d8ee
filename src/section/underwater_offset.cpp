#include "section/underwater_offset.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/numeric.h"
#include "section/formable.h"
#include "section/constructions.h"
#include "section/print_solver.h"

namespace sw {

namespace {

constexpr float kFloorAngle = kQuarterPiF;
// The general arc search halves the angle bracket until the offset is within
// 0.001 of X. Single-precision angles stop moving long before this bound; it
// only keeps a very flat arc from searching for ever.
constexpr int kArcSearchSteps = 60;

// The left half of the outline seen from the centre line: offset cx - x,
// height wlY - y.
struct Frame {
  float cx, wlY;
  float offset(double x) const { return sng(cx - x); }
  float height(double y) const { return sng(wlY - y); }
};

// Height at X on the straight piece between (o1, y1) and (o2, y2), given by
// offset and height, by linear interpolation of the height by offset.
float Interpolate(float X, float o1, float y1, float o2, float y2) {
  const double span = static_cast<double>(o2) - o1;
  if (std::fabs(span) < 1e-9) return y1;  // a vertical piece: any of its heights lies on it
  return sng(y1 + (static_cast<double>(X) - o1) * (static_cast<double>(y2) - y1) / span);
}

struct ArcSearch {
  float height = 0;
  float miss = 0;  // |X - offset| of the last point
  bool met = false;
};

// The offsets of the arc search's first levels at one station: they are the
// same for every X there (only the path through them differs). Node 1 is the
// first middle; the half towards the waterline end is node 2i, the half
// towards the keel end 2i + 1.
// Kept from the second search on: a station asked for one offset only
// (rrUnderWaterY_Value) does not pay for it.
struct ArcMiddles {
  static constexpr int kLevels = 12;
  static constexpr size_t kNodes = size_t{1} << kLevels;
  const OutlinePiece* arc = nullptr;
  std::vector<float> offset;  // NaN: not yet worked out
  std::vector<float>* of(const OutlinePiece* p) {
    if (arc != p) {
      arc = p;
      offset.clear();
      return nullptr;
    }
    if (offset.empty()) offset.assign(kNodes, std::numeric_limits<float>::quiet_NaN());
    return &offset;
  }
};

// Bisection on the arc's angle between its waterline end and its keel end
// for the point at offset X; the height of the last point is the answer.
// The point at each angle is held in single before its offset and height
// are taken.
ArcSearch SearchArc(const OutlinePiece& p, const Frame& f, float X, int maxSteps, float tol,
                    ArcMiddles* middles) {
  // A full arc's end angles lie half a turn on, by pi in double.
  const double turn = p.full ? kPi : 0.0;
  float tW = sng(p.phi1 + turn);
  float tK = sng(p.phi2 + turn);
  float t = tW;
  float o = f.offset(sng(static_cast<double>(p.xC) + p.r * cosine(static_cast<double>(t))));
  std::vector<float>* known = middles != nullptr ? middles->of(&p) : nullptr;
  size_t node = known != nullptr ? 1 : 0;  // 0 past the known levels
  ArcSearch res;
  for (int i = 0; i < maxSteps; ++i) {
    t = sng((static_cast<double>(tW) + tK) / 2.0);
    if (node != 0 && !std::isnan((*known)[node])) {
      o = (*known)[node];
    } else {
      o = f.offset(sng(static_cast<double>(p.xC) + p.r * cosine(static_cast<double>(t))));
      if (node != 0) (*known)[node] = o;
    }
    if (o <= X) {
      tK = t;
    } else {
      tW = t;
    }
    if (node != 0) node = o <= X ? 2 * node + 1 : 2 * node;
    if (node >= ArcMiddles::kNodes) node = 0;
    if (std::fabs(static_cast<double>(X) - o) < tol) {
      res.met = true;
      break;
    }
  }
  res.miss = sng(std::fabs(static_cast<double>(X) - o));
  res.height = f.height(sng(static_cast<double>(p.yC) - p.r * sine(static_cast<double>(t))));
  return res;
}

float PieceHeight(const OutlinePiece* p, const Frame& f, float X, ArcMiddles* middles,
                  int maxSteps = kArcSearchSteps, float tol = 0.001f,
                  ArcSearch* search = nullptr) {
  if (p == nullptr) return kNoOffsetValue;
  if (p->kind == OutlinePiece::kStraight) {
    return Interpolate(X, f.offset(p->x1), f.height(p->y1), f.offset(p->x2), f.height(p->y2));
  }
  ArcSearch s = SearchArc(*p, f, X, maxSteps, tol, middles);
  if (search != nullptr) *search = s;
  return s.height;
}

// The case's arc of the left half (each arc-based construction has one). An
// arc flattened into its chord at an exact case border comes back as a
// straight piece: then the piece whose span holds X stands in for it.
const OutlinePiece* CaseArc(const SectionOutline& o, const Frame& f, float X) {
  for (const auto& p : o.left) {
    if (p.kind == OutlinePiece::kArc) return &p;
  }
  for (const auto& p : o.left) {
    const float o1 = f.offset(p.x1), o2 = f.offset(p.x2);
    if (X >= std::fmin(o1, o2) - 0.001 && X <= std::fmax(o1, o2) + 0.001) return &p;
  }
  return nullptr;
}

// Shows the messages and sounds the beeps a construction gave, in their
// order, without answering them: the section is built once per row and the
// caller sees it as if it had been built for every offset. A construction's
// messages are plain ones (DesignState::msg), and are shown again as such,
// so the designer's one message per command holds as for a build per offset.
class Recorder : public MessageService, public BeepService {
 public:
  MsgResult show(const MessageRequest& r) override {
    events_.push_back({true, r.text});
    return MsgResult::Ok;
  }
  void beep() override { events_.push_back({false, {}}); }
  void replay(DesignState& ds) const {
    for (const Event& e : events_) {
      if (e.message) {
        ds.msg(e.text);
      } else {
        ds.beep();
      }
    }
  }

 private:
  struct Event {
    bool message;
    std::string text;
  };
  std::vector<Event> events_;
};

}  // namespace

struct UnderwaterOffsets::Built {
  bool formable = false;
  bool noDepth = false;
  int16_t code = 0;
  ConstructionInput in;
  SectionOutline o;
  float w = 0;  // half-frame width
  QuadGeometry quad;  // as the classification and the construction left it
  Recorder shown;
  ArcMiddles middles;
};

UnderwaterOffsets::UnderwaterOffsets(DesignState& ds, StationSection& ss, float d, float W,
                                     float A, float k, float B, float K)
    : ds_(ds), ss_(ss), d_(d), W_(W), A_(A), k_(k), B_(B), K_(K) {}

UnderwaterOffsets::~UnderwaterOffsets() = default;

// The classification and the construction: what does not depend on X.
void UnderwaterOffsets::build() {
  built_ = std::make_unique<Built>();
  Built& b = *built_;
  b.formable = SectionLengthsFormable({d_, W_, k_}) && SectionAreaFormable(A_);
  if (!b.formable) return;
  // What the construction shows is shown again at every offset; every
  // message is recorded, the command's own filter applies at the replay.
  const Services saved = ds_.services;
  ds_.services.messages = &b.shown;
  ds_.services.beep = &b.shown;
  ds_.services.command = nullptr;
  float B = B_, K = K_;
  b.code = ClassifyWithSilentRelaxation(ds_, d_, W_, A_, k_, B, K, b.noDepth);
  if (!b.noDepth && b.code >= wbKeelAreaTooLarge && b.code <= wbAreaTooLarge) {
    b.in = LimitedInput(d_, W_, A_, k_, B, K, d_, ss_.rCenterX, ss_.rWaterlineY);
    b.in.lesserDiagWideTol = 0.0001f;  // the tables ask code 3 for a closer chord end
    b.o = BuildConstruction(ds_, b.code, b.in);
    b.w = ComputeHalfFrame(d_, W_, A_, k_).w;
  }
  b.quad = ds_.quad;
  ds_.services = saved;
}

float UnderwaterOffsets::at(float X) {
  DesignState& ds = ds_;
  StationSection& ss = ss_;
  const float d = d_, W = W_, A = A_, k = k_;
  // 1.-3. The result where nothing is evaluated, and the two ends.
  float result = kNoOffsetValue;
  const float halfW = sng(W / 2.0);
  if (std::fabs(static_cast<double>(halfW) - X) < 0.001) result = 0;
  if (std::fabs(static_cast<double>(X)) < 0.001) result = -d;

  // 4. Range check (a NaN offset is refused too).
  if (!(X <= halfW && X >= 0)) {
    ds.msg("Bad value passed to rrUnderWaterY_Value");
    return result;
  }

  if (!built_) build();
  Built& b = *built_;

  // A section the printer solver does not build has no outline: the
  // waterline.
  if (!b.formable) {
    ss.rWaterAng = ss.rWaterAngSolved = ds.rEndWaterAngle;
    return 0;
  }

  // 5./6. Classification with the silent relaxations of the printer solver.
  b.shown.replay(ds);
  const int16_t code = b.code;

  const Frame f{b.in.cx, b.in.wlY};
  const float halfK = sng(k / 2.0);
  const bool edge = X > halfW - 0.001;
  const bool keel = X < halfK + 0.001;
  const float offW = halfW;                 // waterline point: offset W/2, height 0
  const float offK = halfK, hK = -d;        // keel corner: offset k/2, height -d
  // A quadrangle-frame point as offset and height.
  auto qOff = [&](float qx) { return sng(static_cast<double>(halfW) - qx); };
  auto qHt = [&](float qy) { return sng(static_cast<double>(qy) - d); };

  if (b.noDepth) {
    // A keel at or above the water has no underwater outline: its height
    // above the waterline, as for a station without area.
    result = -d;
    ss.rWaterAng = ds.rEndWaterAngle;
  } else if (code >= wbKeelAreaTooLarge && code <= wbAreaTooLarge) {
    const ConstructionInput& in = b.in;
    const SectionOutline& o = b.o;
    const QuadGeometry& q = b.quad;
    const float w = b.w;
    const OutlinePiece* arc = CaseArc(o, f, X);

    if (o.degenerate) {
      // Nothing could be built (no half-frame width left): the keel box.
      result = keel || !(d > 0) ? -d : 0.0f;
    } else {
      switch (code) {
        case wbKeelAreaTooLarge:
          result = X <= sng(A / (2.0 * d)) ? -d : 0.0f;
          break;
        case wbKeelAreaMatches:
          // The keel box: the keel bottom, then the waterline beyond its edge.
          result = keel ? -d : 0.0f;
          break;
        case wbNoArea:
          // A keel above the water is at the height -d; a keel below it
          // without area has nothing drawn but the waterline.
          result = d > 0 ? 0.0f : -d;
          break;
        case wbSmallCornerLess: {
          const double s = o.s;
          if (in.noKeel) {
            result = X <= s - 0.001 ? sng(squareRoot(s * s - (s - X) * (s - X)) - s) : 0.0f;
          } else if (X > halfK + s - 0.001) {
            result = 0;
          } else if (keel) {
            result = -d;
          } else {
            const double u = static_cast<double>(X) - halfK;
            result = sng(squareRoot(s * s - (s - u) * (s - u)) - s);
          }
          break;
        }
        case wbMaxCornerLess:
          if (w > d) {
            if (X > static_cast<double>(halfK) + d - 0.001) result = 0;
            else if (keel) result = -d;
            else result = PieceHeight(arc, f, X, &b.middles);
          } else {
            if (edge) result = 0;
            else if (keel) result = -d;
            else result = PieceHeight(arc, f, X, &b.middles);
          }
          break;
        case wbLesserDiagLess:
          if (d < w) {
            if (X > static_cast<double>(halfK) + o.m - 0.001) {
              result = 0;
            } else if (keel) {
              result = -d;
            } else {
              ArcSearch s;
              result = PieceHeight(arc, f, X, &b.middles, 20, 0.01f, &s);
              if (arc != nullptr && arc->kind == OutlinePiece::kArc && !s.met && s.miss > 0.1f) {
                ds.beep();
              }
            }
          } else {
            if (edge) result = 0;
            else if (keel) result = -d;
            else result = PieceHeight(arc, f, X, &b.middles);
          }
          break;
        case wbTrueDiagMaxCurveLess:
        case wbTrueDiagLess:
        case wbTrueDiagMaxCurveMore:
          if (edge) result = 0;
          else if (keel) result = -d;
          else result = PieceHeight(arc, f, X, &b.middles);
          break;
        case wbStraightTrueDiag:
          if (edge) result = 0;
          else if (keel) result = -d;
          else result = Interpolate(X, offK, hK, offW, 0);
          break;
        case wbTrueDiagMore:
          if (edge) result = 0;
          else if (keel) result = -d;
          else result = PieceHeight(arc, f, X, &b.middles, 30, 0.001f);
          break;
        case wbLesserDiagMore:
        case wbMaxCornerMore: {
          // P of code 9, the special point of code 10: straight along the
          // longer leg, the arc on the other side of it.
          const float px = code == wbLesserDiagMore ? o.px : q.rspX;
          const float py = code == wbLesserDiagMore ? o.py : q.rspY;
          const float offP = qOff(px), hP = qHt(py);
          if (edge) {
            result = 0;
          } else if (keel) {
            result = -d;
          } else if (q.iQuadCase == 3) {
            result = X < offP + 0.001 ? Interpolate(X, offK, hK, offP, hP) : PieceHeight(arc, f, X, &b.middles);
          } else {
            result = X > offP - 0.001 ? Interpolate(X, offP, hP, offW, 0) : PieceHeight(arc, f, X, &b.middles);
          }
          break;
        }
        case wbSmallCornerMore: {
          const float off1 = qOff(o.p1x), h1 = qHt(o.p1y);
          const float off2 = qOff(o.p2x), h2 = qHt(o.p2y);
          if (edge) {
            result = 0;
          } else if (keel) {
            result = -d;
          } else if (X < off2 + 0.001) {
            result = Interpolate(X, offK, hK, off2, h2);
          } else if (X > off1 - 0.001) {
            result = Interpolate(X, off1, h1, offW, 0);
          } else if (arc != nullptr) {
            result = PieceHeight(arc, f, X, &b.middles);
          } else {
            // No rounding arc (the corner of the quadrangle itself).
            result = Interpolate(X, off2, h2, off1, h1);
          }
          break;
        }
        case wbPerfectRect: {
          const float offC = qOff(q.rQuadCrossX), hC = qHt(q.rQuadCrossY);
          if (edge) result = 0;
          else if (keel) result = -d;
          else if (X <= offC + 0.001) result = Interpolate(X, offK, hK, offC, hC);
          else result = Interpolate(X, offC, hC, offW, 0);
          break;
        }
        case wbAreaTooLarge:
          if (o.trapezoid) {
            result = X < halfW - 0.001 ? -d : 0.0f;
          } else {
            const float offP = qOff(o.px), hP = qHt(o.py);
            if (edge) result = 0;
            else if (keel) result = -d;
            else if (X <= offP) result = Interpolate(X, offK, hK, offP, hP);
            else result = Interpolate(X, offP, hP, offW, 0);
          }
          break;
        default:
          break;
      }
    }
    if (o.hasResults) ss.rWaterAng = o.rWaterAng;
  }
  // 8. A code still -4 or -5: the result keeps its value, the water angle
  // stays.

  // 9. Floor, and the solved water angle for the topside offsets.
  if (!(ss.rWaterAng >= kFloorAngle)) ss.rWaterAng = kFloorAngle;
  ss.rWaterAngSolved = ss.rWaterAng;
  return result;
}

float rrUnderWaterY_Value(DesignState& ds, StationSection& ss, float d, float W, float A,
                          float k, float B, float K, float X) {
  return UnderwaterOffsets(ds, ss, d, W, A, k, B, K).at(X);
}

}  // namespace sw
