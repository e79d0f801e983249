// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The escape menu over the running game: continue, options, leave to the main menu.
#include "MenuTransition.h"
#include "qelgame/GUIForm.h"

class CEscMenu : public qelgame::CGUIForm {
public:
    explicit CEscMenu(qelgame::CGameCore* core);
    ~CEscMenu() override;

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    int LoadProperty(TiXmlElement* element, int a = 0, int b = 0) override;

    virtual int UpdateTransition(float dt);
    virtual int Show(int arg = 0);
    virtual int PlaceAtRest();
    virtual int Hide();

    int GetTransitionState() const { return m_transition.State(); }

private:
    CMenuTransition m_transition;
};

// Command handlers (also run by the Escape key); they reach the menu through the game's slot.
void EscBCContinue();
void EscBCOptions();
void EscBCExit();
