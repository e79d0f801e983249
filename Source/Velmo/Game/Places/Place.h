// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One building of the city: its type, names, click sound, door way point,
// model on the city map and the screens that open inside it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BuildingTypes.h"
#include "CurtainTarget.h"
#include "PlaceLocationScene.h"
#include "qelgame/BaseObject.h"
#include "qelmath/Vec.h"

namespace qelgame { class CGameCore; class CStaticObject3D; class CTriangleObject3D; class CMouseCursor; }
namespace Embervane { class CParticleEffect; }
class CGame;
class CPlaceInterface;
class CHomeInterface;
class CBuyAppartmentWin;
class CFurnitureStoreInterface;
class CClothesStoreInterface;
class CCarousel;

// Seconds between two newly unlocked buildings shown on the map (a console keyword shortens it).
extern float g_FireworksInterval;
// Seconds until the next building may open on the map.
extern float g_FireworksTimer;

class CPlace : public qelgame::CBaseObject, public ICurtainTarget {
public:
    static constexpr size_t kSoundNameSize = 512;

    CPlace(qelgame::CGameCore* core, CGame* game);
    ~CPlace() override;
    CPlace(const CPlace&) = delete;
    CPlace& operator=(const CPlace&) = delete;

    // The building model's position, or the origin without one.
    qelmath::Vec3 GetPosition() const;
    // The map share. Loads the building, greyed, highlight and lit-window models
    // and the click trigger of m_typeKey; each that fails is logged and left out.
    void LoadMapModels();
    // The map loads and unloads the building, locked and highlight models with its own (the
    // place's own Load and UnLoad run through the curtain and leave them unloaded behind it).
    void LoadMapModelResources(int flags, bool load);
    // Hover hint, pulse, click and the walk to the door; 1 when the click was taken.
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    // A click at the door: the curtain closes the map and opens the place; false while the curtain
    // is not at rest (nothing is started then).
    bool EnterAtTheDoor();
    // The building on the map: whole once shown (its windows lit after dusk), greyed before,
    // highlighted while pointed at.
    int Render() override;
    void RenderLitWindows();
    void SetMapModelsVisible(int visible);

    // Stores the click sound, cut to 511 units.
    void SetClickSound(const std::wstring& name);
    const wchar_t* GetClickSound() const { return m_clickSound; }

    // --- Visit, leave, screens and the location scene ---
    void CreateInterface();
    // The start leaves the location scene and the screens to the first visit: the curtain makes
    // them, under cover, when it first opens the place.
    void DeferScreens() { m_screensDeferred = 1; }
    int ScreensDeferred() const { return m_screensDeferred; }
    void MakeDeferredScreens();
    // Every made place screen's offer cards take the character's requirement marks; for the places
    // not made yet the marks are kept and replayed when they are made.
    static void RefreshOfferRequirements();
    static void ForgetMissedRefreshes();
    void OnVisit();
    void OnLeave();
    void ReleaseInterface();
    // Opens the next unlocked building not yet shown on the map, one per interval, with a
    // firework that plays among the map's running effects (the map's effect update calls it).
    static void LaunchFireworks(float dt);
    int Load(int flags) override;
    int UnLoad(int flags) override;
    void Release(int flags = 0) override;

    // The location scene, made anew; the first opening of the place loads it (MakeDeferredScreens).
    int LoadLocations();
    // The location scene's steps (LoadLocations runs them): a static-objects file, an animated
    // scene with its idle animations, and the drawing order (lower objects first).
    void LoadBackStatObjs(const wchar_t* xmlFile);
    void LoadXafScene(const wchar_t* sceneFile, const wchar_t* animationFile);
    void SortLocationObjects();
    // The scene plays and is drawn only while the player is inside.
    void UpdateAnimations(float dt, float speed);
    void RenderLocation();

    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { OnVisit(); }
    void CurtainHide() override { OnLeave(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }
    void CurtainCreateInterface() override
    {
        MakeDeferredScreens();
        CreateInterface();
    }
    void CurtainVisit() override
    {
        MakeDeferredScreens();
        OnVisit();
    }
    void CurtainLeave() override { OnLeave(); }

    CPlaceLocationScene m_scene;
    // --- end of visit and scene share ---

    std::wstring m_typeKey;        // "dom_1" .. "layner"
    std::wstring m_displayName;    // text of the type key in "k_places"
    int m_available = 0;
    int m_buildingType = 0;        // 1..28; 0 until set
    int m_closed = 1;              // 0 while the player is inside
    int m_wayPointIndex = -1;      // the graph point at the door; -1 until the map sets it
    CGame* m_pGame = nullptr;

    // Models on the city map (owned; hidden: the place draws them itself).
    qelgame::CStaticObject3D* m_pMapObject = nullptr;        // the building
    qelgame::CStaticObject3D* m_pLockedModel = nullptr;      // greyed, until the building is shown
    qelgame::CStaticObject3D* m_pHighlightModel = nullptr;   // the rim while pointed at
    qelgame::CStaticObject3D* m_pNightModel = nullptr;       // its lit windows, over it after dusk
    qelgame::CTriangleObject3D* m_pTrigger = nullptr;        // where a click hits it
    float m_pulse = 0.0f;        // the hover wobble, decaying
    float m_lastPulse = 0.0f;
    qelmath::Vec3 m_mousePoint;
    int m_hovered = 0;

    // Screens made when the place is first opened; owned, each may be null.
    CPlaceInterface* m_pPlaceInterface = nullptr;
    CHomeInterface* m_pHomeInterface = nullptr;
    CBuyAppartmentWin* m_pBuyAppartmentWin = nullptr;
    CFurnitureStoreInterface* m_pFurnitureStore = nullptr;   // the place screen of the furniture store: not owned twice
    CClothesStoreInterface* m_pClothesStore[2] = {};   // by the character's gender
    // The clothes store of the character's gender; null elsewhere.
    CClothesStoreInterface* ClothesStore() const;
    // The carousel of the place screen's offers; null until the screen is made.
    CCarousel* OfferCarousel() const;

private:
    void DeleteMapModels();
    void CreateClothesStores();
    void LeaveClothesStores();
    void OpenScreens();
    void CountVisit();
    void PlayAmbient(bool start) const;

    wchar_t m_clickSound[kSoundNameSize] = {};
    int m_screensDeferred = 0;
    // The character's flags at each refresh that a deferred place missed, in order.
    static std::vector<std::vector<int32_t>> s_missedRefreshes;
};

// The places' per-frame extras on the map: the next unlocked building opens with its firework
// (CPlace::LaunchFireworks); the map runs it at the start of its effects update.
void UpdateLocationExtras(float dt);
