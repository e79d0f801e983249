// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 21 friends of the social network, one per level (friend i is the friend
// of level i): the keys of their texts in section "k_messfromfriend". An index
// outside 0..20 (level 21 after the last level) has no friend: its keys and
// texts are empty.
#include <string>

constexpr int kFriendCount = 21;
constexpr const wchar_t* kFriendSection = L"k_messfromfriend";

bool IsFriendIndex(int index);
const std::wstring& FriendNameKey(int index);     // "t_friend_name_00" .. "t_friend_name_20"
const std::wstring& FriendAboutKey(int index);    // "t_friend_about_00" ..
// The texts of those keys; empty without a friend or a text.
const std::wstring& FriendText(const std::wstring& key);
