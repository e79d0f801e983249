// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quit confirmation, drawn over a 3D panel.
#include "MenuTransition.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CStaticObject3D; }

// Owns m_panel: LoadProperty creates it, Release and the destructor delete it, and Render draws it
// beneath the form.
class CExitMenu : public qelgame::CGUIForm {
public:
    explicit CExitMenu(qelgame::CGameCore* core);
    ~CExitMenu() override;

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    void Release(int flags = 0) override;
    int LoadProperty(TiXmlElement* element, int a = 0, int b = 0) override;

    virtual int UpdateTransition(float dt);
    virtual int Show(int arg = 0);
    virtual int Hide();

    int GetTransitionState() const { return m_transition.State(); }
    // Null before LoadProperty, or when the panel's model did not load.
    qelgame::CStaticObject3D* GetPanel() const { return m_panel; }

private:
    CMenuTransition m_transition;
    qelgame::CStaticObject3D* m_panel = nullptr;
};

// Registered as script commands by the constructor; Update also runs ExitBCNo on Escape.
void ExitBCYes();
void ExitBCNo();
