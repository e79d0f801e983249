// SPDX-License-Identifier: GPL-3.0-or-later
// The work-or-not popup and the work shift window drawn by the OpenGL device
// on a real display (Xvfb in CI), slid in, for Ann as her first days' save
// keeps her: the place's picture in its frame, the three choices, her job's
// labels and her experience bar. The pictures are kept in the build folder as
// work_*.png.
#include <gtest/gtest.h>

#include <memory>

#include "KeptPicture.h"
#include "DoYouWantWorkWin.h"
#include "InterfaceShot.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WorkPlaceOwner.h"
#include "WorkingWin.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace {

class CCarDealer : public IWorkPlaceOwner {
public:
    int WorkBuildingType() const override { return 19; }
    ICurtainTarget* WorkPlaceTarget() override { return nullptr; }
    ICurtainTarget* CityMapTarget() override { return nullptr; }
    void ShowWorkPopup() override {}
    void ShowWorkingWin() override {}
    void OpenOffers() override {}
    void RenderStatusBars() override {}
};

class WorkScreenshot : public rwtest::CInterfaceShotTest {
protected:
    void SetUp() override {
        OpenInterface("work");
        if (IsSkipped()) return;
        const std::filesystem::path src(RW_SOURCE_DIR);
        // The bar description is read by game path, from the working folder.
        buildDir = std::filesystem::current_path();
        std::filesystem::current_path(src);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data/Models"),
                                          qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
        CVelmo::InitTextSections();
        // Ann after her first days, the car dealer's janitor: her save as the scripted player left it.
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        ASSERT_EQ(personage->LoadFromFile(qelcore::ToWide(src / "tests/data/saves/first-day/VelmoSaves/Ann.vlm"), 0),
                  1);
        g_pPersonage = personage.get();
    }
    void TearDown() override {
        g_pPersonage = nullptr;
        personage.reset();
        if (!buildDir.empty()) std::filesystem::current_path(buildDir);
        CInterfaceShotTest::TearDown();
    }
    template <class W> void SlideIn(W& window) {
        window.SetVisible(1);
        for (int i = 0; i < 40; ++i) window.Update(0.05f, nullptr);
    }
    static bool Yellow(Rgb c) { return c[0] > 200 && c[1] > 170 && c[2] < 190; }

    std::wstring Picture(const char* name) const { return qelcore::ToWide(rwtest::KeptPicture(name)); }

    std::filesystem::path buildDir;
    std::unique_ptr<CPersonage> personage;
    CCarDealer dealer;
};

TEST_F(WorkScreenshot, ThePopupShowsTheCarDealerAndTheThreeChoices) {
    CDoYouWantWorkWin popup(core.get(), &dealer);
    popup.LoadForm();
    SlideIn(popup);
    Shoot([&] { popup.Render(); }, Picture("work_popup.png").c_str());
    EXPECT_GT(ShareOfChild(popup, L"BWork", Green), 0.4f);
    EXPECT_GT(ShareOfChild(popup, L"BExit", NotBlack), 0.8f);
    EXPECT_GT(Share(100, 50, 180, 110, NotBlack), 0.5f) << "the car dealer's picture";
}

TEST_F(WorkScreenshot, TheShiftWindowShowsTheJobTheWageAndTheBar) {
    CWorkingWin window(core.get(), &dealer);
    window.LoadForm();
    SlideIn(window);
    Shoot([&] { window.Render(); }, Picture("work_shift.png").c_str());
    EXPECT_GT(ShareOfChild(window, L"BWork", Green), 0.4f);
    // Each row's value stands flush right in its bar.
    EXPECT_GT(Share(140, 100, 235, 140, White), 0.02f) << "Janitor";
    EXPECT_GT(Share(180, 45, 235, 75, Yellow), 0.02f) << "$12";
    EXPECT_LT(Share(-50, 45, 100, 75, Yellow), 0.002f) << "nothing of the wage left of the middle";
    const auto green = [](Rgb c) { return c[1] > 150 && c[0] < 120; };
    EXPECT_GT(Share(-210, -70, -180, -62, green), 0.6f) << "her 10 of 100 on the bar";
    EXPECT_LT(Share(-150, -70, 200, -62, green), 0.05f);
}

} // namespace
