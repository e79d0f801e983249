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

CPersonage::SDayHooks CPersonage::s_DayHooks;

namespace {

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

constexpr float kDeltaWobble = 4.0f;
// A number's text starts at the left end of its label's 200-wide place, whose
// middle is the number's point (the icon stands on the point).
constexpr float kTextReachLeft = 100.0f;
constexpr float kBesideBarsGap = 6.0f;

// The right end of what the place screens' bars cover on screen.
float BarsRight()
{
    float right = -std::numeric_limits<float>::max();
    for (const CBar* bar : {g_PlaceHudBars.dayTime, g_PlaceHudBars.happiness, g_PlaceHudBars.satiety,
                            g_PlaceHudBars.fatigue}) {
        if (!bar) continue;
        auto grow = [&right](const auto* part) {
            if (!part) return;
            qelmath::Vec3 lo, hi;
            part->GetAABBox(lo, hi, 1);
            right = std::max(right, hi.x);
        };
        grow(bar->m_background);
        grow(bar->m_icon);
        grow(bar->m_hintTrigger);
    }
    return right;
}

// A floating number for a change of one need, level with the place screens'
// matching bar in a column right of all the bars: falling, it crosses none of
// them, and the numbers of one action stack in that column (the floating-number
// manager starts each below the one before). Nothing when that bar does not exist.
void FloatDelta(CBar* bar, float delta, int icon)
{
    if (!bar || delta == 0.0f) return;
    qelmath::Vec3 start = bar->GetIconPosition();
    const float right = BarsRight();
    if (right > -std::numeric_limits<float>::max())
        start.x = right + kTextReachLeft + kDeltaWobble + kBesideBarsGap;
    g_soaringDigits.Add(start, qelmath::Vec3(0.0f, 0.0f, -10000.0f), icon, static_cast<int>(std::trunc(delta)),
                        qelmath::Vec3(0.0f, -1.0f, 0.0f), kDeltaWobble, 0.05f);
}

} // namespace

void FloatMoney(int amount)
{
    g_soaringDigits.Add(qelmath::Vec3(426.0f, 0.0f, 268.0f), qelmath::Vec3(0.0f, 0.0f, -10000.0f),
                        kSoaringIconMoney, amount, qelmath::Vec3(0.0f, -1.0f, 0.0f), kDeltaWobble, 0.05f);
}

void CPersonage::PlaySound(const wchar_t* name) const
{
    if (m_pGameCore && m_pGameCore->GetSound()) m_pGameCore->GetSound()->Play(name, 0.0f, 0);
}

int CPersonage::MapScreenState()
{
    return s_DayHooks.mapScreenState ? s_DayHooks.mapScreenState() : kMapAbsent;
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
