// corpus.h: the public picture corpus the cross-checks read, kept beside the checkout in
// ../shared/corpus (KORIVAN_CORPUS). A machine without it skips those tests, saying why, rather
// than failing every build on a missing folder.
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
