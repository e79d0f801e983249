// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks tab's lines: a cross for a task not done, a tick that shrinks in
// with a sparkle and "Vm_radost_up" once for a done one, the placeholders of
// the task texts, the line spacing, long lists, and the rival's portrait that
// goes back to its own place after the tab drew it.
#include "SocialFixture.h"
#include "WorkingWin.h"

#include <algorithm>

namespace social_test {
namespace {

class TaskLines : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        LoadTaskEffect();
        Write("test_texts.xml",
              "<Texts><Section Name=\"k_requirements\">"
              "<Text Key=\"TestJobsTwice\">NumJobs now, NumJobs later</Text>"
              "<Text Key=\"TestFood\">Spent $AmountMoneySpentToFood on food</Text></Section></Texts>");
        ASSERT_EQ(core->GetTextManager()->Load(Path("test_texts.xml")), 1);
        // Level 2 begun: her food spending already did its third task, the other two are still to do.
        ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level02.vlm"));
        Open();
    }
    // One frame of the open tab, drawn.
    void Frame(float dt = 0.02f) {
        Net().Update(dt, nullptr);
        Net().Render();
    }
    int Mastered() const {
        return static_cast<int>(std::count_if(std::begin(personage->Data().jobExperience),
                                              std::end(personage->Data().jobExperience),
                                              [](float e) { return e >= 100.0f; }));
    }
    std::wstring Line(int index, const std::wstring& name) {
        Tasks().BuildTaskText(index, Tasks().TaskString(), Tasks().Cross(), name);
        return Tasks().TaskString()->GetText();
    }
};

TEST_F(TaskLines, ADoneTaskShrinksItsTickInAndSparklesOnceWhenHalfFadedIn) {
    const int level = Data().level;
    ASSERT_EQ(Level(level).tasks.size(), 3u);
    ASSERT_EQ(TasksDone(level), 1);
    SLevelTask& task = *Level(level).tasks[2];
    ASSERT_EQ(task.done, 1) << "her save holds the food task's flag";
    ASSERT_EQ(task.fade, 0.0f);
    int fired = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float fade = task.fade;
        EXPECT_NEAR(Tasks().Tick()->GetScale().x, 1.0f + 2.0f * (1.0f - fade), 1e-4f);
        EXPECT_NEAR(Tasks().Tick()->GetAlpha(), fade, 1e-4f);
        if (Tasks().EffectFired(2) && !fired) {
            fired = 1;
            EXPECT_GT(fade, 0.5f);
            EXPECT_LE(fade, 0.5f + 2.0f * 0.02f + 1e-4f) << "the frame the fade passed a half";
            EXPECT_NE(Tasks().Effect(2), nullptr);
        }
    }
    EXPECT_EQ(task.fade, 1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Played("Vm_radost_up"), 1u);
    EXPECT_EQ(Tasks().EffectFired(0), 0) << "the tasks not done have no sparkle";
    EXPECT_EQ(Tasks().EffectFired(1), 0);
    // A load forgets the done marks: the cross, the fade back to 0, and the line armed for the next time.
    g_pLevelTasks->ResetDone();
    Frame();
    EXPECT_EQ(task.fade, 0.0f);
    EXPECT_EQ(Tasks().EffectFired(2), 0);
    MarkTasksFromFlags();   // her flags mark it done again
    ASSERT_EQ(task.done, 1);
    for (int i = 0; i < 400 && Played("Vm_radost_up") < 2; ++i) Frame();
    EXPECT_EQ(Played("Vm_radost_up"), 2u) << "once the first sparkle has ended";
}

