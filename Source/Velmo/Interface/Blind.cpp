// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blind.h"

#include "qelcore/Log.h"
#include "qelcore/ProcessMemory.h"

CBlind* g_blind = nullptr;
CBlind* g_overlayBlind = nullptr;
CBlind*& g_pOverlayBlind = g_overlayBlind;

void (*CBlind::s_onPlaceSlot)() = nullptr;

namespace {

// What each slot shows, for the log's memory line.
constexpr const wchar_t* kSlotNames[CBlind::kSlotCount] = {
    L"a place", L"a place's visit", L"the body chooser", L"the city map", L"a form", L"the welcome screen",
    L"the colour window", L"the booty", L"the network", L"the level won", L"the level lost", L"the end of the game",
    L"the final", L"the menu music", L"the body colour", L"the flat purchase",
};

// The memory with a screen shown, once the curtain has loaded it and let the closed ones go.
void LogShownMemory(int slot)
{
    qelcore::SProcessMemory memory;
    if (!qelcore::ReadProcessMemory(memory)) return;
    qelcore::LogInfo(L"Memory with " + std::wstring(kSlotNames[slot]) + L" shown: " +
                     qelcore::DescribeProcessMemory(memory) + L".");
}

} // namespace

CBlind* CreateBlind(qelgame::CGameCore* core)
{
    auto* blind = new CBlind(core);
    if (blind->LoadModel(L"Vm_zatemnyalka_01.QELM", L"zatemnyalka_01", 11, 0) <= 0) {
        delete blind;
        return nullptr;
    }
    blind->SetVisible(0);
    return blind;
}

bool CBlind::Begin(float targetAlpha, float speed, float hold)
{
    // A busy curtain drops the request; the caller's slots wait for the next run.
    if (m_alpha != 0.0f) return false;
    m_alpha = 0.0001f;
    m_speed = speed;
    m_active = 1;
    m_opening = 0;
    m_targetAlpha = targetAlpha;
    m_hold = hold;
    SetAlpha(0.0001f);
    return true;
}

void CBlind::Start(float targetAlpha, float speed, float hold, ICurtainTarget* place)
{
    if (Begin(targetAlpha, speed, hold)) m_slots[kSlotPlace] = place;
}

void CBlind::StartWithTargets(ICurtainTarget* form, ICurtainTarget* chooser, float targetAlpha, float speed,
                              float hold)
{
    if (!Begin(targetAlpha, speed, hold)) return;
    m_slots[kSlotForm] = form;
    m_slots[kSlotChooseBody] = chooser;
}

bool CBlind::FillAndStart(std::initializer_list<std::pair<int, ICurtainTarget*>> slots, float targetAlpha,
                          float speed, float hold)
{
    if (!Begin(targetAlpha, speed, hold)) return false;
    m_slots[kSlotPlace] = nullptr;   // as Start with no place
    for (const auto& [slot, target] : slots)
        if (slot >= 0 && slot < kSlotCount) m_slots[slot] = target;
    return true;
}

void CBlind::StartOpening(float speed)
{
    // Already clear (idle, or cleared while a screen meant to open it later):
    // an opening that never runs would hold m_opening, and the map waits for it.
    if (!m_active || m_alpha <= 0.0f) return;
    m_opening = 1;
    m_speed = speed;
}

void CBlind::ShowAtAlpha(float alpha)
{
    ++m_shows;
    m_targetAlpha = alpha;
    m_alpha = alpha;
    m_active = 1;
    // Held until StartOpening: a hold left over from a timed run would open it at once.
    m_hold = -1.0f;
    m_opening = 0;
    SetAlpha(alpha);
    SetVisible(1);
}

void CBlind::RenderWithAlpha(float alpha)
{
    const float oldAlpha = GetAlpha();
    const int oldVisible = GetVisible();
    SetAlpha(alpha);
    SetVisible(1);
    Render();
    SetAlpha(oldAlpha);
    SetVisible(oldVisible);
}

