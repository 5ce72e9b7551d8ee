/*
 * Turns the argument list into one of three answers: start the program, text for standard output
 * with status 0, or an error text with status 2. Nothing is printed here; the caller writes both
 * strings and returns the status.
 */
#include "app/command_line.h"

namespace sw {

namespace {

const char* const kProgram = "strakewright";

std::string helpText() {
  return std::string("Usage: ") + kProgram +
         " [--help | --version]\n"
         "Strakewright designs kayak hulls. Started without an argument it opens its home\n"
         "screen on the built-in \"Generic\" design; it needs a graphical display.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -v, --version  show the version and exit\n";
}

}  // namespace

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, const std::string& version) {
  CommandLineAnswer a;
  if (argc <= 1) {
    a.startProgram = true;
    return a;
  }
  // The first argument decides; the one-argument commands take no company.
  const std::string first = argv[1];
  if (argc == 2 && (first == "--help" || first == "-h")) {
    a.out = helpText();
    return a;
  }
  if (argc == 2 && (first == "--version" || first == "-v")) {
    a.out = std::string(kProgram) + " " + version + "\n";
    return a;
  }
  std::string refused = first;
  // A known command gets this far only with company, so argc is at least 3 and argv[2] exists.
  // Both "--help x" and "x --help" are therefore refused over 'x'.
  if (first == "--help" || first == "-h" || first == "--version" || first == "-v") refused = argv[2];
  a.err = std::string(kProgram) + ": " +
          (!refused.empty() && refused[0] == '-' ? "unknown option '" : "unexpected argument '") + refused +
          "'\nTry '" + kProgram + " --help'.\n";
  a.exitStatus = 2;
  return a;
}

}  // namespace sw
