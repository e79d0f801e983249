// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabCareer.h"

#include <algorithm>

#include "CareerParts.h"
#include "CurveMan.h"
#include "WipeMark.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"
#include "Blind.h"
#include "BootyWin.h"
#include "ContentsLetter.h"
#include "VelmoEndings.h"
#include "MessFromAdvisor.h"
#include "Pacebook.h"
#include "Personage.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TextManager.h"

namespace {

// Models for plates, glows, cups and the naught mark; kTriggers holds the branch pick meshes.
constexpr const wchar_t* kModels = L"Vm_soc_menu_01.QELM";
constexpr const wchar_t* kTriggers = L"Vm_soc_menu_01.QELT";
// These per-branch tables share one order, branch b from 0 to 4: layout controls, cups, trigger
// meshes and the hints below.
const wchar_t* const kControls[CTabCareer::kBranches] = {L"MOVIE_BRANCH", L"BUSSINESS_BRANCH", L"SPORT_BRANCH",
                                                         L"FASHION_BRANCH", L"SCIENCE_BRANCH"};
const wchar_t* const kCups[CTabCareer::kBranches] = {L"kubok_movie_star", L"kubok_businessman", L"kubok_sportsman",
                                                     L"kubok_fashion", L"kubok_scientist"};
const wchar_t* const kBranchTriggers[CTabCareer::kBranches] = {L"B_movie_star_T", L"B_businessman_T",
                                                               L"B_sportsman_T", L"B_fashion_T", L"B_scientist_T"};
// Indexed by a branch's state in Render, so the states must stay within 0 to 2.
const wchar_t* const kGlows[3] = {L"career_movie_star_glow_def", L"career_movie_star_glow_sel",
                                  L"career_movie_star_glow_green"};
// The envelopes' flights, by row: from under the tab up past their place and back to it.
constexpr float kEnvelopeZ[CTabCareer::kRows][3] = {{-175, -6, -99}, {-175, 87, -17}, {-175, 193, 67}};
// Each branch starts 0.33 later than the one before it. Example: branch 3 waits 0.99 before its
// envelopes rise.
constexpr float kEnvelopeDelay[CTabCareer::kBranches] = {0.0f, 0.33f, 0.66f, 0.99f, 1.32f};

} // namespace

// Static, so it is shared by every career tab; -1 means no branch hint is shown.
int CTabCareer::s_hintedBranch = -1;

CTabCareer::CTabCareer(qelgame::CGameCore* core) : CPacebookTab(core) { ResetDrawOrder(); }

CTabCareer::~CTabCareer() { CTabCareer::Release(0); }

void CTabCareer::ResetDrawOrder() {
    // Pass p draws row p in every branch, so rows draw 0, 1, 2.
    for (int pass = 0; pass < kRows; ++pass)
        for (int b = 0; b < kBranches; ++b) m_drawOrder[pass][b] = pass;
}

int CTabCareer::LoadForm() {
    // Releasing first means a second LoadForm replaces the parts instead of adding to them.
    Release(0);
    // When the layout fails, the error is logged but the parts still load; the branch controls
    // stay null, so Render skips their glows and plates.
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
    // One naught mark serves every card, parked at x 700 until a card uses it.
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
            // Rows of one branch share a delay; the per-row flights differ only in depth.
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
    // Each card's mark pointer is cleared before the mark is deleted, so no card keeps it.
    for (auto& row : m_cards)
        for (CCareerCard& card : row) card.SetNaughtMark(nullptr);
    DeleteCareerPart(m_naught);
}

// Loads the engine form, the plates, cards, mark, glows and cups by the same flags; always returns
// 1.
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

// The career tab's frame: the cards, their requests to the letters, the
// branches' states and the career trophy, the branch hint, and the drawing.
namespace {

const wchar_t* const kBranchHints[CTabCareer::kBranches] = {L"t_hint_about_movie", L"t_hint_about_bussiness",
                                                            L"t_hint_about_sport", L"t_hint_about_fashion",
                                                            L"t_hint_about_science"};
// Under the envelopes, in the middle of the cards' panel: higher up it would cover the tab buttons.
constexpr float kBranchHintAt[2] = {88.0f, -312.0f};

} // namespace

