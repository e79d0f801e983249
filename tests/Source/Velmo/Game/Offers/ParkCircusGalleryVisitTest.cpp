// SPDX-License-Identifier: GPL-3.0-or-later
// The four visits: water park, dolphinarium, circus and gallery.
#include <cstring>
#include <functional>

#include "AquaparkProgram.h"
#include "ArtGalleryTour.h"
#include "CircusProgram.h"
#include "DolphinariumProgram.h"
#include "KindsFixture.h"

namespace {

using kinds1_test::KindsTest;

struct SVisit {
    const char* what;
    std::function<std::unique_ptr<CArticle>()> make;
    int kind;
    float hours, satiety, fatigue;   // the visit's costs
    const wchar_t* flag;
    int feedType;
    bool feedNamesItem;
};

const SVisit kVisits[] = {
    {"water park", [] { return std::make_unique<CAquaparkProgram>(); }, kItemAquapark, 10.0f, -20.0f, 2.0f,
     L"SubTaskVisitAquapark", 19, true},
    {"dolphinarium", [] { return std::make_unique<CDolphinariumProgram>(); }, kItemDolphinarium, 10.0f, -20.0f,
     -10.0f, L"SubTaskVisitDolphinarium", 14, true},
    {"circus", [] { return std::make_unique<CCircusProgram>(); }, kItemTour, 10.0f, -20.0f, -10.0f,
     L"SubTaskWatchCircusProgram", 13, true},
    {"gallery", [] { return std::make_unique<CArtGalleryTour>(); }, kItemTour, 5.0f, -5.0f, 2.0f,
     L"SubTaskGotAnyGalleryTour", 17, false},
};

class VisitTest : public KindsTest {};

TEST_F(VisitTest, AVisitPaysSpendsTheDayAndMarksTheCard) {
    for (const SVisit& v : kVisits) {
        SCOPED_TRACE(v.what);
        personage->ResetData();
        Data().money = 100;
        Data().dayTimeLeft = 30.0f;
        Data().happiness = 40.0f;
        Data().satiety = 50.0f;
        Data().fatigue = 20.0f;
        ClearReports();
        auto offer = v.make();
        offer->m_cost = 25;
        offer->m_happiness = 15.0f;
        offer->m_name = L"Show";
        Attach(*offer);
        EXPECT_EQ(offer->Kind(), v.kind);
        ASSERT_EQ(offer->Use(), 1);
        EXPECT_EQ(Data().money, 75);
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, 30.0f - v.hours);
        EXPECT_FLOAT_EQ(Data().happiness, 55.0f);
        EXPECT_FLOAT_EQ(Data().satiety, 50.0f + v.satiety);
        EXPECT_FLOAT_EQ(Data().fatigue, 20.0f + v.fatigue);
        EXPECT_EQ(card->m_state, kTicketOwned);
        EXPECT_TRUE(Has(v.flag));
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, v.feedType);
        EXPECT_EQ(feed[0].item, v.feedNamesItem ? L"Show" : L"");
        EXPECT_EQ(feed[0].location, L"");
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(VisitTest, CardAndPayRefusals) {
    struct SCase { const char* what; int state; int money; float dayLeft; int result; std::vector<std::wstring> boxes; };
    const SCase cases[] = {
        {"already visited today", kTicketOwned, 100, 30.0f, 0, {L"YouAlreadyAcquiredThisItem"}},
        {"unqualified: quietly done", kTicketUnqualified, 100, 30.0f, 1, {}},
        {"one short of the price", kTicketAvailable, 24, 30.0f, 0, {L"NotEnoughMoney"}},
        {"the visit's hours are all that is left", kTicketAvailable, 100, 10.0f, 0, {L"DayTimeIsOver"}},
    };
    for (const SVisit& v : kVisits) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(v.what) + ": " + c.what);
            ClearReports();
            Data().money = c.money;
            Data().dayTimeLeft = c.dayLeft == 10.0f ? v.hours : c.dayLeft;
            auto offer = v.make();
            offer->m_cost = 25;
            Attach(*offer, c.state);
            const SPersonageData before = Data();
            EXPECT_EQ(offer->Use(), c.result);
            EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
            EXPECT_EQ(card->m_state, c.state);
            EXPECT_EQ(Boxes(), c.boxes);
            EXPECT_TRUE(feed.empty());
        }
    }
}

TEST_F(VisitTest, CircusCountsVisitsAndFlagsTheSecond) {
    CCircusProgram show;
    Attach(show);
    for (int visit = 1; visit <= 3; ++visit) {
        card->m_state = kTicketAvailable;   // a new day
        Data().dayTimeLeft = 40.0f;
        personage->RemoveFlagByName(L"TwoCircusTickets");
        ASSERT_EQ(show.Use(), 1);
        EXPECT_EQ(Data().visitCounters[0], visit);
        EXPECT_EQ(Has(L"TwoCircusTickets"), visit == 2) << "visit " << visit;
    }
}

TEST_F(VisitTest, GalleryTrophyGrowsToFiveVisitsThenStays) {
    CArtGalleryTour tour;
    Attach(tour);
    for (int visit = 1; visit <= 6; ++visit) {
        card->m_state = kTicketAvailable;
        Data().dayTimeLeft = 40.0f;
        trophies.clear();
        personage->RemoveFlagByName(L"TwoGalleryTickets");
        ASSERT_EQ(tour.Use(), 1);
        EXPECT_EQ(Data().visitCounters[2], visit);
        EXPECT_EQ(Has(L"TwoGalleryTickets"), visit == 2) << "visit " << visit;
        if (visit <= 5) {
            ASSERT_EQ(trophies.size(), 1u) << "visit " << visit;
            EXPECT_EQ(trophies[0].first, 24);
            EXPECT_FLOAT_EQ(trophies[0].second, visit * 20.0f);
        } else {
            EXPECT_TRUE(trophies.empty()) << "above five the trophy is left as it is";
        }
    }
}

} // namespace
