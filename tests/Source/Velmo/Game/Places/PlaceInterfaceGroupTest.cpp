// SPDX-License-Identifier: GPL-3.0-or-later
// Offer groups, the colour step, the electronics preview and the order in
// which the screen lets go of its goods.
#include "Article.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "OfferHintLayout.h"
#include "Job.h"
#include "Kitchen.h"
#include "PlaceScreenFixture.h"
#include "UniHint.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/StaticObject3D.h"

namespace places_test {

TEST_F(PlaceScreen, NextInAGroupGoesToTheColourStepWhenTheMoneyIsEnough)
{
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 0);
    const int cost = dynamic_cast<CArticle*>(GroupItem())->Cost();

    SpendAllBut(cost - 1);
    ClearSounds();
    Click(screen->Child(L"BNext"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kGroup);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
    EXPECT_EQ(Played("Error_Pokypki"), 1u);
    DeleteMessageBoxes();

    Earn(1);
    Click(screen->Child(L"BNext"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourLeaving);
    EXPECT_TRUE(Boxes().empty());
}

// An offer whose requirement is unmet says so and stays in view; it does not slide back to the groups.
TEST_F(PlaceScreen, NextInAGroupOnAnOfferWithAnUnmetRequirementSaysWhy)
{
    PlaySave("playthrough/level03.vlm");   // her wage never above 100 yet
    ASSERT_EQ(personage->HasFlagByName(L"WageAbove100"), 0);
    Earn(1000);   // the price is not what stops her
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 2);   // the televisions: the second asks for a wage above 100
    ShowOffer(g_pSubCarousel, 1);
    ASSERT_FALSE(GroupItem()->m_requirements.empty());
    ASSERT_NE(IsRequirementSatisfied(GroupItem()->m_requirements.front()), 1);
    const int32_t before = Data().money;
    ClearSounds();
    Click(screen->Child(L"BNext"));
    Frames(30);
    EXPECT_EQ(screen->State(), CPlaceInterface::kGroup);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAreNotCompleteAllRequirements"});
    EXPECT_EQ(Played("Error_Pokypki"), 1u);
    EXPECT_EQ(Data().money, before);
}

TEST_F(PlaceScreen, AJobInAGroupHasNoPriceToCompare)
{
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 0);
    CJob job;
    g_pSubCarousel->CurrentTicket()->m_subject = &job;
    SpendAllBut(0);
    Click(screen->Child(L"BNext"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourLeaving);
    EXPECT_TRUE(Boxes().empty());
    g_pSubCarousel->CurrentTicket()->m_subject = nullptr;
}

TEST_F(PlaceScreen, StatesRunZeroThreeFourZeroAndFourOneTwoZero)
{
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(15));
    EXPECT_EQ(screen->State(), CPlaceInterface::kBrowse);
    EXPECT_EQ(screen->PanelChoice(), 1);   // the first offer is a group
    EnterGroup(screen, 0);

    // Back: the group closes and the place's own offers come back.
    for (int i = 0; i < 200 && g_curveBackButton->GetState() != CCurveMan::kAtEnd; ++i) Frame();
    Click(screen->Child(L"BBack"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kBrowse);
    for (int i = 0; i < 300 && g_pSubCarousel; ++i) Frame();
    EXPECT_EQ(g_pSubCarousel, nullptr);
    EXPECT_EQ(g_curveGroupPanel->GetState(), CCurveMan::kIdle);

    // Into the group again, then the colour step and back.
    EnterGroup(screen, 0);
    auto* player = dynamic_cast<CArticle*>(GroupItem());
    ASSERT_NE(player, nullptr);
    player->m_preview = std::make_unique<CColorObj>(core.get());
    Click(screen->Child(L"BNext"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourLeaving);
    for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourLeaving; ++i) Frame();
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourOpen);
    EXPECT_TRUE(g_pColorWinMoreFlex->GetVisible());
    CCurveMan* slide = g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain);
    for (int i = 0; i < 300 && slide->GetState() != CCurveMan::kAtEnd; ++i) Frame();
    g_pColorWinMoreFlex->Hide();
    for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourOpen; ++i) Frame();
    EXPECT_EQ(screen->State(), CPlaceInterface::kBrowse);
}

TEST_F(PlaceScreen, AnOfferWithAColourToChooseOpensTheColourWindowFirst)
{
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(5));
    CItem* offer = ItemOf(screen->Carousel()->CurrentTicket()->m_subject);
    offer->m_needChooseColor = 1;
    const int32_t before = Data().money;
    Click(screen->Child(L"BOk"));
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourLeaving);
    EXPECT_EQ(Data().money, before);   // the colour window buys, not the button
    for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourLeaving; ++i) Frame();
    EXPECT_EQ(screen->State(), CPlaceInterface::kColourOpen);
    EXPECT_TRUE(g_pColorWinMoreFlex->GetVisible());
}

