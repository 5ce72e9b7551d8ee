// Hostile but readable design files: what the reader accepts but no screen
// can make (lengths at the ends of 16 bits, an entry past the exit, widths
// and areas of 1E+15 or the largest single, exponents of 0 or 1E+30, codes
// out of range, points beyond the hull, names no file name can take),
// opened through the home screen and walked through every screen, the
// movie, every print and every file writer. Every command must end within
// its time limit with at most one message, and no box, label, caption,
// message, printed text, printed or drawn point or written file may show a
// number that was lost.
#include <QTimer>
#include <cfloat>
#include <string>
#include <vector>

#include "plans/screens/frmPrint.h"
#include "ui/hostile_design_support.h"
#include "views/screens/frmBird.h"
#include "views/screens/frmCurveAreas.h"
#include "views/screens/frmHatch.h"
#include "views/screens/frmSide.h"
#include "workbench/screens/frmConstraints.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmDrag.h"
#include "workbench/screens/frmWetSur.h"

using sw::DesignState;
using sw::MsgResult;
using sw::ui::ScreenId;
using swtest::SetSizes;

namespace {

// Every single of the design file.
const std::vector<float DesignState::*> kEverySingle = {
    &DesignState::rLocMaxArea,      &DesignState::rMaxArea,         &DesignState::rAb,
    &DesignState::rAmb,             &DesignState::rAms,             &DesignState::rAs,
    &DesignState::rMaxSeamWidth,    &DesignState::rPb,              &DesignState::rPmb,
    &DesignState::rPms,             &DesignState::rPs,              &DesignState::rMaxWatWidth,
    &DesignState::rWb,              &DesignState::rWmb,             &DesignState::rWms,
    &DesignState::rWs,              &DesignState::rSeamHtBow,       &DesignState::rSeamHtLow,
    &DesignState::rSeamHtStern,     &DesignState::rSb,              &DesignState::rSmb,
    &DesignState::rSms,             &DesignState::rSs,              &DesignState::rMaxDepth,
    &DesignState::rReserved7,       &DesignState::rRb,              &DesignState::rRmb,
    &DesignState::rRms,             &DesignState::rRs,              &DesignState::rMinKeelWidth,
    &DesignState::rMinSeamWidth,    &DesignState::rFairCircle,      &DesignState::rFairCircleWL,
    &DesignState::rCSThirdPtHt,     &DesignState::rCSThirdPtWidth,  &DesignState::rCSTanDeck,
    &DesignState::rCSTanWater,      &DesignState::rCSTanThirdSeam,  &DesignState::rCSTanThirdWater,
    &DesignState::rCSThirdSlope,    &DesignState::rHatch1Ht,        &DesignState::rHatch1Radius,
    &DesignState::rHatch1Slope,     &DesignState::rHatch2Ht,        &DesignState::rHatch2Radius,
    &DesignState::rHatch2Slope,     &DesignState::rHatch3Ht,        &DesignState::rHatch3Radius,
    &DesignState::rHatch3Slope,     &DesignState::rStartDoubleDeckHt, &DesignState::rEndDoubleDeckHt,
    &DesignState::rMaxWaterAngle,   &DesignState::rMaxKeelAngle,    &DesignState::rATS,
    &DesignState::rAddAngle,
};

// Writes one value into twenty singles, four for each of five letters (A, P, W, S and R). They are
// also in kEverySingle, so the two EverySingle rows reach them with the largest single of either
// sign; this function lets a row spoil them alone and leave the sizes as they were.
void SetExponents(DesignState& d, float v) {
  for (float DesignState::*f :
       {&DesignState::rAb, &DesignState::rAmb, &DesignState::rAms, &DesignState::rAs, &DesignState::rPb,
        &DesignState::rPmb, &DesignState::rPms, &DesignState::rPs, &DesignState::rWb, &DesignState::rWmb,
        &DesignState::rWms, &DesignState::rWs, &DesignState::rSb, &DesignState::rSmb, &DesignState::rSms,
        &DesignState::rSs, &DesignState::rRb, &DesignState::rRmb, &DesignState::rRms, &DesignState::rRs})
    d.*f = v;
}

// Nothing here checks that the entry lies before the exit or within the length, which is what lets
// a row pass 500, 600, 550.
void SetStations(DesignState& d, int16_t length, int16_t enter, int16_t leave) {
  d.iLength = length;
  d.iEnter = enter;
  d.iLeave = leave;
}

// Gives the deck and the keel the same n evenly spaced points, all at one height. The arrays are
// filled from 1 to n, so redim(n) must come first and must leave index n usable.
void SetPoints(DesignState& d, int n, int16_t firstPos, int16_t step, float height) {
  d.iNumDeckPts = static_cast<int16_t>(n);
  d.iDeckPos.redim(n);
  d.rDeckHt.redim(n);
  d.iNumKeelPts = static_cast<int16_t>(n);
  d.iKeelPos.redim(n);
  d.rKeelDepth.redim(n);
  for (int k = 1; k <= n; ++k) {
    // The sum is worked out as an int and then narrowed, so a row must keep its last point within
    // 16 bits. StationsBeyondTheLength gives 30000, 31000 and 32000; HundredDeckAndKeelPoints
    // gives 5, 10 and so on up to 500.
    d.iDeckPos[k] = static_cast<int16_t>(firstPos + step * (k - 1));
    d.rDeckHt[k] = height;
    d.iKeelPos[k] = d.iDeckPos[k];
    d.rKeelDepth[k] = height;
  }
  // Set together with the keel arrays, so that the flag agrees with the points just stored.
  d.iUseCustomKeel = 1;
}

// One way to spoil a design. apply changes only the fields it is about and leaves the rest of the
// design as it found it. It may run several times in one test, so it should set values outright
// and not add to or scale what is there.
struct HostileRow {
  const char* name;  // also the ctest entry's name
  std::function<void(DesignState&)> apply;
};

// Below the smallest normal single (about 1.18E-38) yet not zero: a test against zero lets it
// through, while dividing by it can overflow a single.
const float kDenormal = 1e-42f;

// Each row becomes a test of its own, so a failure points to one kind of bad value. A new row
// needs a name no other row has, made of letters, digits and underscores, since googletest accepts
// nothing else in a test name.
const HostileRow kRows[] = {
    {"Length0", [](DesignState& d) { SetStations(d, 0, 0, 0); }},
    {"LengthMinus32768", [](DesignState& d) { SetStations(d, -32768, -32768, -32758); }},
    {"Length32767", [](DesignState& d) { SetStations(d, 32767, 20, 32700); }},
    {"EntryAtTheExit", [](DesignState& d) { d.iEnter = d.iLeave; }},
    {"EntryPastTheExitAndTheLength", [](DesignState& d) { SetStations(d, 500, 600, 550); }},
    {"SizesZero", [](DesignState& d) { SetSizes(d, 0); }},
    {"SizesNegative", [](DesignState& d) { SetSizes(d, -50); }},
    {"Sizes1E6", [](DesignState& d) { SetSizes(d, 1e6f); }},
    {"Sizes1E9", [](DesignState& d) { SetSizes(d, 1e9f); }},
    {"Sizes1E9OnTheLongestHull",
     [](DesignState& d) {
       // Joins the sizes of Sizes1E9 to the stations of Length32767, so that both extremes meet in
       // the same hull.
       SetSizes(d, 1e9f);
       SetStations(d, 32767, 20, 32700);
     }},
    {"Sizes1E15", [](DesignState& d) { SetSizes(d, 1e15f); }},
    {"Sizes1E30", [](DesignState& d) { SetSizes(d, 1e30f); }},
    {"SizesLargestSingle", [](DesignState& d) { SetSizes(d, FLT_MAX); }},
    {"SizesMinusLargestSingle", [](DesignState& d) { SetSizes(d, -FLT_MAX); }},
    {"SizesDenormal", [](DesignState& d) { SetSizes(d, kDenormal); }},
    {"ExponentsZero", [](DesignState& d) { SetExponents(d, 0); }},
    {"ExponentsNegative", [](DesignState& d) { SetExponents(d, -0.5f); }},
    {"Exponents1E30", [](DesignState& d) { SetExponents(d, 1e30f); }},
    {"EverySingleLargest",
     [](DesignState& d) {
       for (float DesignState::*f : kEverySingle) d.*f = FLT_MAX;
     }},
    {"EverySingleMinusLargest",
     [](DesignState& d) {
       for (float DesignState::*f : kEverySingle) d.*f = -FLT_MAX;
     }},
    {"CodesAboveTheirRange",
     [](DesignState& d) {
       d.iSideShape = 32767;
       d.iDeckShape = 32767;
       d.iSideConstraint = 32767;
       d.iHowPeak = 32767;
       d.iDeckSoft = 32767;
     }},
    {"CodesBelowTheirRange",
     [](DesignState& d) {
       d.iSideShape = -1;
       d.iDeckShape = -32768;
       d.iSideConstraint = -32768;
       d.iDeckPeakCP = -32768;
       d.iSideWLcp = -32768;
     }},
    {"ArchedDeckLeastPeak",
     [](DesignState& d) {
       // The peak is given with the arched shape because the pair belongs together:
       // hostile_faults_test.cpp uses the same two values to bring out the DrawPolygon message at
       // every station.
       d.iDeckShape = sw::deckArched;
       d.iHowPeak = -32768;
     }},
    {"HollowSideThirdPointFarOut",
     [](DesignState& d) {
       d.iSideShape = sw::sideHollow;
       d.rCSThirdPtWidth = 1e30f;
       d.rCSThirdSlope = FLT_MAX;
     }},
    {"StationsBeyondTheLength",
     [](DesignState& d) {
       d.iLocMaxSeamWidth = 32767;
       d.iLocMaxWatWidth = -32768;
       d.iLocLowSeam = 32767;
       d.iLocMaxDepth = -32768;
       d.rLocMaxArea = 1e30f;
       d.iHatch1Pos = 32767;
       d.rHatch1Radius = 20;
       d.iStartHump = 32000;
       d.iEndHump = 32767;
       SetPoints(d, 3, 30000, 1000, 40);
     }},
    {"HundredDeckAndKeelPoints", [](DesignState& d) { SetPoints(d, 100, 5, 5, 35); }},
    {"HatchesLargest",
     [](DesignState& d) {
       // Twice the largest single no longer fits a single, so a diameter taken from this radius
       // must be worked out in double to stay a number (about 6.8E+38).
       d.iHatch1Pos = 300;
       d.rHatch1Radius = FLT_MAX;
       d.rHatch1Ht = FLT_MAX;
       d.iHatch2Pos = 200;
       d.rHatch2Radius = -FLT_MAX;
       d.rHatch2Slope = 1e30f;
     }},
    {"NameWithPathSeparators", [](DesignState& d) { d.sKayakName = "../up/and\\over:C"; }},
    {"NameWithQuotes", [](DesignState& d) { d.sKayakName = "Sea \"Wolf\""; }},
    {"NameOf4000Characters", [](DesignState& d) { d.sKayakName.assign(4000, 'K'); }},
    {"NameInUnicode", [](DesignState& d) { d.sKayakName = "Kajak \xC3\xA5\xC3\xA4\xC3\xB6 \xE2\x9B\xB5 \xE6\xB5\xB7"; }},
};

// The row's name in test names and failures.
void PrintTo(const HostileRow& row, std::ostream* os) { *os << row.name; }

// Each walk opens the design itself and returns to the home screen, so the walks do not lean on
// one another's screens. An ASSERT inside a walk leaves that walk only; the test body still goes
// on to the next one.
class HostileDesigns : public swtest::HostileDesignFixture, public testing::WithParamInterface<HostileRow> {
 protected:
  // Starts from ds as it stands at the call, then applies the row again, so the row's values are
  // back even if a screen has changed them since. The name is set before apply, which lets the
  // Name rows replace it.
  DesignState design() {
    DesignState d = ds;
    d.sKayakName = "Hostile";  // "Save" is for a design with a name of its own
    GetParam().apply(d);
    return d;
  }

