// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocationObjects.h"

#include "Cloud.h"
#include "VertWithTransformFromXAF.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/StaticObject3D.h"

namespace {

// The default SourcePlace argument records the caller's file and line, not this function's.
void LogFailure(const wchar_t* format, const std::wstring& what,
                qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(format, what.c_str());
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

// Takes ownership of the object: on a failed load it is deleted, so callers pass a fresh new
// object and use the result.
template <class T> T* LoadStatic(T* object, const std::wstring& file, const std::wstring& name)
{
    if (object->LoadModel(file, name, 9, 0)) return object;
    delete object;
    return nullptr;
}

// Loads the XMLFile animation library first, then the named vertex animation from it, and starts
// that animation.
qelgame::CBaseObject* LoadVertObj(qelgame::CGameCore* core, TiXmlElement* e)
{
    if (!qelxml::HasAttr(e, L"XMLFile") || !qelxml::HasAttr(e, L"Name")) return nullptr;
    const std::wstring library = qelxml::AttrText(e, L"XMLFile");
    const std::wstring name = qelxml::AttrText(e, L"Name");
    qelgame::CAnimModelManager* manager = core ? core->GetAnimModelManager() : nullptr;
    if (!manager || !manager->LoadAnimations(library)) {
        LogFailure(L"Load Animations %s", library);
        return nullptr;
    }
    auto* model = new qelgame::CModelAnimation3D(core);
    if (!model->LoadAnimation(name, 3, 0)) {
        LogFailure(L"Load vertex anim %s", name);
        delete model;
        return nullptr;
    }
    model->SetRender2D(0);
    model->PlayBlend(name, 1, 0, 0.0f, 0, 0);
    // PositionZ overrides only z; x and y keep the loaded position.
    if (qelxml::HasAttr(e, L"PositionZ")) {
        qelmath::Vec3 p = model->GetPosition3D();
        p.z = qelxml::AttrFloat(e, L"PositionZ");
        model->SetPosition3D(p);
    }
    return model;
}

} // namespace

qelgame::CBaseObject* LoadLocationObject(qelgame::CGameCore* core, TiXmlElement* e, const std::wstring& file)
{
    // The element name is ASCII-lowercased, so StatObj and statobj both match.
    const std::wstring kind = qelcore::ToLowerAscii(qelxml::ElementName(e));
    if (kind == L"statobj") {
        if (!qelxml::HasAttr(e, L"Name")) return nullptr;
        // A static object is taken by Name from the scene's model file.
        return LoadStatic(new qelgame::CStaticObject3D(core), file, qelxml::AttrText(e, L"Name"));
    }
    if (kind == L"vertxafanimobj") {
        auto* anim = new CVertWithTransformFromXAF(core);
        // This kind always loads this fixed model file and name; the modelFile argument is not
        // used here.
        if (!anim->LoadFromXml(e, L"Vm_loc_back_14_01.QELM", L"back_14")) {
            delete anim;
            return nullptr;
        }
        anim->PlayLoop();
        return anim;
    }
    if (kind == L"justvertobj") return LoadVertObj(core, e);
    if (kind == L"cloud") {
        if (!qelxml::HasAttr(e, L"FileName") || !qelxml::HasAttr(e, L"Name")) return nullptr;
        // A cloud reads its own FileName rather than the scene's model file.
        CCloud* cloud = LoadStatic(new CCloud(core), qelxml::AttrText(e, L"FileName"), qelxml::AttrText(e, L"Name"));
        if (!cloud) return nullptr;
        cloud->SetSpeed(2.2f);
        cloud->SetRender2D(0);
        // The drift is anchored at the x position the cloud loaded with.
        cloud->SetDriftX(cloud->GetPosition3D().x);
        return cloud;
    }
    // Any other element kind yields null.
    return nullptr;
}
