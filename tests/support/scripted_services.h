// Scripted outside services for tests: answer message boxes from a queue,
// count beeps, fix the clock, answer file dialogs from a queue.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "model/design_state.h"
#include "model/services.h"

namespace swtest {

class ScriptedMessages : public sw::MessageService {
 public:
  sw::MsgResult show(const sw::MessageRequest& r) override;
  // Answers used in order; when empty the default button answers.
  std::deque<sw::MsgResult> answers;
  std::vector<sw::MessageRequest> shown;
  std::vector<std::string> texts() const;
};

class CountingBeep : public sw::BeepService {
 public:
  void beep() override { ++count; }
  int count = 0;
};

class ScriptedDialogs : public sw::FileDialogService {
 public:
  sw::FileDialogResult run(const sw::FileDialogRequest& r) override;
  std::deque<sw::FileDialogResult> answers;  // empty: cancel
  std::vector<sw::FileDialogRequest> requests;
};

// A record with scripted services installed; the services live as long as
// the fixture.
struct ScriptedServices {
  ScriptedMessages messages;
  CountingBeep beep;
  sw::FixedClock clock;
  ScriptedDialogs dialogs;
  void install(sw::DesignState& ds);
};

}  // namespace swtest
