// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFlow.h"

namespace {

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

CAbsentGameFlow g_absentGameFlow;
IGameFlow* g_installedGameFlow = nullptr;

} // namespace

void IGameFlow::Install(IGameFlow* flow) { g_installedGameFlow = flow; }

IGameFlow& IGameFlow::Current() {
    if (g_installedGameFlow) return *g_installedGameFlow;
    return g_absentGameFlow;
}
