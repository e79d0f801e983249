// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullFolder.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace rwtest {

CFullFolder::CFullFolder(const fs::path& folder) : m_folder(folder) {
    // The real folder is moved aside to "<folder>.kept" so an empty mount point can take its name.
    const fs::path keep = folder.string() + ".kept";
    fs::rename(folder, keep);
    fs::create_directory(folder);
    // A 1 MiB tmpfs gives a small room that fills quickly.
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) {
        m_error = std::strerror(errno);
        // If the mount fails, the empty folder is removed and the original is moved back, so the
        // run sees its files unchanged.
        fs::remove(folder);
        fs::rename(keep, folder);
        return;
    }
    m_mounted = true;
    // Only the entries directly in the folder are copied; the moved-aside copy is then removed.
    for (const auto& e : fs::directory_iterator(keep)) fs::copy_file(e.path(), folder / e.path().filename());
    fs::remove_all(keep);
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Writes 4 KiB blocks until a write or flush fails, which is when the tmpfs has no room left.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

CFullFolder::~CFullFolder() {
    // A lazy detach still succeeds even if files on the mount are open.
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
}

} // namespace rwtest
