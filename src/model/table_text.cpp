/*
 * Builds the file as one growing string: every item first passes through separate(), which puts
 * commas between items only, and endLine() clears that state for the next line.
 */
#include "model/table_text.h"

#include "model/design_file.h"
#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

// An empty first item still counts, so empty() then whole(5) gives "",5.
void TableText::separate() {
  if (lineStarted_) out_ += ',';
  lineStarted_ = true;
}

void TableText::text(const std::string& s) {
  separate();
  out_ += QuotedItem(s);
}

void TableText::whole(int v) {
  separate();
  out_ += numChars(v).view();
}

void TableText::number(float v) {
  separate();
  out_ += numChars(v).view();
}

void TableText::number(double v) {
  separate();
  out_ += numChars(v).view();
}

void TableText::rounded(float v, int16_t decimals) { number(sng(vRound(v, decimals))); }

void TableText::endLine() {
  out_ += "\r\n";
  lineStarted_ = false;
  ++lines_;
}

}  // namespace sw
