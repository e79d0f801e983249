// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped toolkit, furniture store and job data are what their generators write:
// regenerating them into a temporary folder gives the same bytes.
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

// Every file a generator wrote into out is the shipped one; at least minimum of them. Removes out.
void ExpectTheShippedFiles(const fs::path& out, int minimum)
{
    const fs::path src(RW_SOURCE_DIR);
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out);
        EXPECT_TRUE(Slurp(e.path()) == Slurp(src / rel)) << rel.string() << " differs from its generator's output";
        ++compared;
    }
    EXPECT_GE(compared, minimum);
    std::error_code ec;
    fs::remove_all(out, ec);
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
    ExpectTheShippedFiles(out, 24);
}

// The furniture store's generator, run over a copy of the shipped texts, gives the same bytes, the texts
// included: a key kept in a second section of the same name is not written again, and a value edited by
// hand in the texts is not lost on the next run.
TEST(GeneratedData, TheFurnitureGeneratorReproducesTheStoresCataloguesLayoutArtAndTexts) {
    const fs::path src(RW_SOURCE_DIR);
    const fs::path out = rwtest::MakeTempFolder("furniture_gen");
    fs::create_directories(out / "DataLoc/Texts");
    fs::copy_file(src / "DataLoc/Texts/Texts.xml", out / "DataLoc/Texts/Texts.xml");
    const std::string gen = "cd '" + (src / "tools").string() + "' && " RW_PYTHON " gen_furniture.py --root '" +
                            out.string() + "'";
    ASSERT_EQ(std::system(gen.c_str()), 0);
    // The 15 group files, the store, the cart, the layout, the texts, three models and their pictures.
    ExpectTheShippedFiles(out, 35);
}

// The home's generator: the room's pieces and their catalogue, the home screen, the kitchen, the buy-a-home
// dialog and the raccoon.
TEST(GeneratedData, TheHomeGeneratorReproducesTheRoomKitchenDialogAndCatalogues) {
    const fs::path src(RW_SOURCE_DIR);
    const fs::path out = rwtest::MakeTempFolder("home_gen");
    const std::string gen = "cd '" + (src / "tools").string() + "' && " RW_PYTHON " gen_home.py --root '" +
                            out.string() + "'";
    ASSERT_EQ(std::system(gen.c_str()), 0);
    // The pieces (two pictures each), the layouts, catalogues, models and the raccoon's animations.
    ExpectTheShippedFiles(out, 150);
}

// The jobs' generator rewrites its two text sections whole and leaves every other section of the texts.
TEST(GeneratedData, TheJobsGeneratorReproducesTheEmploymentCentreAndItsTexts) {
    const fs::path src(RW_SOURCE_DIR);
    const fs::path out = rwtest::MakeTempFolder("jobs_gen");
    fs::create_directories(out / "DataLoc/Texts");
    fs::copy_file(src / "DataLoc/Texts/Texts.xml", out / "DataLoc/Texts/Texts.xml");
    const std::string gen = "cd '" + (src / "tools").string() + "' && " RW_PYTHON " gen_jobs.py --root '" +
                            out.string() + "'";
    ASSERT_EQ(std::system(gen.c_str()), 0);
    // The catalogue and the texts.
    ExpectTheShippedFiles(out, 2);
}

// The showroom's cars as the colour window paints them: three pictures a car and their model file.
TEST(GeneratedData, TheShowroomCarsGeneratorReproducesThePreviews) {
    const fs::path src(RW_SOURCE_DIR);
    const fs::path out = rwtest::MakeTempFolder("showroom_gen");
    fs::create_directories(out / "Data/Models");
    const std::string gen = RW_PYTHON " '" + (src / "tools/gen_showroom_cars.py").string() + "' --root '" +
                            out.string() + "'";
    ASSERT_EQ(std::system(gen.c_str()), 0);
    ExpectTheShippedFiles(out, 19);
}

} // namespace
