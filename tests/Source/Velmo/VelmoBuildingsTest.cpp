// SPDX-License-Identifier: GPL-3.0-or-later
// Places read from Buildings.xml, the door lookup by building type, and the
// buildings switched on and off on the map.
#include <set>

#include "Place.h"
#include "VelmoFixture.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace velmo_test {

namespace {
// Six elements, of which four become places: the Building with no Type and the Shop element are
// dropped, while the upper-case BUILDING with lower-case attribute names is kept. The two kafe
// entries with ID 5 both stay, so duplicates are not merged.
const char* kBuildings = R"(<buildings>
  <Building Type="kafe" ID="5" SoundOnClick="Click_Kafe"/>
  <Building ID="6"/>
  <Shop Type="bank" ID="26"/>
  <BUILDING type="bank" available="0" id="26"/>
  <Building Type="dom_1"/>
  <Building Type="kafe" ID="5" Available="yes"/>
</buildings>)";
// Only kafe and bank get a display name in the k_places section, so the dom_1 place ends up with
// an empty name.
const char* kTexts = R"(<Texts><Section Name="k_places">
  <Text Key="kafe">Cafe</Text><Text Key="bank">Bank</Text></Section></Texts>)";
} // namespace

// The loaded places are global, so TearDown deletes them after every test through
// CVelmo::DeleteGameObjects.
class Buildings : public VelmoTest {
protected:
    void TearDown() override {
        CVelmo::DeleteGameObjects();
        VelmoTest::TearDown();
    }
    // A failed ASSERT inside this helper returns only from the helper, and the test that called it
    // goes on.
    void LoadTexts() {
        Write("Texts.xml", kTexts);
        ASSERT_EQ(core->GetTextManager()->Load(Path("Texts.xml")), 1);
    }
    void Load(const std::string& xml) {
        LoadTexts();
        Write("Buildings.xml", xml);
        ASSERT_EQ(CVelmo::LoadBuildings(Path("Buildings.xml")), 1);
    }
};

TEST_F(Buildings, OnlyBuildingElementsWithATypeBecomePlaces)
{
    Load(kBuildings);
    ASSERT_EQ(g_Places.size(), 4u);
    // Expected values for the four places, in file order: the bank from the upper-case element and
    // the dom_1 place without ID sit between the two kafe entries.
    const struct { const wchar_t* key; const wchar_t* name; int type; int available; } want[] = {
        {L"kafe", L"Cafe", 5, 0}, {L"bank", L"Bank", 26, 1}, {L"dom_1", L"", 0, 0}, {L"kafe", L"Cafe", 5, 1}};
    for (size_t i = 0; i < g_Places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_Places[i]->m_typeKey, want[i].key);
        EXPECT_EQ(g_Places[i]->m_displayName, want[i].name);
        EXPECT_EQ(g_Places[i]->m_buildingType, want[i].type);   // no ID: the constructor's 0
        // Available is 1 whenever the attribute is present, whatever its value: the bank's
        // available="0" gives 1, and an absent attribute gives 0.
        EXPECT_EQ(g_Places[i]->m_available, want[i].available); // "0" counts as present
    }
    // The bank has no SoundOnClick attribute, so its click sound is an empty string rather than
    // null.
    EXPECT_STREQ(g_Places[0]->GetClickSound(), L"Click_Kafe");
    EXPECT_STREQ(g_Places[1]->GetClickSound(), L"");
    // Every place is also a map object, in the same order.
    ASSERT_EQ(g_MapObjects.size(), 4u);
    for (size_t i = 0; i < g_Places.size(); ++i) EXPECT_EQ(g_MapObjects[i], g_Places[i]);
    // This folder has no map models: the only errors are the places' models that cannot load.
    for (const std::wstring& error : NewEntries(qelcore::LogLevel::Error))
        EXPECT_TRUE(error.ends_with(L"can't load.") || error.starts_with(L"Load model file Vm_main_map.QEL") ||
                    error.ends_with(L"not found in Vm_main_map.QELT"))
            << qelcore::WideToUtf8(error);
}

TEST_F(Buildings, ALongClickSoundIsCut)
{
    // A 600-character SoundOnClick comes back as its first 511 characters.
    Load("<Buildings><Building Type=\"ofis\" SoundOnClick=\"" + std::string(600, 's') + "\"/></Buildings>");
    ASSERT_EQ(g_Places.size(), 1u);
    EXPECT_EQ(std::wstring(g_Places[0]->GetClickSound()), std::wstring(511, L's'));
}

