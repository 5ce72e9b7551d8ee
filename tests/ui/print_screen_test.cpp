// The print screen driven through its real widgets (offscreen): the print
// pass from home, the entry rules of its boxes, Enter, the grid bar, and a
// real print of one Generic station to PDF through the Qt printer service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "home/screen_registry.h"
#include "model/formatting.h"
#include "plans/print_plans.h"
#include "plans/screens/frmPrint.h"
#include "plans/values_at_positions.h"
#include "platform/navigator.h"
#include "platform/qt_printer.h"
#include "support/scripted_services.h"
#include "support/test_files.h"
#include "ui/screen_fixture.h"

using sw::MsgResult;
using sw::ui::EntryBox;
using sw::ui::frmHome;
using sw::ui::frmPrint;
using sw::ui::Navigator;
using sw::ui::ScreenId;

namespace {

class PrintScreenTest : public swtest::ScreenFixture {
 protected:
  frmPrint& open() { return openActive<frmPrint>(ScreenId::Print); }
};

// Runs a poppler tool and returns its standard output.
std::string RunTool(const QString& program, const QStringList& args) {
  // The result is empty when the tool cannot be started or does not finish within 30 seconds.
  // Callers that search the text then find no match instead of waiting on.
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return p.readAllStandardOutput().toStdString();
}

// Runs of white space become one space and the ends are trimmed, because the spacing in text taken
// from a PDF need not match the spacing printed. "Position:  320     Scale:" becomes "Position:
// 320 Scale:".
std::string Squeezed(std::string s) {
  QString q = QString::fromStdString(s).simplified();
  return q.toStdString();
}

}  // namespace

TEST_F(PrintScreenTest, PrintPassFromHome) {
  nav->open(ScreenId::Home);
  auto* home = dynamic_cast<frmHome*>(nav->current());
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->cmdPrint->isEnabled());
  // Both anchors are cleared so that the bow check below sees a position found during the opening
  // and not one left in the design state.
  ds.iATSBowPos = 0;
  ds.iATSSternPos = 0;
  home->cmdPrint->click();
  QApplication::processEvents();
  // The current screen is asked for again, since the click replaced home with the print screen and
  // the old pointer no longer stands for what is shown.
  auto* s = dynamic_cast<frmPrint*>(nav->current());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->caption(), "Print Building Plans");
  // The hidden cross-section screen's opening found the anchors; the rocker
  // cache waits for the first print.
  EXPECT_GT(ds.iATSBowPos, ds.iEnter);
  EXPECT_LT(ds.iATSSternPos, ds.iLeave);
  EXPECT_EQ(ds.iRockerBowAngle, -1);
  EXPECT_EQ(ds.iRockerSternAngle, -1);
  EXPECT_FALSE(ds.bGoingToPrint);
  EXPECT_TRUE(svc.messages.shown.empty());  // no quit question

  s->cmdHome->click();
  QApplication::processEvents();
  EXPECT_NE(dynamic_cast<frmHome*>(nav->current()), nullptr);
}