TEST_F(PlaceScreen, AMissingPreviewObjectSkipsTheColourStep)
{
    MakeColourWindow();
    CPlaceInterface* screen = Enter(MakePlace(15));
    // The loudspeakers: articles of group 19 coloured on the home's object.
    EnterGroup(screen, 1);
    auto* speaker = dynamic_cast<CArticle*>(GroupItem());
    ASSERT_NE(speaker, nullptr);
    ASSERT_EQ(speaker->GroupID(), 19);
    ASSERT_EQ(speaker->m_preview, nullptr);
    Click(screen->Child(L"BNext"));
    for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourLeaving; ++i) Frame();
    EXPECT_EQ(screen->State(), CPlaceInterface::kBrowse);
    EXPECT_FALSE(g_pColorWinMoreFlex->GetVisible());
    EXPECT_EQ(LogCount(L"No preview object"), 1u);
}

TEST_F(PlaceScreen, ThePreviewTakesTheSlotOfTheOwnedObjectAndSoundsOncePerChange)
{
    CColorObj owned(core.get()), first(core.get()), second(core.get()), other(core.get());
    g_StuffObjects = {{18500, &owned}, {18001, &first}, {18002, &second}, {20001, &other}};
    Data().homeStuff[18].itemId = 18500;
    Data().homeStuff[20].itemId = 20001;
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 0);
    ClearSounds();
    Frames(10);
    const int firstId = GroupItem()->ItemID();
    EXPECT_EQ(g_selectedGoods.itemType, 18);
    EXPECT_EQ(g_selectedGoods.itemId, firstId);
    EXPECT_EQ(screen->Preview().HomeSlot(18), firstId);
    EXPECT_EQ(screen->Preview().HomeSlot(20), 20001);
    Click(screen->Child(L"BPlus"));
    Frames(60);
    EXPECT_EQ(screen->Preview().HomeSlot(18), GroupItem()->ItemID());
    EXPECT_NE(GroupItem()->ItemID(), firstId);
    EXPECT_EQ(Played("S_predmet"), 1u);
    g_StuffObjects.clear();
}

// The electronics store draws the home's furniture in its preview: it loads
// those objects with its own load (the home and the furniture store unload them
// as they close), and only it.
TEST_F(PlaceScreen, TheElectronicsStoreLoadsTheHomeObjectsItPreviews)
{
    struct CCounted : CColorObj {
        using CColorObj::CColorObj;
        int LoadParts(int) override { return ++loads; }
        int UnLoadParts(int) override { return ++unloads; }
        int loads = 0, unloads = 0;
    };
    CCounted piece(core.get());
    g_StuffObjects = {{18500, &piece}};
    for (int type : {15, 5}) {
        SCOPED_TRACE(type);
        piece.loads = piece.unloads = 0;
        CPlace* place = MakePlace(type);
        place->UnLoad(2);
        place->Load(2);
        EXPECT_EQ(piece.unloads, type == 15 ? 1 : 0);
        EXPECT_EQ(piece.loads, type == 15 ? 1 : 0);
    }
    g_StuffObjects.clear();
}

// A group's card carries no price of its own (its goods each have theirs).
TEST_F(PlaceScreen, TheCardsOfGroupsShowNoPrice)
{
    for (int type : {15, 17}) {
        SCOPED_TRACE(type);
        CPlace* place = MakePlace(type);
        place->CreateInterface();
        size_t groups = 0;
        for (const CTicket* card : place->m_pPlaceInterface->Carousel()->Tickets()) {
            const CItem* item = ItemOf(card->m_subject);
            if (!item || !item->m_ownCarousel) continue;
            ++groups;
            ASSERT_NE(card->m_labelDown, nullptr);
            EXPECT_EQ(card->m_labelDown->GetText(), L"") << qelcore::WideToUtf8(card->m_title);
        }
        EXPECT_GT(groups, 0u);
    }
}

