// SPDX-License-Identifier: GPL-3.0-or-later
// The shared effects load from the install folder in slot order; a missing
// folder costs its own slot only. RandomFloat spans 0..1 on the 15-bit generator.
#include "Effect/ParticleEffect.h"
#include "VelmoFixture.h"
#include "qelcore/Random.h"
#include "qelcore/RenderSetingsManager.h"

namespace velmo_test {

namespace {
// One folder per effect slot, in slot order. A slot's index here is its index in g_ModuleEffects.
const char* const kFolders[kModuleEffectCount] = {
    "Vm_prosto_fx_01", "Vm_prosto_fx_02", "Vm_prosto_fx_03", "Vm_prosto_fx_04",
    "Vm_win_screen_fx_01", "Vm_lose_screen_fx_01", "Vm_final_screen_01", "Vm_money_fx_01",
    "Vm_money_fx_02", "Vm_progress_fx_radost2", "Vm_progress_fx_golod4"};
}

// An install folder whose effect folders link to the tree's, all but one.
class VelmoEffects : public VelmoTest, public ::testing::WithParamInterface<int> {
protected:
    // Rendering is set up first so the effects can load. The folders are linked into the temporary
    // install, and the working directory is switched there because the loader uses relative Data
    // paths. logStart is taken after the settings load, so only errors from loading the effects
    // are counted.
    void SetUp() override {
        VelmoTest::SetUp();
        oldCwd = fs::current_path();
        qelcore::SDevInitParams params;
        ASSERT_GE(core->GetRender()->Init(nullptr, params), 0);
        const fs::path data = fs::path(RW_SOURCE_DIR) / "Data";
        fs::create_directories(dir / "Data" / "Velmo" / "ParticleEffects");
        fs::create_directory_symlink(data / "Settings", dir / "Data" / "Settings");
        // The folder named by the test parameter is left unlinked, which makes only that slot's
        // load fail.
        for (int slot = 0; slot < kModuleEffectCount; ++slot)
            if (slot != GetParam())
                fs::create_directory_symlink(data / "Velmo" / "ParticleEffects" / kFolders[slot],
                                             dir / "Data" / "Velmo" / "ParticleEffects" / kFolders[slot]);
        fs::current_path(dir);
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1), 0);
        logStart = qelcore::GetLogEntries().size();
    }
    // The effects are released before the old working directory is restored.
    void TearDown() override {
        CVelmo::ReleaseParticleEffects();
        fs::current_path(oldCwd);
        VelmoTest::TearDown();
    }
    fs::path oldCwd;
};

TEST_P(VelmoEffects, MissingFolderLeavesOnlyItsSlotNull) {
    const int missing = GetParam();
    CVelmo::LoadParticleEffects();
    for (int slot = 0; slot < kModuleEffectCount; ++slot) {
        if (slot == missing) {
            EXPECT_EQ(g_ModuleEffects[slot], nullptr);
        } else {
            ASSERT_NE(g_ModuleEffects[slot], nullptr) << kFolders[slot];
            EXPECT_GT(g_ModuleEffects[slot]->Count(), 0) << kFolders[slot];
        }
    }
    const std::vector<std::wstring> errors = NewEntries(qelcore::LogLevel::Error);
    const std::wstring expected =
        L"Load ParticleEffect from Data\\Velmo\\ParticleEffects\\" + qelcore::Utf8ToWide(kFolders[missing]);
    // The missing folder must be named in exactly one error, and that must be the only effect-load
    // error, so no other slot failed alongside it.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), expected), 1);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::wstring& e) { return e.rfind(L"Load ParticleEffect from ", 0) == 0; }),
              1);
}

// Slots 0, 7 and 10 cover the first, a middle and the last of the eleven folders.
INSTANTIATE_TEST_SUITE_P(EachSlot, VelmoEffects, ::testing::Values(0, 7, 10));

TEST(VelmoRandom, SpansBothEndsOfTheUnitInterval) {
    // The generator's step is fixed: find seeds that give its two extremes.
    auto seedGiving = [](int wanted) {
        // The seed search stops at 50 million, and 0xFFFFFFFF marks a value that was not found.
        for (uint32_t seed = 0; seed < 50000000u; ++seed) {
            qel::SRand(seed);
            if (qel::Rand() == wanted) return seed;
        }
        return 0xFFFFFFFFu;
    };
    const uint32_t top = seedGiving(32767), bottom = seedGiving(0);
    ASSERT_NE(top, 0xFFFFFFFFu);
    ASSERT_NE(bottom, 0xFFFFFFFFu);
    qel::SRand(top);
    // RandomFloat divides the generator's value by 32767, so 32767 gives exactly 1.0 and 0 gives
    // 0.0.
    EXPECT_EQ(CVelmo::RandomFloat(), 1.0f);
    qel::SRand(bottom);
    EXPECT_EQ(CVelmo::RandomFloat(), 0.0f);
    // Re-seeding with 12345 repeats the same draw, so the float can be checked against that draw
    // divided by 32767.
    qel::SRand(12345);
    const int r = qel::Rand();
    qel::SRand(12345);
    EXPECT_FLOAT_EQ(CVelmo::RandomFloat(), static_cast<float>(r / 32767.0));
}

} // namespace velmo_test
