// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window tests keep their pictures for a look: the build folder,
// whatever folder the test program was started in.
#include <filesystem>
#include <string_view>

namespace rwtest {

inline std::filesystem::path KeptPicture(std::string_view name) {
    return std::filesystem::path(RW_GAME_DIR).parent_path() / name;
}

} // namespace rwtest
