// SPDX-License-Identifier: GPL-3.0-or-later
// Every level task, career card, career ending and job trophy can be met by a player with the shipped
// data: a job, course, class or thing that grants the name, a skill the courses and clothes can raise
// that far, a count a player can reach by repeating an offer, or a sum the wages can pay. The check
// prints how each one is met and names every one that nothing shipped can meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BuildingTypes.h"
#include "CareerCardTables.h"
#include "MapEndings.h"
#include "Personage.h"
#include "PersonageData.h"
#include "RequirementNames.h"
#include "ShippedCatalogues.h"
#include "qelcore/StringUtil.h"

namespace {

using rwtest::SShippedOffer;

// Converts a wide string to UTF-8 so that it can be streamed to std::cout and into gtest failure
// messages.
std::string Narrow(const std::wstring& s) { return qelcore::WideToUtf8(s); }

// Builds the text used as a "how" answer: the catalogue file, a space, then the offer's name, such
// as "College.xml" followed by the course name.
std::wstring Describe(const SShippedOffer& o) { return o.catalogue + L" " + o.name; }

// The skill thresholds of the requirement table: "Charm250" -> skill 0, 250.
bool SkillThreshold(const std::wstring& name, int& skill, int& value)
{
    // The index of the matched prefix becomes the skill number, so the order here must match
    // m_skills: 0 charm, 1 intelligence, 2 practice. Tracing "Intelligence650": "Charm" fails,
    // "Intelligence" matches, the rest "650" is all digits, so skill 1 and value 650. Requiring a
    // longer name and only digits after the prefix keeps a bare "Charm" or a name like "CharmX"
    // out, so std::stoi only ever sees digits.
    const wchar_t* const prefixes[] = {L"Charm", L"Intelligence", L"Practice"};
    for (int s = 0; s < 3; ++s) {
        const std::wstring p = prefixes[s];
        if (name.size() > p.size() && name.compare(0, p.size(), p) == 0 &&
            std::all_of(name.begin() + static_cast<long>(p.size()), name.end(), iswdigit)) {
            skill = s;
            value = std::stoi(name.substr(p.size()));
            return true;
        }
    }
    // No prefix matched, and skill and value are left as the caller set them.
    return false;
}

// What the new character's record says of the days: the day's length and the days each level allows.
struct SCalendar {
    // Copied from the new character's record; DayPay divides it by a job's hours to count shifts.
    float dayLength = 0.0f;
    // One entry per level, in level order.
    std::vector<int> daysAllowed;
    // Sums the allowed days over every level, for example {3, 4, 5} gives 12, and is the span over
    // which wages are counted.
    int TotalDays() const
    {
        int total = 0;
        for (int d : daysAllowed) total += d;
        return total;
    }
};

// Builds a throwaway character with null arguments only to read the defaults in its data record.
// The values are copied into the calendar because the character is destroyed when this returns.
SCalendar NewGameCalendar()
{
    auto personage = std::make_unique<CPersonage>(nullptr, nullptr);
    const SPersonageData& d = personage->Data();
    SCalendar c;
    c.dayLength = d.dayLength;
    c.daysAllowed.assign(std::begin(d.levelDaysAllowed), std::end(d.levelDaysAllowed));
    return c;
}

// What a player can come to hold, grown to a fixed point from an empty start.
class CPlayerReach {
public:
    // Grows what a player can hold to a fixed point. Each pass recomputes skills, then grants the
    // name of every available offer that sets one, then every game rule that answers. Hold reports
    // true only for a name not yet held, so the loop stops after a pass that adds nothing. It
    // always ends because names are never removed and there are finitely many. AddGameRules must
    // run first, or the rules loop would see nothing.
    CPlayerReach(const rwtest::CShippedCatalogues& shipped, const SCalendar& calendar)
        : m_shipped(shipped), m_calendar(calendar)
    {
        AddGameRules();
        for (bool grew = true; grew;) {
            grew = false;
            // Skills are recomputed before offers are tried, because Available checks names like
            // "Charm250" through How, which reads m_skills.
            UpdateSkills();
            for (const SShippedOffer& o : m_shipped.Offers())
                if (!o.satisfiedReq.empty() && Available(o))
                    grew |= Hold(o.satisfiedReq, (o.catalogue == L"EmploymentCenter.xml" ? L"ten shifts at " : L"") +
                                                     Describe(o));
            // Rules run after the offers of the same pass, so a rule can already use a name an
            // offer granted in this pass. Each rule is asked again every pass, since its answer
            // can change as more becomes available.
            for (const auto& [name, rule] : m_rules) {
                const std::wstring how = rule();
                if (!how.empty()) grew |= Hold(name, how);
            }
        }
    }

