// SPDX-License-Identifier: GPL-3.0-or-later
// The authored carousel layouts name parts that exist: every card loads whole
// from them, and the layouts hold what the cards read.
#include <iterator>
#include <sstream>

#include "CarouselFixture.h"
#include "qelcore/Xml.h"

namespace carousel_test {
namespace {

// One authored layout and what its cards must have: listKind is copied into the carousel before
// loading, and hasBar says whether the card description carries a Bar child.
struct SLayout {
    const wchar_t* path;
    int listKind;
    bool hasBar;
};

TEST_F(CarouselTest, AuthoredLayoutsNameExistingParts)
{
    // The offer layout has a bar; the cart layout has none and is loaded with listKind 1.
    for (const SLayout& layout : {SLayout{CCarousel::kOfferLayout, 0, true}, SLayout{CCarousel::kCartLayout, 1, false}}) {
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Load(layout.path)) << doc.Error();
        // The XML itself is checked first, so a missing element shows up as a layout fault before
        // the card load could hide it.
        TiXmlElement* tickets = qelxml::FirstChildElementExact(doc.Root(), L"Tickets");
        ASSERT_NE(tickets, nullptr);
        ASSERT_TRUE(qelxml::HasAttrExact(tickets, L"FileName"));
        TiXmlElement* card = qelxml::FirstChildElementAny(tickets);
        ASSERT_NE(card, nullptr);
        for (const wchar_t* attr : {L"ModelNameIco", L"ModelNameBack"}) EXPECT_TRUE(qelxml::HasAttrExact(card, attr));
        for (const wchar_t* child : {L"LabelUp", L"LabelDown"})
            EXPECT_NE(qelxml::FirstChildElementExact(card, child), nullptr) << child;
        EXPECT_EQ(qelxml::FirstChildElementExact(card, L"Bar") != nullptr, layout.hasBar);

        // A single article is enough to build one card from the layout.
        items.clear();
        AddArticle(L"Check", L"$1");
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
        carousel->m_listKind = layout.listKind;
        // Comparing the count of log lines with "not found" before and after the load catches any
        // part the layout names that cannot be found, even when every pointer check passes.
        const size_t errorsBefore = LogCount(L"not found");
        carousel->Load(layout.path, ItemPointers(), 0.0f);
        ASSERT_EQ(carousel->Count(), 1);
        CTicket* t = carousel->Tickets()[0];
        EXPECT_NE(t->m_icon, nullptr);
        EXPECT_NE(t->m_clickTrigger, nullptr);
        EXPECT_NE(t->m_iconTrigger, nullptr);
        EXPECT_NE(t->m_labelUp, nullptr);
        EXPECT_NE(t->m_labelDown, nullptr);
        EXPECT_EQ(t->m_bar != nullptr, layout.hasBar);
        if (layout.hasBar) {
            EXPECT_NE(t->m_bar->m_background, nullptr);
            EXPECT_NE(t->m_bar->m_fill, nullptr);
            EXPECT_NE(t->m_bar->m_pruning, nullptr);
        }
        // Only listKind 0 cards are checked for a background at every row and look.
        if (!layout.listKind) {
            for (int row = 0; row < CTicket::kRowCount; ++row)
                for (int look = 0; look < CTicket::kLookCount; ++look)
                    EXPECT_NE(t->Background(row, look), nullptr) << row << "," << look;
        }
        EXPECT_EQ(LogCount(L"not found"), errorsBefore);
    }
}

TEST_F(CarouselTest, DefaultIconFileHoldsTheIconsTheCataloguesName)
{
    // Every IcoName of every authored catalogue that has no IcoFile of its own.
    int checked = 0;
    // The relative path resolves against the working directory, the same one the other data loads
    // use.
    for (const auto& entry : std::filesystem::directory_iterator("Data/Velmo/XMLs/Stuff")) {
        if (entry.path().extension() != ".xml") continue;
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Load(qelcore::Utf8ToWide(entry.path().string()))) << doc.Error();
        for (TiXmlElement* offer = qelxml::FirstChildElementAny(doc.Root()); offer;
             offer = qelxml::NextSiblingElementAny(offer)) {
            // Offers with an IcoFile of their own are skipped; only those that fall back to the
            // default icon file are checked.
            if (!qelxml::HasAttr(offer, L"IcoName") || qelxml::HasAttr(offer, L"IcoFile")) continue;
            // A standalone card is enough to try loading an icon.
            CTicket t(core.get(), nullptr);
            EXPECT_TRUE(t.LoadIcon(CTicket::kDefaultIconFile, qelxml::AttrText(offer, L"IcoName")))
                << entry.path() << ": " << qelcore::WideToUtf8(qelxml::AttrText(offer, L"IcoName"));
            ++checked;
        }
    }
    // Requiring at least one checked icon keeps the test from passing when the folder yields no
    // offers.
    EXPECT_GT(checked, 0);
}

