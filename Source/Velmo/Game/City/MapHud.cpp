// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapHud.h"

#include <cmath>
#include <utility>

#include "Blind.h"
#include "CurtainTarget.h"
#include "GameFlow.h"
#include "MapModels.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TutorialHints.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GUIForm.h"
#include "qelgame/StaticObject3D.h"

namespace {

template <class T> void DrawHudPart(T* part) {
    // Hidden parts are skipped.
    if (part && part->GetVisible()) part->Render();
}

bool NetworkButtonOn() { return g_pPersonage && CPersonageFields(g_pPersonage->Data()).SocialNetworkButton(); }

} // namespace

void CMapHud::FindChildren(qelgame::CGUIForm& layout) {
    // Each pair names the member that receives the layout child of that name.
    for (auto [slot, name] : {std::pair{&m_pBMenu, L"BMenu"}, {&m_pBPacebook, L"BPacebook"},
                              {&m_pGamePanel, L"GamePanel"}, {&m_pGamePanel2, L"GamePanel2"},
                              {&m_pGamePanel3, L"GamePanel3"}, {&m_pDiskBelowPers, L"DiskBelowPers"}})
        *slot = layout.GetChild(name);
    // The HUD updates its two buttons itself (Update), so the handlers run there; the
    // network's button is updated only while the network is open to the character.
    layout.BindClick(L"BMenu", [] { IGameFlow::Current().RequestState(GS_ESC, GS_WORLD); });
    // The handler captures this, so the HUD must stay at the same address as long as the layout
    // can call it.
    layout.BindClick(L"BPacebook", [this] { OpenNetwork(); });
}

void CMapHud::Load(const CMapModels& models) {
    m_pMessageIcon = models.New(kMessageFile, L"ico_pacebook_mesage", false);
    m_pMessageNote = models.New(kMessageFile, L"pacebook_mesage", false);
}

void CMapHud::Update(float dt, qelgame::CMouseCursor* cursor) {
    const bool networkOn = NetworkButtonOn();
    if (m_pBMenu) m_pBMenu->Update(dt, cursor);
    // Without the network the button is not updated, so it cannot be clicked, though Draw still
    // shows it.
    if (m_pBPacebook && networkOn) m_pBPacebook->Update(dt, cursor);
    m_messagePhase += 5.0f * dt;
    // The phase grows by 5 a second and the alpha swings between -3 and 3; at phase 0.5 it is
    // about 1.44, passed on unclamped.
    const float alpha = std::sin(m_messagePhase) * 3.0f;
    for (qelgame::CStaticObject3D* icon : {m_pMessageIcon, m_pMessageNote})
        if (icon) icon->SetAlpha(alpha);
}

// The social network over the map, through the curtain; a new career chapter opens it on the career
// tab with the chapter's cards.
void CMapHud::OpenNetwork() {
    g_TutorialHints.FinishHint();
    // The hint is finished even when nothing opens; the network opens only while the curtain is
    // fully lifted, not during a fade.
    if (!g_pPacebook || !g_blind || g_blind->m_alpha != 0.0f) return;
    g_pPacebook->OpenNewCareerChapter();
    g_pPacebook->SetReturnMode(CPacebook::kReturnToMap);
    // The curtain closes the map and opens the network, with the same timing values as the map's
    // other curtain starts.
    g_blind->FillAndStart({{CBlind::kSlotMainFrame, &m_map}, {CBlind::kSlotPacebook, g_pPacebook}}, 1.0f, 7.0f, 0.1f);
}

void CMapHud::Draw() const {
    for (qelgame::CGUIBaseObject* part : {m_pGamePanel, m_pGamePanel2, m_pGamePanel3, m_pDiskBelowPers, m_pBMenu})
        DrawHudPart(part);
    if (!g_pPersonage) return;
    CPersonageFields fields(g_pPersonage->Data());
    // The message icons show only while a career chapter newer than the one last shown exists.
    if (fields.CareerChapter() > fields.CareerChapterShown()) {
        DrawHudPart(m_pMessageIcon);
        DrawHudPart(m_pMessageNote);
    }
    if (m_pBPacebook) {
        // Half alpha marks the button as unavailable.
        m_pBPacebook->SetAlpha(fields.SocialNetworkButton() ? 1.0f : 0.5f);
        DrawHudPart(m_pBPacebook);
    }
}

void CMapHud::SetButtonsEnabled(int enable) {
    // The flag is kept and passed to both buttons; a missing button is skipped.
    m_buttonsEnabled = enable;
    for (qelgame::CGUIBaseObject* button : {m_pBMenu, m_pBPacebook})
        if (button) button->SetEnable(enable);
}

std::array<hintplace::SRect, 2> CMapHud::ButtonRects() const {
    std::array<hintplace::SRect, 2> rects{};
    const qelgame::CGUIBaseObject* controls[] = {m_pBMenu, m_pBPacebook};
    // Index 0 is BMenu and 1 BPacebook; a missing control leaves its rectangle zeroed.
    for (size_t i = 0; i < rects.size(); ++i) {
        hintplace::SRect& r = rects[i];
        if (controls[i]) controls[i]->GetRect(r.left, r.bottom, r.right, r.top);
    }
    return rects;
}

void CMapHud::AddModels(std::vector<qelgame::CBaseObject*>& out) const {
    // Both pointers are appended even when null.
    out.insert(out.end(), {m_pMessageIcon, m_pMessageNote});
}

void CMapHud::Release() {
    CMapModels::Delete(m_pMessageIcon);
    CMapModels::Delete(m_pMessageNote);
}
