// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuScene.h"

#include "MaxAnim.h"
#include "qelgame/GUIForm.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Index matters here: 0 and 3 are drawn with the scene (IsMenuSceneAnim, RenderBack), and all the
// others go over the interface.
const wchar_t* const kMenuAnimNames[CMenuScene::kAnimCount] = {
    L"title_name", L"play", L"back_loader", L"gorod", L"status_bar",
    L"B_options_def", L"B_options_02_def", L"B_play_def", L"B_exit_def", L"B_CUser_def"};

// Group 0 drifts at speed 1 and group 1 at speed 3 (UpdateClouds).
const wchar_t* const kMenuCloudNames[2][CMenuScene::kCloudsPerGroup] = {
    {L"back_oblako_02", L"back_oblako_06", L"back_oblako_07", L"back_oblako_08"},
    {L"back_oblako_01", L"back_oblako_03", L"back_oblako_04", L"back_oblako_05"}};

// The animations drawn with the scene; the others go over the interface.
bool IsMenuSceneAnim(int i) { return i == 0 || i == 3; }   // title_name, gorod

template <class T> void DrawMenuPart(T* object)
{
    if (object) object->Render();
}

template <class T> void DeleteMenuPart(T*& p)
{
    delete p;
    p = nullptr;
}

} // namespace

CMenuScene::~CMenuScene() { Release(); }

qelgame::CStaticObject3D* CMenuScene::LoadModel(qelgame::CGameCore* core, const wchar_t* name)
{
    auto* model = new qelgame::CStaticObject3D(core);
    // Only a result above 0 counts as loaded. A failed model is deleted and null is returned, and
    // every caller skips null.
    if (model->LoadModel(kSceneFile, name, 9, 0) > 0) return model;
    delete model;
    return nullptr;
}

const wchar_t* CMenuScene::AnimName(int i) { return i >= 0 && i < kAnimCount ? kMenuAnimNames[i] : nullptr; }

void CMenuScene::AttachLayout(const qelgame::CGUIForm& form)
{
    m_sky = form.GetChild(L"Okno1");
    m_city = form.GetChild(L"City");
    m_waves1 = form.GetChild(L"Waves_01");
    m_waves2 = form.GetChild(L"Waves_02");
    CreateClouds();
    // Both wave strips start at x = 500, keeping their loaded y and z.
    for (auto* waves : {m_waves1, m_waves2})
        if (waves) waves->SetPosition3D(500.0f, waves->GetPosition3D().y, waves->GetPosition3D().z);
}

void CMenuScene::CreateClouds()
{
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < kCloudsPerGroup; ++i) {
            auto& cloud = m_clouds[static_cast<size_t>(g)][static_cast<size_t>(i)];
            // Deleting first lets AttachLayout run again without keeping old clouds.
            delete cloud;
            cloud = LoadModel(m_core, kMenuCloudNames[g][i]);
        }
}

void CMenuScene::Create()
{
    for (int i = 0; i < kAnimCount; ++i) {
        CMaxAnim*& anim = m_anims[static_cast<size_t>(i)];
        delete anim;
        anim = new CMaxAnim(m_core);
        // An animation that fails to load is deleted and its slot left null.
        if (!anim->Load(kSceneFile, kMenuAnimNames[i], kAnimFile, kMenuAnimNames[i], 0)) DeleteMenuPart(anim);
    }
    // Pointers to the members let one loop replace each model and its name together.
    qelgame::CStaticObject3D** models[] = {&m_sun1, &m_sun2, &m_haze, &m_newsIcon};
    const wchar_t* names[] = {L"sun_01", L"sun_02", L"Aplha", L"ico_news"};
    for (size_t i = 0; i < std::size(models); ++i) {
        delete *models[i];
        *models[i] = LoadModel(m_core, names[i]);
    }
    m_palms.Create(m_core, kSceneFile);
}

void CMenuScene::Release()
{
    for (CMaxAnim*& anim : m_anims) DeleteMenuPart(anim);
    for (auto** model : {&m_sun1, &m_sun2, &m_haze, &m_newsIcon}) DeleteMenuPart(*model);
    for (auto& group : m_clouds)
        for (auto*& cloud : group) DeleteMenuPart(cloud);
    m_palms.Release();
    // The layout parts are only forgotten, not deleted, since they came from the form.
    m_sky = m_city = m_waves1 = m_waves2 = nullptr;
}