// A card's name stands between its top edge and its icon, its price between the icon and its bottom edge,
// both within its sides, at every size the carousel draws it: every name of every shipped catalogue of
// the places and of the stores' groups.
TEST_F(CarouselTest, EveryShippedNameAndPriceStaysInsideItsCardAtEverySize)
{
    // A catalogue without a GroupName is skipped, since each name is looked up in the text manager
    // by group and name.
    for (const char* folder : {"Stuff", "ElectronicsStoreStuff", "ZooStoreStuff", "FurnStoreStuff"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string("Data/Velmo/XMLs/") + folder)) {
            if (entry.path().extension() != ".xml") continue;
            qelxml::CXmlDocument doc;
            ASSERT_TRUE(doc.Load(qelcore::Utf8ToWide(entry.path().string()))) << doc.Error();
            const std::wstring group = qelxml::AttrText(doc.Root(), L"GroupName");
            if (group.empty()) continue;
            for (TiXmlElement* offer = qelxml::FirstChildElementAny(doc.Root()); offer;
                 offer = qelxml::NextSiblingElementAny(offer))
                if (qelxml::HasAttr(offer, L"Name"))
                    AddArticle(core->GetTextManager()->GetText(group, qelxml::AttrText(offer, L"Name")), L"$10 000");
        }
    }
    // More than 50 names guards against the folders being read empty or the lookups all failing.
    ASSERT_GT(items.size(), 50u);
    // Passing the current count makes MakeCarousel add none of its own plain articles.
    CCarousel& c = MakeCarousel(static_cast<int>(items.size()));
    // Interface pixels (x right, y down) of a model's box.
    struct SBox { float left, top, right, bottom; };
    // Converts a model box from interface space to pixels: x shifts by 512 and z flips around 384
    // to point down, so the top comes from hi.z; a z range of -250 to -150 gives a top of 534 and
    // a bottom of 634.
    auto box = [](const qelgame::CStaticObject3D* model) {
        qelmath::Vec3 lo, hi;
        model->GetAABBox(lo, hi, 1);
        return SBox{lo.x + 512.0f, 384.0f - hi.z, hi.x + 512.0f, 384.0f - lo.z};
    };
    auto text = [](qelgame::CGUILabel* label) {
        // GetTextRect fills eight floats, and only the first four are read as left, top, right and
        // bottom.
        float r[8];
        label->GetTextRect(r);
        return SBox{r[0], r[1], r[2], r[3]};
    };
    for (float scale : {0.7f, 0.8f, 1.0f})
        for (CTicket* t : c.Tickets()) {
            SCOPED_TRACE(qelcore::WideToUtf8(t->m_title) + " at " + std::to_string(scale));
            // Every card is placed at the same point before scaling, so only the scale and the
            // text change between checks.
            t->m_position = qelmath::Vec3(0.0f, 200.0f, kRow);
            t->UpdatePosition();
            t->SetScale(scale);
            t->RenderBody();   // places the icon
            ASSERT_TRUE(t->CurrentBackground() && t->m_icon && t->m_labelUp && t->m_labelDown);
            const SBox card = box(t->CurrentBackground()), icon = box(t->m_icon);
            const SBox name = text(t->m_labelUp), price = text(t->m_labelDown);
            EXPECT_FALSE(t->m_labelUp->GetText().empty());
            // Lines break between words only.
            std::wistringstream words(t->m_title);
            // Splitting both the title and the wrapped lines on whitespace and comparing the word
            // lists shows that wrapping broke only between words: a word cut across two lines
            // would leave two pieces in got.
            std::vector<std::wstring> expected{std::istream_iterator<std::wstring, wchar_t>(words), {}}, got;
            for (const std::wstring& line : t->m_labelUp->GetLines()) {
                std::wistringstream in(line);
                got.insert(got.end(), std::istream_iterator<std::wstring, wchar_t>(in), {});
            }
            EXPECT_EQ(got, expected);
            for (const SBox& b : {name, price}) {
                EXPECT_GE(b.left, card.left);
                EXPECT_LE(b.right, card.right);
            }
            // The name must lie between the card's top edge and the icon, and the price between
            // the icon and the card's bottom edge.
            EXPECT_GE(name.top, card.top);
            EXPECT_LE(name.bottom, icon.top);
            EXPECT_GE(price.top, icon.bottom);
            EXPECT_LE(price.bottom, card.bottom);
        }
}

TEST_F(CarouselTest, MissingLayoutIsLoggedAndLeavesAnEmptyRow)
{
    AddArticle(L"Lost", L"$1");
    CCarousel& c = MakeCarousel(1);
    // The path does not exist, so Load logs the failure once and drops the card the earlier load
    // made.
    c.Load(L"Data\\Velmo\\XMLs\\NoSuchCarousel.xml", ItemPointers(), 0.0f);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(LogCount(L"Data\\Velmo\\XMLs\\NoSuchCarousel.xml don't loaded."), 1u);
    // With no layout loaded, AddItem makes no card, and the update and ScrollCards that follow run
    // on the empty row.
    EXPECT_EQ(c.AddItem(items[0].get()), nullptr);
    c.Update(0.02f, cursor.get());
    EXPECT_EQ(c.ScrollCards(), 0);
    // A layout without its card description gives no cards either.
    c.Load(Write("empty.xml", "<Carousel><Tickets FileName='Vm_ticket_01'/></Carousel>"), ItemPointers(), 0.0f);
    // A Tickets element with no card child inside it yields no cards either.
    EXPECT_EQ(c.Count(), 0);
}

} // namespace
} // namespace carousel_test
