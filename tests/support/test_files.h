// Files in tests: whole-file reads and writes, CR LF lines, and a fresh
// scratch folder per test.
#pragma once

#include <sys/resource.h>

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

// A fresh test folder as the current folder for as long as it lives (the
// program writes its generated files there); then the old current folder
// comes back and the test folder goes.
class InFreshFolder {
 public:
  explicit InFreshFolder(const std::string& prefix);
  ~InFreshFolder();
  InFreshFolder(const InFreshFolder&) = delete;
  InFreshFolder& operator=(const InFreshFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  // The names of the files and folders in it.
  std::vector<std::string> names() const;

 private:
  std::filesystem::path old_, dir_;
};

// While it lives, a file may grow to `bytes` only: a write past that fails
// as on a full disk (the disk-full signal is ignored meanwhile).
class DiskFullAfter {
 public:
  explicit DiskFullAfter(rlim_t bytes);
  ~DiskFullAfter();
  DiskFullAfter(const DiskFullAfter&) = delete;
  DiskFullAfter& operator=(const DiskFullAfter&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

}  // namespace swtest
