// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map: the screen the character walks between the buildings. It
// draws the map under a sky that follows the day (sun, red evening sun, moon,
// stars, lamps), drifting clouds, moving water, a storm cloud with rain, the
// palms and the traffic, the icons over home and work, the character's figure
// and the game panel; each frame it also starts a career's final screen once
// the career is complete.
#include <map>
#include <string>
#include <vector>

#include "CurtainTarget.h"
#include "MapTraffic.h"
#include "MapUfos.h"
#include "PointsSystemSettings.h"
#include "WayGraph.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CStaticObject3D; class CGUIBaseObject; class CBaseGeometryObject; }
namespace Embervane { class CParticleEffect; }
class CDragTexture;
class PointsSystem;
class CPalm;

// The figures that stand for the character on the map, by vehicle id: 0 the
// walking legs, 5, 6, ... the vehicles of OnMapCharacters.xml in file order.
extern std::map<int, qelgame::CBaseGeometryObject*> g_MapFigures;
// The figure drawn now; also an entry of g_MapObjects.
extern qelgame::CBaseGeometryObject* g_pCurrentMapFigure;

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

// Where the sun, red sun and moon stand and how strong each sky layer is at
// day fraction f (1 at the start of the day, 0 at its end).
struct SMapSky {
    float sunX = 0.0f, sunZ = 0.0f;
    float redSunAlpha = 0.0f;
    float morningSky = 0.0f, eveningSky = 0.0f;
    float morningTint = 0.0f, eveningTint = 0.0f;
    float star1 = 0.0f, star2 = 0.0f;
    float lights = 0.0f;   // lit windows and lamp lights
    static SMapSky At(float f);
};

class CMainFrame : public qelgame::CGUIForm, public ICurtainTarget {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\MainFrame.xml";
    static constexpr const wchar_t* kMapModels = L"Vm_main_map.QELM";
    static constexpr const wchar_t* kWayGraphFile = L"DataLoc\\Maps\\city.map";
    static constexpr const wchar_t* kLogPlace = L"Source\\Velmo\\Game\\MainFrame";
    static constexpr int kClouds = 7, kLampLights = 18, kUmbrellas = 17, kBushes = 9, kLamps = 25, kPalms = 28;
    static constexpr float kRainStep = 0.004f;   // seconds between two drops

    explicit CMainFrame(qelgame::CGameCore* core);
    ~CMainFrame() override;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // Loading (MainFrameLoad.cpp, MainFrameFigures.cpp). LoadForm loads everything at once;
    // DeferScreen reads only the way graph (the places, the walk and the way editor need it from
    // the start) and leaves the screen to its first Show, which makes it under the curtain.
    void LoadForm();
    void DeferScreen();
    void MakeDeferredScreen();
    int ScreenDeferred() const { return m_screenDeferred; }
    void LoadMapFigures();
    void LoadVehicles();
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

    // The frame (MainFrameUpdate.cpp, MainFrameRender.cpp).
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
    // The places' extras and the running map effects (from the world update).
    void UpdateEffects(float dt);
    // Takes the effect over; it plays on the map until it ends.
    void AddEffect(Embervane::CParticleEffect* effect);

    // The character's figure: placed from its walk position, turned as it moves.
    void PlacePlayerFigure();
    // The walking figure's animation (from the walk).
    static void AnimateFigure(float dt, qelgame::CMouseCursor* cursor);
    // Puts the vehicle's figure in the current figure's entry of the map's draw list and gives
    // it the three colours (RGBA each); logged and left alone when the current one is not there.
    static void ShowFigure(int vehicleId, const float (&colors)[12]);

    // The escape-menu and social-network buttons; a map not made yet takes the state when it is.
    void SetButtonsEnabled(int enable);

    // Where the tutorial points at the work building.
    qelgame::CStaticObject3D* GetHintAnchor() const { return m_pIconWork; }
    const CWayGraph& Graph() const { return m_graph; }
    CWayGraph& Graph() { return m_graph; }

    // The end screen the curtain opens in a slot: level won (9), level lost (10), end of game
    // (11) or, in slot 12, the final screen of a career (movie, business, sport, fashion,
    // science); null while the game has no such screen. Tests stand screens in.
    static ICurtainTarget* (*s_endScreen)(int slot, int career);
    // Shows the man-of-the-year letter (Ctrl+M with the cheat configuration); null while
    // the game has no such letter.
    static void (*s_showManOfTheYear)();

