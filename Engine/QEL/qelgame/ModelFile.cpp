// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/ModelFile.h"
#include <sys/stat.h>

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <map>
#include <mutex>
#include "qelcore/Path.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"

namespace qelgame {

namespace {

// 1,048,576 vertices or points per object; checked after each child so an oversized object fails
// as soon as it passes the limit.
constexpr size_t kMaxVertices = 1u << 20;

// Absent attribute: true with out unchanged, so the default position stays.
bool ReadVec3(const TiXmlElement* e, std::wstring_view attr, qelmath::Vec3& out) {
    if (!qelxml::HasAttr(e, attr)) return true;
    float f[3];
    if (!ParseFloats(qelxml::AttrText(e, attr), f, 3)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}

// Two triangles (tl, tr, bl) and (bl, tr, br) in the y = 0 plane, centred on the origin: width 2
// and height 1 span x -1..1 and z -0.5..0.5; uv holds u0, v0, u1, v1.
void AddQuad(SModelObject& obj, float w, float h, const float uv[4]) {
    float x0 = -w * 0.5f, x1 = w * 0.5f, z0 = -h * 0.5f, z1 = h * 0.5f;
    // Texture top (v0) at the top edge (z up).
    SModelVertex tl{x0, 0, z1, obj.color, uv[0], uv[1]}, tr{x1, 0, z1, obj.color, uv[2], uv[1]};
    SModelVertex bl{x0, 0, z0, obj.color, uv[0], uv[3]}, br{x1, 0, z0, obj.color, uv[2], uv[3]};
    obj.vertices.insert(obj.vertices.end(), {tl, tr, bl, bl, tr, br});
}

bool ReadObject(const TiXmlElement* e, SModelObject& obj, std::string& error) {
    obj.name = qelxml::AttrText(e, L"Name");
    obj.texture = qelxml::AttrText(e, L"Texture");
    // Colour is read before the children because each Quad and V copies obj.color into its
    // vertices.
    if (!ReadColorAttr(e, L"Color", obj.color)) { error = "bad Color"; return false; }
    if (!ReadVec3(e, L"Position", obj.position)) { error = "bad Position"; return false; }
    // Children of other kinds are skipped; Quad and V vertices append in document order.
    for (const TiXmlElement* c = qelxml::FirstChildElementAny(e); c; c = qelxml::NextSiblingElementAny(c)) {
        std::wstring kind = qelxml::ElementName(c);
        if (kind == L"Quad") {
            float uv[4] = {0, 0, 1, 1};
            if (qelxml::HasAttr(c, L"UV") && !ParseFloats(qelxml::AttrText(c, L"UV"), uv, 4)) {
                error = "bad UV"; return false;
            }
            float w = qelxml::AttrFloat(c, L"Width"), h = qelxml::AttrFloat(c, L"Height");
            // Written negated so a NaN width or height fails too.
            if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) { error = "bad quad size"; return false; }
            AddQuad(obj, w, h, uv);
        } else if (kind == L"V") {
            float p[3] = {0, 0, 0}, t[2] = {0, 0};
            if (!ParseFloats(qelxml::AttrText(c, L"P"), p, 3)) { error = "bad vertex"; return false; }
            // A V without T gets u and v of 0.
            if (qelxml::HasAttr(c, L"T") && !ParseFloats(qelxml::AttrText(c, L"T"), t, 2)) { error = "bad uv"; return false; }
            obj.vertices.push_back({p[0], p[1], p[2], obj.color, t[0], t[1]});
        } else if (kind == L"Point") {
            float p[3];
            if (!ParseFloats(qelxml::AttrText(c, L"P"), p, 3)) { error = "bad point"; return false; }
            obj.points.push_back({p[0], p[1], p[2]});
        }
        if (obj.vertices.size() > kMaxVertices || obj.points.size() > kMaxVertices) { error = "too big"; return false; }
    }
    // Each Quad adds 6, so only V elements can break the triangle-list rule.
    if (obj.vertices.size() % 3 != 0) { error = "vertex count is not a multiple of 3"; return false; }
    bool first = true;
    // The first vertex or point sets both corners; an object with neither keeps the default box.
    auto grow = [&](float x, float y, float z) {
        if (first) { obj.boxMin = obj.boxMax = {x, y, z}; first = false; return; }
        obj.boxMin = {std::min(obj.boxMin.x, x), std::min(obj.boxMin.y, y), std::min(obj.boxMin.z, z)};
        obj.boxMax = {std::max(obj.boxMax.x, x), std::max(obj.boxMax.y, y), std::max(obj.boxMax.z, z)};
    };
    for (const auto& v : obj.vertices) grow(v.x, v.y, v.z);
    for (const auto& p : obj.points) grow(p.x, p.y, p.z);
    return true;
}

} // namespace

bool ParseFloats(const std::wstring& text, float* out, int n) {
    const wchar_t* p = text.c_str();
    for (int i = 0; i < n; ++i) {
        while (*p == L' ' || *p == L',' || *p == L'\t') ++p;
        wchar_t* end = nullptr;
        double v = std::wcstod(p, &end);
        if (end == p || !std::isfinite(v)) return false;
        out[i] = static_cast<float>(v);
        p = end;
    }
    return true;
}

bool ParseColor(const std::wstring& text, uint32_t& out) {
    if (text.size() != 6 && text.size() != 8) return false;
    uint32_t v = 0;
    // One hex digit per character, either case.
    for (wchar_t c : text) {
        int d = (c >= L'0' && c <= L'9') ? c - L'0' : (c >= L'a' && c <= L'f') ? c - L'a' + 10
              : (c >= L'A' && c <= L'F') ? c - L'A' + 10 : -1;
        if (d < 0) return false;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    // Six digits get a full alpha byte: "FF8000" gives 0xFFFF8000.
    out = text.size() == 6 ? (0xFF000000u | v) : v;
    return true;
}

bool ReadColorAttr(const TiXmlElement* element, std::wstring_view name, uint32_t& out) {
    return !qelxml::HasAttr(element, name) || ParseColor(qelxml::AttrText(element, name), out);
}

bool CModelFile::ReadRoot(TiXmlElement* root) {
    std::wstring rootName = qelxml::ElementName(root);
    if (!root || (rootName != L"QELM" && rootName != L"QELT")) { m_error = "root is not QELM or QELT"; return false; }
    for (TiXmlElement* e = qelxml::IterateChildrenElementUpper(root, L"Object", nullptr); e;
         e = qelxml::IterateChildrenElementUpper(root, L"Object", e)) {
        SModelObject obj;
        // One bad object clears every object already read, so a file loads whole or not at all,
        // with m_error naming the failure.
        if (!ReadObject(e, obj, m_error)) { m_objects.clear(); return false; }
        m_objects.push_back(std::move(obj));
    }
    return true;
}

bool CModelFile::Parse(const std::string& utf8Text) {
    // Clears earlier objects so a reused instance does not keep them.
    m_objects.clear();
    qelxml::CXmlDocument doc;
    if (!doc.Parse(utf8Text)) { m_error = "not XML: " + doc.Error(); return false; }
    return ReadRoot(doc.Root());
}

static std::filesystem::path ResolveModel(const std::wstring& path, const qelfile::CFileSystem* files) {
    // The file system's model path is tried first; an empty result falls back to
    // qelcore::ResolvePath.
    if (files) {
        auto p = files->Resolve(path, qelfile::PATH_MODELS);
        if (!p.empty()) return p;
    }
    return qelcore::ResolvePath(path);
}

const SModelObject* CModelFile::At(size_t index) const {
    return index < m_objects.size() ? &m_objects[index] : nullptr;
}

const SModelObject* CModelFile::Find(const std::wstring& name) const {
    for (const auto& o : m_objects)
        if (o.name == name) return &o;
    return nullptr;
}

namespace {
std::mutex g_cacheMutex;
std::map<std::wstring, std::shared_ptr<const CModelFile>> g_cache;
// The files opened during the current load of a file system, by the name as
// given: every further object of such a file costs no disk access. Dropped at
// the first open after that load.
const qelfile::CFileSystem* g_loadFiles = nullptr;
unsigned g_loadNumber = 0;
std::map<std::wstring, std::shared_ptr<const CModelFile>> g_loadOpened;

// The parsed file p names, kept by path, time and size. Called with g_cacheMutex held.
std::shared_ptr<const CModelFile> OpenResolved(const std::filesystem::path& p) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return nullptr;
    // The key has the form path|seconds.nanoseconds|size, so a file rewritten on disk gets a new
    // key and is parsed again, while the old entry stays until ClearCache.
    std::wstring key = qelcore::ToWide(p) + L"|" + std::to_wstring(st.st_mtim.tv_sec) + L"." +
                       std::to_wstring(st.st_mtim.tv_nsec) + L"|" + std::to_wstring(st.st_size);
    auto it = g_cache.find(key);
    if (it != g_cache.end()) return it->second;
    // p is resolved already: read it as it is, without looking it up again.
    std::string text;
    if (!qelxml::ReadDocumentText(qelcore::ToWide(p), text)) return nullptr;
    auto file = std::make_shared<CModelFile>();
    // Failed reads and parses are not stored, so a later Open tries again.
    if (!file->Parse(text)) return nullptr;
    g_cache[key] = file;
    return file;
}
} // namespace

std::shared_ptr<const CModelFile> CModelFile::Open(const std::wstring& path, const qelfile::CFileSystem* files) {
    // The lock is held across resolving, reading and parsing, so concurrent opens run one after
    // another.
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    const bool loading = files && files->Loading();
    // The load map is dropped whenever the call is outside a load, or comes from another file
    // system or another load number.
    if (!loading || g_loadFiles != files || g_loadNumber != files->LoadNumber()) {
        g_loadOpened.clear();
        g_loadFiles = loading ? files : nullptr;
        g_loadNumber = loading ? files->LoadNumber() : 0;
    }
    // Lookup by the path as given skips resolving and stat during a load.
    if (loading)
        if (auto known = g_loadOpened.find(path); known != g_loadOpened.end()) return known->second;
    std::filesystem::path p = ResolveModel(path, files);
    if (p.empty()) return nullptr;
    auto file = OpenResolved(p);
    // Only successful opens are remembered for the load.
    if (file && loading) g_loadOpened.emplace(path, file);
    return file;
}

void CModelFile::ClearCache() {
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    // Both maps are cleared but the remembered file system and load number stay, so a load in
    // progress continues with an empty map.
    g_cache.clear();
    g_loadOpened.clear();
}

} // namespace qelgame
