// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped texts a player reads as sentences: the article fits the word it
// stands before (the feed writes "Ann bought ItemName." with the names of the
// _with_article sections), no word is doubled and no known misspelling is left.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SText {
    std::string section, key, text;
};

std::vector<SText> ShippedTexts() {
    std::ifstream in(std::filesystem::path(RW_SOURCE_DIR) / "DataLoc" / "Texts" / "Texts.xml", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string file = s.str();
    std::vector<SText> out;
    // Cut with plain searches: a regex over a whole section recurses once per character in
    // libstdc++ and runs out of stack under the sanitizers.
    const std::string open = "<Section Name=\"", close = "</Section>", keyOpen = "<Text Key=\"", textClose = "</Text>";
    for (size_t at = file.find(open); at != std::string::npos; at = file.find(open, at)) {
        const size_t nameEnd = file.find('"', at + open.size());
        const size_t end = file.find(close, nameEnd);
        if (nameEnd == std::string::npos || end == std::string::npos) break;
        const std::string name = file.substr(at + open.size(), nameEnd - at - open.size());
        for (size_t t = file.find(keyOpen, nameEnd); t < end; t = file.find(keyOpen, t + 1)) {
            const size_t keyEnd = file.find("\">", t + keyOpen.size());
            const size_t textEnd = file.find(textClose, keyEnd);
            if (keyEnd == std::string::npos || textEnd == std::string::npos || textEnd > end) break;
            out.push_back({name, file.substr(t + keyOpen.size(), keyEnd - t - keyOpen.size()),
                           file.substr(keyEnd + 2, textEnd - keyEnd - 2)});
        }
        at = end + close.size();
    }
    return out;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(PlayerTexts, ArticlesFitTheirWordsAndNothingIsMisspelt) {
    const std::vector<SText> texts = ShippedTexts();
    ASSERT_GT(texts.size(), 1000u);
    // "a" before a vowel sound, "an" before a consonant ("an hour" and "a university" are right).
    const std::regex aBeforeVowel(R"re((^|[^\w])[Aa] [aeioAEIO])re");
    const std::regex anBeforeConsonant(R"re((^|[^\w])[Aa]n [bcdfgjklmnpqrstvwxzBCDFGJKLMNPQRSTVWXZ])re");
    const std::regex doubled(R"re((^|[^\w])(\w+) \2([^\w]|$))re", std::regex::icase);
    const std::regex misspelt(R"re(appartment|apartement|realy|tommorow|recieve|untill|seperate)re", std::regex::icase);
    // Things said in the plural: no "a" before them, only "a pair of" or none.
    const std::array<const char*, 10> plurals = {"curtains", "tiles",    "boards", "earrings", "dumbbells",
                                                 "glasses",  "trousers", "jeans",  "shorts",   "boots"};
    int named = 0;
    for (const SText& t : texts) {
        SCOPED_TRACE(t.section + " " + t.key + ": " + t.text);
        EXPECT_FALSE(std::regex_search(t.text, aBeforeVowel));
        EXPECT_FALSE(std::regex_search(t.text, anBeforeConsonant));
        EXPECT_FALSE(std::regex_search(t.text, doubled));
        EXPECT_FALSE(std::regex_search(t.text, misspelt));
        if (!EndsWith(t.section, "_with_article")) continue;
        ++named;
        if (t.text.rfind("a ", 0) != 0 || t.text.rfind("a pair of ", 0) == 0) continue;
        for (const char* plural : plurals) EXPECT_FALSE(EndsWith(t.text, plural)) << plural;
    }
    EXPECT_GT(named, 200);
}
