// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The new-player window: the player types a name and confirms. A valid name
// becomes a new user with a fresh character, both saved at once. Opened from
// the change-player window (mode 0, Cancel allowed) or by the game when no
// player is left (mode 1, a name must be given).
#include <string>

#include "qelgame/GUIForm.h"

namespace qelgame { class CGUIEditBox; }
class CCurveMan;

class CCreateUserWin : public qelgame::CGUIForm {
public:
    // Longest name a user file keeps.
    static constexpr size_t kMaxNameLength = 29;

    explicit CCreateUserWin(qelgame::CGameCore* core);
    ~CCreateUserWin() override;

    // Loads the layout (a failure is logged; the window goes on without children). Always 0.
    int LoadForm();
    // Slides in with an empty, focused name field.
    void Show(int mode);
    // Gives the screen beneath back and slides out (only once fully open).
    void Close();
    // OK and Cancel; OK with a valid new name creates the user.
    void ProcessButtons();

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // The typed name is refused: why, as a message key; empty when it can be a new user.
    static std::wstring RefusalOf(const std::wstring& name);

    qelgame::CGUIEditBox* GetEditBox() const { return m_editBox; }
    qelgame::CGUIBaseObject* GetOkButton() const { return m_bOk; }
    qelgame::CGUIBaseObject* GetCancelButton() const { return m_bCancel; }
    int GetMode() const { return m_mode; }
    int IsNameEmpty() const { return m_nameEmpty; }
    static CCurveMan& Curve();

private:
    void CreateUser(const std::wstring& name);

    qelgame::CGUIEditBox* m_editBox = nullptr;
    qelgame::CGUIBaseObject* m_bOk = nullptr;
    qelgame::CGUIBaseObject* m_bCancel = nullptr;
    int m_nameEmpty = 0;
    int m_mode = 0;
    bool m_okClicked = false;     // clicked this frame, not taken yet
    bool m_cancelClicked = false;
};
