// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common base of the social network's four tabs (career, tasks, friends,
// stats). A tab is a form of its own that the network updates and draws while
// it is the current one; it loads its layout in LoadForm. The network scales
// every tab with its pop-in, but a tab keeps its own X and Y scale unless it
// says otherwise.
#include "qelgame/GUIForm.h"

class CPacebookTab : public qelgame::CGUIForm {
public:
    explicit CPacebookTab(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {}
    ~CPacebookTab() override = default;

    int Render() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    void ReInit() override;
    void SetScaleX(float) override {}
    void SetScaleY(float) override {}

    // Loads the tab's layout and parts; 0.
    virtual int LoadForm() { return 0; }
    // Frees what LoadForm made (the engine's release of the form first).
    void Release(int flags = 0) override;
};
