// SPDX-License-Identifier: GPL-3.0-or-later
// The universal card: parts and labels from the item, layout from the card
// trigger, drawing with and without the highlight, failed parts left out.
#include "Article.h"
#include "ColorWinFixture.h"
#include "FakeCardSubject.h"
#include "Job.h"
#include "UniCard.h"
#include "Velmo.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace cwtest {

// Each test starts with an article that has a name and a raw price string, plus a fresh card on
// the shared core.
class UniCardTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        article.m_name = L"Wool coat";
        article.m_costText = L"$1500";
        card = std::make_unique<CUniCard>(core.get());
    }
    // Counts draws recorded by the headless render device; the cast relies on the core having that
    // null device.
    size_t Draws() const {
        return static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice())->Draws().size();
    }
    CArticle article;
    std::unique_ptr<CUniCard> card;
};

TEST_F(UniCardTest, ShowsTheItemsNameAndPrice) {
    card->SetSubject(&article);
    // Zero means the card's form loaded.
    ASSERT_EQ(card->LoadFromXml(), 0);
    ASSERT_NE(card->GetNameLabel(), nullptr);
    ASSERT_NE(card->GetCostLabel(), nullptr);
    EXPECT_EQ(card->GetNameLabel()->GetText(), L"Wool coat");
    // The cost label shows the price passed through FormatBigNumber, not the raw string.
    EXPECT_EQ(card->GetCostLabel()->GetText(), CVelmo::FormatBigNumber(L"$1500"));
    EXPECT_NE(card->GetPanel(), nullptr);
    EXPECT_NE(card->GetCardTrigger(), nullptr);
    EXPECT_NE(card->GetIconTrigger(), nullptr);
    // The article sets no icon file or name, so no icon object is made.
    EXPECT_EQ(card->GetIcon(), nullptr);   // the item has no icon
}

TEST_F(UniCardTest, AnItemWithoutAPriceLeavesTheCostLabelAsLaidOut) {
    // A job has a name but no price, so the cost label keeps whatever text the layout gave it,
    // here empty.
    CJob job;
    job.m_name = L"Clerk";
    card->SetSubject(&job);
    ASSERT_EQ(card->LoadFromXml(), 0);
    EXPECT_EQ(card->GetNameLabel()->GetText(), L"Clerk");
    EXPECT_EQ(card->GetCostLabel()->GetText(), L"");
    // A card with no subject still loads its form, leaving the labels empty and no icon.
    CUniCard empty(core.get());
    ASSERT_EQ(empty.LoadFromXml(), 0);   // no item: no icon, empty labels
    EXPECT_EQ(empty.GetNameLabel()->GetText(), L"");
    EXPECT_EQ(empty.GetIcon(), nullptr);
}

TEST_F(UniCardTest, ShowsAnOfferThatIsNoGameObject) {
    // One offer with a name, price and icon, and one with all fields empty. Both share the icon
    // file, so only the icon name decides whether an icon appears.
    struct {
        const wchar_t *name, *price, *iconName;
        std::wstring cost;
        bool icon;
    } cases[] = {
        {L"Silk scarf", L"$25000", L"panel_kartochka_def", CVelmo::FormatBigNumber(L"$25000"), true},
        {L"", L"", L"", L"", false},
    };
    for (const auto& c : cases) {
        rwtest::CFakeCardSubject offer;
        offer.name = c.name;
        offer.price = c.price;
        offer.iconFile = L"Vm_loc_magaz_shmot_menu_01.QELM";
        offer.iconName = c.iconName;
        CUniCard shown(core.get());
        shown.SetSubject(&offer);
        ASSERT_EQ(shown.LoadFromXml(), 0);
        EXPECT_EQ(shown.GetSubject(), &offer);
        EXPECT_EQ(shown.GetNameLabel()->GetText(), c.name);
        // The expected cost is already formatted, and an empty price stays empty.
        EXPECT_EQ(shown.GetCostLabel()->GetText(), c.cost) << c.price;
        EXPECT_EQ(shown.GetIcon() != nullptr, c.icon) << c.iconName;
    }
}

TEST_F(UniCardTest, TheIconNeedsBothItsFileAndItsName) {
    // An icon appears only when the file is set, the name is set and that object exists in the
    // file.
    struct { const wchar_t* file; const wchar_t* name; bool icon; } cases[] = {
        {L"Vm_loc_magaz_shmot_menu_01.QELM", L"", false},
        {L"", L"panel_kartochka_def", false},
        {L"Vm_loc_magaz_shmot_menu_01.QELM", L"no_such_object", false},
        {L"Vm_loc_magaz_shmot_menu_01.QELM", L"panel_kartochka_def", true},
    };
    for (const auto& c : cases) {
        article.m_icoFile = c.file;
        article.m_icoName = c.name;
        // The same card is given the subject and reloaded on each pass, so an icon from an earlier
        // case must not linger.
        card->SetSubject(&article);
        card->LoadFromXml();
        EXPECT_EQ(card->GetIcon() != nullptr, c.icon) << c.name;
    }
}

