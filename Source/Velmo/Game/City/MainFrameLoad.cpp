// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the city map: the way graph at start-up; the layout, the sky and
// scenery models in their groups, the figures, the traffic, the rain and the
// message icons at start-up (a loading step after each group) or when the map
// is first shown. Whatever fails to load is logged and left out; the loading
// always goes on.
#include "MainFrame.h"

#include "DragTexture.h"
#include "PointsSystem.h"
#include "Place.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/StaticObject3D.h"

namespace {

// A drop's size grows linearly with t: 1 at t = 0, 3.5 at t = 1.
float RainDropSize(float t) { return 2.5f * t + 1.0f; }
uint32_t RainDropColor(float) { return 0xB2808080u; }   // alpha 178, grey 128

// Only a positive count from LoadModel counts as loaded; both the static models and the fountains'
// drag textures go through this.
template <class T> bool LoadInto(T* model, const wchar_t* file, const std::wstring& name) {
    return model->LoadModel(file, name, 9, 0) > 0;
}

} // namespace

// On failure the model is logged, deleted and null is returned, so every slot filled from here may
// be null and is checked before use. With onMap the model also joins g_MapObjects, the map's draw
// list; otherwise the caller draws or places it itself.
qelgame::CStaticObject3D* CMainFrame::NewModel(const wchar_t* file, const std::wstring& name, bool onMap) {
    auto* model = new qelgame::CStaticObject3D(GetCore());
    if (!LoadInto(model, file, name)) {
        qelcore::LogWarning(qelcore::FormatWide(L"%s can't load.", name.c_str()), kLogPlace, __LINE__);
        delete model;
        return nullptr;
    }
    if (onMap) g_MapObjects.push_back(model);
    return model;
}

void CMainFrame::LoadForm() {
    // Freeing first keeps a second LoadForm from adding the same objects to g_MapObjects twice.
    ReleaseMapObjects();
    m_screenDeferred = 0;
    ReadWayGraph();
    // With loading steps, because this is the start-up load.
    LoadScreen(true);
}

void CMainFrame::DeferScreen() {
    ReleaseMapObjects();
    ReadWayGraph();
    // Closed, so the curtain treats the map as hidden until its first Show makes it.
    m_closed = 1;
    m_screenDeferred = 1;
}

void CMainFrame::MakeDeferredScreen() {
    if (!m_screenDeferred) return;
    // Cleared before loading, so a second call returns at once.
    m_screenDeferred = 0;
    {
        // As the start's load does: each file resolved and read once, the pictures only noted (the
        // curtain's Load decodes them next).
        qelgame::CGameCore* core = GetCore();
        qelfile::CFileSystem::CLoadScope scope(core ? core->GetFileSystem() : nullptr);
        // No loading steps here: this load runs under the curtain, not on the loading screen.
        LoadScreen(false);
    }
    // What the game told the map before it was made.
    if (m_buttonsEnabled == 0) SetButtonsEnabled(0);
    if (g_pPersonage) CVelmo::RefreshPlayerVehicleOnMap();
}

void CMainFrame::SetButtonsEnabled(int enable) {
    m_buttonsEnabled = enable;
    for (qelgame::CGUIBaseObject* button : {m_pBMenu, m_pBPacebook})
        if (button) button->SetEnable(enable);
}

void CMainFrame::LoadScreen(bool loadSteps) {
    // LoadingStep reads this flag, so it must be set before any group loads.
    m_loadSteps = loadSteps;
    if (CGUIForm::Load(std::wstring(kLayoutFile), 1) == 0) {
        FindChildren();
    } else {
        qelcore::LogError(qelcore::FormatWide(L"Load %s.", kLayoutFile), kLogPlace, __LINE__);
    }
    // The figures load before the scene models, so the legs enter g_MapObjects ahead of the
    // scenery and are drawn first.
    LoadMapFigures();
    LoadSceneModels();
    LoadVehicles();
    LoadingStep();
    // The rain's timers restart with each made screen.
    m_rainTimer = 0.01f;
    m_rainAccumulator = 0.0f;
    CreateRain();
    m_closed = 1;
    LoadingStep();
    // Left off the draw list: these message icons are not in g_MapObjects.
    m_pMessageIcon = NewModel(L"Vm_gp_01.QELM", L"ico_pacebook_mesage", false);
    m_pMessageNote = NewModel(L"Vm_gp_01.QELM", L"pacebook_mesage", false);
}

void CMainFrame::LoadingStep() const {
    if (m_loadSteps) CVelmo::Step();
}

void CMainFrame::FindChildren() {
    const auto child = [this](const wchar_t* name) { return GetChild(name); };
    m_pMap = child(L"Map");
    m_pUpPartMap = child(L"UpPartMap");
    m_pUpPartMapNight = child(L"UpPartMapNight");
    m_pBMenu = child(L"BMenu");
    m_pBPacebook = child(L"BPacebook");
    m_pEveningSky = child(L"EveningSky");
    m_pMorningSky = child(L"MorningSky");
    m_pWaves1 = child(L"Waves_01");
    m_pWaves2 = child(L"Waves_02");
    m_pSun = child(L"Sun");
    m_pRedSun = child(L"RedSun");
    m_pMoon = child(L"Moon");
    m_pGamePanel = child(L"GamePanel");
    m_pGamePanel2 = child(L"GamePanel2");
    m_pGamePanel3 = child(L"GamePanel3");
    m_pDiskBelowPers = child(L"DiskBelowPers");
    m_pCheatBox = child(L"CheatBox");
    // The sun, red sun and moon move over the map in its own space.
    for (qelgame::CGUIBaseObject* body : {m_pSun, m_pRedSun, m_pMoon})
        if (body) body->SetRender2D(0);
}

