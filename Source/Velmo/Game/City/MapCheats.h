// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's cheats: the keyword box, shown while the console's cheat
// box is open, and with the cheat configuration the shortcuts Ctrl+W, L and E
// to the level-won, level-lost and end-of-game screens and Ctrl+M to the
// man-of-the-year letter.
namespace qelgame {
class CGUIBaseObject;
class CGUIForm;
class CMouseCursor;
} // namespace qelgame
class CMapEndings;

class CMapCheats {
public:
    void FindChildren(const qelgame::CGUIForm& layout);
    // The keyword box; hidden once the cheat box closes.
    void UpdateBox(float dt, qelgame::CMouseCursor* cursor);
    // The shortcuts, with the cheat configuration and the keyword box closed.
    void UpdateShortcuts(CMapEndings& endings);

    qelgame::CGUIBaseObject* m_pCheatBox = nullptr;   // a layout child (the form owns it)
};
