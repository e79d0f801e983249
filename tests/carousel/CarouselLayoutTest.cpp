// The authored carousel layouts name parts that exist: every card loads whole
// from them, and the layouts hold what the cards read.
#include "CarouselFixture.h"
#include "qelcore/Xml.h"

namespace carousel_test {
namespace {

// One authored layout under test: the list kind the carousel is given before loading it, and
// whether its card description must carry a Bar element.
struct SLayout {
    const wchar_t* path;
    int listKind;
    bool hasBar;
};

// Each layout is checked twice: first its XML shape is read directly, then a carousel holding one
// article is loaded from it, and every part the card resolved is checked, with no new "not found"
// log entries.
TEST_F(CarouselTest, AuthoredLayoutsNameExistingParts)
{
    // The offer layout is list kind 0 and has a bar; the cart layout is list kind 1 and has none.
    for (const SLayout& layout : {SLayout{CCarousel::kOfferLayout, 0, true}, SLayout{CCarousel::kCartLayout, 1, false}}) {
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Load(layout.path)) << doc.Error();
        // The Tickets element is looked up by exact name, but the card description is simply its
        // first child element, whatever that child is called.
        TiXmlElement* tickets = qelxml::FirstChildElementExact(doc.Root(), L"Tickets");
        ASSERT_NE(tickets, nullptr);
        ASSERT_TRUE(qelxml::HasAttrExact(tickets, L"FileName"));
        TiXmlElement* card = qelxml::FirstChildElementAny(tickets);
        ASSERT_NE(card, nullptr);
        for (const wchar_t* attr : {L"ModelNameIco", L"ModelNameBack"}) EXPECT_TRUE(qelxml::HasAttrExact(card, attr));
        for (const wchar_t* child : {L"LabelUp", L"LabelDown"})
            EXPECT_NE(qelxml::FirstChildElementExact(card, child), nullptr) << child;
        // Comparing presence with hasBar fails in both directions: a bar missing from the offer
        // layout, or a stray bar in the cart layout.
        EXPECT_EQ(qelxml::FirstChildElementExact(card, L"Bar") != nullptr, layout.hasBar);

        // Cleared on each pass so the new carousel gets exactly one article, which the Count of 1
        // below relies on.
        items.clear();
        AddArticle(L"Check", L"$1");
        // A fresh carousel is made for each layout, and its list kind is set before Load.
        carousel = std::make_unique<CCarousel>(core.get(), nullptr);
        carousel->m_listKind = layout.listKind;
        // Counting "not found" entries before and after the load isolates the misses of this load
        // from anything logged earlier.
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
        // Backgrounds are only checked for list kind 0. Every row and look pair must resolve, for
        // example kRowCount 2 by kLookCount 3 gives six checks.
        if (!layout.listKind) {
            for (int row = 0; row < CTicket::kRowCount; ++row)
                for (int look = 0; look < CTicket::kLookCount; ++look)
                    EXPECT_NE(t->Background(row, look), nullptr) << row << "," << look;
        }
        EXPECT_EQ(LogCount(L"not found"), errorsBefore);
    }
}

// Walks each .xml file in the catalogue folder, which is found relative to the working directory.
// Offers that name an icon but give no file of their own must find that icon in the default icon
// file.
TEST_F(CarouselTest, DefaultIconFileHoldsTheIconsTheCataloguesName)
{
    // Every IcoName of every authored catalogue that has no IcoFile of its own.
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Data/Velmo/XMLs/Stuff")) {
        if (entry.path().extension() != ".xml") continue;
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Load(qelcore::Utf8ToWide(entry.path().string()))) << doc.Error();
        for (TiXmlElement* offer = qelxml::FirstChildElementAny(doc.Root()); offer;
             offer = qelxml::NextSiblingElementAny(offer)) {
            // Offers with their own IcoFile are skipped because they do not read the default file,
            // and so are offers without an IcoName.
            if (!qelxml::HasAttr(offer, L"IcoName") || qelxml::HasAttr(offer, L"IcoFile")) continue;
            CTicket t(core.get(), nullptr);
            EXPECT_TRUE(t.LoadIcon(CTicket::kDefaultIconFile, qelxml::AttrText(offer, L"IcoName")))
                << entry.path() << ": " << qelcore::WideToUtf8(qelxml::AttrText(offer, L"IcoName"));
            ++checked;
        }
    }
    // Fails if no offer was checked, so an empty or moved folder cannot pass unnoticed.
    EXPECT_GT(checked, 0);
}

// A missing layout is logged once under its path and leaves zero cards. Adding an item then
// returns null, and a frame update leaves nothing scrolled.
TEST_F(CarouselTest, MissingLayoutIsLoggedAndLeavesAnEmptyRow)
{
    AddArticle(L"Lost", L"$1");
    CCarousel& c = MakeCarousel(1);
    c.Load(L"Data\\Velmo\\XMLs\\NoSuchCarousel.xml", ItemPointers(), 0.0f);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(LogCount(L"Data\\Velmo\\XMLs\\NoSuchCarousel.xml don't loaded."), 1u);
    EXPECT_EQ(c.AddItem(items[0].get()), nullptr);
    c.Update(0.02f, cursor.get());
    EXPECT_EQ(c.ScrollCards(), 0);
    // A layout without its card description gives no cards either.
    c.Load(Write("empty.xml", "<Carousel><Tickets FileName='Vm_ticket_01'/></Carousel>"), ItemPointers(), 0.0f);
    EXPECT_EQ(c.Count(), 0);
}

} // namespace
} // namespace carousel_test
