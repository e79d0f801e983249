// SPDX-License-Identifier: GPL-3.0-or-later
// The floating numbers of a shift (its time, the needs and the pay) over the
// place screens' status bars: each readable, its icon beside its own text, over
// none of the bars, the money panel nor the shift window's title, and none over
// another, for as long as they fly, with a second shift worked while the first's
// numbers still show (its figures take their places: each shows once). Measured
// from what is drawn.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "Bar.h"
#include "BarRubber.h"
#include "DrawnNumbers.h"
#include "Effect/ParticleEffect.h"
#include "Emitters/BasicEmitter.h"
#include "Particles/Particle.h"
#include "ModuleEffects.h"
#include "Velmo.h"
#include "PlaceInterface.h"
#include "PlaceStatusBars.h"
#include "WorkFixture.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace work_test {

CPlaceStatusBars& Hud() { return CPlaceStatusBars::Shared(); }
namespace {

using rwtest::SDrawnBox;

template <class T> void Grow(SDrawnBox& area, const T* part) {
    if (!part) return;
    qelmath::Vec3 lo, hi;
    part->GetAABBox(lo, hi, 1);
    area.Add(lo.x, lo.z);
    area.Add(hi.x, hi.z);
}

class ShiftNumbers : public WorkTest {
protected:
    void SetUp() override {
        WorkTest::SetUp();
        LoadSoaringDigitIcons(core.get());
    }
    void TearDown() override {
        g_soaringDigits.Clear();
        ReleaseSoaringDigitIcons();
        CPlaceInterface::ReleaseObjects();
        WorkTest::TearDown();
    }
    qelcore::CNullRenderDevice& Device() {
        return *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    // Within this of its own text a reader takes an icon for that number's.
    static constexpr float kBeside = 8.0f;
};

TEST_F(ShiftNumbers, StayClearOfTheStatusBarsTheMoneyPanelTheTitleAndEachOther) {
    CPlaceInterface::LoadBars(core.get());
    OpenWorkingWin();
    std::vector<SDrawnBox> hud;
    for (const CBar* bar : std::initializer_list<const CBar*>{Hud().DayTime(), Hud().Happiness(), Hud().Satiety(), Hud().Fatigue()}) {
        ASSERT_NE(bar, nullptr);
        SDrawnBox area;
        Grow(area, bar->m_background);
        Grow(area, bar->m_icon);
        Grow(area, bar->m_hintTrigger);
        hud.push_back(area);
    }
    ASSERT_NE(Hud().MoneyBack(), nullptr);
    SDrawnBox money;
    Grow(money, Hud().MoneyBack()->GetModel());
    hud.push_back(money);
    const qelgame::CGUILabel* title = working->Label(CWorkingWin::kLTitle);
    ASSERT_NE(title, nullptr);
    SDrawnBox titleArea;
    ASSERT_TRUE(title->GetRect(titleArea.l, titleArea.b, titleArea.r, titleArea.t));
    hud.push_back(titleArea);

    // Seconds from the first shift to the second; 0: one shift.
    for (const float secondAfter : {0.0f, 0.2f, 1.0f, 3.0f}) {
        SCOPED_TRACE(secondAfter);
        if (Data().dayTimeLeft <= 2.0f * Data().jobLossOfTime) SleepTheNight();   // room for both shifts
        g_soaringDigits.Clear();
        working->WorkShift();
        const auto& digits = g_soaringDigits.Digits();
        ASSERT_EQ(digits.size(), 5u) << "the time, three needs and the pay";
        size_t flying = digits.size();
        bool second = secondAfter == 0.0f;
        float t = 0.0f;
        for (int frame = 0; frame < 400 && digits.size() == flying; ++frame) {
            const auto drawn = rwtest::DrawnNumbers(Device(), core->GetRender(), g_soaringDigits);
            for (size_t i = 0; i < drawn.size(); ++i)
                for (size_t h = 0; h < hud.size(); ++h)
                    ASSERT_FALSE(drawn[i].All().Overlaps(hud[h]))
                        << "number " << i << " over HUD part " << h << " at frame " << frame;
            ASSERT_TRUE(rwtest::NumbersReadApart(drawn, kBeside)) << "at frame " << frame;
            g_soaringDigits.Update(0.02f);
            t += 0.02f;
            if (!second && t >= secondAfter) {
                second = true;
                working->WorkShift();
                // Each figure once: the second shift's numbers take the places of the first's.
                ASSERT_EQ(digits.size(), 5u) << "the second shift's numbers";
                for (int icon = 0; icon < kSoaringIconCount; ++icon)
                    EXPECT_LE(std::count_if(digits.begin(), digits.end(), [icon](const auto& d) { return d->icon == icon; }), 1)
                        << "icon " << icon << " shown twice";
                flying = digits.size();
            }
        }
        EXPECT_TRUE(second);
    }
}

// The expert's celebration: its confetti falls beside and under the shift window, never over the
// status bars, their figures or the money panel, from the first frame until it has fallen.
TEST_F(ShiftNumbers, TheExpertsConfettiFallsUnderTheStatusBarsAndTheMoney) {
    ASSERT_EQ(CVelmo::LoadParticleEffects(), 1);
    CPlaceInterface::LoadBars(core.get());
    OpenWorkingWin();
    Embervane::CParticleEffect* fx = g_ModuleEffects[kFxWinScreen];
    ASSERT_NE(fx, nullptr);
    float hudBottom = 384.0f;
    for (const CBar* bar : std::initializer_list<const CBar*>{Hud().DayTime(), Hud().Happiness(), Hud().Satiety(), Hud().Fatigue()}) {
        ASSERT_NE(bar, nullptr);
        SDrawnBox area;
        Grow(area, bar->m_background);
        Grow(area, bar->m_icon);
        hudBottom = std::min(hudBottom, area.b);
    }
    ASSERT_NE(Hud().MoneyBack(), nullptr);
    SDrawnBox money;
    Grow(money, Hud().MoneyBack()->GetModel());
    hudBottom = std::min(hudBottom, money.b);
    for (int shift = 1; shift < 10; ++shift) Shift();
    ASSERT_FALSE(MessageQueued(L"YouStayProfy"));
    MakeTimeForAShift();
    working->WorkShift();   // the tenth
    ASSERT_TRUE(MessageQueued(L"YouStayProfy"));
    // A confetto is 16 units across: its top stands half of that above its point.
    constexpr float kHalfConfetto = 8.0f;
    size_t seen = 0;
    for (int frame = 0; frame < 300; ++frame) {
        working->Update(0.02f, nullptr);
        for (int e = 0; e < fx->Count(); ++e)
            for (const Embervane::CParticle* confetto : (*fx)[e]->GetLiveParticles()) {
                ++seen;
                ASSERT_LE(confetto->Position.z + kHalfConfetto, hudBottom)
                    << "a confetto at z " << confetto->Position.z << " over the status bars at frame " << frame;
            }
    }
    EXPECT_GT(seen, 0u) << "the celebration ran";
    CVelmo::ReleaseParticleEffects();
}

} // namespace
} // namespace work_test
