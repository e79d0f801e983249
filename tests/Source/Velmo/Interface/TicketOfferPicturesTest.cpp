// SPDX-License-Identifier: GPL-3.0-or-later
// Every offer of every shipped catalogue shows a picture of its own: the picture it names loads and its
// texture decodes, no two offers of one place share a picture, and no offer falls back on a lettered roundel.
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "CarouselFixture.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Texture.h"
#include "qelcore/Xml.h"

namespace carousel_test {
namespace {

namespace fs = std::filesystem;

struct SOffer {
    std::string catalogue;   // relative to Data/Velmo/XMLs
    std::wstring name, file, picture;
};

// A store's group files and its cart list the offers of the store's place.
std::string PlaceOf(const std::string& catalogue)
{
    static const std::map<std::string, std::string> kStores = {
        {"FurnStoreStuff", "Stuff/FurnitureStore.xml"}, {"CartXMLs/FurnitureStoreCart.xml", "Stuff/FurnitureStore.xml"},
        {"ElectronicsStoreStuff", "Stuff/ElectronicsStore.xml"}, {"ZooStoreStuff", "Stuff/PetStore.xml"},
        {"ClothesStoreStuff", "clothes store"}};
    for (const auto& [prefix, place] : kStores)
        if (catalogue.rfind(prefix, 0) == 0) return place;
    return catalogue;
}

std::vector<SOffer> ShippedOffers()
{
    std::vector<SOffer> out;
    const fs::path root = "Data/Velmo/XMLs";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".xml") continue;
        qelxml::CXmlDocument doc;
        if (!doc.Load(qelcore::Utf8ToWide(entry.path().string())) || !doc.Root()) continue;
        for (TiXmlElement* offer = qelxml::FirstChildElementAny(doc.Root()); offer;
             offer = qelxml::NextSiblingElementAny(offer)) {
            if (!qelxml::HasAttr(offer, L"IcoName")) continue;
            const std::wstring file =
                qelxml::HasAttr(offer, L"IcoFile") ? qelxml::AttrText(offer, L"IcoFile") : CTicket::kDefaultIconFile;
            out.push_back({fs::relative(entry.path(), root).generic_string(), qelxml::AttrText(offer, L"Name"), file,
                           qelxml::AttrText(offer, L"IcoName")});
        }
    }
    return out;
}

// The texture an object of a model file draws with, or "" when the file or the object is missing.
std::string TextureOf(const std::wstring& file, const std::wstring& object)
{
    static std::map<std::wstring, std::map<std::wstring, std::string>> models;
    if (!models.count(file)) {
        auto& textures = models[file];
        qelxml::CXmlDocument doc;
        if (doc.Load(L"Data/Models/" + file) && doc.Root())
            for (TiXmlElement* o = qelxml::FirstChildElementAny(doc.Root()); o; o = qelxml::NextSiblingElementAny(o))
                textures[qelxml::AttrText(o, L"Name")] = qelcore::WideToUtf8(qelxml::AttrText(o, L"Texture"));
    }
    const auto& textures = models[file];
    const auto it = textures.find(object);
    return it == textures.end() ? std::string() : it->second;
}

TEST_F(CarouselTest, EveryShippedOfferShowsAPictureOfItsOwn)
{
    const std::vector<SOffer> offers = ShippedOffers();
    ASSERT_GT(offers.size(), 300u) << "the catalogues were not found";
    const std::wregex roundel(L"ico_[0-9]+");
    // place -> picture -> the offer that shows it
    std::map<std::string, std::map<std::wstring, std::wstring>> shown;
    for (const SOffer& o : offers) {
        const std::string where = o.catalogue + ": " + qelcore::WideToUtf8(o.name);
        EXPECT_FALSE(std::regex_match(o.picture, roundel)) << where << " shows a lettered roundel";
        CTicket card(core.get(), nullptr);
        EXPECT_TRUE(card.LoadIcon(o.file, o.picture)) << where << " names a missing picture";
        const std::string texture = TextureOf(o.file, o.picture);
        ASSERT_FALSE(texture.empty()) << where << ": no texture";
        // The picture decodes, and at no less than the 64 units a card draws it at the scale 1.
        qelcore::CTexture pixels;
        EXPECT_GE(core->GetRender()->LoadTexture(qelcore::Utf8ToWide(texture), pixels), 0) << where << ": " << texture;
        EXPECT_GE(std::min(pixels.GetWidth(), pixels.GetHeight()), 64) << where << ": " << texture;
        auto [it, fresh] = shown[PlaceOf(o.catalogue)].emplace(o.picture, o.name);
        EXPECT_TRUE(fresh || it->second == o.name)
            << where << " shares " << qelcore::WideToUtf8(o.picture) << " with " << qelcore::WideToUtf8(it->second);
    }
}

TEST_F(CarouselTest, TheDefaultIconFileHoldsNoLetteredRoundels)
{
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Load(std::wstring(L"Data/Models/") + CTicket::kDefaultIconFile)) << doc.Error();
    const std::wregex roundel(L"ico_[0-9]+");
    int objects = 0;
    for (TiXmlElement* o = qelxml::FirstChildElementAny(doc.Root()); o; o = qelxml::NextSiblingElementAny(o), ++objects)
        EXPECT_FALSE(std::regex_match(qelxml::AttrText(o, L"Name"), roundel)) << qelcore::WideToUtf8(qelxml::AttrText(o, L"Name"));
    EXPECT_GT(objects, 100);
}

} // namespace
} // namespace carousel_test