int CTabCareer::Update(float dt, qelgame::CMouseCursor* cursor) {
    CPacebookTab::Update(dt, cursor);
    // Cards update first, so the click and letter flags they set this frame are read by
    // HandleCardRequests.
    for (auto& row : m_cards)
        for (CCareerCard& card : row) card.Update(dt, cursor);
    HandleCardRequests();
    CountFinishedBranches();
    if (m_naught) m_naught->Update(dt);
    UpdateBranchHint(cursor);
    return 0;
}

void CTabCareer::HandleCardRequests() {
    for (int r = 0; r < kRows; ++r)
        for (int b = 0; b < kBranches; ++b) {
            CCareerCard& card = m_cards[r][b];
            if (card.m_clicked) {
                // A click makes only this branch selected; CountFinishedBranches runs afterwards
                // and marks finished branches again.
                for (int& state : m_branchStates) state = kPlain;
                m_branchStates[b] = kSelected;
                // Letter window 1 is the advisor's; it is shown for the clicked row and branch.
                if (auto* advisor = dynamic_cast<CMessFromAdvisor*>(CPacebook::LetterWindow(1)); advisor && g_pPacebook)
                    advisor->Show(r, b);
                // The clicked row is drawn last, over the others.
                static constexpr int kOrders[kRows][kRows] = {{2, 1, 0}, {0, 2, 1}, {0, 1, 2}};
                // Example: a click on row 0 draws rows 2, 1, 0, and a click on row 1 draws rows 0,
                // 2, 1.
                for (int pass = 0; pass < kRows; ++pass) m_drawOrder[pass][b] = kOrders[r][pass];
            }
            if (card.m_letterWanted) {
                // This flag is cleared here, so each request opens letter 0 once.
                card.m_letterWanted = 0;
                if (auto* letter = dynamic_cast<CContentsLetter*>(CPacebook::LetterWindow(0)); letter && g_pPacebook)
                    letter->Show(r, b);
            }
        }
}

void CTabCareer::CountFinishedBranches() {
    int finished = 0;
    for (int b = 0; b < kBranches; ++b) {
        int reached = 0;
        for (auto& row : m_cards) reached += row[b].m_done != 0;
        // A branch is finished when its cards in all three rows are done.
        if (reached == kRows) {
            m_branchStates[b] = kFinished;
            ++finished;
        }
    }
    // Example: 3 finished branches set the trophy to 60.
    if (g_pBootyWin) g_pBootyWin->SetTrophyProgress(26, static_cast<float>(finished) / 5.0f * 100.0f);
    if (finished < kBranches) return;
    // The end of the game: filled and started in one step, or tried again on the next update.
    ICurtainTarget* end = EndOfGameTarget();
    // Set before trying and cleared only when the curtain accepts, so every update retries while
    // all five branches stay finished and the network is open.
    m_endOfGamePending = 1;
    if (g_blind && end && g_pPacebook && !g_pPacebook->IsClosed() &&
        g_blind->FillAndStart({{CBlind::kSlotPacebook, g_pPacebook}, {CBlind::kSlotEndOfGame, end}}, 1.0f, 7.0f, 0.1f))
        m_endOfGamePending = 0;
}

