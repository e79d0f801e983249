// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk under one folder of a play run: a small tmpfs mounted over the
// folder, its files copied in and the rest of its room taken, so that every
// later write there fails with ENOSPC while the old files stay readable.
// Mounting needs root (CI runs as root); Mounted() says whether it worked.
#include <filesystem>
#include <string>

namespace rwtest {

class CFullFolder {
public:
    explicit CFullFolder(const std::filesystem::path& folder);
    ~CFullFolder();   // unmounts; the files written before are gone with it
    CFullFolder(const CFullFolder&) = delete;
    CFullFolder& operator=(const CFullFolder&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Error() const { return m_error; }   // why it could not be mounted

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_error;
};

} // namespace rwtest