  // The cross-section screen: its opening, the movie, the range commands,
  // both ends of the station bar, and the wetted-surface, drag and
  // constraints screens it opens.
  void crossSection() {
    if (!openDesign(design())) return;
    click(screenAs<sw::ui::frmHome>()->cmdCrossSec, "open the cross-section screen");
    auto* xs = screenAs<sw::ui::frmCrossSec>();
    ASSERT_NE(xs, nullptr);
    // The pacer's count runs on, so the movie's frames are the difference between two readings.
    const long long before = pacer.frames;
    // The press on CmdClearMulXS is queued, not made inside the pacer's callback, so it arrives
    // through the event loop as a user's click would, while the movie's own click has yet to
    // return. With xs as the timer's context, the call is dropped if the screen is destroyed
    // first.
    pacer.onBudget = [this, xs] {
      QTimer::singleShot(0, xs, [this, xs] {
        innerCommand();
        QTest::mouseClick(xs->CmdClearMulXS, Qt::LeftButton);
      });
    };
    click(xs->cmdDrawBoat, "the movie");
    // Cleared at once, so that no later command can trigger a callback that holds this xs.
    pacer.onBudget = nullptr;
    const long long frames = pacer.frames - before;
    // At most one frame for each station short of the length: 499 for a hull of 500, and none for
    // a length of 1, 0 or -32768.
    if (frames > std::max<long long>(0, ds.iLength - 1))
      fail("the movie", std::to_string(frames) + " frames for a hull of " + std::to_string(ds.iLength));
    click(xs->cmdRestoreOld, "Restore");
    click(xs->cmdRedraw, "Redraw");
    click(xs->chkDeck, "deck off");
    click(xs->chkDeck, "deck on");
    for (int at : {xs->vsbPosition->minimum(), xs->vsbPosition->maximum()})
      command("station bar at " + std::to_string(at), [&] { xs->vsbPosition->setValue(at); });
    typeAndLeave(xs->txtPosition, "1", "the first station");
    click(xs->cmdWetSur, "the wetted-surface run");
    // A hostile hull may keep a screen from opening, so from here on a missing screen skips its
    // step and does not fail the walk.
    if (auto* wet = screenAs<sw::ui::frmWetSur>()) {
      click(wet->cmdValuesAtPosition, "wetted-surface values");
      click(wet->cmdReturn, "back from the wetted surface");
    }
    // The screen is looked up again, not reached through xs, because the wetted-surface screen has
    // come and gone in between.
    if (auto* x = screenAs<sw::ui::frmCrossSec>()) click(x->cmdDrag, "the drag run");
    if (auto* drag = screenAs<sw::ui::frmDrag>()) click(drag->cmdReturn, "back from the drag screen");
    if (auto* x = screenAs<sw::ui::frmCrossSec>()) click(x->cmdConstrain, "the constraints screen");
    if (auto* c = screenAs<sw::ui::frmConstraints>()) click(c->cmdReturn, "back from the constraints");
    goHome();
  }

