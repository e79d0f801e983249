// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/RenderSetingsManager.h"

#include <algorithm>
#include "qelcore/D3DStateTable.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderPaths.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"

namespace qelcore {

namespace {

// A name and the number it stands for; ReadNamed matches names without regard to ASCII case, and
// several names may share one number.
struct SNamedValue { const wchar_t* name; int value; };
// Blend names numbered as Direct3D numbers its blend factors, so that BlendFromD3D in ReadSeting
// can check them.
const SNamedValue kBlendNames[] = {
    {L"ZERO", 1}, {L"ONE", 2}, {L"SRCCOLOR", 3}, {L"INVSRCCOLOR", 4}, {L"SRCALPHA", 5},
    {L"INVSRCALPHA", 6}, {L"DESTALPHA", 7}, {L"INVDESTALPHA", 8}, {L"DESTCOLOR", 9}, {L"INVDESTCOLOR", 10}};
// TEXTURE and DIFFUSE are aliases that give the same numbers as SELECTARG1 and SELECTARG2.
const SNamedValue kOpNames[] = {
    {L"DISABLE", TOP_DISABLE}, {L"SELECTARG1", TOP_SELECTARG1}, {L"TEXTURE", TOP_SELECTARG1},
    {L"SELECTARG2", TOP_SELECTARG2}, {L"DIFFUSE", TOP_SELECTARG2}, {L"MODULATE", TOP_MODULATE}, {L"ADD", TOP_ADD}};
// COLOR is an alias of DIFFUSE; ReadDeclaration rejects any number above TexCoord, so these must
// stay within the enum.
const SNamedValue kUsageNames[] = {
    {L"POSITION", static_cast<int>(EVertexUsage::Position)}, {L"NORMAL", static_cast<int>(EVertexUsage::Normal)},
    {L"PSIZE", static_cast<int>(EVertexUsage::PointSize)}, {L"DIFFUSE", static_cast<int>(EVertexUsage::Diffuse)},
    {L"COLOR", static_cast<int>(EVertexUsage::Diffuse)}, {L"TEXCOORD", static_cast<int>(EVertexUsage::TexCoord)}};

// A number, or one of the names; fallback (and a warning) otherwise.
template <size_t N>
int ReadNamed(const TiXmlElement* e, const wchar_t* attr, const SNamedValue (&names)[N], int fallback,
              const std::wstring& where) {
    // A missing attribute gives the fallback with no warning; only a value that is present but
    // unknown is reported.
    if (!qelxml::HasAttr(e, attr)) return fallback;
    std::wstring text = qelxml::AttrText(e, attr);
    // Only plain digits count as a number: "-3", "+2" or " 5" go to the name lookup instead, fail
    // there and log a warning.
    bool numeric = !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    // A number is not checked against the table here; for example, SrcBlend="42" is caught later
    // by ReadSeting's range check.
    if (numeric) return ParseIntLeading(text, fallback);
    for (const auto& n : names)
        if (EqualsNoCaseAscii(text, n.name)) return n.value;
    LogWarning(where + L": unknown value \"" + text + L"\" of " + attr + L".");
    return fallback;
}

SRenderSeting ReadSeting(const TiXmlElement* e, const std::wstring& where) {
    SRenderSeting s;
    s.name = qelxml::AttrText(e, L"Name");
    s.alphaBlend = qelxml::AttrBool(e, L"AlphaBlend", false);
    // The fallback is the struct's own default, so a setting without SrcBlend keeps 5 (SRCALPHA).
    s.srcBlend = ReadNamed(e, L"SrcBlend", kBlendNames, s.srcBlend, where);
    s.destBlend = ReadNamed(e, L"DestBlend", kBlendNames, s.destBlend, where);
    EBlendFactor check;
    // The converted factor in check is not used; the call only tests the range. SrcBlend="99" logs
    // a warning and becomes SRCALPHA.
    if (!BlendFromD3D(s.srcBlend, check)) { LogWarning(where + L": SrcBlend out of range."); s.srcBlend = BLEND_SRCALPHA; }
    if (!BlendFromD3D(s.destBlend, check)) { LogWarning(where + L": DestBlend out of range."); s.destBlend = BLEND_INVSRCALPHA; }
    // setsZ lets binding tell depth states that were never given apart from states given as false.
    s.setsZ = qelxml::HasAttr(e, L"ZEnable") || qelxml::HasAttr(e, L"ZWrite");
    s.zEnable = qelxml::AttrBool(e, L"ZEnable", false);
    // ZWrite defaults to ZEnable, so ZEnable="1" on its own turns on both depth test and depth
    // write.
    s.zWrite = qelxml::AttrBool(e, L"ZWrite", s.zEnable);
    s.alphaTest = qelxml::AttrBool(e, L"AlphaTest", false);
    // AlphaRef is clamped to one byte: 300 becomes 255 and -5 becomes 0.
    s.alphaRef = std::clamp(qelxml::AttrInt(e, L"AlphaRef", 0), 0, 255);
    s.colorOp = ReadNamed(e, L"ColorOp", kOpNames, TOP_MODULATE, where);
    // Cull is inverted: when it is absent or false, cullNone is true; Cull="1" turns culling on.
    s.cullNone = !qelxml::AttrBool(e, L"Cull", false);
    s.pointSprite = qelxml::AttrBool(e, L"PointSprite", false);
    return s;
}

// Starts from the elements an FVF attribute decodes to, then appends Element children; on false, d
// may be left partly filled.
bool ReadDeclaration(const TiXmlElement* e, SDeclaration& d, const std::wstring& where) {
    d.name = qelxml::AttrText(e, L"Name");
    if (qelxml::HasAttr(e, L"FVF")) {
        int stride = 0;
        // The stride this call computes is not used; strides are rebuilt below from the elements
        // themselves.
        if (!LayoutFromFvf(qelxml::AttrDword(e, L"FVF"), d.elements, stride)) {
            LogWarning(where + L": declaration " + d.name + L" has an FVF we cannot draw.");
            return false;
        }
    }
    // For each stream, the byte just past its furthest element; it serves as the default offset
    // for the next element and as the stream's stride.
    int next[kMaxStreams] = {0, 0, 0, 0};
    // Seeding from the FVF elements makes Element children without an Offset pack after them.
    for (const SVertexElement& el : d.elements) next[el.stream] = std::max(next[el.stream], el.offset + VertexUsageBytes(el.usage));
    // Passing the previous child returns the next Element; nullptr starts at the first.
    for (TiXmlElement* c = qelxml::IterateChildrenElementUpper(e, L"Element", nullptr); c;
         c = qelxml::IterateChildrenElementUpper(e, L"Element", c)) {
        SVertexElement el;
        el.stream = qelxml::AttrInt(c, L"Stream", 0);
        // The fallback -1 makes a missing or unknown Usage fail the check below.
        int usage = ReadNamed(c, L"Usage", kUsageNames, -1, where);
        // The stream is range-checked before it is used as an index into next.
        if (el.stream < 0 || el.stream >= kMaxStreams || usage < 0 || usage > static_cast<int>(EVertexUsage::TexCoord)) {
            LogWarning(where + L": declaration " + d.name + L" has a bad element.");
            return false;
        }
        el.usage = static_cast<EVertexUsage>(usage);
        // Without Offset the element packs after the stream's last one: POSITION then TEXCOORD
        // gives TEXCOORD the offset 0 plus the bytes of Position.
        el.offset = qelxml::AttrInt(c, L"Offset", next[el.stream]);
        // A negative offset fails without a warning of its own; ReadRoot still logs the
        // declaration as skipped.
        if (el.offset < 0) return false;
        next[el.stream] = std::max(next[el.stream], el.offset + VertexUsageBytes(el.usage));
        d.elements.push_back(el);
    }
    // A declaration with neither an FVF nor any Element is rejected.
    if (d.elements.empty()) return false;
    for (int s = 0; s < kMaxStreams; ++s) d.streamStrides[s] = next[s];
    // Stride can only widen stream 0, never make it shorter than its packed end.
    if (qelxml::HasAttr(e, L"Stride")) d.streamStrides[0] = std::max(d.streamStrides[0], qelxml::AttrInt(e, L"Stride"));
    d.stride = d.streamStrides[0];
    // The flags and the texture-coordinate count cover all streams; each TEXCOORD element adds
    // one.
    for (const SVertexElement& el : d.elements) {
        if (el.usage == EVertexUsage::Diffuse) d.hasDiffuse = true;
        if (el.usage == EVertexUsage::TexCoord) d.texCoords++;
        if (el.usage == EVertexUsage::Normal) d.hasNormal = true;
        if (el.usage == EVertexUsage::PointSize) d.hasPointSize = true;
    }
    return true;
}

// An exact match wins over a case-insensitive one, so of "Alpha" and "ALPHA" a lookup of "ALPHA"
// finds the second; the index returned is the id.
template <class T>
int FindByName(const std::vector<T>& v, const std::wstring& name) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].name == name) return static_cast<int>(i);
    for (size_t i = 0; i < v.size(); ++i)
        if (EqualsNoCaseAscii(v[i].name, name)) return static_cast<int>(i);
    return -1;
}