    int m_closed = 1;
    int m_showWayPoints = 0;
    float m_waterPhase = 0.0f;
    float m_rainTimer = 0.01f;
    float m_rainRate = 0.01f;
    float m_rainAccumulator = 0.0f;
    float m_iconPulse = 1.0f;
    float m_messagePhase = 0.0f;
    SMapPace m_pace;

    // Layout children (the form owns them).
    qelgame::CGUIBaseObject *m_pMap = nullptr, *m_pUpPartMap = nullptr, *m_pUpPartMapNight = nullptr;
    qelgame::CGUIBaseObject *m_pBMenu = nullptr, *m_pBPacebook = nullptr;
    qelgame::CGUIBaseObject *m_pEveningSky = nullptr, *m_pMorningSky = nullptr;
    qelgame::CGUIBaseObject *m_pWaves1 = nullptr, *m_pWaves2 = nullptr;
    qelgame::CGUIBaseObject *m_pSun = nullptr, *m_pRedSun = nullptr, *m_pMoon = nullptr;
    qelgame::CGUIBaseObject *m_pGamePanel = nullptr, *m_pGamePanel2 = nullptr, *m_pGamePanel3 = nullptr;
    qelgame::CGUIBaseObject *m_pDiskBelowPers = nullptr, *m_pCheatBox = nullptr;

    // Owned models; any may be null.
    qelgame::CStaticObject3D *m_pStormCloud = nullptr, *m_pEveningTint = nullptr, *m_pMorningTint = nullptr;
    qelgame::CStaticObject3D *m_pStar1 = nullptr, *m_pStar2 = nullptr, *m_pWayMarker = nullptr;
    qelgame::CStaticObject3D *m_pIconWork = nullptr, *m_pIconHome = nullptr, *m_pIconPlayer = nullptr;
    qelgame::CStaticObject3D *m_pHaloWork = nullptr, *m_pHaloHome = nullptr, *m_pHaloPlayer = nullptr;
    qelgame::CStaticObject3D *m_pFountainBase = nullptr, *m_pMessageIcon = nullptr, *m_pMessageNote = nullptr;
    CDragTexture *m_pFountain1 = nullptr, *m_pFountain2 = nullptr;
    std::vector<qelgame::CStaticObject3D*> m_clouds, m_lampLights, m_scenery;
    std::vector<CPalm*> m_palms;
    CMapTraffic m_traffic;   // the liner runs on real time, the others on the map's pace
    CMapUfos m_ufos;

    PointsSystem* m_pRain = nullptr;
    SPointsSystemSettings m_rainSettings;
    std::vector<Embervane::CParticleEffect*> m_effects;
    Embervane::CParticleEffect* m_pCursorEffect = nullptr;

private:
    // Every model, scrolling texture, palm and vehicle the map owns.
    template <class F> void ForEachOwnedModel(F f) {
        for (qelgame::CBaseObject* object : OwnedModels())
            if (object) f(*object);
    }
    std::vector<qelgame::CBaseObject*> OwnedModels() const;
    // Update steps (MainFrameUpdate.cpp, MainFrameSky.cpp, MainFrameCareer.cpp).
    void UpdateTutorial();
    void UpdateButtons(float dt, qelgame::CMouseCursor* cursor);
    void UpdateSky(float dt);
    void UpdateClouds(float dt);
    void UpdateScenery(float dt);
    void UpdateRain(float dt);
    void UpdateCheatShortcuts();
    void UpdateCareerEndings();
    void UpdateCursorEffect(float dt, qelgame::CMouseCursor* cursor);
    void FindChildren();
    // The layout, the figures, the models, the traffic, the rain and the icons; a loading step
    // after each group while the start's load runs it.
    void LoadScreen(bool loadSteps);
    void LoadingStep() const;
    void LoadSceneModels();
    void CreateRain();
    void LoadPalms();
    void UpdateTraffic(float dt);
    void ReleaseTraffic();
    qelgame::CStaticObject3D* NewModel(const wchar_t* file, const std::wstring& name, bool onMap);
    void RenderWater();

    CWayGraph m_graph;
    int m_screenDeferred = 0;
    int m_buttonsEnabled = 1;
    bool m_loadSteps = false;
    float m_figureLastX = 0.0f;
    bool m_figureTurnKnown = false;
    bool m_nightShown = false;
};
