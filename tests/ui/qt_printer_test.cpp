// The Qt printer service writing real PDF files into a temporary folder,
// read back with poppler's pdfinfo, pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "model/design_state.h"
#include "platform/qt_printer.h"
#include "section/printer_surface.h"
#include "section/station_section.h"
#include "support/scripted_services.h"

namespace {

using namespace sw;
using sw::ui::QtPrinter;

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool havePoppler() {
  return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
         !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

struct QtPrinterTest : testing::Test {
  void SetUp() override {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_TRUE(dir.isValid());
    svc.install(ds);  // clock 2026-12-26 09:05
    ds.sKayakName = "Sea/Wolf";
    ds.rPageOffsetX = 1.0f;
    ds.rPageOffsetY = 1.0f;
    printer.setPdfFolder(dir.path());
    ds.services.printer = &printer;
  }
  QTemporaryDir dir;
  DesignState ds;
  swtest::ScriptedServices svc;
  QtPrinter printer{ds, QtPrinter::Output::Pdf};
};

TEST_F(QtPrinterTest, OneSectionPageBecomesOnePdf) {
  ASSERT_TRUE(printer.beginDocument("Cross Section"));
  printer.setFontSize(12);
  printer.text(572, 100, "Station 300 scale 1");
  PrinterSurface surf(ds);
  surf.PrintBox(0, 0, 16, 23, colour::kBlack);
  surf.PrintLine(0, 0, 10, 0, colour::kBlack);
  surf.PrintDottedLine(0, 2, 16, 2, colour::kBlack);
  surf.PrintCircle(8, 10, 5, colour::kYellow);
  surf.PrintArc(8, 10, 3, colour::kBlack, 0, 3.14159265358979);
  surf.DrawPolygon(8, 10, 4, colour::kRed, 3.14159265358979, 2 * 3.14159265358979);
  ASSERT_TRUE(printer.endDocument());

  // A document printed outside a command is a command of its own: time
  // stamp, the design name made safe, what was printed; one message names
  // the file and its folder.
  const QString file = dir.filePath("261226_0905_Sea_Wolf Cross Section.pdf");
  EXPECT_TRUE(QFileInfo::exists(file)) << QDir(dir.path()).entryList().join(", ").toStdString();
  EXPECT_EQ(printer.lastOutputName(), file.toStdString());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(svc.messages.texts(),
            std::vector<std::string>{"The print was saved as \"261226_0905_Sea_Wolf Cross Section.pdf\" in the folder \"" +
                                     QDir(dir.path()).absolutePath().toStdString() + "\"."});

  const QString info = run("pdfinfo", {file});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
  const QString text = run("pdftotext", {file, "-"});
  EXPECT_TRUE(text.contains("Station 300 scale 1")) << text.toStdString();

  // At 72 dpi one twip is 1/20 point. The page's margin is 0.25 inch (18
  // points); the line from (0, 0) to (10, 0) cm with offsets 1 cm runs at
  // y = 18 + 572/20 = 46.6 from x = 46.6 to 18 + 6292/20 = 332.6.
  const QString png = dir.filePath("page");
  run("pdftoppm", {"-r", "72", "-gray", "-png", "-singlefile", file, png});
  QImage img(png + ".png");
  ASSERT_FALSE(img.isNull());
  auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 200; };
  auto darkNear = [&](int x, int y) { return dark(x, y - 1) || dark(x, y) || dark(x, y + 1); };
  EXPECT_TRUE(darkNear(100, 46));
  EXPECT_TRUE(darkNear(300, 46));
  EXPECT_FALSE(darkNear(100, 60));
  // The frame's bottom edge: y = 18 + 24 * 572 / 20 = 704.4.
  EXPECT_TRUE(darkNear(200, 704));
  // Set SW_GRAB_DIR to keep the page.
  if (const QByteArray keep = qgetenv("SW_GRAB_DIR"); !keep.isEmpty()) {
    QFile::copy(file, QDir(QString::fromLocal8Bit(keep)).filePath("printed_section.pdf"));
  }
}

// The text of page `page` of a PDF.
QString pageText(const QString& file, int page) {
  return run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), file, "-"});
}

