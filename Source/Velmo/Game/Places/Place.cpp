// The place's fields and the type keys of the 28 building types.
#include "Place.h"

#include "Velmo.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {

// Index + 1 is the place type.
constexpr const wchar_t* kBuildingKeys[kBuildingTypeCount] = {
    L"dom_1", L"dom_2", L"dom_3", L"meria", L"kafe", L"restoran", L"mag_odejda", L"mag_juvelir",
    L"ptu", L"universitet", L"stadion", L"kinostudia", L"disko", L"mag_melochi", L"mag_elektron",
    L"mag_eda", L"mag_zveri", L"mag_mebel", L"mag_tachki", L"ofis", L"akvapark", L"jahtklub",
    L"delfinari", L"cirk", L"galereya", L"bank", L"aeroklub", L"layner",
};

} // namespace

float g_FireworksInterval = 0.9f;

int GetBuildingType(const std::wstring& typeKey)
{
    const std::wstring key = qelcore::ToLowerAscii(typeKey);
    for (int i = 0; i < kBuildingTypeCount; ++i)
        if (key == kBuildingKeys[i]) return i + 1;
    return -1;
}

const wchar_t* GetBuildingTypeKey(int buildingType)
{
    if (buildingType < 1 || buildingType > kBuildingTypeCount) return L"";
    return kBuildingKeys[buildingType - 1];
}

CPlace::CPlace(qelgame::CGameCore* core, CGame* game) : qelgame::CBaseObject(core), m_pGame(game) {}

CPlace::~CPlace()
{
    delete m_pMapObject;
    delete m_pLockedModel;
    delete m_pHighlightModel;
    delete m_pTrigger;
}

qelmath::Vec3 CPlace::GetPosition() const
{
    if (!m_pMapObject) return {};
    return m_pMapObject->GetPosition3D();
}

void CPlace::SetClickSound(const std::wstring& name)
{
    CopyToField(m_clickSound, name);
}
