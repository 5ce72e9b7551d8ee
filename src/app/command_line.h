#pragma once

#include <string>

namespace sw {

// What the program's arguments ask for. The program itself takes none; it
// answers --help and --version on standard output and refuses anything else
// on standard error, all before the GUI starts, so neither needs a display.
struct CommandLineAnswer {
  bool startProgram = false;
  std::string out, err;
  int exitStatus = 0;
};

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, const std::string& version);

}  // namespace sw