  // The print screen: one station printed at life size, then the table of
  // offsets in each layout and the values, over the whole hull.
  void prints() {
    if (!openDesign(design())) return;
    click(screenAs<sw::ui::frmHome>()->cmdPrint, "open the print screen");
    auto* pr = screenAs<sw::ui::frmPrint>();
    ASSERT_NE(pr, nullptr);
    // The answer must be waiting before the click, since the question is asked while the click is
    // still running.
    svc.messages.answers = {MsgResult::Yes};
    click(pr->cmdPrintXS, "Print Graphic Cross-Sections");
    typeAndLeave(pr->txtStart, "1", "start");
    typeAndLeave(pr->txtStop, "9999", "stop");
    // Takes about a sixth of the opened hull as the step, to keep the tables short: 500 gives 83
    // and 32767 gives 5461. Zero and negative lengths are raised to 1, so the step always moves
    // forward.
    typeAndLeave(pr->txtSkip, std::to_string(std::clamp<int>(ds.iLength / 6, 1, 9999)), "skip");
    for (sw::ui::OptionButton* layout : {pr->optDefault, pr->optSimpleGrid, pr->optTolvern}) {
      click(layout, "layout " + layout->text().toStdString());
      click(pr->CmdTableValues, "table of offsets, " + layout->text().toStdString());
    }
    click(pr->cmdValueX_Sec, "values at the positions");
    goHome();
  }

