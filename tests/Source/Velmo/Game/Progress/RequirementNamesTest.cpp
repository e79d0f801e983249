// SPDX-License-Identifier: GPL-3.0-or-later
// The requirement vocabulary: fixed ids (they live in saves), names kept as
// the data spells them, unknown names answered with 0 and never stored.
#include <algorithm>
#include <set>

#include "RequirementNames.h"
#include "VelmoFixture.h"

namespace velmo_test {

// The map is cleared before filling, so every test starts from a fresh fill, and cleared after, so
// no later test sees what a test stored.
class RequirementIds : public VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        g_RequirementIds.clear();
        CRequirementNames::InitRequirementNames();
    }
    void TearDown() override {
        g_RequirementIds.clear();
        VelmoTest::TearDown();
    }
};

// Every name has its own non-zero id. Ids 214, 543, 564 and 903 lie inside the ranges but must
// stay unassigned.
TEST_F(RequirementIds, HoldsTwoHundredFiftyUniqueNonZeroIds) {
    ASSERT_EQ(g_RequirementIds.size(), 250u);
    std::set<int> ids;
    for (const auto& [name, id] : g_RequirementIds) {
        EXPECT_NE(id, 0) << qelcore::WideToUtf8(name);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 250u);
    for (int unused : {214, 543, 564, 903}) EXPECT_EQ(ids.count(unused), 0u) << unused;
}

TEST_F(RequirementIds, GroupSizesMatchTheirRanges) {
    struct SRange { int first, last; size_t count; };
    // Each range's count can be smaller than its span, and the gaps are ids left unassigned. For
    // example, 201 to 224 spans 24 ids but holds 23. The counts add up to 250, so every id falls
    // in one of these ranges.
    const SRange ranges[] = {{101, 142, 42}, {201, 224, 23}, {301, 307, 7},   {401, 405, 5},
                             {501, 569, 58}, {601, 609, 9},  {701, 703, 3},   {750, 757, 8},
                             {801, 805, 5},  {901, 905, 4},  {1111, 1160, 50}, {1210, 1221, 12},
                             {1310, 1321, 12}, {1410, 1421, 12}};
    size_t total = 0;
    for (const SRange& r : ranges) {
        size_t n = 0;
        // The comparison gives a bool, which adds 1 when the id is inside the range.
        for (const auto& entry : g_RequirementIds) n += entry.second >= r.first && entry.second <= r.last;
        EXPECT_EQ(n, r.count) << r.first << ".." << r.last;
        total += n;
    }
    EXPECT_EQ(total, 250u);
}

TEST_F(RequirementIds, SpotIdsAndMisspelledNames) {
    // Names are looked up exactly as the data spells them, and both "AllSportsClasses" and
    // "AllSportClasses" exist with different ids.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"ExpertProducer", 101}, {L"Practice1000", 1421}, {L"DiscWithSoft", 522}, {L"Yacht", 545},
        {L"TwoMovieThetreTickets", 403}, {L"SubTaskButFiveItemOfInteriorElement", 1152},
        {L"HulaHupe", 753}, {L"Parusnik", 563}, {L"AllSportsClasses", 405}, {L"AllSportClasses", 550},
        {L"SubTaskJobWith17BucksWage", 1160}, {L"Charm50", 1210}, {L"Intelligence650", 1318},
        {L"YouNeedCabinetWithPedestal", 569}, {L"TenRestaurantVisits", 905}, {L"TrainingPilots", 224},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(CRequirementNames::GetRequirementId(name), id) << qelcore::WideToUtf8(name);
    // The corrected spellings are not requirements.
    for (const wchar_t* name : {L"TwoMovieTheatreTickets", L"HulaHoop", L"SubTaskBuyFiveItemOfInteriorElement"})
        EXPECT_EQ(CRequirementNames::GetRequirementId(name), 0) << qelcore::WideToUtf8(name);
}

TEST_F(RequirementIds, UnknownNamesGiveZeroAreNotStoredAndWarnOnce) {
    // Lookup is case-sensitive, so the lower-case form of a known name is unknown. The empty name
    // is unknown too.
    const wchar_t* unknown[] = {L"expertproducer", L"SubTaskVisit5NewLocations", L"SubTaskBuyFurniture",
                                L"SubTaskPurchaseDearestSofa", L"SubTaskStayProfyProducer", L""};
    // Three rounds ask for each name repeatedly, for the single-warning check below.
    for (int round = 0; round < 3; ++round)
        for (const wchar_t* name : unknown) EXPECT_EQ(CRequirementNames::GetRequirementId(name), 0);
    EXPECT_EQ(g_RequirementIds.size(), 250u);
    // One warning per distinct name, however often it is asked.
    const auto warnings = NewEntries(qelcore::LogLevel::Warning);
    for (const wchar_t* name : unknown) {
        const std::wstring expected = std::wstring(L"Unknown requirement name: ") + name;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), expected), 1) << qelcore::WideToUtf8(name);
    }
}

TEST_F(RequirementIds, FillingAgainKeepsStoredIds) {
    // Filling again must not overwrite an entry already in the map, even one whose id differs from
    // the table's.
    g_RequirementIds[L"ExpertProducer"] = 7;
    CRequirementNames::InitRequirementNames();
    EXPECT_EQ(g_RequirementIds.at(L"ExpertProducer"), 7);
    EXPECT_EQ(g_RequirementIds.size(), 250u);
}

TEST_F(RequirementIds, TableIsInAscendingIdOrder) {
    // Strictly ascending also means no two entries share an id.
    for (size_t i = 1; i < kRequirementCount; ++i)
        EXPECT_LT(g_RequirementTable[i - 1].id, g_RequirementTable[i].id) << i;
}

} // namespace velmo_test
