// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint menu behind the game object's menu slot (g_pHintMenu). The game
// object makes, re-initialises and deletes it; the world's frame render draws
// it through the slot's Render; the tutorial reaches it with HintMenu().
#include <memory>
#include "FrontMenu.h"
#include "HintMenu.h"

class CHintMenuSlot : public CFrontMenu {
public:
    explicit CHintMenuSlot(std::unique_ptr<CHintMenu> menu) : m_menu(std::move(menu)) {}
    bool Update(float dt, qelgame::CMouseCursor* cursor) override { return m_menu->Update(dt, cursor) != 0; }
    bool Render() override {
        m_menu->Render();
        return true;
    }
    void Show(int) override {}   // hints are shown by name (CHintMenu::ShowHint)
    bool ReInit() override { return m_menu->ReInit() == 0; }
    CHintMenu* Menu() const { return m_menu.get(); }

private:
    std::unique_ptr<CHintMenu> m_menu;
};

// The slot the game object fills while its menus live (null before and after).
extern CFrontMenu* g_pHintMenu;

// The hint menu in g_pHintMenu, or null.
CHintMenu* HintMenu();
