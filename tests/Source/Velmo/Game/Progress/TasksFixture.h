// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core working in a temporary folder that sees the game's data,
// the game's texts and requirement names, and the player character of a save
// the scripted player kept, read by the game's loader; no task screens (the
// model alone: no letter window, no news, no save).
#include "LogCount.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "KeptSave.h"
#include "ToolkitFixture.h"
#include "Item.h"
#include "LevelTasks.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/TextManager.h"

namespace tasks_test {

class TasksTest : public tktest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Work in the temporary folder, with the game's data reachable from it.
        for (const char* data : {"Data", "DataLoc"})
            std::filesystem::create_directory_symlink(std::filesystem::path(RW_SOURCE_DIR) / data, dir / data);
        std::filesystem::current_path(dir);
        g_pGameCore = core.get();
        ASSERT_EQ(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 1);
        CVelmo::InitTextSections();
        CVelmo::InitRequirementNames();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
        // Her first morning: no task's flag held yet, only the one a new game starts with.
        ASSERT_EQ(personage->LoadFromFile(rwtest::KeptSavePath(kFirstMorningSave).wstring(), 0), 1);
        g_LevelAdvanceArmed = 0;
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        tasks.reset();
        g_LevelAdvanceArmed = 0;
        g_pPersonage = nullptr;
        personage.reset();
        g_pGameCore = nullptr;
        ToolkitTest::TearDown();
    }

    static constexpr const char* kFirstMorningSave = "playthrough/tutorial01.vlm";

    SPersonageData& Data() { return personage->Data(); }
    // Level tasks read from a file of the given levels (each a list of task names).
    CLevelTasks& LoadLevels(const std::vector<std::vector<std::string>>& levels) {
        std::string xml = "<Tasks>";
        for (const auto& level : levels) {
            xml += "<Level>";
            for (const std::string& name : level) xml += "<Task Name=\"" + name + "\"/>";
            xml += "</Level>";
        }
        tasks = std::make_unique<CLevelTasks>(core.get());
        EXPECT_EQ(tasks->Load(Write("tasks.xml", xml + "</Tasks>")), static_cast<int>(levels.size()));
        return *tasks;
    }
    void SetFlag(const wchar_t* name) { ASSERT_LT(personage->SetFlagByName(name), 1000) << "unknown flag"; }
    size_t LogCount(qelcore::LogLevel level) const { return rwtest::CountLogSince(logStart, level); }

    std::unique_ptr<CPersonage> personage;
    std::unique_ptr<CLevelTasks> tasks;
    size_t logStart = 0;

};

} // namespace tasks_test
