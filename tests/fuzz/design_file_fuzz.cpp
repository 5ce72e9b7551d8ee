// libFuzzer target: any bytes opened as a design file. A broken promise
// (see support/design_file_check.h) aborts, so libFuzzer keeps the input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/design_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string scratch =
      (std::filesystem::temp_directory_path() /
       ("strakewright_fuzz_" + std::to_string(getpid())))
          .string();
  const std::string broken = swtest::CheckDesignFileOpen(
      std::string(reinterpret_cast<const char*>(data), size), scratch);
  if (!broken.empty()) {
    std::fprintf(stderr, "design file: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
