// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The change-player window: the list of saved players, with Create, Delete,
// OK (switch to the selected player) and Cancel. It slides in over the dimmed
// main menu and gives the menu back when it has slid out.
#include <string>

#include "qelgame/GUIForm.h"

namespace qelgame { class CGUIList; }
class CCurveMan;

// The window's list, for the delete confirmation's callback.
extern qelgame::CGUIList* g_pChangePlayerList;

class CChangePlayerWin : public qelgame::CGUIForm {
public:
    explicit CChangePlayerWin(qelgame::CGameCore* core);
    ~CChangePlayerWin() override;

    // Loads the layout (a failure is logged; the window goes on without
    // children), fills the list and hides the window.
    void LoadForm();
    // Slides in; the line of the menu's current user is selected.
    void Show();
    // Slides out; with no player left the game asks for a new one.
    void Hide();
    // The saved players, the first one selected.
    void FillUserList();
    // The delete confirmation's OK: the selected player's line, files and profile go.
    static void DeleteSelectedUser();

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    // Also gives Create and the list back (the create-user window takes them while open).
    void SetEnable(int enable) override;

    qelgame::CGUIBaseObject* GetCreateButton() const { return m_bCreate; }
    qelgame::CGUIBaseObject* GetDeleteButton() const { return m_bDelete; }
    qelgame::CGUIBaseObject* GetOkButton() const { return m_bOk; }
    qelgame::CGUIBaseObject* GetCancelButton() const { return m_bCancel; }
    qelgame::CGUIList* GetList() const { return m_list; }
    static CCurveMan& Curve();

private:
    void UpdateButtons();
    void BindButtons();
    void OnCreate();
    void OnDelete();
    void OnOk();
    // The selected line's name; empty without a selection.
    std::wstring SelectedName() const;

    qelgame::CGUIBaseObject* m_bCreate = nullptr;
    qelgame::CGUIBaseObject* m_bDelete = nullptr;
    qelgame::CGUIBaseObject* m_bOk = nullptr;
    qelgame::CGUIBaseObject* m_bCancel = nullptr;
    qelgame::CGUIList* m_list = nullptr;
};
