// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts an engine form menu behind the game object's menu interface. The
// form's Update/Render return ints and the game's interface bools, so one
// class cannot override both; the slot owns the form and forwards.
#include <memory>
#include "FrontMenu.h"

template <class T> class TFrontMenuSlot : public CFrontMenu {
public:
    explicit TFrontMenuSlot(std::unique_ptr<T> menu) : m_menu(std::move(menu)) {}
    bool Update(float dt, qelgame::CMouseCursor* cursor) override { return m_menu->Update(dt, cursor) != 0; }
    bool Render() override { return m_menu->Render() != 0; }
    void Show(int arg) override { m_menu->Show(arg); }
    bool ReInit() override {
        m_menu->ReInit();
        return true;
    }
    void PlaceAtRest() override {
        if constexpr (requires(T& m) { m.PlaceAtRest(); }) m_menu->PlaceAtRest();
    }
    void RefreshVideoControls() override {
        if constexpr (requires(T& m) { m.RefreshFullScreenCheck(); }) m_menu->RefreshFullScreenCheck();
    }
    void SelectMode(int index) override {
        if constexpr (requires(T& m) { m.SelectMode(index); }) m_menu->SelectMode(index);
    }
    T* Menu() const { return m_menu.get(); }

private:
    std::unique_ptr<T> m_menu;
};

// The menu behind a game-object slot, or null when the slot is empty or holds another kind.
template <class T> T* MenuIn(CFrontMenu* slot) {
    auto* typed = dynamic_cast<TFrontMenuSlot<T>*>(slot);
    return typed ? typed->Menu() : nullptr;
}