  // Opening is the whole check here, as the boxes are filled from the design when the screen comes
  // up.
  void hatches() {
    if (!openDesign(design())) return;
    click(screenAs<sw::ui::frmHome>()->cmdHatch, "open the hatch screen");
    ASSERT_NE(screenAs<sw::ui::frmHatch>(), nullptr);
    goHome();
  }

  // The lengthwise views and their prints.
  void views() {
    if (!openDesign(design())) return;
    click(screenAs<sw::ui::frmHome>()->cmdCurveAreas, "open the curve of areas");
    ASSERT_NE(screenAs<sw::ui::frmCurveAreas>(), nullptr);
    goHome();
    // Opened afresh for each view, so that what one screen did to the design does not reach the
    // next.
    if (!openDesign(design())) return;
    click(screenAs<sw::ui::frmHome>()->cmdBirdView, "open the plan view");
    auto* bird = screenAs<sw::ui::frmBird>();
    ASSERT_NE(bird, nullptr);
    svc.messages.answers = {MsgResult::Yes};
    click(bird->cmdPrint, "print the plan view");
    goHome();
    if (!openDesign(design())) return;
    click(screenAs<sw::ui::frmHome>()->cmdSideview, "open the side view");
    auto* side = screenAs<sw::ui::frmSide>();
    ASSERT_NE(side, nullptr);
    // The side view's print takes two answers where the plan view's takes one.
    svc.messages.answers = {MsgResult::Yes, MsgResult::Yes};
    click(side->cmdPrint, "print the side view");
    goHome();
  }

