// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeGameFlow.h"

#include "AppConfig.h"
#include "Game.h"

namespace rwtest {

// When the file does not load, the cheat switch keeps its earlier value.
bool CFakeGameFlow::ReadConfig(const std::filesystem::path& file) {
    CAppConfig config;
    if (!config.Load(file.wstring().c_str())) return false;
    // Any nonzero value turns the cheats on.
    m_cheat = config.GetCheatOn() != 0;
    return true;
}

bool CFakeGameFlow::ReadCheatConfig() {
    return ReadConfig(std::filesystem::path(RW_SOURCE_DIR) / "tests" / "data" / "config_cheat.xml");
}

bool CFakeGameFlow::ReadShippedConfig() {
    return ReadConfig(std::filesystem::path(RW_SOURCE_DIR) / "DataLoc" / "config.xml");
}

void CFakeGameFlow::TakeRequest() {
    // Zero means nothing was asked, so a request for state 0 is never taken. The back value is not
    // cleared here.
    if (next == 0) return;
    m_state = TakenState(next);
    next = 0;
}

} // namespace rwtest
