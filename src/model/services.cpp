/*
 * Answers a message box without showing it: the request is recorded, then its default button
 * becomes the result. A default number that no case names counts as the first button.
 */
#include "model/services.h"

namespace sw {

MsgResult SilentMessages::show(const MessageRequest& r) {
  shown.push_back(r);
  switch (r.buttons) {
    case MsgButtons::Ok:
      return MsgResult::Ok;
    case MsgButtons::OkCancel:
      return r.defaultButton == 2 ? MsgResult::Cancel : MsgResult::Ok;
    case MsgButtons::YesNo:
      return r.defaultButton == 2 ? MsgResult::No : MsgResult::Yes;
    case MsgButtons::YesNoCancel:
      return r.defaultButton == 3 ? MsgResult::Cancel
                                  : (r.defaultButton == 2 ? MsgResult::No : MsgResult::Yes);
  }
  return MsgResult::Ok;
}

}  // namespace sw
