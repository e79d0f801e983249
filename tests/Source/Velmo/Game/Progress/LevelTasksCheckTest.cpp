// SPDX-License-Identifier: GPL-3.0-or-later
// Marking tasks done from the character's flags. The update in the running
// game, with its letters, news and advances, is tested with the game's own
// task screens in tests/Source/Velmo.
#include "TasksFixture.h"

namespace {

using tasks_test::TasksTest;

TEST_F(TasksTest, TasksAreDoneExactlyWhenTheirFlagIsHeld) {
    LoadLevels({{"SubTaskGetJob", "PhotoCamera", "NotARequirement", "SubTaskBuyClothes"}});
    SetFlag(L"PhotoCamera");
    SetFlag(L"SubTaskBuyClothes");
    tasks->CheckLevel(0, nullptr, 0);
    const auto& list = *tasks->Level(0);
    EXPECT_EQ(list.tasks[0]->done, 0);
    EXPECT_EQ(list.tasks[1]->done, 1);
    EXPECT_EQ(list.tasks[2]->done, 0) << "a name that is no requirement is never done";
    EXPECT_EQ(list.tasks[3]->done, 1);
    EXPECT_EQ(list.done, 0);
    // A done mark stays even when the flag goes (a loan taken after "HaveNotLoans" was counted).
    personage->RemoveFlagByName(L"PhotoCamera");
    tasks->CheckLevel(0, nullptr, 0);
    EXPECT_EQ(list.tasks[1]->done, 1);
    // Out-of-range levels and no character: nothing happens.
    tasks->CheckLevel(1, nullptr, 0);
    tasks->CheckLevel(-1, nullptr, 0);
    g_pPersonage = nullptr;
    SetFlag(L"SubTaskGetJob");
    tasks->CheckLevel(0, nullptr, 0);
    EXPECT_EQ(list.tasks[0]->done, 0);
}

TEST_F(TasksTest, TheFlagScanStopsAtTheFirstFreeSlot) {
    LoadLevels({{"SubTaskGetJob"}});
    // A hole before the flag (a record not kept packed) hides it.
    Data().flags[5] = CVelmo::GetRequirementId(L"SubTaskGetJob");
    tasks->CheckLevel(0, nullptr, 0);
    EXPECT_EQ(tasks->Level(0)->tasks[0]->done, 0);
    // The list full to its last slot: the scan reads all 1,000.
    std::fill(std::begin(Data().flags), std::end(Data().flags), 9999);
    Data().flags[999] = CVelmo::GetRequirementId(L"SubTaskGetJob");
    tasks->CheckLevel(0, nullptr, 0);
    EXPECT_EQ(tasks->Level(0)->done, 1);
}

} // namespace
