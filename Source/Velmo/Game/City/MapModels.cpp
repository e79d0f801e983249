// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapModels.h"

#include <algorithm>

#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"

qelgame::CStaticObject3D* CMapModels::New(const wchar_t* file, const std::wstring& name, bool onMap) const {
    // The model is made with the map's core; Keep may delete it and return null.
    return Keep(new qelgame::CStaticObject3D(m_core), file, name, onMap);
}

qelgame::CStaticObject3D* CMapModels::Keep(qelgame::CStaticObject3D* model, const wchar_t* file,
                                           const std::wstring& name, bool onMap) const {
    // A load result of zero or less counts as a failure. The model is logged by name, deleted and
    // given back as null. Only a loaded model with onMap joins g_MapObjects.
    if (model->LoadModel(file, name, 9, 0) <= 0) {
        qelcore::LogWarning(qelcore::FormatWide(L"%s can't load.", name.c_str()));
        delete model;
        return nullptr;
    }
    if (onMap) g_MapObjects.push_back(model);
    return model;
}

void CMapModels::Step() const {
    // The engine's loading step runs only for a map made with loadSteps.
    if (m_loadSteps) CVelmo::Step();
}

void CMapModels::Forget(const qelgame::CBaseObject* object) {
    // Every occurrence of the object leaves the draw list; null is ignored.
    if (object) std::erase(g_MapObjects, object);
}
