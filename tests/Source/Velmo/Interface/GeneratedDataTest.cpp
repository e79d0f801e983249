// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped toolkit data are what the generators write: regenerating them
// into a temporary folder gives the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameHarness.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GeneratedData, ShippedFilesMatchTheirGenerators) {
    const fs::path src(RW_SOURCE_DIR);
    const fs::path out = rwtest::MakeTempFolder("toolkit2_gen");
    const std::string gen = RW_PYTHON " '" + (src / "tools/gen_toolkit2.py").string() + "' --root '" + out.string() + "'";
    const std::string art = RW_PYTHON " '" + (src / "tools/gen_art.py").string() + "' '" +
                            (src / "tools/art/Toolkit2.json").string() + "' --out '" + (out / "Data/Models").string() +
                            "' >/dev/null";
    ASSERT_EQ(std::system(gen.c_str()), 0);
    ASSERT_EQ(std::system(art.c_str()), 0);
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out);
        EXPECT_EQ(Slurp(e.path()), Slurp(src / rel)) << rel.string() << " differs from its generator's output";
        ++compared;
    }
    EXPECT_GE(compared, 24);
    std::error_code ec;
    fs::remove_all(out, ec);
}

} // namespace
