// What "Open Kayak" promises of any file, whatever its bytes: it ends, shows
// one message or none, leaves the open design exactly as it was when the
// file is refused, and otherwise leaves a design whose every value is a
// number and whose point counts stay within their arrays. Shared by the
// design-file fuzz target and the test that replays its corpus.
#pragma once

#include <string>

namespace swtest {

// Opens `bytes` (written to `scratchFile`) over a design with deck and keel
// points. Returns "" when every promise holds, else the first one broken.
std::string CheckDesignFileOpen(const std::string& bytes, const std::string& scratchFile);

}  // namespace swtest
