// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted play from level 0 to level 2 with the shipped tasks and jobs: the
// letters, purchases and console keywords, the two-step advances, the music,
// the feed, and the save after each advance.
#include <optional>

#include "Blind.h"
#include "Carousel.h"
#include "FakeGameFlow.h"
#include "Game.h"
#include "ItemCatalogue.h"
#include "Job.h"
#include "MessList.h"
#include "MessageBoxQueue.h"
#include "OfferScreens.h"
#include "ShellHookScopes.h"
#include "TasksFixture.h"
#include "Ticket.h"

namespace {

using tasks_test::TasksTest;

class TasksPlayTest : public TasksTest {
protected:
    void SetUp() override {
        TasksTest::SetUp();
        CVelmo::InitCheatCommands();
        flow.cheat = true;
        CMessageBox::SetCore(core.get());
        tasks = std::make_unique<CLevelTasks>(core.get());
        ASSERT_EQ(tasks->Load(L"Data\\Velmo\\XMLs\\Tasks.xml"), 21);
        g_pLevelTasks = tasks.get();
        g_blind = CreateBlind(core.get());
        g_pOverlayBlind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        ASSERT_NE(g_pOverlayBlind, nullptr);
        ASSERT_EQ(LoadGoods(jobs, L"Data\\Velmo\\XMLs\\Stuff\\EmploymentCenter.xml", std::make_unique<CJob>(),
                            core.get()),
                  42);
        std::vector<ICardSubject*> offers;
        for (auto& job : jobs) offers.push_back(job.get());
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
        carousel->Load(L"Data\\Velmo\\XMLs\\Ticket.xml", offers, -288.0f);
        feed.Init(core.get());
        feed.ConnectOffers();
        offerScreens.emplace();   // the lines go to the feed
    }
    void TearDown() override {
        offerScreens.reset();
        feed.Clear();
        carousel.reset();
        jobs.clear();
        delete g_blind;
        delete g_pOverlayBlind;
        g_blind = nullptr;
        g_pOverlayBlind = nullptr;
        g_pLevelTasks = nullptr;
        DeleteMessageBoxes();
        CMessageBox::ClearCore();
        TasksTest::TearDown();
    }
    CJob& Job(int itemId) {
        for (auto& job : jobs)
            if (job->m_itemId == itemId) return static_cast<CJob&>(*job);
        throw std::runtime_error("no such job");
    }
    // The player takes a job from its card and closes the message that follows.
    int TakeJob(int itemId) {
        const int result = Job(itemId).Use();
        messages += static_cast<int>(MessageBoxQueue().size());
        DeleteMessageBoxes();
        return result;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) CLevelTasks::UpdateFromWorld(nullptr, true);
    }
    // The level the character had when the screens were last asked to save her, -1 for none.
    int SavedLevel() const { return screens.savedLevels.empty() ? -1 : screens.savedLevels.back(); }

    rwtest::CFakeGameFlow flow;
    std::vector<std::unique_ptr<CItem>> jobs;
    std::unique_ptr<CCarousel> carousel;
    CMessList feed;
    std::optional<rwtest::COfferScreensScope> offerScreens;
    int messages = 0;
};

TEST_F(TasksPlayTest, FromLevelZeroToLevelTwoWithJobsAndAKeyword) {
    Data().tutorialStep = 11;   // the tutorial's job step: the car showroom opens with the first job
    Frames(3);
    ASSERT_EQ(screens.letters.size(), 1u);
    EXPECT_EQ(screens.letters[0].level, 0);
    EXPECT_EQ(screens.letters[0].text, L"Get a job\nTake a job paying $12 or more");
    EXPECT_FLOAT_EQ(Data().taskBar, 0.0f);

    // The street artist works at the gallery, which level 0 does not open.
    EXPECT_EQ(TakeJob(3), 0);
    EXPECT_EQ(TakeJob(0), 1);   // the janitor, $12
    EXPECT_EQ(messages, 2);
    Frames(1);
    EXPECT_EQ(Data().level, 0) << "the advance waits one update";
    EXPECT_FLOAT_EQ(Data().taskBar, 1.0f);
    EXPECT_EQ(SavedLevel(), -1) << "nothing saved before the advance";
    Frames(1);
    ASSERT_EQ(Data().level, 1);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_TRUE(Playing(L"track_game01"));
    EXPECT_EQ(Data().placeOpen[25], 1);
    Frames(1);
    ASSERT_EQ(screens.letters.size(), 2u);
    EXPECT_EQ(screens.letters[1].level, 1);
    EXPECT_EQ(screens.letters[1].text, L"Take a job paying $14 or more\nBuy a photo camera");

    EXPECT_EQ(TakeJob(3), 1);   // the gallery is open now
    Frames(2);
    EXPECT_FLOAT_EQ(Data().taskBar, 0.5f);
    EXPECT_EQ(Data().level, 1);
    EXPECT_GT(CVelmo::RunCheatKeyword(L"buyallthings"), 0);   // the photo camera among the things
    Frames(1);
    EXPECT_EQ(Data().level, 1);
    Frames(1);
    ASSERT_EQ(Data().level, 2);
    EXPECT_EQ(SavedLevel(), 2);
    core->GetSound()->Update(1.0f);
    EXPECT_TRUE(Playing(L"track_game02"));
    EXPECT_FALSE(Playing(L"track_game01"));
    EXPECT_EQ(Data().placeOpen[18], 1);
    Frames(1);
    ASSERT_EQ(screens.letters.size(), 3u);
    EXPECT_EQ(screens.letters[2].level, 2);

    // Both jobs are in the feed, the newest first.
    ASSERT_EQ(feed.Count(), 2);
    EXPECT_NE(feed.Record(0).Text().find(L"Tess"), std::wstring::npos);
    EXPECT_NE(feed.Record(0).Text().find(Job(3).m_name), std::wstring::npos);
    EXPECT_NE(feed.Record(1).Text().find(Job(0).m_name), std::wstring::npos);
    EXPECT_EQ(LogCount(qelcore::LogLevel::Error), 0u);
}

} // namespace
