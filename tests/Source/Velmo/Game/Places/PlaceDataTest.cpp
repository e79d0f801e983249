// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped place data: every place's location scene and map models load
// without a fault, the set uses every element kind, every catalogue loads into
// its place's kind, every text the places show exists, and every building and every
// place type's room is a picture of its own.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <typeinfo>

#include "Cloud.h"
#include "GlobalCurves.h"
#include "MaxAnim.h"
#include "PlaceGoods.h"
#include "PlacesFixture.h"
#include "VertWithTransformFromXAF.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/SoundList.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"
#include "qelcore/Xml.h"

namespace places_test {

// Tests over the game's real data files, not over written test scenes. Each one loads through the
// place code: scenes and map models for every building type, the pictures of Buildings.xml, the
// nodes with sounds, each goods catalogue with its prototype, the texts, the shared panel curves
// and the sound list. Faults are gathered through Errors() and checked at the end, so one bad file
// is reported without stopping the others.
class PlaceData : public PlaceTest {};

TEST_F(PlaceData, EveryPlaceLoadsItsSceneAndItsMapModelsCleanly)
{
    std::set<std::string> kinds;
    // Building types run from 1 to kBuildingTypeCount inclusive.
    for (int type = 1; type <= kBuildingTypeCount; ++type) {
        SCOPED_TRACE(type);
        CPlace* place = MakePlace(type);
        place->LoadLocations();
        place->LoadMapModels();
        EXPECT_NE(place->m_pMapObject, nullptr);
        EXPECT_NE(place->m_pLockedModel, nullptr);
        EXPECT_NE(place->m_pHighlightModel, nullptr);
        EXPECT_NE(place->m_pNightModel, nullptr);
        ASSERT_NE(place->m_pTrigger, nullptr);
        EXPECT_TRUE(place->m_pTrigger->IsLoaded());
        // Types 1 to 3 and type 7 have no location scene. Every other type must have both objects
        // and animation nodes.
        const bool scene = type > 3 && type != 7;
        EXPECT_EQ(place->m_scene.m_objects.empty(), !scene);
        EXPECT_EQ(place->m_scene.m_animNodes.empty(), !scene);
        for (const qelgame::CBaseObject* object : place->m_scene.m_objects) {
            // typeid of the pointed-to object gives the dynamic type, so subclasses are counted
            // under their own names.
            kinds.insert(typeid(*object).name());
            // A scene animation whose model is missing would stand in the scene drawing nothing.
            if (const auto* anim = dynamic_cast<const CMaxAnim*>(object)) {
                EXPECT_NE(anim->GetTarget(), nullptr);
            }
        }
    }
    // Only the first error is printed, so the message stays readable when many files fail.
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : qelcore::WideToUtf8(Errors().front()));
    // The data set as a whole must use each of these five object kinds at least once.
    for (const std::type_info* kind : {&typeid(qelgame::CStaticObject3D), &typeid(CCloud), &typeid(CMaxAnim),
                                       &typeid(qelgame::CModelAnimation3D), &typeid(CVertWithTransformFromXAF)})
        EXPECT_EQ(kinds.count(kind->name()), 1u) << kind->name();
}