TEST_F(QtPrinterTest, ACommandsDocumentsArePagesOfOneFile) {
  auto printCommand = [&](int documents) {
    printer.beginCommand("Cross Sections");
    for (int i = 1; i <= documents; ++i) {
      ASSERT_TRUE(printer.beginDocument("Cross Section " + std::to_string(100 * i)));
      printer.text(0, 0, "Document " + std::to_string(i));
      PrinterSurface(ds).PrintLine(0, 0, 5, 5, 0);
      ASSERT_TRUE(printer.endDocument());
      EXPECT_TRUE(svc.messages.shown.empty()) << "no message before the command ends";
    }
    ASSERT_TRUE(printer.endCommand());
  };
  printCommand(3);
  const QString first = dir.filePath("261226_0905_Sea_Wolf Cross Sections.pdf");
  ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(first).fileName()});
  EXPECT_TRUE(run("pdfinfo", {first}).contains(QRegularExpression("Pages:\\s+3\\n")));
  for (int k = 1; k <= 3; ++k)
    EXPECT_TRUE(pageText(first, k).contains(QString("Document %1").arg(k))) << k;
  ASSERT_EQ(svc.messages.texts().size(), 1u);
  EXPECT_EQ(svc.messages.texts()[0], QtPrinter::SavedMessage(first));
  EXPECT_NE(svc.messages.texts()[0].find(QDir(dir.path()).absolutePath().toStdString()), std::string::npos);

  // The same command again within the minute: a new file beside the first,
  // which is left as it was.
  const qint64 firstSize = QFileInfo(first).size();
  svc.messages.shown.clear();
  printCommand(1);
  const QString second = dir.filePath("261226_0905_Sea_Wolf Cross Sections 2.pdf");
  EXPECT_TRUE(QFileInfo::exists(second));
  EXPECT_EQ(QFileInfo(first).size(), firstSize);
  EXPECT_TRUE(run("pdfinfo", {second}).contains(QRegularExpression("Pages:\\s+1\\n")));
  EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{QtPrinter::SavedMessage(second)});

  // A command that prints nothing writes nothing and says nothing.
  svc.messages.shown.clear();
  printer.beginCommand("Cross Sections");
  EXPECT_TRUE(printer.endCommand());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(QtPrinterTest, AFolderThatCannotBeWrittenFails) {
  printer.setPdfFolder(dir.filePath("missing/deeper"));
  EXPECT_FALSE(printer.beginDocument("Cross Section"));
  PrinterSurface(ds).PrintLine(0, 0, 5, 5, 0);  // drawing into nothing is harmless
  EXPECT_FALSE(printer.endDocument());
  // Within a command every document fails, and so does the command.
  printer.beginCommand("Cross Sections");
  EXPECT_FALSE(printer.beginDocument("Cross Section 100"));
  EXPECT_FALSE(printer.endDocument());
  EXPECT_FALSE(printer.beginDocument("Cross Section 200"));
  EXPECT_FALSE(printer.endCommand());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(svc.messages.shown.empty()) << "no file is named for a print that was not written";
}

TEST_F(QtPrinterTest, PageAndTextSizesAreInTwips) {
  ASSERT_TRUE(printer.beginDocument("Sizes"));
  // A4 less 0.25 inch margins: 7.77 x 11.19 inches.
  EXPECT_NEAR(printer.pageWidth(), (210 / 25.4 - 0.5) * 1440, 10);
  EXPECT_NEAR(printer.pageHeight(), (297 / 25.4 - 0.5) * 1440, 10);
  printer.setFontSize(12);
  const double h12 = printer.textHeight("X");
  EXPECT_GT(h12, 200);  // 12 points is 240 twips; a line is a little more
  EXPECT_LT(h12, 400);
  EXPECT_GT(printer.textWidth("WWWW"), printer.textWidth("W"));
  EXPECT_TRUE(printer.endDocument());
}

}  // namespace
