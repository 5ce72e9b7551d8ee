/*
 * Implements the program's message, beep, clock, file dialog and frame timing services with Qt.
 * install stores pointers to these service objects in the design state, and callers then reach
 * them through it. The two dialogs run modally over the active window and turn Qt's answer into
 * the program's own result types. The frame pacer is used in pairs of calls: startFrame sets the
 * time from which frameDue counts.
 */
#include "platform/qt_services.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <vector>

namespace sw::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QMessageBox::Icon qtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonChoice {
  QMessageBox::StandardButton button;
  MsgResult result;
};

// The order of the entries matters: show counts request.defaultButton along this list. The list is
// never empty, because a value outside the enum falls through to a single OK.
std::vector<ButtonChoice> buttonsOf(MsgButtons b) {
  switch (b) {
    case MsgButtons::Ok: return {{QMessageBox::Ok, MsgResult::Ok}};
    case MsgButtons::OkCancel:
      return {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNoCancel:
      return {{QMessageBox::Yes, MsgResult::Yes},
              {QMessageBox::No, MsgResult::No},
              {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNo:
      return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
  }
  return {{QMessageBox::Ok, MsgResult::Ok}};
}

}  // namespace

MsgResult QtMessages::show(const MessageRequest& request) {
  QMessageBox box(qtIcon(request.icon), qs(request.title), qs(request.text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  const auto choices = buttonsOf(request.buttons);
  QMessageBox::StandardButtons all;
  for (const auto& c : choices) all |= c.button;
  box.setStandardButtons(all);
  // defaultButton counts from 1. With Yes, No and Cancel, 2 gives index 1, which is No; 0 or 4 is
  // out of range and gives the first button, Yes.
  const int def = request.defaultButton >= 1 && request.defaultButton <= static_cast<int>(choices.size())
                      ? request.defaultButton - 1
                      : 0;
  box.setDefaultButton(choices[static_cast<size_t>(def)].button);
  // Escape answers Cancel where there is one, OK on an OK-only box.
  if (all & QMessageBox::Cancel)
    box.setEscapeButton(QMessageBox::Cancel);
  else if (choices.size() == 1)
    box.setEscapeButton(choices[0].button);
  box.exec();
  // Qt reports the clicked button as an object, so it is matched against the box's own object for
  // each choice to find the result.
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& c : choices)
    if (clicked == box.button(c.button)) return c.result;
  // Closed without a button (only possible where Escape has a meaning).
  if (all & QMessageBox::Cancel) return MsgResult::Cancel;
  return choices[static_cast<size_t>(def)].result;
}

void QtBeep::beep() { QApplication::beep(); }

LocalTime QtClock::now() {
  // The clock is read once and split up, so date and time belong to the same moment even around
  // midnight.
  const QDateTime t = QDateTime::currentDateTime();
  LocalTime l;
  l.year = t.date().year();
  l.month = t.date().month();
  l.day = t.date().day();
  l.hour = t.time().hour();
  l.minute = t.time().minute();
  l.second = t.time().second();
  return l;
}

FileDialogResult QtFileDialog::run(const FileDialogRequest& request) {
  QFileDialog dlg(QApplication::activeWindow(), qs(request.title));
  // Qt's own dialog on every platform, so the filter trick below holds.
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  // Qt filters by the last parenthesised patterns and, with the details
  // hidden, shows the rest: the user reads "All files (*.*)" while the
  // pattern "*" also lists files without an extension.
  dlg.setOption(QFileDialog::HideNameFilterDetails, true);
  dlg.setNameFilter(qs(request.filter) + " (*)");
  // AnyFile lets the user type the name of a file that does not exist yet, which saving needs;
  // opening accepts only an existing one.
  if (request.save) {
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
  } else {
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
  }
  if (!request.initialName.empty()) dlg.selectFile(qs(request.initialName));
  FileDialogResult r;
  // On cancel the result goes back as it was constructed, with neither path nor title filled in.
  if (dlg.exec() != QDialog::Accepted) return r;
  const QStringList files = dlg.selectedFiles();
  if (files.isEmpty()) return r;
  const QFileInfo info(files.front());
  r.accepted = true;
  // The path is made absolute, while the title is the name with its extension but no folder:
  // "/tmp/a.txt" gives "a.txt".
  r.filePath = info.absoluteFilePath().toStdString();
  r.fileTitle = info.fileName().toStdString();
  return r;
}

// Stores addresses, not copies, so these objects must live as long as the design state uses them.
void QtServices::install(DesignState& ds) {
  ds.services.messages = &messages;
  ds.services.beep = &beep;
  ds.services.clock = &clock;
  ds.services.fileDialog = &fileDialog;
  ds.services.pacer = &pacer;
}

void QtFramePacer::startFrame() { frame_.start(); }

bool QtFramePacer::frameDue() {
  constexpr qint64 kFrameMs = 16;
  const qint64 left = kFrameMs - frame_.elapsed();
  if (left <= 0) return true;
  // Sleeps for at most 2 ms a call and then reports, so the caller regains control between waits
  // and has to ask again. At 5 ms elapsed, 11 are left: it sleeps 2 and returns false at about 7.
  // At 15 ms it sleeps 1 and normally returns true.
  QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 2)));
  // The timer is read again because a sleep can last longer than asked.
  return frame_.elapsed() >= kFrameMs;
}

}  // namespace sw::ui
