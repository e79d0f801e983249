// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names the game's code asks its data for, read from the sources: a data test
// checks that each one exists in the shipped files.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace rwtest {

// Every literal wide string that follows a match of `before` in the game's
// sources (for example the first argument of a call): the names the code asks
// the data for.
inline std::set<std::wstring> NamesPassedTo(const std::string& before) {
    const std::regex call("(?:" + before + R"re()L"([A-Za-z0-9_]+)")re");
    std::set<std::wstring> names;
    const auto source = std::filesystem::path(RW_SOURCE_DIR) / "Source";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            names.insert(std::wstring((*it)[1].first, (*it)[1].second));
    }
    return names;
}

} // namespace rwtest
