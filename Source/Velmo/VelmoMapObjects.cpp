// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's objects drawn back to front: a depth key per object, taken
// by the object's exact type, and the draw pass over the sorted order.
#include <utility>
#include <typeinfo>

#include "ColorObj.h"
#include "DragTexture.h"
#include "ExchangeSort.h"
#include "MoveOnCurveFrameAnimObj.h"
#include "Palm.h"
#include "Place.h"
#include "SimpleFrameAnim.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"

namespace {

// The z of the object's position; 0 for null and for types without a listed position.
float DepthKey(const qelgame::CBaseObject* object) {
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

bool IsDrawnOnMap(const qelgame::CBaseObject* object) {
    const std::type_info& type = typeid(*object);
    return type == typeid(qelgame::CStaticObject3D) || type == typeid(CPlace) || type == typeid(CSimpleFrameAnim) ||
           type == typeid(CColorObj) || type == typeid(CDragTexture) || type == typeid(CMoveOnCurveFrameAnimObj) ||
           type == typeid(CPalm);
}

} // namespace

void CVelmo::SortMapObjects() {
    static std::vector<float> keys;   // kept between frames
    keys.resize(g_MapObjects.size());
    g_MapDrawOrder.clear();
    for (size_t i = 0; i < g_MapObjects.size(); ++i) {
        g_MapDrawOrder.push_back(static_cast<int>(i));
        keys[i] = DepthKey(g_MapObjects[i]);
    }
    ExchangeSortAscending(keys, g_MapDrawOrder);
}

void CVelmo::DrawMapObjects() {
    if (g_MapDrawOrder.size() != g_MapObjects.size()) return;
    for (auto it = g_MapDrawOrder.rbegin(); it != g_MapDrawOrder.rend(); ++it) {
        qelgame::CBaseObject* object = g_MapObjects[static_cast<size_t>(*it)];
        if (object && IsDrawnOnMap(object)) object->Render();
    }
}
