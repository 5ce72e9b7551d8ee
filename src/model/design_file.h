// The design file: one item per line in a fixed order, beginning with the
// signature word and the design name and ending with the deck and keel point
// lists; and the home screen's "Open Kayak", "Save" and "Save as..." without
// the screen (the screen applies the outcome to its controls).
#pragma once

#include <istream>
#include <string>

#include "model/design_state.h"

namespace sw {

// ---- writing

// Items as the program's files write them: text between double quotes,
// whole numbers in plain decimal, reals with "." and as many digits as it
// takes to read back the same value.
std::string QuotedItem(const std::string& s);
std::string NumberItem(int16_t v);
std::string NumberItem(float v);
std::string NumberItem(double v);

// rPreferences := the three preference flags as decimal digits (units
// "Bow Right", tens "Jumbo Boat", hundreds "Decimal Feet").
void PackPreferences(DesignState& ds);

// The whole file text: 87 + 2n + 2m lines, each ending CR LF. Packs the
// preference flags into rPreferences first.
std::string DesignFileText(DesignState& ds);

// Writes the design to sFilePath through a temporary file in the same folder
// renamed over the target, so a failed write leaves the old file whole.
// False when the file could not be written; `error` then holds a message
// naming the file.
bool WriteDesignFile(DesignState& ds, std::string* error = nullptr);

// Replaces `path` by `content` the same way: a temporary
// `<path>.sw-tmp-<n>` in the same folder, written, flushed to the disk, then
// renamed over `path` (and the folder flushed), so neither a failure nor a
// power cut leaves `path` cut short. Temporaries a killed save left beside
// `path` go first. False (the target untouched, no temporary left) when any
// step fails; `cause` then says why in the designer's words ("the disk is
// full").
bool WriteFileReplacing(const std::string& path, const std::string& content, std::string* cause = nullptr);

// The same write for a writer that fills the file itself (the printer's
// PDF): BeginFileReplacing makes the empty temporary (empty when it cannot;
// `cause` says why), the writer fills it by name, and FinishFileReplacing
// flushes it, renames it over `path` and flushes the folder. With `whole`
// false (the writer found its output cut short), or when a step fails, the
// temporary is removed and the target left as it was.
std::string BeginFileReplacing(const std::string& path, std::string* cause = nullptr);
bool FinishFileReplacing(const std::string& tmp, const std::string& path, bool whole,
                         std::string* cause = nullptr);

// A generated file is never written over: `base` + `extension` when no
// such file exists, else numbered on, `base` + " 2" + `extension`, " 3", ...
std::string UnusedFileName(const std::string& base, const std::string& extension = "");

// ---- reading

struct DesignReadResult {
  enum Kind {
    Ok,
    NotAKayak,   // the first item is not the signature word
    EndsEarly,   // the file ends before its last item
    OtherError,  // "Err <code>. <description>"
  };
  Kind kind = Ok;
  int code = 0;
  std::string description;
  bool ok() const { return kind == Ok; }
  // The message the home screen shows for a failure.
  std::string message() const;
};

// Reads a design into `into`, item by item, as the file holds them. `into`
// should start as a copy of the current design: fields the file does not
// hold keep their values, and an empty point list keeps its arrays. On a
// failure `into` is partly read and must be thrown away. Reads at most
// about 131 000 lines of at most kMaxItemLength characters each, so any
// input ends quickly.
DesignReadResult ReadDesignStream(std::istream& in, const std::string& signature,
                                  DesignState& into);
DesignReadResult ReadDesignFile(const std::string& path, const std::string& signature,
                                DesignState& into);

inline constexpr size_t kMaxItemLength = 65536;

// ---- the home screen's file buttons

enum class OpenOutcome {
  Opened,     // the design was replaced
  Cancelled,  // "User Canceled" was shown
  Failed,     // a read failure was shown; the design is as it was
  NotAKayak,  // "That is not a kayak..." was shown; nothing changes
};

// "Open Kayak": the dialog, the read into a temporary record, and, when the
// whole file was read, the new design with its path and name, the rocker
// end cache reset, the hump-dent flag and the derived values. The screen
// then shows the name, sets "Save"/"Restore Generic Kayak Defaults" and the
// preference boxes.
OpenOutcome OpenKayak(DesignState& ds);

// "Save": writes to sFilePath and confirms, or says the write failed.
bool SaveKayak(DesignState& ds);

enum class SaveAsOutcome {
  Saved,            // written under the chosen name
  GenericRestored,  // empty or "Generic" name: the Generic design, nothing written
  Cancelled,        // "User Canceled" was shown
  Refused,          // a name that cannot be stored was refused; nothing changed
  Failed,           // the write failed and was reported; name and path kept
};

// "Save as...": the dialog, then the design stored under the chosen file
// title (or the Generic design for an empty or "Generic" title).
SaveAsOutcome SaveKayakAs(DesignState& ds);

// True when the name cannot stand between the double quotes of one line.
bool NameBreaksDesignFile(const std::string& name);

}  // namespace sw
