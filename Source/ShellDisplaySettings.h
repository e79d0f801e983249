// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display and sound settings as the screens see them: the device's mode
// in force and the next one (g_DevParams, g_NewDevParams), the chosen entry
// of the mode list (g_ModeIndex and the options menu's) and the kept volumes.
#include "DisplaySettings.h"

class CShellDisplaySettings final : public IDisplaySettings {
public:
    SDisplayMode ModeInForce() const override;
    void PrepareMode(const SDisplayMode& mode) override;
    void ChooseMode(int index) override;
    void KeepVolumes(const SVolumes& volumes) override;
};
