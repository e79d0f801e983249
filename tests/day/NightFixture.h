// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day fixture with the night screen loaded and registered, the HUD
// loaded, a map that is shown, and the news counted. Frames run the way the
// world update runs them: the character first, then the night screen.
#include "DayFixture.h"

#include "NightCalculations.h"
#include "VelmoRegistry.h"

namespace day_test {

class NightTest : public DayTest {
protected:
    void SetUp() override {
        DayTest::SetUp();
        CVelmo::InitRequirementNames();
        UseFakeDayScreens();
        g_pPersonage = personage.get();
        personage->Load();
        night = std::make_unique<CNightCalculations>(core.get());
        night->Load();
        g_pNightCalculations = night.get();
    }
    void TearDown() override {
        g_pNightCalculations = nullptr;
        night.reset();
        g_pPersonage = nullptr;
        DayTest::TearDown();
    }
    void Frame(float dt = 0.05f) {
        personage->Update(dt, nullptr);
        night->Update(dt);
    }
    // Frames until the day state is `state` (false when `limit` seconds pass first).
    bool RunUntil(int state, float limit = 30.0f, float dt = 0.05f) {
        for (float t = 0; t < limit; t += dt) {
            Frame(dt);
            if (Data().dayState == state) return true;
        }
        return false;
    }
    // Goes to bed with these needs and hours left.
    void FallAsleep(float happiness, float fatigue, float satiety, float hoursLeft) {
        Data().happiness = happiness;
        Data().fatigue = fatigue;
        Data().satiety = satiety;
        Data().dayTimeLeft = hoursLeft;
        Data().dayState = CPersonage::kDayFallingAsleep;
    }

    std::unique_ptr<CNightCalculations> night;
};

} // namespace day_test
