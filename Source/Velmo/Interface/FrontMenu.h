// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game object needs of a front-end menu (options, save-options,
// Esc, credits, exit, hint). The menus themselves derive from this; the game
// tests every menu pointer for null, so a menu that is missing is skipped.
namespace qelgame { class CMouseCursor; }

class CFrontMenu {
public:
    virtual ~CFrontMenu() = default;
    virtual bool Update(float dt, qelgame::CMouseCursor* cursor) = 0;
    virtual bool Render() = 0;
    // arg: for the options menu 1 when opened from the Esc menu; 0 elsewhere.
    virtual void Show(int arg) = 0;
    virtual bool ReInit() = 0;
    // Only the Esc menu rests somewhere: back at rest without the opening animation.
    virtual void PlaceAtRest() {}
    // Only the options menu shows the video mode: refresh it for the mode in
    // force, or select the mode at that position of the display-mode list.
    virtual void RefreshVideoControls() {}
    virtual void SelectMode(int /*index*/) {}
};
