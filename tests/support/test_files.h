// Files in tests: whole-file reads and writes, CR LF lines, and a fresh
// scratch folder per test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace swtest {

std::string readAll(const std::filesystem::path& p);
void writeAll(const std::filesystem::path& p, const std::string& s);

// The lines of a text without their CR LF; a last line without one is kept.
std::vector<std::string> splitCrLf(const std::string& text);
// Every line followed by CR LF.
std::string joinCrLf(const std::vector<std::string>& lines);

// An empty folder under the system's temporary folder, named from `prefix`,
// this process and the running test, so parallel runs never share one.
std::filesystem::path FreshTestFolder(const std::string& prefix);

}  // namespace swtest