    // How a player comes to hold the name; empty when nothing shipped can give it.
    std::wstring How(const std::wstring& name) const
    {
        // Held names come first and keep the first way found. Skill thresholds are never stored;
        // they are answered from the current skills. For example, with m_skills[0] at 300,
        // "Charm250" gives "skill up to 300 by courses and clothes".
        if (auto it = m_held.find(name); it != m_held.end()) return it->second;
        int skill = 0, value = 0;
        if (SkillThreshold(name, skill, value) && m_skills[skill] >= static_cast<float>(value))
            return L"skill up to " + std::to_wstring(static_cast<int>(m_skills[skill])) + L" by courses and clothes";
        return L"";
    }
    bool Holds(const std::wstring& name) const { return !How(name).empty(); }

    // The jobs a player can take, with every requirement met and a place on the map.
    std::vector<const SShippedOffer*> Jobs() const
    {
        // Uses Available, so a job must have every requirement held, a cost within reach, and a
        // place name that GetBuildingType knows (not -1).
        std::vector<const SShippedOffer*> jobs;
        for (const SShippedOffer* job : m_shipped.In(L"EmploymentCenter.xml"))
            if (Available(*job)) jobs.push_back(job);
        return jobs;
    }
    // The most a day of shifts can pay at one job, an expert's wage and as many shifts as the day holds.
    static int DayPay(const SShippedOffer& job, float dayLength)
    {
        const int wage = job.Int(L"Wage");
        const float hours = job.Float(L"LossOfTime");
        const int shifts = hours > 0.0f ? static_cast<int>(dayLength / hours) : 0;
        return (wage + wage / 5) * shifts;
    }
    int BestDayPay() const
    {
        // Starts at 0, so it stays 0 when no job can be taken, and the money checks then fail.
        int best = 0;
        for (const SShippedOffer* job : Jobs()) best = std::max(best, DayPay(*job, m_calendar.dayLength));
        return best;
    }
    // The most the wages can pay over every day the levels allow.
    long long Earnable() const { return static_cast<long long>(BestDayPay()) * m_calendar.TotalDays(); }
    float Skill(int s) const { return m_skills[s]; }

private:
    // An offer is available when every requirement is held, its positive Cost does not exceed all
    // the wages earnable so far, and, for a job only, its place exists on the map. Cost is
    // compared with a lifetime of wages, not with a running balance, so two dear purchases are
    // never weighed against each other.
    bool Available(const SShippedOffer& o) const
    {
        for (const std::wstring& r : o.requirements)
            if (!Holds(r)) return false;
        if (o.Int(L"Cost") > 0 && o.Int(L"Cost") > EarnableSoFar()) return false;
        if (o.catalogue == L"EmploymentCenter.xml") return GetBuildingType(o.Text(L"PlaceName")) != -1;
        return true;
    }
    // Repeats the job test of Jobs but leaves out the Cost check. Calling Jobs here would call
    // Available, which calls back into this method, and that would never end. Jobs carry no cost
    // check of their own here.
    long long EarnableSoFar() const
    {
        int best = 0;
        for (const SShippedOffer* job : m_shipped.In(L"EmploymentCenter.xml")) {
            bool met = GetBuildingType(job->Text(L"PlaceName")) != -1;
            for (const std::wstring& r : job->requirements) met = met && Holds(r);
            if (met) best = std::max(best, DayPay(*job, m_calendar.dayLength));
        }
        return static_cast<long long>(best) * m_calendar.TotalDays();
    }
    // emplace leaves an existing entry alone, so the first way found is kept. The return value is
    // true only for a new name, which is what ends the growth loop.
    bool Hold(const std::wstring& name, const std::wstring& how)
    {
        return m_held.emplace(name, how).second;
    }
    // Courses raise skills once each; worn clothes add their charm, the best piece of each part.
    void UpdateSkills()
    {
        float gains[3] = {};
        for (const SShippedOffer* c : m_shipped.In(L"College.xml")) {
            if (!Available(*c)) continue;
            gains[0] += c->Float(L"AddCharm");
            gains[1] += c->Float(L"AddIntelligence");
            gains[2] += c->Float(L"AddPracticality");
        }
        float bestDress = 0.0f;
        for (const wchar_t* gender : {L"Male", L"Female"}) {
            std::map<std::wstring, float> bestPiece;
            for (const SShippedOffer& o : m_shipped.Offers()) {
                const std::wstring prefix = std::wstring(L"ClothesStoreStuff/") + gender;
                if (o.catalogue.compare(0, prefix.size(), prefix) != 0 || !Available(o)) continue;
                // Each catalogue under the gender's folder counts as one part. operator[] starts a
                // part at 0, so a piece with negative charm adds nothing.
                bestPiece[o.catalogue] = std::max(bestPiece[o.catalogue], o.Float(L"Charm"));
            }
            float dress = 0.0f;
            for (const auto& [part, charm] : bestPiece) dress += charm;
            bestDress = std::max(bestDress, dress);
        }
        m_skills[0] = gains[0] + bestDress;
        m_skills[1] = gains[1];
        m_skills[2] = gains[2];
    }

