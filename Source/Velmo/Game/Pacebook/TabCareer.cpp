// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabCareer.h"

#include "CareerParts.h"
#include "CurveMan.h"
#include "WipeMark.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {

constexpr const wchar_t* kModels = L"Vm_soc_menu_01.QELM";
constexpr const wchar_t* kTriggers = L"Vm_soc_menu_01.QELT";
const wchar_t* const kControls[CTabCareer::kBranches] = {L"MOVIE_BRANCH", L"BUSSINESS_BRANCH", L"SPORT_BRANCH",
                                                         L"FASHION_BRANCH", L"SCIENCE_BRANCH"};
const wchar_t* const kCups[CTabCareer::kBranches] = {L"kubok_movie_star", L"kubok_businessman", L"kubok_sportsman",
                                                     L"kubok_fashion", L"kubok_scientist"};
const wchar_t* const kBranchTriggers[CTabCareer::kBranches] = {L"B_movie_star_T", L"B_businessman_T",
                                                               L"B_sportsman_T", L"B_fashion_T", L"B_scientist_T"};
const wchar_t* const kGlows[3] = {L"career_movie_star_glow_def", L"career_movie_star_glow_sel",
                                  L"career_movie_star_glow_green"};
// The envelopes' flights, by row: from under the tab up past their place and back to it.
constexpr float kEnvelopeZ[CTabCareer::kRows][3] = {{-175, -6, -99}, {-175, 87, -17}, {-175, 193, 67}};
constexpr float kEnvelopeDelay[CTabCareer::kBranches] = {0.0f, 0.33f, 0.66f, 0.99f, 1.32f};

} // namespace

int CTabCareer::s_hintedBranch = -1;

CTabCareer::CTabCareer(qelgame::CGameCore* core) : CPacebookTab(core) { ResetDrawOrder(); }

CTabCareer::~CTabCareer() { CTabCareer::Release(0); }

void CTabCareer::ResetDrawOrder() {
    for (int pass = 0; pass < kRows; ++pass)
        for (int b = 0; b < kBranches; ++b) m_drawOrder[pass][b] = pass;
}

int CTabCareer::LoadForm() {
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        KorectOpornPoint3D(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1);
        for (int b = 0; b < kBranches; ++b) m_branches[b] = GetChild(kControls[b]);
    }
    m_namePlate = LoadCareerPart<qelgame::CStaticObject3D>(m_core, kModels, L"pod_derevo_name_businessman");
    m_namePlate2 = LoadCareerPart<qelgame::CStaticObject3D>(m_core, kModels, L"pod_derevo_name_businessman_2");
    for (int r = 0; r < kRows; ++r)
        for (int b = 0; b < kBranches; ++b) m_cards[r][b].Load(m_core, r * kBranches + b);
    CreateEnvelopeCurves();
    m_naught = new CWipeMark(m_core);
    m_naught->Load(kModels, L"konvert_nolik", L"konvert_nolik_alfa");
    m_naught->SetTravel(55.0f);
    m_naught->SetMaskOffset(-41.0f);
    m_naught->SetPosition(700.0f, 200.0f, 0.0f);
    for (auto& row : m_cards)
        for (CCareerCard& card : row) card.SetNaughtMark(m_naught);
    for (int i = 0; i < 3; ++i) m_glows[i] = LoadCareerPart<qelgame::CStaticObject3D>(m_core, kModels, kGlows[i]);
    LoadCups();
    for (int b = 0; b < kBranches; ++b) m_triggers[b] = LoadCareerPart<qelgame::CTriangleObject3D>(m_core, kTriggers, kBranchTriggers[b]);
    return 0;
}

void CTabCareer::CreateEnvelopeCurves() {
    for (int r = 0; r < kRows; ++r)
        for (int b = 0; b < kBranches; ++b) {
            const float* z = kEnvelopeZ[r];
            m_cards[r][b].SetEnvelopeCurve(new CCurveMan(7.0f, {qelmath::Vec3(0, 0, z[0]), qelmath::Vec3(0, 0, z[1]),
                                                                qelmath::Vec3(0, 0, z[2])}));
            m_cards[r][b].SetEnvelopeDelay(kEnvelopeDelay[b]);
        }
}

void CTabCareer::LoadCups() {
    for (int b = 0; b < kBranches; ++b) m_cups[b] = LoadCareerPart<qelgame::CStaticObject3D>(m_core, kModels, kCups[b]);
}

void CTabCareer::Release(int) {
    CPacebookTab::Release(0);
    m_branches.fill(nullptr);
    for (auto& cup : m_cups) DeleteCareerPart(cup);
    for (auto& trigger : m_triggers) DeleteCareerPart(trigger);
    DeleteCareerPart(m_namePlate);
    DeleteCareerPart(m_namePlate2);
    for (auto& glow : m_glows) DeleteCareerPart(glow);
    for (auto& row : m_cards)
        for (CCareerCard& card : row) card.SetNaughtMark(nullptr);
    DeleteCareerPart(m_naught);
}

int CTabCareer::Load(int flags) {
    qelgame::CGUIBaseObject::Load(flags);
    for (qelgame::CStaticObject3D* plate : {m_namePlate, m_namePlate2})
        if (plate) plate->Load(flags);
    for (auto& row : m_cards)
        for (CCareerCard& card : row) card.LoadResources(flags);
    if (m_naught) m_naught->LoadResources(flags);
    for (auto* glow : m_glows)
        if (glow) glow->Load(flags);
    for (auto* cup : m_cups)
        if (cup) cup->Load(flags);
    return 1;
}

int CTabCareer::UnLoad(int flags) {
    qelgame::CGUIBaseObject::UnLoad(flags);
    for (qelgame::CStaticObject3D* plate : {m_namePlate, m_namePlate2})
        if (plate) plate->UnLoad(flags);
    for (auto& row : m_cards)
        for (CCareerCard& card : row) card.UnLoadResources(flags);
    if (m_naught) m_naught->UnLoadResources(flags);
    for (auto* glow : m_glows)
        if (glow) glow->UnLoad(flags);
    for (auto* cup : m_cups)
        if (cup) cup->UnLoad(flags);
    return 1;
}
