// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's player corner: the current user's name and, on its
// pedestal, the figure of the character (once it has a look) in the glow of
// the scene's "alpha_user".
namespace qelgame {
class CGUIBaseObject; class CGUIForm; class CGUILabel; class CGameCore; class CStaticObject3D;
}

class CMenuUserPanel {
public:
    CMenuUserPanel() = default;
    ~CMenuUserPanel();
    CMenuUserPanel(const CMenuUserPanel&) = delete;
    CMenuUserPanel& operator=(const CMenuUserPanel&) = delete;

    // Takes the name label, the backing and the pedestal from a loaded layout.
    void AttachLayout(const qelgame::CGUIForm& form);
    // Makes the figure's glow anew from the menu's scene file.
    void Create(qelgame::CGameCore* core);
    // Deletes the glow and lets go of the layout's parts.
    void Release();
    void Load(int flags);
    void UnLoad(int flags);

    // The current user's name in the label.
    void ShowUserName();
    // The backing, the pedestal with the figure (a character with a look) and the name.
    void Render();

    qelgame::CGUILabel* GetNameLabel() const { return m_userName; }

private:
    qelgame::CGUIBaseObject* m_substrate = nullptr;
    qelgame::CGUIBaseObject* m_pedestal = nullptr;
    qelgame::CGUIBaseObject* m_plate = nullptr;
    qelgame::CGUILabel* m_userName = nullptr;
    qelgame::CStaticObject3D* m_glow = nullptr;
};