    // An offer of the catalogue that the player can buy and that passes the test.
    std::wstring Offer(const std::wstring& catalogue, const std::function<bool(const SShippedOffer&)>& test = {}) const
    {
        for (const SShippedOffer& o : m_shipped.Offers())
            if ((o.catalogue == catalogue || (catalogue.back() == L'/' && o.catalogue.rfind(catalogue, 0) == 0)) &&
                Available(o) && (!test || test(o)))
                return Describe(o);
        return L"";
    }
    std::wstring Repeated(const std::wstring& how, int times) const
    {
        // The count only goes into the text and takes for granted that the offer can be bought
        // again. An empty answer stays empty, so a missing offer never reads as met.
        return how.empty() ? L"" : how + L", " + std::to_wstring(times) + L" times";
    }
    std::wstring JobWith(const std::function<bool(const SShippedOffer&)>& test, const std::wstring& what) const
    {
        // Takes the first job, in Jobs order, that passes the test, and names the condition in
        // brackets.
        for (const SShippedOffer* job : Jobs())
            if (test(*job)) return L"taking " + Describe(*job) + L" (" + what + L")";
        return L"";
    }

    // The names the game's own code sets when a player acts: the figures are those its code tests.
    void AddGameRules()
    {
        auto rule = [this](const wchar_t* name, std::function<std::wstring()> how) { m_rules.emplace(name, how); };
        // byId and has build offer predicates: one matches an item id, the other matches an offer
        // that has a key.
        auto byId = [](int id) { return [id](const SShippedOffer& o) { return o.itemId == id; }; };
        auto has = [](const wchar_t* key) { return [key](const SShippedOffer& o) { return o.Has(key); }; };
        rule(L"SubTaskGetJob", [this] { return JobWith([](const SShippedOffer&) { return true; }, L"any job"); });
        const std::pair<const wchar_t*, int> wages[] = {
            {L"SubTaskJobWith12BucksWage", 12}, {L"SubTaskJobWith14BucksWage", 14}, {L"SubTaskJobWith16BucksWage", 16},
            {L"SubTaskJobWith17BucksWage", 17}, {L"SubTaskJobWith33BucksWage", 33}, {L"SubTaskJobWith46BucksWage", 46},
            {L"WageAbove100", 100}, {L"SubTaskJobWith122BucksWage", 122}, {L"WageAbove200", 200}};
        // wage is copied into the lambda because the wages array is local to this method and is
        // gone by the time the rule runs.
        for (const auto& [name, wage] : wages)
            rule(name, [this, wage = wage] {
                return JobWith([wage](const SShippedOffer& j) { return j.Int(L"Wage") >= wage; },
                               L"wage " + std::to_wstring(wage) + L" or more");
            });
        rule(L"SubTaskGetTestPilotJob", [this, byId] { return JobWith(byId(40), L"the test pilot's id"); });
        rule(L"SubTaskStayProfyActorLeadRole", [this, byId] { return JobWith(byId(2), L"the lead role's id"); });
        // Counts distinct item ids from 0 to 99 among the jobs a player can take, and needs at
        // least 20 of them.
        rule(L"SubTaskStayProfyAtLeastIn20Jobs", [this] {
            std::set<int> ids;
            for (const SShippedOffer* job : Jobs())
                if (job->itemId >= 0 && job->itemId < 100) ids.insert(job->itemId);
            return ids.size() >= 20 ? L"ten shifts at each of " + std::to_wstring(ids.size()) + L" jobs a player can take"
                                    : L"";
        });
        // Always met, since it needs nothing but time.
        rule(L"LiveInTownAbove5Days", [] { return std::wstring(L"five nights in town"); });
        rule(L"SubTaskOpenDeposit", [this, has] { return Offer(L"RichBank.xml", has(L"Deposit")); });
        rule(L"SubTaskGetLoanForByAppartmentInHotel", [this, has] { return Offer(L"RichBank.xml", has(L"Loan")); });
        rule(L"HaveNotLoans", [this, has] { return Offer(L"RichBank.xml", has(L"Repay")); });
        // The deposit that earns the flag: a hundred thousand.
        rule(L"OneMillionDollars", [this, has] {
            const std::wstring deposit = Offer(L"RichBank.xml", has(L"Deposit"));
            const int perDay = BestDayPay();
            if (deposit.empty() || perDay <= 0 || Earnable() < 100000) return std::wstring();
            return deposit + L" filled with wages up to 100000";
        });
        rule(L"SubTaskWatchMovieInCinema", [this] { return Offer(L"FilmStudio.xml"); });
        rule(L"SubTaskBuyClothes", [this] { return Offer(L"ClothesStoreStuff/"); });
        rule(L"SubTaskSpentToClothes300", [this] { return Repeated(Offer(L"ClothesStoreStuff/"), 300); });
        rule(L"SubTaskSpendToFood30", [this] { return Repeated(Offer(L"FastFood.xml"), 30); });
        rule(L"SubTaskEatAtRestaurant", [this] { return Offer(L"Restaurant.xml"); });
        rule(L"SubTaskCompleteAnySportCourse", [this] { return Offer(L"Stadium.xml"); });
        rule(L"SubTaskCompleteDanceClasses", [this, byId] { return Offer(L"Stadium.xml", byId(2)); });
        rule(L"SubTaskCompleteYogaCourse", [this, byId] { return Offer(L"Stadium.xml", byId(4)); });
        rule(L"SubTaskVisitAquapark", [this] { return Offer(L"Aquapark.xml"); });
        rule(L"SubTaskVisitDolphinarium", [this] { return Offer(L"Dolphinarium.xml"); });
        rule(L"SubTaskPurchaseFridge", [this] {
            return Offer(L"ElectronicsStore.xml", [](const SShippedOffer& o) { return o.Int(L"GroupID") == 44; });
        });
        rule(L"TV", [this] {
            return Offer(L"ElectronicsStore.xml", [](const SShippedOffer& o) { return o.Int(L"GroupID") == 26; });
        });
        rule(L"SubTaskBuyThreeUnitsOfHouseholdAppliances", [this] { return Repeated(Offer(L"ElectronicsStore.xml"), 3); });
        rule(L"SubTaskComplete3CollegeCourses", [this] {
            int n = 0;
            for (const SShippedOffer* c : m_shipped.In(L"College.xml")) n += Available(*c) ? 1 : 0;
            return n >= 3 ? std::to_wstring(n) + L" college courses a player can take" : L"";
        });
        rule(L"SubTaskCompleteAnimalTrainerCourse", [this, byId] { return Offer(L"College.xml", byId(5)); });
        rule(L"SubTaskCompleteUniversityCourse", [this] { return Offer(L"University.xml"); });
        rule(L"SubTaskGetArtDegree", [this, byId] { return Offer(L"University.xml", byId(1)); });
        rule(L"SubTaskGetDoctoralThesis", [this, byId] { return Offer(L"University.xml", byId(4)); });
        rule(L"SubTaskGetSportDegree", [this, byId] { return Offer(L"University.xml", byId(6)); });
        rule(L"SubTaskWatchCircusProgram", [this] { return Offer(L"Circus.xml"); });
        rule(L"TwoCircusTickets", [this] { return Repeated(Offer(L"Circus.xml"), 2); });
        rule(L"TwoGalleryTickets", [this] { return Repeated(Offer(L"ArtGallery.xml"), 2); });
        rule(L"SubTaskBuyAnyHomePet", [this] { return Offer(L"PetStore.xml"); });
        rule(L"SubTaskBuyAnyVehicle", [this] { return Offer(L"VehicleStore.xml"); });
        rule(L"SubTaskBuyFastestCar", [this] {
            return Offer(L"VehicleStore.xml", [](const SShippedOffer& o) { return o.Float(L"Speed") >= 80.0f; });
        });
        rule(L"SubTaskBuyJewel", [this] { return Offer(L"JewelryStore.xml"); });
        rule(L"SubTaskBuyMostExpensiveJewel", [this, byId] { return Offer(L"JewelryStore.xml", byId(7)); });
        rule(L"SubTaskVisitNightClub", [this] { return Offer(L"NightClub.xml"); });
        rule(L"TenNightClubVisits", [this] { return Repeated(Offer(L"NightClub.xml"), 10); });
        rule(L"SubTaskBuyAirplane", [this] {
            return Offer(L"FlyingClub.xml", [](const SShippedOffer& o) { return o.itemId >= 3 && o.itemId <= 5; });
        });
        rule(L"SubTaskBuyYacht", [this, byId] { return Offer(L"YachtClub.xml", byId(3)); });
        rule(L"FiveWalksOnLiner", [this] {
            return Repeated(Offer(L"Liner.xml", [](const SShippedOffer& o) { return !o.Has(L"OutIntoSea"); }), 5);
        });
        rule(L"TenSail", [this, has] { return Repeated(Offer(L"Liner.xml", has(L"OutIntoSea")), 5); });
        rule(L"SubTaskTakeTenSeaEscape", [this, has] { return Repeated(Offer(L"Liner.xml", has(L"OutIntoSea")), 10); });
    }

