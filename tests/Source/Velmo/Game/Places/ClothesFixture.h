// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clothes store's fixture: the place screens' world (texts, curtains, a
// character) with the character image catalogues, the global cart and a
// clothes store place; a female character unless a test makes her male.
// Cards are picked the way a player does: brought to the front, then clicked.
#include "PlacesFixture.h"

#include "Article.h"
#include "Cart.h"
#include "CardScroller.h"
#include "ClothesStoreInterface.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "GlobalCurves.h"
#include "UniCard.h"
#include "qelgame/GUIButton.h"
#include "qelgame/TriangleObject3D.h"

namespace clothes_test {

// The city map as the curtain's map slot sees it: shown once the store's exit has opened it.
struct SClothesMapTarget : ICurtainTarget {
    int shown = 0;
    int GetCurtainClosed() const override { return shown ? 0 : 1; }
    void CurtainShow() override { shown = 1; }
    void CurtainHide() override { shown = 0; }
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
};

class ClothesTest : public places_test::PlaceTest {
protected:
    void SetUp() override
    {
        PlaceTest::SetUp();
        StartAsNewPlayer();   // her clothes, her charm and the store's first visit are what these check
        CVelmo::LoadPersImageStuff();
        CVelmo::LoadPersImageClothes();
        CVelmo::LoadPersImageAccessories();
        SPersonageData& d = Data();
        d.gender = 0;
        d.lookId = 1;
        d.lookParts[0] = 1;
        d.lookColors[0].itemId = -1;
        for (int s = 1; s < 4; ++s) d.lookColors[s].itemId = 20000 + 1000 * s;
        personage->SyncImageLook();
        g_clothesCartTotal = 0;
        g_pCart = new CCart(core.get());
        g_pCart->LoadForm();
    }
    void TearDown() override
    {
        delete g_pCart;
        g_pCart = nullptr;
        delete g_pColorWinMoreFlex;
        g_pColorWinMoreFlex = nullptr;
        CVelmo::ReleasePersImages();
        PlaceTest::TearDown();
    }
    // The store of the character's gender, entered and slid in.
    CClothesStoreInterface* EnterStore()
    {
        for (const auto& open : places)
            if (!open->m_closed) open->OnLeave();
        CPlace* place = MakePlace(kClothesStoreType);
        store = nullptr;
        Enter(place);
        store = place->ClothesStore();
        for (int i = 0; i < 300 && store && !AtEnd(store->Curve(CClothesStoreInterface::kExit)); ++i) Frame();
        return store;
    }
    static bool AtEnd(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kAtEnd; }

    // Presses and releases the left button at an interface point.
    void ClickAt(const qelmath::Vec3& p)
    {
        MoveTo(p.x + 512.0f, 384.0f - p.z);
        Frame();
        Button(true);
        Frame();
        Button(false);
        Frame();
        MoveTo(512, 10);
    }
    // Brings card i of a row to the front and clicks it: the row is touched with card i current.
    void Pick(int slot, int i)
    {
        CCardScroller* row = store->Scroller(slot);
        row->SelectCard(i);
        for (int f = 0; f < 200 && (row->GetCurrentIndex() != i || std::fabs(row->GetSpeed()) > 0.0f); ++f) Frame();
        Frames(20);
        ClickAt(store->Cards(slot)[static_cast<size_t>(i)]->GetCardTrigger()->GetPosition3D());
        Frames(30);
    }
    // The index of the card selling that id in a row.
    int IndexOf(int slot, int itemId) const
    {
        const auto& cards = store->Cards(slot);
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->GetSubject()->ItemID() == itemId) return static_cast<int>(i);
        ADD_FAILURE() << "no card for " << itemId;
        return 0;
    }
    CItem* ItemAt(int slot, int i) const { return ItemOf(store->Cards(slot)[static_cast<size_t>(i)]->GetSubject()); }
    std::vector<int> CartIds() const
    {
        std::vector<int> ids;
        for (const auto& e : g_pCart->Entries()) ids.push_back(e->item ? e->item->m_itemId : -1);
        return ids;
    }

    CClothesStoreInterface* store = nullptr;
};

} // namespace clothes_test
