// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game flow for the screens' tests, installed while it lives: the test sets
// the state in force and the cheat switch, and reads back what was asked.
#include "InstalledFake.h"
#include "GameFlow.h"

namespace rwtest {

class CFakeGameFlow final : public TInstalledFake<IGameFlow> {
public:
    int State() const override { return state; }
    void RequestState(int n) override { next = n; }
    void RequestState(int n, int b) override {
        next = n;
        back = b;
    }
    void RequestQuit() override {
        next = GS_QUIT;
        ++quits;
    }
    bool CheatOn() const override { return cheat; }
    void LoadStep() override { ++loadSteps; }

    int state = GS_WORLD;
    int next = 0;   // 0: nothing asked
    int back = 0;   // 0: nothing asked
    int quits = 0;
    int loadSteps = 0;
    bool cheat = false;
};

} // namespace rwtest
