// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save the scripted player kept (tests/data/playthrough, never edited by
// hand) made the current player of a play run's install folder: the save in
// VelmoSaves, a profile in Users and game.ini's last player, so that the main
// menu's Play goes on with her where the game saved her.
#include <filesystem>
#include <string>

namespace rwtest {

// The kept save by its file name in tests/data/playthrough.
std::filesystem::path KeptSave(const std::string& name);

// Ann's save after the end-to-end first days (tests/data/saves/first-day).
std::filesystem::path FirstDaysSave();

// The profile and game.ini's last player, written by the game's own writers; false when one could not be written.
bool WritePlayProfile(const std::filesystem::path& folder, const std::wstring& name);

// A save the game wrote copied in as that player's save, with her profile; false when something could not be written.
bool InstallPlayerSave(const std::filesystem::path& folder, const std::wstring& name, const std::filesystem::path& save);

// The same for a kept save by its file name in tests/data/playthrough.
bool InstallKeptPlayer(const std::filesystem::path& folder, const std::wstring& name, const std::string& keptSave);

} // namespace rwtest
