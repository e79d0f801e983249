// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map: the screen the character walks between the buildings. It
// draws the map under its sky and weather, with the water, the scenery, the
// traffic, the icons over home and work, the character's figure and the game
// panel; each frame it also points the tutorial's way and opens an end screen
// once the game or a career is over. Each of these is a part the map owns; the
// map loads, runs, draws and frees them in a fixed order.
#include <string>
#include <vector>

#include "CurtainTarget.h"
#include "MapCheats.h"
#include "MapEffects.h"
#include "MapEndings.h"
#include "MapFigures.h"
#include "MapHud.h"
#include "MapIcons.h"
#include "MapMovers.h"
#include "MapScenery.h"
#include "MapSky.h"
#include "MapTutorial.h"
#include "MapWater.h"
#include "MapWays.h"
#include "MapWeather.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CStaticObject3D; class CGUIBaseObject; class CBaseObject; }
namespace Embervane { class CParticleEffect; }

// The map values the sky, the traffic and the water share.
struct SMapPace {
    static constexpr float kNormalTime = 1.0f, kFastTime = 20.0f;
    static constexpr float kNormalClouds = 3.5f, kFastClouds = 70.0f;
    static constexpr float kNormalWater = 0.25f, kFastWater = 5.0f;
    float timeScale = kNormalTime;
    float cloudSpeed = kNormalClouds;
    float waterRate = kNormalWater;
    // Fast time while the character sleeps or the morning bonus runs.
    static SMapPace For(bool fast);
};

class CMainFrame : public qelgame::CGUIForm, public ICurtainTarget {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\MainFrame.xml";
    static constexpr const wchar_t* kWayGraphFile = L"DataLoc\\Maps\\city.map";

    explicit CMainFrame(qelgame::CGameCore* core);
    ~CMainFrame() override;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // Loading. DeferScreen reads only the way graph (the places, the walk and the way editor need it
    // from the start) and leaves the screen to its first Show, which makes it under the curtain
    // (MakeDeferredScreen, through LoadForm).
    void DeferScreen();
    void MakeDeferredScreen();
    // The whole screen: the layout, the figures, every model, the traffic, the graph (a deferred
    // screen keeps the one it read at the start), the rain and the message icons. A made screen
    // is freed first.
    void LoadForm();
    // The character's figures on the map (g_MapFigures); the legs are drawn first.
    void LoadMapFigures();
    // The traffic and the UFOs.
    void LoadVehicles();
    int ScreenDeferred() const { return m_screenDeferred; }
    // Reads the city's graph and gives the places their door way points. Always 1.
    int ReadWayGraph(const std::wstring& path = kWayGraphFile);
    // Frees every map object, the traffic and the graph (before loading and in the destructor).
    void ReleaseMapObjects();

    // The curtain's city-map slot.
    void Show();
    void Hide();
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { Show(); }
    void CurtainHide() override { Hide(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }

    // The frame.
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    // Drawn by the world render after the map objects, in this order.
    void DrawTraffic();
    void DrawWeather();
    void DrawBuildingIcons();
    void DrawEffects();
    // After the curtains and the night screen.
    void DrawHud();
    // The running map effects (from the world update), after the newly unlocked buildings open.
    void UpdateEffects(float dt);
    // Takes the effect over; it plays on the map until it ends.
    void AddEffect(Embervane::CParticleEffect* effect);

    // The character's figure: placed from its walk position, turned as it moves.
    void PlacePlayerFigure();
    // Puts the vehicle's figure in the current figure's entry of the map's draw list and gives
    // it the three colours (RGBA each); logged and left alone when the current one is not there.
    static void ShowFigure(int vehicleId, const float (&colors)[12]);

    // The escape-menu and social-network buttons; a map not made yet takes the state when it is.
    void SetButtonsEnabled(int enable);

    // Where the tutorial points at the work building.
    qelgame::CStaticObject3D* GetHintAnchor() const { return m_icons.m_pIconWork; }
    const CWayGraph& Graph() const { return m_ways.m_graph; }
    CWayGraph& Graph() { return m_ways.m_graph; }

    // The end screen the curtain opens in a slot: level won (9), level lost (10), end of game
    // (11) or, in slot 12, the final screen of a career (movie, business, sport, fashion,
    // science); null while the game has no such screen. Tests stand screens in.
    static ICurtainTarget* (*s_endScreen)(int slot, int career);

    int m_closed = 1;
    SMapPace m_pace;
    qelgame::CGUIBaseObject* m_pMap = nullptr;   // the map's picture (a layout child)
    // The parts, each with its own objects.
    CMapWays m_ways;
    CMapSky m_sky;
    CMapWeather m_weather;
    CMapWater m_water;
    CMapScenery m_scenery;
    CMapMovers m_movers;
    CMapIcons m_icons;
    CMapFigures m_figures;
    CMapHud m_hud;
    CMapCheats m_cheats;
    CMapEndings m_endings;
    CMapTutorial m_tutorial;
    CMapEffects m_effects;

private:
    void FindChildren();
    // Every model, scrolling texture and palm the parts own.
    std::vector<qelgame::CBaseObject*> OwnedModels() const;
    // The engine's load (or unload) of what the parts own (a display-device change).
    void LoadResources(int flags, bool load);
    void UpdatePace();

    int m_screenDeferred = 0;
};
