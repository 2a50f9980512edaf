#pragma once
// The real save folder of a later game version (KESTRUNE_FIXTURES_DIR) lies beside the
// repository, not in it, so a clone anywhere else has none. The tests that read it are skipped
// there, saying so, instead of failing on a missing file.
#include <gtest/gtest.h>

#include <filesystem>

namespace kestrune::test {

inline bool HaveFixtures() { return std::filesystem::is_directory(KESTRUNE_FIXTURES_DIR); }

}  // namespace kestrune::test

#define KESTRUNE_SKIP_WITHOUT_FIXTURES()        \
    if (!::kestrune::test::HaveFixtures())     \
    GTEST_SKIP() << "the fixture folder " KESTRUNE_FIXTURES_DIR " is missing (it lies beside the repository)"