    // A reference, so the catalogues must outlive this object. The suite creates them first and
    // deletes them last.
    const rwtest::CShippedCatalogues& m_shipped;
    SCalendar m_calendar;
    // Maps a name to the first way found to hold it; it only ever grows.
    std::map<std::wstring, std::wstring> m_held;
    std::map<std::wstring, std::function<std::wstring()>> m_rules;
    // Indexed as in SkillThreshold: 0 charm, 1 intelligence, 2 practice.
    float m_skills[3] = {};
};

struct SGoal {
    std::string what;        // "level 3", "career card 7", "trophy 15"
    std::wstring how;        // empty: nothing shipped meets it
};

// The reach is built once for the whole suite and shared, since its fixed point runs over every
// shipped catalogue.
class ReachableGoals : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_shipped = new rwtest::CShippedCatalogues;
        // Depends on s_shipped already existing, which is why TearDownTestSuite deletes s_reach
        // before s_shipped.
        s_reach = new CPlayerReach(*s_shipped, NewGameCalendar());
    }
    static void TearDownTestSuite()
    {
        delete s_reach;
        delete s_shipped;
        s_reach = nullptr;
        s_shipped = nullptr;
    }
    // Prints how each goal is met and fails naming each one that is not.
    static void Expect(const std::vector<SGoal>& goals)
    {
        for (const SGoal& g : goals) {
            std::cout << g.what << ": " << (g.how.empty() ? "NOTHING SHIPPED MEETS IT" : Narrow(g.how)) << "\n";
            EXPECT_FALSE(g.how.empty()) << g.what << " cannot be met by a player with the shipped data";
        }
    }
    // Needs every name to be held. The first missing name gives an empty answer; otherwise the
    // ways are joined with "; ".
    static std::wstring HowAll(const std::vector<std::wstring>& names)
    {
        std::wstring how;
        for (const std::wstring& n : names) {
            if (!s_reach->Holds(n)) return L"";
            how += (how.empty() ? L"" : L"; ") + n + L" by " + s_reach->How(n);
        }
        return how;
    }
    static rwtest::CShippedCatalogues* s_shipped;
    static CPlayerReach* s_reach;
};
rwtest::CShippedCatalogues* ReachableGoals::s_shipped = nullptr;
CPlayerReach* ReachableGoals::s_reach = nullptr;

