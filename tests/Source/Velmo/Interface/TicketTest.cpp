// SPDX-License-Identifier: GPL-3.0-or-later
// Cards: parts from the authored layout, backgrounds by state, look and gold
// mark, failed models, labels and icons, placement and the firework.
#include "CarouselFixture.h"

#include <functional>
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace carousel_test {
namespace {

TEST_F(CarouselTest, AuthoredCardHasEveryPart)
{
    CCarousel& c = MakeCarousel(1);
    ASSERT_EQ(c.Count(), 1);
    CTicket* t = c.Tickets()[0];
    // An authored card loads one background for every row and look combination.
    for (int row = 0; row < CTicket::kRowCount; ++row)
        for (int look = 0; look < CTicket::kLookCount; ++look)
            EXPECT_NE(t->Background(row, look), nullptr) << row << "," << look;
    EXPECT_NE(t->m_clickTrigger, nullptr);
    EXPECT_NE(t->m_iconTrigger, nullptr);
    EXPECT_NE(t->m_labelUp, nullptr);
    EXPECT_NE(t->m_labelDown, nullptr);
    EXPECT_NE(t->m_bar, nullptr);
    EXPECT_NE(t->m_icon, nullptr);   // the description's default icon
    // Being the first card loaded, it gets own number 0, and it and its subject point at each
    // other.
    EXPECT_EQ(t->m_ownNum, 0);
    EXPECT_EQ(t->m_subject, items[0].get());
    EXPECT_EQ(items[0]->m_ticket, t);
}

TEST_F(CarouselTest, BackgroundFollowsStateLookAndGoldMark)
{
    AddArticle(L"Plain", L"$5");
    // The trailing 1 or 0 marks a job as gold, and only gold cards draw from the gold rows.
    AddJob(L"Gold job", 3, L"$900", 1);
    AddJob(L"Plain job", 4, L"$90", 0);
    CCarousel& c = MakeCarousel(3);
    // The state picks the colour: available gives plain, owned gives green, unqualified gives red.
    // The gold mark moves to the matching gold row, and the look picks the column.
    struct Case { int card, state, look, row; } cases[] = {
        {0, CTicket::kAvailable, CTicket::kLookNormal, CTicket::kRowPlain},
        {0, CTicket::kOwned, CTicket::kLookSelected, CTicket::kRowGreen},
        {0, CTicket::kUnqualified, CTicket::kLookPressed, CTicket::kRowRed},
        {1, CTicket::kAvailable, CTicket::kLookSelected, CTicket::kRowGoldPlain},
        {1, CTicket::kOwned, CTicket::kLookNormal, CTicket::kRowGoldGreen},
        {1, CTicket::kUnqualified, CTicket::kLookPressed, CTicket::kRowGoldRed},
        {2, CTicket::kOwned, CTicket::kLookNormal, CTicket::kRowGreen},
    };
    for (const Case& k : cases) {
        CTicket* t = c.Tickets()[k.card];
        t->m_state = k.state;
        t->m_look = k.look;
        EXPECT_EQ(t->CurrentBackground(), t->Background(k.row, k.look)) << k.card << " " << k.state << " " << k.look;
        // Each row and look combination is drawn once, so that every background selected above
        // goes through RenderBody.
        t->RenderBody();
    }
}

TEST_F(CarouselTest, ACardOnItsOwnDrawsItsTitleBeforeItsFoot)
{
    AddJob(L"Worked job", 3, L"$900", 0);
    CCarousel& c = MakeCarousel(1);
    CTicket* t = c.Tickets()[0];
    ASSERT_TRUE(t->CurrentBackground() && t->m_icon && t->m_iconTrigger && t->m_labelUp && t->m_labelDown && t->m_bar);
    // The vertices of each draw `draw` makes.
    auto drawn = [&](const std::function<void()>& draw) {
        // The device's records are cleared before each capture, so Draws holds only what this call
        // drew.
        dev->ClearRecords();
        draw();
        std::vector<std::vector<uint8_t>> out;
        for (const auto& d : dev->Draws()) out.push_back(d.vertexBytes);
        return out;
    };
    // A worked card draws its bar where an unworked card draws the lower label, so both variants
    // are compared.
    for (int worked : {0, 1}) {
        t->m_worked = worked;
        const auto body = drawn([&] { t->RenderBody(); });
        const auto title = drawn([&] { t->RenderTitle(); });
        ASSERT_FALSE(title.empty());
        int result = -1;
        const auto whole = drawn([&] { result = t->Render(); });
        EXPECT_EQ(result, 0);
        // Background and icon, the title, then the bar or the lower label.
        auto want = body;
        ASSERT_GT(want.size(), 2u);
        // The expected order is background and icon (the first two body draws), then the title
        // draws, then the rest of the body. For example, body draws A B C and title draws T give A
        // B T C.
        want.insert(want.begin() + 2, title.begin(), title.end());
        EXPECT_EQ(whole, want) << "worked " << worked;
    }
}

TEST_F(CarouselTest, ModelsThatDoNotLoadLeaveNoEmptyParts)
{
    // Background and icon names the model file does not hold: the engine reports 0
    // for them, which must count as a failure.
    qelxml::CXmlDocument doc;
    // The model file holds neither name. The loader gets 0 for both and must leave every part
    // null, rather than keep empty objects.
    ASSERT_TRUE(doc.Parse("<Card ModelNameIco='no_such_icon' ModelNameBack='no_such_card'/>"));
    CTicket t(core.get(), nullptr);
    t.LoadFromXml(doc.Root(), L"Vm_ticket_01.QELM", 0);
    EXPECT_EQ(t.m_icon, nullptr);
    for (int row = 0; row < CTicket::kRowCount; ++row)
        for (int look = 0; look < CTicket::kLookCount; ++look) EXPECT_EQ(t.Background(row, look), nullptr);
    EXPECT_EQ(t.m_clickTrigger, nullptr);
    EXPECT_EQ(t.m_iconTrigger, nullptr);
    // Positioning, scaling and drawing a card with all parts null must still run.
    t.UpdatePosition();
    t.SetScale(0.8f);
    t.RenderBody();
    // A card loaded outside a carousel keeps own number -1.
    EXPECT_EQ(t.m_ownNum, -1);

    // Without a base name only the icon is made.
    ASSERT_TRUE(doc.Parse("<Card ModelNameIco='ticket_ico_def'/>"));
    // With only ModelNameIco given, the card builds its icon but no triggers and no bar.
    CTicket iconOnly(core.get(), nullptr);
    iconOnly.LoadFromXml(doc.Root(), L"Vm_ticket_01.QELM", 0);
    EXPECT_NE(iconOnly.m_icon, nullptr);
    EXPECT_EQ(iconOnly.m_clickTrigger, nullptr);
    EXPECT_EQ(iconOnly.m_bar, nullptr);
}

TEST_F(CarouselTest, ListCardsUseTheListTriggersAndNoBackgrounds)
{
    AddArticle(L"Sofa", L"$300");
    carousel = std::make_unique<CCarousel>(core.get(), nullptr);
    // Setting m_listKind to 1 before Load makes the cart layout produce list cards, not offer
    // cards.
    carousel->m_listKind = 1;
    carousel->Load(CCarousel::kCartLayout, ItemPointers(), 0.0f);
    ASSERT_EQ(carousel->m_listTickets.size(), 1u);
    EXPECT_TRUE(carousel->m_offerTickets.empty());
    CTicket* t = carousel->m_listTickets[0];
    EXPECT_NE(t->m_clickTrigger, nullptr);
    EXPECT_NE(t->m_iconTrigger, nullptr);
    EXPECT_EQ(t->CurrentBackground(), nullptr);
    EXPECT_EQ(t->m_ownNum, -1);   // own numbers index offer cards only
    EXPECT_TRUE(t->IsListCard());
    t->RenderBody();
    // RenderBody draws list icons at half size, so the scale reads 0.5 afterwards.
    EXPECT_FLOAT_EQ(t->m_icon->GetScaleX(), 0.5f);   // list icons are drawn at half size
}

TEST_F(CarouselTest, LabelsShowNameAndGroupedPriceOrWage)
{
    AddArticle(L"Piano", L"$12500");
    AddArticle(L"Free walk", L"");
    AddJob(L"Waiter", 2, L"$1500");
    CCarousel& c = MakeCarousel(3);
    const std::wstring grouped = CVelmo::FormatBigNumber(L"$12500");
    // This guards the label checks below: if the formatter returned its input unchanged, they
    // could pass without any grouping.
    ASSERT_NE(grouped, L"$12500");   // the texts group digits
    EXPECT_EQ(c.Tickets()[0]->m_labelUp->GetText(), L"Piano");
    EXPECT_EQ(c.Tickets()[0]->m_title, L"Piano");
    EXPECT_EQ(c.Tickets()[0]->m_labelDown->GetText(), grouped);
    // An empty price gives an empty lower label.
    EXPECT_EQ(c.Tickets()[1]->m_labelDown->GetText(), L"");
    EXPECT_EQ(c.Tickets()[2]->m_labelDown->GetText(), CVelmo::FormatBigNumber(L"$1500"));
}

TEST_F(CarouselTest, OfferIconComesFromItsFileOrTheDefaultIconFile)
{
    // An icon name with no icon file is looked up in the default icon file.
    AddArticle(L"Default file", L"$1")->m_icoName = L"ico_job_waiter";
    CArticle* own = AddArticle(L"Own file", L"$1");
    own->m_icoFile = L"Vm_ticket_01.QELM";
    own->m_icoName = L"ticket_ico_def";
    AddArticle(L"Missing", L"$1")->m_icoName = L"no_such_icon";
    AddArticle(L"No icon", L"$1");
    CCarousel& c = MakeCarousel(4);
    auto file = [&](int i) { return c.Tickets()[i]->m_icon ? c.Tickets()[i]->m_icon->GetModelFile() : L"(none)"; };
    EXPECT_EQ(file(0), L"Vm_ico_01.QELM");
    EXPECT_EQ(file(1), L"Vm_ticket_01.QELM");
    EXPECT_EQ(file(2), L"(none)");   // replaced, and the replacement failed
    // With no icon name, the icon from the card description, loaded from Vm_ticket_01.QELM, stays
    // in place.
    EXPECT_EQ(file(3), L"Vm_ticket_01.QELM");   // the description's icon stays
}

TEST_F(CarouselTest, PressedCardKeepsLabelsAndIconBoxOnTheUnshiftedPoint)
{
    CCarousel& c = MakeCarousel(1);
    CTicket* t = c.Tickets()[0];
    t->m_position = qelmath::Vec3(40.0f, 200.0f, -120.0f);
    t->m_look = CTicket::kLookPressed;
    // The pressed look must not move the labels or the triggers. The expected 552 and 504 are 512
    // + 40 and 384 + 120.
    t->UpdatePosition();
    const qelmath::Vec2 label = t->m_labelUp->GetPosition2D();
    EXPECT_FLOAT_EQ(label.x, 552.0f);
    EXPECT_FLOAT_EQ(label.y, 504.0f);
    EXPECT_FLOAT_EQ(t->m_iconTrigger->GetPosition3D().x, 40.0f);
    EXPECT_FLOAT_EQ(t->m_iconTrigger->GetPosition3D().z, -120.0f);
    EXPECT_FLOAT_EQ(t->m_clickTrigger->GetPosition3D().x, 40.0f);

    // The bar's mask sits at its right end, scaled with the card.
    t->SetScale(0.8f);
    // At scale 0.8 the mask sits 55 × 0.8 = 44 units right of the card and 44 units below it in z,
    // so at (84, -164). The fill stays at the card's x of 40.
    t->UpdatePosition();
    EXPECT_FLOAT_EQ(t->m_bar->m_pruning->GetPosition3D().x, 40.0f + 55.0f * 0.8f);
    EXPECT_FLOAT_EQ(t->m_bar->m_pruning->GetPosition3D().z, -120.0f - 55.0f * 0.8f);
    EXPECT_FLOAT_EQ(t->m_bar->m_fill->GetPosition3D().x, 40.0f);
}

TEST_F(CarouselTest, FireworkFollowsTheCardAndIsDroppedWhenDone)
{
    CCarousel& c = MakeCarousel(1);
    CTicket* t = c.Tickets()[0];
    // With no effect to clone, no firework is started.
    t->StartFirework(nullptr);
    EXPECT_EQ(t->m_firework, nullptr);
    t->StartFirework(firework.get());
    ASSERT_NE(t->m_firework, nullptr);
    Embervane::CParticleEffect* clone = t->m_firework;
    // Starting a firework again while one is running keeps the same clone.
    t->StartFirework(firework.get());
    EXPECT_EQ(t->m_firework, clone);   // one clone per card
    t->m_position.x = 77.0f;
    t->UpdatePosition();
    // UpdatePosition alone is not checked. The test reads the firework position only after
    // UpdateEffect, and expects it at the card's x of 77.
    t->UpdateEffect(0.005f);
    ASSERT_NE(t->m_firework, nullptr);
    EXPECT_FLOAT_EQ(t->m_firework->GetPosition3D().x, 77.0f);
    // Up to 4000 steps of 0.02, which is 80 seconds, give the effect time to finish. Once it is
    // done the card drops its clone and the pointer becomes null.
    for (int i = 0; i < 4000 && t->m_firework; ++i) t->UpdateEffect(0.02f);
    EXPECT_EQ(t->m_firework, nullptr);
}

} // namespace
} // namespace carousel_test
