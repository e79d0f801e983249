// SPDX-License-Identifier: GPL-3.0-or-later
#include "VertWithTransformFromXAF.h"

#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelAnimation3D.h"

namespace {} // namespace

// The core is kept here as well, because LoadFromXml needs it to reach the animation manager.
CVertWithTransformFromXAF::CVertWithTransformFromXAF(qelgame::CGameCore* core) : CMaxAnim(core), m_gameCore(core) {}

CVertWithTransformFromXAF::~CVertWithTransformFromXAF()
{
    // The owned animated model is freed before the base class is released.
    ReleaseAll();
}

int CVertWithTransformFromXAF::ReleaseAll()
{
    // The animated model is deleted before the base Release; ReleaseAll always returns 0.
    delete m_animated;
    m_animated = nullptr;
    CMaxAnim::Release();
    return 0;
}

int CVertWithTransformFromXAF::LoadFromXml(TiXmlElement* element, const std::wstring& modelFile,
                                           const std::wstring& modelName)
{
    // Every load starts from nothing. A missing element or any of the four missing attributes
    // returns 0 and leaves nothing loaded.
    ReleaseAll();
    if (!element) return 0;
    for (const wchar_t* a : {L"XAFFile", L"XAFAnimName", L"XMLVertAnimFile", L"VertAnimName"})
        if (!qelxml::HasAttr(element, a)) return 0;
    const std::wstring xaf = qelxml::AttrText(element, L"XAFFile");
    const std::wstring xafName = qelxml::AttrText(element, L"XAFAnimName");
    const std::wstring library = qelxml::AttrText(element, L"XMLVertAnimFile");
    const std::wstring vertName = qelxml::AttrText(element, L"VertAnimName");

    // The base class loads the model together with the named XAF animation of that file.
    if (!CMaxAnim::Load(modelFile, modelName, xaf, xafName, 9)) {
        qelcore::InitError(L"Load %s at file %s", xafName.c_str(), xaf.c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        ReleaseAll();   // a failed load leaves nothing to draw
        return 0;
    }
    qelgame::CAnimModelManager* manager = m_gameCore ? m_gameCore->GetAnimModelManager() : nullptr;
    if (!manager) return 1;   // no library: the static model keeps the placement keys
    if (!manager->LoadAnimations(library)) {
        qelcore::InitError(L"Load Animations %s", library.c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        ReleaseAll();   // a failed load leaves nothing to draw
        return 0;
    }
    // The animated model is created only after its library has loaded. On failure it is deleted
    // here, because m_animated is not set yet and ReleaseAll would not free it.
    auto* animated = new qelgame::CModelAnimation3D(m_gameCore);
    if (!animated->LoadAnimation(vertName, 3, 0)) {
        delete animated;
        qelcore::InitError(L"Load vertex anim %s", vertName.c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        ReleaseAll();   // a failed load leaves nothing to draw
        return 0;
    }
    m_animated = animated;
    m_animated->SetParent(this);
    m_animated->PlayBlendLoop(vertName, true, false, 0.0f, nullptr, nullptr);
    // After this, the animated model becomes the base class's target and plays its vertex
    // animation in a loop.
    SetTarget(m_animated);
    return 1;
}

int CVertWithTransformFromXAF::Update(float dt, qelgame::CMouseCursor* cursor)
{
    (void)cursor;
    // The vertex animation advances before the base update; the cursor is not passed on to either.
    if (m_animated) m_animated->Update(dt, nullptr);
    CMaxAnim::Update(dt, nullptr);
    return 0;
}

int CVertWithTransformFromXAF::Render()
{
    // Only the base class renders here; the animated model has no separate Render call in this
    // method.
    CMaxAnim::Render();
    return 0;
}
