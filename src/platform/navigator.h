// One screen at a time: navigation closes the current screen and opens the
// target. The program quits when the home screen closes (after its question).
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/design_state.h"

namespace sw::ui {

class Screen;

enum class ScreenId { Home, CurveAreas, Bird, Side, CrossSec, Hatch, Print, Constraints, WetSur, Drag };

class Navigator {
 public:
  using Factory = std::function<Screen*(Navigator&, DesignState&)>;

  explicit Navigator(DesignState& ds);
  ~Navigator();
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  void registerScreen(ScreenId id, Factory factory);
  bool has(ScreenId id) const;

  // Closes (destroys) the current screen, then creates the target, runs its
  // Form_Load, shows it (not modal) and runs its Form_Activate. Safe to call
  // from a handler of the current screen: that screen is hidden at once and
  // deleted when control is back in the event loop.
  void open(ScreenId id);
  // Creates the screen and runs its Form_Load without showing it. The
  // caller owns the screen and deletes it.
  Screen* createHidden(ScreenId id);

  Screen* current() const { return current_; }
  ScreenId currentId() const { return currentId_; }

  // What ends the program once the last screen has closed; by default
  // QCoreApplication::quit. Tests replace it.
  void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }
  bool quitRequested() const { return quitRequested_; }

  // Called by a screen whose window has accepted a close request.
  void closed(Screen* s);
  // Called by a screen's destructor.
  void forget(Screen* s);

 private:
  Screen* create(ScreenId id);
  // Hides a screen and deletes it once control is back in the event loop
  // (or when the navigator goes, whichever comes first).
  void retire(Screen* s);

  DesignState& ds_;
  // Each input of the designer starts a new command for the messages.
  CommandMessages command_;
  std::unique_ptr<QObject> inputWatch_;
  std::map<ScreenId, Factory> factories_;
  Screen* current_ = nullptr;
  std::vector<QPointer<Screen>> retired_;
  ScreenId currentId_ = ScreenId::Home;
  std::function<void()> quit_;
  bool quitRequested_ = false;
};

}  // namespace sw::ui
