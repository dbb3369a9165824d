// corpus.h: the public picture corpus the cross-checks read, the folder the cache variable
// KORIVAN_CORPUS names (by default ../shared/corpus beside the checkout). A machine without it
// skips those tests, saying why, rather than failing every build on a missing folder; ctest
// counts them as skipped (tests/CMakeLists.txt).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace testsupport {

inline std::filesystem::path CorpusFolder() { return KORIVAN_CORPUS; }
inline bool HasCorpus() { return std::filesystem::is_directory(CorpusFolder()); }

}  // namespace testsupport

// At the top of a test that reads the corpus.
#define KORIVAN_NEEDS_CORPUS()                                                                   \
    if (!testsupport::HasCorpus()) GTEST_SKIP() << "no picture corpus at " << KORIVAN_CORPUS
