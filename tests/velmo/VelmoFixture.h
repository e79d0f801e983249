// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine core handed to the game module, a temporary folder for
// fixture files, the game flow the screens ask, and the log entries filed
// since the test began.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "FakeGameFlow.h"
#include "GameHarness.h"
#include "Velmo.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"

namespace velmo_test {

namespace fs = std::filesystem;

class VelmoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = rwtest::MakeTempFolder("velmo");
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        CVelmo::ResetGlobals(nullptr);   // a deletion in an earlier test closed the module
        g_pGameCore = core.get();
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        if (!oldCwd.empty()) fs::current_path(oldCwd);
        g_pGameCore = nullptr;
        CVelmo::ResetNumberSeparator();
        core.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Works in the test folder over the shipped Data and DataLoc, with the core
    // set up from the install configuration as the game sets it up.
    void UseShippedData() {
        qelcore::SDevInitParams params;
        ASSERT_GE(core->GetRender()->Init(nullptr, params), 0);
        for (const char* data : {"Data", "DataLoc"})
            fs::create_directory_symlink(fs::path(RW_SOURCE_DIR) / data, dir / data);
        oldCwd = fs::current_path();
        fs::current_path(dir);
        CAppConfig config;
        ASSERT_TRUE(config.Load(L"DataLoc\\config.xml"));
        ASSERT_TRUE(config.InsertPaths(core->GetFileSystem()));
        core->GetRender()->SetFileSystem(core->GetFileSystem());
        ASSERT_TRUE(config.InitRenderSettings(core->GetRender()));
        ASSERT_TRUE(config.LoadText(core->GetTextManager()));
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::wstring Path(const std::string& name) const { return qelcore::ToWide(dir / name); }
    std::vector<std::wstring> NewEntries(qelcore::LogLevel level) const {
        std::vector<std::wstring> out;
        const auto& all = qelcore::GetLogEntries();
        for (size_t i = logStart; i < all.size(); ++i)
            if (all[i].level == level) out.push_back(all[i].text);
        return out;
    }

    fs::path dir;
    fs::path oldCwd;   // set while the test works in its folder
    std::unique_ptr<qelgame::CGameCore> core;
    rwtest::CFakeGameFlow flow;
    size_t logStart = 0;
};

} // namespace velmo_test