TEST_F(PrintScreenTest, OpeningState) {
  // A value other than the expected 1 is planted to show that opening the screen sets the offset
  // anew.
  ds.rPageOffsetX = 5;
  frmPrint& s = open();
  EXPECT_EQ(text(s.txtStart), "320");
  EXPECT_EQ(text(s.txtStop), "320");
  // A skip of 0 is shown as an empty box, while the field behind it holds 0.
  EXPECT_EQ(text(s.txtSkip), "");
  EXPECT_EQ(text(s.txtScale), "1");
  EXPECT_EQ(text(s.txtGridSize), "10");
  EXPECT_FALSE(s.txtGridSize->isEnabled());
  EXPECT_TRUE(s.optDefault->isChecked());
  EXPECT_EQ(s.vsbGridSize->value(), 10);
  EXPECT_EQ(s.ps.iStart, 320);
  EXPECT_EQ(s.ps.iSkip, 0);
  EXPECT_EQ(s.ps.iScale, 1);
  EXPECT_FLOAT_EQ(ds.rPageOffsetX, 1);
  EXPECT_EQ(s.cmdPrintXS->toolTip().toStdString(), "Prints out drawings of the cross-sections specified");
  // A fixed window: no minimise, maximise or close box.
  for (Qt::WindowType hint :
       {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
    EXPECT_FALSE(s.windowFlags().testFlag(hint)) << hint;
}

// Each case opens the screen afresh at start 320, stop 320, no skip and scale 1, then runs its
// steps in order. Entries out of range are corrected without a message, as the check after the
// loop confirms.
TEST_F(PrintScreenTest, SelectionEntryRules) {
  // `typed` matters for the four boxes only. The three buttons are just clicked, and their steps
  // leave it empty.
  struct Step {
    const char* box;  // "start", "stop", "skip", "scale", "equal", "clear", "lifesize"
    const char* typed;
  };
  // Fields and box texts are listed separately because they can differ. After start 250 and a
  // blank stop, the stop field is 250 while its box stays empty; a cleared selection is -1 in the
  // fields and blank in the boxes.
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int16_t start, stop, skip, scale;
    const char* startText;
    const char* stopText;
    const char* skipText;
    const char* scaleText;
  };
  // Start and stop push each other only when they would cross: 400 is above the stop of 320, so
  // both become 400. Numbers beyond the hull are cut to 500. A scale of 0 or blank goes back to
  // the last valid one, so 12 followed by 0 stays 12.
  const std::vector<Case> cases = {
      {"start above the stop raises the stop", {{"start", "400"}}, 400, 400, 0, 1, "400", "400", "", "1"},
      {"stop below the start lowers the start", {{"stop", "100"}}, 100, 100, 0, 1, "100", "100", "", "1"},
      {"stop 0 clears the selection", {{"stop", "0"}}, -1, -1, 0, 1, "", "", "", "1"},
      {"blank stop takes the start", {{"start", "250"}, {"stop", ""}}, 250, 250, 0, 1, "250", "", "", "1"},
      {"start beyond the hull", {{"start", "600"}}, 500, 500, 0, 1, "500", "500", "", "1"},
      {"stop beyond the hull", {{"stop", "9999"}}, 320, 500, 0, 1, "320", "500", "", "1"},
      {"blank start clears everything", {{"skip", "40"}, {"start", ""}}, -1, -1, -1, 1, "", "", "", "1"},
      {"skip 0 blanks its box", {{"skip", "0"}}, 320, 320, 0, 1, "320", "320", "", "1"},
      {"skip beyond the hull", {{"skip", "777"}}, 320, 320, 500, 1, "320", "320", "500", "1"},
      {"letters are dropped", {{"skip", "4x0"}}, 320, 320, 40, 1, "320", "320", "40", "1"},
      {"scale typed", {{"scale", "10"}}, 320, 320, 0, 10, "320", "320", "", "10"},
      {"scale 0 restores N", {{"scale", "12"}, {"scale", "0"}}, 320, 320, 0, 12, "320", "320", "", "12"},
      {"blank scale restores N", {{"scale", "7"}, {"scale", ""}}, 320, 320, 0, 7, "320", "320", "", "7"},
      {"scale holds two digits", {{"scale", "123"}}, 320, 320, 0, 12, "320", "320", "", "12"},
      {"lifesize", {{"scale", "20"}, {"lifesize", ""}}, 320, 320, 0, 1, "320", "320", "", "1"},
      {"equal", {{"stop", "450"}, {"skip", "30"}, {"equal", ""}}, 320, 320, 30, 1, "320", "320", "30", "1"},
      {"clear", {{"clear", ""}}, -1, -1, -1, 1, "", "", "", "1"},
      {"a new start after clear", {{"clear", ""}, {"start", "200"}}, 200, -1, -1, 1, "200", "", "", "1"},
  };
  for (const Case& c : cases) {
    // The trace adds the case's description to any failure inside the loop, as the checks below
    // are the same lines for every case.
    SCOPED_TRACE(c.what);
    frmPrint& s = open();
    for (const Step& st : c.steps) {
      const std::string b = st.box;
      if (b == "start") typeAndLeave(s.txtStart, st.typed);
      if (b == "stop") typeAndLeave(s.txtStop, st.typed);
      if (b == "skip") typeAndLeave(s.txtSkip, st.typed);
      if (b == "scale") typeAndLeave(s.txtScale, st.typed);
      if (b == "equal") s.cmdEqual->click();
      if (b == "clear") s.CmdClearMulXS->click();
      if (b == "lifesize") s.cmdLifeSize->click();
    }
    EXPECT_EQ(s.ps.iStart, c.start);
    EXPECT_EQ(s.ps.iStop, c.stop);
    EXPECT_EQ(s.ps.iSkip, c.skip);
    EXPECT_EQ(s.ps.iScale, c.scale);
    EXPECT_EQ(text(s.txtStart), c.startText);
    EXPECT_EQ(text(s.txtStop), c.stopText);
    EXPECT_EQ(text(s.txtSkip), c.skipText);
    EXPECT_EQ(text(s.txtScale), c.scaleText);
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}

// The bar drives the text, the whole number and the step together, and the step is a tenth of the
// number: 20 gives 2.0 and 1 gives 0.1. Setting the bar from code runs the same handler as moving
// it.
TEST_F(PrintScreenTest, GridBarAndLayouts) {
  frmPrint& s = open();
  s.vsbGridSize->setValue(s.vsbGridSize->maximum());
  EXPECT_EQ(text(s.txtGridSize), "20");
  EXPECT_EQ(s.ps.iGridSize, 20);
  EXPECT_FLOAT_EQ(s.ps.rGridStep, 2.0f);
  s.vsbGridSize->setValue(s.vsbGridSize->minimum());
  EXPECT_EQ(text(s.txtGridSize), "1");
  EXPECT_FLOAT_EQ(s.ps.rGridStep, 0.1f);
  s.optTolvern->click();
  EXPECT_EQ(s.ps.iTableFormat, sw::tfXYZ);
  s.optSimpleGrid->click();
  EXPECT_EQ(s.ps.iTableFormat, sw::tfSimpleGrid);
  s.optDefault->click();
  EXPECT_EQ(s.ps.iTableFormat, sw::tfDefault);
}

// Enter has two effects, and their order matters: the stop box must be committed first, or the
// screen would still hold the old stop when the table is written.
TEST_F(PrintScreenTest, EnterCommitsTheBoxThenWritesTheTable) {
  const swtest::InFreshFolder dir("sw_print_screen_");
  {
    frmPrint& s = open();
    typeInto(s.txtStart, "100");
    typeInto(s.txtStop, "330");  // still being edited when Enter comes
    QTest::keyClick(s.txtStop, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(s.ps.iStart, 100);
    EXPECT_EQ(s.ps.iStop, 330);
    const std::string name = "261226_0905_Generic Complete Values";
    ASSERT_EQ(svc.messages.texts(),
              std::vector<std::string>{"Data on this kayak saved as a comma-delimited file " + name +
                                       ". It may be examined with Excel or Word."});
    // Comparing the whole folder listing shows that one Enter writes exactly one file.
    EXPECT_EQ(dir.names(), std::vector<std::string>{name});
  }
}

// The skip runs from the start, and the stop is added even when the skip does not land on it: 100,
// 200, 300, then 330. The scale of 10 reaches the screen's state but must not change the values
// written.
TEST_F(PrintScreenTest, ValuesButtonWritesTheSelectionAtTrueSize) {
  const swtest::InFreshFolder dir("sw_print_screen_");
  {
    frmPrint& s = open();
    EXPECT_TRUE(s.cmdValueX_Sec->isEnabled());
    EXPECT_EQ(s.cmdValueX_Sec->toolTip().toStdString(),
              "Just rudimentary stuff (Height, Width etc at the positions requested)");
    typeAndLeave(s.txtStart, "100");
    typeAndLeave(s.txtStop, "330");
    typeAndLeave(s.txtSkip, "100");
    typeInto(s.txtScale, "10");  // committed by the click
    QTest::mouseClick(s.cmdValueX_Sec, Qt::LeftButton);
    EXPECT_EQ(s.ps.iScale, 10);
    const std::string name = "261226_0905_Generic Values";
    ASSERT_EQ(svc.messages.texts(),
              std::vector<std::string>{"Data on this kayak saved as a Comma-delimited file " + name +
                                       ". It may be examined with Excel or Word."});
    const std::string written = swtest::readAll(dir.path() / name);
    const std::vector<std::string> lines = swtest::splitCrLf(written);
    const std::vector<std::string> stations = {"100", "200", "300", "330"};
    // Ten lines come before the first station, so four stations make 14 lines. Each station line
    // begins with its position, up to the first comma.
    ASSERT_EQ(lines.size(), 10 + stations.size());
    for (size_t i = 0; i < stations.size(); ++i)
      EXPECT_EQ(lines[10 + i].substr(0, lines[10 + i].find(',')), stations[i]);
    // The same file as at life size.
    s.cmdLifeSize->click();
    // The life-size button has put the scale back to 1, and the text made now must equal the file
    // written at scale 10.
    EXPECT_EQ(sw::ValuesAtPositionsText(ds, s.ps, name), written);

    svc.messages.shown.clear();
    s.CmdClearMulXS->click();
    QTest::mouseClick(s.cmdValueX_Sec, Qt::LeftButton);
    EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"No cross-section has been selected for printing"});
    // The listing is unchanged, so a click with nothing selected shows its message and writes no
    // second file.
    EXPECT_EQ(dir.names(), std::vector<std::string>{name});
  }
}

// The message is the only one shown, so the printing stops before it asks about the printer type.
TEST_F(PrintScreenTest, PrintButtonWithoutSelection) {
  frmPrint& s = open();
  s.CmdClearMulXS->click();
  s.cmdPrintXS->click();
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{"No cross-section has been selected for printing"});
}

