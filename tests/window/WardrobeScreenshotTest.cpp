// SPDX-License-Identifier: GPL-3.0-or-later
// The wardrobe drawn by the OpenGL device on a real display (Xvfb in CI), slid
// in over a plain backdrop: the figure on its base wearing the front card of each
// row, the owned pieces beside it, the charm labels, the Charisma bar and the
// buttons. Kept in the build folder as clothes_wardrobe.png.
#include <gtest/gtest.h>

#include <memory>

#include "Bar.h"
#include "CardScroller.h"
#include "InterfaceShot.h"
#include "Personage.h"
#include "PersonageFields.h"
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
        SPersonageData& d = personage->Data();
        CPersonageFields(d).OpenAllGates();
        d.gender = 0;
        d.lookId = 3;
        for (int i = 0; i < 4; ++i) d.lookParts[i] = 2;
        const float skin[4] = {0.95f, 0.8f, 0.7f, 1.0f}, hair[4] = {0.4f, 0.25f, 0.1f, 1.0f};
        for (int c = 0; c < 4; ++c) {
            d.bodyColors[c] = d.bodyColors[4 + c] = skin[c];
            d.bodyColors[12 + c] = hair[c];
        }
        d.charm = 120.0f;
        auto own = [&d](int slot, std::initializer_list<int> ids) {
            int k = 0;
            for (int id : ids) {
                SItemColors r{id, 3 + k * 2, {}};
                for (int c = 0; c < 3; ++c) {
                    r.colors[4 * c] = 0.2f + 0.25f * k;
                    r.colors[4 * c + 1] = 0.3f + 0.1f * c;
                    r.colors[4 * c + 2] = 0.9f - 0.2f * k;
                    r.colors[4 * c + 3] = 1.0f;
                }
                d.ownedClothes[slot][k++] = r;
            }
        };
        own(0, {20001, 20006});
        own(1, {21002, 21004, 21011});
        own(2, {22001, 22003});
        own(3, {23002, 23008, 23010});
        personage->SyncImageLook();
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
