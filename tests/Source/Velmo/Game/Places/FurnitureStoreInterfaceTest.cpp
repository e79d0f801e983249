// SPDX-License-Identifier: GPL-3.0-or-later
// The furniture store: the cart, paying and what it records, the slider and the modes.
#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "Carousel.h"
#include "GameHarness.h"
#include "DrawnBoxes.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "FurnitureStoreInterface.h"
#include "HomeFixture.h"
#include "HomeObjects.h"
#include "Item.h"
#include "Ticket.h"
#include "UniHint.h"
#include "PersonageFields.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIButton.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

namespace home_test {

// A model's box as placed, in interface units (x right, z up).
rwtest::SDrawnBox ModelBox(const qelgame::CStaticObject3D* model)
{
    qelmath::Vec3 lo, hi;
    model->GetAABBox(lo, hi, 1);
    rwtest::SDrawnBox b;
    b.Add(lo.x, lo.z);
    b.Add(hi.x, hi.z);
    return b;
}

class FurnitureStore : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
        g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
        BeforeTheStoreIsMade();
        place = MakePlace(CStoreInterface::kFurnitureStore);
        Enter(place);
        store = place->m_pFurnitureStore;
        ASSERT_NE(store, nullptr);
        Frames(100);
    }
    void TearDown() override
    {
        g_Places.clear();
        places.clear();
        delete g_pColorWinMoreFlex;
        g_pColorWinMoreFlex = nullptr;
        HomeTest::TearDown();
    }
    virtual void BeforeTheStoreIsMade() {}
    // The player puts a piece of the shipped catalogue in the cart: its group's card (or the single
    // piece's) in the middle, NEXT, its variant card in the middle, NEXT, and the colour window's OK
    // when the piece takes a colour.
    void Put(int itemId)
    {
        auto& cards = store->Carousel()->Tickets();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            const CItem* item = ItemOf(cards[i]->m_subject);
            if (!item) continue;
            int variant = -1;
            if (const CCarousel* variants = item->m_ownCarousel.get())
                for (int j = 0; j < static_cast<int>(variants->Tickets().size()); ++j)
                    if (const CItem* v = ItemOf(variants->Tickets()[j]->m_subject); v && v->ItemID() == itemId)
                        variant = j;
            if (variant < 0 && item->ItemID() != itemId) continue;
            const size_t before = store->Cart().size();
            store->Carousel()->MoveTo(i);
            Frames(150);
            Next();
            if (variant >= 0) {
                ASSERT_EQ(store->Mode(), CStoreInterface::kVariants) << itemId;
                item->m_ownCarousel->MoveTo(variant);
                Frames(150);
                Next();
            }
            if (store->Mode() == CStoreInterface::kColour) {
                Click(g_pColorWinMoreFlex->GetOkButton());
                Frames(150);
            }
            ASSERT_EQ(store->Mode(), CStoreInterface::kGoods) << itemId;
            ASSERT_TRUE(store->Cart().size() > before || store->Cart().back().itemId == itemId) << itemId;
            return;
        }
        FAIL() << "no card of item " << itemId;
    }
    void Pay() { Click(store->GetChild(L"BPay")); }
    // The goods card of a group, brought to the middle.
    void ShowGroup(int group)
    {
        auto& cards = store->Carousel()->Tickets();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
            if (const CItem* item = ItemOf(cards[i]->m_subject); item && item->GroupID() == group)
                store->Carousel()->MoveTo(i);
        Frames(150);
    }
    void Next()
    {
        Click(store->GetChild(L"BNext"));
        Frames(150);
    }

    CPlace* place = nullptr;
    CFurnitureStoreInterface* store = nullptr;
};

// The sum stands on the TOTAL plate, right of the word (written in the plate's middle).
TEST_F(FurnitureStore, TheSumStandsOnTheTotalPlate)
{
    float l = 0, b = 0, r = 0, t = 0, pl = 0, pb = 0, pr = 0, pt = 0;
    ASSERT_TRUE(store->GetChild(L"MoneyToPay")->GetRect(l, b, r, t));
    ASSERT_TRUE(store->GetChild(L"TotalToPay")->GetRect(pl, pb, pr, pt));
    const float z = (b + t) / 2.0f;
    EXPECT_TRUE(z > pb && z < pt) << "the sum at z " << z << ", the plate " << pb << ".." << pt;
    EXPECT_GT(l, (pl + pr) / 2.0f);
    EXPECT_LT(l, pr);
}