// A group's card sells nothing: the action button on it (as a click by name reaches it
// while the group's next button stands in its place) buys no fridge for nothing.
TEST_F(PlaceScreen, TheActionButtonOnAGroupsCardBuysNothing)
{
    StartAsNewPlayer();   // no fridge bought
    CPlaceInterface* screen = Enter(MakePlace(15));
    ShowOffer(screen->Carousel(), 3);   // the fridges
    ASSERT_NE(InView(screen->Carousel()), nullptr);
    ASSERT_NE(InView(screen->Carousel())->m_ownCarousel, nullptr);
    const int32_t before = Data().money;
    Click(screen->Child(L"BOk"));
    Frames(5);
    EXPECT_EQ(Data().money, before);
    EXPECT_TRUE(MessageBoxQueue().empty());
    EXPECT_EQ(screen->Carousel()->CurrentTicket()->m_state, CTicket::kAvailable);
    EXPECT_EQ(Fields().KitchenStuff(44).itemId, -1);
    EXPECT_NE(IsRequirementSatisfied(L"Refrigerator"), 1);
}

// The requirement a card shows and the one its purchase checks agree: a fridge bought (with no
// home yet), the grocery's cards show it met, and their food is sold.
TEST_F(PlaceScreen, AFridgeBoughtBeforeAnyHomeLetsTheGroceryFillIt)
{
    StartAsNewPlayer();   // no fridge bought
    CPlace* store = MakePlace(15);
    CPlaceInterface* screen = Enter(store);
    EnterGroup(screen, 3);
    for (int i = 0; i < 200 && g_curveOfferPanel->GetState() != CCurveMan::kAtEnd; ++i) Frame();
    const std::wstring fridge = GroupItem()->m_nameWithArticle;
    Click(screen->Child(L"BOk"));
    // The message names what was bought.
    ASSERT_EQ(MessageBoxQueue().size(), 1u);
    ASSERT_FALSE(fridge.empty());
    EXPECT_EQ(MessageBoxQueue().front()->m_message->GetText(), L"You have just bought " + fridge + L".");
    DeleteMessageBoxes();
    ASSERT_EQ(Fields().FridgeModel(), 5001);
    Click(screen->Child(L"BCancel"));
    for (int i = 0; i < 300 && !store->m_closed; ++i) Frame();
    ASSERT_TRUE(store->m_closed);
    for (int i = 0; i < 300 && g_blind->m_alpha != 0.0f; ++i) Frame();   // the curtain opens again

    CPlaceInterface* grocery = Enter(MakePlace(16));
    ASSERT_NE(grocery, nullptr);
    Frames(200);   // the cards that came within reach turn over one by one
    for (CTicket* card : grocery->Carousel()->Tickets()) {
        const CItem* food = ItemOf(card->m_subject);
        ASSERT_NE(food, nullptr);
        for (const std::wstring& name : food->m_requirements)
            EXPECT_EQ(IsRequirementSatisfied(name), 1) << qelcore::WideToUtf8(name);
        EXPECT_NE(card->m_state, CTicket::kUnqualified);
    }
    const int money = Data().money;
    Click(grocery->Child(L"BOk"));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{});
    EXPECT_LT(Data().money, money);
    EXPECT_GT(Data().kitchenFoodCount, 0);
}

// A kitchen piece is shown in the kitchen: the game's frame draws the kitchen screen's wall
// and floor, the fridge in view, then the kitchen's clock in front, before the store's panels.
TEST_F(PlaceScreen, TheElectronicsStoreShowsAFridgeInTheKitchen)
{
    struct CNoted : CColorObj {
        using CColorObj::CColorObj;
        int Render() override
        {
            drawnBefore = static_cast<int>(GetCore()->GetRender()->GetDrawnControls().Count());
            return CColorObj::Render();
        }
        int drawnBefore = -1;
    };
    g_pKitchen = new CKitchen(core.get());
    g_pKitchen->LoadForm();
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 3);
    CNoted fridge(core.get());
    g_KitchenStuffObjects = {{GroupItem()->ItemID(), &fridge}};
    Frames(60);   // the preview has faded in since the group was opened
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    drawn.BeginFrame();
    CVelmo::Render();
    const auto indexOf = [&drawn](const wchar_t* name) {
        for (size_t i = 0; i < drawn.Count(); ++i)
            if (drawn.At(i).name == name) return static_cast<int>(i);
        return -1;
    };
    const int wall = indexOf(L"Back"), clock = indexOf(L"Furniture"), panel = indexOf(L"PanelDownCurved");
    EXPECT_GE(wall, 0) << "the kitchen's wall and floor";
    EXPECT_GT(fridge.drawnBefore, wall) << "the fridge stands in the kitchen";
    EXPECT_GE(clock, fridge.drawnBefore) << "the clock in front of it";
    EXPECT_GT(panel, clock) << "the store's panels over the kitchen";
    g_KitchenStuffObjects.clear();
    delete g_pKitchen;
    g_pKitchen = nullptr;
}

