// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

// A folder's names by their ASCII-lower form. File times come from the
// kernel's coarse clock, so the listing notes that clock just before it reads
// the folder: it is current while the folder is the same and its change time
// is the one seen then and older than the listing. A change within the
// listing's clock tick shows the same time: the folder is then listed again
// at the next lookup, until a listing starts in a later tick.
struct SDirIndex {
    dev_t device = 0;
    ino_t inode = 0;
    timespec mtime{};
    timespec listedAt{};
    unsigned long number = 0;   // which listing this is, of all made
    std::unordered_map<std::string, std::string> byLower;
    std::unordered_set<std::string> names;
};

// A path known to be missing (under any letter case): the listing of `dir`
// lacked its next component. Only that very listing vouches for it: a later one
// of the folder (changed since, or another working folder's ".") may hold it.
struct SMiss {
    std::string dir;
    unsigned long listing = 0;
};

std::mutex g_mutex;
std::unordered_map<std::string, SDirIndex> g_cache;
// Folds already logged, as "given -> found".
std::unordered_set<std::wstring> g_loggedFolds;
// Folded results by normalised path, trusted while the file they name exists.
std::unordered_map<std::string, std::filesystem::path> g_folded;
// Misses by normalised path, trusted while the listing that showed them is current.
std::unordered_map<std::string, SMiss> g_missing;
unsigned long g_listingsMade = 0;
constexpr size_t kMaxFoldedResults = 10000;
// Relative entries need no note of the working folder: listings and misses
// are checked against the folder's device and inode, folded results against
// the file they name.

void ClearCaches() {
    g_cache.clear();
    g_loggedFolds.clear();
    g_folded.clear();
    g_missing.clear();
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The cached listing of dir still shows the folder st describes.
bool Current(const SDirIndex& index, const struct stat& st) {
    return index.inode == st.st_ino && index.device == st.st_dev && SameTime(index.mtime, st.st_mtim) &&
           Before(st.st_mtim, index.listedAt);
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool ListFolder(const std::string& dir, SDirIndex& index) {
    ::clock_gettime(CLOCK_REALTIME_COARSE, &index.listedAt);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return false;
    index.byLower.clear();
    index.names.clear();
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        index.names.insert(name);
        auto [it, inserted] = index.byLower.emplace(ToLowerAscii(name), name);
        // Names that differ only in case: the smallest wins, whatever the listing order.
        if (!inserted && name < it->second) it->second = name;
    }
    ::closedir(d);
    return true;
}

// The entry of dir named like name ignoring ASCII case; seen: dir's stat when
// the caller just took it. Called with g_mutex held.
bool FindFolded(const std::string& dir, const std::string& name, std::string& found,
                const struct stat* seen = nullptr) {
    struct stat st;
    if (seen) st = *seen;
    else if (::stat(dir.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return false;
    auto it = g_cache.find(dir);
    if (it == g_cache.end() || !Current(it->second, st)) {
        SDirIndex index;
        index.device = st.st_dev;
        index.inode = st.st_ino;
        index.mtime = st.st_mtim;
        if (!ListFolder(dir, index)) return false;
        index.number = ++g_listingsMade;
        it = g_cache.insert_or_assign(dir, std::move(index)).first;
    }
    if (it->second.names.count(name)) { found = name; return true; }
    auto hit = it->second.byLower.find(ToLowerAscii(name));
    if (hit == it->second.byLower.end()) return false;
    found = hit->second;
    return true;
}

// A recorded miss whose listing is still current. Called with g_mutex held.
bool KnownMissing(const std::string& path) {
    auto miss = g_missing.find(path);
    if (miss == g_missing.end()) return false;
    struct stat st;
    auto index = g_cache.find(miss->second.dir);
    if (index != g_cache.end() && index->second.number == miss->second.listing &&
        ::stat(miss->second.dir.c_str(), &st) == 0 && Current(index->second, st))
        return true;
    g_missing.erase(miss);
    return false;
}

} // namespace

std::filesystem::path NormalizePath(std::wstring_view path) {
    std::string in = WideToUtf8(path), out;
    out.reserve(in.size());
    for (char c : in) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return std::filesystem::path(out);
}

std::filesystem::path ResolvePath(std::wstring_view given) {
    const std::filesystem::path normal = NormalizePath(given);
    if (normal.empty()) return {};
    {
        // A known miss costs one look at its folder.
        std::lock_guard<std::mutex> guard(g_mutex);
        if (KnownMissing(normal.native())) return {};
    }
    if (Exists(normal.native())) return normal;
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        auto known = g_folded.find(normal.native());
        if (known != g_folded.end() && Exists(known->second.native())) return known->second;
    }

    // The longest prefix that exists as written (usually the parent of a file
    // that is simply missing); only the components after it need the listings.
    const std::vector<std::filesystem::path> parts(normal.begin(), normal.end());
    size_t kept = parts.size() - 1;
    std::filesystem::path base;
    struct stat baseStat;
    for (; kept > 0; --kept) {
        base.clear();
        for (size_t i = 0; i < kept; ++i) base /= parts[i];
        if (::stat(base.native().c_str(), &baseStat) == 0) break;
    }
    if (kept == 0) base.clear();
    bool folded = false;
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        for (size_t i = kept; i < parts.size(); ++i) {
            const std::string& name = parts[i].native();
            if (name == "/" || name == "." || name == "..") { base /= name; continue; }
            std::string found;
            const std::string dir = base.empty() ? std::string(".") : base.native();
            // The first folder was stat'ed just now by the walk above.
            if (!FindFolded(dir, name, found, i == kept && kept > 0 ? &baseStat : nullptr)) {
                // Remembered when the folder's listing showed the name missing.
                auto listed = g_cache.find(dir);
                if (listed != g_cache.end()) {
                    if (g_missing.size() >= kMaxFoldedResults) g_missing.clear();
                    g_missing[normal.native()] = SMiss{dir, listed->second.number};
                }
                return {};
            }
            folded = folded || found != name;
            base /= found;
        }
        // A listing can trail a change made within the same clock tick.
        if (!Exists(base.native())) return {};
        if (folded) {
            if (g_folded.size() >= kMaxFoldedResults) g_folded.clear();
            g_folded[normal.native()] = base;
        }
        if (!folded || !g_loggedFolds.insert(std::wstring(given) + L" -> " + ToWide(base)).second) return base;
    }
    // Once per given path until the cache is invalidated: a path resolved every
    // frame must not flood the log.
    LogInfo(L"Case-folded path: " + std::wstring(given) + L" -> " + ToWide(base));
    return base;
}