// A hovered card's hint leaves the cart in view (its panel, its cards and the total) and the next
// and pay buttons free, for goods cards and for a card in the cart.
TEST_F(FurnitureStore, TheHintOfAHoveredCardLeavesTheCartFree)
{
    struct SBox { float l = 0, b = 0, r = 0, t = 0; };
    auto overlaps = [](const SBox& a, const SBox& o) { return o.l < a.r && a.l < o.r && o.b < a.t && a.b < o.t; };
    auto hover = [&](const CTicket* card) {
        core->GetInput()->OnMouseMove(512, 10);
        Frames(10);
        ASSERT_NE(card->m_clickTrigger, nullptr);
        const qelmath::Vec3 at = card->m_clickTrigger->GetPosition3D();
        core->GetInput()->OnMouseMove(static_cast<int>(at.x + 512.0f), static_cast<int>(384.0f - at.z));
        Frames(10);
    };
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(g_pUniHint->m_shown);
        // As drawn: the frame's corners (32 units) are centred on the corners of its box.
        const float halfW = g_pUniHint->m_maxWidth / 2.0f + 16.0f, halfH = g_pUniHint->GetFrameHeight() / 2.0f + 16.0f;
        const SBox hint{g_pUniHint->m_x - halfW, g_pUniHint->m_y - halfH, g_pUniHint->m_x + halfW, g_pUniHint->m_y + halfH};
        for (const wchar_t* name : {L"Cart", L"TotalToPay", L"MoneyToPay", L"BNext", L"BPay"}) {
            SBox part;
            ASSERT_TRUE(store->GetChild(name)->GetRect(part.l, part.b, part.r, part.t));
            EXPECT_FALSE(overlaps(hint, part)) << "the hint covers " << qelcore::WideToUtf8(name);
        }
    };
    ShowGroup(40);
    Next();
    Next();   // a flower, straight into the cart
    ASSERT_EQ(store->Cart().size(), 1u);
    Frames(150);
    ASSERT_EQ(store->Mode(), CStoreInterface::kGoods);
    auto& cards = store->Carousel()->Tickets();
    store->Carousel()->MoveTo(0);
    Frames(150);
    hover(cards.front());
    check("the first goods card");
    store->Carousel()->MoveTo(static_cast<int>(cards.size()) - 1);
    Frames(150);
    hover(cards.back());
    check("the last goods card");
    ASSERT_EQ(store->CartCarousel()->Count(), 1);
    hover(store->CartCarousel()->Tickets().front());
    check("the card in the cart");
}

// A card in the cart shows its icon beside its name and price, not under them: a long name
// (it wraps) and the price each stand clear of the icon.
TEST_F(FurnitureStore, ACartCardsNameAndPriceStandClearOfItsIcon)
{
    Put(9003);   // "Oak cabinet with pedestal", the longest name
    Put(40001);
    Frames(150);
    ASSERT_EQ(store->CartCarousel()->Count(), 2);
    store->Render();   // the cards place their icons as they draw
    // Both in interface units (x right, z up): the icon's model and the text as the label lays it out (pixels).
    auto textBox = [](qelgame::CGUILabel* label) {
        float r[8];
        label->GetTextRect(r);
        rwtest::SDrawnBox b;
        b.Add(r[0] - 512.0f, 384.0f - r[1]);
        b.Add(r[2] - 512.0f, 384.0f - r[3]);
        return b;
    };
    for (CTicket* card : store->CartCarousel()->Tickets()) {
        SCOPED_TRACE(qelcore::WideToUtf8(card->m_title));
        ASSERT_TRUE(card->m_icon && card->m_labelUp && card->m_labelDown);
        ASSERT_FALSE(card->m_labelUp->GetText().empty());
        ASSERT_FALSE(card->m_labelDown->GetText().empty());
        const rwtest::SDrawnBox icon = ModelBox(card->m_icon);
        EXPECT_FALSE(textBox(card->m_labelUp).Overlaps(icon)) << "the name over the icon";
        EXPECT_FALSE(textBox(card->m_labelDown).Overlaps(icon)) << "the price over the icon";
    }
}

