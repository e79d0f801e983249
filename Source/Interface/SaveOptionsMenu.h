// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks whether to keep a new display mode; without an answer within 15
// seconds the previous mode comes back.
#include <string>
#include "MenuTransition.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CGUILabel; }

// Confirmation form for a display change. While idle, it counts down from kCountdown seconds. When
// the count reaches zero, or Escape is pressed, it takes the No answer.
class CSaveOptionsMenu : public qelgame::CGUIForm {
public:
    static constexpr float kCountdown = 15.0f;

    explicit CSaveOptionsMenu(qelgame::CGameCore* core);
    ~CSaveOptionsMenu() override;

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int LoadProperty(TiXmlElement* element, int a = 0, int b = 0) override;

    virtual int UpdateTransition(float dt);
    virtual int Show(int arg = 0);
    virtual int Hide();

    int GetTransitionState() const { return m_transition.State(); }
    float GetCountdown() const { return m_countdown; }
    const qelgame::CGUILabel* GetTextLabel() const { return m_text; }

private:
    void ShowText(const wchar_t* separator);
    CMenuTransition m_transition;
    // Seconds left. Show sets it, and Update lowers it only while no transition runs.
    float m_countdown = 0.0f;
    // Text shown before and after the seconds in the message, read in LoadProperty.
    std::wstring m_text1;
    std::wstring m_text2;
    qelgame::CGUILabel* m_text = nullptr;
};

void SaveOptionsBCYes();
void SaveOptionsBCNo();
