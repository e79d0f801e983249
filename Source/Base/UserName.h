// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// User names become file names (Users\<name>.dat, Save\<name>.sav,
// VelmoSaves\<name>.vlm): a name must never reach outside its folder nor be cut
// differently on disk and in the file's name field.
#include <cstddef>
#include <string>
#include <string_view>

// A profile keeps the name in a fixed field of UTF-16 units.
constexpr size_t kUserNameBytes = 60;     // 29 characters and the terminator
constexpr size_t kMaxUserNameLength = kUserNameBytes / 2 - 1;

// The name with control characters, Unicode format characters (bidi controls,
// zero-width marks), path separators, the characters reserved in file names
// and code points UTF-16 cannot hold removed, runs of dots made
// single, leading and trailing dots and spaces trimmed, and at most 29 UTF-16
// units kept (a pair above U+FFFF counts two and is never split). Empty when
// nothing usable is left.
std::wstring CleanUserName(const std::wstring& name);

// The UTF-16 units the name takes in a profile's name field.
size_t Utf16Units(std::wstring_view text);

// <folder>\<sub>\<CleanUserName(name)><ext> as a native path, after checking
// that it lies inside folder\sub; empty, with an error row, when nothing usable
// is left of the name or the path would leave its folder.
std::wstring UserFileIn(const std::wstring& folder, std::wstring_view sub, const std::wstring& name,
                        std::wstring_view ext);

// True when a listed file name (without its extension) is one the game could
// have made: its own cleaned form. Anything else is logged and refused.
bool IsOwnFileName(const std::wstring& stem, std::wstring_view folderName);