std::wstring ToWide(const std::filesystem::path& p) { return Utf8ToWide(p.native()); }

std::filesystem::path FromWide(std::wstring_view p) { return std::filesystem::path(WideToUtf8(p)); }

bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (relative.empty() || relative == ".") return false;
    return *relative.begin() != "..";
}

EReadFile ReadFileBytes(const std::filesystem::path& file, std::string& out, size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? EReadFile::Missing : EReadFile::Unopenable;
    std::string read;
    char chunk[16384];
    bool readable = true;
    // Beyond the cap one chunk more is kept, so the caller sees it was passed.
    while (read.size() <= maxBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) { readable = false; break; }
        if (got == 0) break;
        read.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    if (!readable) return EReadFile::Unreadable;
    out = std::move(read);
    return EReadFile::Read;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& out) {
    return ReadFileBytes(file, out) == EReadFile::Read;
}

void InvalidatePathCache() {
    std::lock_guard<std::mutex> guard(g_mutex);
    ClearCaches();
}

namespace {

// rename without replacing: 0, or the errno (EEXIST when the name is taken).
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a hard link cannot replace either (files only).
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) return errno;
    return 0;
}

} // namespace

std::filesystem::path MoveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to,
                                     std::error_code& ec) {
    constexpr int kMaxTries = 1000;
    const std::filesystem::path stem = to.parent_path() / to.stem();
    const std::filesystem::path ext = to.extension();
    for (int n = 1; n <= kMaxTries; ++n) {
        std::filesystem::path candidate = to;
        if (n > 1) candidate = stem.string() + "." + std::to_string(n) + ext.string();
        const int error = RenameNoReplace(from, candidate);
        if (error == EEXIST || error == ENOTEMPTY) continue;
        InvalidatePathCache();
        ec = std::error_code(error, std::generic_category());
        if (error) return {};
        return candidate;
    }
    ec = std::make_error_code(std::errc::file_exists);
    return {};
}

} // namespace qelcore