void CMenuScene::Load(int flags)
{
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->Load(flags);
    for (auto* model : {m_sun1, m_sun2, m_haze, m_newsIcon})
        if (model) model->Load(flags);
    for (auto& group : m_clouds)
        for (auto* cloud : group)
            if (cloud) cloud->Load(flags);
    m_palms.Load(flags);
}

void CMenuScene::UnLoad(int flags)
{
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->UnLoad(flags);
    for (auto* model : {m_sun1, m_sun2, m_haze, m_newsIcon})
        if (model) model->UnLoad(flags);
    for (auto& group : m_clouds)
        for (auto* cloud : group)
            if (cloud) cloud->UnLoad(flags);
    m_palms.UnLoad(flags);
}

void CMenuScene::UpdateAnims(float dt)
{
    // Animations run at 70% speed: a frame of 0.1 s advances them by 0.07 s.
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->Update(dt * 0.7f, nullptr);
}

void CMenuScene::Update(float dt)
{
    UpdateSuns(dt);
    UpdateClouds(dt);
    m_wavePhase += 0.25f * dt;
    // The phase stays in 0..1 and makes one full cycle every 4 seconds. For example, 0.98 plus
    // 0.025 gives 1.005, which wraps to 0.005.
    if (m_wavePhase > 1.0f) m_wavePhase -= 1.0f;
    m_palms.Update(dt);
}

void CMenuScene::PlayOnceAndHold()
{
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->PlayOnceAndHold();
}

void CMenuScene::UpdateSuns(float dt)
{
    // Both oscillators are made together on the first update, so checking the first is enough.
    if (!m_sunGlow[0]) {
        for (auto& glow : m_sunGlow) {
            glow = std::make_unique<CRandomOscillator>();
            glow->SetRanges(0.65f, 0.35f, 0.05f, 0.13f);
        }
    }
    for (auto& glow : m_sunGlow) glow->Update(dt);
    if (m_sun1) {
        m_sun1->SetAlpha(m_sunGlow[0]->GetValue());
        // The two suns turn in opposite directions, at 0.1 per second each.
        m_sun1->RotateAxisY(0.1f * dt);
    }
    if (m_sun2) {
        m_sun2->SetAlpha(m_sunGlow[1]->GetValue());
        m_sun2->RotateAxisY(-0.1f * dt);
    }
}

void CMenuScene::UpdateClouds(float dt)
{
    static constexpr float kSpeed[2] = {1.0f, 3.0f};
    for (int g = 0; g < 2; ++g)
        for (auto* cloud : m_clouds[static_cast<size_t>(g)]) {
            if (!cloud) continue;
            qelmath::Vec3 p = cloud->GetPosition3D();
            p.x -= kSpeed[g] * dt;
            // A cloud past x = -650 jumps back to x = 500. For example, a group-1 cloud at -649
            // with dt 0.5 moves to -650.5 and wraps.
            if (p.x < -650.0f) p.x = 500.0f;
            cloud->SetPosition3D(p);
        }
}

void CMenuScene::RenderBack()
{
    // Back to front: sky, haze, suns, clouds, gorod, title_name, city, then the palms.
    DrawMenuPart(m_sky);
    DrawMenuPart(m_haze);
    DrawMenuPart(m_sun1);
    DrawMenuPart(m_sun2);
    for (auto& group : m_clouds)
        for (auto* cloud : group) DrawMenuPart(cloud);
    DrawMenuPart(m_anims[3]);
    DrawMenuPart(m_anims[0]);
    DrawMenuPart(m_city);
    m_palms.Render();
}

void CMenuScene::RenderWaves()
{
    // Waves_02 is drawn under Waves_01, and both share the one scrolling phase.
    for (auto* waves : {m_waves2, m_waves1}) {
        if (!waves) continue;
        if (qelgame::CStaticObject3D* model = waves->GetModel()) model->SetTextureOffset(m_wavePhase, 0.0f);
        waves->Render();
    }
}

void CMenuScene::RenderOverlays()
{
    // Draws every animation except 0 and 3, which RenderBack has already drawn.
    for (int i = 0; i < kAnimCount; ++i)
        if (!IsMenuSceneAnim(i)) DrawMenuPart(m_anims[static_cast<size_t>(i)]);
}
