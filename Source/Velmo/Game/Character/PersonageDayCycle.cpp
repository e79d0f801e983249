// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonageDayCycle.h"

#include <algorithm>

#include "NightCalculations.h"
#include "DayScreens.h"
#include "UniHint.h"
#include "CoreAccess.h"
#include "ModelRegistry.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "qelcore/Log.h"

namespace {

// Day time drains at 7 units a second while falling asleep: with 1.4 units left, sleep comes after
// 0.2 s.
constexpr float kFallAsleepRate = 7.0f;   // hours of the evening that run out per second
constexpr float kNightRate = 0.15f;       // night progress per second: a night lasts 6.67 s
constexpr float kMorningRate = 3.0f;      // hours of the morning lost per second
// Trophy 5 is reported as a share of 30 fed days in a row: 15 days give 50 and day 30 gives 100.
// Later fed days report nothing.
constexpr int kWellFedTrophy = 5;
constexpr int kWellFedDaysForTrophy = 30;
constexpr int kDailyTrophy = 27;          // reset every day until it is complete

void HideUniHint()
{
    if (g_pUniHint) g_pUniHint->Hide();
}

void StartNightScreen()
{
    if (g_pNightCalculations && !g_pNightCalculations->IsActive()) g_pNightCalculations->Start();
}

} // namespace

// Runs one frame for the record's day state. Falling asleep and the night advance only while the
// city map is visible, so another screen over the map pauses them. The morning runs whatever the
// map shows. Both walk states use UpdateWalk, which gets 1 for the walk home. Idle and other
// states do nothing here.
void CPersonageDayCycle::Step(float dt, int mapState)
{
    SPersonageData& d = m_p.Data();
    switch (d.dayState) {
    case CPersonage::kDayWalkToPlace:
    case CPersonage::kDayWalkHome:
        m_p.UpdateWalk(dt, d.dayState == CPersonage::kDayWalkHome ? 1 : 0);
        break;
    case CPersonage::kDayFallingAsleep:
        if (mapState == CPersonage::kMapVisible) UpdateFallingAsleep(dt);
        break;
    case CPersonage::kDayNight:
        if (mapState == CPersonage::kMapVisible && d.nightProgress < 1.0f) UpdateNight(dt);
        break;
    case CPersonage::kDayMorning:
        UpdateMorning(dt);
        break;
    default:
        break;
    }
}

// Each frame keeps the night screen started and the hint hidden. Once the day time reaches zero,
// the state turns to night and progress starts just above zero. The night screen then gets the
// fatigue the character had at that moment.
void CPersonageDayCycle::UpdateFallingAsleep(float dt)
{
    SPersonageData& d = m_p.Data();
    StartNightScreen();
    HideUniHint();
    d.dayTimeLeft -= kFallAsleepRate * dt;
    if (d.dayTimeLeft > 0.0f) return;
    d.dayTimeLeft = 0.0f;
    d.dayState = CPersonage::kDayNight;
    d.nightProgress = 0.001f;
    if (g_pNightCalculations) g_pNightCalculations->SetStartFatigue(d.fatigue);
}

void CPersonageDayCycle::UpdateNight(float dt)
{
    SPersonageData& d = m_p.Data();
    StartNightScreen();
    HideUniHint();
    // Example: with progress 0.5 and a day length of 16, the day bar shows 8.
    d.nightProgress += kNightRate * dt;
    // The day bar refills over the night; it never passes the day length.
    d.dayTimeLeft = d.dayLength * std::min(d.nightProgress, 1.0f);
    if (d.nightProgress <= 1.0f) return;
    StartNewDay();
    // The night screen moves the new day on; without one the night would
    // start over and run through day after day.
    if (!g_pNightCalculations) {
        d.dayState = CPersonage::kDayIdle;
        OpenNews(CountDayForLevel());
    }
}

// The morning timer and the day time fall together at 3 a second, so the morning's length comes
// out of the new day. A timer of 2 ends after about 0.67 s and costs 2 units of day time. While it
// runs, map clicks are blocked (see ClickBlockTime).
void CPersonageDayCycle::UpdateMorning(float dt)
{
    SPersonageData& d = m_p.Data();
    HideUniHint();
    d.morningTimer -= kMorningRate * dt;
    d.dayTimeLeft -= kMorningRate * dt;
    if (d.morningTimer > 0.0f) return;
    d.morningTimer = 0.0f;
    if (g_pNightCalculations && g_pNightCalculations->IsActive()) g_pNightCalculations->Close();
    d.dayState = CPersonage::kDayIdle;
    // The lived day is counted against the level only here, or at the end of the night when there
    // is no night screen.
    OpenNews(CountDayForLevel());
}

void CPersonageDayCycle::StartNewDay()
{
    SPersonageData& d = m_p.Data();
    d.livedDays += 1;
    d.daysCounter += 1;
    d.nightProgress = 0.0f;
    // Daily trophy 27 restarts at 0 each new day until it reaches 100. While it restarts, the
    // count of distinct visits is cleared too.
    if (d.trophies[kDailyTrophy] < 99.9f) {
        ReportTrophy(d, kDailyTrophy, 0.0f);
        CPersonageFields(d).DistinctVisits() = 0;
    }
    // Today's visit marks fall back: 10 becomes 0 (never before today) and 11 becomes 1 (an
    // earlier day).
    for (int32_t& state : d.placeStates) {
        if (state == 10) state = 0;
        else if (state == 11) state = 1;
    }
    // Gate word 0, the first home button, also serves as the day-started switch.
    d.daySwitches[0] = 1;
    qelcore::LogInfo(qelcore::FormatWide(L"A new day begins: %d days lived.", d.livedDays));
    m_p.PlaySound(L"nachalo_dnya");
    if (d.satiety > 0.0f) {
        d.wellFedDays += 1;
        if (d.wellFedDays <= kWellFedDaysForTrophy)
            ReportTrophy(d, kWellFedTrophy, 100.0f * static_cast<float>(d.wellFedDays) / kWellFedDaysForTrophy);
    } else {
        m_p.PlaySound(L"Golod");
        d.wellFedDays = 0;
    }
    m_p.UpdateBank();
    if (d.livedDays == 5) m_p.SetFlagByName(L"LiveInTownAbove5Days");
    IDayScreens::Current().RenewDailyOffers();
}

int CPersonageDayCycle::CountDayForLevel()
{
    SPersonageData& d = m_p.Data();
    int news = 0;
    // A level outside 0..kLevelCount-1 adds nothing for the level. Equality opens the news only on
    // the last allowed day. Example: lived day 6 that is also the level's last allowed day opens
    // the news twice.
    if (d.level >= 0 && d.level < kLevelCount) {
        d.levelDaysUsed[d.level] += 1;
        if (d.levelDaysUsed[d.level] == d.levelDaysAllowed[d.level]) ++news;
    }
    // Each reason opens the news on its own, also on the same morning.
    if (d.livedDays > 1 && d.livedDays % 3 == 0) ++news;
    return news;
}

void CPersonageDayCycle::OpenNews(int times)
{
    for (int i = 0; i < times; ++i) {
        IDayScreens::Current().ShowNews();
    }
}
