// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/RenderPaths.h"

#include "qelcore/Path.h"
#include "qelfile/FileSystem.h"

namespace qelcore {

// An empty name gives an empty path; with a file system the kind picks its search paths, otherwise
// ResolvePath is used.
std::filesystem::path ResolveRenderFile(const qelfile::CFileSystem* fs, std::wstring_view name, unsigned kind) {
    if (name.empty()) return {};
    if (fs) return fs->Resolve(name, kind);
    return ResolvePath(name);
}

} // namespace qelcore