// The stations named by the header lines of a PDF's pages, page by page.
std::vector<int> PrintedPositions(const QString& file, int pages) {
  // The result has one entry for each page, with -1 where no position is found, so a page without
  // its header shows up as a mismatch at its own index.
  std::vector<int> positions;
  const QRegularExpression position("Position:\\s+(\\d+)");
  for (int k = 1; k <= pages; ++k) {
    // Equal values for -f and -l limit the text to page k, and the final "-" sends it to standard
    // output, where RunTool reads it.
    const std::string text = RunTool("pdftotext", {"-f", QString::number(k), "-l", QString::number(k), file, "-"});
    const QRegularExpressionMatch m = position.match(QString::fromStdString(text));
    positions.push_back(m.hasMatch() ? m.captured(1).toInt() : -1);
  }
  return positions;
}

int PdfPages(const QString& file) {
  // No match gives -1, which cannot equal a real page count. That covers a tool that failed to run
  // as well, since RunTool then returns an empty text.
  const QRegularExpressionMatch m =
      QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromStdString(RunTool("pdfinfo", {file})));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST_F(PrintScreenTest, RealPrintOfOneGenericStationToPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  sw::ui::QtPrinter printer(ds, sw::ui::QtPrinter::Output::Pdf);
  printer.setPdfFolder(dir.path());
  // The design state holds a plain pointer to this local printer, so it has to be taken out again
  // before the test ends.
  ds.services.printer = &printer;

  frmPrint& s = open();
  // Station 320 at life size: 58 cm wide, taller than one page.
  svc.messages.answers = {MsgResult::Yes};
  s.cmdPrintXS->click();
  const QString file = dir.filePath("261226_0905_Generic Cross Sections.pdf");
  ASSERT_EQ(svc.messages.shown.size(), 2u);  // the colour question, then where the print went
  EXPECT_EQ(svc.messages.shown[0].title, "Printer Type");
  EXPECT_EQ(svc.messages.shown[1].text, sw::ui::QtPrinter::SavedMessage(file));
  // The tile counts are kept in locals because the print at 1/10 further down works on the same
  // screen state, and the first file is checked against them once more after it.
  const int columns = sw::PageColumns(s.ps.ss.rFrameWidth);
  const int rows = sw::PageRows(s.ps.ss.rFrameHt);
  ASSERT_EQ(columns, 4);

  // Every page of the station in one file.
  ASSERT_EQ(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files), QStringList{QFileInfo(file).fileName()});
  ASSERT_EQ(PdfPages(file), columns * rows);
  EXPECT_NE(RunTool("pdfinfo", {file}).find("(A4)"), std::string::npos);
  const std::string header = sw::PrintHeaderLine(ds, s.ps);
  // Every sheet must carry the header, not just the first, so that loose pages can be told apart
  // and put together.
  for (int k = 1; k <= columns * rows; ++k) {
    const std::string body =
        Squeezed(RunTool("pdftotext", {"-f", QString::number(k), "-l", QString::number(k), file, "-"}));
    EXPECT_NE(body.find(Squeezed(header)), std::string::npos) << k << ": " << body;
  }
  EXPECT_NE(header.find("Generic     Position:  320     Scale: Lifesize     Width:  58"), std::string::npos)
      << header;

  // At 1/10 the same station fits one page, in a file of its own.
  svc.messages.shown.clear();
  svc.messages.answers = {MsgResult::No};
  typeAndLeave(s.txtScale, "10");
  s.cmdPrintXS->click();
  // The first file has the same base name, so the second print gets a " 2" and must leave the
  // first with all its pages.
  const QString tenth = dir.filePath("261226_0905_Generic Cross Sections 2.pdf");
  EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).size(), 2);
  EXPECT_EQ(PdfPages(tenth), 1);
  EXPECT_EQ(PdfPages(file), columns * rows);
  const std::string last = Squeezed(RunTool("pdftotext", {tenth, "-"}));
  // The width shown follows the scale: 58 at life size becomes 5.8 at 1/10.
  EXPECT_NE(last.find("Scale: 1/ 10 Width: 5.8"), std::string::npos) << last;
  EXPECT_EQ(svc.messages.texts().back(), sw::ui::QtPrinter::SavedMessage(tenth));
  ds.services.printer = nullptr;
}

