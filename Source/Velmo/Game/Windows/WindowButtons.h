// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program window's corner buttons (close, full screen, minimise). They
// belong to the main menu's layout but are drawn and clicked on every screen.
namespace qelgame {
class CGUIBaseObject; class CGUIForm; class CMouseCursor;
}

class CWindowButtons {
public:
    // Takes BCloseWin, BFullScrWin and BMinimizeWin from a loaded layout.
    void AttachLayout(const qelgame::CGUIForm& form);
    void Forget();
    // Loads what they draw with again (the menu's UnLoad must not take it).
    void KeepLoaded(int flags);
    // Shows and updates them while the menu's own update does not run.
    void UpdateOffMenu(float dt, qelgame::CMouseCursor* cursor);
    void Render();

private:
    qelgame::CGUIBaseObject* m_close = nullptr;
    qelgame::CGUIBaseObject* m_fullScreen = nullptr;
    qelgame::CGUIBaseObject* m_minimize = nullptr;
};