TEST_F(ReachableGoals, TheCataloguesLoadAndEveryRequirementTheyNameIsInTheTable)
{
    // The streamed message is built only when the check fails, so front() is read only when
    // Errors() is not empty.
    EXPECT_TRUE(s_shipped->Errors().empty()) << s_shipped->Errors().front();
    // 42 jobs, to match the 42 expert titles with ids 101 to 142 checked below.
    EXPECT_EQ(s_shipped->In(L"EmploymentCenter.xml").size(), 42u);
    // The names must be loaded before GetRequirementId, which answers 0 for a name it does not
    // know.
    CRequirementNames::InitRequirementNames();
    for (const SShippedOffer& o : s_shipped->Offers())
        for (const std::wstring& r : o.requirements)
            EXPECT_NE(CRequirementNames::GetRequirementId(r), 0) << Narrow(Describe(o)) << " requires " << Narrow(r);
}

TEST_F(ReachableGoals, EveryTaskOfEveryLevelCanBeMet)
{
    const auto levels = rwtest::ShippedLevelTasks();
    // 21 levels, numbered 0 to 20 in the goal text.
    ASSERT_EQ(levels.size(), 21u);
    std::vector<SGoal> goals;
    for (size_t level = 0; level < levels.size(); ++level)
        for (const std::wstring& task : levels[level])
            goals.push_back({"level " + std::to_string(level) + " task " + Narrow(task), s_reach->How(task)});
    Expect(goals);
}

