// SPDX-License-Identifier: GPL-3.0-or-later
#include "CareerCard.h"

#include "CareerParts.h"
#include <algorithm>

#include "CurveMan.h"
#include "Effect/ParticleEffect.h"
#include "GlobalCurves.h"
#include "BootyWin.h"
#include "Item.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WipeMark.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

// Cleared by every Render and set by the first card in a frame whose CardInput finds the cursor on
// it. Later cards in that frame then see no hover.
int CCareerCard::s_hoverLock = 0;

namespace {

// The curve parameters a card slides to for levels 0, 1 and 2.
constexpr float kLevelPositions[CCareerCard::kLevels] = {0.33f, 0.66f, 0.99f};
// Indexed by envelope state 0 to 3. Slot 4 of m_envelope is never loaded and stays null; the loops
// skip it.
const wchar_t* const kEnvelopeNames[4] = {L"B_carier_konvert_def", L"B_carier_konvert_sel", L"B_carier_konvert_otkr_def",
                                          L"B_carier_konvert_otkr_sel"};

// Cards fade in as they rise past the row under the tab.
float SlideAlpha(float y) { return std::min(1.0f, (y + 25.0f) / 25.0f); }

} // namespace

// FillCareerCardTables returns at once when the job table is already filled, so every constructor
// may call this.
void CCareerCard::InitNameTable() { FillCareerCardTables(); }

CCareerCard::CCareerCard() { InitNameTable(); }

// Frees the parts the card owns. The naught mark is only pointed to and is not deleted here.
CCareerCard::~CCareerCard() { Release(); }

// Release runs first, so a second Load replaces the earlier parts. The pictures start at the curve
// point of the current position with alpha 0 until Slide shows them. Looking up an index missing
// from the std::map tables inserts and returns an empty name.
void CCareerCard::Load(qelgame::CGameCore* core, int index) {
    m_core = core;
    Release();
    const qelmath::Vec3 start = g_curvePacebook.GetPoint(m_currentPosition);
    m_picture = LoadCareerPart<qelgame::CStaticObject3D>(core, kCardFile, g_careerCardPictures[index]);
    m_selPicture = LoadCareerPart<qelgame::CStaticObject3D>(core, kCardFile, g_careerCardSelPictures[index]);
    for (qelgame::CStaticObject3D* picture : {m_picture, m_selPicture}) {
        if (!picture) continue;
        picture->SetPositionY3D(start.y);
        picture->SetPositionZ3D(start.z);
        picture->SetAlpha(0.0f);
    }
    m_cardTrigger = LoadCareerPart<qelgame::CTriangleObject3D>(core, kCardTriggerFile, L"career_movie_star_pod_rekomed1_T");
    m_jobName = g_careerCardJobs[index];
    // Must come after the pictures, since the envelopes take the picture's x.
    LoadEnvelope(core);
    // A timer of 0 means the envelope countdown is not running.
    m_envelopeTimer = 0.0f;
}

void CCareerCard::LoadEnvelope(qelgame::CGameCore* core) {
    for (int i = 0; i < 4; ++i) m_envelope[i] = LoadCareerPart<qelgame::CStaticObject3D>(core, kMenuFile, kEnvelopeNames[i]);
    m_envelopeTrigger = LoadCareerPart<qelgame::CTriangleObject3D>(core, kMenuTriggerFile, L"B_carier_konvert_T");
    if (m_picture) {
        const float x = m_picture->GetPosition3D().x;
        for (qelgame::CStaticObject3D* envelope : m_envelope)
            if (envelope) {
                envelope->SetPositionX3D(x);
                envelope->SetAlpha(0.0f);
            }
        if (m_envelopeTrigger) m_envelopeTrigger->SetPositionX3D(x);
    }
    // A new tick mark each load; the earlier one was deleted by Release in Load.
    m_tickMark = new CWipeMark(core);
    m_tickMark->Load(kMenuFile, L"konvert_galka", L"konvert_galka_alfa");
    m_tickMark->SetTravel(48.0f);
    m_tickMark->SetMaskOffset(-96.0f);
    m_tickMark->SetPosition(700.0f, 200.0f, 0.0f);
}

// Passing the current curve again keeps it; any other value deletes the old one first.
void CCareerCard::SetEnvelopeCurve(CCurveMan* curve) {
    if (curve != m_envelopeCurve) delete m_envelopeCurve;
    m_envelopeCurve = curve;
}

