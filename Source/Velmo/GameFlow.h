// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screens ask of the game that runs them: the front-end state in
// force and requests to change it (taken at the game's next state change),
// the quit, the cheat switch and the loading screen's step. The game installs
// itself when it is made; with none installed a do-nothing flow answers.
#include "Installed.h"

// Front-end states (the game's current, next and return state).
enum EGameState : int {
    GS_OPTIONS = 2, GS_CREDITS = 4, GS_WORLD = 8, GS_QUIT = 9, GS_ESC = 10, GS_NEW_MODE = 11, GS_WIDE = 12,
    GS_LOADED = 16, GS_BACK_TO_ESC = 20, GS_ASK_WIDE = 21, GS_ASK_MODE = 22, GS_KEEP_MODE = 23,
    GS_ASK_REVERT = 24, GS_REVERT = 25, GS_TRANSIT_95 = 95, GS_TRANSIT_96 = 96, GS_TRANSIT_97 = 97,
    GS_TRANSIT_99 = 99, GS_LOADING = 100,
};

class CAbsentGameFlow;

class IGameFlow : public TInstalled<IGameFlow, CAbsentGameFlow> {
public:
    virtual ~IGameFlow() = default;

    // The state in force this frame (GS_LOADING with no game).
    virtual int State() const = 0;
    // The next state; the state to return to stays as it was.
    virtual void RequestState(int next) = 0;
    // The next state and the one its menu returns to.
    virtual void RequestState(int next, int back) = 0;
    virtual void RequestQuit() = 0;
    // The cheat configuration is on (cheat keys, the way editor).
    virtual bool CheatOn() const = 0;
    // One step of the loading screen's progress (nothing without one).
    virtual void LoadStep() = 0;
};

// No game: nothing is loaded, no request goes anywhere, the cheats are off.
class CAbsentGameFlow final : public IGameFlow {
public:
    int State() const override { return GS_LOADING; }
    void RequestState(int) override {}
    void RequestState(int, int) override {}
    void RequestQuit() override {}
    bool CheatOn() const override { return false; }
    void LoadStep() override {}
};
