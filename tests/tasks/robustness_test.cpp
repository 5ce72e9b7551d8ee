// Hostile designs: every field a design file can hold pushed to its edges,
// alone and in fixed-seed random mixes, run through every core path the
// screens, the printer and the files use. Nothing may throw, hang or leave a
// NaN or an infinity in a drawing, a label, a readout or a file. A byte fuzz
// of the design-file reader follows: it must end, fail with its message or
// succeed, and never leave the open design half replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/design_file.h"
#include "model/design_state.h"
#include "model/formatting.h"
#include "model/hydrostatics.h"
#include "model/numeric.h"
#include "plans/offsets_table.h"
#include "plans/print_plans.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"
#include "support/test_files.h"
#include "views/curve_areas.h"
#include "views/half_angles.h"
#include "views/lengthwise.h"
#include "views/plan_print.h"
#include "views/plan_view.h"
#include "views/side_print.h"
#include "views/side_view.h"
#include "workbench/cross_section.h"

using namespace sw;

namespace {

constexpr float kHuge = 1e6f;
constexpr float kHalfPi = 1.5707964f;

const std::vector<float> kExponents = {0, -1, -0.5f, 1e-6f, 50, kHuge, FLT_MAX};
// Lengths go to a million cm: far beyond any screen's range, yet products of
// a few of them stay within a single.
const std::vector<float> kLengths = {0, -10, 1e-6f, 0.5f, 1e4f, kHuge, -kHuge};
const std::vector<float> kAngles = {0,       -1,   1e-6f, 0.009f, 0.0101f,
                                    kHalfPi, 1.6f, 3.2f,  100,    -FLT_MAX};
const std::vector<int16_t> kStations = {0, -1, 1, 10, 499, 500, 501, 32767, -32768};
const std::vector<int16_t> kCodes = {-1, 0, 1, 2, 3, 4, 11, 31, 32767, -32768};

// One field (or a group that goes together) set to one of its hostile values.
struct Mutator {
  const char* name;
  int count;  // number of values
  std::function<void(DesignState&, int)> apply;
};

Mutator floats(const char* name, const std::vector<float>& values,
               std::function<void(DesignState&, float)> set) {
  return {name, static_cast<int>(values.size()),
          [values, set](DesignState& d, int k) { set(d, values[static_cast<size_t>(k)]); }};
}
Mutator shorts(const char* name, const std::vector<int16_t>& values,
               std::function<void(DesignState&, int16_t)> set) {
  return {name, static_cast<int>(values.size()),
          [values, set](DesignState& d, int k) { set(d, values[static_cast<size_t>(k)]); }};
}

// Deck point lists: unsorted, duplicated, out of the hull, empty, a count
// that the arrays do not hold.
void SetDeckPoints(DesignState& d, int which) {
  struct P {
    int16_t pos;
    float ht;
  };
  static const std::vector<std::vector<P>> lists = {
      {{300, 40}, {100, 30}, {200, 35}},
      {{200, 30}, {200, 40}, {200, 35}},
      {{-50, 30}, {700, 40}, {32767, 35}},
      {{0, 0}, {500, 0}},
      {{250, -20}, {251, 1e6f}},
      {{1, FLT_MAX}, {2, -FLT_MAX}},
      {{250, 30}},
  };
  if (which < static_cast<int>(lists.size())) {
    const auto& l = lists[static_cast<size_t>(which)];
    d.iNumDeckPts = static_cast<int16_t>(l.size());
    d.iDeckPos.clear();
    d.rDeckHt.clear();
    d.iDeckPos.redim(d.iNumDeckPts);
    d.rDeckHt.redim(d.iNumDeckPts);
    for (int k = 1; k <= d.iNumDeckPts; ++k) {
      d.iDeckPos[k] = l[static_cast<size_t>(k - 1)].pos;
      d.rDeckHt[k] = l[static_cast<size_t>(k - 1)].ht;
    }
  } else if (which == static_cast<int>(lists.size()) + 2) {
    // The most a file can list: one point a station, and more.
    d.iNumDeckPts = 32767;
    d.iDeckPos.redim(d.iNumDeckPts);
    d.rDeckHt.redim(d.iNumDeckPts);
    for (int k = 1; k <= d.iNumDeckPts; ++k) {
      d.iDeckPos[k] = static_cast<int16_t>(k % 600);
      d.rDeckHt[k] = static_cast<float>(25 + k % 17);
    }
  } else if (which == static_cast<int>(lists.size())) {
    d.iNumDeckPts = 40;  // more than the arrays hold
  } else {
    d.iNumDeckPts = -3;
  }
}

std::vector<Mutator> AllMutators() {
  std::vector<Mutator> m;
  m.push_back(shorts("iEnter", kStations, [](DesignState& d, int16_t v) { d.iEnter = v; }));
  m.push_back(shorts("iLeave", kStations, [](DesignState& d, int16_t v) { d.iLeave = v; }));
  m.push_back(shorts("iLength", {0, 1, 2, 11, 32767, -1, -32768},
                     [](DesignState& d, int16_t v) { d.iLength = v; }));
  m.push_back({"enter>=leave", 3, [](DesignState& d, int k) {
                 const int16_t e[] = {300, 250, 0};
                 const int16_t l[] = {100, 250, 0};
                 d.iEnter = e[k];
                 d.iLeave = l[k];
               }});
  m.push_back({"leave=length", 2, [](DesignState& d, int k) {
                 d.iLeave = d.iLength;
                 if (k == 1) d.iEnter = 0;
               }});
  m.push_back(floats("rLocMaxArea", {0, -5, 1e-6f, 20, 494, 500, 600, kHuge, FLT_MAX},
                     [](DesignState& d, float v) { d.rLocMaxArea = v; }));
  m.push_back(floats("rMaxArea", kLengths, [](DesignState& d, float v) { d.rMaxArea = v; }));
  m.push_back(floats("area exponents", kExponents,
                     [](DesignState& d, float v) { d.rAb = d.rAmb = d.rAms = d.rAs = v; }));
  m.push_back(floats("rAb", kExponents, [](DesignState& d, float v) { d.rAb = v; }));
  m.push_back(
      floats("rMaxSeamWidth", kLengths, [](DesignState& d, float v) { d.rMaxSeamWidth = v; }));
  m.push_back(shorts("iLocMaxSeamWidth", kStations,
                     [](DesignState& d, int16_t v) { d.iLocMaxSeamWidth = v; }));
  m.push_back(floats("seam width exponents", kExponents,
                     [](DesignState& d, float v) { d.rPb = d.rPmb = d.rPms = d.rPs = v; }));
  m.push_back(
      floats("rMaxWatWidth", kLengths, [](DesignState& d, float v) { d.rMaxWatWidth = v; }));
  m.push_back({"waterline wider than seam", 2, [](DesignState& d, int k) {
                 d.rMaxWatWidth = k == 0 ? d.rMaxSeamWidth * 2 : d.rMaxSeamWidth;
               }});
  m.push_back(shorts("iLocMaxWatWidth", kStations,
                     [](DesignState& d, int16_t v) { d.iLocMaxWatWidth = v; }));
  m.push_back(floats("waterline exponents", kExponents,
                     [](DesignState& d, float v) { d.rWb = d.rWmb = d.rWms = d.rWs = v; }));
  m.push_back(floats("seam heights", {0, -10, 1e-6f, kHuge, -kHuge}, [](DesignState& d, float v) {
    d.rSeamHtBow = d.rSeamHtLow = d.rSeamHtStern = v;
  }));
  m.push_back(floats("rSeamHtLow", {0, -10, kHuge, 100},
                     [](DesignState& d, float v) { d.rSeamHtLow = v; }));
  m.push_back(
      shorts("iLocLowSeam", kStations, [](DesignState& d, int16_t v) { d.iLocLowSeam = v; }));
  m.push_back(floats("seam exponents", kExponents,
                     [](DesignState& d, float v) { d.rSb = d.rSmb = d.rSms = d.rSs = v; }));
  m.push_back(
      shorts("iLocMaxDepth", kStations, [](DesignState& d, int16_t v) { d.iLocMaxDepth = v; }));
  m.push_back(floats("rMaxDepth", kLengths, [](DesignState& d, float v) { d.rMaxDepth = v; }));
  m.push_back(floats("rocker exponents", kExponents,
                     [](DesignState& d, float v) { d.rRb = d.rRmb = d.rRms = d.rRs = v; }));
  m.push_back(floats("rRb", kExponents, [](DesignState& d, float v) { d.rRb = v; }));
  m.push_back(shorts("iSideShape", kCodes, [](DesignState& d, int16_t v) { d.iSideShape = v; }));
  m.push_back(shorts("iDeckShape", kCodes, [](DesignState& d, int16_t v) { d.iDeckShape = v; }));
  m.push_back(shorts("iHowPeak", {-1, 0, 30, 31, 100, 32767, -32768},
                     [](DesignState& d, int16_t v) { d.iHowPeak = v; }));
  m.push_back(shorts("control points", {-1, 0, 11, 100, 32767}, [](DesignState& d, int16_t v) {
    d.iDeckPeakCP = d.iDeckSLcp = d.iSideSLcp = d.iSideWLcp = v;
  }));
  m.push_back(shorts("iDeckSoft", {-1, 0, 1, 11, 32767},
                     [](DesignState& d, int16_t v) { d.iDeckSoft = v; }));
  m.push_back(floats("fair circles", {0, -1, 1e-6f, 100, kHuge},
                     [](DesignState& d, float v) { d.rFairCircle = d.rFairCircleWL = v; }));
  m.push_back(floats("circle side", {0, -1, 1e-6f, 2, kHuge}, [](DesignState& d, float v) {
    d.rCSThirdPtHt = d.rCSThirdPtWidth = d.rCSTanDeck = d.rCSTanWater = v;
    d.rCSTanThirdSeam = d.rCSTanThirdWater = d.rCSThirdSlope = v;
  }));
  m.push_back(floats("rMinKeelWidth", {0, -5, 1e-6f, 5, 60, kHuge},
                     [](DesignState& d, float v) { d.rMinKeelWidth = v; }));
  m.push_back(floats("rMinSeamWidth", {0, -5, 5, 100, kHuge},
                     [](DesignState& d, float v) { d.rMinSeamWidth = v; }));
  m.push_back(
      floats("rMaxWaterAngle", kAngles, [](DesignState& d, float v) { d.rMaxWaterAngle = v; }));
  m.push_back(
      floats("rMaxKeelAngle", kAngles, [](DesignState& d, float v) { d.rMaxKeelAngle = v; }));
  m.push_back(shorts("iSideConstraint", {-1, 0, 1, 2, 32767},
                     [](DesignState& d, int16_t v) { d.iSideConstraint = v; }));
  m.push_back(floats("rAddAngle", {-1000, -90, 0, 45, 90, 1e6f, FLT_MAX},
                     [](DesignState& d, float v) { d.rAddAngle = v; }));
  m.push_back(floats("rATS", {0, -1, 1e-6f, 1e4f, kHuge, FLT_MAX},
                     [](DesignState& d, float v) { d.rATS = v; }));
  m.push_back(
      {"hatch", 14, [](DesignState& d, int k) {
         const int16_t pos[] = {0, 500, 1, 250, 250, 250, 250, 250, 250, 250, 250, -5, 32767, 250};
         const float radius[] = {20, 20, 20, 0, kHuge, -5, 20, 20, 20, 20, FLT_MAX, 20, 20, 1e-6f};
         const float slope[] = {1, 1, 1, 1, 1, 1, 0, kHalfPi, -1, 100, 1, 1, 1, 1e-7f};
         const float ht[] = {40, 40, 40, 40, 40, 40, 40, 40, 40, 0, -20, 40, 40, kHuge};
         d.iHatch1Pos = d.iHatch2Pos = d.iHatch3Pos = pos[k];
         d.rHatch1Radius = radius[k];
         d.rHatch2Radius = radius[k] / 2;
         d.rHatch3Radius = radius[k] > 1e30f ? radius[k] : radius[k] * 2;
         d.rHatch1Slope = d.rHatch2Slope = d.rHatch3Slope = slope[k];
         d.rHatch1Ht = ht[k];
         d.rHatch2Ht = ht[k] + 5;
         d.rHatch3Ht = ht[k] - 5;
       }});
  m.push_back({"deck points", 10, SetDeckPoints});
  m.push_back({"design name", 7, [](DesignState& d, int k) {
                 const std::string names[] = {"",           "../../up/and/away",    "a\\b:c",
                                              "\x01\x7f\t", std::string(4096, 'n'), "\"quoted\"",
                                              "Generic"};
                 d.sKayakName = names[k];
               }});
  m.push_back({"preferences", 6, [](DesignState& d, int k) {
                 const double v[] = {-5, 0.5, 1e300, -1e300, 111, 99999};
                 d.rPreferences = v[k];
                 d.bBowRight = GetDecimalDigit(d.rPreferences, 1) == 1;
                 d.bJumbo = GetDecimalDigit(d.rPreferences, 2) == 1;
                 d.bDecimalFeet = GetDecimalDigit(d.rPreferences, 3) == 1;
               }});
  m.push_back({"keel points", 3, [](DesignState& d, int k) {
                 d.iUseCustomKeel = static_cast<int16_t>(k == 2 ? -7 : 1);
                 d.iNumKeelPts = static_cast<int16_t>(k == 0 ? 2 : 30);
                 d.iKeelPos.redim(2);
                 d.rKeelDepth.redim(2);
                 d.iKeelPos[1] = -4;
                 d.rKeelDepth[1] = FLT_MAX;
                 d.iKeelPos[2] = 32767;
                 d.rKeelDepth[2] = -1;
               }});
  m.push_back({"hump", 4, [](DesignState& d, int k) {
                 const int16_t s[] = {100, 300, -32768, 0};
                 const int16_t e[] = {300, 100, 32767, 0};
                 d.iStartHump = s[k];
                 d.iEndHump = e[k];
               }});
  return m;
}

// Letters of a non-finite number outside the text items of a line.
bool HasNonFinite(const std::string& text) {
  bool quoted = false;
  std::string bare;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted) bare.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return bare.find("nan") != std::string::npos || bare.find("inf") != std::string::npos;
}

