// Faults that hostile design files, full disks and killed saves once
// brought out, each through the real screens and writers: a movie that
// never ended, a print that tiled a section it could not draw, one message
// shown for every station, a print reported saved though cut short, lost
// numbers in a table and in boxes, temporaries left behind, messages
// blaming the wrong cause, and tables written over one another.
#include <QDir>
#include <QTimer>
#include <QFileInfo>
#include <cfloat>
#include <string>
#include <vector>

#include "plans/screens/frmPrint.h"
#include "platform/qt_printer.h"
#include "ui/hostile_design_support.h"
#include "views/screens/frmBird.h"
#include "views/screens/frmCurveAreas.h"
#include "views/screens/frmHatch.h"
#include "views/screens/frmSide.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmWetSur.h"

using sw::DesignState;
using sw::MsgResult;
using sw::ui::frmCrossSec;
using sw::ui::frmHome;
using sw::ui::frmPrint;

namespace {

class HostileFaults : public swtest::HostileDesignFixture {
 protected:
  DesignState named(const std::string& name = "Hostile") {
    DesignState d = ds;
    d.sKayakName = name;
    return d;
  }
  std::vector<std::string> messagesSince(size_t from) const {
    std::vector<std::string> out;
    for (size_t i = from; i < svc.messages.shown.size(); ++i)
      if (svc.messages.shown[i].buttons == sw::MsgButtons::Ok) out.push_back(svc.messages.shown[i].text);
    return out;
  }
  long long count(const std::vector<std::string>& texts, const std::string& text) {
    return std::count(texts.begin(), texts.end(), text);
  }
  frmPrint* openPrintScreen() {
    click(screenAs<frmHome>()->cmdPrint, "open the print screen");
    return screenAs<frmPrint>();
  }
  std::vector<std::string> filesHere() const {
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(folder()))
      if (f.is_regular_file()) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

using swtest::DiskFullAfter;

// A hull of -32768 cm once gave a movie of 32767 frames that wrapped round
// and never ended.
TEST_F(HostileFaults, MovieOfTheShortestLengthHasNoFrames) {
  DesignState d = named();
  d.iLength = -32768;
  d.iEnter = -32768;
  d.iLeave = -32758;
  ASSERT_TRUE(openDesign(d));
  click(screenAs<frmHome>()->cmdCrossSec, "open the cross-section screen");
  auto* xs = screenAs<frmCrossSec>();
  ASSERT_NE(xs, nullptr);
  pacer.onBudget = [xs] { QTimer::singleShot(0, xs, [xs] { QTest::mouseClick(xs->CmdClearMulXS, Qt::LeftButton); }); };
  click(xs->cmdDrawBoat, "the movie");
  EXPECT_EQ(pacer.frames, 0);
  EXPECT_EQ(failures_, std::vector<std::string>{}) << failures();
}

// A station whose sizes are past what a section can be formed of draws
// nothing, and so prints one page, without a frame tiled to thousands.
TEST_F(HostileFaults, SectionThatCannotBeFormedPrintsOnePage) {
  for (float size : {1e15f, 1e30f, FLT_MAX}) {
    row_ = "sizes " + std::to_string(size);
    DesignState d = named();
    swtest::SetSizes(d, size);
    ASSERT_TRUE(openDesign(d));
    frmPrint* pr = openPrintScreen();
    ASSERT_NE(pr, nullptr);
    printer.documents = 0;
    printer.strokes = 0;
    svc.messages.answers = {MsgResult::Yes};
    click(pr->cmdPrintXS, "Print Graphic Cross-Sections");
    EXPECT_EQ(printer.documents, 1) << size;
    goHome();
  }
  EXPECT_EQ(failures_, std::vector<std::string>{}) << failures();
}

// A fault every station meets is reported once per command, as the first
// station met it.
TEST_F(HostileFaults, AFaultOfEveryStationIsReportedOncePerCommand) {
  const std::string polygon = "EndAngle=StartAngle in DrawPolygon";
  // The command whose messages count, after what sets it up; without one,
  // the opening of the screen counts.
  struct Case {
    const char* what;
    std::function<void(DesignState&)> apply;
    std::function<void()> setUp;
    std::function<void()> act;
  };
  auto wide = [](DesignState& d) {
    for (float DesignState::*f : {&DesignState::rMaxSeamWidth, &DesignState::rMaxWatWidth, &DesignState::rMaxArea,
                                  &DesignState::rMaxDepth})
      d.*f = 1e6f;
  };
  auto arched = [](DesignState& d) {
    d.iDeckShape = sw::deckArched;
    d.iHowPeak = -32768;
  };
  auto xs = [this] { return screenAs<frmCrossSec>(); };
  const Case cases[] = {
      {"opening the cross-section screen", arched, nullptr, nullptr},
      {"the movie", arched, nullptr, [&] { click(xs()->cmdDrawBoat, "the movie"); }},
      {"the wetted-surface run", wide, nullptr, [&] { click(xs()->cmdWetSur, "wetted surface"); }},
      {"Restore of a range", arched,
       [&] {
         typeAndLeave(xs()->txtStart, "100", "start");
         typeAndLeave(xs()->txtStop, "400", "stop");
         typeAndLeave(xs()->txtSkip, "25", "skip");
       },
       [&] { click(xs()->cmdRestoreOld, "Restore"); }},
  };
  for (const Case& c : cases) {
    row_ = c.what;
    DesignState d = named();
    c.apply(d);
    ASSERT_TRUE(openDesign(d));
    size_t from = svc.messages.shown.size();
    click(screenAs<frmHome>()->cmdCrossSec, "open the cross-section screen");
    ASSERT_NE(screenAs<frmCrossSec>(), nullptr);
    if (c.setUp) c.setUp();
    if (c.act) {
      from = svc.messages.shown.size();
      c.act();
    }
    EXPECT_EQ(count(messagesSince(from), polygon), 1) << c.what;
    goHome();
  }
}

// A disk that fills while a print is written: the print is not called
// saved, the message says it could not be written, and no file cut short
// (nor its temporary) is left.
TEST_F(HostileFaults, PrintOntoAFullDiskSaysSoAndLeavesNothing) {
  sw::ui::QtPrinter pdf(ds, sw::ui::QtPrinter::Output::Pdf);
  pdf.setPdfFolder(QString::fromStdString(folder().string()));
  ds.services.printer = &pdf;
  const std::string inFolder = "\" in the folder \"" + QDir::toNativeSeparators(QDir(QString::fromStdString(folder().string())).absolutePath()).toStdString() + "\": the disk is full. Nothing was printed.";
  struct Print {
    const char* what;
    const char* file;
    std::function<void()> act;
  };
  const Print prints[] = {
      {"the plan view", "261226_0905_Generic Birdview.pdf",
       [this] {
         click(screenAs<frmHome>()->cmdBirdView, "open the plan view");
         svc.messages.answers = {MsgResult::Yes};
         click(screenAs<sw::ui::frmBird>()->cmdPrint, "print the plan view");
       }},
      {"the side view", "261226_0905_Generic Side View.pdf",
       [this] {
         click(screenAs<frmHome>()->cmdSideview, "open the side view");
         svc.messages.answers = {MsgResult::Yes, MsgResult::Yes};
         click(screenAs<sw::ui::frmSide>()->cmdPrint, "print the side view");
       }},
      {"the cross-sections", "261226_0905_Generic Cross Sections.pdf",
       [this] {
         frmPrint* pr = openPrintScreen();
         svc.messages.answers = {MsgResult::Yes};
         click(pr->cmdPrintXS, "Print Graphic Cross-Sections");
       }},
  };
  for (const Print& p : prints) {
    row_ = p.what;
    goHome();
    const size_t from = svc.messages.shown.size();
    {
      DiskFullAfter full(4096);
      p.act();
    }
    EXPECT_EQ(messagesSince(from), std::vector<std::string>{"The print could not be written as \"" +
                                                            std::string(p.file) + inFolder})
        << p.what;
    EXPECT_EQ(filesHere(), std::vector<std::string>{}) << p.what;
    goHome();
    // With room on the disk the same print is written whole and named.
    const size_t again = svc.messages.shown.size();
    p.act();
    EXPECT_EQ(messagesSince(again), std::vector<std::string>{sw::ui::QtPrinter::SavedMessage(
                                        QString::fromStdString((folder() / p.file).string()))});
    EXPECT_EQ(filesHere(), std::vector<std::string>{p.file});
    std::filesystem::remove(folder() / p.file);
    goHome();
  }
  ds.services.printer = &printer;
}

// A save that fails part-way, or that was killed, leaves the old design
// file whole; the next save clears the temporary a killed one left.
TEST_F(HostileFaults, SaveOntoAFullDiskKeepsTheOldFileAndTheNextClearsKilledTemporaries) {
  ASSERT_TRUE(openDesign(named()));
  const std::filesystem::path file = ds.sFilePath;
  const std::string old = swtest::readAll(file);
  auto* home = screenAs<frmHome>();
  size_t from = svc.messages.shown.size();
  {
    DiskFullAfter full(old.size() / 2);
    ds.rMaxArea = 600;
    click(home->cmdSaveKayak, "Save onto a full disk");
  }
  EXPECT_EQ(messagesSince(from),
            std::vector<std::string>{"The file " + file.string() + " could not be written. The kayak was not saved."});
  EXPECT_EQ(swtest::readAll(file), old);
  // What a save killed before its rename left, and a file of someone else's.
  swtest::writeAll(file.string() + ".sw-tmp-7", old.substr(0, 10));
  swtest::writeAll(file.string() + ".sw-tmp-mine", "kept");
  from = svc.messages.shown.size();
  click(home->cmdSaveKayak, "Save");
  EXPECT_EQ(messagesSince(from), std::vector<std::string>{"Kayak parameters (Hostile) saved to disk."});
  EXPECT_NE(swtest::readAll(file), old);
  std::vector<std::string> beside;
  for (const auto& f : std::filesystem::directory_iterator(file.parent_path()))
    beside.push_back(f.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"hostile design", "hostile design.sw-tmp-mine"}));
}

