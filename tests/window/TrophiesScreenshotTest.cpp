// SPDX-License-Identifier: GPL-3.0-or-later
// The trophies window and the trophy-awarded popup drawn by the OpenGL device
// on a real display (Xvfb in CI): the cards stand in the view with their
// icons, texts and bars, won ones bright and missing ones faded in "all", and
// the popup shows the trophy's icon on its plate. Ann's trophies are those of
// the save the scripted player kept at level 5's start. The pictures are kept
// in the build folder as trophies_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "KeptPicture.h"
#include "qelcore/Path.h"
#include "BootyCard.h"
#include "BootyWin.h"
#include "GiveTrophyWin.h"
#include "InterfaceShot.h"
#include "KeptSave.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"

namespace {

class TrophiesScreenshot : public rwtest::CInterfaceShotTest {
protected:
    void SetUp() override {
        OpenInterface("trophies");
        if (IsSkipped()) return;
        const std::filesystem::path src(RW_SOURCE_DIR);
        // The catalogue and the card layout are read by game path, from the working folder.
        buildDir = std::filesystem::current_path();
        std::filesystem::current_path(src);
        const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data/Models"), kinds);
        CVelmo::InitTextSections();
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        ASSERT_EQ(personage->LoadFromFile(rwtest::KeptSavePath(kLevelFiveSave).wstring(), 0), 1);
        g_pPersonage = personage.get();
        win = std::make_unique<CBootyWin>(core.get());
        win->LoadForm();
    }
    void TearDown() override {
        popup.reset();
        win.reset();
        g_pPersonage = nullptr;
        personage.reset();
        if (!buildDir.empty()) std::filesystem::current_path(buildDir);
        CInterfaceShotTest::TearDown();
    }
    void Frames(qelgame::CGUIBaseObject& form, int n) {
        for (int i = 0; i < n; ++i) form.Update(0.05f, nullptr);
    }
    // Text and icons at full alpha; faded ones stay below.
    static bool NotDark(Rgb c) { return c[0] + c[1] + c[2] > 160; }
    static bool Bright(Rgb c) { return c[0] + c[1] + c[2] > 550; }

    // The picture's place in the build folder.
    std::wstring Picture(const char* name) const { return qelcore::ToWide(rwtest::KeptPicture(name)); }

    // Level 5's start: a level won (trophy 0) and "Well fed" half won (trophy 5), the second
    // trophy not won.
    static constexpr const char* kLevelFiveSave = "playthrough/level05.vlm";
    const float* Trophies() const { return personage->Data().trophies; }

    std::filesystem::path buildDir;
    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<CBootyWin> win;
    std::unique_ptr<CGiveTrophyWin> popup;
};

TEST_F(TrophiesScreenshot, AllShowsWonCardsBrightAndMissingOnesFaded) {
    ASSERT_EQ(Trophies()[0], 100.0f);
    ASSERT_LT(Trophies()[1], 100.0f);
    ASSERT_GE(win->Cards().size(), 28u);
    win->Show();
    Frames(*win, 40);   // the bars fill
    Shoot([&] { win->Render(); }, Picture("trophies_all.png").c_str());
    EXPECT_GT(ShareOfChild(*win, L"BBootyHaved", Green), 0.4f);
    EXPECT_GT(Share(-300, 300, 300, 350, Bright), 0.01f) << "the title";
    // The first card (won) at full alpha, the second (missing) faded: its title is darker.
    const float first = Share(-230, 180, 200, 205, Bright);
    const float second = Share(-230, 72, 200, 97, Bright);
    EXPECT_GT(first, 0.02f);
    EXPECT_LT(second, first * 0.5f);
    // Nothing of the cards below the view shows beside the slider.
    EXPECT_LT(Share(320, -300, 390, -250, NotDark), 0.01f);

    // "have" holds the won ones alone: the second row is the next won card, not the faded second.
    const auto won = std::count_if(Trophies(), Trophies() + win->Cards().size(), [](float t) { return t >= 100.0f; });
    ASSERT_GE(won, 2) << "two won cards to show";
    win->SetFilter(CBootyWin::kHave);
    win->ApplyFilter();
    Frames(*win, 2);
    Shoot([&] { win->Render(); }, Picture("trophies_have.png").c_str());
    EXPECT_EQ(static_cast<long>(win->HaveCards().size()), won);
    EXPECT_GT(Share(-230, 180, 200, 205, Bright), 0.02f) << "the won card first";
    EXPECT_GT(Share(-230, 72, 200, 97, Bright), first * 0.5f) << "a won card second, at full alpha";
}

TEST_F(TrophiesScreenshot, AProgressCardShowsItsCountAndBar) {
    ASSERT_EQ(Trophies()[5], 50.0f);   // "Well fed": 15 of 30 days
    win->Show();
    win->SetFilter(CBootyWin::kMissed);
    win->ApplyFilter();
    const auto& missed = win->MissedCards();
    const auto at = std::find(missed.begin(), missed.end(), win->Card(5)) - missed.begin();
    ASSERT_GE(at, 1) << "a missed card above it";
    ASSERT_LT(at, static_cast<long>(missed.size()));
    win->Slider()->SetPos(win->Slider()->GetSliderStep());   // a row down: the card one row higher
    Frames(*win, 40);
    Shoot([&] { win->Render(); }, Picture("trophies_missed.png").c_str());
    EXPECT_EQ(win->Card(5)->Progress()->GetText(), L"15 of 30");
    const float z = 165.0f - static_cast<float>(at - 1) * 108.0f;
    EXPECT_GT(Share(180, z - 42, 360, z - 22, Bright), 0.02f) << "the count";
    const auto yellow = [](Rgb c) { return c[0] > 200 && c[1] > 150 && c[2] < 110; };
    EXPECT_GT(Share(-220, z - 36, -20, z - 28, yellow), 0.6f) << "the filled half of the bar";
    EXPECT_LT(Share(20, z - 36, 200, z - 28, yellow), 0.05f) << "the empty half";
}

TEST_F(TrophiesScreenshot, ThePopupShowsTheIconOnItsPlate) {
    popup = std::make_unique<CGiveTrophyWin>(core.get());
    popup->LoadForm();
    win->Show();
    const CBootyCard* card = win->Card(11);
    popup->Show(card->Icon(), card->Title()->GetText());
    Frames(*popup, 20);
    Shoot([&] { popup->Render(); }, Picture("trophies_popup.png").c_str());
    EXPECT_GT(ShareOfChild(*popup, L"BOk", Green), 0.4f);
    EXPECT_GT(Share(-40, 0, 40, 80, Bright), 0.1f) << "the icon on the plate";
    EXPECT_GT(Share(-200, -80, 200, -45, White), 0.01f) << "the trophy's title";
}

} // namespace
