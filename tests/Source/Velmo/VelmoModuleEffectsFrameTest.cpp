// SPDX-License-Identifier: GPL-3.0-or-later
// The shared money and progress effects run in the frame's tail: whichever
// screen takes the frame (the map, the statistics console, a message box),
// each of the four advances by the frame's time, and the effects the screens
// run themselves do not.
#include "CityMapFixture.h"

#include <functional>

#include "Effect/ParticleEffect.h"
#include "ModuleEffects.h"

namespace city_test {

class ModuleEffectsFrame : public MapWithConsole {
protected:
    void TearDown() override {
        CModuleEffects::Release();
        MapWithConsole::TearDown();
    }
};

TEST_F(ModuleEffectsFrame, TheMoneyAndProgressEffectsRunUnderEveryScreen) {
    struct SEffectsRow {
        const char* what;
        std::function<void()> reach;   // from the row before, as the player goes
    };
    const SEffectsRow rows[] = {
        {"the map has the frame", [] {}},
        {"the console has the frame", [&] { TapKey(qelcore::dik::GRAVE); }},
        {"a message box has the frame",
         [&] {
             TapKey(qelcore::dik::GRAVE);
             ShowMessageText(L"Title", L"Text");
         }},
    };
    for (const SEffectsRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        // The start's load: every effect fresh, none ended yet.
        ASSERT_EQ(CModuleEffects::Load([] { return 1; }), 1);
        float before[kModuleEffectCount] = {};
        for (int slot = 0; slot < kModuleEffectCount; ++slot) {
            ASSERT_NE(g_ModuleEffects[slot], nullptr) << slot;
            before[slot] = g_ModuleEffects[slot]->GetElapsedTime();
        }
        WorldFrame();
        for (int slot = kFxProsto1; slot < kFxMoney1; ++slot)
            EXPECT_EQ(g_ModuleEffects[slot]->GetElapsedTime(), before[slot]) << "a screen's own effect " << slot;
        for (int slot = kFxMoney1; slot <= kFxProgressGolod; ++slot)
            EXPECT_FLOAT_EQ(g_ModuleEffects[slot]->GetElapsedTime(), before[slot] + 0.02f) << "shared effect " << slot;
    }
}

} // namespace city_test
