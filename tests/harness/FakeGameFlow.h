// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game flow for the screens' tests, installed while it lives. It stands where
// the game stands once its load is done (the world state, the cheats off); the
// cheat switch comes from an install configuration read as the game reads it at
// its start, and a requested state comes into force only when the test takes
// it, the way the game's state change takes it. The test reads back what was asked.
#include <filesystem>

#include "GameFlow.h"
#include "InstalledFake.h"

namespace rwtest {

class CFakeGameFlow final : public TInstalledFake<IGameFlow> {
public:
    int State() const override { return m_state; }
    void RequestState(int n) override { next = n; }
    void RequestState(int n, int b) override {
        next = n;
        back = b;
    }
    void RequestQuit() override {
        next = GS_QUIT;
        ++quits;
    }
    bool CheatOn() const override { return m_cheat; }
    void LoadStep() override { ++loadSteps; }

    // The cheat switch as the game sets it from the install configuration in `file`; false when it does not load.
    bool ReadConfig(const std::filesystem::path& file);
    // The configuration the play tests install (tests/data/config_cheat.xml): the cheats on.
    bool ReadCheatConfig();
    // The shipped configuration (DataLoc/config.xml): the cheats off.
    bool ReadShippedConfig();
    // The request asked since the last one taken comes into force as at the game's state change.
    void TakeRequest();

    int next = 0;   // 0: nothing asked
    int back = 0;   // 0: nothing asked
    int quits = 0;
    int loadSteps = 0;

private:
    int m_state = GS_WORLD;
    bool m_cheat = false;
};

} // namespace rwtest
