// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front-end menus as the game loads them, with the hint menu reached
// through the game's slot, and helpers to drive its message box.
#include <functional>
#include <string>
#include "HintMenu.h"
#include "HintMenuSlot.h"
#include "MenusFixture.h"
#include "qelmath/Vec.h"

namespace qelgame { class CGUIMessageBox; }

namespace menutest {

class HintMenuTest : public MenusTest {
protected:
    CHintMenu& Hint();
    qelgame::CGUIMessageBox& Box();
    std::wstring BoxText(const std::wstring& label);
    // Selects and shows a hint with the explicit placement and no arrow.
    int Show(const std::wstring& name, float fadeSpeed, int clearQueue = 0,
             qelmath::Vec3 target = qelmath::Vec3(0, 200, 0));
    // Clicks a control of the box (a frame pressed, a frame released), the
    // hint menu updated with input after each; the result of the second update.
    int ClickInBox(const std::wstring& name, float dt = 0.02f);
    // The same with another owner updating the hint menu after each frame.
    int ClickInBox(const std::wstring& name, float dt, const std::function<int()>& update);
    // The box's rectangle in interface space.
    void BoxRect(float& left, float& bottom, float& right, float& top);
    // Writes a hint menu layout into the test folder; its game path.
    std::wstring WriteLayout(const std::string& name, const std::string& body);
};

} // namespace menutest
