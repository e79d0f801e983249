// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One recommendation card of the career tab: it stands for one expert job of
// a branch. Opened by the career chapter it slides in along the social
// network's curve, then its envelope flies in under it; hovering highlights
// it, a click asks the advisor, a click on the envelope asks for the letter.
// Once the job is reached the card is done: open envelope, tick wiped in.
// Card index = level x 5 + branch (level 0..2; branch 0 movie .. 4 science).
#include <string>

#include "CareerCardTables.h"

class CCurveMan;
class CWipeMark;
namespace Embervane { class CParticleEffect; }
namespace qelgame { class CGameCore; class CMouseCursor; class CStaticObject3D; class CTriangleObject3D; }

class CCareerCard {
public:
    static constexpr int kLevels = 3, kBranches = 5, kCount = kLevels * kBranches;
    static constexpr const wchar_t* kCardFile = L"Vm_soc_menu_01_old.QELM";
    static constexpr const wchar_t* kCardTriggerFile = L"Vm_soc_menu_01_old.QELT";
    static constexpr const wchar_t* kMenuFile = L"Vm_soc_menu_01.QELM";
    static constexpr const wchar_t* kMenuTriggerFile = L"Vm_soc_menu_01.QELT";
    enum EEnvelope { kClosed = 0, kClosedHovered = 1, kOpen = 2, kOpenHovered = 3, kEnvelopePictures = 5 };

    CCareerCard();
    ~CCareerCard();
    CCareerCard(const CCareerCard&) = delete;
    CCareerCard& operator=(const CCareerCard&) = delete;

    // Fills the three name tables once.
    static void InitNameTable();
    // Only one card a frame takes the mouse; every card's render frees it again.
    static int s_hoverLock;

    void Load(qelgame::CGameCore* core, int index);
    void SetNaughtMark(CWipeMark* mark) { m_naughtMark = mark; }
    void SetEnvelopeCurve(CCurveMan* curve);   // owned; a previous one is deleted
    void SetEnvelopeDelay(float seconds) { m_envelopeDelay = seconds; }
    // Level 0, 1, 2 slides the card to 0.33, 0.66, 0.99 with the card effect; 3 or more does nothing.
    void Open(int level);
    void Reset();
    void Update(float dt, qelgame::CMouseCursor* cursor);
    void Render();
    // 1 when the card's job was reached just now (done, tick wiped in, trophy 25).
    int CheckReached();
    // A card saved as done: its envelope open and its tick wiped in again (no trophy report).
    void RestoreDone();
    void LoadResources(int flags);
    void UnLoadResources(int flags);
    void Release();

    // Read and cleared by the tab.
    int m_clicked = 0;
    int m_letterWanted = 0;
    int m_done = 0;
    float m_targetPosition = 0.0f;
    float m_currentPosition = 0.0f;

    int Hovered() const { return m_hovered; }
    int EnvelopeState() const { return m_envelopeState; }
    float EnvelopeTimer() const { return m_envelopeTimer; }
    const std::wstring& JobName() const { return m_jobName; }
    CCurveMan* EnvelopeCurve() const { return m_envelopeCurve; }
    CWipeMark* TickMark() const { return m_tickMark; }
    qelgame::CStaticObject3D* Picture() const { return m_picture; }
    qelgame::CStaticObject3D* SelectedPicture() const { return m_selPicture; }
    qelgame::CStaticObject3D* EnvelopePicture(int state) const { return m_envelope[state]; }
    qelgame::CTriangleObject3D* CardTrigger() const { return m_cardTrigger; }
    qelgame::CTriangleObject3D* EnvelopeTrigger() const { return m_envelopeTrigger; }
    Embervane::CParticleEffect* Effect() const { return m_effect; }

private:
    void LoadEnvelope(qelgame::CGameCore* core);
    void Slide(float dt);
    void UpdateEnvelope(float dt);
    void EnvelopeInput(qelgame::CMouseCursor* cursor);
    void CardInput(qelgame::CMouseCursor* cursor);
    bool Released() const;

    qelgame::CGameCore* m_core = nullptr;
    qelgame::CStaticObject3D* m_picture = nullptr;
    qelgame::CStaticObject3D* m_selPicture = nullptr;
    qelgame::CTriangleObject3D* m_cardTrigger = nullptr;
    qelgame::CStaticObject3D* m_envelope[kEnvelopePictures] = {};
    qelgame::CTriangleObject3D* m_envelopeTrigger = nullptr;
    std::wstring m_jobName;
    Embervane::CParticleEffect* m_effect = nullptr;
    CWipeMark* m_naughtMark = nullptr;
    CWipeMark* m_tickMark = nullptr;
    int m_hovered = 0;
    int m_envelopeState = kClosed;
    float m_envelopeDelay = 0.0f;
    float m_envelopeTimer = 0.0f;
    CCurveMan* m_envelopeCurve = nullptr;
};
