// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's side of its window: focus and minimizing pause and resume
// the game, a close becomes the game's quit request until the loop itself
// closes, and the window's destruction releases everything.
#include "qelcore/WindowEvents.h"

class CGameApp;

class CAppWindowEvents final : public qelcore::IWindowEvents {
public:
    explicit CAppWindowEvents(CGameApp& app) : m_app(app) {}

    void OnActivate(bool active) override;
    void OnMinimized() override;
    void OnRestored(int width, int height) override;
    bool OnCloseRequested() override;
    void OnSettingsChanged() override;
    void OnDestroyed() override;
    void OnPaintWhileInactive() override;

private:
    CGameApp& m_app;
};
