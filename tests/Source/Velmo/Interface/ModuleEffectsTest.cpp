// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' running clones of the shared effects: each is stepped, and one
// that has played out is deleted and its place nulled, whatever holds them.
#include <array>
#include <vector>

#include "CoreAccess.h"
#include "Effect/ParticleEffect.h"
#include "ModuleEffects.h"
#include "ToolkitFixture.h"

namespace {

class ModuleEffects : public tktest::ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_pGameCore = core.get();
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1), 0);
        ASSERT_EQ(CModuleEffects::Load([] { return 1; }), 1);
        ASSERT_NE(g_ModuleEffects[kFxMoney1], nullptr);
    }
    void TearDown() override
    {
        CModuleEffects::Release();
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }
    static Embervane::CParticleEffect* StartedClone()
    {
        Embervane::CParticleEffect* clone = g_ModuleEffects[kFxMoney1]->Clone();
        clone->Start(1);
        return clone;
    }
};

TEST_F(ModuleEffects, AClonePlayedOutIsDeletedAndItsPlaceNulledWhileTheOthersRun)
{
    // An effect without emitters never ends: it stands for one still running.
    auto* endless = new Embervane::CParticleEffect(core.get());
    std::vector<Embervane::CParticleEffect*> list{StartedClone(), nullptr, endless};
    std::array<Embervane::CParticleEffect*, 2> slots{nullptr, StartedClone()};
    float played = 0.0f;
    for (; played < 60.0f && (list[0] || slots[1]); played += 0.05f) {
        CModuleEffects::UpdateClones(list, 0.05f);
        CModuleEffects::UpdateClones(slots, 0.05f);
    }
    EXPECT_GT(played, 0.05f) << "a started clone plays for a while";
    EXPECT_EQ(list[0], nullptr) << "the money effect plays out within a minute";
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], endless) << "one still running is kept";
    delete endless;
}

} // namespace
