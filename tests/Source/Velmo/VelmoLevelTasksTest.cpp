// SPDX-License-Identifier: GPL-3.0-or-later
// The game module's load makes the level tasks from the shipped file; its
// deletion removes them.
#include "VelmoFixture.h"
#include "AppConfig.h"
#include "LevelTasks.h"
#include "VelmoRegistry.h"

namespace {

namespace fs = std::filesystem;

class TasksModuleTest : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
    }
    void TearDown() override {
        CVelmo::DeleteGameObjects();
        VelmoTest::TearDown();
    }
};

TEST_F(TasksModuleTest, TheLoadMakesTheLevelTasksAndTheDeletionRemovesThem) {
    ASSERT_EQ(CVelmo::Init(core.get()), 1);
    ASSERT_NE(g_pLevelTasks, nullptr);
    EXPECT_EQ(g_pLevelTasks->LevelCount(), 21);
    EXPECT_EQ(g_pLevelTasks->Level(0)->tasks.front()->name, L"SubTaskGetJob");
    g_LevelAdvanceArmed = 1;
    CVelmo::DeleteGameObjects();
    EXPECT_EQ(g_pLevelTasks, nullptr);
    EXPECT_EQ(g_LevelAdvanceArmed, 0);
}

} // namespace
