// SPDX-License-Identifier: GPL-3.0-or-later
// The four visits: water park, dolphinarium, circus and gallery.
#include <cstring>
#include <functional>

#include "AquaparkProgram.h"
#include "ArtGalleryTour.h"
#include "CircusProgram.h"
#include "DolphinariumProgram.h"
#include "LeisureFixture.h"
#include "Movie.h"

namespace {

using kinds3_test::VisitsTest;

// make builds a fresh offer for each run. kind is the Kind() the offer must report. hours, satiety
// and fatigue are how much the visit must move the day left and her needs. flag is the sub-task
// the visit sets, feedType is the feed entry's type, and feedNamesItem tells whether that entry
// carries the offer's name.
struct SVisit {
    const char* what;
    std::function<std::unique_ptr<CArticle>()> make;
    int kind;
    float hours, satiety, fatigue;   // the visit's costs
    const wchar_t* flag;
    int feedType;
    bool feedNamesItem;
};

// The circus and the gallery share kItemTour. The gallery is the short visit (5 hours, -5
// satiety), and only the gallery's feed entry leaves the item empty.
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

// From the start of level 3: she has been to none of the four.
class VisitTest : public VisitsTest {};

// Each row reloads the save so the visits never stack. The ASSERT_LT keeps happiness + 10 below
// 100, so plain addition is expected with no cap. For example, the water park takes 25 money and
// 10 hours, lowers satiety by 20, raises fatigue by 2 and turns the card to owned.
TEST_F(VisitTest, AVisitPaysSpendsTheDayAndMarksTheCard) {
    for (const SVisit& v : kVisits) {
        SCOPED_TRACE(v.what);
        ASSERT_NO_FATAL_FAILURE(PlaySave(kLeisureSave));
        ClearReports();
        auto offer = v.make();
        offer->m_cost = 25;
        offer->m_happiness = 10.0f;   // below the top from her save's happiness
        offer->m_name = L"Show";
        Attach(*offer);
        EXPECT_EQ(offer->Kind(), v.kind);
        ASSERT_EQ(offer->Use(), 1);
        ASSERT_LT(saved.happiness + 10.0f, 100.0f);
        EXPECT_EQ(Data().money, saved.money - 25);
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, saved.dayTimeLeft - v.hours);
        EXPECT_FLOAT_EQ(Data().happiness, saved.happiness + 10.0f);
        EXPECT_FLOAT_EQ(Data().satiety, saved.satiety + v.satiety);
        EXPECT_FLOAT_EQ(Data().fatigue, saved.fatigue + v.fatigue);
        EXPECT_EQ(card->m_state, kTicketOwned);
        EXPECT_TRUE(Has(v.flag));
        ASSERT_EQ(feed.size(), 1u);
        EXPECT_EQ(feed[0].type, v.feedType);
        EXPECT_EQ(feed[0].item, v.feedNamesItem ? L"Show" : L"");
        EXPECT_EQ(feed[0].location, L"");
        EXPECT_TRUE(Boxes().empty());
    }
}

// Every visit meets each refusal. A successful case changes the card state and the data and adds a
// feed entry, while these cases must leave all three untouched.
TEST_F(VisitTest, CardAndPayRefusals) {
    // "one short": the visit costs a unit more than she has; "no hours": films of an hour's cost
    // and five hours each until the day has no more than the visit's hours.
    struct SCase { const char* what; int state; bool beyondPurse; bool dayOver; int result; std::vector<std::wstring> boxes; };
    const SCase cases[] = {
        {"already visited today", kTicketOwned, false, false, 0, {L"YouAlreadyAcquiredThisItem"}},
        {"unqualified: quietly done", kTicketUnqualified, false, false, 1, {}},
        {"one short of the price", kTicketAvailable, true, false, 0, {L"NotEnoughMoney"}},
        {"the visit's hours are all that is left", kTicketAvailable, false, true, 0, {L"DayTimeIsOver"}},
    };
    for (const SVisit& v : kVisits) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(v.what) + ": " + c.what);
            ASSERT_NO_FATAL_FAILURE(PlaySave(kLeisureSave));
            // Each film pays 1 money and spends day time. The loop stops once the day left is no
            // more than the visit's hours, or after 20 films. The visit's hours are then at least
            // the day left, which the pay step refuses.
            for (int i = 0; c.dayOver && i < 20 && Data().dayTimeLeft > v.hours; ++i) {
                CMovie film;
                film.m_cost = 1;
                Attach(film);
                ASSERT_EQ(film.Use(), 1);
            }
            ClearReports();
            auto offer = v.make();
            // A cost of money + 1 puts the price exactly one unit beyond her purse.
            offer->m_cost = c.beyondPurse ? Data().money + 1 : 25;
            Attach(*offer, c.state);
            // The whole data block is snapshotted and compared byte by byte. A refusal, and the
            // quiet finish of an unqualified card, must change nothing.
            const SPersonageData before = Data();
            EXPECT_EQ(offer->Use(), c.result);
            EXPECT_EQ(std::memcmp(&before, &Data(), sizeof before), 0);
            EXPECT_EQ(card->m_state, c.state);
            EXPECT_EQ(Boxes(), c.boxes);
            EXPECT_TRUE(feed.empty());
        }
    }
}

// Refresh starts a new day, so the owned card can be used again. The flag is removed before each
// visit, so the check sees only what that visit set. visitCounters[0] counts circus visits, and
// only the second visit sets TwoCircusTickets.
TEST_F(VisitTest, CircusCountsVisitsAndFlagsTheSecond) {
    CCircusProgram show;
    Attach(show);
    for (int visit = 1; visit <= 3; ++visit) {
        Refresh();   // a new day
        personage->RemoveFlagByName(L"TwoCircusTickets");
        ASSERT_EQ(show.Use(), 1);
        EXPECT_EQ(Data().visitCounters[0], visit);
        EXPECT_EQ(Has(L"TwoCircusTickets"), visit == 2) << "visit " << visit;
    }
}

// visitCounters[2] counts gallery visits. Trophy 24 is reported at 20 per visit, so 20, 40, 60,
// 80, then 100 at the fifth; the sixth visit reports nothing.
TEST_F(VisitTest, GalleryTrophyGrowsToFiveVisitsThenStays) {
    CArtGalleryTour tour;
    Attach(tour);
    for (int visit = 1; visit <= 6; ++visit) {
        Refresh();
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
