// The comma-separated text files of the program, built line by line: items
// separated by commas, text in double quotes, numbers bare in the plain
// form, each line ended by CR LF.
#pragma once

#include <cstdint>
#include <string>

namespace sw {

// The lines of the file as they are built: comma-separated items, text in
// double quotes, numbers bare, each line ended by CR LF.
class TableText {
 public:
  void text(const std::string& s);
  void empty() { text(""); }
  // A whole number.
  void whole(int v);
  // A single written as it is.
  void number(float v);
  // A double written as it is (up to 15 significant digits).
  void number(double v);
  // Rounded half up to n decimals, then held in single precision.
  void rounded(float v, int16_t decimals);
  void endLine();

  const std::string& str() const { return out_; }
  int lineCount() const { return lines_; }

 private:
  void separate();
  std::string out_;
  bool lineStarted_ = false;
  int lines_ = 0;
};

}  // namespace sw