// The goods row at rest, as drawn: no card covers the arrows or the buttons beside the row, no card
// covers its neighbour, and each title lies inside its own card (not running under the next one).
TEST_F(FurnitureStore, TheGoodsRowLeavesTheArrowsFreeAndEachTitleInsideItsCard)
{
    auto rect = [this](const wchar_t* name) {
        rwtest::SDrawnBox b;
        float l = 0, bottom = 0, r = 0, t = 0;
        if (store->GetChild(name)->GetRect(l, bottom, r, t)) {
            b.Add(l, bottom);
            b.Add(r, t);
        }
        return b;
    };
    for (const wchar_t* arrow : {L"BMinus", L"BPlus"})
        for (const wchar_t* name : {L"BExit", L"BPay"})
            EXPECT_FALSE(rect(arrow).Overlaps(rect(name)))
                << qelcore::WideToUtf8(arrow) << " " << rect(arrow) << " touches " << qelcore::WideToUtf8(name) << " " << rect(name);
    CCarousel* row = store->Carousel();
    const int count = row->Count();
    ASSERT_GE(count, 7);   // a full row: three cards each side of the middle one
    // The middle of the row, then either end: the cards beside the current one lie where they lie at rest.
    for (int current : {count / 2, 0, count - 1}) {
        row->MoveTo(current);
        Frames(200);
        store->Render();
        const int c = row->Nearest();
        ASSERT_EQ(c, current);
        std::vector<rwtest::SDrawnBox> cards;
        for (int i = std::max(0, c - 3); i <= std::min(count - 1, c + 3); ++i) {
            const CTicket* card = row->Tickets()[static_cast<size_t>(i)];
            SCOPED_TRACE(qelcore::WideToUtf8(card->m_title));
            const qelgame::CStaticObject3D* back = card->Background(card->BackgroundRow(), card->m_look);
            ASSERT_NE(back, nullptr);
            const rwtest::SDrawnBox body = ModelBox(back);
            for (const wchar_t* name : {L"BMinus", L"BPlus", L"BExit", L"BPay"})
                EXPECT_FALSE(body.Overlaps(rect(name))) << "the card " << body << " covers " << qelcore::WideToUtf8(name);
            ASSERT_NE(card->m_labelUp, nullptr);
            float r[8];
            card->m_labelUp->GetTextRect(r);
            const float left = r[0] - 512.0f, right = r[2] - 512.0f;
            EXPECT_TRUE(left >= body.l && right <= body.r) << "the title " << left << ".." << right << " outside its card " << body;
            for (const rwtest::SDrawnBox& other : cards) EXPECT_FALSE(body.Overlaps(other)) << body << " over " << other;
            cards.push_back(body);
        }
    }
}

// A group's card carries no price of its own ("$0" read as a free piece): its pieces each have theirs.
TEST_F(FurnitureStore, TheGroupCardsShowNoPriceAndTheirPiecesShowTheirs)
{
    size_t groups = 0;
    for (const CTicket* card : store->Carousel()->Tickets()) {
        const CItem* item = ItemOf(card->m_subject);
        if (!item || !item->m_ownCarousel) continue;
        ++groups;
        SCOPED_TRACE(qelcore::WideToUtf8(card->m_title));
        ASSERT_NE(card->m_labelDown, nullptr);
        EXPECT_EQ(card->m_labelDown->GetText(), L"");
        for (const CTicket* piece : item->m_ownCarousel->Tickets()) {
            ASSERT_NE(piece->m_labelDown, nullptr);
            EXPECT_EQ(piece->m_labelDown->GetText().rfind(L"$", 0), 0u) << qelcore::WideToUtf8(piece->m_title);
        }
    }
    EXPECT_EQ(groups, 15u);
}

