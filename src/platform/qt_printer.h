// The printer service over QPrinter. With a system printer each document is
// one print job there. Where the machine has no printer (or PDF output is
// asked for), each print command becomes one PDF file whose pages are the
// command's documents in order, named from the file time stamp, the design
// name (made safe for a file name) and what was printed:
// "261226_0905_Generic Cross Sections.pdf", numbered on (" 2", " 3") rather
// than written over an existing file, in the current directory unless
// another folder is set. Once the file is written one message names it and
// its folder. Coordinates are twips from the top left of the printable
// area; colours &HBBGGRR.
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

  void beginCommand(const std::string& what) override;
  bool endCommand() override;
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
  // The message shown once a command's file is written.
  static std::string SavedMessage(const QString& file);
  // The message of a command whose file could not be written, and why.
  static std::string NotWrittenMessage(const QString& file, const std::string& cause);
  std::string failureMessage() override { return failure_; }

 private:
  QString pdfFileName(const std::string& what) const;
  bool startPdf();
  bool finishPdf();
  double resolution() const;
  void stroke(const QPolygonF& twips, int32_t colour);

  DesignState& ds_;
  Output output_;
  QString pdfFolder_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  bool failed_ = false;
  // The print command under way (PDF output): what it prints, whether it
  // was opened by a document printed outside any command, whether its file
  // has been started.
  bool inCommand_ = false;
  bool ownCommand_ = false;
  std::string commandWhat_;
  // The command's file and the temporary it is written into; why the
  // command failed, in a message naming the file.
  QString pdfTarget_, pdfTemporary_;
  std::string failure_;
  bool dotted_ = false;
  double fontPoints_ = 10;
  std::string lastOutput_;
};

}  // namespace sw::ui
