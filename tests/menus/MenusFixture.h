// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core with the tree's interface data, fonts and texts, the game
// object's globals pointing at it, and the front-end menus loaded into the
// game's slots as the game loads them.
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include "FrontMenu.h"
#include "FrontMenuSlot.h"
#include "Game.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"

namespace qelgame { class CGUIForm; }

namespace menutest {

class MenusTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame: input, cursor, then the game object's update and render.
    void Frame(float dt = 0.02f);
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Presses and releases a key (DirectInput code) over two frames.
    void TapKey(int dik);
    static constexpr int kEscape = 1;
    // Clicks the centre of a control of a form (press and release, a frame each).
    void ClickControl(const qelgame::CGUIForm& form, const std::wstring& name);
    // Moves the mouse to the centre of a control of a form; false when there is none.
    bool PointAt(const qelgame::CGUIForm& form, const std::wstring& name);
    bool RunCommand(const std::wstring& name);
    std::string IniText() const;

    std::filesystem::path dir;      // the test's own folder, also its working folder
    std::filesystem::path oldCwd;
    std::unique_ptr<CGame> game;
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
};

template <class T> T& Menu(CFrontMenu* slot) {
    T* menu = MenuIn<T>(slot);
    if (!menu) throw std::runtime_error("menu slot is empty");
    return *menu;
}

} // namespace menutest