bool Finite(double v) { return std::isfinite(v); }

// A check of soundness, skipped for designs whose numbers overflow single
// arithmetic (those must still end without throwing).
#define SOUND(c) EXPECT_TRUE(!check_ || (c))
#define SOUND_NOT(c) EXPECT_TRUE(!check_ || !(c))

class Robustness : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUpDesign(base);
    svc.install(base);
    base.services.printer = &printer;
  }

  // Every path on one design; `what` names it in failures.
  void Exercise(DesignState ds, const std::string& what, bool check = true) {
    SCOPED_TRACE(what);
    check_ = check;
    ds.iRockerBowAngle = ds.iRockerSternAngle = -1;
    RefreshDerivedValues(ds);
    // A volume beyond a single may be infinite (its readouts say "NA"),
    // never NaN; the centre of buoyancy is always a number.
    SOUND_NOT(std::isnan(ds.rVolume) || std::isnan(ds.rVolumeBow) || std::isnan(ds.rVolumeStern));
    SOUND(Finite(ds.rCenterOfBuoyancy)) << ds.rVolume << " " << ds.rCenterOfBuoyancy;

    const float L = ds.iLength;
    const std::vector<float> stations = {0.0f,
                                         1.0f,
                                         static_cast<float>(ds.iEnter),
                                         ds.rLocMaxArea,
                                         L / 3,
                                         L / 2,
                                         static_cast<float>(ds.iLeave),
                                         L - 1,
                                         L,
                                         -3.0f,
                                         L + 7};
    for (float p : stations) {
      const float v[] = {rAreaAtPoint(ds, p),          rSeamHeightAtPoint(ds, p),
                         rSeamHalfWidthAtPoint(ds, p), rWaterlineHalfWidthAtPoint(ds, p),
                         rDepthAtPoint(ds, p),         rDeckHeightAtPoint(ds, p)};
      for (float x : v) SOUND(Finite(x)) << "curve at " << p << ": " << x;
    }

    // The cross-section screen: anchors, then each mode at a few stations.
    StationSection ss;
    SectionContext ctx;
    swtest::RecordingSurface surf;
    SectionEnv env{ds, ss, ctx, surf};
    ss.rCenterX = 35;
    ss.rWaterlineY = 40;
    FindWaterAngleAnchors(env);
    SOUND(Finite(ds.rATSBowAngle) && Finite(ds.rATSSternAngle));
    for (float p : {1.0f, L / 4, ds.rLocMaxArea, L / 2, L - 1}) {
      for (int16_t m : {smRange, smCurrent, smSolveOnly, smMovie}) {
        float position = p;
        surf.clear();
        LoadSectionDimensions(env, position);
        int32_t colour = colour::kYellow;
        int16_t mode = m;
        DrawCrossSection(env, colour, mode);
        CheckOps(surf, p);
        SOUND(Finite(ss.rWaterAng)) << p;
        for (const std::string* t :
             {&ctx.lblWaterAng, &ctx.lblWetSurVal, &ctx.lblWhichBottom, &ctx.lblNumDraw})
          SOUND_NOT(HasNonFinite(*t)) << p << ": " << *t;
      }
    }

    // The printer, one station strictly inside, at life size in black and
    // at the smallest scale in colour.
    for (int16_t N : {1, 99}) {
      PrintScreenState ps;
      OpenPrintScreen(ds, ps);
      ps.iScale = N;
      ps.rCurPosition = ds.iLength > 2 ? static_cast<float>(ds.iLength / 2) : 0.5f;
      ps.iColorAnswer = N == 1 ? kAnswerNo : kAnswerYes;
      ps.bColor = N != 1;
      printer.ops.clear();
      printer.jobs.clear();
      // Huge frames tile into many pages; those are printed only as far as
      // the page count goes, which must stay bounded.
      StationSection probe;
      float at = ps.rCurPosition;
      GetSectionPrintDims(ds, probe, at, ps.iScale);
      const int pages = PageColumns(probe.rFrameWidth) * PageRows(probe.rFrameHt);
      EXPECT_LE(pages, 64 * 64);
      if (pages <= 12) PrintCrossSection(ds, ps);
      for (const auto& op : printer.ops) {
        SOUND(Finite(op.x1) && Finite(op.y1) && Finite(op.x2) && Finite(op.y2) &&
              Finite(op.start) && Finite(op.end))
            << "print op " << op.kind << " at 1/" << N;
        if (op.kind == swtest::PrintOp::Text) {
          SOUND_NOT(HasNonFinite(op.text)) << op.text;
        }
      }
    }

    // The table of offsets for the families that have one.
    if (TableFamiliesSupported(ds)) {
      for (int16_t format : {tfDefault, tfSimpleGrid, tfXYZ}) {
        PrintScreenState ts;
        OpenPrintScreen(ds, ts);
        ts.iTableFormat = format;
        // A row has one item per grid step out to the widest seam; a coarse
        // step keeps the rows of a huge seam short.
        const float halfSeam = std::max({std::fabs(ds.rMaxSeamWidth), std::fabs(ds.rMinSeamWidth),
                                         std::fabs(2 * rSeamHalfWidthAtPoint(ds, ts.iStart))}) /
                               2;
        if (halfSeam > 300) ts.rGridStep = halfSeam / 300;
        ts.iStart = static_cast<int16_t>(ds.iLength / 2);
        ts.iStop = ts.iStart;
        const std::string text = TableOfOffsetsText(ds, ts, "NAME");
        SOUND_NOT(HasNonFinite(text)) << "table format " << format;
      }
    }

    // The file name of the table stays in the current folder.
    const std::string tableName = OffsetsTableFileName(ds);
    EXPECT_EQ(tableName.find_first_of("/\\"), std::string::npos) << tableName;
    for (char c : tableName) EXPECT_GE(static_cast<unsigned char>(c), 32u) << tableName;

    // The displacement search ends within its trials on a copy (each trial
    // sums the whole waterline; a waterline of 30 000 stations is left to
    // the bound of the trials alone).
    if (searchToo_ && static_cast<int>(ds.iLeave) - ds.iEnter <= 2000) {
      DesignState d = ds;
      EXPECT_LE(SearchMaxAreaForDisplacement(d, 300), kDisplacementTrials);
      SOUND(Finite(d.rMaxArea) && Finite(d.rCenterOfBuoyancy));
    }

    // The curve-of-areas readouts and curve.
    const HydrostaticsTexts h = HydrostaticsReadouts(ds);
    for (const std::string* t :
         {&h.volume, &h.displacement, &h.priCoe[0], &h.priCoe[1], &h.priCoe[2], &h.centerOfBuoy,
          &h.cobPercent, &h.secCoef, &h.dispLen})
      SOUND_NOT(HasNonFinite(*t)) << *t;
    for (bool feet : {false, true}) {
      ds.bDecimalFeet = feet;
      const ImperialTexts im = ImperialLabelTexts(ds);
      for (const auto& t : im.lengthInch) SOUND_NOT(HasNonFinite(t)) << t;
      SOUND_NOT(HasNonFinite(im.maxAreaSqrFt)) << im.maxAreaSqrFt;
    }
    for (int s : {0, 1, static_cast<int>(ds.iLength / 2), static_cast<int>(ds.iLength)})
      SOUND(Finite(MaxAreaLimitAt(ds, s))) << s;
    for (int t = 0; t <= 90; t += 15) {
      const AreaPoint b =
          BowQuarterPoint(ds.iEnter, ds.rLocMaxArea, ds.rMaxArea, t, ds.rAmb, ds.rAb);
      const AreaPoint s =
          SternQuarterPoint(ds.iLeave, ds.rLocMaxArea, ds.rMaxArea, t, ds.rAms, ds.rAs);
      SOUND(Finite(b.x) && Finite(b.y) && Finite(s.x) && Finite(s.y)) << t;
    }
    SOUND(Finite(StraightLinesMarker(ds)));

    // The plan view: every curve, the half-angle rays and readouts, and its
    // one-page print (the colour question answered Yes).
    {
      swtest::RecordingSurface plan;
      StationPen pen(plan);
      const int16_t margin = BirdMargin(ds.iLength);
      pen.setMapping(ds.iLength, margin, ds.bBowRight);
      const PictureScale scale = SetBirdScale(ds, margin, 10830, 3000);
      SOUND(Finite(scale.width) && Finite(scale.height));
      const BirdCurveChoice all{true, true, true, true};
      DrawBirdWater(pen, ds, all, scale.height);
      DrawBirdSeam(pen, ds, all, scale.height);
      const float d = OpeningHalfAngleDistance(ds.iLength);
      const HalfAngle entry = HalfAngleOfEntry(ds, d);
      const HalfAngle exit = HalfAngleOfExit(ds, d);
      DrawHalfAngleEntry(pen, ds, entry, scale.height);
      DrawHalfAngleExit(pen, ds, exit, scale.height);
      CheckOps(plan, -1);
      for (const std::string& t : {HalfAngleText(entry), HalfAngleText(exit), CenterOfBuoyancyText(ds)}) {
        SOUND_NOT(HasNonFinite(t)) << t;
      }
      printer.ops.clear();
      PrintPlanView(ds);
      for (const auto& op : printer.ops) {
        SOUND(Finite(op.x1) && Finite(op.y1) && Finite(op.x2) && Finite(op.y2)) << "plan print op " << op.kind;
        if (op.kind == swtest::PrintOp::Text) {
          SOUND_NOT(HasNonFinite(op.text)) << op.text;
        }
      }
    }

    // The side view on a copy: the profile at true and exaggerated scale
    // with the deck list rebuilt from the design, the readouts at the ends
    // and the middle, and the one-page print in colour with the waterline.
    {
      DesignState d = ds;
      swtest::RecordingSurface side;
      StationPen pen(side);
      const int16_t margin = SideMargin(d.iLength);
      pen.setMapping(d.iLength, margin, d.bBowRight);
      const double scaleHeight = 3000.0 * SideScaleWidth(d.iLength, margin) / 10830;
      DeckList list = RebuildDeckList(d);
      StoreDeckPoints(d, list);
      for (bool exaggerate : {false, true}) {
        const SideFrame f{sng(scaleHeight * 2 / 3), SetSideScale(d, exaggerate, scaleHeight)};
        SOUND(Finite(f.vertScale) && f.vertScale > 0);
        DrawSideWater(side, SideScaleWidth(d.iLength, margin), scaleHeight, f.waterlineY);
        DrawSeam(pen, f, d, colour::kBlack);
        DrawRocker(pen, f, d, colour::kBlue, exaggerate);
        DrawDeckLine(pen, f, d, list, colour::kMagenta, true);
        DrawSideHatches(pen, f, d);
      }
      CheckOps(side, -1);
      SOUND(d.iRockerBowAngle >= 1 && d.iRockerBowAngle <= 89 && d.iRockerSternAngle >= 1 &&
            d.iRockerSternAngle <= 89);
      for (int16_t s : {int16_t{0}, static_cast<int16_t>(d.iLength / 2), d.iLength})
        for (const std::string& t : LocLineReadouts(d, s)) SOUND_NOT(HasNonFinite(t)) << s << ": " << t;
      for (const DeckEntry& e : list.entries()) SOUND_NOT(HasNonFinite(e.text)) << e.text;
      printer.ops.clear();
      PrintSideView(d, list, true, true);
      for (const auto& op : printer.ops) {
        SOUND(Finite(op.x1) && Finite(op.y1) && Finite(op.x2) && Finite(op.y2)) << "side print op " << op.kind;
        if (op.kind == swtest::PrintOp::Text) {
          SOUND_NOT(HasNonFinite(op.text)) << op.text;
        }
      }
    }

    // The design file, written and read back, holds the same design.
    const std::string file = DesignFileText(ds);
    EXPECT_FALSE(HasNonFinite(file));
    DesignState back;
    StartUpDesign(back);
    std::istringstream in(file);
    const DesignReadResult r = ReadDesignStream(in, ds.sSignature, back);
    EXPECT_TRUE(r.ok()) << r.message();
    // A name read from a line without quotes may hold one; such a name
    // cannot be written back (the save refuses it and says so).
    if (!NameBreaksDesignFile(ds.sKayakName)) {
      EXPECT_EQ(DesignFileText(back), file);
    }
  }

  void CheckOps(const swtest::RecordingSurface& surf, float p) {
    for (const auto& op : surf.ops) {
      const bool ok = Finite(op.a) && Finite(op.b) && Finite(op.c) && Finite(op.d) &&
                      Finite(op.start) && Finite(op.end);
      SOUND(ok) << "draw op " << op.kind << " at " << p << ": " << op.a << " " << op.b << " "
                << op.c << " " << op.d;
      if (!ok) return;
    }
  }

  bool check_ = true;
  bool searchToo_ = false;  // the displacement search: 21 volumes a design
  DesignState base;
  swtest::ScriptedServices svc;
  swtest::RecordingPrinter printer;
};

