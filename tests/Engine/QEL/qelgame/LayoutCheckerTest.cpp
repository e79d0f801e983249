// SPDX-License-Identifier: GPL-3.0-or-later
// Every layout of the data loads and has the children the code looks up; the
// checker itself reports what is wrong; the art generator makes the data.
#include <cstdlib>
#include "ObjectsFixture.h"
#include "AppConfig.h"
#include "qelgame/LayoutChecker.h"

namespace objtest {

using qelgame::CLayoutChecker;

// UseInstallConfiguration moves the working directory, so TearDown first returns to the directory
// recorded at construction and then runs the base teardown.
class LayoutCheck : public ObjectsTest {
protected:
    // The game's own search paths, settings and fonts, from the tree's install configuration.
    void UseInstallConfiguration() {
        // The configuration path is relative, so the working directory must be the source tree
        // before it loads.
        fs::current_path(SourceDir());
        ASSERT_TRUE(config.Load(L"DataLoc\\config.xml"));
        config.InsertPaths(core->GetFileSystem());
        ASSERT_TRUE(config.InitRenderSettings(core->GetRender()));
    }
    void TearDown() override {
        fs::current_path(startDir);
        ObjectsTest::TearDown();
    }
    fs::path startDir = fs::current_path();
    CAppConfig config;
};

// Every layout under Data is checked against tools/layout_names.txt. ReportUnvisited adds listed
// layouts that were never found, and each problem becomes its own failure.
TEST_F(LayoutCheck, EveryLayoutOfTheDataLoadsWithTheNamesTheCodeUses) {
    UseInstallConfiguration();
    CLayoutChecker checker(core.get());
    ASSERT_TRUE(checker.LoadNameList(SourceDir() / "tools" / "layout_names.txt"));
    checker.CheckFolder(SourceDir(), SourceDir() / "Data");
    checker.ReportUnvisited();
    EXPECT_GE(checker.LayoutsChecked(), 1);
    for (const auto& p : checker.Problems()) ADD_FAILURE() << qelcore::FromWide(p).string();
}

// The scratch tree holds one real layout, one that fails to load and one whose root is not a
// layout. Two layouts are checked, and there are three problems, so NotALayout.xml is neither
// counted nor reported.
TEST_F(LayoutCheck, CheckerReportsMissingNamesBrokenLayoutsAndStaleEntries) {
    fs::create_directories(dir / "Data" / "Screens");
    fs::copy_file(SourceDir() / "Data/Interface/DemoForm.xml", dir / "Data/Screens/Demo.xml");
    Write("Data/Screens/Broken.xml", "<Form><Button Name=\"B\" LoadName=\"x\"/></Form>");
    Write("Data/Screens/NotALayout.xml", "<Cursors/>");
    // List lines read "path: names", and a path may use either slash and any case: broken.xml
    // matches Broken.xml, and Gone.xml is reported in lower case with forward slashes.
    Write("names.txt", "# test list\n"
                       "Data\\Screens\\Demo.xml: BOk Slider BMissing\n"
                       "data/screens/broken.xml: B\n"
                       "Data\\Screens\\Gone.xml: X\n");
    CLayoutChecker checker(core.get());
    ASSERT_TRUE(checker.LoadNameList(dir / "names.txt"));
    checker.CheckFolder(dir, dir / "Data");
    checker.ReportUnvisited();
    EXPECT_EQ(checker.LayoutsChecked(), 2);
    std::wstring all;
    for (const auto& p : checker.Problems()) all += p + L"\n";
    EXPECT_EQ(checker.Problems().size(), 3u) << qelcore::FromWide(all).string();
    EXPECT_NE(all.find(L"no child \"BMissing\""), std::wstring::npos);
    EXPECT_NE(all.find(L"Broken.xml: does not load"), std::wstring::npos);
    EXPECT_NE(all.find(L"data/screens/gone.xml: listed but not found"), std::wstring::npos);
    // A line without the colon makes LoadNameList fail outright.
    Write("bad.txt", "Data\\Screens\\Demo.xml BOk\n");
    CLayoutChecker strict(core.get());
    EXPECT_FALSE(strict.LoadNameList(dir / "bad.txt"));
}

// The generator is deterministic: regenerating the demo art gives the data in the tree.
TEST_F(LayoutCheck, ArtGeneratorRemakesTheDemoDataExactly) {
    // The generator writes into a scratch folder, and each output file is compared byte for byte
    // with the file of the same name in Data/Interface. Eight files are expected.
    const fs::path out = dir / "art";
    std::string cmd = RW_PYTHON " \"" + (SourceDir() / "tools/gen_art.py").string() + "\" \"" +
                      (SourceDir() / "tools/art/DemoForm.json").string() + "\" --out \"" + out.string() + "\" > /dev/null";
    // std::system returns 0 only when the generator exits successfully, and its standard output is
    // discarded.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int files = 0;
    for (const auto& e : fs::directory_iterator(out)) {
        ++files;
        std::ifstream a(e.path(), std::ios::binary), b(SourceDir() / "Data/Interface" / e.path().filename(), std::ios::binary);
        std::string made((std::istreambuf_iterator<char>(a)), {}), kept((std::istreambuf_iterator<char>(b)), {});
        EXPECT_EQ(made, kept) << e.path().filename() << " differs: run tools/gen_art.py again";
    }
    EXPECT_EQ(files, 8);
    qelcore::CTexture t;
    ASSERT_GE(core->GetRender()->LoadTexture(qelcore::ToWide(out / "demo_button_ok.png"), t), 0);
    EXPECT_EQ(t.GetWidth(), 200);
    EXPECT_EQ(t.GetHeight(), 60);
    // Labels are drawn: the button picture has its light letters in the middle row.
    const auto& px = dev->Textures().at(t.Handle()).rgba;
    int light = 0;
    for (int x = 0; x < 200; ++x) {
        const uint8_t* p = &px[(30 * 200 + x) * 4];
        if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++light;
    }
    EXPECT_GT(light, 8);
}

// Each set must make the generator exit non-zero: a label it cannot render, a zero width, an
// unknown picto, a model set it refuses, and two objects with the same name.
TEST_F(LayoutCheck, ArtGeneratorRefusesBadSets) {
    const char* sets[] = {
        R"({"textures": [{"file": "a.png", "width": 8, "height": 8, "label": "\ue000"}]})",   // no glyph in DejaVu
        R"({"textures": [{"file": "a.png", "width": 0, "height": 8}]})",
        R"({"textures": [{"file": "a.png", "width": 8, "height": 8, "shape": "picto", "picto": "no such"}]})",
        R"({"models": [{"file": "a.qelm", "objects": [{"name": "a", "size": [1, 1]}]}]})",
        R"({"models": [{"file": "A.QELM", "objects": [{"name": "a", "size": [1, 1]}, {"name": "a", "size": [1, 1]}]}]})",
    };
    int i = 0;
    for (const char* s : sets) {
        std::string name = "set" + std::to_string(i++) + ".json";
        Write(name, s);
        // Every set writes to the same folder, and only the exit code is checked, with both output
        // streams discarded.
        std::string cmd = RW_PYTHON " \"" + (SourceDir() / "tools/gen_art.py").string() + "\" \"" + (dir / name).string() +
                          "\" --out \"" + (dir / "bad").string() + "\" > /dev/null 2>&1";
        EXPECT_NE(std::system(cmd.c_str()), 0) << s;
    }
}

} // namespace objtest
