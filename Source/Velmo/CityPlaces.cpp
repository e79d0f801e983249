// SPDX-License-Identifier: GPL-3.0-or-later
#include "CityPlaces.h"

#include <memory>

#include "Place.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace {

// Empty when there is no game core or text manager; otherwise the k_places text keyed by the
// place's type.
std::wstring PlaceDisplayName(const std::wstring& typeKey) {
    qelgame::CTextManager* texts = g_pGameCore ? g_pGameCore->GetTextManager() : nullptr;
    return texts ? texts->GetText(L"k_places", typeKey) : std::wstring();
}

// A place for the element, or null without a Type; *cut when the load was cut short.
CPlace* ReadPlace(const TiXmlElement* e, bool* cut) {
    const TiXmlAttribute* type = qelxml::FindUpper(e, L"Type");
    if (!type) return nullptr;
    // Held in a unique_ptr until the end, so a load cut short between steps deletes the half-read
    // place.
    auto place = std::make_unique<CPlace>(g_pGameCore, g_pGame);
    place->m_typeKey = qelxml::ValueUtf8(type);
    place->m_displayName = PlaceDisplayName(place->m_typeKey);
    // Presence alone makes a place available, whatever the value.
    if (qelxml::FindUpper(e, L"Available")) place->m_available = 1;
    // When CVelmo::Step returns false the place is dropped, and *cut tells the caller to stop
    // reading as well.
    if (!CVelmo::Step()) { *cut = true; return nullptr; }
    if (const TiXmlAttribute* id = qelxml::FindUpper(e, L"ID")) place->m_buildingType = id->IntValue();
    if (!CVelmo::Step()) { *cut = true; return nullptr; }
    if (const TiXmlAttribute* sound = qelxml::FindUpper(e, L"SoundOnClick"))
        place->SetClickSound(qelxml::ValueUtf8(sound));
    return place.release();
}

} // namespace

int CCityPlaces::Load(const std::wstring& path) {
    qelxml::CXmlDocument doc;
    // A file that fails to load files an error row and returns 0, leaving g_Places as it was.
    if (!doc.Load(path)) {
        qelcore::InitError(L"%s don't loaded.", path.c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return 0;
    }
    if (!CVelmo::Step()) return -1;
    const TiXmlElement* list = qelxml::FirstChildElementUpper(&doc.Doc(), L"Buildings");
    if (!CVelmo::Step()) return -1;
    bool cut = false;
    for (const TiXmlElement* e = qelxml::FirstChildElementAny(list); e; e = qelxml::NextSiblingElementAny(e)) {
        // Element names match ignoring ASCII case; other elements are skipped.
        if (qelcore::ToLowerAscii(qelxml::ElementName(e)) != L"building") continue;
        if (CPlace* place = ReadPlace(e, &cut)) g_Places.push_back(place);
        // Places appended before the cut stay in g_Places.
        if (cut) return -1;
    }
    // A second pass over all of g_Places, places from earlier loads included: a building type
    // outside IsPlaceType only logs a warning, and the place still gets its models and joins
    // g_MapObjects.
    for (CPlace* place : g_Places) {
        if (!IsPlaceType(place->m_buildingType))
            qelcore::LogWarning(qelcore::FormatWide(L"Building %s has type %i, not 1..28: it stays closed.",
                                                    place->m_typeKey.c_str(), place->m_buildingType));
        place->LoadMapModels();
        g_MapObjects.push_back(place);
        if (!CVelmo::Step()) return -1;
    }
    return 1;
}

void CCityPlaces::DeferScreens() {
    CPlace::ForgetMissedRefreshes();
    for (CPlace* place : g_Places) place->DeferScreens();
}

int CCityPlaces::DoorOf(int buildingType) {
    for (const CPlace* place : g_Places)
        if (place->m_buildingType == buildingType) return place->m_wayPointIndex;
    return -1;
}

void CCityPlaces::SetShownOnMap(int shown) {
    for (CPlace* place : g_Places)
        place->SetMapModelsVisible(shown);
}

CPlace* CCityPlaces::OpenPlace() {
    for (CPlace* place : g_Places)
        if (place->m_closed == 0) return place;
    return nullptr;
}
