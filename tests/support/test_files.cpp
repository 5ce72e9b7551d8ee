/*
 * Reads and writes whole files in binary, so CR LF survives, and changes process-wide state for a
 * test. Both classes save the old state when built and restore it when destroyed, so nested
 * objects must end in reverse order.
 */
#include "support/test_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace swtest {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeAll(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << s;
}

// "a\r\nb\r\n" gives "a" and "b" with no empty last line; a lone LF stays inside its line.
std::vector<std::string> splitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t e = text.find("\r\n", start);
    if (e == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, e - start));
    start = e + 2;
  }
  return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

fs::path FreshTestFolder(const std::string& prefix) {
  // Needs a running test: current_test_info() is null outside one.
  const fs::path dir = fs::temp_directory_path() /
                       (prefix + std::to_string(::getpid()) + "_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

InFreshFolder::InFreshFolder(const std::string& prefix)
    : old_(fs::current_path()), dir_(FreshTestFolder(prefix)) {
  fs::current_path(dir_);
}

InFreshFolder::~InFreshFolder() {
  std::error_code ec;
  // Leaves the folder before deleting it; the error codes keep the destructor from throwing.
  fs::current_path(old_, ec);
  fs::remove_all(dir_, ec);
}

std::vector<std::string> InFreshFolder::names() const {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(dir_)) v.push_back(e.path().filename().string());
  return v;
}

DiskFullAfter::DiskFullAfter(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &old_);
  // By default SIGXFSZ ends the process; ignored, the write fails with EFBIG instead.
  oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = old_;
  // Only the soft limit drops, so an unprivileged process can raise it again.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFullAfter::~DiskFullAfter() {
  setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, oldSignal_);
}

}  // namespace swtest
