// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapDrawOrder.h"

#include <typeinfo>

#include "ColorObj.h"
#include "DragTexture.h"
#include "ExchangeSort.h"
#include "MoveOnCurveFrameAnimObj.h"
#include "Palm.h"
#include "Place.h"
#include "SimpleFrameAnim.h"
#include "qelgame/StaticObject3D.h"

namespace {

// The z of the object's position; 0 for null and for types without a listed position.
float MapDepthKey(const qelgame::CBaseObject* object) {
    // Null gives 0. typeid compares the exact dynamic type, so a class derived from a listed one
    // matches nothing here and also gets 0.
    if (!object) return 0.0f;
    const std::type_info& type = typeid(*object);
    if (type == typeid(qelgame::CStaticObject3D))
        return static_cast<const qelgame::CStaticObject3D*>(object)->GetPosition3D().z;
    if (type == typeid(CSimpleFrameAnim)) return static_cast<const CSimpleFrameAnim*>(object)->GetPosition3D().z;
    if (type == typeid(CColorObj)) return static_cast<const CColorObj*>(object)->GetPosition3D().z;
    if (type == typeid(CPlace)) return static_cast<const CPlace*>(object)->GetPosition().z;
    if (type == typeid(CMoveOnCurveFrameAnimObj))
        return static_cast<const CMoveOnCurveFrameAnimObj*>(object)->GetPosition().z;
    if (type == typeid(CPalm)) return static_cast<const CPalm*>(object)->GetPosition().z;
    return 0.0f;
}

// The object must not be null; Draw checks that first. CDragTexture is drawn but has no depth key
// above, so it sorts at 0.
bool IsDrawnOnMap(const qelgame::CBaseObject* object) {
    const std::type_info& type = typeid(*object);
    return type == typeid(qelgame::CStaticObject3D) || type == typeid(CPlace) || type == typeid(CSimpleFrameAnim) ||
           type == typeid(CColorObj) || type == typeid(CDragTexture) || type == typeid(CMoveOnCurveFrameAnimObj) ||
           type == typeid(CPalm);
}

} // namespace

// order is rebuilt as 0..n-1 with m_keys kept parallel to it, then both are reordered together.
// For z values 5, -2 and 3, ascending order gives indices 1, 2, 0.
void CMapDrawOrder::Sort(const std::vector<qelgame::CBaseObject*>& objects, std::vector<int>& order) {
    m_keys.resize(objects.size());
    order.clear();
    for (size_t i = 0; i < objects.size(); ++i) {
        order.push_back(static_cast<int>(i));
        m_keys[i] = MapDepthKey(objects[i]);
    }
    ExchangeSortAscending(m_keys, order);
}

void CMapDrawOrder::Draw(const std::vector<qelgame::CBaseObject*>& objects, const std::vector<int>& order) {
    // A mismatch, for example objects added since the last Sort, could put indices out of range,
    // so the whole frame is skipped.
    if (order.size() != objects.size()) return;
    // The walk runs from the highest key down. With order 1, 2, 0 it draws object 0 (z 5), then 2
    // (z 3), then 1 (z -2), so the nearest is drawn last.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        qelgame::CBaseObject* object = objects[static_cast<size_t>(*it)];
        // Null entries and types the map does not show are skipped.
        if (object && IsDrawnOnMap(object)) object->Render();
    }
}