// A hollow topside whose third point lies 1E+30 widths out once wrote NaN
// into the table of offsets.
TEST_F(HostileFaults, TableOfOffsetsOfAHollowSideFarOutHasNumbersOnly) {
  DesignState d = named();
  d.iSideShape = sw::sideHollow;
  d.rCSThirdPtWidth = 1e30f;
  d.rCSThirdSlope = FLT_MAX;
  ASSERT_TRUE(openDesign(d));
  frmPrint* pr = openPrintScreen();
  ASSERT_NE(pr, nullptr);
  for (sw::ui::OptionButton* layout : {pr->optDefault, pr->optTolvern}) {
    click(layout, "layout");
    click(pr->CmdTableValues, "table of offsets");
  }
  const std::vector<std::string> files = filesHere();
  ASSERT_EQ(files.size(), 2u);
  for (const std::string& f : files) {
    const std::string text = swtest::readAll(folder() / f);
    EXPECT_NE(text.find(",320"), std::string::npos) << f;  // rows of the station of the widest seam
    EXPECT_FALSE(swtest::ShowsNonNumber(QString::fromStdString(text))) << f;
  }
  EXPECT_EQ(failures_, std::vector<std::string>{}) << failures();
}

// The largest single in every field: the exponent boxes of the three views
// and the hatch boxes show a number, not "Infinity".
TEST_F(HostileFaults, LargestSinglesShowAsNumbersInTheBoxes) {
  DesignState d = named();
  for (float DesignState::*f :
       {&DesignState::rAb, &DesignState::rPb, &DesignState::rSb, &DesignState::rRb, &DesignState::rHatch1Radius,
        &DesignState::rMaxSeamWidth})
    d.*f = FLT_MAX;
  d.iHatch1Pos = 300;
  d.rHatch1Ht = 40;
  ASSERT_TRUE(openDesign(d));
  const std::string hundredfold = "3.40282346638529E+40";
  click(screenAs<frmHome>()->cmdCurveAreas, "open the curve of areas");
  EXPECT_EQ(text(screenAs<sw::ui::frmCurveAreas>()->txtAb), hundredfold);
  goHome();
  ASSERT_TRUE(openDesign(d));
  click(screenAs<frmHome>()->cmdBirdView, "open the plan view");
  EXPECT_EQ(text(screenAs<sw::ui::frmBird>()->txtPb), hundredfold);
  goHome();
  ASSERT_TRUE(openDesign(d));
  click(screenAs<frmHome>()->cmdSideview, "open the side view");
  EXPECT_EQ(text(screenAs<sw::ui::frmSide>()->txtSb), hundredfold);
  goHome();
  ASSERT_TRUE(openDesign(d));
  click(screenAs<frmHome>()->cmdHatch, "open the hatch screen");
  auto* hatch = screenAs<sw::ui::frmHatch>();
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(text(hatch->txtDia1), "6.80564693277058E+38");
  EXPECT_EQ(failures_, std::vector<std::string>{}) << failures();
}

