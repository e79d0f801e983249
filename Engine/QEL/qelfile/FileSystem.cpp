// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelfile/FileSystem.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace qelfile {
namespace {

bool IsFolder(const std::wstring& folder) {
    const std::filesystem::path p = qelcore::ResolvePath(folder);
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

std::filesystem::path Within(const std::wstring& folder, std::wstring_view name) {
    std::wstring joined = folder;
    if (!joined.empty() && joined.back() != L'\\' && joined.back() != L'/') joined += L'/';
    joined += name;
    return qelcore::ResolvePath(joined);
}

} // namespace

int CFileSystem::InsertPath(const std::wstring& folder, unsigned kindFlags) {
    m_paths.push_back(SPath{folder, kindFlags});
    return IsFolder(folder) ? static_cast<int>(m_paths.size()) - 1 : -1;
}

int CFileSystem::InsertPack(const std::wstring& pack) {
    m_packs.push_back(pack);
    return IsFolder(pack) ? static_cast<int>(m_packs.size()) - 1 : -1;
}

void CFileSystem::Release() {
    m_paths.clear();
    m_packs.clear();
    m_scratch.clear();
    m_found.clear();
    m_listed.clear();
}

void CFileSystem::BeginLoad() {
    // Numbered across every file system of the process: no two loads share one.
    static std::atomic<unsigned> loadsBegun{0};
    if (m_loads++ == 0) m_loadNumber = ++loadsBegun;
}

void CFileSystem::EndLoad() {
    if (m_loads > 0 && --m_loads == 0) {
        m_found.clear();
        m_listed.clear();
    }
}

std::filesystem::path CFileSystem::Resolve(std::wstring_view name, unsigned kindFlags) const {
    if (name.empty()) return {};
    if (!Loading()) return Search(name, kindFlags);
    std::wstring key = std::to_wstring(kindFlags) + L'|';
    key += name;
    if (auto known = m_found.find(key); known != m_found.end()) return known->second;
    std::filesystem::path found = Search(name, kindFlags);
    if (!found.empty()) m_found.emplace(std::move(key), found);
    return found;
}

std::filesystem::path CFileSystem::Search(std::wstring_view name, unsigned kindFlags) const {
    // In a load, first only the folders whose listing holds the name; a miss
    // then looks everywhere, so a file made during the load is found too.
    if (Loading())
        if (std::filesystem::path p = Search(name, kindFlags, true); !p.empty()) return p;
    return Search(name, kindFlags, false);
}

std::filesystem::path CFileSystem::Search(std::wstring_view name, unsigned kindFlags, bool listed) const {
    auto may = [&](const std::wstring& folder) { return !listed || MayHold(folder, name); };
    if (may(L"."))
        if (std::filesystem::path p = qelcore::ResolvePath(name); !p.empty()) return p;
    if (qelcore::NormalizePath(name).is_absolute()) return {};   // an absolute path is only itself
    for (const std::wstring& pack : m_packs)
        if (may(pack))
            if (std::filesystem::path p = Within(pack, name); !p.empty()) return p;
    for (const SPath& path : m_paths)
        if ((path.kinds & kindFlags) != 0 && may(path.folder))
            if (std::filesystem::path p = Within(path.folder, name); !p.empty()) return p;
    return {};
}

bool CFileSystem::MayHold(const std::wstring& folder, std::wstring_view name) const {
    const std::filesystem::path normal = qelcore::NormalizePath(name);
    if (normal.empty() || normal.is_absolute()) return true;
    const std::string first = normal.begin()->native();
    if (first == "." || first == "..") return true;
    auto listed = m_listed.find(folder);
    if (listed == m_listed.end()) {
        // Listed once per load.
        std::unordered_set<std::string> names;
        std::error_code ec;
        const std::filesystem::path dir = folder == L"." ? std::filesystem::path(".") : qelcore::ResolvePath(folder);
        if (!dir.empty())
            for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
                names.insert(qelcore::ToLowerAscii(entry.path().filename().native()));
        listed = m_listed.emplace(folder, std::move(names)).first;
    }
    return listed->second.count(qelcore::ToLowerAscii(first)) > 0;
}

bool CFileSystem::Exists(std::wstring_view name, unsigned kindFlags) const {
    return !Resolve(name, kindFlags).empty();
}

bool CFileSystem::ReadAll(std::wstring_view name, unsigned kindFlags, std::string& out) const {
    const std::filesystem::path p = Resolve(name, kindFlags);
    std::error_code ec;
    if (p.empty() || !std::filesystem::is_regular_file(p, ec)) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = bytes.str();
    return true;
}

const std::vector<std::wstring>& CFileSystem::GetPaths(unsigned kind) const {
    m_scratch.clear();
    for (const SPath& path : m_paths)
        if ((path.kinds & kind) != 0) m_scratch.push_back(path.folder);
    return m_scratch;
}

} // namespace qelfile