void CMainFrame::LoadSceneModels() {
    m_pStormCloud = NewModel(kMapModels, L"tycha", false);
    if (m_pStormCloud) m_pStormCloud->SetRender2D(0);
    m_rainRate = 0.01f;
    m_pEveningTint = NewModel(kMapModels, L"pogoda_vecher", false);
    m_pMorningTint = NewModel(kMapModels, L"pogoda_ytro", false);
    m_pStar1 = NewModel(kMapModels, L"star_01", false);
    m_pStar2 = NewModel(kMapModels, L"star_02", false);
    LoadingStep();
    m_pWayMarker = NewModel(L"minigame_ogorod.QELM", L"Dvigalka", false);
    LoadingStep();
    const wchar_t* icons = L"Vm_map_ico_01.QELM";
    m_pIconWork = NewModel(icons, L"map_ico_work_01", false);
    m_pIconHome = NewModel(icons, L"map_ico_home_01", false);
    m_pIconPlayer = NewModel(icons, L"map_ico_igrok_01", true);
    m_pHaloWork = NewModel(icons, L"map_ico_work_fx", false);
    m_pHaloHome = NewModel(icons, L"map_ico_home_fx", false);
    m_pHaloPlayer = NewModel(icons, L"map_ico_igrok_fx", true);
    for (qelgame::CStaticObject3D* halo : {m_pHaloWork, m_pHaloHome, m_pHaloPlayer})
        if (halo) halo->SetRender2D(0);
    LoadingStep();
    // Each pattern takes a two-digit number: n = 3 gives "zontik_03". A model that fails is
    // skipped, so a list can be shorter than its count; each group ends with one loading step.
    for (auto [pattern, count] : {std::pair{L"zontik_%.2d", kUmbrellas}, {L"kyst_%.2d", kBushes},
                                  {L"fonari_%.2d", kLamps}}) {
        for (int n = 1; n <= count; ++n)
            if (auto* model = NewModel(kMapModels, qelcore::FormatWide(pattern, n), true)) m_scenery.push_back(model);
        LoadingStep();
    }
    LoadPalms();
    LoadingStep();
    for (int n = 1; n <= kLampLights; ++n) {
        auto* light = NewModel(kMapModels, qelcore::FormatWide(L"fonar_svet_%.2d", n), true);
        if (!light) continue;
        light->SetAlpha(0.0f);   // the sky raises it at dusk
        m_lampLights.push_back(light);
    }
    LoadingStep();
    for (int n = 1; n <= kClouds; ++n)
        if (auto* cloud = NewModel(kMapModels, qelcore::FormatWide(L"oblako_%.2d", n), false)) {
            cloud->SetRender2D(0);
            m_clouds.push_back(cloud);
        }
    LoadingStep();
    m_pFountainBase = NewModel(kMapModels, L"Vm_mebel_fontan", true);
    // The fountains are drag textures, not static models; one that fails is deleted and its slot
    // is left untouched.
    for (auto [slot, name] : {std::pair{&m_pFountain1, L"fontan_01"}, {&m_pFountain2, L"fontan_02"}}) {
        auto* fountain = new CDragTexture(GetCore());
        if (!LoadInto(fountain, kMapModels, name)) {
            qelcore::LogWarning(qelcore::FormatWide(L"%s can't load.", name), kLogPlace, __LINE__);
            delete fountain;
            continue;
        }
        fountain->SetSpeed(5.0f);
        g_MapObjects.push_back(fountain);
        *slot = fountain;
    }
    LoadingStep();
}

void CMainFrame::CreateRain() {
    // Without a rain object nothing is set up; if Create fails, the object is deleted and the
    // pointer nulled, so the rest of the map sees no rain.
    if (!m_pRain) return;
    m_rainSettings = SPointsSystemSettings{};
    CopyToField(m_rainSettings.TextureFile, L"Vm_map_part_kaplya.tga");
    m_rainSettings.MaxPoints = 1200;
    m_rainSettings.LiveTime = 2.6f;
    m_rainSettings.Acceleration = qelmath::Vec3(0.0f, 0.0f, -150.0f);
    m_rainSettings.SizeFunc = RainDropSize;
    m_rainSettings.ColorFunc = RainDropColor;
    if (!m_pRain->Create(m_rainSettings)) {
        delete m_pRain;
        m_pRain = nullptr;
    }
}

int CMainFrame::ReadWayGraph(const std::wstring& path) {
    // Every place is reset to -1 first, so a place the graph gives no index keeps -1. The copy
    // stops at the shorter list: with 10 places and 8 indices, places 8 and 9 stay at -1.
    for (CPlace* place : g_Places) place->m_wayPointIndex = -1;
    std::vector<int> indices;
    m_graph.Load(path, g_Places.size(), &indices);
    for (size_t k = 0; k < indices.size() && k < g_Places.size(); ++k) g_Places[k]->m_wayPointIndex = indices[k];
    // The global points into this frame's own graph, so it stays valid only while the frame lives.
    g_pWayGraph = &m_graph;
    return 1;
}
