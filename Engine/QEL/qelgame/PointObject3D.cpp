// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/PointObject3D.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"

namespace qelgame {

CPointObject3D::CPointObject3D(CGameCore* core, CBaseGeometryObject* parent) : CBaseGeometryObject(core, parent) {}

// Clears the points first, so a failed load leaves the object empty rather than holding the
// previous model's points. A negative index is rejected before At is called.
int CPointObject3D::LoadModel(const std::wstring& file, int index, int, int) {
    m_points.clear();
    auto model = CModelFile::Open(file, m_core ? m_core->GetFileSystem() : nullptr);
    const SModelObject* object = model && index >= 0 ? model->At(static_cast<size_t>(index)) : nullptr;
    if (!object || object->points.empty()) {
        qelcore::LogError(qelcore::FormatWide(L"Point model %i of %s", index, file.c_str()));
        return -1;
    }
    // Each stored point is offset by the object's position: a point (1,2,3) in an object placed at
    // (10,0,0) is stored as (11,2,3).
    for (const auto& p : object->points) m_points.push_back(object->position + p);
    m_name = object->name;
    return 1;
}

qelmath::Vec3 CPointObject3D::GetPoint(int i) const {
    return i >= 0 && i < GetNumPoints() ? m_points[static_cast<size_t>(i)] : qelmath::Vec3();
}

} // namespace qelgame