// What a purchase message says of a piece ("You have just bought ..."): "an" before a vowel, "a"
// before a consonant, "some" before a plural or an uncountable; a proper adjective keeps its capital.
TEST_F(FurnitureStore, EveryPieceIsNamedWithTheRightArticle)
{
    const std::wstring uncountable[] = {L"parquet", L"wallpaper", L"flooring"};
    auto lower = [](std::wstring text) {
        for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
        return text;
    };
    auto check = [&](const CItem& item) {
        const std::wstring& name = item.m_name;
        const std::wstring& with = item.m_nameWithArticle;
        SCOPED_TRACE(qelcore::WideToUtf8(name));
        ASSERT_FALSE(name.empty());
        const size_t space = with.find(L' ');
        ASSERT_NE(space, std::wstring::npos) << qelcore::WideToUtf8(with);
        const std::wstring article = with.substr(0, space), rest = with.substr(space + 1);
        EXPECT_EQ(lower(rest), lower(name));
        const std::wstring last = lower(name.substr(name.rfind(L' ') + 1));
        const bool plural = last.size() > 2 && last.back() == L's' && !last.ends_with(L"ss") && !last.ends_with(L"us");
        const bool some = plural || std::find(std::begin(uncountable), std::end(uncountable), last) != std::end(uncountable);
        const bool vowel = std::wstring(L"aeiou").find(static_cast<wchar_t>(std::towlower(name[0]))) != std::wstring::npos;
        EXPECT_EQ(article, some ? L"some" : vowel ? L"an" : L"a") << qelcore::WideToUtf8(with);
        for (const wchar_t* proper : {L"Venetian", L"Persian"})
            if (name.find(proper) != std::wstring::npos) {
                EXPECT_NE(rest.find(proper), std::wstring::npos);
            }
    };
    size_t named = 0;
    // The goods with their groups' variants, and every piece the cart can show (its own catalogue).
    for (const CTicket* card : store->Carousel()->Tickets()) {
        const CItem* item = ItemOf(card->m_subject);
        if (!item) continue;
        if (!item->m_ownCarousel) { check(*item); ++named; continue; }
        for (const CTicket* piece : item->m_ownCarousel->Tickets())
            if (const CItem* p = ItemOf(piece->m_subject)) { check(*p); ++named; }
    }
    ASSERT_EQ(store->Goods().size(), 2u);
    for (const auto& piece : store->Goods()[1]) { check(*piece); ++named; }
    EXPECT_GE(named, 2u * 61u);
}

// The player leaves by BExit: the curtain closes the store.
TEST_F(FurnitureStore, AHiddenStoreDrawsNothing)
{
    Click(store->GetChild(L"BExit"));
    for (int i = 0; i < 200 && (!place->m_closed || g_blind->m_alpha != 0.0f); ++i) Frame();
    ASSERT_FALSE(store->GetVisible());
    g_StorePreview[9] = 3003;
    store->Render();
    EXPECT_EQ(g_StorePreview[9], 3003);   // the preview is emptied only by a drawing
    g_StorePreview.fill(-1);
}

// A worker's visit leaves the store closed and asks by the work window, which the player must see.
TEST_F(FurnitureStore, AWorkersVisitDrawsTheWorkWindowOfTheClosedStore)
{
    CPersonageFields(Data()).JobSlot(0) = CStoreInterface::kFurnitureStore;
    place->OnLeave();
    Enter(place);
    ASSERT_FALSE(store->GetVisible());
    qelgame::CGUIForm* offer = store->Work().FirstWindow(false);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->GetVisible());
    auto& drawn = core->GetRender()->GetDrawnControls();
    drawn.BeginFrame();
    store->Render();
    EXPECT_NE(drawn.FindTopMost(L"BWork"), nullptr);
}

TEST_F(FurnitureStore, ASecondPieceOfATypeReplacesTheFirstAndItsPrice)
{
    Put(5004);   // 82
    Put(7001);   // 90
    Put(5005);   // 980
    ASSERT_EQ(store->Cart().size(), 2u);
    EXPECT_EQ(store->Cart().back().itemId, 5005);
    EXPECT_EQ(g_CartTotal, 90 + 980);
    EXPECT_EQ(store->CartCarousel()->Count(), 2);
}

TEST_F(FurnitureStore, PayingWithExactlyTheTotalLeavesNothingAndRecordsThePieces)
{
    SpendAllBut(82 + 90);
    PassDayTimeTo(0.0f);   // a purchase takes no time
    const float happiness = Data().happiness;
    Put(5004);   // 82, happiness 2
    Put(7001);   // 90, happiness 1
    Pay();
    EXPECT_EQ(Data().money, 0);
    EXPECT_EQ(g_CartTotal, 0);
    EXPECT_TRUE(store->Cart().empty());
    EXPECT_FLOAT_EQ(Data().happiness, happiness + 3.0f);
    EXPECT_EQ(Fields().HomeStuff(22).itemId, 5004);
    EXPECT_EQ(Fields().HomeStuff(23).itemId, 7001);
    EXPECT_NE(personage->HasFlagByName(L"SubTaskBuyAnyDivan"), 0);
    EXPECT_EQ(Fields().SofaOwned(), 1);
    EXPECT_EQ(Played("Sovershenie_pokypki"), 1u);
}