// The selection 100 to 400 in steps of 100 gives four stations. They must share one file, one
// colour question and one closing message, not have one of each per station.
TEST_F(PrintScreenTest, FourStationsMakeOnePdfAndOneMessage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  sw::ui::QtPrinter printer(ds, sw::ui::QtPrinter::Output::Pdf);
  printer.setPdfFolder(dir.path());
  ds.services.printer = &printer;

  frmPrint& s = open();
  typeAndLeave(s.txtStart, "100");
  typeAndLeave(s.txtStop, "400");
  typeAndLeave(s.txtSkip, "100");
  // The pages each station takes at life size.
  std::vector<int> expected;
  // The sizes are worked out on a copy, so that this calculation leaves nothing behind in the
  // design state that is then printed.
  sw::DesignState probe = ds;
  for (int station : {100, 200, 300, 400}) {
    sw::StationSection ss;
    float at = station;
    sw::GetSectionPrintDims(probe, ss, at, 1);
    // A station is listed once for each sheet it needs: one that takes 2 columns and 3 rows adds
    // its number six times.
    for (int k = 0; k < sw::PageColumns(ss.rFrameWidth) * sw::PageRows(ss.rFrameHt); ++k) expected.push_back(station);
  }
  // More than four pages means that at least one station spans several sheets. Without that, the
  // order of pages within a station would not be put to the test.
  ASSERT_GT(expected.size(), 4u);

  svc.messages.answers = {MsgResult::No};
  QTest::mouseClick(s.cmdPrintXS, Qt::LeftButton);
  const QString file = dir.filePath("261226_0905_Generic Cross Sections.pdf");
  ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
  EXPECT_EQ(PdfPages(file), static_cast<int>(expected.size()));
  // The pages in the order printed: station by station, each one's tiles.
  EXPECT_EQ(PrintedPositions(file, static_cast<int>(expected.size())), expected);
  ASSERT_EQ(svc.messages.texts(),
            (std::vector<std::string>{"Color Printer?", sw::ui::QtPrinter::SavedMessage(file)}));
  ds.services.printer = nullptr;
}