// Replacement needs an exact, case-sensitive name and keeps the position, so ids stay stable; any
// other name is appended with the next id.
template <class T>
void Upsert(std::vector<T>& v, T item) {
    for (T& old : v)
        if (old.name == item.name) { old = std::move(item); return; }
    v.push_back(std::move(item));
}
} // namespace

// The int argument is ignored.
int CRenderSetingsManager::LoadSetingsFromXml(const std::wstring& file, int) {
    std::filesystem::path path = ResolveRenderFile(m_fs, file, qelfile::PATH_XML);
    if (path.empty()) {
        LogError(L"Render setings file " + file + L" not found.");
        return -1;
    }
    qelxml::CXmlDocument doc;
    if (!doc.Load(ToWide(path)) || !doc.Root()) {
        LogError(L"Render setings file " + file + L" can't be read.");
        return -2;
    }
    // The count includes entries that replaced earlier ones.
    return ReadRoot(doc.Root(), file);
}

int CRenderSetingsManager::LoadSetingsFromText(const std::string& utf8, const std::wstring& where) {
    qelxml::CXmlDocument doc;
    if (!doc.Parse(utf8) || !doc.Root()) {
        LogError(L"Render setings " + where + L" can't be parsed.");
        return -2;
    }
    return ReadRoot(doc.Root(), where);
}

