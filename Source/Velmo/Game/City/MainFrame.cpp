// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's life: construction, loading, the curtain's show and hide, the
// frame's steps in their fixed order, the drawing and the release, each passed
// on to the parts.
#include "MainFrame.h"
#include "WelcomeScreen.h"

#include "MapModels.h"
#include "Personage.h"
#include "Place.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {

qelgame::CGameSoundSystem* MapSound() { return g_pGameCore ? g_pGameCore->GetSound() : nullptr; }

SPersonageData* MapCharacter() { return g_pPersonage ? &g_pPersonage->Data() : nullptr; }

} // namespace

// The win, lose, end-of-game and final screens, by curtain slot: CVelmo::Init
// hands them over; none until then (and in tests that build the map alone).
ICurtainTarget* (*CMainFrame::s_endScreen)(int slot, int career) = [](int, int) -> ICurtainTarget* { return nullptr; };

SMapPace SMapPace::For(bool fast) {
    if (fast) return {kFastTime, kFastClouds, kFastWater};
    return {};
}

CMainFrame::CMainFrame(qelgame::CGameCore* core)
    : qelgame::CGUIForm(core), m_weather(core), m_movers(core), m_hud(*this), m_endings(*this),
      m_tutorial(m_hud, m_icons) {}

CMainFrame::~CMainFrame() { ReleaseMapObjects(); }

void CMainFrame::DeferScreen() {
    ReleaseMapObjects();
    ReadWayGraph();
    m_closed = 1;
    m_screenDeferred = 1;
}

void CMainFrame::MakeDeferredScreen() {
    if (!m_screenDeferred) return;
    // The layout shows the form as it loads; made early (a keyword before the first opening), the
    // map stays as hidden as it was until the curtain opens it.
    const int visible = GetVisible();
    {
        // As the start's load does: each file resolved and read once, the pictures only noted (the
        // curtain's Load decodes them next).
        qelgame::CGameCore* core = GetCore();
        qelfile::CFileSystem::CLoadScope scope(core ? core->GetFileSystem() : nullptr);
        LoadForm();
    }
    SetVisible(visible);
    // What the game told the map before it was made.
    if (m_hud.ButtonsEnabled() == 0) SetButtonsEnabled(0);
    if (g_pPersonage) CVelmo::RefreshPlayerVehicleOnMap();
}

int CMainFrame::ReadWayGraph(const std::wstring& path) {
    m_ways.Read(path);
    return 1;
}

// The parts load in the order of the map's draw list: the figure, the icons, the scenery, the
// lamp lights, the fountain, the vehicles. No loading screen runs: the curtain covers the first
// opening.
void CMainFrame::LoadForm() {
    const bool graphRead = m_screenDeferred != 0;
    if (!graphRead) ReleaseMapObjects();
    m_screenDeferred = 0;
    if (CGUIForm::Load(std::wstring(kLayoutFile), 1) == 0) {
        FindChildren();
    } else {
        qelcore::LogError(qelcore::FormatWide(L"Load %s.", kLayoutFile));
    }
    const CMapModels models(GetCore(), false);
    LoadMapFigures();
    m_weather.Load(models);
    m_ways.Load(models);
    m_icons.Load(models);
    m_scenery.Load(models);
    m_sky.Load(models);
    m_water.Load(models);
    LoadVehicles();
    models.Step();
    if (!graphRead) ReadWayGraph();
    m_closed = 1;
    models.Step();
    m_hud.Load(models);
}

void CMainFrame::LoadMapFigures() { m_figures.Load(GetCore()); }

void CMainFrame::LoadVehicles() { m_movers.Build(CMapModels::kFile); }

void CMainFrame::FindChildren() {
    m_pMap = GetChild(L"Map");
    m_sky.FindChildren(*this);
    m_water.FindChildren(*this);
    m_hud.FindChildren(*this);
    m_cheats.FindChildren(*this);
}

void CMainFrame::SetButtonsEnabled(int enable) { m_hud.SetButtonsEnabled(enable); }

void CMainFrame::Show() {
    MakeDeferredScreen();
    m_closed = 0;
    SetVisible(1);
    CVelmo::ShowBuildings();
    // The menu behind the map is made invisible.
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetVisible(0);
    const float p = g_pPersonage ? g_pPersonage->Data().nightProgress : 0.0f;
    if (!(p > 0.0f && p < 1.0f))
        if (auto* sound = MapSound()) sound->FadeIn(L"Gorod_den", 0.5f, 1);
}

