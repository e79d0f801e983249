// SPDX-License-Identifier: GPL-3.0-or-later
// Every authored effect folder, the game's and the test fixtures: loads
// without an error entry, plays to its end as the game plays it (a clone,
// cleared and started) and draws particles on the way.
#include "EmbervaneFixture.h"

#include <filesystem>

using namespace Embervane;

namespace {

struct SFolder {
    const char* path;     // relative to the tree
    // This field is not read by the test shown here.
    bool gameData;        // names its textures by game path: run from the tree
};

const SFolder kFolders[] = {
    {"Data/Velmo/ParticleEffects/Vm_prosto_fx_01", true},
    {"Data/Velmo/ParticleEffects/Vm_prosto_fx_02", true},
    {"Data/Velmo/ParticleEffects/Vm_prosto_fx_03", true},
    {"Data/Velmo/ParticleEffects/Vm_prosto_fx_04", true},
    {"Data/Velmo/ParticleEffects/Vm_win_screen_fx_01", true},
    {"Data/Velmo/ParticleEffects/Vm_lose_screen_fx_01", true},
    {"Data/Velmo/ParticleEffects/Vm_final_screen_01", true},
    {"Data/Velmo/ParticleEffects/Vm_money_fx_01", true},
    {"Data/Velmo/ParticleEffects/Vm_money_fx_02", true},
    {"Data/Velmo/ParticleEffects/Vm_progress_fx_radost2", true},
    {"Data/Velmo/ParticleEffects/Vm_progress_fx_golod4", true},
    {"tests/data/embervane/Basic", false},
    {"tests/data/embervane/BasicModel", false},
    {"tests/data/embervane/Line", false},
    {"tests/data/embervane/Spline", false},
};

class EmbervaneEffectFolders : public embervane_test::EmbervaneTest,
                               public ::testing::WithParamInterface<SFolder> {
protected:
    void SetUp() override
    {
        embervane_test::EmbervaneTest::SetUp();
        m_oldCwd = std::filesystem::current_path();
        // Game paths are relative to the tree, so the working directory moves there. TearDown
        // restores it before the base fixture's own teardown runs.
        std::filesystem::current_path(RW_SOURCE_DIR);
        // The game's own render settings, as the program loads them at start.
        ASSERT_GT(Render()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1), 0);
        // Records how many log entries exist before the test, so only entries logged after this
        // point are checked.
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_oldCwd);
        embervane_test::EmbervaneTest::TearDown();
    }
    // The folder as the game writes it: relative, with backslashes.
    static std::wstring GamePath(const char* path)
    {
        // Turns, for example, "tests/data/embervane/Line" into "tests\data\embervane\Line".
        std::wstring w = qelcore::Utf8ToWide(path);
        for (wchar_t& c : w)
            if (c == L'/') c = L'\\';
        return w;
    }
    // Sums the live particles over all emitters; an effect with no emitters gives 0.
    static int Live(CParticleEffect& e)
    {
        int n = 0;
        for (int i = 0; i < e.Count(); ++i) n += e[i]->GetLiveCount();
        return n;
    }
    std::filesystem::path m_oldCwd;
};

TEST_P(EmbervaneEffectFolders, LoadsPlaysToEndAndClones)
{
    const SFolder& f = GetParam();
    CParticleEffect prototype(core.get());
    ASSERT_EQ(prototype.LoadEffect(GamePath(f.path), 0, 11), 1);
    // Only the clone plays, so the prototype must still have no live particles at the end.
    prototype.Stop(2);
    ASSERT_GT(prototype.Count(), 0);
    for (int i = 0; i < prototype.Count(); ++i) ASSERT_NE(prototype[i], nullptr);

    std::unique_ptr<CParticleEffect> clone(prototype.Clone());
    ASSERT_NE(clone, nullptr);
    clone->SetPosition3D(qelmath::Vec3(0, 200, 0));
    clone->Clear();
    clone->Start(1);
    const int drawsBefore = Device()->DrawCount();
    int peak = 0;
    float played = 0.0f;
    // At 0.02 s a frame, the 30 s cap stops an effect that never ends after about 1500 frames.
    while (!clone->IsEffectWorkEnd() && played < 30.0f) {
        clone->Update(0.02f, nullptr);
        clone->Render();
        peak = std::max(peak, Live(*clone));
        played += 0.02f;
    }
    EXPECT_TRUE(clone->IsEffectWorkEnd()) << "still playing after 30 s";
    EXPECT_GT(peak, 0);
    EXPECT_GT(Device()->DrawCount(), drawsBefore);
    EXPECT_EQ(Live(prototype), 0) << "the idle prototype is untouched";

    std::unique_ptr<CParticleEffect> again(clone->Clone());
    // A clone of a played clone keeps the same number of emitters as the prototype.
    EXPECT_EQ(again->Count(), prototype.Count());
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty())
        << qelcore::WideToUtf8(NewEntries(qelcore::LogLevel::Error).front());
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Warning).empty());
}

std::string FolderName(const ::testing::TestParamInfo<SFolder>& info)
{
    // gtest test names must be letters, digits or underscores. The last path component is kept,
    // and any other character becomes '_'.
    std::string name = std::filesystem::path(info.param.path).filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Builds one test per entry of kFolders, each named by its folder.
INSTANTIATE_TEST_SUITE_P(All, EmbervaneEffectFolders, ::testing::ValuesIn(kFolders), FolderName);

} // namespace
