#include "qelfile/FileSystem.h"

#include <fstream>
#include <sstream>
#include "qelcore/Path.h"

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
}

std::filesystem::path CFileSystem::Resolve(std::wstring_view name, unsigned kindFlags) const {
    if (name.empty()) return {};
    if (std::filesystem::path p = qelcore::ResolvePath(name); !p.empty()) return p;
    if (qelcore::NormalizePath(name).is_absolute()) return {};   // an absolute path is only itself
    for (const std::wstring& pack : m_packs)
        if (std::filesystem::path p = Within(pack, name); !p.empty()) return p;
    for (const SPath& path : m_paths)
        if ((path.kinds & kindFlags) != 0)
            if (std::filesystem::path p = Within(path.folder, name); !p.empty()) return p;
    return {};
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
