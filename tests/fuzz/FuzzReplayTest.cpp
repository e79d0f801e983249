// SPDX-License-Identifier: GPL-3.0-or-later
// Every input that ever broke a fuzz harness, replayed through the same entry
// point (tests/data/fuzz-regressions/<target>/), so the mends stay in place
// without clang; the sanitizer pass runs them under ASan and UBSan too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRegressions = fs::path(RW_SOURCE_DIR) / "tests/data/fuzz-regressions";

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzReplay, EveryKeptInputRunsThroughItsHarness) {
    ASSERT_TRUE(fs::is_directory(kRegressions));
    size_t replayed = 0;
    for (const auto& folder : fs::directory_iterator(kRegressions)) {
        if (!folder.is_directory()) continue;
        const std::string name = folder.path().filename().string();
        const auto target = std::find_if(std::begin(rwfuzz::kFuzzTargets), std::end(rwfuzz::kFuzzTargets),
                                         [&](const rwfuzz::SFuzzTarget& t) { return name == t.name; });
        ASSERT_NE(target, std::end(rwfuzz::kFuzzTargets)) << "no harness for the folder " << name;
        std::vector<fs::path> inputs;
        for (const auto& file : fs::directory_iterator(folder.path()))
            if (file.is_regular_file()) inputs.push_back(file.path());
        // directory_iterator gives no fixed order, so sorting by path makes the replay order, and
        // the SCOPED_TRACE that names a failing input, the same on each run.
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.string());
            const std::string bytes = ReadAll(input);
            // Each harness is expected to return 0 for any kept input; the input's bytes go in as
            // read, with their exact size, so embedded zero bytes reach the harness.
            EXPECT_EQ(target->run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
            ++replayed;
        }
    }
    // Stops an empty regression tree from passing: with no target folders, or only empty ones,
    // nothing is replayed and this fails.
    EXPECT_GT(replayed, 0u);
}

// The converse of the test above: a harness listed in kFuzzTargets without its folder under
// kRegressions fails here.
TEST(FuzzReplay, EveryHarnessHasItsRegressionFolder) {
    for (const rwfuzz::SFuzzTarget& t : rwfuzz::kFuzzTargets)
        EXPECT_TRUE(fs::is_directory(kRegressions / t.name)) << t.name;
}

} // namespace
