// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four-swatch preset card of the second flexible colour window (the one
// that colours a character of gender 0): swatches 0 to 3, evenly spaced.
#include "ColorPreset.h"

class CColorPresetEx : public CColorPreset {
public:
    CColorPresetEx();
    void HandleInput(qelgame::CMouseCursor* cursor) override;
    void Create(qelgame::CGameCore* core) override;
    void SyncSwatch(float dt) override;
    void Render(int active) override;
    void Release() override;
};
