// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console keywords in command-id order: entry i is the keyword of id
// kCheatFirstId + i (VelmoCheats.h).
#include <span>

std::span<const wchar_t* const> CheatKeywordTable();
