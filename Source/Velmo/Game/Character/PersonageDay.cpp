// SPDX-License-Identifier: GPL-3.0-or-later
// Needs and the day-time budget: every action of the player spends day time
// and changes Happiness, Satiety and Fatigue through SpendTime.
#include "Personage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "PersonageHud.h"
#include "Bar.h"
#include "MessageBoxQueue.h"
#include "SoaringDigits.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

constexpr float kDeltaWobble = 4.0f;
constexpr float kBesideBarsGap = 6.0f;
// The numbers of an action stand still in the band of the bars and fade: one
// that fell would cross the panels below (a window's title), and a still one
// stays readable beside the bar it speaks of.
const qelmath::Vec3 kStill(0.0f, 0.0f, 0.0f);

// The right end of what the place screens' bars cover on screen.
float BarsRight()
{
    return CBar::RightOfBars({g_PlaceHudBars.dayTime, g_PlaceHudBars.happiness, g_PlaceHudBars.satiety,
                              g_PlaceHudBars.fatigue});
}

// A number for a change of one need, level with the place screens' matching
// bar in a column right of all the bars. Without a wobble the numbers of one
// action stand each beside its own bar (the bars are a number's height apart);
// an action while the last one's numbers still show gets the next column (the
// floating-number manager's). Nothing when that bar does not exist.
void FloatDelta(CBar* bar, float delta, int icon)
{
    if (!bar || delta == 0.0f) return;
    qelmath::Vec3 start = bar->GetIconPosition();
    const float right = BarsRight();
    if (right > -std::numeric_limits<float>::max())
        start.x = right + CSoaringDigits::kIconReachLeft + kBesideBarsGap;
    g_soaringDigits.Add(start, kStill, icon, static_cast<int>(std::trunc(delta)), qelmath::Vec3(0.0f, -1.0f, 0.0f),
                        0.0f, 0.05f);
}

} // namespace

// Under the money panel, still (see kStill); a second pay while the first shows stands left of it.
void FloatMoney(int amount)
{
    g_soaringDigits.Add(qelmath::Vec3(426.0f, 0.0f, 268.0f), kStill, kSoaringIconMoney, amount,
                        qelmath::Vec3(0.0f, -1.0f, 0.0f), kDeltaWobble, 0.05f);
}

void CPersonage::PlaySound(const wchar_t* name) const
{
    if (m_pGameCore && m_pGameCore->GetSound()) m_pGameCore->GetSound()->Play(name, 0.0f, 0);
}

int CPersonage::SpendTime(float dDay, float dHappiness, float dSatiety, float dFatigue)
{
    SPersonageData& d = m_Data;
    // Not "less than" also refuses a free action once no time is left.
    if (!(std::fabs(dDay) < d.dayTimeLeft)) {
        ShowMessage(L"DayTimeIsOver", 1);
        PlaySound(L"Konec_dnya");
        return 0;
    }
    FloatDelta(g_PlaceHudBars.dayTime, dDay, kSoaringIconTime);
    FloatDelta(g_PlaceHudBars.happiness, dHappiness, kSoaringIconHappiness);
    FloatDelta(g_PlaceHudBars.satiety, dSatiety, kSoaringIconSatiety);
    FloatDelta(g_PlaceHudBars.fatigue, dFatigue, kSoaringIconFatigue);

    d.dayTimeLeft = Clamp(d.dayTimeLeft + dDay, 0.0f, d.dayLength);
    d.satiety = Clamp(d.satiety + dSatiety, 0.0f, 100.0f);
    d.happiness = Clamp(d.happiness + dHappiness, 0.0f, 100.0f);
    d.fatigue += dFatigue;
    if (d.fatigue > 100.0f) {
        d.fatigue = 100.0f;
    } else if (d.fatigue < 0.0f) {
        d.fatigue = 0.0f;
        PlaySound(d.gender == 1 ? L"Yctal1" : L"Ystal2");
    }
    MoveHudBarsSmoothly();
    return 1;
}
