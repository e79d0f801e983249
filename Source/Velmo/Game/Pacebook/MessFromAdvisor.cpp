// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessFromAdvisor.h"

#include "Blind.h"
#include "Velmo.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

namespace {
// Letter index is level × 5 + branch, so index 7 is branch 2 of level 1.
int BranchOf(int index) { return index % kCareerBranches; }
int LevelOf(int index) { return index / kCareerBranches; }
} // namespace

CMessFromAdvisor* g_pMessFromAdvisor = nullptr;

CMessFromAdvisor::CMessFromAdvisor(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {
    for (int i = 0; i < kCareerLetters; ++i) {
        const std::wstring suffix =
            std::wstring(kCareerBranchNames[BranchOf(i)]) + L"_0" + std::to_wstring(LevelOf(i));
        m_nameKeys[static_cast<size_t>(i)] = L"t_advisor_name_" + suffix;
        m_aboutKeys[static_cast<size_t>(i)] = L"t_advisor_about_" + suffix;
    }
    SetVisible(0);
}

CMessFromAdvisor::~CMessFromAdvisor() { CMessFromAdvisor::Release(0); }

std::wstring CMessFromAdvisor::AvatarName(int index) {
    // Branch digit, then level digit: index 7 gives "Ava_21".
    return L"Ava_" + std::to_wstring(BranchOf(index)) + std::to_wstring(LevelOf(index));
}

void CMessFromAdvisor::LoadForm() {
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 3) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_back = GetChild(L"Back");
        m_ok = GetChild(L"BOk");
        BindLetterOk(*this, m_fade);
        // All fifteen pictures are looked up by name; one the layout lacks stays null and is
        // simply not drawn.
        for (int i = 0; i < kCareerLetters; ++i) m_avatars[static_cast<size_t>(i)] = GetChild(AvatarName(i));
        m_title = GetChildAs<qelgame::CGUILabel>(L"Title");
        m_nameLabel = GetChildAs<qelgame::CGUILabel>(L"Name");
        m_aboutTitle = GetChildAs<qelgame::CGUILabel>(L"AboutTitle");
        m_about = GetChildAs<qelgame::CGUILabel>(L"About");
    }
    SetVisible(0);
}

void CMessFromAdvisor::Release(int) {
    SetVisible(0);
    m_fade.Reset();
    qelgame::CGUIForm::Release(0);
    m_back = m_ok = nullptr;
    // Nulls every picture pointer, since the form's children are gone.
    m_avatars.fill(nullptr);
    m_title = m_nameLabel = m_aboutTitle = m_about = nullptr;
}

void CMessFromAdvisor::ReInit() { qelgame::CGUIForm::ReInit(); }

// m_shown is 0 until the first Show, so before then this returns the first advisor's picture.
qelgame::CGUIBaseObject* CMessFromAdvisor::ShownAvatar() const { return m_avatars[static_cast<size_t>(m_shown)]; }

void CMessFromAdvisor::Show(int level, int branch) {
    const int index = CareerLetterIndex(level, branch);
    // A second Show while shown is dropped, so the first advisor stays.
    if (GetVisible() || index < 0) return;
    ShowLetterWindow(*this, m_fade);
    // Set only from a checked index, so ShownAvatar's lookup stays inside the array.
    m_shown = index;
    const qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    // Without a text manager the letter still fades in, and the labels keep their old text.
    if (!texts) return;
    if (m_nameLabel) m_nameLabel->SetText(CVelmo::FormatBigNumber(texts->GetText(kSection, NameKey(index))));
    if (m_about) m_about->SetText(CVelmo::FormatBigNumber(texts->GetText(kSection, AboutKey(index))));
}

void CMessFromAdvisor::Hide() {
    // A hidden letter ignores Hide; a Back during the fade-in waits until the letter is fully in.
    if (GetVisible()) m_fade.Back();
}

int CMessFromAdvisor::Update(float dt, qelgame::CMouseCursor* cursor) {
    UpdateLetterWindow(*this, m_fade, dt, cursor);
    return 0;
}

int CMessFromAdvisor::Render() {
    if (!GetVisible()) return 0;
    // The blind dims the network at half the letter's alpha.
    if (g_blind) g_blind->RenderWithAlpha(m_fade.Alpha() * 0.5f);
    // Of the fifteen pictures, only the shown advisor's is drawn.
    for (qelgame::CGUIBaseObject* control : {m_back, m_ok, ShownAvatar()})
        if (control) control->Render();
    for (qelgame::CGUILabel* label : {m_title, m_nameLabel, m_aboutTitle, m_about})
        if (label) label->Render();
    return 0;
}