// Each field alone at each of its edges.
TEST_F(Robustness, EveryFieldAloneAtItsEdges) {
  for (const Mutator& m : AllMutators()) {
    for (int k = 0; k < m.count; ++k) {
      searchToo_ = k == 0 || k == m.count - 1;
      DesignState ds = base;
      m.apply(ds, k);
      Exercise(ds, std::string(m.name) + " #" + std::to_string(k));
      if (HasFailure()) return;
    }
  }
}

// Several edges at once, drawn from a fixed seed.
TEST_F(Robustness, RandomMixesOfEdges) {
  const std::vector<Mutator> all = AllMutators();
  std::mt19937 rng(20261226);
  for (int design = 0; design < 300; ++design) {
    DesignState ds = base;
    std::string what = "mix " + std::to_string(design) + ":";
    const int n = 2 + static_cast<int>(rng() % 5);
    for (int i = 0; i < n; ++i) {
      const Mutator& m = all[rng() % all.size()];
      const int k = static_cast<int>(rng() % static_cast<unsigned>(m.count));
      m.apply(ds, k);
      what += std::string(" ") + m.name + "#" + std::to_string(k);
    }
    Exercise(ds, what);
    if (HasFailure()) return;
  }
}

// Lengths near the largest single overflow single arithmetic: every path
// still ends, throws nothing, draws, prints and shows numbers only, and the
// design file stays readable.
TEST_F(Robustness, OverflowingLengthsEndAndShowNumbersOnly) {
  const std::vector<std::function<void(DesignState&, float)>> fields = {
      [](DesignState& d, float v) { d.rMaxArea = v; },
      [](DesignState& d, float v) { d.rMaxSeamWidth = v; },
      [](DesignState& d, float v) { d.rMaxWatWidth = v; },
      [](DesignState& d, float v) { d.rMaxDepth = v; },
      [](DesignState& d, float v) { d.rSeamHtBow = d.rSeamHtLow = d.rSeamHtStern = v; },
      [](DesignState& d, float v) { d.rMinSeamWidth = d.rMinKeelWidth = v; },
  };
  int n = 0;
  for (const auto& set : fields) {
    for (float v : {FLT_MAX, -FLT_MAX, 1e20f}) {
      DesignState ds = base;
      set(ds, v);
      Exercise(ds, "overflowing field " + std::to_string(n++) + " = " + std::to_string(v), true);
    }
  }
}

