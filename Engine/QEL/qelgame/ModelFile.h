// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model container (".QELM", and ".QELT" for pick geometry): an XML file of
// named objects, each a textured quad or a small triangle mesh kept in its own
// local space, with its authored position, texture file, UV rectangle, colour,
// and optionally a list of points (docs/formats.md).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "qelmath/Vec.h"

class TiXmlElement;
namespace qelfile { class CFileSystem; }

namespace qelgame {

// Layout "XYZDiffuseTex1": position, ARGB colour, texture coordinates.
struct SModelVertex {
    float x = 0, y = 0, z = 0;
    uint32_t color = 0xFFFFFFFFu;
    float u = 0, v = 0;
};
static_assert(sizeof(SModelVertex) == 24, "model vertex stride is 24 bytes");
static_assert(offsetof(SModelVertex, color) == 12 && offsetof(SModelVertex, u) == 16);

struct SModelObject {
    std::wstring name;
    qelmath::Vec3 position;
    std::wstring texture;                  // empty: untextured
    uint32_t color = 0xFFFFFFFFu;
    std::vector<SModelVertex> vertices;    // triangle list, local space
    std::vector<qelmath::Vec3> points;     // point models, local space
    qelmath::Vec3 boxMin, boxMax;          // of the vertices (or points), local space
};

// "x y z" style lists; false unless n finite numbers lead the text.
bool ParseFloats(const std::wstring& text, float* out, int n);
// "AARRGGBB" or "RRGGBB" (opaque) hex; false for anything else.
bool ParseColor(const std::wstring& text, uint32_t& out);
// The element's colour attribute: true when absent (out untouched) or valid.
bool ReadColorAttr(const TiXmlElement* element, std::wstring_view name, uint32_t& out);

class CModelFile {
public:
    bool Parse(const std::string& utf8Text);
    size_t Count() const { return m_objects.size(); }
    const SModelObject* At(size_t index) const;
    // Exact name match (names may contain spaces).
    const SModelObject* Find(const std::wstring& name) const;
    const std::string& Error() const { return m_error; }

    // Parsed files are kept by resolved path, so many objects of one file parse it once.
    static std::shared_ptr<const CModelFile> Open(const std::wstring& path, const qelfile::CFileSystem* files);
    static void ClearCache();

private:
    bool ReadRoot(TiXmlElement* root);
    std::vector<SModelObject> m_objects;
    std::string m_error;
};

} // namespace qelgame
