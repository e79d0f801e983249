#pragma once
// A headless engine core handed to the game module, a temporary folder for
// fixture files, and the log entries filed since the test began.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
        g_pGameCore = nullptr;
        CVelmo::ResetNumberSeparator();
        core.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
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
    std::unique_ptr<qelgame::CGameCore> core;
    size_t logStart = 0;
};

} // namespace velmo_test
