// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screens ask of the game about the display and the sound: the mode
// in force, the mode a coming mode change asks for, the chosen entry of the
// display-mode list and the volumes kept for the player. The game installs its
// settings when it is made; with none installed the mode is unknown (all zero)
// and nothing is kept.
#include "Installed.h"

// A display mode as the profile and the device keep it.
struct SDisplayMode {
    int fullScreen = 0;
    int width = 0;
    int height = 0;
    int wide = 0;
};

// The three volumes, 0..1.
struct SVolumes {
    float sound = 0.0f;
    float music = 0.0f;
    float effect = 0.0f;
};

class CAbsentDisplaySettings;

class IDisplaySettings : public TInstalled<IDisplaySettings, CAbsentDisplaySettings> {
public:
    virtual ~IDisplaySettings() = default;

    virtual SDisplayMode ModeInForce() const = 0;
    // The mode that GS_ASK_MODE or GS_ASK_WIDE switches to: the one in force
    // with these fields changed.
    virtual void PrepareMode(const SDisplayMode& mode) = 0;
    // The entry of the display-mode list (from 0) taken as the player's, shown
    // by the options menu.
    virtual void ChooseMode(int index) = 0;
    // The volumes the game keeps and saves (the sound system is set apart).
    virtual void KeepVolumes(const SVolumes& volumes) = 0;
};

class CAbsentDisplaySettings final : public IDisplaySettings {
public:
    SDisplayMode ModeInForce() const override { return {}; }
    void PrepareMode(const SDisplayMode&) override {}
    void ChooseMode(int) override {}
    void KeepVolumes(const SVolumes&) override {}
};
