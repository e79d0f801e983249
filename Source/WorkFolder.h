// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game works: the folder that holds DataLoc\config.xml. When that
// folder cannot be written, or is the installed data folder beside the
// program (whoever runs it), the working folder is a folder of links to it in
// the user's data home.
#include <filesystem>
#include <string>

// The folder name below the user's data home.
inline constexpr const char* kUserFolderName = "risewell";

// Changes to the working folder: RW_WORKDIR when it holds the configuration
// (it wins even when it cannot be written); else the current folder, the
// program's own folder or the installed data folder beside it, whichever holds
// the configuration first; a data folder this user cannot write is reached
// through the user's folder of links, and so is the installed data folder
// (even for a user who could write it). Empty, or why no working folder could be
// made (the caller reports it and stops).
std::wstring SettleWorkingFolder();

// $XDG_DATA_HOME/risewell, else $HOME/.local/share/risewell; empty when
// neither variable is set.
std::filesystem::path UserDataFolder();

// Makes folder (and its parents) and in it the links Data and DataLoc to
// those of data; links that point elsewhere (the game was moved) are made
// again. Empty, or why it failed.
std::wstring LinkDataInto(const std::filesystem::path& folder, const std::filesystem::path& data);
