// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound list file: which sounds exist, their files, channels, loop flags
// and volumes. Our format (XML, UTF-8; element and attribute names ignore case):
//   <Sounds>
//     <Sound Name="track_menu" File="track_menu.wav" Channel="1" Loop="1" Volume="0.8"/>
//   </Sounds>
// File is relative to the list's folder (or to the working folder when it is
// not found there). Channel 0 sounds, 1 music, 2 effects, 3 fixed; default 0.
// Loop absent: the caller of Play decides. Volume 0..1, default 1.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qelfile { class CFileSystem; }

namespace qelgame {

struct SSoundInfo {
    std::wstring name;
    std::wstring file;              // as the list writes it
    std::filesystem::path path;     // the existing file; empty when missing
    int channel = 0;
    int loop = -1;                  // -1 not given, else 0 or 1
    float volume = 1.0f;
};

// Reads the list at `file` (a game path). Entries without a name or file are
// skipped, out-of-range channels and volumes corrected, each with a warning in
// the sound log. `perItem` is called once per Sound element. Returns the number
// of entries appended to `out`, or -1 when the file is missing or is not a list.
// The list's folder is listed through `files` (in a load, the load's listing).
int ReadSoundList(const std::wstring& file, std::vector<SSoundInfo>& out,
                  const std::function<void()>& perItem = {}, const qelfile::CFileSystem* files = nullptr);

} // namespace qelgame
