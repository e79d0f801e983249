#pragma once
// A player made before a play run with the game's own code: the profile in
// Users, the save in VelmoSaves and game.ini's last player, so that the run's
// main menu starts with that player chosen. The record starts from the new-game
// defaults with a character made and the tutorial over; the caller sets the
// rest through `setup`. After the run, ReadPlayerSave reads the save back the
// way the game does.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PersonageData.h"

class CPersonage;

namespace rwtest {

// Writes the three files into the install folder; false when one could not be written.
bool WritePlayPlayer(const std::filesystem::path& folder, const std::wstring& name,
                     const std::function<void(SPersonageData&)>& setup);

// The saved record of that player (null when the save is missing or not valid).
std::unique_ptr<CPersonage> ReadPlayerSave(const std::filesystem::path& folder, const std::wstring& name);

} // namespace rwtest