// The target is set even when the shared effect or its clone is missing. In that case the card
// slides without the effect. A previous effect is deleted before the clone replaces it.
void CCareerCard::Open(int level) {
    if (level < 0 || level >= kLevels) return;
    m_targetPosition = kLevelPositions[level];
    Embervane::CParticleEffect* shared = g_ModuleEffects[kFxProsto1];
    if (!shared) return;
    delete m_effect;
    m_effect = shared->Clone();
    if (!m_effect) return;
    m_effect->Clear();
    m_effect->Start(1);
}

// Sends the card back to curve point 0, hidden, with its envelope closed and its marks reset.
// m_clicked and m_letterWanted are left as they are.
void CCareerCard::Reset() {
    m_targetPosition = m_currentPosition = 0.0f;
    m_hovered = 0;
    m_envelopeState = kClosed;
    if (m_picture) {
        const qelmath::Vec3 start = g_curvePacebook.GetPoint(0.0f);
        m_picture->SetPositionY3D(start.y);
        m_picture->SetPositionZ3D(start.z);
        m_picture->SetAlpha(0.0f);
    }
    for (qelgame::CStaticObject3D* envelope : m_envelope)
        if (envelope) envelope->SetAlpha(0.0f);
    if (m_envelopeCurve) m_envelopeCurve->Reset();
    if (m_naughtMark) m_naughtMark->Reset();
    if (m_tickMark) m_tickMark->Reset();
    m_done = 0;
}

// Input is taken only while the card is not done. The card takes hover only once it has reached
// the level-0 position 0.33. The effect follows the picture and is deleted once it has finished.
void CCareerCard::Update(float dt, qelgame::CMouseCursor* cursor) {
    Slide(dt);
    UpdateEnvelope(dt);
    if (!m_done) EnvelopeInput(cursor);
    if (m_picture && m_currentPosition >= kLevelPositions[0] && !m_done) CardInput(cursor);
    else m_hovered = 0;
    if (m_tickMark && m_envelope[0]) {
        const qelmath::Vec3 p = m_envelope[0]->GetPosition3D();
        m_tickMark->SetPosition(p.x, p.y, p.z);
        m_tickMark->Update(dt);
    }
    if (m_effect) {
        if (m_picture) m_effect->SetPosition3D(m_picture->GetPosition3D());
        m_effect->Update(dt, nullptr);
        if (m_effect->IsEffectWorkEnd()) DeleteCareerPart(m_effect);
    }
}

void CCareerCard::Slide(float dt) {
    if (m_currentPosition >= m_targetPosition) return;
    m_currentPosition += dt;
    if (m_currentPosition >= m_targetPosition) {
        m_currentPosition = m_targetPosition;
        m_envelopeTimer = 0.001f;
    }
    if (!m_picture) return;
    const qelmath::Vec3 p = g_curvePacebook.GetPoint(m_currentPosition);
    for (qelgame::CStaticObject3D* picture : {m_picture, m_selPicture}) {
        if (!picture) continue;
        picture->SetPositionY3D(p.y);
        picture->SetPositionZ3D(p.z);
        picture->SetAlpha(SlideAlpha(p.y));
    }
    if (m_cardTrigger) m_cardTrigger->SetPosition3D(m_picture->GetPosition3D());
}

// Each frame the envelope z follows the curve. The countdown adds dt until it reaches
// m_envelopeDelay. With a delay of 0.5, the curve starts about 0.5 seconds after arrival, the
// envelopes become visible, and the timer returns to 0.
void CCareerCard::UpdateEnvelope(float dt) {
    if (m_envelopeCurve) {
        m_envelopeCurve->Update(dt);
        const float z = m_envelopeCurve->GetCurrentPoint().z;
        for (qelgame::CStaticObject3D* envelope : m_envelope)
            if (envelope) envelope->SetPositionZ3D(z);
        if (m_envelopeTrigger) m_envelopeTrigger->SetPositionZ3D(z);
    }
    if (m_envelopeTimer <= 0.0f) return;
    m_envelopeTimer += dt;
    if (m_envelopeTimer < m_envelopeDelay) return;
    m_envelopeTimer = 0.0f;
    if (m_envelopeCurve) m_envelopeCurve->Start();
    if (m_picture)
        for (qelgame::CStaticObject3D* envelope : m_envelope)
            if (envelope) envelope->SetAlpha(1.0f);
}

// True only when mouse button 0 was released; false without a core or an input system.
bool CCareerCard::Released() const {
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    return input && input->IsButton(0, qelcore::INPUT_RELEASED);
}