TEST_F(Buildings, AMissingOrBrokenFileLogsOneErrorAndMakesNoPlaces)
{
    // The null entry stands for a file that is never written, and the second entry is XML cut off
    // before its closing tags. Both must return 0, leave no places, and log exactly one error.
    for (const char* text : {static_cast<const char*>(nullptr), "<Buildings><Building Type=\"kafe\">"}) {
        // logStart is reset on each pass so that NewEntries sees only the error from that pass.
        logStart = qelcore::GetLogEntries().size();
        if (text) Write("Broken.xml", text);
        const std::wstring path = Path(text ? "Broken.xml" : "Missing.xml");
        EXPECT_EQ(CVelmo::LoadBuildings(path), 0);
        EXPECT_TRUE(g_Places.empty());
        const auto errors = NewEntries(qelcore::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], path + L" don't loaded.");
    }
}

// FindBuildingById returns the way point of the first place whose type matches, and -1 when no
// place matches. Place 2 (dom_1, type 0) keeps the way point it was loaded with, so looking up 0
// gives -1.
TEST_F(Buildings, TheDoorOfTheFirstPlaceOfAType)
{
    Load(kBuildings);
    g_Places[0]->m_wayPointIndex = 7;
    g_Places[1]->m_wayPointIndex = 3;
    g_Places[3]->m_wayPointIndex = 9;
    EXPECT_EQ(CVelmo::FindBuildingById(5), 7);    // shared by places 0 and 3: the first
    EXPECT_EQ(CVelmo::FindBuildingById(26), 3);
    EXPECT_EQ(CVelmo::FindBuildingById(0), -1);   // the place without ID has no door yet
    EXPECT_EQ(CVelmo::FindBuildingById(12), -1);
}

// Only places 0 and 2 get a map object, and places 1 and 3 keep a null pointer. Hide and Show must
// pass over the nulls and still reach both objects.
TEST_F(Buildings, HideAndShowReachEveryMapObjectAndSkipPlacesWithout)
{
    Load(kBuildings);
    g_Places[0]->m_pMapObject = new qelgame::CStaticObject3D(core.get());
    g_Places[2]->m_pMapObject = new qelgame::CStaticObject3D(core.get());
    CVelmo::HideBuildings();
    EXPECT_FALSE(g_Places[0]->m_pMapObject->GetVisible());
    EXPECT_FALSE(g_Places[2]->m_pMapObject->GetVisible());
    CVelmo::ShowBuildings();
    EXPECT_TRUE(g_Places[0]->m_pMapObject->GetVisible());
    EXPECT_TRUE(g_Places[2]->m_pMapObject->GetVisible());
}

TEST_F(Buildings, TheShippedCityHasEachOfThe28TypesOnceUnderItsOwnKey)
{
    // The shipped file is read from the source tree, not from the test folder.
    ASSERT_EQ(CVelmo::LoadBuildings(qelcore::ToWide(fs::path(RW_SOURCE_DIR) / "Data/Velmo/XMLs/Buildings.xml")), 1);
    ASSERT_EQ(g_Places.size(), 28u);
    std::set<int> types;
    for (const CPlace* place : g_Places) {
        EXPECT_EQ(GetBuildingType(place->m_typeKey), place->m_buildingType) << qelcore::WideToUtf8(place->m_typeKey);
        types.insert(place->m_buildingType);
    }
    // Twenty-eight places whose types form a set of 28 means no type appears twice.
    EXPECT_EQ(types.size(), 28u);
}

TEST_F(Buildings, TheShippedTextsNameEveryPlaceType)
{
    qelgame::CTextManager texts;
    ASSERT_EQ(texts.Load(qelcore::ToWide(fs::path(RW_SOURCE_DIR) / "DataLoc/Texts/Texts.xml")), 1);
    // Types run from 1 to kBuildingTypeCount inclusive, and each type's key must have non-empty
    // text in k_places.
    for (int t = 1; t <= kBuildingTypeCount; ++t)
        EXPECT_FALSE(texts.GetText(L"k_places", GetBuildingTypeKey(t)).empty()) << t;
}

} // namespace velmo_test
