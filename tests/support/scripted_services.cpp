/*
 * Requests are logged before an answer is looked up, so a test sees them even when its queue is
 * empty. Queued answers are used up from the front.
 */
#include "support/scripted_services.h"

#include "model/design_state.h"

namespace swtest {

sw::MsgResult ScriptedMessages::show(const sw::MessageRequest& r) {
  shown.push_back(r);
  if (!answers.empty()) {
    sw::MsgResult a = answers.front();
    answers.pop_front();
    return a;
  }
  sw::SilentMessages silent;
  return silent.show(r);
}

std::vector<std::string> ScriptedMessages::texts() const {
  std::vector<std::string> t;
  for (const auto& r : shown) t.push_back(r.text);
  return t;
}

sw::FileDialogResult ScriptedDialogs::run(const sw::FileDialogRequest& r) {
  requests.push_back(r);
  if (answers.empty()) return {};
  sw::FileDialogResult a = answers.front();
  answers.pop_front();
  return a;
}

// Stores plain addresses, so this object must stay in place for as long as ds uses its services.
void ScriptedServices::install(sw::DesignState& ds) {
  ds.services.messages = &messages;
  ds.services.beep = &beep;
  ds.services.clock = &clock;
  ds.services.fileDialog = &dialogs;
}

}  // namespace swtest
