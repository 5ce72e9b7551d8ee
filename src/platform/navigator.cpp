/*
 * Keeps at most one current screen, built by the factory registered for its id. Opening another
 * retires the old one first, while an accepted close of the current screen retires it and runs the
 * quit action. An application-wide event filter meanwhile starts a new message command at user
 * input.
 */
#include "platform/navigator.h"

#include <QApplication>
#include <QEvent>
#include <vector>

#include "platform/screen.h"

namespace sw::ui {

namespace {

// Starts a new command at each press of a key or a mouse button outside a
// message box (answering a message is part of the command that showed it).
class InputWatch : public QObject {
 public:
  explicit InputWatch(CommandMessages& command) : command_(command) {}
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Wheel:
        if (!QApplication::activeModalWidget()) command_.newCommand();
        break;
      default:
        break;
    }
    // False lets the event go on to its widget; the filter only observes.
    return false;
  }

 private:
  CommandMessages& command_;
};

}  // namespace

Navigator::Navigator(DesignState& ds)
    : ds_(ds), inputWatch_(std::make_unique<InputWatch>(command_)), quit_([] { QCoreApplication::quit(); }) {
  ds_.services.command = &command_;
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(inputWatch_.get());
}

Navigator::~Navigator() {
  Screen* s = current_;
  current_ = nullptr;
  delete s;
  // Screens waiting for deletion hold a reference to this navigator.
  for (const QPointer<Screen>& r : retired_) delete r.data();
  // Cleared only while it still points here, so a service installed later by other code is kept.
  if (ds_.services.command == &command_) ds_.services.command = nullptr;
}

void Navigator::retire(Screen* s) {
  s->hide();
  s->deleteLater();
  // Screens the event loop has already deleted read as null here; dropping them keeps the list
  // from growing with each navigation.
  std::erase_if(retired_, [](const QPointer<Screen>& p) { return p.isNull(); });
  retired_.emplace_back(s);
}

void Navigator::registerScreen(ScreenId id, Factory factory) { factories_[id] = std::move(factory); }

bool Navigator::has(ScreenId id) const { return factories_.count(id) != 0; }

Screen* Navigator::create(ScreenId id) {
  auto it = factories_.find(id);
  if (it == factories_.end()) return nullptr;
  return it->second(*this, ds_);
}

void Navigator::open(ScreenId id) {
  if (!has(id)) return;
  if (Screen* old = current_) {
    // With this null, closed() ignores the outgoing screen, so navigating does not quit. If the
    // factory then returns null, no screen is current and currentId_ keeps its old value.
    current_ = nullptr;
    retire(old);
  }
  Screen* s = create(id);
  if (!s) return;
  current_ = s;
  currentId_ = id;
  s->Form_Load();
  s->show();
  s->Form_Activate();
}

Screen* Navigator::createHidden(ScreenId id) {
  Screen* s = create(id);
  if (s) s->Form_Load();
  return s;
}

void Navigator::closed(Screen* s) {
  if (s != current_) return;
  current_ = nullptr;
  retire(s);
  quitRequested_ = true;
  if (quit_) quit_();
}

void Navigator::forget(Screen* s) {
  if (s == current_) current_ = nullptr;
}

}  // namespace sw::ui
