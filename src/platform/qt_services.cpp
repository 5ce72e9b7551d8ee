#include "platform/qt_services.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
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

// Qt's dialog reads typed text that holds a double quote as a list of
// quoted names and keeps only the pieces between quotes, so a typed
// ".../odd/quo"te" chose "te" in the dialog's folder. Here what is typed is
// always one name: text with a quote is taken whole, as a path from the
// dialog's folder, and the caller judges the name. Other text keeps Qt's own
// handling (folders, the question before replacing a file).
class OneNameFileDialog : public QFileDialog {
 public:
  OneNameFileDialog(QWidget* parent, const QString& title, bool save) : QFileDialog(parent, title) {
    // Qt's own dialog on every platform: its name box is read here, and the
    // filter trick of run() holds.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    nameBox_ = findChild<QLineEdit*>("fileNameEdit");
    buttons_ = findChild<QDialogButtonBox*>("buttonBox");
    if (nameBox_ == nullptr) return;
    nameBox_->installEventFilter(this);
    // After Qt's own reaction to the text, which greys the button when the
    // pieces between quotes name nothing it can choose.
    connect(nameBox_, &QLineEdit::textChanged, this, [this] { keepAcceptable(); });
  }

  // The chosen path: the typed name taken whole, or what Qt chose.
  QString chosenPath() const {
    if (!typedPath_.isEmpty()) return typedPath_;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.front();
  }

  void accept() override {
    if (!typedAsOneName()) {
      QFileDialog::accept();
      return;
    }
    typedPath_ = QDir::cleanPath(directory().absoluteFilePath(nameBox_->text()));
    QDialog::accept();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Enter in the name box chooses the typed name even where Qt has greyed
    // the button.
    if (watched == nameBox_ && event->type() == QEvent::KeyPress && typedAsOneName()) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        accept();
        return true;
      }
    }
    return QFileDialog::eventFilter(watched, event);
  }

 private:
  bool typedAsOneName() const { return nameBox_ != nullptr && nameBox_->text().contains(u'"'); }
  void keepAcceptable() {
    if (buttons_ == nullptr || !typedAsOneName()) return;
    const auto role = acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open;
    if (QPushButton* b = buttons_->button(role)) b->setEnabled(true);
  }

  QLineEdit* nameBox_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QString typedPath_;
};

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
  OneNameFileDialog dlg(QApplication::activeWindow(), qs(request.title), request.save);
  // Qt filters by the last parenthesised patterns and, with the details
  // hidden, shows the rest: the user reads "All files (*.*)" while the
  // pattern "*" also lists files without an extension.
  dlg.setOption(QFileDialog::HideNameFilterDetails, true);
  dlg.setNameFilter(qs(request.filter) + " (*)");
  if (!request.initialName.empty()) dlg.selectFile(qs(request.initialName));
  FileDialogResult r;
  if (dlg.exec() != QDialog::Accepted) return r;
  const QString path = dlg.chosenPath();
  if (path.isEmpty()) return r;
  const QFileInfo info(path);
  r.accepted = true;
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
