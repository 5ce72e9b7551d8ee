// Qt implementations of the outside services of the design record: message
// boxes, the beep, the clock and the file dialog. The printer lives in
// qt_printer.h.
#pragma once

#include <QElapsedTimer>

#include "model/design_state.h"
#include "model/services.h"

namespace sw::ui {

// QMessageBox: the request's text, buttons, icon, default button and title.
class QtMessages : public MessageService {
 public:
  MsgResult show(const MessageRequest& request) override;
};

class QtBeep : public BeepService {
 public:
  void beep() override;
};

// Local wall-clock time.
class QtClock : public ClockService {
 public:
  LocalTime now() override;
};

// One movie frame per display refresh (16 ms), waited out in short sleeps
// so that the screen's events keep flowing.
class QtFramePacer : public FramePacer {
 public:
  void startFrame() override;
  bool frameDue() override;

 private:
  QElapsedTimer frame_;
};

// Open and save dialogs. The filter shown is the request's ("All files
// (*.*)"), but every file is listed, those without an extension included.
class QtFileDialog : public FileDialogService {
 public:
  FileDialogResult run(const FileDialogRequest& request) override;
};

// The Qt services of one run, installed into a design record. The printer
// is installed separately where it exists.
struct QtServices {
  QtMessages messages;
  QtBeep beep;
  QtClock clock;
  QtFileDialog fileDialog;
  QtFramePacer pacer;
  void install(DesignState& ds);
};

}  // namespace sw::ui
