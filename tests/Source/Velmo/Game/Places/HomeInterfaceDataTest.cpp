// SPDX-License-Identifier: GPL-3.0-or-later
// The home's catalogues against everything that can write a furnishing record:
// every id has a piece to draw, and no id belongs to two groups.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace home_test {
namespace {

const std::filesystem::path kXmls = std::filesystem::path(RW_SOURCE_DIR) / "Data" / "Velmo" / "XMLs";

// Item id -> group id of every entry of a catalogue (group entries, whose id names a file, left out).
std::map<int, int> Items(const std::filesystem::path& file, bool appartmentOnly = false) {
    std::map<int, int> out;
    qelxml::CXmlDocument doc;
    EXPECT_TRUE(doc.Load(file.wstring())) << file;
    if (!doc.Root()) return out;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        const int id = qelxml::AttrInt(e, L"ItemID", -1);
        if (id < 1000) continue;
        if (appartmentOnly && qelxml::ValueUtf8(qelxml::FindExact(e, L"StuffType")) != L"Appartment") continue;
        out[id] = qelxml::AttrInt(e, L"GroupID", -1);
    }
    return out;
}

TEST(HomeData, EveryFurnishingAnyCatalogueOrHomeWritesHasAPieceToDraw) {
    const auto home = Items(kXmls / "HomeStuff.xml");
    std::set<int> written = {1001, 1002, 3000, 9000, 7000,                  // the first home
                             3001, 3002, 3501, 2001, 10001,                 // the homes for sale
                             25000, 25020, 25021, 37001};                   // the fish tank, the raccoon's basket
    for (const auto& dir : {"FurnStoreStuff", "ElectronicsStoreStuff", "ZooStoreStuff"})
        for (const auto& f : std::filesystem::directory_iterator(kXmls / dir))
            for (const auto& [id, group] : Items(f.path(), true)) written.insert(id);
    for (const auto& [id, group] : Items(kXmls / "CartXMLs" / "FurnitureStoreCart.xml")) written.insert(id);
    EXPECT_GT(written.size(), 80u);
    for (int id : written) EXPECT_TRUE(home.count(id)) << id;
}

TEST(HomeData, NoIdBelongsToTwoGroupsAndTheKitchenHasNoFridge) {
    std::map<int, int> groupOf;
    for (const auto& f : std::filesystem::directory_iterator(kXmls / "FurnStoreStuff"))
        for (const auto& [id, group] : Items(f.path())) {
            const auto [it, fresh] = groupOf.emplace(id, group);
            EXPECT_TRUE(fresh || it->second == group) << id << " in groups " << it->second << " and " << group;
        }
    for (const auto& [id, group] : Items(kXmls / "HomeStuff.xml")) {
        if (groupOf.count(id)) {
            EXPECT_EQ(groupOf[id], group) << id;
        }
    }
    const auto kitchen = Items(kXmls / "KitchenStuff.xml");
    EXPECT_TRUE(kitchen.count(1001) && kitchen.count(2001));
    for (int fridge : {5001, 5002, 5003}) EXPECT_FALSE(kitchen.count(fridge)) << fridge;
}

// Item id -> an attribute of its piece in the home's catalogue.
std::map<int, std::wstring> HomeStuff(const wchar_t* attribute) {
    std::map<int, std::wstring> out;
    qelxml::CXmlDocument doc;
    EXPECT_TRUE(doc.Load((kXmls / "HomeStuff.xml").wstring()) && doc.Root());
    if (!doc.Root()) return out;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e))
        out[qelxml::AttrInt(e, L"ItemID", -1)] = qelxml::AttrText(e, attribute);
    return out;
}
std::map<int, std::wstring> HomeModels() { return HomeStuff(L"ModelName"); }

// Every piece of a store group is drawn as itself: the middle card's piece is the one the store's preview
// and then the home show, never one model shared by the whole group; and it has a colour of its own, so
// that the preview does not show it in a random one.
TEST(HomeData, EveryVariantOfAStoreGroupIsDrawnAsItself) {
    const auto model = HomeModels();
    const auto colour = HomeStuff(L"Color");
    int groups = 0;
    for (const auto& f : std::filesystem::directory_iterator(kXmls / "FurnStoreStuff")) {
        SCOPED_TRACE(f.path().filename().string());
        std::map<std::wstring, int> drawnBy;
        for (const auto& [id, group] : Items(f.path())) {
            ASSERT_TRUE(model.count(id)) << id;
            EXPECT_FALSE(colour.at(id).empty()) << id << " has no colour of its own";
            const auto [it, fresh] = drawnBy.emplace(model.at(id), id);
            EXPECT_TRUE(fresh) << id << " and " << it->second << " share " << qelcore::WideToUtf8(model.at(id));
        }
        EXPECT_GE(drawnBy.size(), 4u);
        ++groups;
    }
    EXPECT_EQ(groups, 15);
}

// The first home's cabinet and table are pieces of their own (a pine wardrobe; a bed and a table laid for
// one), not a store's cabinet and table drawn in the default white: a new character sleeps and eats in a
// furnished room.
TEST(HomeData, TheFirstHomesFurnitureHasPiecesOfItsOwn) {
    auto model = HomeModels();
    struct SCase { int first; int storeFrom, storeTo; } const cases[] = {{9000, 9001, 9004}, {7000, 7001, 7004}};
    for (const SCase& c : cases) {
        ASSERT_TRUE(model.count(c.first)) << c.first;
        for (int id = c.storeFrom; id <= c.storeTo; ++id) {
            ASSERT_TRUE(model.count(id)) << id;
            EXPECT_NE(model[c.first], model[id]) << c.first << " draws the store's " << id;
        }
    }
}

} // namespace
} // namespace home_test
