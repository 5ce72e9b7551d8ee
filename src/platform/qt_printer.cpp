/*
 * Draws twip-based prints through one QPainter on a QPrinter, either as a system print job or as a
 * PDF. beginDocument opens the painter, and the drawing calls scale twips to device units and do
 * nothing while no painter is active. For a PDF, endDocument leaves the painter open inside a
 * named command so that the next beginDocument can add a page, and endCommand closes the file.
 * failed_ carries a failure forward to the call that ends the document or command, while failure_
 * keeps its wording until the next beginCommand.
 */
#include "platform/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPolygonF>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "model/design_file.h"
#include "model/formatting.h"
#include "model/numeric.h"
#include "platform/colour.h"
#include "platform/picture_box.h"

namespace sw::ui {

namespace {

constexpr double kTwipsPerInch = 1440;
// A printer's thin line: about a third of a point.
constexpr double kLineInches = 1.0 / 300;

// A print's file as its messages name it: its name in its folder.
std::string nameInFolder(const QString& file) {
  const QFileInfo f(file);
  return "\"" + f.fileName().toStdString() + "\" in the folder \"" +
         QDir::toNativeSeparators(f.absolutePath()).toStdString() + "\"";
}

// A PDF ends with its end-of-file mark; one cut short (a disk gone full
// while Qt wrote it, which QPainter::end does not tell) does not.
bool pdfWhole(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly) || f.size() < 5) return false;
  // Only the last 16 bytes are read, and trimming drops a line end after the mark. A 10-byte file
  // would give -6, hence the clamp to 0.
  f.seek(std::max<qint64>(0, f.size() - 16));
  return f.readAll().trimmed().endsWith("%%EOF");
}

}  // namespace

// The current directory is taken once, here; a later change of directory does not move the PDF
// folder. The design record is held by reference and must outlive the printer.
QtPrinter::QtPrinter(DesignState& ds, Output output)
    : ds_(ds), output_(output), pdfFolder_(QDir::currentPath()) {}

QtPrinter::~QtPrinter() {
  if (painter_ && painter_->isActive()) painter_->end();
}

bool QtPrinter::hasSystemPrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool QtPrinter::printsToPdf() const { return output_ == Output::Pdf || !hasSystemPrinter(); }

QString QtPrinter::pdfFileName(const std::string& what) const {
  const std::string base = FileTimeStamp(ds_) + "_" + SafeFileNamePart(ds_.sKayakName) + " " + SafeFileNamePart(what);
  // A print within the same minute is numbered on: an earlier file is never
  // overwritten.
  return QString::fromStdString(UnusedFileName(QDir(pdfFolder_).filePath(QString::fromStdString(base)).toStdString(), ".pdf"));
}

std::string QtPrinter::SavedMessage(const QString& file) {
  return "The print was saved as " + nameInFolder(file) + ".";
}

std::string QtPrinter::NotWrittenMessage(const QString& file, const std::string& cause) {
  return "The print could not be written as " + nameInFolder(file) + ": " + cause + ". Nothing was printed.";
}

void QtPrinter::beginCommand(const std::string& what) {
  // A command still open is finished first, while its file names and failure state are intact.
  if (inCommand_) endCommand();
  inCommand_ = true;
  ownCommand_ = false;
  commandWhat_ = what;
  failed_ = false;
  failure_.clear();
}

bool QtPrinter::endCommand() {
  if (!inCommand_) return true;
  inCommand_ = false;
  ownCommand_ = false;
  // The printer in hand decides this, not printsToPdf(), whose answer can change as system
  // printers come and go.
  if (painter_ && printer_ && printer_->outputFormat() == QPrinter::PdfFormat) return finishPdf();
  const bool ok = !failed_;
  failed_ = false;
  return ok;
}

