// SPDX-License-Identifier: GPL-3.0-or-later
// The wardrobe drawn by the OpenGL device on a real display (Xvfb in CI), slid
// in over a plain backdrop: the figure on its base wearing the front card of each
// row, the owned pieces beside it, the charm labels, the Charisma bar and the
// buttons, for the player as the start of level 20 keeps her. Kept in the
// build folder as clothes_wardrobe.png.
#include <gtest/gtest.h>

#include <memory>

#include "Bar.h"
#include "CardScroller.h"
#include "InterfaceShot.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "Wardrobe.h"
#include "qelcore/Path.h"

namespace {

class WardrobeScreenshot : public rwtest::CInterfaceShotTest {
protected:
    void SetUp() override {
        OpenInterface("wardrobe");
        if (IsSkipped()) return;
        const std::filesystem::path src(RW_SOURCE_DIR);
        buildDir = std::filesystem::current_path();
        std::filesystem::current_path(src);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data/Models"),
                                          qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
        g_pGameCore = core.get();
        CVelmo::InitTextSections();
        CVelmo::LoadPersImageStuff();
        CVelmo::LoadPersImageClothes();
        CVelmo::LoadPersImageAccessories();
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        // Her clothes and charm as the scripted player left them at the start of level 20.
        ASSERT_EQ(personage->LoadFromFile(qelcore::ToWide(src / "tests/data/playthrough/level20.vlm"), 0), 1);
    }
    void TearDown() override {
        wardrobe.reset();
        CVelmo::ReleasePersImages();
        g_pPersonage = nullptr;
        personage.reset();
        g_pGameCore = nullptr;
        if (!buildDir.empty()) std::filesystem::current_path(buildDir);
        CInterfaceShotTest::TearDown();
    }
    std::filesystem::path buildDir;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<CWardrobe> wardrobe;
};

TEST_F(WardrobeScreenshot, TheFigureStandsAmongHerClothes) {
    wardrobe = std::make_unique<CWardrobe>(core.get());
    ASSERT_EQ(wardrobe->LoadForm(), 0);
    wardrobe->Show();
    for (int i = 0; i < 200; ++i) wardrobe->Update(0.02f, nullptr);
    for (int s = 0; s < 4; ++s) {
        wardrobe->Scroller(s)->SelectCard(1);
    }
    for (int i = 0; i < 120; ++i) wardrobe->Update(0.02f, nullptr);
    Shoot([&] { wardrobe->Render(); }, L"clothes_wardrobe.png");
    EXPECT_GT(ShareOfChild(*wardrobe, L"BAccept", Green), 0.3f);
    EXPECT_GT(ShareOfChild(*wardrobe, L"BaseUnderPers", NotBlack), 0.3f);
    EXPECT_GT(Share(-40, -40, 40, 60, NotBlack), 0.3f) << "the figure";
}

} // namespace
