#include "qelcore/Path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

// A folder's names by their ASCII-lower form. Valid while the folder's
// modification time is unchanged; a folder changed just before it was listed is
// listed again on the next miss, since two changes within one clock tick share
// a modification time.
struct SDirIndex {
    dev_t device = 0;
    ino_t inode = 0;
    timespec mtime{};
    timespec listedAt{};
    std::unordered_map<std::string, std::string> byLower;
    std::unordered_set<std::string> names;
};

std::mutex g_mutex;
std::unordered_map<std::string, SDirIndex> g_cache;
std::unordered_set<std::wstring> g_loggedFolds;
// Folded results by normalised path, trusted while the file they name exists.
std::unordered_map<std::string, std::filesystem::path> g_folded;
constexpr size_t kMaxFoldedResults = 10000;
// The working folder the relative entries above were made in.
dev_t g_cwdDevice = 0;
ino_t g_cwdInode = 0;

void ClearCaches() {
    g_cache.clear();
    g_loggedFolds.clear();
    g_folded.clear();
}

// Relative cache entries belong to one working folder: forget them when it changes.
void CheckWorkingFolder() {
    struct stat st;
    if (::stat(".", &st) != 0) return;
    if (st.st_dev == g_cwdDevice && st.st_ino == g_cwdInode) return;
    ClearCaches();
    g_cwdDevice = st.st_dev;
    g_cwdInode = st.st_ino;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

double Seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9; }

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool ListFolder(const std::string& dir, SDirIndex& index) {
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
    ::clock_gettime(CLOCK_REALTIME, &index.listedAt);
    return true;
}

// The entry of dir named like name ignoring ASCII case. Called with g_mutex held.
bool FindFolded(const std::string& dir, const std::string& name, std::string& found) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    auto it = g_cache.find(dir);
    const bool fresh = it != g_cache.end() && SameTime(it->second.mtime, st.st_mtim) &&
                       it->second.inode == st.st_ino && it->second.device == st.st_dev;
    if (!fresh) {
        SDirIndex index;
        index.device = st.st_dev;
        index.inode = st.st_ino;
        index.mtime = st.st_mtim;
        if (!ListFolder(dir, index)) return false;
        it = g_cache.insert_or_assign(dir, std::move(index)).first;
    }
    if (it->second.names.count(name)) { found = name; return true; }
    auto hit = it->second.byLower.find(ToLowerAscii(name));
    if (hit == it->second.byLower.end() && fresh &&
        Seconds(it->second.listedAt) - Seconds(st.st_mtim) < 0.5) {
        ListFolder(dir, it->second);
        hit = it->second.byLower.find(ToLowerAscii(name));
    }
    if (hit == it->second.byLower.end()) return false;
    found = hit->second;
    return true;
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
    if (Exists(normal.native())) return normal;
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        if (normal.is_relative()) CheckWorkingFolder();
        auto known = g_folded.find(normal.native());
        if (known != g_folded.end() && Exists(known->second.native())) return known->second;
    }

    // The longest prefix that exists as written (usually the parent of a file
    // that is simply missing); only the components after it need the listings.
    const std::vector<std::filesystem::path> parts(normal.begin(), normal.end());
    size_t kept = parts.size() - 1;
    std::filesystem::path base;
    for (; kept > 0; --kept) {
        base.clear();
        for (size_t i = 0; i < kept; ++i) base /= parts[i];
        if (Exists(base.native())) break;
    }
    if (kept == 0) base.clear();
    bool folded = false;
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        for (size_t i = kept; i < parts.size(); ++i) {
            const std::string& name = parts[i].native();
            if (name == "/" || name == "." || name == "..") { base /= name; continue; }
            std::string found;
            if (!FindFolded(base.empty() ? std::string(".") : base.native(), name, found)) return {};
            folded = folded || found != name;
            base /= found;
        }
        // A listing can trail a change made within the same clock tick.
        if (!Exists(base.native())) return {};
        if (folded) {
            if (g_folded.size() >= kMaxFoldedResults) g_folded.clear();
            g_folded[normal.native()] = base;
        }
        if (!folded || !g_loggedFolds.insert(std::wstring(given)).second) return base;
    }
    // Once per given path until the cache is invalidated: a path resolved every
    // frame must not flood the log.
    LogInfo(L"Case-folded path: " + std::wstring(given) + L" -> " + ToWide(base), L"Engine\\QEL\\qelcore\\Path", __LINE__);
    return base;
}

bool PathExists(std::wstring_view path) { return !ResolvePath(path).empty(); }

std::wstring ToWide(const std::filesystem::path& p) { return Utf8ToWide(p.native()); }

std::filesystem::path FromWide(std::wstring_view p) { return std::filesystem::path(WideToUtf8(p)); }

bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (relative.empty() || relative == ".") return false;
    return *relative.begin() != "..";
}

void InvalidatePathCache() {
    std::lock_guard<std::mutex> guard(g_mutex);
    ClearCaches();
}

} // namespace qelcore
