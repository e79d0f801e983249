// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The advisor's message on the career tab: one of fifteen advisors (five
// branches by three career levels) with a picture, a name and a word of
// advice, faded in over the dimmed network and out on OK.
#include <array>
#include <string>

#include "CareerBranches.h"
#include "LetterFade.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CGUILabel; }

class CMessFromAdvisor : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\MessFromAdvisor.xml";
    static constexpr const wchar_t* kSection = L"k_messfromadvisor";

    explicit CMessFromAdvisor(qelgame::CGameCore* core);
    ~CMessFromAdvisor() override;

    // Ignored while shown or for a (level, branch) outside the grid.
    virtual void Show(int level, int branch);
    virtual void Hide();
    virtual void LoadForm();
    void Release(int flags = 0) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    void ReInit() override;

    // "Ava_" + branch digit + level digit; the keys "t_advisor_name_<branch>_0<level>" and "t_advisor_about_...".
    static std::wstring AvatarName(int index);
    const std::wstring& NameKey(int index) const { return m_nameKeys.at(static_cast<size_t>(index)); }
    const std::wstring& AboutKey(int index) const { return m_aboutKeys.at(static_cast<size_t>(index)); }
    int ShownIndex() const { return m_shown; }
    qelgame::CGUIBaseObject* ShownAvatar() const;
    float GetLetterAlpha() const { return m_fade.Alpha(); }

private:
    CLetterFade m_fade;
    qelgame::CGUIBaseObject *m_back = nullptr, *m_ok = nullptr;
    std::array<qelgame::CGUIBaseObject*, kCareerLetters> m_avatars{};
    qelgame::CGUILabel *m_title = nullptr, *m_nameLabel = nullptr, *m_aboutTitle = nullptr, *m_about = nullptr;
    std::array<std::wstring, kCareerLetters> m_nameKeys, m_aboutKeys;
    int m_shown = 0;
};

// The social network's one advisor's letter; made with the network's form, null otherwise.
extern CMessFromAdvisor* g_pMessFromAdvisor;
