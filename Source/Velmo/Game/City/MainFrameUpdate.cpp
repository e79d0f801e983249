// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's frame, in a fixed order: the buttons, the figure, the sky,
// the clouds, the scenery and traffic, the water, the cheat shortcuts, the
// career endings, the rain, the fountains, the cursor effect and the
// social-network message icons.
#include "MainFrame.h"

#include <cmath>

#include "Blind.h"
#include "DragTexture.h"
#include "Effect/ParticleEffect.h"
#include "GameFlow.h"
#include "Pacebook.h"
#include "Palm.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TutorialHints.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"

int CMainFrame::Update(float dt, qelgame::CMouseCursor* cursor) {
    UpdateTutorial();
    UpdateButtons(dt, cursor);
    PlacePlayerFigure();
    UpdateSky(dt);
    UpdateClouds(dt);
    UpdateScenery(dt);
    m_waterPhase += m_pace.waterRate * dt;
    if (m_waterPhase > 1.0f) m_waterPhase -= 1.0f;
    UpdateCheatShortcuts();
    UpdateCareerEndings();
    UpdateRain(dt);
    for (CDragTexture* fountain : {m_pFountain1, m_pFountain2})
        if (fountain) fountain->ScrollTexture(-dt, 1);
    UpdateCursorEffect(dt, cursor);
    m_messagePhase += 5.0f * dt;
    const float messageAlpha = std::sin(m_messagePhase) * 3.0f;
    for (qelgame::CStaticObject3D* icon : {m_pMessageIcon, m_pMessageNote})
        if (icon) icon->SetAlpha(messageAlpha);
    return 0;
}

void CMainFrame::UpdateButtons(float dt, qelgame::CMouseCursor* cursor) {
    const bool pacebookOn = g_pPersonage && CPersonageFields(g_pPersonage->Data()).SocialNetworkButton();
    if (m_pCheatBox) m_pCheatBox->Update(dt, cursor);
    if (m_pBMenu) m_pBMenu->Update(dt, cursor);
    if (m_pBPacebook && pacebookOn) m_pBPacebook->Update(dt, cursor);
    if (!g_CheatBoxOpen && m_pCheatBox && m_pCheatBox->GetVisible()) m_pCheatBox->SetVisible(0);
    if (qelgame::IsClicked(m_pBMenu)) IGameFlow::Current().RequestState(GS_ESC, GS_WORLD);
    // BPacebook: the social network over the map, through the curtain; a new career chapter opens
    // it on the career tab with the chapter's cards.
    if (pacebookOn && qelgame::IsClicked(m_pBPacebook)) {
        g_TutorialHints.FinishHint();
        if (g_pPacebook && g_blind && g_blind->m_alpha == 0.0f) {
            g_pPacebook->OpenNewCareerChapter();
            g_pPacebook->SetReturnMode(CPacebook::kReturnToMap);
            g_blind->FillAndStart({{CBlind::kSlotMainFrame, this}, {CBlind::kSlotPacebook, g_pPacebook}}, 1.0f, 7.0f,
                                  0.1f);
        }
    }
}

void CMainFrame::UpdateScenery(float dt) {
    for (CPalm* palm : m_palms) palm->Update(dt, nullptr);
    m_ufos.Update(dt, g_pPersonage ? &g_pPersonage->Data() : nullptr);
    bool fast = false;
    if (g_pPersonage) {
        const SPersonageData& d = g_pPersonage->Data();
        fast = d.nightProgress > 0.001f || d.dayState == CPersonage::kDayFallingAsleep ||
               d.dayState == CPersonage::kDayMorning;
    }
    m_pace = SMapPace::For(fast);
    UpdateTraffic(dt);
}

void CMainFrame::UpdateCursorEffect(float dt, qelgame::CMouseCursor* cursor) {
    if (!m_pCursorEffect) return;
    if (cursor) m_pCursorEffect->SetPosition3D(cursor->GetPosition3D(1));
    m_pCursorEffect->Update(dt, cursor);
    if (m_pCursorEffect->IsEffectWorkEnd()) {
        delete m_pCursorEffect;
        m_pCursorEffect = nullptr;
    }
}

void CMainFrame::AddEffect(Embervane::CParticleEffect* effect) {
    if (effect) m_effects.push_back(effect);
}

void CMainFrame::UpdateEffects(float dt) {
    // CPlace::LaunchFireworks: newly unlocked buildings open here.
    for (Embervane::CParticleEffect*& effect : m_effects) {
        if (!effect) continue;
        effect->Update(dt, nullptr);
        if (effect->IsEffectWorkEnd()) {
            delete effect;
            effect = nullptr;
        }
    }
    std::erase(m_effects, nullptr);
}
