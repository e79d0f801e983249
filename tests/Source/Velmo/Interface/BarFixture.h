// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bar descriptions over a small model and trigger file in the test folder, the
// shipped particle effects as rise and fall effects, the shared effects loaded as
// the game loads them at start-up (among them the bars' "full" burst), and a hint
// panel.
#include "Bar.h"
#include "BarRubber.h"
#include "CoreAccess.h"
#include "ModuleEffects.h"
#include "Effect/ParticleEffect.h"
#include "ToolkitFixture.h"
#include "UniHint.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelgame/TextManager.h"
#include "Emitters/BasicEmitter.h"

namespace tktest {

// Sets up the model, trigger file, render settings, shared effects, texts and hint panel that bars
// load from. TearDown releases them in reverse order.
class BarTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // Nine 20 by 20 quads, each at its listed x with y 200 and z -300. For example prun sits
        // at (140, 200, -300), the offset the bar tests expect.
        std::string model = "<QELM>";
        const char* parts[][2] = {{"back", "0"}, {"fill", "0"}, {"prun", "140"}, {"icon", "-170"}, {"back2", "50"},
                                  {"bgs", "-100"}, {"bgm", "20"}, {"fs", "-100"}, {"fm", "20"}};
        for (auto& p : parts)
            model += std::string("<Object Name='") + p[0] + "' Position='" + p[1] +
                     " 200 -300'><Quad Width='20' Height='20'/></Object>";
        Write("TBar.QELM", model + "</QELM>");
        // Hover triggers: trig is 300 wide and centred at x 0, trigS sits at x -100, and trigM at
        // x 200.
        Write("TBar.QELT", "<QELT><Object Name='trig' Position='0 200 -300'><Quad Width='300' Height='28'/></Object>"
                           "<Object Name='trigS' Position='-100 200 -300'><Quad Width='20' Height='28'/></Object>"
                           "<Object Name='trigM' Position='200 200 -300'><Quad Width='20' Height='28'/></Object></QELT>");
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1),
                  0);
        // The global core is set before the effects load and cleared only after they are released.
        g_pGameCore = core.get();
        // The shared effects must load, and the bars' full burst must be among them.
        ASSERT_EQ(CModuleEffects::Load([] { return 1; }), 1);
        ASSERT_NE(g_barFullEffect, nullptr);
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        hint = std::make_unique<CUniHint>(core.get());
        // Loaded and then published through g_uniHint, where the hover tests read it.
        hint->Load();
        g_uniHint = hint.get();
    }
    void TearDown() override
    {
        // The global is cleared before the panel is destroyed, so it never points at a freed
        // panel.
        g_uniHint = nullptr;
        hint.reset();
        CModuleEffects::Release();
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }
    // A description element kept alive by the fixture.
    TiXmlElement* Description(const std::string& children, const std::string& file = "TBar")
    {
        // Each document is stored in docs, so the returned root stays valid until the fixture
        // ends.
        docs.push_back(std::make_unique<qelxml::CXmlDocument>());
        EXPECT_TRUE(docs.back()->Parse("<Bar FileName='" + file + "'>" + children + "</Bar>"));
        return docs.back()->Root();
    }
    // A complete plain bar: maximum 100, progress 40, the full-width trigger, a text key for the
    // hint, both effects and both sounds.
    static std::string Plain()
    {
        return "<Background ModelName='back'/><Fill ModelName='fill'/><Pruning ModelName='prun'/>"
               "<Icon ModelName='icon'/><MaxProgress Percents='100'/><Progress Percents='40'/>"
               "<HintT ModelName='trig'/><HintStrKey GroupName='k_messbox' KeyName='t_title_NotEnoughMoney'/>"
               "<IncreaseEffectPath Path='Data\\Velmo\\ParticleEffects\\Vm_progress_fx_radost2'/>"
               "<DecreaseEffectPath Path='Data\\Velmo\\ParticleEffects\\Vm_progress_fx_golod4'/>"
               "<SoundOnSetSmoothUp Name='BarUp'/><SoundOnSetSmoothDown Name='BarDown'/>";
    }
    // A rubber bar with capacity 10 to 20 starting at 15, and progress 5. Its MaxProgress of 999
    // lets a test show that key is not what sets the maximum.
    static std::string Rubber()
    {
        return "<Background ModelName='back'/><Fill ModelName='fill'/><Pruning ModelName='prun'/>"
               "<BackgroundForScale ModelName='bgs'/><FillForScale ModelName='fs'/>"
               "<BackgroundForMove ModelName='bgm'/><FillForMove ModelName='fm'/>"
               "<MinCapacity Percents='10'/><MaxCapacity Percents='20'/><Capacity Percents='15'/>"
               "<Progress Percents='5'/><MaxProgress Percents='999'/>"
               "<HintT ModelName='trig'/><HintTForScale ModelName='trigS'/><HintTForMove ModelName='trigM'/>";
    }
    // True while any emitter of the effect still emits (Stop ends emission).
    static bool Emitting(Embervane::CParticleEffect* effect)
    {
        // A null effect, or one whose emitters have all stopped, gives false.
        for (int i = 0; effect && i < effect->Count(); ++i)
            if ((*effect)[i] && (*effect)[i]->IsEmitting()) return true;
        return false;
    }
    static void Run(CBar& bar, float seconds, float dt = 0.02f)
    {
        // Steps in increments of dt. The 1e-4 margin stops float drift from adding an extra step:
        // 0.5 s at 0.02 runs 25 steps.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) bar.Update(dt, nullptr, 0);
    }

    std::unique_ptr<CUniHint> hint;
    std::vector<std::unique_ptr<qelxml::CXmlDocument>> docs;
};

} // namespace tktest