TEST_F(TaskLines, PlaceholdersAreFilledOnceWithTheirValuesNow) {
    // Past the last level she has mastered more jobs than the task asks.
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level21.vlm"));
    ASSERT_GT(Mastered(), CTabTasks::kJobsToMaster);
    EXPECT_EQ(CTabTasks::JobsStillToMaster(Data()), 0) << Mastered() << " mastered jobs leave none, not fewer";
    EXPECT_EQ(Line(0, L"TestJobsTwice"), L"1. 0 now, NumJobs later");
    // Her first day's job, a shift in: shifts through the working window master it, and change the count alone.
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/tutorial16.vlm"));
    const int before = Mastered();
    const float food = Data().moneySpentOnFood;
    EXPECT_EQ(Line(0, L"TestJobsTwice"), L"1. " + std::to_wstring(20 - before) + L" now, NumJobs later");
    CWorkingWin work(core.get(), nullptr);
    work.LoadForm();
    for (int day = 0; day < 3 && Mastered() == before; ++day) {
        if (day > 0) PassNight();
        while (Mastered() == before && Data().dayTimeLeft > Data().jobLossOfTime) work.WorkShift();
    }
    ASSERT_EQ(Mastered(), before + 1) << "her shifts mastered the job";
    ASSERT_EQ(Data().moneySpentOnFood, food);
    EXPECT_EQ(Line(0, L"TestJobsTwice"), L"1. " + std::to_wstring(19 - before) + L" now, NumJobs later")
        << "composed again when the count changes";
    // At level 5 she has mastered a few: the lines are composed again with the new values.
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level05.vlm"));
    const int left = 20 - Mastered();
    ASSERT_GT(left, 0);
    EXPECT_EQ(Line(0, L"TestJobsTwice"), L"1. " + std::to_wstring(left) + L" now, NumJobs later");
    EXPECT_NE(Line(0, L"SubTaskStayProfyAtLeastIn20Jobs").find(std::to_wstring(left) + L" jobs still to master"),
              std::wstring::npos);
    // Level 3 and level 4 began with the same jobs mastered and more spent on food: only the food changed.
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level03.vlm"));
    const int mastered = Mastered();
    const std::wstring foodAt3 = std::to_wstring(static_cast<int>(Data().moneySpentOnFood));
    EXPECT_EQ(Line(2, L"TestFood"), L"3. Spent $" + foodAt3 + L" on food");
    EXPECT_NE(Line(1, L"SubTaskSpendToFood30").find(L"$" + foodAt3), std::wstring::npos);
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level04.vlm"));
    ASSERT_EQ(Mastered(), mastered);
    const std::wstring foodAt4 = std::to_wstring(static_cast<int>(Data().moneySpentOnFood));
    ASSERT_NE(foodAt4, foodAt3);
    EXPECT_EQ(Line(2, L"TestFood"), L"3. Spent $" + foodAt4 + L" on food") << "composed again for the food alone";
    // The game spends whole dollars on food; a fraction comes only from a damaged record, and is cut.
    Data().moneySpentOnFood = 31.9f;
    EXPECT_EQ(Line(2, L"TestFood"), L"3. Spent $31 on food");
}

TEST_F(TaskLines, LinesStand20UnitsApartAndTheIconFollowsTheText) {
    qelgame::CGUILabel* label = Tasks().TaskString();
    ASSERT_NE(label, nullptr);
    const qelmath::Vec3 home = label->GetPosition3D();
    for (int i : {0, 1, 6}) {
        Tasks().BuildTaskText(i, label, Tasks().Cross(), L"SubTaskGetJob");
        const qelmath::Vec3 icon = Tasks().LastIconPosition();
        EXPECT_FLOAT_EQ(icon.z, home.z - 20.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(icon.x, label->GetTextWidth() - 285.0f);
        EXPECT_EQ(label->GetPosition3D(), home) << "the template label goes back";
    }
}

// A tasks file whose level 2 asks nine times for what her save has done: the game's loader reads it.
TEST_F(TaskLines, ALongListDrawsEveryLineButSparklesOnlyTheFirstSeven) {
    ASSERT_EQ(Data().level, 2);
    std::string file = "<Tasks><Level0><Task Name=\"SubTaskGetJob\"/></Level0>"
                       "<Level1><Task Name=\"SubTaskGetJob\"/></Level1><Level2>";
    for (int i = 0; i < 9; ++i) file += "<Task Name=\"SubTaskSpendToFood30\"/>";
    Write("long_tasks.xml", file + "</Level2></Tasks>");
    ASSERT_EQ(g_pLevelTasks->Load(Path("long_tasks.xml")), 3);
    MarkTasksFromFlags();
    ASSERT_EQ(TasksDone(2), 9);
    for (int i = 0; i < 60; ++i) Frame();
    for (int line = 0; line < CTabTasks::kEffectLines; ++line) EXPECT_EQ(Tasks().EffectFired(line), 1) << line;
    EXPECT_EQ(Played("Vm_radost_up"), 7u);
    EXPECT_EQ(Tasks().TaskString()->GetText().rfind(L"9. ", 0), 0u) << "the ninth line was drawn last";
    EXPECT_FLOAT_EQ(Tasks().LastIconPosition().z, Tasks().TaskString()->GetPosition3D().z - 160.0f);
}

TEST_F(TaskLines, TheRivalsPortraitGoesBackToItsPlaceAndAlpha) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level03.vlm"));
    const size_t level = static_cast<size_t>(Data().level);
    qelgame::CStaticObject3D* avatar = g_FriendAvatars[level];
    ASSERT_NE(avatar, nullptr);
    ASSERT_EQ(avatar, g_FriendCards[level]->LargeAvatar());
    const qelmath::Vec3 home = avatar->GetPosition3D();
    avatar->SetAlpha(0.25f);
    Frame();
    EXPECT_EQ(avatar->GetPosition3D(), home);
    EXPECT_EQ(avatar->GetAlpha(), 0.25f);
}

} // namespace
} // namespace social_test