namespace {
// PictureBytes reads a whole texture file from the source tree. A file that will not open gives an
// empty string, which the size checks that follow reject.
std::string PictureBytes(const std::wstring& texture)
{
    std::ifstream in(std::filesystem::path(RW_SOURCE_DIR) / "Data" / "Models" / qelcore::WideToUtf8(texture),
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

// Every building of Buildings.xml stands on the map as a picture no other building shows, and
// every place type with a scene has a room of its own: its back wall's picture is like no other.
TEST_F(PlaceData, EveryBuildingAndEveryPlaceTypesRoomIsAPictureOfItsOwn)
{
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Load(L"Data\\Velmo\\XMLs\\Buildings.xml"));
    const TiXmlElement* root = qelxml::FirstChildElementExact(&doc.Doc(), L"Buildings");
    ASSERT_NE(root, nullptr);
    // The maps are keyed by file contents, so two names for identical pictures still count as the
    // same picture.
    std::map<std::string, int> buildings, rooms;   // picture bytes -> the type that shows them
    int listed = 0;
    for (const TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        const int type = qelxml::AttrIntExact(e, L"ID");
        SCOPED_TRACE(qelcore::WideToUtf8(qelxml::AttrText(e, L"Type")));
        ++listed;
        CPlace* place = MakePlace(type);
        place->LoadMapModels();
        ASSERT_NE(place->m_pMapObject, nullptr);
        const std::string building = PictureBytes(place->m_pMapObject->GetTexture()->name);
        EXPECT_GT(building.size(), 1000u);
        // emplace refuses a picture already in the map. seen then points to the type that showed
        // it first.
        const auto [seen, own] = buildings.emplace(building, type);
        EXPECT_TRUE(own) << "the same picture as building type " << seen->second;

        place->LoadLocations();
        const qelgame::CStaticObject3D* wall = nullptr;
        for (const qelgame::CBaseObject* object : place->m_scene.m_objects)
            if (object->GetName().ends_with(L"_wall")) wall = dynamic_cast<const qelgame::CStaticObject3D*>(object);
        // A place with no scene is still checked for its building picture but has no room to
        // compare.
        if (place->m_scene.m_objects.empty()) continue;   // homes and the clothes store have screens of their own
        ASSERT_NE(wall, nullptr);
        const std::string room = PictureBytes(wall->GetTexture()->name);
        EXPECT_GT(room.size(), 5000u);   // a furnished room, not a flat colour
        const auto [shown, ownRoom] = rooms.emplace(room, type);
        EXPECT_TRUE(ownRoom) << "the same room as place type " << shown->second;
    }
    // Every building type must be listed once. 24 of them must have a room.
    EXPECT_EQ(listed, kBuildingTypeCount);
    EXPECT_EQ(buildings.size(), static_cast<size_t>(kBuildingTypeCount));
    EXPECT_EQ(rooms.size(), 24u);
}

TEST_F(PlaceData, TheNodesWithSoundsAreInTheirScenes)
{
    const struct { int type; const wchar_t* node; } cases[] = {
        {24, L"Vm_back_23_08"}, {27, L"back_19_object_02"}, {27, L"back_19_object_03"}, {28, L"back_18_objekt_07"},
        {28, L"back_18_objekt_01"}, {19, L"back_16_object_04"}, {20, L"back_06_samolet_01"},
        {20, L"back_06_samolet_02"}};
    for (const auto& c : cases) {
        CPlace* place = MakePlace(c.type);
        place->LoadLocations();
        bool found = false;
        // Each node that has a sound must appear in its place's scene, or its sound could never
        // play.
        for (const SLocationAnimNode& node : place->m_scene.m_animNodes) found = found || node.name == c.node;
        EXPECT_TRUE(found) << qelcore::WideToUtf8(c.node);
        EXPECT_EQ(g_SceneObjectSounds.count(c.node), 1u);
    }
}

TEST_F(PlaceData, EveryCatalogueLoadsIntoItsPlacesKind)
{
    // The loader reaches the core through this global, so it is set before any catalogue is
    // loaded.
    g_pPlaceGameCore = core.get();
    for (const SPlaceGoods& row : PlaceGoodsTable()) {
        SCOPED_TRACE(row.placeType);
        CGoodsList goods;
        // The kind comes from a prototype of its own, made before LoadGoods is given another.
        const int kind = row.makePrototype()->Kind();
        CPlaceInterface::LoadGoods(goods, row.goodsFile, row.makePrototype());
        EXPECT_FALSE(goods.empty());
        for (const auto& item : goods) EXPECT_EQ(item->Kind(), kind);
    }
    // Types 18 and 20 have no catalogue.
    EXPECT_EQ(FindPlaceGoods(18), nullptr);
    EXPECT_EQ(FindPlaceGoods(20), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlaceData, EveryTextThePlacesShowExists)
{
    const qelgame::CTextManager* texts = core->GetTextManager();
    for (const SPlaceGoods& row : PlaceGoodsTable()) {
        EXPECT_TRUE(texts->HasText(L"k_place_bok_text", row.buttonKey)) << row.placeType;
        EXPECT_TRUE(texts->HasText(L"k_places", row.placeKey)) << row.placeType;
    }
    for (const wchar_t* key : {L"t_deposit_amount", L"t_dayly_percent", L"t_not_working_here"})
        EXPECT_TRUE(texts->HasText(L"k_placeinterface", key)) << qelcore::WideToUtf8(key);
    for (const wchar_t* key :
         {L"t_hint_kafe", L"t_hint_restoran", L"t_hint_mag_juvelir", L"t_hint_universitet", L"t_hint_stadion",
          L"t_hint_disko", L"t_hint_mag_melochi", L"t_hint_mag_elektron", L"t_hint_mag_eda", L"t_hint_mag_zveri",
          L"t_hint_mag_mebel", L"t_hint_mag_tachki", L"t_hint_akvapark", L"t_hint_delfinari", L"t_hint_cirk",
          L"t_hint_galereya", L"t_hint_bank", L"t_hint_aeroklub"})
        EXPECT_TRUE(texts->HasKey(key)) << qelcore::WideToUtf8(key);
    // Each message box needs both its title key and its message key.
    for (const wchar_t* key : {L"NotEnoughMoney", L"DayTimeIsOver", L"YouAreWithdrawalDeposit", L"ExitAfterTip",
                               L"YouAreNotCompleteAllRequirements", L"YouJustBuySomething"}) {
        EXPECT_TRUE(texts->HasText(L"k_messbox", std::wstring(L"t_title_") + key));
        EXPECT_TRUE(texts->HasText(L"k_messbox", std::wstring(L"t_mess_") + key));
    }
    EXPECT_TRUE(texts->HasText(L"k_messbox", L"t_mess_YouJustBought"));
    EXPECT_TRUE(texts->HasText(L"k_hint", CPlaceInterface::kShutExitReasonKey));
}

TEST_F(PlaceData, ThePlaceCurvesMoveThePanelsAsLaidOut)
{
    // Each curve has a speed and three points: where it starts, where it overshoots, and where it
    // settles.
    const struct { CCurveMan* curve; float speed; qelmath::Vec3 a, b, c; } cases[] = {
        {g_curveOfferPanel, 3.0f, {0, 0, -600}, {0, 0, 150}, {0, 0, 0}},
        {g_curveCarouselPanel, 4.0f, {0, 0, -600}, {0, 0, 150}, {0, 0, 0}},
        {g_curveCancelButton, 3.0f, {630, 0, 0}, {410, 0, 0}, {440, 0, 0}},
        {g_curveGroupPanel, 4.0f, {117, 0, -600}, {117, 0, 150}, {117, 0, 0}},
        {g_curveBackButton, 3.0f, {630, 0, 0}, {410, 0, 0}, {440, 0, 0}},
        {g_curveNextButton, 4.0f, {0, 0, -250}, {0, 0, 50}, {0, 0, 0}}};
    for (const auto& c : cases) {
        ASSERT_NE(c.curve, nullptr);
        EXPECT_EQ(c.curve->GetSpeed(), c.speed);
        ASSERT_EQ(c.curve->GetPoints().size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const qelmath::Vec3& want = i == 0 ? c.a : i == 1 ? c.b : c.c;
            EXPECT_EQ(c.curve->GetPoints()[i].x, want.x);
            EXPECT_EQ(c.curve->GetPoints()[i].z, want.z);
        }
    }
    // Released at shutdown, made again for the next start.
    CPlaceInterface::ReleaseSharedObjects();
    // Releasing them leaves the globals null. EnsurePlaceCurves must then make them again.
    EXPECT_EQ(g_curveOfferPanel, nullptr);
    EnsurePlaceCurves();
    EXPECT_NE(g_curveNextButton, nullptr);
}

} // namespace places_test

namespace places_test {

TEST_F(PlaceData, EverySoundThePlacesPlayByTableIsListed)
{
    MakePlace(5);   // the first place builds the scene sound table
    std::vector<qelgame::SSoundInfo> list;
    ASSERT_GT(qelgame::ReadSoundList(L"DataLoc/Sounds/Sounds.xml", list), 0);
    std::set<std::wstring> listed;
    for (const auto& s : list) listed.insert(s.name);
    // The sounds the places play by name come first, then every sound of the scene sound table.
    std::vector<std::wstring> names = {L"Delfin", L"Office", L"Yaht_Clube", L"avtosalon", L"Port", L"Aero_clube",
                                       L"CirkLoc", L"Panel_open", L"Panel_close", L"S_predmet", L"Vm_Salyut"};
    for (const auto& [node, sound] : g_SceneObjectSounds) names.push_back(sound);
    // The table has the same eight nodes that the test of nodes with sounds looks for in their
    // scenes.
    EXPECT_EQ(g_SceneObjectSounds.size(), 8u);
    for (const std::wstring& name : names) EXPECT_EQ(listed.count(name), 1u) << qelcore::WideToUtf8(name);
}

} // namespace places_test
