// SPDX-License-Identifier: GPL-3.0-or-later
// Every job of the shipped employment centre, climbed in the catalogue's order as a player climbs the
// ladder: its card taken (the job's own Use), its shifts worked in the shift window until the tenth
// makes an expert, who then holds the job's title. The titles a job asks for are only earned here, by
// the jobs before it; what courses, classes, shops and skills give is granted the way they grant it.
#include <cwctype>

#include "Carousel.h"
#include "ItemCatalogue.h"
#include "Job.h"
#include "LevelTasks.h"
#include "PersonageDayCycle.h"
#include "SkillFlags.h"
#include "Ticket.h"
#include "WorkFixture.h"
#include "qelcore/StringUtil.h"

namespace work_test {
namespace {

class EveryJobTest : public WorkTest {
protected:
    void SetUp() override {
        WorkTest::SetUp();
        personage = std::make_unique<CPersonage>(core.get(), nullptr);   // a new character, no job
        g_pPersonage = personage.get();
        CPersonageFields(Data()).OpenAllGates();
        Data().tutorialStep = 11;   // the tutorial's job step: the first job opens the showroom, pet shop and college
        ASSERT_EQ(LoadGoods(jobs, L"Data\\Velmo\\XMLs\\Stuff\\EmploymentCenter.xml", std::make_unique<CJob>(),
                            core.get()),
                  42);
        std::vector<ICardSubject*> offers;
        for (auto& job : jobs) offers.push_back(job.get());
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
        carousel->Load(L"Data\\Velmo\\XMLs\\Ticket.xml", offers, -288.0f);
        // Each level opens its places as the level tasks open them on an advance.
        CLevelTasks levels(core.get());
        for (int level = 1; level < CLevelTasks::kLevels; ++level) {
            Data().level = level;
            levels.SetupNewLevel();
        }
    }
    void TearDown() override {
        carousel.reset();
        jobs.clear();
        WorkTest::TearDown();
    }
    // A skill threshold is reached as a course's last class reaches it: the skill, then the skill flags.
    void Grant(const std::wstring& requirement) {
        for (auto [prefix, skill] : {std::pair<std::wstring, float*>{L"Charm", &Data().charm},
                                     {L"Intelligence", &Data().intelligence}, {L"Practice", &Data().practicality}}) {
            if (requirement.rfind(prefix, 0) == 0 && requirement.size() > prefix.size() &&
                std::iswdigit(requirement[prefix.size()])) {
                *skill = std::max(*skill, std::stof(requirement.substr(prefix.size())));
                UpdateSkillFlags();
                return;
            }
        }
        personage->SetFlagByName(requirement);   // a course's, a class's or a thing's flag
    }
    // The night at home once the day is spent: the day cycle refills the day.
    void Sleep() {
        Data().dayState = CPersonage::kDayNight;
        CPersonageDayCycle cycle(*personage);
        for (int i = 0; i < 10000 && Data().dayState == CPersonage::kDayNight; ++i)
            cycle.Step(0.05f, CPersonage::kMapVisible);
        ASSERT_EQ(Data().dayState, CPersonage::kDayIdle);
    }

    std::vector<std::unique_ptr<CItem>> jobs;
    std::unique_ptr<CCarousel> carousel;
};

TEST_F(EveryJobTest, EachJobIsTakenAndWorkedToExpertAndItsTitleIsHeld) {
    int experts = 0;
    for (auto& item : jobs) {
        auto& job = static_cast<CJob&>(*item);
        SCOPED_TRACE(qelcore::WideToUtf8(job.m_satisfiedReq));
        ASSERT_FALSE(personage->HasFlagByName(job.m_satisfiedReq));
        for (const std::wstring& req : job.m_requirements) {
            if (req.rfind(L"Expert", 0) == 0)
                EXPECT_TRUE(personage->HasFlagByName(req)) << qelcore::WideToUtf8(req) << ": an earlier job gives it";
            else
                Grant(req);
        }
        ASSERT_NE(job.CardTicket(), nullptr);
        job.CardTicket()->UpdateRequirementState(1);
        ASSERT_EQ(job.CardTicket()->m_state, CTicket::kAvailable) << "every requirement is met";
        ASSERT_EQ(job.Use(), 1) << "the job's place is open";
        DeleteMessageBoxes();
        ASSERT_EQ(Data().currentJob, job.m_itemId);

        const int money = Data().money;
        int shifts = 0;
        while (Experience() < 100.0f && shifts < 20) {
            if (Data().dayTimeLeft <= job.m_lossOfTime) Sleep();
            StopSounds();   // a shift's sounds end before the next click
            working->WorkShift();
            ++shifts;
        }
        DeleteMessageBoxes();
        EXPECT_EQ(shifts, 10);
        EXPECT_EQ(Data().money - money, 10 * job.m_wage) << "ten shifts at the plain wage";
        EXPECT_TRUE(personage->HasFlagByName(job.m_satisfiedReq)) << "the expert holds the job's title";
        ++experts;
        EXPECT_EQ(personage->HasFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs"), experts >= 20) << experts;
    }
    EXPECT_EQ(experts, 42);
}

} // namespace
} // namespace work_test
