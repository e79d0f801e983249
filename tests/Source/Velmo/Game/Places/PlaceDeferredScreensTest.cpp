// SPDX-License-Identifier: GPL-3.0-or-later
// A place whose screens the start left to its first visit: the curtain makes
// them once when it first opens the place, and the offer cards come out as
// they would have, had the screen been made at the start and refreshed by the
// main menu since.
#include <algorithm>

#include "ClothesStoreInterface.h"
#include "HomeInterface.h"
#include "PlacesFixture.h"
#include "StoreInterface.h"
#include "Ticket.h"

namespace places_test {

namespace {

// What a place of the type shows: the plain screen, the home, or the store of the character's gender.
const void* Screen(const CPlace& place)
{
    if (place.m_pHomeInterface) return place.m_pHomeInterface;
    if (place.ClothesStore()) return place.ClothesStore();
    return place.m_pPlaceInterface;
}

struct SCase {
    const char* name;
    int type;
    bool scene;   // the type has a location scene
};

const SCase kCases[] = {
    {"Restaurant", 6, true},
    {"ClothesStore", kClothesStoreType, false},
    {"FurnitureStore", CStoreInterface::kFurnitureStore, true},
    {"Home", 1, false},
};

} // namespace

class DeferredScreens : public PlaceTest, public ::testing::WithParamInterface<SCase> {};

TEST_P(DeferredScreens, TheFirstOpenMakesThemAndTheNextReusesThem)
{
    const SCase& c = GetParam();
    if (IsHomeType(c.type)) {
        ASSERT_EQ(Data().homeType, c.type);   // the save's flat
    }
    CPlace* place = MakePlace(c.type);
    place->DeferScreens();
    EXPECT_EQ(Screen(*place), nullptr);
    EXPECT_TRUE(place->m_scene.m_objects.empty());

    Enter(place);
    EXPECT_EQ(place->ScreensDeferred(), 0);
    const void* screen = Screen(*place);
    ASSERT_NE(screen, nullptr);
    const size_t objects = place->m_scene.m_objects.size();
    EXPECT_EQ(objects > 0, c.scene);
    const qelgame::CBaseObject* firstObject = objects ? place->m_scene.m_objects.front() : nullptr;

    place->OnLeave();
    Enter(place);
    EXPECT_EQ(Screen(*place), screen);
    EXPECT_EQ(place->m_scene.m_objects.size(), objects);
    if (objects) {
        EXPECT_EQ(place->m_scene.m_objects.front(), firstObject);
    }
    for (const auto& e : Errors()) ADD_FAILURE() << qelcore::WideToUtf8(e);
}

INSTANTIATE_TEST_SUITE_P(Places, DeferredScreens, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu refreshes the cards without the requirements, the character then earns them: a screen made
// at the start and one made at the first visit show the same cards, newly qualified ones marked.
TEST_F(PlaceTest, ADeferredScreenTakesTheMenusRefreshesItMissed)
{
    constexpr int kType = 6;
    StartAsNewPlayer();   // none of the restaurant's requirements met yet
    CPlace* early = MakePlace(kType);
    early->CreateInterface();
    CPlace* late = MakePlace(kType);
    late->DeferScreens();
    ASSERT_NE(early->m_pPlaceInterface, nullptr);

    CPlace::RefreshOfferRequirements();
    size_t earned = 0;   // each set as her shifts and purchases set them
    for (CTicket* ticket : early->m_pPlaceInterface->Carousel()->Tickets())
        for (const std::wstring& name : ticket->m_subject->CardRequirements())
            earned += personage->SetFlagByName(name) < kFlagSlots ? 1u : 0u;
    ASSERT_GT(earned, 0u) << "the place's offers need requirements";

    Enter(early);
    early->OnLeave();
    Enter(late);
    ASSERT_NE(late->m_pPlaceInterface, nullptr);
    const auto& want = early->m_pPlaceInterface->Carousel()->Tickets();
    const auto& got = late->m_pPlaceInterface->Carousel()->Tickets();
    ASSERT_EQ(got.size(), want.size());
    int marked = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i]->m_state, want[i]->m_state) << i;
        EXPECT_EQ(got[i]->m_newlyQualified, want[i]->m_newlyQualified) << i;
        marked += want[i]->m_newlyQualified;
    }
    EXPECT_GT(marked, 0) << "no card went from unqualified to qualified";
    CPlace::ForgetMissedRefreshes();
}

} // namespace places_test
