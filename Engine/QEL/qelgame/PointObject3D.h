// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point model: object "index" of a model file read as a list of points in
// file order.
#include <string>
#include <vector>
#include "qelgame/BaseGeometryObject.h"

namespace qelgame {

class CPointObject3D : public CBaseGeometryObject {
public:
    explicit CPointObject3D(CGameCore* core, CBaseGeometryObject* parent = nullptr);
    // 1 when loaded, -1 on failure (no file, no such object, no points).
    int LoadModel(const std::wstring& file, int index, int flags, int b = 0);
    int GetNumPoints() const { return static_cast<int>(m_points.size()); }
    // The point as authored (object position + point), in file order; origin when out of range.
    qelmath::Vec3 GetPoint(int i) const;
    void Release(int = 0) override { m_points.clear(); }
private:
    std::vector<qelmath::Vec3> m_points;
};

} // namespace qelgame