int CRenderSetingsManager::ReadRoot(const TiXmlElement* root, const std::wstring& where) {
    int count = 0;
    // Child elements are matched by name without regard to case; elements of any other name are
    // passed over silently.
    for (TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        std::wstring kind = qelxml::ElementName(e);
        if (EqualsNoCaseAscii(kind, L"RenderSeting")) {
            SRenderSeting s = ReadSeting(e, where);
            if (s.name.empty()) { LogWarning(where + L": a render seting without a name."); continue; }
            Upsert(m_setings, std::move(s));
            ++count;
        } else if (EqualsNoCaseAscii(kind, L"Declaration")) {
            SDeclaration d;
            // The name is checked only after reading, so the warning may show an empty name.
            if (!ReadDeclaration(e, d, where) || d.name.empty()) {
                LogWarning(where + L": declaration " + d.name + L" skipped.");
                continue;
            }
            Upsert(m_declarations, std::move(d));
            ++count;
        }
    }
    return count;
}

int CRenderSetingsManager::GetRenderSetingID(const std::wstring& name) const { return FindByName(m_setings, name); }
int CRenderSetingsManager::GetDeclarationID(const std::wstring& name) const { return FindByName(m_declarations, name); }

const SRenderSeting* CRenderSetingsManager::GetSeting(int id) const {
    // Ids of -1 or past the end give null; because Upsert appends, a later load can move the
    // vector and leave earlier pointers invalid.
    return id >= 0 && id < static_cast<int>(m_setings.size()) ? &m_setings[id] : nullptr;
}

const SDeclaration* CRenderSetingsManager::GetDeclaration(int id) const {
    return id >= 0 && id < static_cast<int>(m_declarations.size()) ? &m_declarations[id] : nullptr;
}

// Ids handed out before this no longer refer to anything; the file system pointer is kept.
void CRenderSetingsManager::Clear() {
    m_setings.clear();
    m_declarations.clear();
}

} // namespace qelcore
