// SPDX-License-Identifier: GPL-3.0-or-later
// The furniture store's shipped data are what tools/gen_furniture.py writes: run over a copy of the
// shipped texts into a temporary folder, it gives the same bytes, the texts included (a key kept in
// a second section of the same name is not written again, and a value edited by hand is not lost
// on the next run).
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

TEST(FurnitureGenerator, ReproducesTheShippedCataloguesLayoutArtAndTexts)
{
    const fs::path src(RW_SOURCE_DIR);
    const fs::path out = rwtest::MakeTempFolder("furniture_gen");
    fs::create_directories(out / "DataLoc/Texts");
    fs::copy_file(src / "DataLoc/Texts/Texts.xml", out / "DataLoc/Texts/Texts.xml");
    const std::string gen = "cd '" + (src / "tools").string() + "' && " RW_PYTHON " gen_furniture.py --root '" +
                            out.string() + "'";
    ASSERT_EQ(std::system(gen.c_str()), 0);
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out);
        EXPECT_TRUE(Slurp(e.path()) == Slurp(src / rel)) << rel.string() << " differs from the generator's output";
        ++compared;
    }
    // The 15 group files, the store, the cart, the layout, the texts, three models and their pictures.
    EXPECT_GE(compared, 35);
    std::error_code ec;
    fs::remove_all(out, ec);
}

} // namespace
