// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first window of character creation: female or male. A choice stores the
// gender in the character and hands over, through the curtain, to the head
// and body chooser.
#include "CurtainTarget.h"
#include "qelgame/GUIForm.h"

class CChooseGender : public qelgame::CGUIForm, public TCurtainHooks<CChooseGender> {
public:
    explicit CChooseGender(qelgame::CGameCore* core);
    ~CChooseGender() override;

    // The curtain's open and close hooks.
    virtual void Show();
    virtual void Hide();
    // Loads the layout (a failure is logged); ends hidden. Always 0.
    virtual int LoadForm();
    virtual int Release();
    // The engine form's release stays reachable beside the own one (no default flags here).
    void Release(int flags) override { qelgame::CGUIForm::Release(flags); }

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    int IsClosed() const { return m_closed; }

private:
    void Choose(int gender);

    int m_closed = 1;
};
