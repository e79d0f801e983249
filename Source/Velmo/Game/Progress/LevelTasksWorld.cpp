// SPDX-License-Identifier: GPL-3.0-or-later
// When the world update lets the level tasks run.
#include "Blind.h"
#include "LevelTasks.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "ModelRegistry.h"

void CLevelTasks::UpdateFromWorld(qelgame::CBaseObject* news, bool onCityMap) {
    if (!g_pLevelTasks || !g_pPersonage) return;
    // Not while a curtain moves: the news would start another one.
    if (!g_blind || !g_pOverlayBlind || g_blind->m_active || g_pOverlayBlind->m_active) return;
    const SPersonageData& d = g_pPersonage->Data();
    if (!d.daySwitches[0] || !NoMessageBoxOpen() || d.level >= kLevels) return;
    if (onCityMap && d.dayState != CPersonage::kDayIdle && d.dayState != CPersonage::kDayWalkToPlace &&
        d.dayState != CPersonage::kDayWalkHome)
        return;
    g_pLevelTasks->Update(news, 0);
}
