// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contents letter of the career tab: a text for a career level and
// branch under a picture on its plate, faded in over the dimmed network and
// out on OK.
#include <array>
#include <string>

#include "CareerBranches.h"
#include "LetterFade.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CGUILabel; class CTriangleObject3D; }

class CContentsLetter : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\ContentsLetter.xml";
    static constexpr const wchar_t* kSection = L"k_contentsletter";
    static constexpr const wchar_t* kPlateFile = L"Vm_mini_window_plus_01.QELT";
    // The OK button goes this far down, under the text.
    static constexpr float kOkDrop = 82.0f;

    explicit CContentsLetter(qelgame::CGameCore* core);
    ~CContentsLetter() override;

    void LoadForm();
    void Release(int flags = 0) override;
    // Ignored while shown or for a (level, branch) outside the grid.
    void Show(int level, int branch);
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    int UnLoad(int flags) override;

    // "ContentsLetter_00" .. "ContentsLetter_14", by (level, branch) entry.
    const std::wstring& Key(int index) const { return m_keys.at(static_cast<size_t>(index)); }
    qelgame::CGUILabel* Text() const { return m_text; }
    const qelgame::CTriangleObject3D* Plate() const { return m_plate; }
    float GetLetterAlpha() const { return m_fade.Alpha(); }

private:
    CLetterFade m_fade;
    qelgame::CGUIBaseObject *m_ok = nullptr, *m_icon = nullptr;
    qelgame::CGUILabel* m_text = nullptr;
    qelgame::CTriangleObject3D* m_plate = nullptr;
    std::array<std::wstring, kCareerLetters> m_keys;
};

// The social network's one contents letter; made with the network's form, null otherwise.
extern CContentsLetter* g_pContentsLetter;
