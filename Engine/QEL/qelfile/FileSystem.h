// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine file system: search paths per kind of resource and packs.
// A pack is a folder whose files are searched, by the name as given, before
// the plain search paths (docs/engine.md).
#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qelfile {

enum EPathKind : unsigned {
    PATH_TEXTURES = 2,
    PATH_MODELS = 4,
    PATH_SOUNDS = 8,
    PATH_VIDEOS = 16,
    PATH_XML = 32,
    PATH_ANIMATIONS = 64,
};

class CFileSystem {
public:
    CFileSystem() = default;
    virtual ~CFileSystem() = default;

    // Both return < 0 when the folder or pack does not exist (the path is still kept).
    int InsertPath(const std::wstring& folder, unsigned kindFlags);
    int InsertPack(const std::wstring& pack);
    void Release();

    // A game path ("Data\Logo\a.jpg" or a bare name "a.jpg"): tried as given
    // (relative to the working folder), then in each pack, then in the
    // kind's search paths in insertion order (kindFlags may combine kinds; 0
    // searches no kind path). Names resolve with backslashes and without regard
    // to letter case. Empty path when not found.
    std::filesystem::path Resolve(std::wstring_view name, unsigned kindFlags = 0) const;
    bool Exists(std::wstring_view name, unsigned kindFlags = 0) const;
    // For optional files: in a load, false when no listing of this load (the
    // working folder, the packs, the kinds' search folders and the folders
    // below them on the name's way) holds the name, without a look at the
    // disk; otherwise as Exists. A file made during the load after its folder
    // was listed is not seen until the load ends.
    bool MayExist(std::wstring_view name, unsigned kindFlags = 0) const;
    bool ReadAll(std::wstring_view name, unsigned kindFlags, std::string& out) const;

    // While a load runs (BeginLoad .. EndLoad, may nest) a name found is
    // remembered by name and kinds and answered again without touching the
    // disk: a load resolves the same model and texture files for many
    // objects. The working folder, each pack and each search folder is listed
    // once per load, and a name is first looked for only where that listing
    // holds its first component; when that finds nothing, everywhere. Misses
    // are never remembered, so a file that appears is found.
    void BeginLoad();
    void EndLoad();
    bool Loading() const { return m_loads > 0; }
    // The current load's number, unique in the process (0: none begun yet).
    unsigned LoadNumber() const { return m_loadNumber; }
    class CLoadScope {
    public:
        explicit CLoadScope(CFileSystem* files) : m_files(files) { if (m_files) m_files->BeginLoad(); }
        ~CLoadScope() { if (m_files) m_files->EndLoad(); }
        CLoadScope(const CLoadScope&) = delete;
        CLoadScope& operator=(const CLoadScope&) = delete;
    private:
        CFileSystem* m_files;
    };

    // The names a folder on disk holds, as listed: in a load, the load's
    // listing of it (made now when the load has none yet), shared with the
    // lookups; outside a load, listed for this call. Empty when it cannot be listed.
    std::unordered_set<std::string> FolderNames(const std::filesystem::path& dir) const;

    // The folders that serve any of the kinds, in insertion order (valid until the next call).
    const std::vector<std::wstring>& GetPaths(unsigned kind) const;
    const std::vector<std::wstring>& GetPacks() const { return m_packs; }

private:
    // Resolve without the load's remembered results: Disk looks everywhere;
    // Listed skips the folders whose listing of this load lacks the name;
    // Changed looks only where Listed did not and the folder changed since it
    // was listed (it is listed again then).
    enum class EPass { Disk, Listed, Changed };
    struct SListing {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        timespec mtime{};
        timespec listedAt{};
        std::filesystem::path dir;                           // the folder on disk
        std::unordered_set<std::string> names;   // as listed
        std::unordered_set<std::string> lower;   // in lower case
        std::unordered_set<std::string> folders; // the names that are folders
    };
    std::filesystem::path Search(std::wstring_view name, unsigned kindFlags) const;
    std::filesystem::path Search(std::wstring_view name, unsigned kindFlags, EPass pass) const;
    // False when a listing of this load on the name's way below folder lacks
    // its next component.
    bool MayHold(const std::wstring& folder, std::wstring_view name) const;
    // The folder (as listed) whose listing lacks the name's next component; empty when none does.
    std::wstring Refuser(const std::wstring& folder, std::wstring_view name) const;
    SListing& Listing(const std::wstring& folder) const;
    void List(const std::wstring& folder, SListing& listing) const;
    static void ListOnDisk(const std::filesystem::path& dir, SListing& listing);
    // True when the folder changed since this load listed it; it is then listed again.
    bool Relisted(const std::wstring& folder) const;
    // A name whose every component the listings on its way hold as written
    // (the ones before the last as folders), as ResolvePath would give it,
    // without a look at the disk; empty otherwise.
    std::filesystem::path Listed(const std::wstring& folder, std::wstring_view name) const;
    struct SPath { std::wstring folder; unsigned kinds; };
    std::vector<SPath> m_paths;
    std::vector<std::wstring> m_packs;
    mutable std::vector<std::wstring> m_scratch;
    int m_loads = 0;
    unsigned m_loadNumber = 0;
    // Found during the current load, by kinds and name as given.
    mutable std::unordered_map<std::wstring, std::filesystem::path> m_found;
    // Lower-case names in each folder searched during the current load.
    mutable std::unordered_map<std::wstring, SListing> m_listed;
};

} // namespace qelfile