// Works only once the envelope curve is at its end. Hover moves closed to closed-hovered and open
// to open-hovered, and leaving the trigger undoes this. A click opens a closed envelope and raises
// m_letterWanted on every click.
void CCareerCard::EnvelopeInput(qelgame::CMouseCursor* cursor) {
    if (!cursor || !m_envelopeCurve || m_envelopeCurve->GetState() != CCurveMan::kAtEnd) return;
    if (m_envelopeTrigger && m_envelopeTrigger->PickOrthoPointY(cursor->GetPosition3D(1))) {
        if (m_envelopeState == kClosed) m_envelopeState = kClosedHovered;
        else if (m_envelopeState == kOpen) m_envelopeState = kOpenHovered;
        if (Released()) {
            // Opened by the click; an open envelope asks for its letter again.
            if (m_envelopeState == kClosedHovered) m_envelopeState = kOpenHovered;
            m_letterWanted = 1;
        }
        return;
    }
    if (m_envelopeState == kClosedHovered) m_envelopeState = kClosed;
    else if (m_envelopeState == kOpenHovered) m_envelopeState = kOpen;
}

// Takes the hover lock before checking for a click, so a card under the cursor blocks the cards
// after it in that frame even without a click.
void CCareerCard::CardInput(qelgame::CMouseCursor* cursor) {
    if (!m_cardTrigger || !cursor || s_hoverLock || !m_cardTrigger->PickOrthoPointY(cursor->GetPosition3D(1))) {
        m_hovered = 0;
        return;
    }
    s_hoverLock = 1;
    m_hovered = 1;
    if (!Released()) return;
    m_clicked = 1;
    if (!m_envelopeTrigger) return;
    // The advisor's answer: a naught on this card's envelope, and its tick made ready.
    const qelmath::Vec3 at = m_envelopeTrigger->GetPosition3D();
    if (m_naughtMark) {
        m_naughtMark->Reset();
        m_naughtMark->SetPosition(at.x, at.y, at.z);
        m_naughtMark->Start();
    }
    if (m_tickMark) {
        m_tickMark->Reset();
        m_tickMark->SetPosition(at.x, at.y, at.z);
    }
}

// Clears the hover lock and the click each frame, so the tab must read m_clicked between Update
// and Render. A done card draws its open envelope at half alpha.
void CCareerCard::Render() {
    s_hoverLock = 0;
    m_clicked = 0;
    if (m_envelopeCurve && m_envelopeCurve->GetState() != CCurveMan::kIdle) {
        if (qelgame::CStaticObject3D* envelope = m_envelope[m_envelopeState]) {
            if (m_done && (m_envelopeState == kOpen || m_envelopeState == kOpenHovered)) envelope->SetAlpha(0.5f);
            envelope->Render();
        }
    }
    if (m_done && m_tickMark) m_tickMark->Render();
    qelgame::CStaticObject3D* picture = m_hovered ? m_selPicture : m_picture;
    if (picture) picture->Render();
    if (m_effect) m_effect->Render();
}

// Returns 1 only once, when the requirement check returns exactly 1. After that m_done stops
// further input and checks.
int CCareerCard::CheckReached() {
    if (m_done || IsRequirementSatisfied(m_jobName) != 1) return 0;
    m_done = 1;
    m_envelopeState = kOpen;
    if (m_naughtMark) m_naughtMark->Reset();
    if (m_tickMark) m_tickMark->Start();
    if (g_pBootyWin) g_pBootyWin->SetTrophyProgress(25, 100.0f);
    return 1;
}

// Same visible state as CheckReached, without the naught reset and without the trophy report.
void CCareerCard::RestoreDone() {
    m_done = 1;
    m_envelopeState = kOpen;
    if (m_tickMark) m_tickMark->Start();
}

void CCareerCard::LoadResources(int flags) {
    if (m_picture) m_picture->Load(flags);
    for (qelgame::CStaticObject3D* envelope : m_envelope)
        if (envelope) envelope->Load(flags);
    if (m_tickMark) m_tickMark->LoadResources(flags);
}

void CCareerCard::UnLoadResources(int flags) {
    if (m_picture) m_picture->UnLoad(flags);
    for (qelgame::CStaticObject3D* envelope : m_envelope)
        if (envelope) envelope->UnLoad(flags);
    if (m_tickMark) m_tickMark->UnLoadResources(flags);
}

// Deletes every part the card created; the naught mark is not among them.
void CCareerCard::Release() {
    DeleteCareerPart(m_picture);
    DeleteCareerPart(m_selPicture);
    for (qelgame::CStaticObject3D*& envelope : m_envelope) DeleteCareerPart(envelope);
    DeleteCareerPart(m_envelopeCurve);
    DeleteCareerPart(m_envelopeTrigger);
    DeleteCareerPart(m_cardTrigger);
    DeleteCareerPart(m_tickMark);
    DeleteCareerPart(m_effect);
}
