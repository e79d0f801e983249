// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks tab's lines: a cross for a task not done, a tick that shrinks in
// with a sparkle and "Vm_radost_up" once for a done one, the placeholders of
// the task texts, the line spacing, long lists, and the rival's portrait that
// goes back to its own place after the tab drew it.
#include "SocialFixture.h"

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
        Data().level = 0;
        Data().levelDaysAllowed[0] = 9;
        Open();
    }
    // One frame of the open tab, drawn.
    void Frame(float dt = 0.02f) {
        Net().Update(dt, nullptr);
        Net().Render();
    }
    std::wstring Line(int index, const std::wstring& name) {
        Tasks().BuildTaskText(index, Tasks().TaskString(), Tasks().Cross(), name);
        return Tasks().TaskString()->GetText();
    }
};

TEST_F(TaskLines, ADoneTaskShrinksItsTickInAndSparklesOnceWhenHalfFadedIn) {
    ASSERT_GE(Level(0).tasks.size(), 2u);
    SLevelTask& task = *Level(0).tasks[1];
    task.done = 1;
    task.fade = 0.0f;
    int fired = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float fade = task.fade;
        EXPECT_NEAR(Tasks().Tick()->GetScale().x, 1.0f + 2.0f * (1.0f - fade), 1e-4f);
        EXPECT_NEAR(Tasks().Tick()->GetAlpha(), fade, 1e-4f);
        if (Tasks().EffectFired(1) && !fired) {
            fired = 1;
            EXPECT_GT(fade, 0.5f);
            EXPECT_LE(fade, 0.5f + 2.0f * 0.02f + 1e-4f) << "the frame the fade passed a half";
            EXPECT_NE(Tasks().Effect(1), nullptr);
        }
    }
    EXPECT_EQ(task.fade, 1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Played("Vm_radost_up"), 1u);
    EXPECT_EQ(Tasks().EffectFired(0), 0) << "the task not done has no sparkle";
    // Undone again: the cross, the fade back to 0, and the line armed for the next time.
    task.done = 0;
    Frame();
    EXPECT_EQ(task.fade, 0.0f);
    EXPECT_EQ(Tasks().EffectFired(1), 0);
    task.done = 1;
    for (int i = 0; i < 400 && Played("Vm_radost_up") < 2; ++i) Frame();
    EXPECT_EQ(Played("Vm_radost_up"), 2u) << "once the first sparkle has ended";
}

TEST_F(TaskLines, PlaceholdersAreFilledOnceWithTheirValuesNow) {
    for (int j = 0; j < 25; ++j) Data().jobExperience[j] = 100.0f;
    EXPECT_EQ(CTabTasks::JobsStillToMaster(Data()), 0) << "25 mastered jobs leave none, not -5";
    EXPECT_EQ(Line(0, L"TestJobsTwice"), L"1. 0 now, NumJobs later");
    Data().jobExperience[3] = 99.9f;
    for (int j = 5; j < 25; ++j) Data().jobExperience[j] = 0.0f;
    EXPECT_EQ(Line(0, L"TestJobsTwice"), L"1. 16 now, NumJobs later") << "composed again when the value changes";
    Data().moneySpentOnFood = 31.9f;
    EXPECT_EQ(Line(2, L"TestFood"), L"3. Spent $31 on food");
    EXPECT_NE(Line(0, L"SubTaskStayProfyAtLeastIn20Jobs").find(L"16 jobs still to master"), std::wstring::npos);
    EXPECT_NE(Line(1, L"SubTaskSpendToFood30").find(L"$31"), std::wstring::npos);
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

TEST_F(TaskLines, ALongListDrawsEveryLineButSparklesOnlyTheFirstSeven) {
    auto& tasks = Level(0).tasks;
    while (tasks.size() < 9) {
        tasks.push_back(std::make_unique<SLevelTask>());
        tasks.back()->name = L"SubTaskGetJob";
    }
    for (auto& task : tasks) task->done = 1;
    for (int i = 0; i < 60; ++i) Frame();
    for (int line = 0; line < CTabTasks::kEffectLines; ++line) EXPECT_EQ(Tasks().EffectFired(line), 1) << line;
    EXPECT_EQ(Played("Vm_radost_up"), 7u);
    EXPECT_EQ(Tasks().TaskString()->GetText().rfind(L"9. ", 0), 0u) << "the ninth line was drawn last";
    EXPECT_FLOAT_EQ(Tasks().LastIconPosition().z, Tasks().TaskString()->GetPosition3D().z - 160.0f);
}

TEST_F(TaskLines, TheRivalsPortraitGoesBackToItsPlaceAndAlpha) {
    Data().level = 3;
    qelgame::CStaticObject3D* avatar = g_FriendAvatars[3];
    ASSERT_NE(avatar, nullptr);
    ASSERT_EQ(avatar, g_FriendCards[3]->LargeAvatar());
    const qelmath::Vec3 home = avatar->GetPosition3D();
    avatar->SetAlpha(0.25f);
    Frame();
    EXPECT_EQ(avatar->GetPosition3D(), home);
    EXPECT_EQ(avatar->GetAlpha(), 0.25f);
}

} // namespace
} // namespace social_test