TEST_F(FurnitureStore, PayingAnswersTheTotalOrRefusesOneShortAndKeepsTheCart)
{
    Put(5004);
    Put(7001);
    SpendAllBut(82 + 90 - 1);
    const SPurchase refused = store->Pay();
    EXPECT_EQ(refused.refusal, ERefusal::NotEnoughMoney);
    EXPECT_EQ(refused.paid, 0);
    EXPECT_EQ(Data().money, 82 + 90 - 1);
    EXPECT_EQ(store->Cart().size(), 2u);
    EXPECT_EQ(g_CartTotal, 82 + 90);
    EXPECT_EQ(Fields().HomeStuff(22).itemId, -1);

    Earn(1);
    const SPurchase paid = store->Pay();
    EXPECT_TRUE(paid.Done());
    EXPECT_EQ(paid.paid, 82 + 90);
    EXPECT_EQ(Data().money, 0);
}

TEST_F(FurnitureStore, FivePiecesAtLevelSeventeenAskForTheInteriorSubTask)
{
    struct SCase { int pieces, level; bool set; } const cases[] = {{5, 17, true}, {4, 17, false}, {5, 16, false}};
    // Flooring, blinds, carpets, floor lamps, chandeliers: each case buys other variants (an owned one is refused).
    static constexpr int kGroups[5] = {8, 13, 14, 17, 27};
    int round = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pieces * 100 + c.level);
        PlaySave(c.level == 17 ? "playthrough/level17.vlm" : "playthrough/level16.vlm");   // at the level's start
        ASSERT_EQ(Data().level, c.level);
        ASSERT_EQ(personage->HasFlagByName(L"SubTaskButFiveItemOfInteriorElement"), 0);
        Earn(20000);
        ++round;
        for (int i = 0; i < c.pieces; ++i) Put(kGroups[i] * 1000 + round);
        Pay();
        EXPECT_EQ(personage->HasFlagByName(L"SubTaskButFiveItemOfInteriorElement") != 0, c.set);
    }
}

// Every divan, the dearest too, meets "SubTaskBuyAnyDivan" and asks for nothing else: no
// requirement carries "SubTaskPurchaseDearestSofa", so asking for it only filed a warning. The
// test lends the name an id for its length, so an ask shows as a flag even when the warning
// was already filed once in this run.
TEST_F(FurnitureStore, EveryDivanMeetsTheAnyDivanTaskAndTheDearestFilesNoWarning)
{
    const std::wstring dearest = L"SubTaskPurchaseDearestSofa";
    ASSERT_EQ(g_RequirementIds.count(dearest), 0u);
    Put(5007);
    Pay();
    EXPECT_EQ(LogCount(L"Unknown requirement name"), 0u);
    struct SLent {
        std::wstring name;
        explicit SLent(const std::wstring& n, int id) : name(n) { g_RequirementIds[name] = id; }
        ~SLent() { g_RequirementIds.erase(name); }
    } lent(dearest, 99001);
    const int cases[] = {5005, 5004, 5006};
    for (const int id : cases) {
        SCOPED_TRACE(id);
        for (const wchar_t* flag : {L"SubTaskPurchaseDearestSofa", L"SubTaskBuyAnyDivan"}) personage->RemoveFlagByName(flag);
        Put(id);
        Pay();
        EXPECT_EQ(personage->HasFlagByName(dearest), 0);
        EXPECT_NE(personage->HasFlagByName(L"SubTaskBuyAnyDivan"), 0);
        EXPECT_EQ(Fields().HomeStuff(22).itemId, id);
    }
}

TEST_F(FurnitureStore, ACabinetWithoutPedestalTakesThePedestalFlagAway)
{
    Put(9002);
    Pay();
    EXPECT_NE(personage->HasFlagByName(L"YouNeedCabinetWithPedestal"), 0);
    Put(9001);
    Pay();
    EXPECT_EQ(personage->HasFlagByName(L"YouNeedCabinetWithPedestal"), 0);
}

TEST_F(FurnitureStore, ResaleIsKeptAtThirtyPercentAndATypeWithoutSlotIsOnlyRecorded)
{
    const int32_t before = Data().money;
    Put(5004);   // 82
    Put(8001);   // flooring, 120: no resale record
    Pay();
    EXPECT_TRUE(personage->HasMemForPurchasedItem(20, 5004));
    EXPECT_FLOAT_EQ(personage->RemMemForPurchasedItem(20, 5004), 82 * 0.3f);
    EXPECT_EQ(Fields().HomeStuff(8).itemId, 8001);
    EXPECT_EQ(Data().money, before - 82 - 120);
}

