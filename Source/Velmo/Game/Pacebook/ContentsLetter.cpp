// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentsLetter.h"

#include <cstdio>

#include "Blind.h"
#include "Velmo.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

CContentsLetter* g_pContentsLetter = nullptr;

// The form starts hidden, and its controls and plate exist only after LoadForm, so Show before
// LoadForm fades in an empty window.
CContentsLetter::CContentsLetter(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {
    // Numbered by the letter's own entries, so every letter made reads the same fifteen texts.
    for (int i = 0; i < kCareerLetters; ++i) {
        wchar_t key[32];
        // Two-digit entry number: entry 7 gives "ContentsLetter_07".
        std::swprintf(key, std::size(key), L"ContentsLetter_%02d", i);
        m_keys[static_cast<size_t>(i)] = key;
    }
    SetVisible(0);
}

// Frees the plate and the form's children, so a letter can be destroyed whether or not LoadForm
// ran.
CContentsLetter::~CContentsLetter() { CContentsLetter::Release(0); }

void CContentsLetter::LoadForm() {
    // Releasing first means a second LoadForm neither leaks the previous plate nor keeps pointers
    // to the old children.
    Release(0);
    // On a failed layout the error is logged and every child pointer stays null; the plate is
    // still loaded, and Show and Render then work on an empty form.
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_ok = GetChild(L"BOk");
        BindLetterOk(*this, m_fade);
        m_text = GetChildAs<qelgame::CGUILabel>(L"LText");
        m_icon = GetChild(L"Icon");
        if (m_ok) m_ok->AddPosition(0.0f, 0.0f, -kOkDrop);
    }
    m_plate = new qelgame::CTriangleObject3D(m_core);
    // Only a negative result drops the plate; without it the icon keeps its layout position.
    if (m_plate->LoadModel(kPlateFile, L"Plane02", 9, 0) < 0) {
        delete m_plate;
        m_plate = nullptr;
    }
    // The icon is placed at the plate's position, so the picture sits on its plate.
    if (m_plate && m_icon) m_icon->SetPosition3D(m_plate->GetPosition3D());
    SetVisible(0);
}

void CContentsLetter::Release(int) {
    // The fade is reset along with the hiding, so a letter released mid-fade starts again from
    // alpha 0.
    SetVisible(0);
    m_fade.Reset();
    qelgame::CGUIForm::Release(0);
    m_ok = m_icon = nullptr;
    m_text = nullptr;
    delete m_plate;
    m_plate = nullptr;
}

int CContentsLetter::UnLoad(int flags) { return qelgame::CGUIForm::UnLoad(flags); }

void CContentsLetter::Show(int level, int branch) {
    const int index = CareerLetterIndex(level, branch);
    // A second Show while shown is dropped, so the first letter's text stays.
    if (GetVisible() || index < 0) return;
    ShowLetterWindow(*this, m_fade);
    // Without a core or text manager the letter still fades in, with whatever text the label last
    // held.
    const qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (m_text && texts) m_text->SetText(CVelmo::FormatBigNumber(texts->GetText(kSection, Key(index))));
}

// UpdateLetterWindow's result (true on the frame the letter hides) is not needed here.
int CContentsLetter::Update(float dt, qelgame::CMouseCursor* cursor) {
    UpdateLetterWindow(*this, m_fade, dt, cursor);
    return 0;
}

int CContentsLetter::Render() {
    if (!GetVisible()) return 0;
    // The blind dims the network at half the letter's alpha: 0.25 halfway through the fade, 0.5
    // once fully in.
    if (g_blind) g_blind->RenderWithAlpha(m_fade.Alpha() * 0.5f);
    return qelgame::CGUIForm::Render();
}
