#pragma once
// The engine file system: search paths per kind of resource and packs.
// A pack is a folder whose files are searched, by the name as given, before
// the plain search paths (docs/engine.md).
#include <filesystem>
#include <string>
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
    bool ReadAll(std::wstring_view name, unsigned kindFlags, std::string& out) const;

    // The folders that serve any of the kinds, in insertion order (valid until the next call).
    const std::vector<std::wstring>& GetPaths(unsigned kind) const;
    const std::vector<std::wstring>& GetPacks() const { return m_packs; }

private:
    struct SPath { std::wstring folder; unsigned kinds; };
    std::vector<SPath> m_paths;
    std::vector<std::wstring> m_packs;
    mutable std::vector<std::wstring> m_scratch;
};

} // namespace qelfile
