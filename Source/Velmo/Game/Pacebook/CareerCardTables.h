// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The career cards' name tables: the card picture, the selected picture and the
// expert job of each card, by card index (level x 5 + branch, keys 0..14).
#include <map>
#include <string>

extern std::map<int, std::wstring> g_careerCardPictures;
extern std::map<int, std::wstring> g_careerCardSelPictures;
extern std::map<int, std::wstring> g_careerCardJobs;

// Fills the three tables; once filled they are left as they are.
void FillCareerCardTables();
