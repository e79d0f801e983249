// SPDX-License-Identifier: GPL-3.0-or-later
// The message after a purchase names what was bought, whatever the kind of offer.
#include <functional>
#include <vector>

#include "Aircraft.h"
#include "GoodsFixture.h"
#include "Housewares.h"
#include "Jewel.h"
#include "Pet.h"
#include "Thing.h"
#include "Vehicle.h"
#include "Yacht.h"

namespace {

using kinds2_test::GoodsTest;

class PurchaseMessageTest : public GoodsTest {
protected:
    // The one message box the purchase left: its title and its text.
    std::pair<std::wstring, std::wstring> OnlyBox() const {
        const auto& queue = MessageBoxQueue();
        if (queue.size() != 1) return {L"?", L"boxes: " + std::to_wstring(queue.size())};
        const CMessageBox* box = queue.front();
        return {box->m_title ? box->m_title->GetText() : L"", box->m_message ? box->m_message->GetText() : L""};
    }
    // A fresh offer of the kind, named so (or not), bought with the loan in her purse on a carousel of
    // its own (no earlier good to trade in); kept in offers, whose cards outlive the purchase.
    CArticle& Buy(const std::function<std::unique_ptr<CArticle>()>& make, const wchar_t* name) {
        ClearReports();
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
        const int money = Data().money;
        CArticle& offer = *offers.emplace_back(make());
        if (name) offer.m_nameWithArticle = name;
        Shelve(offer);
        EXPECT_EQ(offer.Use(), 1);
        EXPECT_EQ(Data().money, money - 100) << "the purchase went through";
        return offer;
    }
    std::vector<std::unique_ptr<CArticle>> offers;
};

struct SKind {
    const char* kind;
    std::function<std::unique_ptr<CArticle>()> make;
    const wchar_t* name;
};

template <class T>
std::unique_ptr<CArticle> Offer(int itemId, int groupId, const std::function<void(T&)>& extra = {}) {
    auto offer = std::make_unique<T>();
    offer->m_itemId = itemId;
    offer->m_groupId = groupId;
    offer->m_cost = 100;
    offer->m_happiness = 5.0f;
    if (extra) extra(*offer);
    return offer;
}

const SKind kKinds[] = {
    {"thing", [] { return Offer<CThing>(4, 4); }, L"a kettle"},
    {"vehicle", [] { return Offer<CVehicle>(11, 11, [](CVehicle& v) { v.m_speed = 60.0f; v.m_carMark = 1; }); },
     L"a roadster"},
    {"yacht", [] { return Offer<CYacht>(2, 2); }, L"a sloop"},
    {"pet", [] { return Offer<CPet>(34000, 34); }, L"a kitten"},
    {"jewel", [] { return Offer<CJewel>(3, 3); }, L"a ring"},
    {"aircraft", [] { return Offer<CAircraft>(1, 1); }, L"a glider"},
    {"housewares", [] {
         return Offer<CHousewares>(40001, 40, [](CHousewares& h) {
             h.m_stuffType = kStuffAppartment;
             h.m_applianceMark = CHousewares::IsApplianceGroup(40) ? 1 : 0;
         });
     },
     L"a toaster"},
};

TEST_F(PurchaseMessageTest, EveryKindNamesWhatWasBought) {
    const std::wstring title = core->GetTextManager()->GetText(L"k_messbox", L"t_title_YouJustBuySomething");
    ASSERT_FALSE(title.empty());
    for (const SKind& k : kKinds) {
        SCOPED_TRACE(k.kind);
        Buy(k.make, k.name);
        EXPECT_EQ(OnlyBox(), std::make_pair(title, L"You have just bought " + std::wstring(k.name) + L"."));
    }
}

TEST_F(PurchaseMessageTest, AnOfferWithoutANameGetsThePlainMessage) {
    for (const SKind& k : kKinds) {
        SCOPED_TRACE(k.kind);
        Buy(k.make, nullptr);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouJustBuySomething"});
    }
}

} // namespace