// Messages name the real cause: a name with quotes when "Save" cannot
// store it, a file name too long for the side print's PDF, a folder that
// is not there.
TEST_F(HostileFaults, MessagesNameTheRealCause) {
  ASSERT_TRUE(openDesign(named("Sea \"Wolf\"")));
  size_t from = svc.messages.shown.size();
  click(screenAs<frmHome>()->cmdSaveKayak, "Save");
  EXPECT_EQ(messagesSince(from),
            std::vector<std::string>{"The kayak name contains a double quote (\") or a line break, which a kayak file "
                                     "cannot hold. The kayak was not saved; use \"Save as...\" to give it another "
                                     "name."});

  sw::ui::QtPrinter pdf(ds, sw::ui::QtPrinter::Output::Pdf);
  pdf.setPdfFolder(QString::fromStdString(folder().string()));
  ds.services.printer = &pdf;
  ASSERT_TRUE(openDesign(named(std::string(4000, 'K'))));
  click(screenAs<frmHome>()->cmdSideview, "open the side view");
  svc.messages.answers = {MsgResult::Yes, MsgResult::Yes};
  from = svc.messages.shown.size();
  click(screenAs<sw::ui::frmSide>()->cmdPrint, "print the side view");
  const std::vector<std::string> said = messagesSince(from);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("The print could not be written as \"261226_0905_KKKK", 0), 0u) << said[0];
  EXPECT_NE(said[0].find(": the file name is too long. Nothing was printed."), std::string::npos) << said[0];
  // A folder that is not there; then, with the folder back, the print that
  // failed to start has left the printer ready for the next.
  goHome();
  ASSERT_TRUE(openDesign(named("Short")));
  click(screenAs<frmHome>()->cmdSideview, "open the side view");
  pdf.setPdfFolder(QString::fromStdString((folder() / "gone").string()));
  svc.messages.answers = {MsgResult::Yes, MsgResult::Yes};
  from = svc.messages.shown.size();
  click(screenAs<sw::ui::frmSide>()->cmdPrint, "print the side view");
  EXPECT_EQ(messagesSince(from), std::vector<std::string>{"The print could not be written as \"261226_0905_Short Side "
                                                          "View.pdf\" in the folder \"" +
                                                          (folder() / "gone").string() +
                                                          "\": the folder does not exist. Nothing was printed."});
  pdf.setPdfFolder(QString::fromStdString(folder().string()));
  svc.messages.answers = {MsgResult::Yes, MsgResult::Yes};
  from = svc.messages.shown.size();
  click(screenAs<sw::ui::frmSide>()->cmdPrint, "print the side view");
  EXPECT_EQ(messagesSince(from), std::vector<std::string>{sw::ui::QtPrinter::SavedMessage(QString::fromStdString(
                                     (folder() / "261226_0905_Short Side View.pdf").string()))});
  ds.services.printer = &printer;
}

// Tables of offsets written within one minute are numbered on; none is
// written over, and each message names its own file.
TEST_F(HostileFaults, TablesWrittenWithinAMinuteAreNumberedOn) {
  ASSERT_TRUE(openDesign(named()));
  frmPrint* pr = openPrintScreen();
  ASSERT_NE(pr, nullptr);
  const std::vector<std::string> names = {"261226_0905_Hostile Complete Values", "261226_0905_Hostile Complete Values 2",
                                          "261226_0905_Hostile Complete Values 3"};
  for (const std::string& name : names) {
    const size_t from = svc.messages.shown.size();
    click(pr->CmdTableValues, "table of offsets");
    EXPECT_EQ(messagesSince(from), std::vector<std::string>{"Data on this kayak saved as a comma-delimited file " + name +
                                                            ". It may be examined with Excel or Word."});
  }
  EXPECT_EQ(filesHere(), names);
  for (const std::string& name : names)
    EXPECT_NE(swtest::readAll(folder() / name).find("\"File Name: " + name + "\"\r\n"), std::string::npos) << name;
}

}  // namespace
