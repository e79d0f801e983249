// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelfile/FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include "qelcore/LoadCache.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace qelfile {
namespace {

bool IsFolder(const std::wstring& folder) {
    std::error_code ec;
    // A folder named as it is on disk takes one look; only another letter case needs the lookup.
    if (std::filesystem::is_directory(qelcore::NormalizePath(folder), ec)) return true;
    const std::filesystem::path p = qelcore::ResolvePath(folder);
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
    if (m_loads++ == 0) {
        m_loadNumber = ++loadsBegun;
        qelcore::BeginLoadCache();
    }
}

void CFileSystem::EndLoad() {
    if (m_loads > 0 && --m_loads == 0) {
        m_found.clear();
        m_listed.clear();
        qelcore::EndLoadCache();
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
    if (!Loading()) return Search(name, kindFlags, EPass::Disk);
    // In a load, first only the folders whose listing holds the name; on a
    // miss, the folders that listing ruled out are looked at again only when
    // they changed since (a file made during the load is found, and a name
    // that cannot be there costs one look at each folder, not a walk of it).
    if (std::filesystem::path p = Search(name, kindFlags, EPass::Listed); !p.empty()) return p;
    return Search(name, kindFlags, EPass::Changed);
}

std::filesystem::path CFileSystem::Search(std::wstring_view name, unsigned kindFlags, EPass pass) const {
    auto may = [&](const std::wstring& folder) {
        switch (pass) {
        case EPass::Disk: return true;
        case EPass::Listed: return MayHold(folder, name);
        case EPass::Changed: {
            // The folder whose listing ruled the name out is looked at again.
            const std::wstring refuser = Refuser(folder, name);
            return !refuser.empty() && Relisted(refuser) && MayHold(folder, name);
        }
        }
        return true;
    };
    // A bare name the listing holds needs no look at the disk.
    auto within = [&](const std::wstring& folder) {
        if (pass == EPass::Listed)
            if (std::filesystem::path p = Listed(folder, name); !p.empty()) return p;
        return folder == L"." ? qelcore::ResolvePath(name) : Within(folder, name);
    };
    if (may(L"."))
        if (std::filesystem::path p = within(L"."); !p.empty()) return p;
    if (qelcore::NormalizePath(name).is_absolute()) return {};   // an absolute path is only itself
    for (const std::wstring& pack : m_packs)
        if (may(pack))
            if (std::filesystem::path p = within(pack); !p.empty()) return p;
    for (const SPath& path : m_paths)
        if ((path.kinds & kindFlags) != 0 && may(path.folder))
            if (std::filesystem::path p = within(path.folder); !p.empty()) return p;
    return {};
}

std::filesystem::path CFileSystem::Listed(const std::wstring& folder, std::wstring_view name) const {
    const std::filesystem::path normal = qelcore::NormalizePath(name);
    if (normal.empty() || normal.is_absolute()) return {};
    // Each folder on the way is listed once per load anyway: a name that every
    // listing holds as written needs no look at the disk.
    const SListing* listing = &Listing(folder);
    if (!listing->exists) return {};
    const std::filesystem::path start = folder == L"." ? std::filesystem::path() : listing->dir;
    std::filesystem::path found = start;
    std::wstring at = folder;
    auto part = normal.begin();
    while (part != normal.end()) {
        const std::string& component = part->native();
        if (component == "." || component == "..") return {};
        // Only the exact name: a letter-case fold goes to the disk, which logs it.
        if (!listing->names.count(component)) return {};
        found /= component;
        if (++part == normal.end()) break;
        if (!listing->folders.count(component)) return {};
        at = at == L"." ? qelcore::ToWide(found) : at + L'/' + qelcore::ToWide(std::filesystem::path(component));
        listing = &Listing(at);
        if (!listing->exists) return {};
    }
    return found;
}

namespace {

const char* FolderOnDisk(const std::wstring& folder, std::filesystem::path& dir) {
    dir = folder == L"." ? std::filesystem::path(".") : qelcore::ResolvePath(folder);
    return dir.empty() ? nullptr : dir.c_str();
}

bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

} // namespace

CFileSystem::SListing& CFileSystem::Listing(const std::wstring& folder) const {
    auto listed = m_listed.find(folder);
    if (listed != m_listed.end()) return listed->second;
    SListing listing;
    List(folder, listing);
    return m_listed.emplace(folder, std::move(listing)).first->second;
}

void CFileSystem::List(const std::wstring& folder, SListing& listing) const {
    std::filesystem::path dir;
    FolderOnDisk(folder, dir);
    ListOnDisk(dir, listing);
}

void CFileSystem::ListOnDisk(const std::filesystem::path& dir, SListing& listing) {
    // Listed once per load. File times come from the kernel's coarse clock:
    // the listing notes it first, so that a change in the same tick is not
    // taken for one the listing saw.
    listing = SListing{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &listing.listedAt);
    if (dir.empty()) return;
    // The folder's identity and time come from the folder opened for the
    // listing: no look at its path of its own.
    DIR* d = ::opendir(dir.c_str());
    struct stat st;
    if (!d) {
        // Something that is there but cannot be listed (a file) exists, with no names.
        if (::stat(dir.c_str(), &st) != 0) return;
    } else if (::fstat(::dirfd(d), &st) != 0) {
        ::closedir(d);
        return;
    }
    listing.exists = true;
    listing.dir = dir;
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    listing.mtime = st.st_mtim;
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        listing.names.insert(name);
        // The entry's type comes with the listing; a link (or a file system
        // that gives no type) is followed.
        struct stat entry;
        if (e->d_type == DT_DIR ||
            ((e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) && ::fstatat(::dirfd(d), e->d_name, &entry, 0) == 0 &&
             S_ISDIR(entry.st_mode)))
            listing.folders.insert(name);
        listing.lower.insert(qelcore::ToLowerAscii(name));
    }
    ::closedir(d);
}

std::unordered_set<std::string> CFileSystem::FolderNames(const std::filesystem::path& dir) const {
    if (dir.empty()) return {};
    if (!Loading()) {
        SListing once;
        ListOnDisk(dir, once);
        return std::move(once.names);
    }
    // Keyed as the folder's game path would be: a folder on disk is its own game path.
    const std::wstring key = qelcore::ToWide(dir);
    auto listed = m_listed.find(key);
    if (listed == m_listed.end()) {
        SListing listing;
        ListOnDisk(dir, listing);
        listed = m_listed.emplace(key, std::move(listing)).first;
    }
    return listed->second.names;
}

bool CFileSystem::Relisted(const std::wstring& folder) const {
    SListing& listing = Listing(folder);
    std::filesystem::path dir;
    // The folder found at listing time is looked at again; one that was missing is looked for.
    const char* native = listing.exists ? listing.dir.c_str() : FolderOnDisk(folder, dir);
    struct stat st;
    const bool exists = native && ::stat(native, &st) == 0;
    if (exists == listing.exists &&
        (!exists || (st.st_dev == listing.device && st.st_ino == listing.inode &&
                     st.st_mtim.tv_sec == listing.mtime.tv_sec && st.st_mtim.tv_nsec == listing.mtime.tv_nsec &&
                     Before(st.st_mtim, listing.listedAt))))
        return false;   // as listed: the listing's answer stands
    List(folder, listing);
    return true;
}

std::wstring CFileSystem::Refuser(const std::wstring& folder, std::wstring_view name) const {
    const std::filesystem::path normal = qelcore::NormalizePath(name);
    if (normal.empty() || normal.is_absolute()) return {};
    // Each folder on the way is listed once per load: a name whose file
    // cannot be there (an optional file the data does not ship) costs no
    // look at the disk.
    std::wstring at = folder;
    for (const std::filesystem::path& part : normal) {
        const std::string component = part.native();
        if (component == "." || component == "..") return {};
        if (Listing(at).lower.count(qelcore::ToLowerAscii(component)) == 0) return at;
        at = at == L"." ? qelcore::ToWide(part) : at + L'/' + qelcore::ToWide(part);
    }
    return {};
}

bool CFileSystem::MayHold(const std::wstring& folder, std::wstring_view name) const {
    return Refuser(folder, name).empty();
}

bool CFileSystem::Exists(std::wstring_view name, unsigned kindFlags) const {
    return !Resolve(name, kindFlags).empty();
}

bool CFileSystem::MayExist(std::wstring_view name, unsigned kindFlags) const {
    if (name.empty()) return false;
    if (!Loading() || qelcore::NormalizePath(name).is_absolute()) return Exists(name, kindFlags);
    if (m_found.count(std::to_wstring(kindFlags) + L'|' + std::wstring(name))) return true;
    if (MayHold(L".", name)) return Exists(name, kindFlags);
    for (const std::wstring& pack : m_packs)
        if (MayHold(pack, name)) return Exists(name, kindFlags);
    for (const SPath& path : m_paths)
        if ((path.kinds & kindFlags) != 0 && MayHold(path.folder, name)) return Exists(name, kindFlags);
    return false;
}

bool CFileSystem::ReadAll(std::wstring_view name, unsigned kindFlags, std::string& out) const {
    const std::filesystem::path p = Resolve(name, kindFlags);
    if (p.empty()) return false;
    // Read once per load, as the resolve is.
    return qelcore::ReadThroughLoadCache(qelcore::ToWide(p), out, [&p](std::string& bytes) {
        return qelcore::ReadWholeFile(p, bytes);
    });
}

const std::vector<std::wstring>& CFileSystem::GetPaths(unsigned kind) const {
    m_scratch.clear();
    for (const SPath& path : m_paths)
        if ((path.kinds & kind) != 0) m_scratch.push_back(path.folder);
    return m_scratch;
}

} // namespace qelfile