TEST_F(FurnitureStore, TheReplacedPieceIsSoldBackTruncated)
{
    const int32_t before = Data().money;
    Put(5004);
    Pay();
    store->Open();   // the owned divan is marked on its card
    Frames(5);
    Put(5006);
    Pay();
    EXPECT_EQ(Data().money, before - 82 - 310 + 24);   // 82 x 0.3 = 24.6
    EXPECT_EQ(Fields().HomeStuff(22).itemId, 5006);
}

// The store's catalogues with one more piece, of a goods type the character's furnishing records have
// no room for (600 of 500), as a data file may name it: the store works from them in a working folder
// of links to the tree's data.
class FurnitureStoreOfAWiderCatalogue : public FurnitureStore {
protected:
    void BeforeTheStoreIsMade() override
    {
        const std::string piece = R"(  <Item Name="n_furn_single_1" ItemID="600001" GroupID="600" StuffType="Appartment" )"
                                  R"(IcoName="ico_furn_single_1" Cost="10" Happiness="1" Description="d_furn_single_1"/>)"
                                  "\n";
        for (const auto& [file, root] : {std::pair<std::string, std::string>{"Data/Velmo/XMLs/Stuff/FurnitureStore.xml", "</Furniture>"},
                                         {"Data/Velmo/XMLs/CartXMLs/FurnitureStoreCart.xml", "</Goods>"}}) {
            std::ifstream in(std::filesystem::path(RW_SOURCE_DIR) / file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const size_t end = text.rfind(root);
            ASSERT_NE(end, std::string::npos) << file;
            text.insert(end, piece);
            tree.WriteFile(file, text);
        }
        std::filesystem::current_path(tree.Folder());
        qelcore::InvalidatePathCache();
    }
    void TearDown() override
    {
        FurnitureStore::TearDown();   // back in the folder the test started in
        qelcore::InvalidatePathCache();
    }
    rwtest::CGameHarness tree{"furniture_catalogue"};
};

// The piece is offered, chosen and paid like any other; the record it has no room for is skipped, and
// the rest of the cart is recorded.
TEST_F(FurnitureStoreOfAWiderCatalogue, AnEntryOfNoFurnishingRecordIsSkipped)
{
    const int32_t before = Data().money;
    Put(5004);
    Put(600001);
    ASSERT_EQ(store->Cart().size(), 2u);
    Pay();
    EXPECT_EQ(Data().money, before - 82 - 10);
    EXPECT_EQ(Fields().HomeStuff(22).itemId, 5004);
    EXPECT_GE(LogCount(L"Cart entry of goods type 600 skipped."), 1u);
    EXPECT_TRUE(store->Cart().empty());
}

TEST_F(FurnitureStore, TheSliderMapsItsEndsToTheFirstAndLastCard)
{
    struct SCase { float value; int count, index; } const cases[] = {
        {0.0f, 5, 0}, {1.0f, 5, 4}, {0.5f, 5, 2}, {0.74f, 5, 2}, {1.0f, 1, 0}, {0.0f, 0, 0}};
    for (const SCase& c : cases) EXPECT_EQ(CStoreInterface::SliderIndex(c.value, c.count), c.index) << c.value;
    // With one card the step buttons do nothing (there is nothing to step between).
    Put(5004);
    auto* slider = store->GetChildAs<qelgame::CGUISlider>(L"Slider");
    ASSERT_NE(slider, nullptr);
    slider->SetValue(0.0f);
    Click(store->GetChild(L"cartBDown"));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
}

TEST_F(FurnitureStore, TheModesFollowTheButtons)
{
    ASSERT_EQ(store->Mode(), CStoreInterface::kGoods);
    ShowGroup(9);
    Next();   // 1 -> 2 -> 3: the wallpapers' variants
    EXPECT_EQ(store->Mode(), CStoreInterface::kVariants);
    Next();   // 3 -> 4 -> 5: the colour step
    EXPECT_EQ(store->Mode(), CStoreInterface::kColour);
    EXPECT_EQ(store->ReturnMode(), 1);
    EXPECT_TRUE(g_pColorWinMoreFlex->GetVisible());
    Click(store->GetChild(L"BExit2"));   // 5 -> 2 -> 3
    Frames(150);
    EXPECT_EQ(store->Mode(), CStoreInterface::kVariants);
    Click(store->GetChild(L"BExit2"));   // 3 -> 0 -> 1
    Frames(150);
    EXPECT_EQ(store->Mode(), CStoreInterface::kGoods);
    ShowGroup(40);
    Next();
    Next();   // flowers take no colour: 3 -> 0, straight into the cart
    EXPECT_EQ(store->Cart().size(), 1u);
    Frames(150);
    EXPECT_EQ(store->Mode(), CStoreInterface::kGoods);
    ShowGroup(20);
    store->Carousel()->MoveTo(store->Carousel()->Count() - 1);   // the footstool: no variants
    Frames(150);
    Next();   // 1 -> 4 -> 5
    EXPECT_EQ(store->Mode(), CStoreInterface::kColour);
    EXPECT_EQ(store->ReturnMode(), 0);
    Click(g_pColorWinMoreFlex->GetOkButton());   // 5 -> 0 by the confirm
    EXPECT_EQ(store->Cart().size(), 2u);
    EXPECT_EQ(store->Cart().back().itemId, 20005);
}

// The flowers' and pictures' next button reads "OK" (the piece goes straight into the cart); back
// among the goods it reads "Next" again, after the cart took the piece as after BACK.
TEST_F(FurnitureStore, BackAmongTheGoodsTheNextButtonReadsNextAgain)
{
    auto* next = dynamic_cast<qelgame::CGUIButton*>(store->GetChild(L"BNext"));
    ASSERT_NE(next, nullptr);
    const std::wstring nextText = core->GetTextManager()->GetText(L"k_storeinterface", L"t_b_next");
    const std::wstring okText = core->GetTextManager()->GetText(L"k_colorwin", L"t_b_ok");
    ASSERT_NE(nextText, okText);
    for (bool intoTheCart : {true, false}) {
        SCOPED_TRACE(intoTheCart ? "into the cart" : "back");
        ShowGroup(40);
        Next();
        ASSERT_EQ(store->Mode(), CStoreInterface::kVariants);
        EXPECT_EQ(next->GetText(), okText);
        if (intoTheCart) {
            Next();
        } else {
            Click(store->GetChild(L"BExit2"));
        }
        Frames(150);
        ASSERT_EQ(store->Mode(), CStoreInterface::kGoods);
        EXPECT_EQ(next->GetText(), nextText);
    }
}

// Among the variants every button the player needs stands clear of the others (BACK once covered ">").
TEST_F(FurnitureStore, TheVariantsButtonsStandClearOfEachOther)
{
    ShowGroup(9);
    Next();
    ASSERT_EQ(store->Mode(), CStoreInterface::kVariants);
    Frames(100);
    const wchar_t* const names[] = {L"BExit2", L"BPlus", L"BMinus", L"BNext"};
    float r[4][4] = {};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(store->GetChild(names[i])->GetRect(r[i][0], r[i][1], r[i][2], r[i][3]));
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_FALSE(r[i][0] < r[j][2] && r[j][0] < r[i][2] && r[i][1] < r[j][3] && r[j][1] < r[i][3])
                << qelcore::WideToUtf8(names[i]) << " covers " << qelcore::WideToUtf8(names[j]);
    // The cart has slid out: nothing of it shows at the screen's bottom edge.
    for (const wchar_t* name : {L"Cart", L"cartBUp", L"cartBDown", L"Slider"}) {
        const qelgame::CGUIBaseObject* part = store->GetChild(name);
        float l = 0, b = 0, rr = 0, t = 0;
        EXPECT_TRUE(!part->GetVisible() || (part->GetRect(l, b, rr, t) && t <= -384.0f)) << qelcore::WideToUtf8(name);
    }
}

// Among the variants the piece being chosen shows where it stands at home: every piece the store sells
// (but the floors and walls, which fill the room) is drawn on screen, above the card panel and clear of
// Next and BACK.
TEST_F(FurnitureStore, EveryPieceSoldIsPreviewedClearOfTheCardsNextAndBack)
{
    ShowGroup(22);
    Next();
    ASSERT_EQ(store->Mode(), CStoreInterface::kVariants);
    Frames(100);
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const qelgame::CInterfaceViewScope view(core->GetRender(), true);
    const auto controls = ControlBoxes(dev, *store, {L"PanelDownCurved", L"BNext", L"BackBNext", L"BExit2"});
    ASSERT_EQ(controls.size(), 4u);
    qelxml::CXmlDocument cart;
    ASSERT_TRUE(cart.Load(L"Data\\Velmo\\XMLs\\CartXMLs\\FurnitureStoreCart.xml") && cart.Root());
    int checked = 0;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(cart.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        const int id = qelxml::AttrInt(e, L"ItemID", -1);
        const int group = qelxml::AttrInt(e, L"GroupID", -1);
        if (id < 0 || group == 8 || group == 9) continue;
        SCOPED_TRACE(id);
        ASSERT_TRUE(g_StuffObjects.count(id));
        const rwtest::SDrawnBox box = rwtest::DrawnBox(dev, [id] { g_StuffObjects.at(id)->Render(); });
        EXPECT_TRUE(box.OnScreen()) << box;
        for (const auto& [name, other] : controls) EXPECT_FALSE(box.Overlaps(other)) << box << " behind " << name << " " << other;
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

TEST_F(FurnitureStore, AnOwnedVariantIsNotSoldAgain)
{
    ShowGroup(22);
    Next();
    ASSERT_EQ(store->Mode(), CStoreInterface::kVariants);
    ASSERT_NE(g_pVariantCarousel, nullptr);
    CTicket* card = g_pVariantCarousel->CurrentTicket();
    ASSERT_NE(card, nullptr);
    card->m_state = CTicket::kOwned;
    Click(store->GetChild(L"BNext"));
    Frames(20);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAlreadyAcquiredThisItem"});
    EXPECT_EQ(store->Mode(), CStoreInterface::kVariants);
}

TEST_F(FurnitureStore, WithoutAPreviewObjectThePieceGoesIntoTheCartUncoloured)
{
    ShowGroup(20);
    store->Carousel()->MoveTo(store->Carousel()->Count() - 1);
    Frames(150);
    // Taken out for the purchase and given back, so the release still deletes it.
    const auto it = g_StuffObjects.find(20005);
    ASSERT_NE(it, g_StuffObjects.end());
    CColorObj* preview = it->second;
    g_StuffObjects.erase(it);
    Next();
    g_StuffObjects.emplace(20005, preview);
    EXPECT_EQ(store->Cart().size(), 1u);
    EXPECT_FALSE(g_pColorWinMoreFlex->GetVisible());
    EXPECT_GE(LogCount(L"No preview object for item 20005"), 1u);
}

} // namespace home_test

namespace home_test {

// Paying shows the pieces' happiness as a "+N" beside the bar, as every other purchase does,
// also once the day's time is over (a purchase takes none); one short of the total shows nothing.
TEST_F(FurnitureStore, PayingShowsTheHappinessOfThePiecesBesideTheBar)
{
    struct Case {
        float dayTimeLeft;
        int extraMoney;
        bool paid;
        int group, steps;   // a piece not bought yet: its group (no colour step) and variant
    };
    CPlaceInterface::LoadBars(core.get());   // as the game's start does: the numbers stand beside these
    const Case cases[] = {Case{30.0f, 0, true, 40, 0}, Case{0.0f, 0, true, 12, 0}, Case{30.0f, -1, false, 40, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayTimeLeft);
        SCOPED_TRACE(c.extraMoney);
        PlaySave(kRichSave);   // each round from her purse and her day as the save left them
        ShowGroup(c.group);
        Next();
        for (int step = 0; step < c.steps; ++step) {
            Click(store->GetChild(L"BPlus"));
            Frames(60);
        }
        Next();   // flowers and pictures take no colour: straight into the cart
        ASSERT_EQ(store->Cart().size(), 1u);
        const int happiness = static_cast<int>(store->Cart().front().happiness);
        ASSERT_GE(happiness, 1);
        SpendAllBut(g_CartTotal + c.extraMoney);
        PassDayTimeTo(c.dayTimeLeft);
        const float before = Data().happiness;
        Frames(150);   // back among the goods, the pay button in place
        g_soaringDigits.Clear();
        Pay();
        std::vector<std::wstring> shown;   // the happiness numbers
        for (const auto& digit : g_soaringDigits.Digits())
            if (digit->icon == 5) shown.push_back(digit->label ? digit->label->GetText() : L"");
        EXPECT_EQ(shown, c.paid ? std::vector<std::wstring>{L"+ " + std::to_wstring(happiness)}
                                : std::vector<std::wstring>{});
        EXPECT_FLOAT_EQ(Data().happiness, c.paid ? before + static_cast<float>(happiness) : before);
        EXPECT_EQ(Boxes().empty(), c.paid);
        DeleteMessageBoxes();
        if (!c.paid) {
            Earn(-c.extraMoney);
            Pay();
        }
        Frames(20);
    }
    CPlaceInterface::ReleaseObjects();
}

} // namespace home_test
