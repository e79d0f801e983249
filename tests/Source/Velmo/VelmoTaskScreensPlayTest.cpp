// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted play in the loaded game from level 0 to level 2 with the shipped
// tasks and jobs: the letters, the jobs taken and a console keyword, the
// two-step advances, the music, the feed, and the main menu's save after each
// advance read back from the file.
#include <stdexcept>

#include "Carousel.h"
#include "ItemCatalogue.h"
#include "Job.h"
#include "TasksNewPlayerFixture.h"
#include "MessList.h"

namespace tasks_world {
namespace {

class TasksPlay : public TasksNewPlayer {
protected:
    void SetUp() override {
        TasksNewPlayer::SetUp();
        ASSERT_TRUE(flow.ReadCheatConfig());   // the keyword
        ASSERT_EQ(LoadGoods(jobs, L"Data\\Velmo\\XMLs\\Stuff\\EmploymentCenter.xml", std::make_unique<CJob>(),
                            core.get()),
                  42);
        std::vector<ICardSubject*> offers;
        for (auto& job : jobs) offers.push_back(job.get());
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
        carousel->Load(L"Data\\Velmo\\XMLs\\Ticket.xml", offers, -288.0f);
    }
    void TearDown() override {
        carousel.reset();
        jobs.clear();
        TasksNewPlayer::TearDown();
    }
    CJob& Job(int itemId) {
        for (auto& job : jobs)
            if (job->m_itemId == itemId) return static_cast<CJob&>(*job);
        throw std::runtime_error("no such job");
    }
    // The player takes a job from its card; the message that follows stays up until closed.
    int TakeJob(int itemId) {
        const size_t before = MessageBoxQueue().size();
        const int result = Job(itemId).Use();
        messages += static_cast<int>(MessageBoxQueue().size() - before);
        return result;
    }
    // The message boxes closed by their OK.
    void CloseMessages() { EXPECT_TRUE(PlayUntil([] { return MessageBoxQueue().empty(); })); }
    // The feed lines of Tess's save.
    std::vector<std::wstring> SavedFeed() const {
        std::vector<std::wstring> lines;
        if (const std::unique_ptr<CPersonage> saved = SavedTess())
            for (const SFeedRecord& r : saved->Data().feed)
                if (r.used) lines.push_back(qelcore::ReadUtf16Field(r.text, std::size(r.text)));
        return lines;
    }
    int SavedLevel() const {
        const std::unique_ptr<CPersonage> saved = SavedTess();
        return saved ? saved->Data().level : -1;
    }
    static bool Holds(const std::vector<std::wstring>& lines, const std::wstring& part) {
        for (const std::wstring& line : lines)
            if (line.find(part) != std::wstring::npos) return true;
        return false;
    }

    std::vector<std::unique_ptr<CItem>> jobs;
    std::unique_ptr<CCarousel> carousel;
    int messages = 0;
};

TEST_F(TasksPlay, FromLevelZeroToLevelTwoWithJobsAndAKeyword) {
    CMessList* feed = CMessList::OffersFeed();
    ASSERT_NE(feed, nullptr);
    // A new player at her tutorial's job step tries the street artist's card: he works at the
    // gallery, which level 0 does not open; the step opens the car showroom all the same. Then she
    // turns the tips off, and the level's letter comes.
    PlayAsNewTess();
    PlayTutorialTo(11);
    EXPECT_EQ(TakeJob(3), 0);
    TurnTipsOff();
    ASSERT_TRUE(LettersRead(1));
    EXPECT_EQ(letters[0].level, 0);
    EXPECT_EQ(letters[0].text, L"Get a job\nTake a job paying $12 or more");
    EXPECT_FLOAT_EQ(Data().taskBar, 0.0f);

    EXPECT_EQ(TakeJob(0), 1);   // the janitor, $12
    EXPECT_EQ(messages, 2);
    Frames(10);
    EXPECT_FLOAT_EQ(Data().taskBar, 0.0f) << "no task is checked while a message is up";
    CloseMessages();
    Frame();
    EXPECT_EQ(Data().level, 0) << "the advance waits one update";
    EXPECT_FLOAT_EQ(Data().taskBar, 1.0f);
    EXPECT_EQ(SavedLevel(), 0) << "nothing saved before the advance";
    EXPECT_FALSE(Holds(SavedFeed(), Job(0).m_name));
    ASSERT_TRUE(PlayUntil([&] { return Data().level == 1; }));
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_TRUE(Holds(SavedFeed(), Job(0).m_name)) << "the feed as it stood at the advance";
    core->GetSound()->Update(1.0f);
    EXPECT_TRUE(Playing(L"track_game01"));
    EXPECT_EQ(Data().placeOpen[25], 1);
    ASSERT_TRUE(LettersRead(2));
    EXPECT_EQ(letters[1].level, 1);
    EXPECT_EQ(letters[1].text, L"Take a job paying $14 or more\nBuy a photo camera");

    EXPECT_EQ(TakeJob(3), 1);   // the gallery is open now
    CloseMessages();
    Frame();
    ASSERT_TRUE(PlayUntil([&] { return MapUp() && !g_blind->m_active; }));
    EXPECT_FLOAT_EQ(Data().taskBar, 0.5f);
    EXPECT_EQ(Data().level, 1);
    EXPECT_GT(CVelmo::RunCheatKeyword(L"buyallthings"), 0);   // the photo camera among the things
    Frame();
    EXPECT_EQ(Data().level, 1);
    ASSERT_TRUE(PlayUntil([&] { return Data().level == 2; }));
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_TRUE(Holds(SavedFeed(), Job(3).m_name));
    core->GetSound()->Update(1.0f);
    EXPECT_TRUE(Playing(L"track_game02"));
    EXPECT_FALSE(Playing(L"track_game01"));
    EXPECT_EQ(Data().placeOpen[18], 1);
    ASSERT_TRUE(LettersRead(3));
    EXPECT_EQ(letters[2].level, 2);

    // Both jobs are in the feed, the newest first.
    ASSERT_EQ(feed->Count(), 2);
    EXPECT_NE(feed->Record(0).Text().find(L"Tess"), std::wstring::npos);
    EXPECT_NE(feed->Record(0).Text().find(Job(3).m_name), std::wstring::npos);
    EXPECT_NE(feed->Record(1).Text().find(Job(0).m_name), std::wstring::npos);
    EXPECT_EQ(LogCount(qelcore::LogLevel::Error), 0u);
}

} // namespace
} // namespace tasks_world