void CBlind::ResetClear()
{
    m_opening = 0;
    m_alpha = 0.0f;
    m_active = 0;   // stays clear: not left running at alpha 0
    SetAlpha(0.0f);
}

void CBlind::Update(float dt)
{
    if (GetVisible() != m_active) SetVisible(m_active);
    if (GetAlpha() != m_alpha) SetAlpha(m_alpha);
    if (!m_active) return;

    if (m_opening) {
        if (m_alpha > 0.0f) {
            m_alpha -= m_speed * dt;
            // Exactly 0 ends it too: 0.5 at 2.0 per second with dt 1/32 lands there.
            if (m_alpha <= 0.0f) {
                m_alpha = 0.0f;
                m_opening = 0;
                m_active = 0;
            }
            SetAlpha(m_alpha);
        }
        return;
    }
    if (m_alpha < m_targetAlpha) {
        m_alpha += m_speed * dt;
        if (m_alpha > m_targetAlpha) m_alpha = m_targetAlpha;
        SetAlpha(m_alpha);
        return;
    }
    if (m_hold == -1.0f) return;   // closed until StartOpening
    m_hold -= dt;
    if (m_hold > 0.0f) return;
    RunSlots();
    m_opening = 1;
}

void CBlind::RunSlots()
{
    static constexpr int kOrder[kSlotCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14};
    bool changed = false;
    bool shown[kSlotCount] = {};
    const unsigned overlayShows = g_overlayBlind ? g_overlayBlind->m_shows : 0;
    for (int slot : kOrder) {
        ICurtainTarget* target = m_slots[slot];
        if (!target) continue;
        m_slots[slot] = nullptr;   // cleared first: a hook may fill it again for the next run
        shown[slot] = target->GetCurtainClosed() == 1 && slot != kSlotMenuMusic;
        Toggle(slot, target, overlayShows);
        changed = true;
    }
    if (changed) {
        // Under the curtain: what the screens just closed let go goes back to the system.
        qelcore::ReturnFreedMemory();
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (shown[slot]) LogShownMemory(slot);
    }
}

void CBlind::Toggle(int slot, ICurtainTarget* t, unsigned overlayShowsBefore)
{
    if ((slot == kSlotPlace || slot == kSlotPlaceVisit) && s_onPlaceSlot) s_onPlaceSlot();
    const int closed = t->GetCurtainClosed();
    if (closed == 1) {
        switch (slot) {
        case kSlotPlace: t->CurtainCreateInterface(); t->CurtainVisit(); t->CurtainLoad(2); break;
        case kSlotPlaceVisit: t->CurtainVisit(); t->CurtainLoad(2); break;
        case kSlotWelcome: case kSlotColorWin: t->CurtainShow(); break;
        case kSlotFinal: t->CurtainShowFinal(); t->CurtainLoad(2); break;
        case kSlotMenuMusic: t->CurtainShowWithMenuMusic(); break;
        default: t->CurtainShow(); t->CurtainLoad(2); break;
        }
    } else if (closed == 0) {
        switch (slot) {
        case kSlotPlace: case kSlotPlaceVisit: t->CurtainLeave(); t->CurtainUnLoad(2); break;
        case kSlotColorWin: t->CurtainHide(); break;
        case kSlotFinal: t->CurtainHideFinal(); t->CurtainUnLoad(2); break;
        case kSlotMenuMusic: t->CurtainHideWithGameMusic(); break;
        case kSlotMainFrame:
            t->CurtainHide();
            t->CurtainUnLoad(2);
            // The map's dimming goes with it; one a screen opened in this run has just put up
            // (a place's first-visit note, shown on its visit in slot 0) stays until its end.
            if (g_overlayBlind && g_overlayBlind->m_shows == overlayShowsBefore) g_overlayBlind->ResetClear();
            break;
        default: t->CurtainHide(); t->CurtainUnLoad(2); break;
        }
    }
}
