// The game module's load makes the level tasks from the shipped file; its
// deletion removes them.
#include "../velmo/VelmoFixture.h"
#include "AppConfig.h"
#include "LevelTasks.h"
#include "VelmoRegistry.h"

namespace {

namespace fs = std::filesystem;

// The fixture runs the module inside the fixture's folder, with links to the source Data and
// DataLoc. The old working folder is restored on teardown.
class TasksModuleTest : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        oldCwd = fs::current_path();
        qelcore::SDevInitParams params;
        ASSERT_GE(core->GetRender()->Init(nullptr, params), 0);
        // The links must exist before the chdir, because config.xml and the paths it inserts are
        // relative to the working folder.
        for (const char* data : {"Data", "DataLoc"}) fs::create_directory_symlink(fs::path(RW_SOURCE_DIR) / data, dir / data);
        fs::current_path(dir);
        CAppConfig config;
        ASSERT_TRUE(config.Load(L"DataLoc\\config.xml"));
        ASSERT_TRUE(config.InsertPaths(core->GetFileSystem()));
        // The paths are inserted into the file system first, then the render is given it and the
        // text is loaded.
        core->GetRender()->SetFileSystem(core->GetFileSystem());
        ASSERT_TRUE(config.LoadText(core->GetTextManager()));
    }
    void TearDown() override {
        // Deleting here clears the game objects even when a test stops before its own deletion.
        CVelmo::DeleteGameObjects();
        fs::current_path(oldCwd);
        VelmoTest::TearDown();
    }
    fs::path oldCwd;
};

TEST_F(TasksModuleTest, TheLoadMakesTheLevelTasksAndTheDeletionRemovesThem) {
    ASSERT_EQ(CVelmo::Init(core.get()), 1);
    ASSERT_NE(g_pLevelTasks, nullptr);
    // The shipped file yields 21 levels, and level 0 begins with the job task.
    EXPECT_EQ(g_pLevelTasks->LevelCount(), 21);
    EXPECT_EQ(g_pLevelTasks->Level(0)->tasks.front()->name, L"SubTaskGetJob");
    // The flag is set beforehand so the test can see the deletion reset it to 0.
    g_LevelAdvanceArmed = 1;
    CVelmo::DeleteGameObjects();
    EXPECT_EQ(g_pLevelTasks, nullptr);
    EXPECT_EQ(g_LevelAdvanceArmed, 0);
}

} // namespace