// The location rules and the box commits of the curve-of-areas screen, on
// every hostile design: the waterline ends inside the hull, at least 10 cm
// long, with the largest area strictly inside it, and the design then
// passes every path.
TEST_F(Robustness, LocationRulesAndBoxCommitsKeepTheWaterlineInside) {
  const std::vector<int16_t> typed = {0, 1, 9, 10, 11, 499, 500, 9999, 32767, -1, -32768};
  auto inside = [](const DesignState& d) {
    return d.iLeave <= d.iLength - 1 && d.iEnter <= d.iLeave - 10 && d.iEnter < d.rLocMaxArea &&
           d.rLocMaxArea < d.iLeave;
  };
  for (const Mutator& m : AllMutators()) {
    for (int k = 0; k < m.count; ++k) {
      const std::string what = std::string(m.name) + " #" + std::to_string(k);
      DesignState ds = base;
      m.apply(ds, k);
      ClampLocations(ds);
      RefreshDerivedValues(ds);
      ASSERT_TRUE(inside(ds)) << what << ": " << ds.iEnter << " " << ds.iLeave << " " << ds.iLength
                              << " " << ds.rLocMaxArea;
      for (int16_t v : typed) {
        using Commit = std::function<unsigned(DesignState&)>;
        const Commit commits[] = {
            [v](DesignState& d) { return CommitEnter(d, v); },
            [v](DesignState& d) { return CommitLeave(d, v); },
            [v](DesignState& d) { return CommitLength(d, v); },
            [v](DesignState& d) { return CommitLocMaxArea(d, v); },
            [v](DesignState& d) { return CommitMaxArea(d, v); },
        };
        int which = 0;
        for (const Commit& commit : commits) {
          DesignState d = ds;
          commit(d);
          EXPECT_TRUE(inside(d)) << what << ", commit " << which << " of " << v << ": " << d.iEnter
                                 << " " << d.iLeave << " " << d.iLength << " " << d.rLocMaxArea;
          EXPECT_EQ(d.iWaterlineLength, clampInt16(d.iLeave - d.iEnter)) << what;
          ++which;
        }
      }
      Exercise(ds, "clamped " + what);
      if (HasFailure()) return;
    }
  }
}