bool QtPrinter::startPdf() {
  // Written as the design file is: into a temporary beside the file, which
  // becomes the file only once it is whole.
  pdfTarget_ = pdfFileName(commandWhat_);
  lastOutput_ = pdfTarget_.toStdString();
  std::string cause;
  pdfTemporary_ = QString::fromStdString(BeginFileReplacing(pdfTarget_.toStdString(), &cause));
  if (pdfTemporary_.isEmpty()) {
    failed_ = true;
    failure_ = NotWrittenMessage(pdfTarget_, cause);
    return false;
  }
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setOutputFormat(QPrinter::PdfFormat);
  // 6.35 mm is a quarter inch, which leaves about 7.8 by 11.2 inches of A4 to draw on.
  printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
  printer_->setOutputFileName(pdfTemporary_);
  printer_->setDocName(QString::fromStdString(commandWhat_));
  printer_->setFullPage(false);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    // failed_ stays set, so a named command refuses its further documents and endCommand reports
    // the failure.
    failed_ = true;
    failure_ = NotWrittenMessage(pdfTarget_, "the disk could not write it");
    QFile::remove(pdfTemporary_);
  }
  return !failed_;
}

bool QtPrinter::finishPdf() {
  bool ok = !failed_;
  // end() stands before the && so that it runs even after an earlier failure. It must also come
  // before pdfWhole, because ending the painter writes the tail of the file.
  if (painter_->isActive()) ok = painter_->end() && ok;
  painter_.reset();
  failed_ = false;
  std::string cause;
  ok = FinishFileReplacing(pdfTemporary_.toStdString(), pdfTarget_.toStdString(), ok && pdfWhole(pdfTemporary_),
                           &cause);
  if (ok) {
    ds_.msg(SavedMessage(pdfTarget_));
  } else if (failure_.empty()) {
    // A message already set by startPdf is kept, since it names the earlier cause.
    failure_ = NotWrittenMessage(pdfTarget_, cause);
  }
  return ok;
}

bool QtPrinter::beginDocument(const std::string& jobName) {
  if (printsToPdf()) {
    // A document printed outside a command is a command of its own.
    if (!inCommand_) {
      beginCommand(jobName);
      ownCommand_ = true;
    }
    if (failed_) return false;
    // The command's next document is the file's next page.
    if (painter_ && painter_->isActive()) {
      if (!printer_->newPage()) failed_ = true;
      return !failed_;
    }
    if (startPdf()) return true;
    // A document of its own whose file could not be started ends its
    // command, so the next print starts afresh.
    if (ownCommand_) {
      // Only the flags are cleared; failure_ stays readable through failureMessage().
      inCommand_ = false;
      ownCommand_ = false;
      failed_ = false;
    }
    return false;
  }
  if (painter_ && painter_->isActive()) endDocument();
  failed_ = false;
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // There may be printers but no default one. first() needs a non-empty list, which printsToPdf()
  // has just established by returning false.
  if (info.isNull()) info = QPrinterInfo::availablePrinters().first();
  printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  lastOutput_ = info.printerName().toStdString();
  printer_->setDocName(QString::fromStdString(jobName));
  printer_->setFullPage(false);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    failed_ = true;
    return false;
  }
  return true;
}

double QtPrinter::resolution() const { return printer_ ? printer_->resolution() : 1200.0; }

void QtPrinter::stroke(const QPolygonF& twips, int32_t colour) {
  if (!painter_ || !painter_->isActive() || twips.size() < 2) return;
  // At 1200 dots per inch k is 1200 / 1440, so 720 twips (half an inch) become 600 device units.
  const double k = resolution() / kTwipsPerInch;
  QPolygonF dev;
  dev.reserve(twips.size());
  for (const QPointF& p : twips) {
    // One infinite or NaN coordinate drops the whole polyline, not just its point.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;
    dev << QPointF(p.x() * k, p.y() * k);
  }
  QPen pen(fromBgr(colour));
  // At 1200 dots per inch the pen is 4 units wide; below 300 the floor of one unit applies.
  pen.setWidthF(std::max(1.0, resolution() * kLineInches));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // Dashes are measured in pen widths, and the round caps add half a width at each end: a 4-unit
  // pen marks about 8 units and leaves about 8 blank.
  if (dotted_) pen.setDashPattern({1, 3});
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
  painter_->drawPolyline(dev);
}