TEST_F(ReachableGoals, EveryExpertTitleHasAJobThatAPlayerCanClimbTo)
{
    std::vector<SGoal> goals;
    // Ids 101 to 142 are the expert titles; each must be granted by exactly one shipped job.
    for (const SRequirementName& r : g_RequirementTable)
        if (r.id >= 101 && r.id <= 142) {
            const auto jobs = s_shipped->Granting(r.name);
            EXPECT_EQ(jobs.size(), 1u) << Narrow(r.name) << ": one job per expert title";
            goals.push_back({"title " + Narrow(r.name), s_reach->How(r.name)});
        }
    EXPECT_EQ(goals.size(), 42u);
    Expect(goals);
}

TEST_F(ReachableGoals, EveryCareerCardAndEveryCareerEndingCanBeReached)
{
    // Fills g_careerCardJobs, which is read below.
    FillCareerCardTables();
    std::vector<SGoal> goals;
    for (const auto& [index, job] : g_careerCardJobs)
        goals.push_back({"career card " + std::to_string(index) + " " + Narrow(job), s_reach->How(job)});
    // An ending counts as met only if every expert job of its branch can be held; the third job
    // names it in the output.
    for (const SCareerBranch& branch : CMapEndings::Branches())
        goals.push_back({"career ending " + std::to_string(static_cast<int>(branch.career)) + " (" +
                             Narrow(branch.expertJobs[2]) + ")",
                         HowAll({branch.expertJobs.begin(), branch.expertJobs.end()})});
    // Career cards and endings together must total 20.
    EXPECT_EQ(goals.size(), 20u);
    Expect(goals);
}

// The trophies that jobs, wages, skills and careers earn, with the figures their code tests.
TEST_F(ReachableGoals, TheTrophiesOfWorkSkillsAndCareersCanBeWon)
{
    std::vector<std::wstring> allCareers;
    std::wstring oneBranch;
    for (const SCareerBranch& branch : CMapEndings::Branches()) {
        allCareers.insert(allCareers.end(), branch.expertJobs.begin(), branch.expertJobs.end());
        // Tries each branch until one can be fully held, because oneBranch stays empty while a
        // branch fails.
        if (oneBranch.empty()) oneBranch = HowAll({branch.expertJobs.begin(), branch.expertJobs.end()});
        // any branch will do
    }
    FillCareerCardTables();
    std::wstring anyCard;
    for (const auto& [index, job] : g_careerCardJobs)
        if (anyCard.empty() && s_reach->Holds(job)) anyCard = job + L" by " + s_reach->How(job);
    std::set<int> expertIds;
    // Distinct item ids among the jobs a player can take.
    for (const SShippedOffer* job : s_reach->Jobs()) expertIds.insert(job->itemId);
    std::wstring master;
    for (int s = 0; s < 3; ++s)
        if (master.empty() && s_reach->Skill(s) >= 1000.0f) master = L"a skill of " + std::to_wstring(s_reach->Skill(s));
    const long long earnable = s_reach->Earnable();
    const int perDay = s_reach->BestDayPay();
    // Rounds up: a day's pay of 275 needs (100000 + 274) / 275 = 364 days. With no pay it prints
    // -1.
    std::cout << "the best day of expert shifts pays " << perDay << ": 100000 in "
              << (perDay > 0 ? (100000 + perDay - 1) / perDay : -1) << " days\n";
    // Trophies 1 and 26 both need every career's expert jobs. The work money check needs 10000 in
    // lifetime wages.
    Expect({
        {"trophy 1 (every career ended)", HowAll(allCareers)},
        {"trophy 2 (a branch's three cards)", oneBranch},
        {"trophy 11 and the work money trophy (10000 earned)",
         earnable >= 10000 ? L"wages of up to " + std::to_wstring(earnable) : L""},
        {"trophy 15 (ten expert jobs)",
         expertIds.size() >= 10 ? std::to_wstring(expertIds.size()) + L" jobs a player can master" : L""},
        {"trophy 22 (a skill of 1000)", master},
        {"trophy 25 (a career card reached)", anyCard},
        {"trophy 26 (five branches finished)", HowAll(allCareers)},
    });
}

} // namespace
