// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player made before a play run with the game's own code: the profile in
// Users, the save in VelmoSaves and game.ini's last player, so that the run's
// main menu starts with that player chosen. The record starts from the new-game
// defaults with a character made and the tutorial over; the caller sets the
// rest through `setup`. After the run, ReadPlayerSave reads the save back the
// way the game does.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "PersonageData.h"

class CPersonage;

namespace rwtest {

// Writes the three files into the install folder; false when one could not be written.
bool WritePlayPlayer(const std::filesystem::path& folder, const std::wstring& name,
                     const std::function<void(SPersonageData&)>& setup);

// The saved record of that player (null when the save is missing or not valid).
std::unique_ptr<CPersonage> ReadPlayerSave(const std::filesystem::path& folder, const std::wstring& name);

// The place types clickable and unlocked, as a level unlocks them; the map shows each with its firework.
void OpenPlaces(SPersonageData& d, std::initializer_list<int> types);

class CPlayRun;
struct SPlayOptions;
// Plays the script on the real backend (a display is needed) in a 1024 x 768
// window, which a software renderer on a busy machine draws in time where the
// display's size may not, and checks that it ended cleanly and saved each
// picture shots/<name>.png. The options' frame time and frame limit count.
// Whether the slow real-backend play pictures were asked for (RW_PLAY_SHOTS set, not 0).
bool PlayShotsWanted();
void PlayAndExpectShots(CPlayRun& run, const std::string& script, SPlayOptions options,
                        const std::vector<std::string>& shots);

} // namespace rwtest
