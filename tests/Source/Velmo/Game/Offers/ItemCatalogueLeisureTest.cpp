// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogues of the visits and courses: clean loads into their
// kinds, ids inside the class tables, the items whose ids the code singles out.
#include <algorithm>
#include <functional>
#include <map>

#include "ItemCatalogue.h"
#include "ItemHints.h"
#include "LeisureFixture.h"
#include "LinerCruise.h"
#include "Movie.h"
#include "NightAdventure.h"
#include "SportClass.h"
#include "UniversityCourse.h"

namespace {

using kinds3_test::VisitsTest;

// One shipped catalogue: the file stem under the Stuff directory, a factory for the prototype
// LoadGoods reads into, and whether its items are courses that must carry a completion key.
struct SCatalogue {
    const wchar_t* file;
    // This is a factory rather than an instance because each load gives a fresh unique_ptr to
    // LoadGoods, and the test builds another one just to ask which Kind every loaded item must
    // have.
    std::function<std::unique_ptr<CItem>()> prototype;
    bool course;
};

// Order matters: CourseKeysAndSpecialIds picks entries by index, with 0 the liner, 3 the stadium
// and 4 the university.
const SCatalogue kCatalogues[] = {
    {L"Liner", [] { return std::make_unique<CLinerCruise>(); }, false},
    {L"FilmStudio", [] { return std::make_unique<CMovie>(); }, false},
    {L"NightClub", [] { return std::make_unique<CNightAdventure>(); }, false},
    {L"Stadium", [] { return std::make_unique<CSportClass>(); }, true},
    {L"University", [] { return std::make_unique<CUniversityCourse>(); }, true},
};

class VisitCatalogueTest : public VisitsTest {
protected:
    // The path is the Stuff directory plus the stem plus ".xml", so "Stadium" reads
    // Data\Velmo\XMLs\Stuff\Stadium.xml. The count LoadGoods returns is dropped and only the
    // vector is returned.
    std::vector<std::unique_ptr<CItem>> Load(const SCatalogue& c) {
        std::vector<std::unique_ptr<CItem>> goods;
        LoadGoods(goods, std::wstring(L"Data\\Velmo\\XMLs\\Stuff\\") + c.file + L".xml", c.prototype(), core.get());
        return goods;
    }
};

TEST_F(VisitCatalogueTest, EveryCatalogueLoadsCleanlyIntoItsKind) {
    for (const SCatalogue& c : kCatalogues) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.file));
        // Both counts are taken before the load, so only messages logged while this catalogue
        // loads can change them; one error or warning fails it.
        const size_t errors = LogCount(qelcore::LogLevel::Error, L"");
        const size_t warnings = LogCount(qelcore::LogLevel::Warning, L"");
        const auto goods = Load(c);
        EXPECT_GE(goods.size(), 4u);
        EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L""), errors);
        EXPECT_EQ(LogCount(qelcore::LogLevel::Warning, L""), warnings);
        const int kind = c.prototype()->Kind();
        std::vector<int> ids;
        for (const auto& item : goods) {
            SCOPED_TRACE(item->m_itemId);
            EXPECT_EQ(item->Kind(), kind);
            EXPECT_FALSE(item->m_name.empty());
            EXPECT_FALSE(item->m_nameWithArticle.empty());
            EXPECT_FALSE(item->m_description.empty());
            EXPECT_GE(item->m_itemId, 0);
            // The visits are held to the same bound as the courses, so every id in all five files
            // stays below kCourseCount.
            EXPECT_LT(item->m_itemId, kCourseCount) << "course ids index the class tables";
            EXPECT_LE(item->m_requirements.size(), 4u);
            for (const std::wstring& req : item->m_requirements) {
                EXPECT_NE(CVelmo::GetRequirementId(req), 0) << qelcore::WideToUtf8(req);
                EXPECT_FALSE(CVelmo::GetText(req).empty()) << qelcore::WideToUtf8(req);
            }
            // A course's completion needs its key; a visit needs none.
            if (c.course) { EXPECT_NE(CVelmo::GetRequirementId(item->m_satisfiedReq), 0); }
            // Each id is counted among the ids already seen, so a repeated id fails on its second
            // item.
            EXPECT_EQ(std::count(ids.begin(), ids.end(), item->m_itemId), 0) << "duplicate id";
            ids.push_back(item->m_itemId);
            CItemHints hints;
            item->BuildHint(hints);
            // Each item's hint must fit within the hint line cap, with no line dropped.
            EXPECT_EQ(hints.Dropped(), 0u);
        }
    }
}

TEST_F(VisitCatalogueTest, CourseKeysAndSpecialIds) {
    std::map<int, const CSportClass*> sport;
    // Entry 3 is the stadium. The map is keyed by id, and the cast relies on the stadium prototype
    // being a CSportClass.
    const auto classes = Load(kCatalogues[3]);
    for (const auto& item : classes) sport[item->m_itemId] = static_cast<const CSportClass*>(item.get());
    // The assert stops the test before the map is indexed, and at least nine entries means at
    // least nine distinct ids.
    ASSERT_GE(sport.size(), 9u) << "the ninth course completed gives AllSportClasses";
    ASSERT_TRUE(sport.count(2) && sport.count(4));
    EXPECT_EQ(sport[2]->m_satisfiedReq, L"DanceClasses");
    EXPECT_EQ(sport[4]->m_satisfiedReq, L"YogaClass");
    // Course 4 adds 4 to the day time and 15 to intelligence. For course 3 only the sum of its
    // three bonuses is held to zero.
    EXPECT_FLOAT_EQ(sport[4]->m_addToDayTime, 4.0f);
    EXPECT_FLOAT_EQ(sport[4]->m_bonusIntelligence, 15.0f);
    EXPECT_FLOAT_EQ(sport[3]->m_bonusCharm + sport[3]->m_bonusIntelligence + sport[3]->m_bonusPracticality, 0.0f);
    // Every sport course needs more than one class.
    for (const auto& [id, course] : sport) EXPECT_GT(course->m_numOfClasses, 1) << id;

    // Maps each university id to its completion key. operator[] on an absent id yields an empty
    // string, so a missing id fails the comparison below.
    std::map<int, std::wstring> degree;
    for (const auto& item : Load(kCatalogues[4])) {
        degree[item->m_itemId] = item->m_satisfiedReq;
        // Entering is the first class: a one-class course could never complete.
        EXPECT_GT(static_cast<const CUniversityCourse&>(*item).m_numOfClasses, 1) << item->m_itemId;
    }
    EXPECT_EQ(degree[1], L"ArtsDegree");
    EXPECT_EQ(degree[4], L"DoctoralThesis");
    EXPECT_EQ(degree[5], L"PhDThesis");
    EXPECT_EQ(degree[6], L"SportsDegree");

    // The liner flags are summed as ints, so at least one cruise must go out into the sea.
    int outings = 0;
    for (const auto& item : Load(kCatalogues[0])) outings += static_cast<const CLinerCruise&>(*item).m_outIntoSea;
    EXPECT_GE(outings, 1);
}

} // namespace