// The piece being painted stays in the room behind the colour window, not the group's entry.
TEST_F(PlaceScreen, ThePieceBeingColouredStaysInThePreview)
{
    CColorObj speakers90(core.get()), speakers380(core.get());
    CPlaceInterface* screen = OpenSpeakersColourStep(speakers90, speakers380);
    const int id = GroupItem()->ItemID();
    ASSERT_EQ(screen->State(), CPlaceInterface::kColourOpen);
    for (int frames : {1, 60}) {
        Frames(frames);
        EXPECT_EQ(g_selectedGoods.itemId, id) << frames;
        EXPECT_EQ(screen->Preview().HomeSlot(19), id) << frames;
    }
    g_pColorWinMoreFlex->Hide();
    g_StuffObjects.clear();
}

// The home's own piece is painted where it stands in the room: neither it nor the
// colour window's preview backdrop slides in (the backdrop would stand over the bars).
TEST_F(PlaceScreen, TheHomePieceIsPaintedInItsPlaceWithNoBackdropOnScreen)
{
    CColorObj speakers90(core.get()), speakers380(core.get());
    const qelmath::Vec3 inTheRoom(290.0f, 200.0f, -10.0f);
    for (CColorObj* piece : {&speakers90, &speakers380}) {
        auto part = std::make_shared<qelgame::CStaticObject3D>(core.get());
        part->SetPosition3D(inTheRoom);
        piece->SetPart(CColorObj::kModel, part);
    }
    CPlaceInterface* screen = OpenSpeakersColourStep(speakers90, speakers380);
    const int id = GroupItem()->ItemID();
    ASSERT_EQ(screen->State(), CPlaceInterface::kColourOpen);
    qelgame::CGUIBaseObject* backdrop = g_pColorWinMoreFlex->GetChild(L"TicketsBack");
    ASSERT_NE(backdrop, nullptr);
    for (int frames : {1, 20, 60}) {
        Frames(frames);
        const qelmath::Vec3 at = g_StuffObjects[id]->GetPart(CColorObj::kModel)->GetPosition3D();
        EXPECT_EQ(at.x, inTheRoom.x) << frames;
        EXPECT_EQ(at.z, inTheRoom.z) << frames;
        float left = 0, bottom = 0, right = 0, top = 0;
        ASSERT_TRUE(backdrop->GetRect(left, bottom, right, top));
        const bool onScreen = right > -512.0f && left < 512.0f && top > -384.0f && bottom < 384.0f;
        EXPECT_FALSE(onScreen) << frames << ": " << left << ".." << right << " x " << bottom << ".." << top;
    }
    g_pColorWinMoreFlex->Hide();
    g_StuffObjects.clear();
}

// The dearer television asks for a wage above 100: its hint has six lines (name, price, two
// gains, the requirements' heading and the unmet requirement). Every one is read inside the
// offer's panel, clear of its border, and none lies under a button.
TEST_F(PlaceScreen, EveryLineOfAnOffersHintStandsInsideItsPanelClearOfTheButtons)
{
    StartAsNewPlayer();   // the wage requirement shown unmet
    CPlaceInterface* screen = Enter(MakePlace(15));
    EnterGroup(screen, 2);
    ShowOffer(g_pSubCarousel, 1);
    ASSERT_EQ(GroupItem()->ItemID(), 26002);
    ASSERT_NE(g_pPlaceUniHint, nullptr);
    int unmet = 0;
    for (const CUniHint::SLine* line : g_pPlaceUniHint->Lines()) unmet += line->mark == 2 ? 1 : 0;
    ASSERT_EQ(unmet, 1) << "the wage requirement is shown unmet";
    ASSERT_GE(g_pPlaceUniHint->Lines().size(), 6u);
    std::vector<rwtest::SRect> buttons;
    for (const wchar_t* name : {L"BOk", L"BNext", L"BBack", L"BCancel"})
        if (const qelgame::CGUIBaseObject* b = screen->Child(name); b && b->GetVisible())
            buttons.push_back(rwtest::RectOf(b));
    EXPECT_TRUE(rwtest::HintLinesInside(*g_pPlaceUniHint, rwtest::RectOf(screen->Child(L"PanelUp")), 6.0f, buttons));
}

TEST_F(PlaceScreen, TheScreenLetsGoOfTheGroupBrowsedWhenItIsDestroyed)
{
    CPlace* shop = MakePlace(15);
    Enter(shop);
    EnterGroup(shop->m_pPlaceInterface, 0);
    delete shop->m_pPlaceInterface;   // the carousel goes first, then the goods and their groups
    shop->m_pPlaceInterface = nullptr;
    EXPECT_EQ(g_pSubCarousel, nullptr);
}

} // namespace places_test
