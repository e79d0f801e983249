// SPDX-License-Identifier: GPL-3.0-or-later
#include "FriendTexts.h"

#include <array>
#include <cstdio>

#include "Velmo.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

namespace {

using KeyTable = std::array<std::wstring, kFriendCount>;

// Builds the 21 keys of one prefix with a two-digit number: prefix "t_friend_about_" and i 7 give
// "t_friend_about_07".
KeyTable MakeKeys(const wchar_t* prefix) {
    KeyTable keys;
    for (int i = 0; i < kFriendCount; ++i) {
        wchar_t number[8];
        std::swprintf(number, std::size(number), L"%02d", i);
        keys[static_cast<size_t>(i)] = prefix + std::wstring(number);
    }
    return keys;
}

// An index outside 0..20 gets a reference to an empty static string, so the caller always receives
// a valid reference.
const std::wstring& Entry(const KeyTable& table, int index) {
    static const std::wstring none;
    if (!IsFriendIndex(index)) return none;
    return table[static_cast<size_t>(index)];
}

} // namespace

bool IsFriendIndex(int index) { return index >= 0 && index < kFriendCount; }

const std::wstring& FriendNameKey(int index) {
    // Built on the first call as a function-local static and reused on every later call.
    static const KeyTable keys = MakeKeys(L"t_friend_name_");
    return Entry(keys, index);
}

const std::wstring& FriendAboutKey(int index) {
    static const KeyTable keys = MakeKeys(L"t_friend_about_");
    return Entry(keys, index);
}

const std::wstring& FriendText(const std::wstring& key) {
    static const std::wstring none;
    // An empty key, which is what an index without a friend yields, or a missing game core or text
    // manager, returns the empty string without asking the text manager.
    if (key.empty() || !g_pGameCore || !g_pGameCore->GetTextManager()) return none;
    return g_pGameCore->GetTextManager()->GetText(kFriendSection, key);
}