void QtPrinter::line(double x1, double y1, double x2, double y2, int32_t colour) {
  stroke(QPolygonF({QPointF(x1, y1), QPointF(x2, y2)}), colour);
}

void QtPrinter::box(double x1, double y1, double x2, double y2, int32_t colour) {
  // The first corner is repeated because drawPolyline does not close the shape.
  stroke(QPolygonF({QPointF(x1, y1), QPointF(x2, y1), QPointF(x2, y2), QPointF(x1, y2),
                    QPointF(x1, y1)}),
         colour);
}

void QtPrinter::circle(double cx, double cy, double r, int32_t colour, bool partial,
                       double start, double end) {
  const double k = resolution() / kTwipsPerInch;
  // A full circle ignores start and end.
  stroke(partial ? ArcPoints(cx, cy, r, start, end, k) : ArcPoints(cx, cy, r, 0, kTwoPi, k),
         colour);
}

void QtPrinter::text(double x, double y, const std::string& s) {
  if (!painter_ || !painter_->isActive()) return;
  QFont font;
  font.setPointSizeF(fontPoints_ > 0 ? fontPoints_ : 10);
  painter_->setFont(font);
  painter_->setPen(Qt::black);
  const QFontMetricsF fm(font, printer_.get());
  const double k = resolution() / kTwipsPerInch;
  // drawText places the baseline, so the ascent is added to make y the top of the text.
  painter_->drawText(QPointF(x * k, y * k + fm.ascent()), QString::fromStdString(s));
}

double QtPrinter::textWidth(const std::string& s) {
  QFont font;
  font.setPointSizeF(fontPoints_ > 0 ? fontPoints_ : 10);
  // Allows 12 twips per byte and point, 0.6 of the font size: five ASCII letters at 10 points give
  // 600 twips.
  if (!printer_) return s.size() * fontPoints_ * 12;  // rough, before any document
  const QFontMetricsF fm(font, printer_.get());
  // The metrics are in the printer's device units, so the width is scaled back to twips, the
  // inverse of k in text().
  return fm.horizontalAdvance(QString::fromStdString(s)) * kTwipsPerInch / resolution();
}

double QtPrinter::textHeight(const std::string&) {
  QFont font;
  font.setPointSizeF(fontPoints_ > 0 ? fontPoints_ : 10);
  // A point is 20 twips, and the line is taken as 1.2 times the font size: 240 twips at 10 points.
  if (!printer_) return fontPoints_ * 20 * 1.2;
  const QFontMetricsF fm(font, printer_.get());
  return fm.height() * kTwipsPerInch / resolution();
}

double QtPrinter::pageWidth() {
  if (!printer_) return 8.0 * kTwipsPerInch;
  // The paint rectangle excludes the margins, matching the origin that setFullPage(false) gives
  // the drawing calls.
  return printer_->pageLayout().paintRect(QPageLayout::Inch).width() * kTwipsPerInch;
}

double QtPrinter::pageHeight() {
  if (!printer_) return 10.5 * kTwipsPerInch;
  return printer_->pageLayout().paintRect(QPageLayout::Inch).height() * kTwipsPerInch;
}

void QtPrinter::newPage() {
  if (printer_ && painter_ && painter_->isActive()) printer_->newPage();
}

bool QtPrinter::endDocument() {
  if (!painter_ || !printer_) return false;
  if (printer_->outputFormat() == QPrinter::PdfFormat && inCommand_) {
    // A document that opened its own command finishes the file here; in a named command the file
    // stays open for further pages.
    if (ownCommand_) return endCommand();
    return !failed_;
  }
  bool ok = !failed_;
  if (painter_->isActive()) ok = painter_->end() && ok;
  // printer_ is kept, so text and page measurements go on using the last printer after the
  // document ends.
  painter_.reset();
  failed_ = false;
  return ok;
}

}  // namespace sw::ui
