// The printer service over QPrinter. With a system printer each document is
// one print job there. Where the machine has no printer (or PDF output is
// asked for), each document becomes one PDF file, named from the file time
// stamp, the design name (made safe for a file name), what was printed and
// a page number: "261226_0905_Generic Cross Section page 1.pdf", in the
// current directory unless another folder is set. Coordinates are twips
// from the top left of the printable area; colours &HBBGGRR.
#pragma once

#include <QPolygonF>
#include <QString>
#include <memory>
#include <string>

#include "model/design_state.h"
#include "model/services.h"

class QPainter;
class QPrinter;

namespace sw::ui {

class QtPrinter : public PrinterService {
 public:
  enum class Output { Automatic, Pdf };

  explicit QtPrinter(DesignState& ds, Output output = Output::Automatic);
  ~QtPrinter() override;

  // True when the system offers at least one printer.
  static bool hasSystemPrinter();
  // Where PDF files go (default: the current directory).
  void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }
  // True when documents go to PDF files.
  bool printsToPdf() const;

  bool beginDocument(const std::string& jobName) override;
  void line(double x1, double y1, double x2, double y2, int32_t colour) override;
  void box(double x1, double y1, double x2, double y2, int32_t colour) override;
  void circle(double cx, double cy, double r, int32_t colour, bool partial, double start,
              double end) override;
  void setDotted(bool dotted) override { dotted_ = dotted; }
  void text(double x, double y, const std::string& s) override;
  void setFontSize(double points) override { fontPoints_ = points; }
  double textWidth(const std::string& s) override;
  double textHeight(const std::string& s) override;
  double pageWidth() override;
  double pageHeight() override;
  void newPage() override;
  bool endDocument() override;
  // The PDF file (full path) or the printer of the last document.
  std::string lastOutputName() override { return lastOutput_; }

 private:
  QString pdfFileName(const std::string& jobName) const;
  double resolution() const;
  void stroke(const QPolygonF& twips, int32_t colour);

  DesignState& ds_;
  Output output_;
  QString pdfFolder_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  bool failed_ = false;
  bool dotted_ = false;
  double fontPoints_ = 10;
  std::string lastOutput_;
};

}  // namespace sw::ui
