// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped clothes data: every catalogue loads cleanly with at least eight
// pieces of its group, in its id range and price range, with a name, an icon and
// a figure part for every body (or head) type and the colour of its card; the bare ids are never sold; the
// sounds and texts the store, cart and wardrobe name exist.
#include "ClothesFixture.h"

#include <fstream>
#include <set>

#include "Clothes.h"
#include "ColorObj.h"
#include "PersImageCatalogues.h"
#include "qelgame/StaticObject3D.h"

namespace clothes_test {

TEST_F(ClothesTest, EveryCatalogueSellsItsGroupWithNamesIconsAndFigureParts) {
    struct Case { const wchar_t* slot; int group; int first; int last; };
    const Case cases[] = {{L"Accesories", 101, 20001, 20019}, {L"Torso", 102, 21001, 21022},
                          {L"Pants", 103, 22001, 22010}, {L"Shoes", 104, 23001, 23012}};
    for (const wchar_t* gender : {L"Male", L"Female"}) {
        const int g = std::wstring(gender) == L"Male" ? 1 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(qelcore::WideToUtf8(std::wstring(gender) + c.slot));
            CClothesStoreInterface::CardList cards;
            // The catalogue path is the folder, the gender, the slot and ".xml" joined, so the
            // Male torso case loads the folder's "MaleTorso.xml" into cards.
            CClothesStoreInterface::LoadItems(std::wstring(CClothesStoreInterface::kStuffFolder) + gender + c.slot + L".xml",
                                              cards, core.get());
            EXPECT_GE(cards.size(), 8u);
            std::set<int> ids;
            for (const auto& card : cards) {
                const auto* piece = dynamic_cast<const CArticle*>(card->GetSubject());
                ASSERT_NE(piece, nullptr);
                const int id = piece->m_itemId;
                ids.insert(id);
                EXPECT_EQ(piece->m_groupId, c.group) << id;
                // Both ends are inclusive, so for Pants 22001 and 22010 pass while 22000 and 22011
                // fail.
                EXPECT_TRUE(id >= c.first && id <= c.last) << id;
                EXPECT_TRUE(piece->m_cost >= 5 && piece->m_cost <= 400) << id;
                // A name that is empty or still starts with "n_cl" counts as having no name.
                EXPECT_FALSE(piece->m_name.empty() || piece->m_name.rfind(L"n_cl", 0) == 0) << id;
                EXPECT_NE(card->GetIcon(), nullptr) << id;
                const auto* clothes = dynamic_cast<const CClothes*>(piece);
                EXPECT_TRUE(clothes && clothes->m_cardColor) << id << ": the figure needs the card's colour";
                // Groups 102 to 104 map to the table columns kClothesTop, kClothesTop + 1 and
                // kClothesTop + 2, checked for each of the six body types. Group 101 makes the
                // condition false, so accessories skip this loop and take the head loop below.
                for (int body = 1; body <= 6 && c.group != 101; ++body)
                    EXPECT_NE(FindImagePart(&g_PersImageClothes[g][{body, kClothesTop + c.group - 102}], id), nullptr)
                        << id << " body " << body;
                // Every head shape wears every accessory (its models load on first wear).
                for (int head = 1; head <= 20 && c.group == 101; ++head) {
                    // For accessories, each of the 20 head shapes must yield a part, and that part
                    // must have a model.
                    CColorObj* part = g_PersImageAccessories.Get(g, head, id);
                    ASSERT_NE(part, nullptr) << id << " head " << head;
                    EXPECT_NE(part->GetModel(), nullptr) << id << " head " << head;
                }
                // Each subject is deleted once its checks are done, and it is not used again
                // afterwards.
                delete card->GetSubject();
            }
            // Since the set drops repeats, equal sizes mean no id appears on two cards.
            EXPECT_EQ(ids.size(), cards.size());
            // Both bounds of the range must be sold, so a catalogue cut short at either end fails.
            EXPECT_TRUE(ids.count(c.first) && ids.count(c.last));
            // Only the bare ids of torso, pants and shoes are checked here, since 20000 lies
            // outside every range above anyway.
            EXPECT_FALSE(ids.count(21000) || ids.count(22000) || ids.count(23000));
        }
    }
    // Any load error from all eight catalogues fails the test once, at the end.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ClothesTest, TheStoreCartAndWardrobeSoundsAndTextsExist) {
    // The file is read whole, with a path relative to the working directory. If the file is
    // missing, the text is empty and every name below fails.
    std::ifstream in("DataLoc/Sounds/Sounds.xml");
    const std::string sounds((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each sound must appear as an exact Name="..." attribute. The search is on plain text, so its
    // place in the XML is not checked.
    for (const char* name : {"V_Korziny", "odegda", "Panel_open0", "Panel_open1", "Panel_open2", "Panel_open3",
                             "Panel_close0", "Panel_close1", "Panel_close2", "Panel_close3", "Sovershenie_pokypki",
                             "Error_Pokypki", "Prok_Kartochki"})
        EXPECT_NE(sounds.find(std::string("Name=\"") + name + "\""), std::string::npos) << name;
    const auto* texts = core->GetTextManager();
    // Each pair is a section and a key that the text manager must know.
    for (auto [section, key] : {std::pair{L"k_wardrobe", L"t_wear_acccess"}, {L"k_wardrobe", L"t_wear_torso"},
                                {L"k_wardrobe", L"t_wear_legs"}, {L"k_wardrobe", L"t_wear_shoes"},
                                {L"k_wardrobe", L"t_cart_total"}, {L"k_places", L"mag_odejda"},
                                {L"k_hints", L"t_hint_mag_odejda"}, {L"k_messbox", L"t_mess_NotEnoughMoney"},
                                {L"k_clothesstore_with_article", L"n_clf_21001"}})
        EXPECT_TRUE(texts->HasText(section, key)) << qelcore::WideToUtf8(key);
}

} // namespace clothes_test
