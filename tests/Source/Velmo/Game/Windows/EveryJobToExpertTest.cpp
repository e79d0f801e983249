// SPDX-License-Identifier: GPL-3.0-or-later
// Every job of the shipped employment centre, climbed in the catalogue's order as a player climbs the
// ladder: its card taken (the job's own Use), its shifts worked in the shift window until the tenth
// makes an expert, who then holds the job's title. Nothing of the ladder is granted by hand: a skill is
// raised by the college's courses that add to it, a course, degree, class or thing is taken at the place
// that offers it (each class through the offer's Use, the fee paid from wages), the money comes from
// shifts at the best-paid job she may hold, and the nights are the day cycle's.
#include <algorithm>
#include <cwctype>
#include <stdexcept>

#include "Article.h"
#include "Carousel.h"
#include "CollegeCourse.h"
#include "Course.h"
#include "ItemCatalogue.h"
#include "Job.h"
#include "LevelTasks.h"
#include "PersonageDayCycle.h"
#include "PlaceGoods.h"
#include "Ticket.h"
#include "TutorialPlay.h"
#include "WorkFixture.h"
#include "qelcore/StringUtil.h"

namespace work_test {
namespace {

// A skill a requirement such as "Practice150" asks for, and what a college course adds to it.
struct SSkill {
    const wchar_t* prefix;
    float CCollegeCourse::*gain;
};
constexpr SSkill kSkills[] = {{L"Charm", &CCollegeCourse::m_addCharm},
                              {L"Intelligence", &CCollegeCourse::m_addIntelligence},
                              {L"Practice", &CCollegeCourse::m_addPracticality}};

const SSkill* SkillOf(const std::wstring& requirement) {
    for (const SSkill& skill : kSkills) {
        const std::wstring prefix = skill.prefix;
        if (requirement.rfind(prefix, 0) == 0 && requirement.size() > prefix.size() &&
            std::iswdigit(requirement[prefix.size()]))
            return &skill;
    }
    return nullptr;
}

std::string Utf8(const std::wstring& s) { return qelcore::WideToUtf8(s); }

class EveryJobTest : public WorkTest {
protected:
    void SetUp() override {
        WorkTest::SetUp();
        personage = std::make_unique<CPersonage>(core.get(), nullptr);   // a new character, no job
        g_pPersonage = personage.get();
        personage->Load();   // her needs bars, as the game loads them: a sport class lengthens the day up to theirs
        // Her tutorial played to its job step, each hint closed by its OK: the first job opens the
        // showroom, pet shop and college.
        rwtest::CTutorialPlay(core.get()).PlayTo(11, *cursor);
        ASSERT_EQ(Data().tutorialStep, 11);
        // Every place's goods as its screen loads them, each place's cards in a carousel of its own.
        for (const SPlaceGoods& row : PlaceGoodsTable()) {
            SPlace& place = places.emplace_back();
            place.type = row.placeType;
            ASSERT_GT(LoadGoods(place.goods, row.goodsFile, row.makePrototype(), core.get()), 0)
                << Utf8(row.goodsFile);
            std::vector<ICardSubject*> offers;
            for (auto& item : place.goods) offers.push_back(item.get());
            place.carousel = std::make_unique<CCarousel>(core.get(), nullptr);
            place.carousel->Load(CCarousel::kOfferLayout, offers, -288.0f);
        }
        ASSERT_EQ(Place(4).goods.size(), 42u);
        // Each level opens its places as the level tasks open them on an advance.
        CLevelTasks levels(core.get());
        for (int level = 1; level < CLevelTasks::kLevels; ++level) {
            Data().level = level;
            levels.SetupNewLevel();
        }
    }
    void TearDown() override {
        places.clear();
        WorkTest::TearDown();
    }

