// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The man-of-the-year award: a letter over the city map that the level tasks
// open when level 18 begins (and the map's cheat shortcut). It keeps the map's
// buttons off while it is read and gives them back once it has faded out.
#include "LetterFade.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CGUILabel; }

class CManOfTheYearWin : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\ManOfTheYearWin.xml";

    explicit CManOfTheYearWin(qelgame::CGameCore* core);
    ~CManOfTheYearWin() override;

    virtual void Show();   // ignored while shown
    virtual void Hide();   // fades out a letter that is fully in
    virtual void LoadForm();
    void Release(int flags = 0) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    void ReInit() override;

    float GetLetterAlpha() const { return m_fade.Alpha(); }

private:
    CLetterFade m_fade;
    qelgame::CGUIBaseObject *m_back = nullptr, *m_ok = nullptr;
    qelgame::CGUILabel* m_text = nullptr;
};
