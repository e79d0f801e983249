// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Splits text at any of the delimiter characters. Runs of delimiters count as
// one, leading ones are skipped, and trailing ones (or a text of delimiters
// only) add one final empty token. An empty text gives no tokens.
void SplitString(const wchar_t* text, const wchar_t* delimiters, std::vector<std::wstring>& out);