TEST_F(UniCardTest, LaysItsPartsOutFromTheCardTrigger) {
    article.m_icoFile = L"Vm_loc_magaz_shmot_menu_01.QELM";
    article.m_icoName = L"panel_kartochka_def";
    card->SetSubject(&article);
    card->LoadFromXml();
    // UpdateLayout copies the trigger's position to the panel, icon area and both labels, and its
    // scale to the panel and labels.
    card->GetCardTrigger()->SetPosition3D(100, 300, 50);
    card->GetCardTrigger()->SetScale(1.5f, 1.5f, 1.5f);
    card->UpdateLayout();
    const qelmath::Vec3 p(100, 300, 50);
    EXPECT_EQ(card->GetPanel()->GetPosition3D(), p);
    EXPECT_EQ(card->GetIconTrigger()->GetPosition3D(), p);
    EXPECT_EQ(card->GetNameLabel()->GetPosition3D(), p);
    EXPECT_EQ(card->GetCostLabel()->GetPosition3D(), p);
    EXPECT_FLOAT_EQ(card->GetPanel()->GetScaleZ(), 1.5f);
    EXPECT_FLOAT_EQ(card->GetNameLabel()->GetScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(card->GetIconTrigger()->GetScaleX(), 1.0f);   // the icon area keeps its size
    // The icon sits in the middle of the icon area (22 units above the origin).
    EXPECT_NEAR(card->GetIcon()->GetPosition3D().x, 100.0f, 1e-3f);
    // The icon's z is the trigger's 50 plus the icon area's 22 offset, giving 72.
    EXPECT_NEAR(card->GetIcon()->GetPosition3D().z, 72.0f, 1e-3f);
    EXPECT_FLOAT_EQ(card->GetIcon()->GetPosition3D().y, 300.0f);
}

TEST_F(UniCardTest, TheHighlightDrawsThePanelASecondTime) {
    card->SetSubject(&article);
    card->LoadFromXml();
    size_t before = Draws();
    // Draw counts are taken as differences, so draws from loading do not count.
    card->RenderParts(0);
    const size_t plain = Draws() - before;
    before = Draws();
    card->RenderParts(1);
    EXPECT_EQ(Draws() - before, plain + 1);
}

TEST_F(UniCardTest, FailedPartsAreLeftOut) {
    // Replacing the model file with one holding only "other" makes both trigger lookups fail while
    // the card still loads.
    Write("Vm_loc_magaz_shmot_menu_01.QELT", "<QELT><Object Name=\"other\" Position=\"0 0 0\"><Quad Width=\"4\" "
                                             "Height=\"4\"/></Object></QELT>\n");
    card->SetSubject(&article);
    card->LoadFromXml();
    EXPECT_EQ(card->GetCardTrigger(), nullptr);
    EXPECT_EQ(card->GetIconTrigger(), nullptr);
    const qelmath::Vec3 before = card->GetPanel()->GetPosition3D();
    // With no card trigger, UpdateLayout leaves the panel where loading put it.
    card->UpdateLayout();   // nothing to lay out from
    EXPECT_EQ(card->GetPanel()->GetPosition3D(), before);
    // Load and UnLoad with 2 still report 1 on this partly built card.
    EXPECT_EQ(card->Load(2), 1);
    EXPECT_EQ(card->UnLoad(2), 1);
}

TEST_F(UniCardTest, AMissingFormIsLoggedAndTheCardIsStillBuilt) {
    // A bare core that knows only the models path cannot find the form XML. LoadFromXml goes
    // negative and logs the path; labels stay null while the card trigger is still made.
    qelgame::CGameCore bare(qelgame::EBackend::Headless);
    bare.GetFileSystem()->InsertPath(qelcore::ToWide(SourceDir() / "Data" / "Models"), qelfile::PATH_MODELS);
    CUniCard lost(&bare);
    lost.SetSubject(&article);
    EXPECT_LT(lost.LoadFromXml(), 0);
    EXPECT_EQ(Logged(L"Load Data\\Velmo\\XMLs\\UniCard.xml"), 1);
    EXPECT_EQ(lost.GetNameLabel(), nullptr);
    EXPECT_NE(lost.GetCardTrigger(), nullptr);
    // Layout and highlighted drawing must cope with the null labels.
    lost.UpdateLayout();
    lost.RenderParts(1);
}

} // namespace cwtest
