// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/TriangleObject3D.h"
#include <algorithm>
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"

namespace qelgame {

using qelmath::Vec3;

CTriangleObject3D::CTriangleObject3D(CGameCore* core, CBaseGeometryObject* parent)
    : CBaseGeometryObject(core, parent) {}

// Releases first, so a failed load leaves the object unloaded. A named object with fewer than
// three vertices is reported as not found. The two trailing int parameters are unused.
int CTriangleObject3D::LoadModel(const std::wstring& file, const std::wstring& objectName, int, int) {
    Release(0);
    auto model = CModelFile::Open(file, m_core ? m_core->GetFileSystem() : nullptr);
    const SModelObject* object = model ? model->Find(objectName) : nullptr;
    if (!object || object->vertices.size() < 3) {
        qelcore::LogError(qelcore::FormatWide(L"Trigger %s not found in %s", objectName.c_str(), file.c_str()));
        return -1;
    }
    // Holding the model file keeps m_object pointing at live data.
    m_file = model;
    m_object = object;
    m_name = objectName;
    m_position = object->position;
    Invalidate();
    return 1;
}

void CTriangleObject3D::Release(int) {
    m_object = nullptr;
    m_file.reset();
}

// Twice the signed area of o, a, b in the x-z plane; y is ignored. For o=(0,0,0), a=(1,0,0),
// b=(0,0,1) it gives 1.
static float Cross2(const Vec3& o, const Vec3& a, const Vec3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

bool PointInTriangleXZ(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    float d1 = Cross2(a, b, p), d2 = Cross2(b, c, p), d3 = Cross2(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (Cross2(a, b, c) == 0.0f) return false;   // degenerate seen from above
    // Inside unless two edge tests disagree in sign, so either winding works and a zero test (on
    // an edge) counts as inside. Example: a=(0,0,0), b=(1,0,0), c=(0,0,1), p=(0.25,5,0.25) gives
    // d1=0.25, d2=0.5, d3=0.25, all positive, so p is inside; p.y plays no part.
    return !(neg && pos);
}

int CTriangleObject3D::PickOrthoPointY(const Vec3& point, int) const {
    if (!m_object) return 0;
    const auto& m = GetWorldMatrix();
    const auto& v = m_object->vertices;
    // Vertices are read as a plain triangle list, three per triangle; one or two leftover vertices
    // are ignored. Each triangle is moved to world space on every call, and point is used as
    // given.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec3 a = m.TransformPoint({v[i].x, v[i].y, v[i].z});
        Vec3 b = m.TransformPoint({v[i + 1].x, v[i + 1].y, v[i + 1].z});
        Vec3 c = m.TransformPoint({v[i + 2].x, v[i + 2].y, v[i + 2].z});
        if (PointInTriangleXZ(point, a, b, c)) return 1;
    }
    return 0;
}

void CTriangleObject3D::GetAABBox(Vec3& min, Vec3& max, int world) const {
    // When nothing is loaded, the box has zero size: at the world position when world is set, else
    // at the origin.
    if (!m_object) { min = max = world ? GetWorldPosition3D() : Vec3(); return; }
    if (!world) { min = m_object->boxMin; max = m_object->boxMax; return; }
    const auto& m = GetWorldMatrix();
    const Vec3& lo = m_object->boxMin;
    const Vec3& hi = m_object->boxMax;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick each corner: i=5 (binary 101) gives (hi.x, lo.y, hi.z). The min and
        // max over all eight transformed corners enclose the box even after rotation.
        Vec3 p = m.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
        if (i == 0) { min = max = p; continue; }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
}

} // namespace qelgame
