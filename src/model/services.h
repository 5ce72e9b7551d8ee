// The few outside services the core needs: message boxes, the beep, the
// clock, the file dialog and the printer. Qt implementations live in
// src/platform; tests use scripted ones (tests/support). The core never sees
// a window.
#pragma once

#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace sw {

enum class MsgButtons { Ok, OkCancel, YesNoCancel, YesNo };
enum class MsgIcon { None, Question, Exclamation, Critical, Information };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageRequest {
  std::string text;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  std::string title = "Strakewright";
  // Which button is the default: 1 = first, 2 = second, 3 = third.
  int defaultButton = 1;
};

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual MsgResult show(const MessageRequest& request) = 0;
  // The common case: OK only, no icon, the program's title.
  MsgResult message(const std::string& text) {
    MessageRequest r;
    r.text = text;
    return show(r);
  }
};

class BeepService {
 public:
  virtual ~BeepService() = default;
  virtual void beep() = 0;
};

// Local wall-clock time, for file-name and header stamps.
struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class ClockService {
 public:
  virtual ~ClockService() = default;
  virtual LocalTime now() = 0;
};

// The pace of the bow-to-stern movie: each frame stays on the picture until
// the display's next refresh. The screen starts a frame, draws it, then lets
// events through and asks frameDue until it says yes.
class FramePacer {
 public:
  virtual ~FramePacer() = default;
  virtual void startFrame() = 0;
  // Waits a moment (never long, so events keep flowing) and says whether
  // the next frame is due.
  virtual bool frameDue() = 0;
};

// Open/save dialogs. Cancel is reported as `accepted == false`.
struct FileDialogRequest {
  std::string title;
  std::string filter = "All files (*.*)";
  std::string initialName;
  bool save = false;
};
struct FileDialogResult {
  bool accepted = false;
  std::string filePath;   // full path
  std::string fileTitle;  // name without folder
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  virtual FileDialogResult run(const FileDialogRequest& request) = 0;
};

// The printer, in twips (1440 per inch), one document per call pair
// beginDocument/endDocument. Colours are &HBBGGRR.
//
// A print command (one button press, however many documents it makes) is
// bracketed by beginCommand/endCommand: where there is no system printer
// its documents become the pages of one file, in order, and one message
// names that file when the command ends. A document begun outside a
// command is a command of its own, so a one-document print needs no
// bracket. With a system printer every document stays a job of its own.
class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // `what` says what the command prints (the file takes its name from it).
  virtual void beginCommand(const std::string& what) { (void)what; }
  // False when the command's output could not be written; no message names
  // a file then (the caller reports the failure).
  virtual bool endCommand() { return true; }
  // `jobName` names the document (a system printer's job, and the file of a
  // document printed outside a command). False when the printer cannot be
  // started.
  virtual bool beginDocument(const std::string& jobName) = 0;
  virtual void line(double x1, double y1, double x2, double y2, int32_t colour) = 0;
  virtual void box(double x1, double y1, double x2, double y2, int32_t colour) = 0;
  // Full circle when start == end == 0 and `partial` is false; otherwise the
  // counter-clockwise arc from start to end (radians).
  virtual void circle(double cx, double cy, double r, int32_t colour, bool partial,
                      double start, double end) = 0;
  virtual void setDotted(bool dotted) = 0;
  // Text with its top-left corner at (x, y).
  virtual void text(double x, double y, const std::string& s) = 0;
  virtual void setFontSize(double points) = 0;
  virtual double textWidth(const std::string& s) = 0;
  virtual double textHeight(const std::string& s) = 0;
  virtual double pageWidth() = 0;   // printable width, twips
  virtual double pageHeight() = 0;  // printable height, twips
  virtual void newPage() = 0;
  // False when the document could not be written.
  virtual bool endDocument() = 0;
  virtual std::string lastOutputName() { return {}; }
  // After a failure: the message that names its cause (a file that could
  // not be written, and why), or empty where the caller's own words say it.
  virtual std::string failureMessage() { return {}; }
};

// The one message of a failed print: the printer's own where it knows the
// cause, else `otherwise`.
inline std::string PrintFailureMessage(PrinterService* printer, const std::string& otherwise) {
  std::string own = printer ? printer->failureMessage() : std::string();
  return own.empty() ? otherwise : own;
}

// Default services: answer every message with its default button and record
// it, never beep, fixed clock, cancel every dialog, print nowhere, no wait
// between movie frames. Used by
// core tests and until the program installs the real ones.
class SilentMessages : public MessageService {
 public:
  MsgResult show(const MessageRequest& r) override;
  std::vector<MessageRequest> shown;
};
class SilentBeep : public BeepService {
 public:
  void beep() override { ++count; }
  int count = 0;
};
class FixedClock : public ClockService {
 public:
  LocalTime now() override { return time; }
  LocalTime time{2026, 12, 26, 9, 5, 0};
};
class CancelDialogs : public FileDialogService {
 public:
  FileDialogResult run(const FileDialogRequest&) override { return {}; }
};
// Every frame is due at once.
class NoPacing : public FramePacer {
 public:
  void startFrame() override {}
  bool frameDue() override { return true; }
};

// The plain messages of one command of the designer (a click, a key): the
// platform starts a new command at each input; within one, a text already
// shown is not shown again, so a fault that every station of a run, a
// redraw, a print or a table meets is reported once, as the first station
// met it. Questions are always asked.
class CommandMessages {
 public:
  void newCommand() { shown_.clear(); }
  // True the first time the command shows `text`.
  bool firstTime(const std::string& text) { return shown_.insert(text).second; }

 private:
  std::set<std::string> shown_;
};

struct Services {
  MessageService* messages = nullptr;
  CommandMessages* command = nullptr;  // null: every message is shown
  BeepService* beep = nullptr;
  ClockService* clock = nullptr;
  FileDialogService* fileDialog = nullptr;
  PrinterService* printer = nullptr;  // may stay null: printing then fails cleanly
  FramePacer* pacer = nullptr;
  bool operator==(const Services&) const = default;
};

}  // namespace sw
