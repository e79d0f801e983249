#pragma once
// One building of the city: its type, names, click sound, door way point,
// model on the city map and the screens that open inside it.
#include <string>
#include "qelgame/BaseObject.h"
#include "qelmath/Vec.h"

namespace qelgame { class CGameCore; class CStaticObject3D; }
class CGame;
class CPlaceInterface;
class CHomeInterface;
class CBuyAppartmentWin;
class CFurnitureStoreInterface;
class CClothesStoreInterface;
class CCarousel;

// Place types 1..28 by type key ("dom_1" .. "layner"); -1 for any other key.
int GetBuildingType(const std::wstring& typeKey);
// The type key of a place type; empty outside 1..28.
const wchar_t* GetBuildingTypeKey(int buildingType);
constexpr int kBuildingTypeCount = 28;

// Places whose offers are used up for a day (cinema, club, courses, trips):
// their cards are offered again every morning.
bool RenewsOffersDaily(int buildingType);
// The start-of-day step: every card of those places' screens back to available.
void RenewDailyOffers();

// Seconds between two newly unlocked buildings shown on the map (a console keyword shortens it).
extern float g_FireworksInterval;

class CPlace : public qelgame::CBaseObject {
public:
    static constexpr size_t kSoundNameSize = 512;

    CPlace(qelgame::CGameCore* core, CGame* game);
    ~CPlace() override;
    CPlace(const CPlace&) = delete;
    CPlace& operator=(const CPlace&) = delete;

    // The building model's position, or the origin without one.
    qelmath::Vec3 GetPosition() const;
    // Stores the click sound, cut to 511 units.
    void SetClickSound(const std::wstring& name);
    const wchar_t* GetClickSound() const { return m_clickSound; }

    std::wstring m_typeKey;        // "dom_1" .. "layner"
    std::wstring m_displayName;    // text of the type key in "k_places"
    int m_available = 0;
    int m_buildingType = 0;        // 1..28; 0 until set
    int m_closed = 1;              // 0 while the player is inside
    int m_wayPointIndex = -1;      // the graph point at the door; -1 until the map sets it
    CGame* m_pGame = nullptr;

    // Models on the city map (owned; the place code loads them).
    qelgame::CStaticObject3D* m_pMapObject = nullptr;

    // Screens made when the place is first opened; owned, each may be null.
    CPlaceInterface* m_pPlaceInterface = nullptr;
    CHomeInterface* m_pHomeInterface = nullptr;
    CBuyAppartmentWin* m_pBuyAppartmentWin = nullptr;
    CFurnitureStoreInterface* m_pFurnitureStore = nullptr;
    CClothesStoreInterface* m_pClothesStore[2] = {};   // by the character's gender
    // The carousel of the place screen's offers, set by the screen when it is made; not owned.
    CCarousel* m_pOfferCarousel = nullptr;

private:
    wchar_t m_clickSound[kSoundNameSize] = {};
};
