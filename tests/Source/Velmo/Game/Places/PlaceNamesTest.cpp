// SPDX-License-Identifier: GPL-3.0-or-later
// One name per building in everything a player reads: the shipped texts, the
// signs the map's art is drawn with (tools/art/buildings.py), the buy-a-home
// titles and the tips; the social network's button and its tip agree too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "qelcore/TextureLoader.h"

namespace places_test {

namespace {

std::string Slurp(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(RW_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Every "key": "value" pair of the text between the two marks.
std::map<std::string, std::string> Pairs(const std::string& text, const std::string& from, const std::string& to,
                                         const std::regex& pair) {
    std::map<std::string, std::string> out;
    const size_t begin = text.find(from);
    if (begin == std::string::npos) return out;
    const size_t end = text.find(to, begin);
    const std::string part = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    for (std::sregex_iterator it(part.begin(), part.end(), pair), last; it != last; ++it) out[(*it)[1]] = (*it)[2];
    return out;
}

struct SNames {
    std::string texts = Slurp("DataLoc/Texts/Texts.xml");
    std::map<std::string, std::string> places =
        Pairs(texts, "<Section Name=\"k_places\">", "</Section>", std::regex(R"re(<Text Key="(\w+)">([^<]*)</Text>)re"));
    std::map<std::string, std::string> home =
        Pairs(texts, "<Section Name=\"k_home\">", "</Section>", std::regex(R"re(<Text Key="(\w+)">([^<]*)</Text>)re"));
    std::map<std::string, std::string> signs =
        Pairs(Slurp("tools/art/buildings.py"), "SIGNS = {", "}", std::regex(R"re("(\w+)": "([A-Z ]+)")re"));
};

} // namespace

TEST(PlaceNames, EachBuildingsSignIsItsName)
{
    const SNames names;
    const std::string buildings = Slurp("Data/Velmo/XMLs/Buildings.xml");
    const std::regex type(R"re(<Building Type="(\w+)")re");
    int count = 0;
    for (std::sregex_iterator it(buildings.begin(), buildings.end(), type), last; it != last; ++it, ++count) {
        const std::string key = (*it)[1];
        SCOPED_TRACE(key);
        ASSERT_TRUE(names.places.count(key));
        ASSERT_TRUE(names.signs.count(key));
        const std::string name = Upper(names.places.at(key));
        const std::string& sign = names.signs.at(key);
        // A store's sign leaves out the word "store".
        EXPECT_TRUE(sign == name || sign + " STORE" == name) << sign << " against " << name;
    }
    EXPECT_EQ(count, 28);
}

TEST(PlaceNames, TheHomesAreSoldUnderTheirNames)
{
    const SNames names;
    const struct { const char* place; const char* title; } homes[] = {
        {"dom_1", "t_low_house"}, {"dom_2", "t_hotel"}, {"dom_3", "t_house"}};
    for (const auto& h : homes) {
        SCOPED_TRACE(h.place);
        ASSERT_TRUE(names.home.count(h.title));
        EXPECT_EQ(names.home.at(h.title), names.places.at(h.place));
    }
}

// The names the buildings and the social network were also called by: no text calls them so.
TEST(PlaceNames, NoTextCallsABuildingByAnotherName)
{
    const SNames names;
    const char* const others[] = {"town hall", "small flat", "flat", "town house", "villa", "hotel apartment",
                                  "car dealer", "social network"};
    std::vector<std::regex> words;
    for (const char* other : others) words.emplace_back(std::string("\\b") + other + "\\b", std::regex::icase);
    const std::regex value(R"re(<Text Key="(\w+)">([^<]*)</Text>)re");
    for (std::sregex_iterator it(names.texts.begin(), names.texts.end(), value), last; it != last; ++it) {
        const std::string text = (*it)[2];
        for (size_t k = 0; k < words.size(); ++k)
            EXPECT_FALSE(std::regex_search(text, words[k])) << (*it)[1] << ": \"" << text << "\" says " << others[k];
    }
}

// The tips name a building in capitals as its sign reads; the social network's tip names its button.
TEST(PlaceNames, TheTipsNameWhatThePlayerSees)
{
    const SNames names;
    const auto tip = [&](const std::string& key) {
        std::smatch m;
        std::regex_search(names.texts, m, std::regex("<Text Key=\"" + key + "\">([^<]*)</Text>"));
        return m.empty() ? std::string() : m[1].str();
    };
    EXPECT_NE(tip("t_hint_ifdaytimeoverpersruntohome").find(names.signs.at("dom_1")), std::string::npos);
    EXPECT_NE(tip("t_hint_clickongosleep").find(names.signs.at("meria")), std::string::npos);
    const std::string art = Slurp("tools/gen_city_art.py");
    std::smatch button;
    ASSERT_TRUE(std::regex_search(art, button,
                                  std::regex(R"re("Vm_city_btn_friends\.png": button\(\d+, \d+, "([A-Z ]+)")re")));
    EXPECT_NE(Upper(tip("t_hint_hereyoucanopenpacebook")).find(button[1].str()), std::string::npos);
}

} // namespace places_test

namespace places_test {

// The work popup's place pictures and the place screens' own signs read as the map's signs.
TEST(PlaceNames, ThePlacePicturesAndTheRoomSignsReadAsTheMapsSigns)
{
    const SNames names;
    const std::map<std::string, std::string> pictures = Pairs(Slurp("tools/gen_work_windows.py"), "PLACES = [", "]",
        std::regex(R"re(\("(\w+)", "\w+", "\w+", "([A-Z ]+)"\))re"));
    EXPECT_GE(pictures.size(), 17u);
    for (const auto& [key, caption] : pictures) {
        ASSERT_TRUE(names.signs.count(key)) << key;
        EXPECT_EQ(caption, names.signs.at(key)) << key;
    }
    const std::map<std::string, std::string> rooms = Pairs(Slurp("tools/gen_locations.py"), "SCENES = {", "}",
        std::regex(R"re((\d+): \("([A-Z ]+)")re"));
    EXPECT_GE(rooms.size(), 24u);
    for (const auto& [scene, sign] : rooms) {
        const bool known = std::any_of(names.signs.begin(), names.signs.end(),
                                       [&](const auto& s) { return s.second == sign; });
        EXPECT_TRUE(known) << "room " << scene << " reads \"" << sign << "\", no building's sign";
    }
}

} // namespace places_test

namespace places_test {

// The work popup's place pictures: the car showroom is drawn as itself, not as the house in its
// colours that stands for a place without a picture of its own (the shape above the caption).
TEST(PlaceNames, TheCarShowroomsPictureIsNotTheHouseOfThePlacesWithoutOne)
{
    const auto shape = [](const std::string& place) {
        qelcore::SImageRGBA image;
        EXPECT_TRUE(qelcore::LoadImageFile(std::filesystem::path(RW_SOURCE_DIR) / "Data/Models" /
                                               ("wp_place_" + place + ".png"), image)) << place;
        std::vector<bool> opaque;
        for (int y = 0; y < std::min(image.height, 80); ++y)
            for (int x = 0; x < image.width; ++x)
                opaque.push_back(image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 128);
        return opaque;
    };
    const std::vector<bool> house = shape("bank");
    ASSERT_FALSE(house.empty());
    EXPECT_EQ(shape("mag_mebel"), house) << "the houses share their shape";
    EXPECT_NE(shape("mag_tachki"), house);
}

} // namespace places_test