    struct SPlace {
        int type = 0;
        std::vector<std::unique_ptr<CItem>> goods;
        std::unique_ptr<CCarousel> carousel;
    };
    SPlace& Place(int type) {
        for (SPlace& place : places)
            if (place.type == type) return place;
        throw std::runtime_error("no place of type " + std::to_string(type));
    }
    bool Held(const std::wstring& flag) const { return personage->HasFlagByName(flag) != 0; }
    // The card's state as the carousel shows it this frame.
    static int CardState(CItem& item) {
        item.CardTicket()->UpdateRequirementState(1);
        return item.CardTicket()->m_state;
    }
    // The night at home once the day is spent: the day cycle refills the day.
    void Sleep() {
        Data().dayState = CPersonage::kDayNight;
        CPersonageDayCycle cycle(*personage);
        for (int i = 0; i < 10000 && Data().dayState == CPersonage::kDayNight; ++i)
            cycle.Step(0.05f, CPersonage::kMapVisible);
        ASSERT_EQ(Data().dayState, CPersonage::kDayIdle);
    }
    void MakeTime(float hours) {
        if (Data().dayTimeLeft <= hours) Sleep();
    }
    // One shift in the shift window at the job she holds.
    void Shift() {
        MakeTime(Data().jobLossOfTime);
        StopSounds();   // a shift's sounds end before the next click
        working->WorkShift();
        DeleteMessageBoxes();
        ++shiftsWorked;
    }
    // Shifts at the best-paid job whose card she may take until the money is there.
    void Earn(int money) {
        CJob* best = nullptr;
        for (auto& item : Place(4).goods) {
            auto& job = static_cast<CJob&>(*item);
            const int state = CardState(job);
            if ((state == CTicket::kAvailable || state == CTicket::kOwned) &&
                Data().placeOpen[job.m_placeType] && (!best || job.m_wage > best->m_wage))
                best = &job;
        }
        ASSERT_NE(best, nullptr);
        if (Data().currentJob != best->m_itemId) {
            ASSERT_EQ(best->Use(), 1);
        }
        DeleteMessageBoxes();
        for (int i = 0; i < 1000 && Data().money < money; ++i) Shift();
        ASSERT_GE(Data().money, money);
    }
    // The offer of an open place that grants the flag.
    CItem* OfferOf(const std::wstring& flag) {
        for (SPlace& place : places) {
            if (place.type == 4 || !Data().placeOpen[place.type]) continue;
            for (auto& item : place.goods)
                if (item->m_satisfiedReq == flag) return item.get();
        }
        return nullptr;
    }
    // The requirement as a player meets it; an expert title only comes from the jobs before.
    void Reach(const std::wstring& requirement) {
        SCOPED_TRACE(Utf8(requirement));
        if (Held(requirement)) return;
        ASSERT_NE(requirement.rfind(L"Expert", 0), 0u) << "an earlier job gives it";
        if (const SSkill* skill = SkillOf(requirement)) {
            // The college course she may take that adds most to the skill, one after another; a course
            // that asks for more of the same skill waits.
            for (int i = 0; i < 30 && !Held(requirement); ++i) {
                CCollegeCourse* best = nullptr;
                for (auto& item : Place(9).goods) {
                    auto* course = static_cast<CCollegeCourse*>(item.get());
                    const bool waits = std::any_of(course->m_requirements.begin(), course->m_requirements.end(),
                        [&](const std::wstring& r) { return SkillOf(r) == skill && !Held(r); });
                    if (!Held(course->m_satisfiedReq) && !waits && course->*skill->gain > 0.0f &&
                        (!best || course->*skill->gain > best->*skill->gain))
                        best = course;
                }
                ASSERT_NE(best, nullptr) << "a course left that adds to the skill";
                Reach(best->m_satisfiedReq);
                if (HasFatalFailure()) return;
            }
            ASSERT_TRUE(Held(requirement));
            return;
        }
        CItem* offer = OfferOf(requirement);
        ASSERT_NE(offer, nullptr) << "an open place offers it";
        for (const std::wstring& req : offer->m_requirements) {
            Reach(req);
            if (HasFatalFailure()) return;
        }
        ASSERT_EQ(CardState(*offer), CTicket::kAvailable);
        if (auto* article = dynamic_cast<CArticle*>(offer); article && Data().money < article->Cost())
            Earn(article->Cost());
        if (auto* course = dynamic_cast<CCourse*>(offer)) {
            for (int i = 0; i < course->m_numOfClasses; ++i) {
                MakeTime(10.0f);
                CardState(*offer);
                ASSERT_EQ(offer->Use(), 1) << "class " << i + 1;
                DeleteMessageBoxes();
            }
        } else {
            ASSERT_EQ(offer->Use(), 1);
            DeleteMessageBoxes();
        }
        ASSERT_TRUE(Held(requirement));
    }

    std::vector<SPlace> places;
    int shiftsWorked = 0;
};

TEST_F(EveryJobTest, EachJobIsTakenAndWorkedToExpertAndItsTitleIsHeld) {
    int experts = 0;
    for (auto& item : Place(4).goods) {
        auto& job = static_cast<CJob&>(*item);
        SCOPED_TRACE(Utf8(job.m_satisfiedReq));
        ASSERT_FALSE(Held(job.m_satisfiedReq));
        for (const std::wstring& req : job.m_requirements) {
            Reach(req);
            if (HasFatalFailure()) return;
        }
        ASSERT_EQ(CardState(job), CTicket::kAvailable) << "every requirement is met";
        ASSERT_EQ(job.Use(), 1) << "the job's place is open";
        DeleteMessageBoxes();
        ASSERT_EQ(Data().currentJob, job.m_itemId);

        const int money = Data().money;
        int shifts = 0;
        while (Experience() < 100.0f && shifts < 20) {
            Shift();
            ++shifts;
        }
        EXPECT_EQ(shifts, 10);
        EXPECT_EQ(Data().money - money, 10 * job.m_wage) << "ten shifts at the plain wage";
        EXPECT_TRUE(Held(job.m_satisfiedReq)) << "the expert holds the job's title";
        ++experts;
        EXPECT_EQ(Held(L"SubTaskStayProfyAtLeastIn20Jobs"), experts >= 20) << experts;
    }
    EXPECT_EQ(experts, 42);
    // What the ladder cost a player: every shift of it, the earning ones too.
    RecordProperty("shifts", shiftsWorked);
}

} // namespace
} // namespace work_test