void CMainFrame::Hide() {
    m_closed = 1;
    if (g_pPersonage) g_pPersonage->m_MapShown = 0;
    CVelmo::HideBuildings();
    SetVisible(0);
    m_ways.m_showWayPoints = 0;
    if (auto* sound = MapSound()) {
        for (const wchar_t* propeller : {L"Samalet_propeller", L"Samalet_propeller2"})
            if (sound->IsPlaying(propeller)) sound->Stop(propeller, 0.0f);
        for (const wchar_t* ambience : {L"Dogd", L"Gorod_den", L"Noch"}) sound->FadeOut(ambience, 0.5f);
    }
    if (g_pUniHint && g_pUniHint->m_shown) g_pUniHint->Hide();
}

int CMainFrame::Update(float dt, qelgame::CMouseCursor* cursor) {
    m_endings.UpdateGameOver();
    m_tutorial.Update();
    m_cheats.UpdateBox(dt, cursor);
    m_hud.Update(dt, cursor);
    PlacePlayerFigure();
    m_sky.Update(MapCharacter());
    m_icons.Update(dt);
    m_sky.UpdateClouds(dt, m_pace.cloudSpeed);   // at the pace of the frame before
    m_scenery.Update(dt);
    UpdatePace();
    m_movers.Update(dt, m_pace.timeScale, MapCharacter());
    m_water.Update(dt, m_pace.waterRate);
    m_cheats.UpdateShortcuts(m_endings);
    m_endings.UpdateCareers();
    m_weather.Update(dt, m_sky.Night());
    return 0;
}

void CMainFrame::UpdatePace() {
    bool fast = false;
    if (const SPersonageData* d = MapCharacter())
        fast = d->nightProgress > 0.001f || d->dayState == CPersonage::kDayFallingAsleep ||
               d->dayState == CPersonage::kDayMorning;
    m_pace = SMapPace::For(fast);
}

void CMainFrame::PlacePlayerFigure() {
    qelmath::Vec3 at;
    if (const SPersonageData* d = MapCharacter(); d && m_figures.Place(*d, at)) m_icons.PlacePlayer(at);
}

void CMainFrame::ShowFigure(int vehicleId, const float (&colors)[12]) { CMapFigures::Show(vehicleId, colors); }

void CMainFrame::AddEffect(Embervane::CParticleEffect* effect) { m_effects.Add(effect); }

// Newly unlocked buildings open first, each with its firework among the effects.
void CMainFrame::UpdateEffects(float dt) {
    UpdateLocationExtras(dt);
    m_effects.Update(dt);
}

int CMainFrame::Render() {
    if (m_pMap && m_pMap->GetVisible()) m_pMap->Render();
    m_sky.Draw();
    m_ways.Draw();
    m_water.Draw(GetCore() ? GetCore()->GetRender() : nullptr);
    return 0;
}

void CMainFrame::DrawTraffic() { m_movers.Draw(MapCharacter()); }

void CMainFrame::DrawWeather() {
    m_weather.Draw();
    m_sky.DrawTints();
}

void CMainFrame::DrawBuildingIcons() {
    if (SPersonageData* d = MapCharacter()) m_icons.Draw(*d);
}

void CMainFrame::DrawEffects() { m_effects.Draw(); }

void CMainFrame::DrawHud() { m_hud.Draw(); }

std::vector<qelgame::CBaseObject*> CMainFrame::OwnedModels() const {
    std::vector<qelgame::CBaseObject*> models;
    m_ways.AddModels(models);
    m_sky.AddModels(models);
    m_weather.AddModels(models);
    m_water.AddModels(models);
    m_scenery.AddModels(models);
    m_icons.AddModels(models);
    m_hud.AddModels(models);
    return models;
}

// The HUD's bars play their rise and fall effects while the map is loaded.
int CMainFrame::Load(int flags) {
    CGUIForm::Load(flags);
    LoadResources(flags, true);
    if (g_pPersonage) g_pPersonage->LoadHudEffects(true);
    return 1;
}

int CMainFrame::UnLoad(int flags) {
    CGUIForm::UnLoad(flags);
    LoadResources(flags, false);
    if (g_pPersonage) g_pPersonage->LoadHudEffects(false);
    return 1;
}

void CMainFrame::LoadResources(int flags, bool load) {
    m_movers.LoadResources(flags, load);
    for (qelgame::CBaseObject* object : OwnedModels()) {
        if (!object) continue;
        if (load) object->Load(flags);
        else object->UnLoad(flags);
    }
    CMapFigures::LoadResources(flags, load);
    // A place unloads its building with its screen when the player leaves it.
    for (CPlace* place : g_Places) place->LoadMapModelResources(flags, load);
}

// Each part leaves its pointers empty and takes its objects out of the map's draw list, so a
// second release finds nothing.
void CMainFrame::ReleaseMapObjects() {
    m_effects.Release();
    m_weather.Release();
    m_icons.Release();
    m_hud.Release();
    m_water.Release();
    m_movers.Release();
    m_sky.Release();
    m_scenery.Release();
    m_figures.Release();
    m_ways.Release();
}
