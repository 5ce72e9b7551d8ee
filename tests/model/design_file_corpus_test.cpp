// Every input of the design-file fuzz corpus (the seeds and the files that
// once broke the reader) opened with the fuzz target's own checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/design_file_check.h"
#include "support/test_files.h"

namespace fs = std::filesystem;

TEST(DesignFileCorpus, EveryInputKeepsTheOpenPromises) {
  const fs::path corpus = SW_FUZZ_CORPUS_DIR;
  std::vector<fs::path> inputs;
  for (const auto& e : fs::directory_iterator(corpus))
    if (e.is_regular_file()) inputs.push_back(e.path());
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << corpus;
  const fs::path dir = swtest::FreshTestFolder("sw_corpus_");
  for (const fs::path& p : inputs) {
    EXPECT_EQ(swtest::CheckDesignFileOpen(swtest::readAll(p), (dir / "candidate").string()), "")
        << p.filename();
  }
  fs::remove_all(dir);
}