  // The home screen's writers: the text record and "Save", which may say
  // "saved" only of a file that reads back whole.
  void homeWriters() {
    if (!openDesign(design())) return;
    auto* home = screenAs<sw::ui::frmHome>();
    click(home->cmdSaveRecord, "the text record");
    // Noted before the click, so that a message left by an earlier command is not taken for this
    // one's. It also guards back(): a count above it means the list is not empty.
    const size_t before = svc.messages.shown.size();
    click(home->cmdSaveKayak, "Save");
    const bool saidSaved = svc.messages.shown.size() > before &&
                           svc.messages.shown.back().text.find("saved to disk") != std::string::npos;
    // A refusal is a fair outcome, as for a name with quotes, whose message ends its refusal with
    // "was not saved" and so does not match "saved to disk". Only a claim of success is put to the
    // test.
    if (saidSaved) {
      // The file is read into a separate copy, which leaves ds as the screens have it.
      DesignState back = ds;
      const sw::DesignReadResult r = sw::ReadDesignFile(ds.sFilePath, ds.sSignature, back);
      if (!r.ok()) fail("Save", "said saved, but the file reads back as: " + r.message());
    }
  }
};

// The row's name is stored before the first walk, so that it is there for whatever fails.
// checkFiles comes last because the walks before it write the files. Faults gather in failures_
// and are compared once at the end, so one run lists them together.
TEST_P(HostileDesigns, EveryScreenPrintAndFileEndsAndShowsNumbers) {
  row_ = GetParam().name;
  crossSection();
  prints();
  hatches();
  views();
  homeWriters();
  checkFiles();
  EXPECT_EQ(failures_, std::vector<std::string>{}) << failures();
}

// Names each test after its row in place of googletest's running number, so adding or moving a row
// does not rename the others.
INSTANTIATE_TEST_SUITE_P(Rows, HostileDesigns, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<HostileRow>& info) { return std::string(info.param.name); });

}  // namespace
