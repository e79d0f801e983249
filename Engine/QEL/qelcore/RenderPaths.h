// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the render system finds its files: through the game's file system when
// it has one (search paths by kind), else the path as given.
#include <filesystem>
#include <string_view>

namespace qelfile { class CFileSystem; }

namespace qelcore {
std::filesystem::path ResolveRenderFile(const qelfile::CFileSystem* fs, std::wstring_view name, unsigned kind);
}