// ---------------------------------------------------------------- the reader

// Every number line of a design file within a million: the opened design
// then meets every soundness check.
bool ModerateNumbers(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  double v;
  while (std::getline(in, line, '\n')) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // CR-only ends leave many lines in one: not judged, so not checked.
    if (line.find('\r') != std::string::npos) return false;
    if (parseNumber(line, v) && !(std::fabs(v) <= 1e6)) return false;
  }
  return true;
}

// Random byte-level damage to a valid file, fixed seed: truncation, garbage
// and duplicated lines, huge numbers, very long lines, NUL bytes, CR-only
// or LF-only line ends, flipped bytes. Each candidate is opened the way the
// home screen opens it: a failure shows one message and leaves the previous
// design exactly as it was; a success leaves a usable design.
TEST_F(Robustness, DamagedDesignFilesOpenWholeOrNotAtAll) {
  const auto dir = swtest::FreshTestFolder("sw_robust_fuzz_");
  DesignState previous = base;
  previous.sKayakName = "Previous";
  previous.sFilePath = (dir / "previous").string();
  SetDeckPoints(previous, 0);
  previous.iUseCustomKeel = 1;
  previous.iNumKeelPts = 2;
  previous.iKeelPos.redim(2);
  previous.rKeelDepth.redim(2);
  previous.iKeelPos[1] = 60;
  previous.rKeelDepth[1] = 4.5f;
  previous.iKeelPos[2] = 300;
  previous.rKeelDepth[2] = 12;
  RefreshDerivedValues(previous);
  auto snapshot = [](DesignState& d) {
    return d.sFilePath + "|" + d.sKayakName + "|" + std::to_string(d.iWaterlineLength) + "|" +
           std::to_string(d.rVolume) + "|" + DesignFileText(d);
  };
  const std::string before = snapshot(previous);

  DesignState source = base;
  source.sKayakName = "Fuzzed";
  SetDeckPoints(source, 2);
  source.iNumKeelPts = 1;
  source.iKeelPos.redim(1);
  source.rKeelDepth.redim(1);
  source.iKeelPos[1] = 250;
  source.rKeelDepth[1] = 13;
  const std::string valid = DesignFileText(source);
  const std::vector<std::string> lines = swtest::splitCrLf(valid);

  const std::vector<std::string> oddItems = {"",
                                             " ",
                                             "\"",
                                             "1e308",
                                             "-1e39",
                                             "3.4028236E+38",
                                             "99999999999",
                                             "32768",
                                             "-32769",
                                             std::string(300, '9'),
                                             "0x10",
                                             "1,5",
                                             "--1",
                                             "1e",
                                             ".",
                                             "-",
                                             "+3",
                                             " 12 ",
                                             "\t7",
                                             std::string("4\0"
                                                         "2",
                                                         3),
                                             std::string(70000, '7'),
                                             "\"Bramwel\"",
                                             "NaN",
                                             "-inf"};
  std::mt19937 rng(424242);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  int opened = 0, failed = 0;
  for (int i = 0; i < 400; ++i) {
    std::vector<std::string> l = lines;
    std::string text;
    const int steps = 1 + static_cast<int>(rng() % 3);
    std::string eol = "\r\n";
    int cut = -1;
    for (int k = 0; k < steps; ++k) {
      switch (rng() % 9) {
        case 0:  // a garbage line in
          l.insert(l.begin() + static_cast<long>(pick(l.size() + 1)),
                   oddItems[pick(oddItems.size())]);
          break;
        case 1:  // a line replaced by an odd item
          l[pick(l.size())] = oddItems[pick(oddItems.size())];
          break;
        case 2:  // a line lost
          if (l.size() > 1) l.erase(l.begin() + static_cast<long>(pick(l.size())));
          break;
        case 3:  // a line doubled
        {
          const size_t at = pick(l.size());
          l.insert(l.begin() + static_cast<long>(at), l[at]);
          break;
        }
        case 4:  // NUL bytes inside a line
        {
          std::string& v = l[pick(l.size())];
          v.insert(pick(v.size() + 1), std::string(1 + pick(3), '\0'));
          break;
        }
        case 5:
          eol = "\r";
          break;
        case 6:
          eol = "\n";
          break;
        case 7:  // truncated at some byte
          cut = static_cast<int>(rng() % valid.size());
          break;
        default:  // a byte flipped
        {
          std::string& v = l[pick(l.size())];
          if (!v.empty()) v[pick(v.size())] = static_cast<char>(rng() & 0xFF);
          break;
        }
      }
    }
    for (const std::string& line : l) text += line + eol;
    if (cut >= 0) text.resize(std::min(text.size(), static_cast<size_t>(cut)));

    DesignState ds = previous;
    svc.install(ds);
    svc.messages.shown.clear();
    swtest::writeAll(dir / "candidate", text);
    FileDialogResult chosen;
    chosen.accepted = true;
    chosen.filePath = (dir / "candidate").string();
    chosen.fileTitle = "candidate";
    svc.dialogs.answers.push_back(chosen);
    const OpenOutcome out = OpenKayak(ds);
    if (out == OpenOutcome::Opened) {
      ++opened;
      ASSERT_TRUE(svc.messages.shown.empty()) << i;
      EXPECT_EQ(ds.sFilePath, chosen.filePath);
      Exercise(ds, "opened candidate " + std::to_string(i), ModerateNumbers(text));
    } else {
      ++failed;
      ASSERT_EQ(svc.messages.shown.size(), 1u) << i;
      const std::string m = svc.messages.texts().front();
      EXPECT_TRUE(m == "That is not a kayak. It is some other file." ||
                  m == "That file cannot be opened by this version of the program." ||
                  m.rfind("Err ", 0) == 0)
          << i << ": " << m;
      ASSERT_EQ(snapshot(ds), before) << i;
    }
    if (HasFailure()) break;
  }
  // Both outcomes were reached.
  EXPECT_GT(opened, 10);
  EXPECT_GT(failed, 10);
  std::filesystem::remove_all(dir);
}

}  // namespace