void CTabCareer::UpdateBranchHint(qelgame::CMouseCursor* cursor) {
    int hovered = -1;
    if (cursor) {
        // Hover is an ortho pick of the cursor point on each branch's trigger mesh; the first hit
        // wins.
        const qelmath::Vec3 p = cursor->GetPosition3D(1);
        for (int b = 0; b < kBranches && hovered < 0; ++b)
            if (m_triggers[b] && m_triggers[b]->PickOrthoPointY(p)) hovered = b;
    }
    if (hovered == s_hintedBranch) return;
    // Updated even without a hint panel, so the panel is not asked again until the hover changes.
    s_hintedBranch = hovered;
    if (!g_pUniHint) return;
    if (hovered < 0) {
        g_pUniHint->Hide();
        return;
    }
    g_pUniHint->m_maxWidth = 300.0f;
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    const std::wstring text = texts ? texts->GetText(L"k_hint", kBranchHints[hovered]) : std::wstring();
    g_pUniHint->Show({new SHintRecord(text, 2, 0, 0, 1, 300.0f)});
    g_pUniHint->SetPosition(kBranchHintAt[0], kBranchHintAt[1], 0);
}

int CTabCareer::Render() {
    // Painter's order: the cards lie deeper than the panel (the curve's depth), so no depth test
    // left on by an earlier draw may hide them; only the marks test depth, each on its own.
    if (qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr) render->SetZEnable(false);
    for (int b = 0; b < kBranches; ++b) {
        qelgame::CGUIBaseObject* control = m_branches[b];
        if (!control) continue;
        // The glow takes only the branch's x; its other coordinates come from the model.
        if (qelgame::CStaticObject3D* glow = m_glows[m_branchStates[b]]) {
            glow->SetPositionX3D(control->GetPosition3D().x);
            glow->Render();
        }
    }
    // Controls and cups are drawn only inside this loop, so without the plate none of them appear;
    // a finished branch shows its cup instead of its control.
    if (m_namePlate) {
        for (int b = 0; b < kBranches; ++b) {
            qelgame::CGUIBaseObject* control = m_branches[b];
            if (!control) continue;
            m_namePlate->SetPosition3D(control->GetPosition3D());
            m_namePlate->SetScaleX(GetScaleX());
            m_namePlate->SetScaleY(GetScaleY());
            m_namePlate->Render();
            if (m_branchStates[b] == kFinished) {
                if (m_cups[b]) m_cups[b]->Render();
            } else {
                control->Render();
            }
        }
    }
    for (int pass = 0; pass < kRows; ++pass)
        for (int b = 0; b < kBranches; ++b) m_cards[m_drawOrder[pass][b]][b].Render();
    if (m_naught) m_naught->Render();
    return 0;
}

void CTabCareer::OpenCardsUpToChapter() {
    if (!g_pPersonage) return;
    const int chapter = g_pPersonage->Data().careerChapters[0];
    // Outside 0 to 2 nothing opens, and the draw order is left as it is.
    if (chapter < 0 || chapter >= kRows) return;
    ResetDrawOrder();
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Vm_rerom_show", 0.0f, 1);
    for (int r = 0; r <= chapter; ++r)
        for (CCareerCard& card : m_cards[r]) card.Open(chapter - r);
}

void CTabCareer::ResetCards() {
    for (auto& row : m_cards)
        for (CCareerCard& card : row) card.Reset();
    ResetDrawOrder();
    // All branches go back to plain; CountFinishedBranches marks finished ones again on the next
    // update.
    for (int& state : m_branchStates) state = kPlain;
}

int CTabCareer::CheckReachedCards() {
    if (!g_pPersonage) return 0;
    // The chapter is clamped to 2; a negative chapter checks no rows and returns 0.
    const int chapter = std::min(g_pPersonage->Data().careerChapters[0], kRows - 1);
    int reached = 0;
    for (int r = 0; r <= chapter; ++r)
        for (CCareerCard& card : m_cards[r]) reached += card.CheckReached();
    return reached;
}

// The highest count of done rows in one branch. Example: counts 1, 3, 0, 2, 0 give 3.
int CTabCareer::ReachedInBestBranch() const {
    int best = 0;
    for (int b = 0; b < kBranches; ++b) {
        int reached = 0;
        for (const auto& row : m_cards) reached += row[b].m_done != 0;
        best = std::max(best, reached);
    }
    return best;
}
