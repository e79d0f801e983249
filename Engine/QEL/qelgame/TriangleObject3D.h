// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pickable model (usually from a ".QELT" trigger file). Never drawn: it
// answers whether a point lies on its triangles seen along y, and where it is.
// Copies share the geometry.
#include <memory>
#include <string>
#include "qelgame/BaseGeometryObject.h"
#include "qelgame/ModelFile.h"

namespace qelgame {

class CTriangleObject3D : public CBaseGeometryObject {
public:
    explicit CTriangleObject3D(CGameCore* core, CBaseGeometryObject* parent = nullptr);
    CTriangleObject3D(const CTriangleObject3D&) = default;
    CTriangleObject3D& operator=(const CTriangleObject3D&) = default;

    // 1 when loaded, -1 on failure. Takes the object's authored position.
    int LoadModel(const std::wstring& file, const std::wstring& objectName, int flags = 9, int b = 0);
    // Non-zero when the point, projected along y, lies inside one of the
    // triangles (in world space; edges count as inside).
    int PickOrthoPointY(const qelmath::Vec3& point, int flag = 1) const;
    // World (world != 0) or local bounding box.
    void GetAABBox(qelmath::Vec3& min, qelmath::Vec3& max, int world = 1) const;
    bool IsLoaded() const { return m_object != nullptr; }
    void Release(int flags = 0) override;
    int Render() override { return 0; }

private:
    std::shared_ptr<const CModelFile> m_file;   // keeps m_object alive
    const SModelObject* m_object = nullptr;
};

// Point-in-triangle in the x-z plane (edges inside).
bool PointInTriangleXZ(const qelmath::Vec3& p, const qelmath::Vec3& a, const qelmath::Vec3& b, const qelmath::Vec3& c);

} // namespace qelgame
