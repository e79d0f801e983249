// SPDX-License-Identifier: GPL-3.0-or-later
// Character image catalogues: exact names, skipped and repeated elements,
// body-type codes, the clothing hide rules, the worn-item marks and accessories
// loaded on first wear.
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "CharacterColors.h"
#include "ColorObj.h"
#include "ItemColors.h"
#include "PersImageCatalogues.h"
#include "PersImageLook.h"
#include "FakeOfferReports.h"
#include "Item.h"
#include "Personage.h"
#include "VelmoFixture.h"
#include "VelmoRegistry.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/StaticObject3D.h"
#include "qelmath/Vec.h"
#include "qelcore/Xml.h"

namespace velmo_test {

namespace {
// Male section: body 11, head 2, hair 1 and face 1 load; NoGroup lacks GroupID and Lower spells it
// groupid, so both are skipped, and the second head repeats group 6 item 2 and loses to the first.
// The female section adds group 10, and the lower-case male section is never read.
const char* kImageXml = R"(<PersImageStuff>
  <Male>
    <Body GroupID="5" ItemID="11"/><Head GroupID="6" ItemID="2"/><Hair GroupID="7" ItemID="1"/>
    <Face GroupID="8" ItemID="1"/><NoGroup ItemID="3"/><Lower groupid="6" ItemID="4"/>
    <Head GroupID="6" ItemID="2" Name="second"/>
  </Male>
  <Female><Body GroupID="5" ItemID="33"/><Head GroupID="6" ItemID="2"/><Extra GroupID="10" ItemID="1"/></Female>
  <male><Body GroupID="5" ItemID="55"/></male>
</PersImageStuff>)";
// Two male accessories are keyed on head type 2; the element without HeadType is dropped by the
// loader, leaving two entries.
const char* kAccessoryXml = R"(<PersImageAccessoriesStuff>
  <Male><A HeadType="2" ItemID="20001"/><A HeadType="2" ItemID="20019"/><A ItemID="20002"/></Male>
  <Female/>
</PersImageAccessoriesStuff>)";
// Body types 1, 3 and 33 each get six clothes whose group is item / 1000 - 9: 21000 gives 21 - 9 =
// 12, 22000 gives 13 and 23000 gives 14. The trailing element has no BodyType and is skipped.
std::string ClothesXml() {
    std::string s = "<PersImageStuff><Male>";
    for (int body : {1, 3, 33})
        for (int item : {21000, 21011, 21021, 21022, 22000, 23000})
            s += "<C GroupID=\"" + std::to_string(item / 1000 - 9) + "\" BodyType=\"" + std::to_string(body) +
                 "\" ItemID=\"" + std::to_string(item) + "\"/>";
    s += "<C GroupID=\"12\" ItemID=\"21001\"/></Male><Female/></PersImageStuff>";
    return s;
}
} // namespace

class PersImage : public VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        oldCwd = fs::current_path();
        Write("Data/Velmo/XMLs/PersImageStuff.xml", kImageXml);
        Write("Data/Velmo/XMLs/PersImageAccessoriesStuff.xml", kAccessoryXml);
        Write("Data/Velmo/XMLs/PersImageClothesStuff.xml", ClothesXml());
        // The catalogues are written first and the folder made current after, because the loaders
        // read them by relative path.
        fs::current_path(dir);
        // Loading here only lists accessories; none is loaded until a figure wears it.
        CVelmo::LoadPersImageStuff();
        CVelmo::LoadPersImageClothes();
        CVelmo::LoadPersImageAccessories();
        look.gender = 1;
        look.lookId = 11;
        look.headType = 2;
        look.hairId = 1;
        look.faceId = 1;
        // Worn-item marks go into the fixture's own eight ints, so tests read them straight from
        // marks.
        look.wornMarks = marks;
        // GetBodyTypeCode and ApplyImageItems work from this global look; ComposeImageParts is
        // given the look directly.
        g_pPersImageLook = &look;
    }
    void TearDown() override {
        g_pPersImageLook = nullptr;
        CVelmo::ReleasePersImages();
        fs::current_path(oldCwd);
        VelmoTest::TearDown();
    }
    // Slots are filled in the order accessory, top, bottom, shoes; -1 leaves a slot empty, as the
    // cases below use it.
    static SImageOutfit Outfit(int accessory, int top, int bottom, int shoes) {
        SImageOutfit o;
        const int ids[] = {accessory, top, bottom, shoes};
        for (int i = 0; i < 4; ++i) o.slots[i].itemId = ids[i];
        return o;
    }
    // Item ids of the composed parts in their returned order, which is what the outfit tests
    // compare.
    static std::vector<int> Items(const std::vector<CColorObj*>& parts) {
        std::vector<int> ids;
        for (const CColorObj* p : parts) ids.push_back(p->GetItemID());
        return ids;
    }
    fs::path oldCwd;
    SPersImageLook look;
    int marks[8] = {};
};

TEST_F(PersImage, NamesMatchExactlyAndIncompleteOrRepeatedElementsAreSkipped) {
    const auto& male = g_PersImageStuff[1];
    EXPECT_EQ(male.at(kImageBody).size(), 1u);            // "male" in lower case is not read
    ASSERT_EQ(male.at(kImageHead).size(), 1u);            // "groupid" is not GroupID
    EXPECT_EQ(male.at(kImageHead).at(2)->GetName(), L"");  // the first of two equal keys stays
    EXPECT_EQ(male.count(kImageExtra), 0u);
    for (int g : {kImageBody, kImageHead, kImageHair, kImageFace, kImageExtra})
        EXPECT_EQ(g_PersImageStuff[0].count(g), 1u) << g;
    EXPECT_EQ(g_PersImageAccessories.EntryCount(1, 2), 2u);   // the element without HeadType is skipped
    EXPECT_EQ(g_PersImageAccessories.EntryCount(), 2u);
    EXPECT_EQ(g_PersImageClothes[1].at({1, kClothesTop}).count(21001), 0u);   // no BodyType
}

// Reading the catalogue loads no accessory; the first figure wearing one loads it, once,
// and only the one worn on that head shape.
TEST_F(PersImage, AccessoriesLoadWhenFirstWorn) {
    EXPECT_EQ(g_PersImageAccessories.LoadedCount(), 0u);
    std::array<CColorObj*, 4> worn{};
    // Head type 2 has an entry for 20019, so composing this outfit loads it and puts it in
    // worn[0], the accessory slot.
    CVelmo::ComposeImageParts(look, Outfit(20019, 21000, 22000, 23000), 1, &worn);
    ASSERT_NE(worn[0], nullptr);
    EXPECT_EQ(worn[0]->GetItemID(), 20019);
    EXPECT_EQ(g_PersImageAccessories.LoadedCount(), 1u);
    EXPECT_EQ(CVelmo::GetBodyTypeCode(101, 20019), worn[0]);   // the same part, not loaded again
    EXPECT_EQ(g_PersImageAccessories.LoadedCount(), 1u);
    look.headType = 1;                                           // no entry for this head shape
    CVelmo::ComposeImageParts(look, Outfit(20001, 21000, 22000, 23000), 1, &worn);
    EXPECT_EQ(worn[0], nullptr);
    EXPECT_EQ(g_PersImageAccessories.LoadedCount(), 1u);
}

TEST(PersAccessories, FirstEntryOfAKeyStaysAndEachPartLoadsOnce) {
    std::vector<std::string> loaded;
    // The catalogue is given a loader callback; this one records each model name it is asked for
    // and fails for "broken", so the test can count load attempts.
    CPersAccessories catalogue([&loaded](const TiXmlElement& e) -> CColorObj* {
        loaded.push_back(e.Attribute("ModelName") ? e.Attribute("ModelName") : "");
        if (loaded.back() == "broken") return nullptr;
        return new CColorObj();
    });
    auto entry = [](const char* model) {
        TiXmlElement e("Accessory");
        e.SetAttribute("ModelName", model);
        return e;
    };
    // Entries are keyed by the first three arguments; a second Add with the same key returns false
    // and keeps the first, while another gender with the same head type and item is a new key.
    EXPECT_TRUE(catalogue.Add(1, 3, 20001, entry("first")));
    EXPECT_FALSE(catalogue.Add(1, 3, 20001, entry("second")));
    EXPECT_TRUE(catalogue.Add(0, 3, 20001, entry("hers")));
    EXPECT_TRUE(catalogue.Add(1, 4, 20002, entry("broken")));
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(catalogue.EntryCount(1, 3), 1u);
    EXPECT_EQ(catalogue.EntryCount(), 3u);

    // Get loads the part on its first request and returns the same pointer afterwards.
    CColorObj* part = catalogue.Get(1, 3, 20001);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(catalogue.Get(1, 3, 20001), part);
    EXPECT_EQ(catalogue.Get(1, 3, 20002), nullptr);              // no such entry
    EXPECT_EQ(catalogue.Get(1, 4, 20002), nullptr);              // did not load: not tried again
    EXPECT_EQ(catalogue.Get(1, 4, 20002), nullptr);
    // Only the two keys asked for reached the loader, each once; "hers" was never requested, and
    // the failed load counts as tried but not as loaded.
    EXPECT_EQ(loaded, (std::vector<std::string>{"first", "broken"}));
    EXPECT_EQ(catalogue.LoadedCount(), 1u);
    EXPECT_TRUE(catalogue.Has(0, 3, 20001));
    catalogue.Clear();
    EXPECT_FALSE(catalogue.Has(1, 3, 20001));
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

TEST_F(PersImage, PartsStartInTheirGroupsColours) {
    // Each part's colour 0 as loading left it, before any outfit colours are applied.
    auto first = [](int gender, int group, int item) { return g_PersImageStuff[gender].at(group).at(item)->GetColor(0); };
    EXPECT_FLOAT_EQ(first(1, kImageBody, 11).r, 0.86f);
    EXPECT_FLOAT_EQ(first(1, kImageHead, 2).g, 0.65f);
    EXPECT_FLOAT_EQ(first(1, kImageFace, 1).b, 0.195f);
    EXPECT_FLOAT_EQ(first(0, kImageExtra, 1).g, 0.15f);
    const float hair = first(1, kImageHair, 1).r;
    EXPECT_TRUE(hair == 0.15f || hair == 0.76f || hair == 0.41f) << hair;
    const SColorRGBA second = g_PersImageStuff[1].at(kImageHead).at(2)->GetColor(1);
    EXPECT_FLOAT_EQ(second.b, 0.62f);
}

TEST_F(PersImage, BodyTypeCodes) {
    // A two-digit look of one repeated digit maps to that digit (11 to 1, 66 to 6); one-digit
    // looks, 0 and -1 come back unchanged.
    const std::pair<int, int> cases[] = {{11, 1}, {33, 3}, {55, 5}, {66, 6}, {1, 1}, {3, 3}, {7, 7}, {0, 0}, {-1, -1}};
    for (auto [lookId, body] : cases) EXPECT_EQ(CVelmo::BodyTypeFromLook(lookId), body) << lookId;
}

TEST_F(PersImage, GetBodyTypeCodeByCategory) {
    // Categories 101 to 104 find the accessory, top, bottom and shoes for the global look.
    EXPECT_EQ(CVelmo::GetBodyTypeCode(101, 20019)->GetItemID(), 20019);
    EXPECT_EQ(CVelmo::GetBodyTypeCode(102, 21011)->GetItemID(), 21011);
    EXPECT_EQ(CVelmo::GetBodyTypeCode(103, 22000)->GetItemID(), 22000);
    EXPECT_EQ(CVelmo::GetBodyTypeCode(104, 23000)->GetItemID(), 23000);
    // Look 11 wears body type 1, never the clothes keyed 11.
    EXPECT_EQ(CVelmo::GetBodyTypeCode(102, 21000), g_PersImageClothes[1].at({1, 12}).at(21000));
    // Look 33 gives body type 3, so the top is read from the {3, 12} clothes.
    look.lookId = 33;
    EXPECT_EQ(CVelmo::GetBodyTypeCode(102, 21000), g_PersImageClothes[1].at({3, 12}).at(21000));
    // Any category outside 101 to 104 gives null, as does 20002, which has no entry for head type
    // 2.
    for (int category : {100, 105, 12, 0}) EXPECT_EQ(CVelmo::GetBodyTypeCode(category, 21000), nullptr) << category;
    EXPECT_EQ(CVelmo::GetBodyTypeCode(101, 20002), nullptr);
    g_pPersImageLook = nullptr;
    EXPECT_EQ(CVelmo::GetBodyTypeCode(102, 21000), nullptr);
}

TEST_F(PersImage, LongTopsHideTrousersAndShoes) {
    struct SCase { int top; std::vector<int> items; };
    // In each case body, head, hair and face come first; 21000 hides nothing, 21011 hides the
    // trousers, and 21021 and 21022 hide both trousers and shoes.
    const SCase cases[] = {
        {-1, {11, 2, 1, 1, 22000, 23000}},
        {21000, {11, 2, 1, 1, 21000, 22000, 23000}},
        {21011, {11, 2, 1, 1, 21011, 23000}},
        {21021, {11, 2, 1, 1, 21021}},
        {21022, {11, 2, 1, 1, 21022}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Items(CVelmo::ComposeImageParts(look, Outfit(-1, c.top, 22000, 23000), 0, nullptr)), c.items) << c.top;
}

TEST_F(PersImage, OutfitOfNothingAndHeadOnly) {
    EXPECT_EQ(Items(CVelmo::ComposeImageParts(look, Outfit(-1, -1, -1, -1), 0, nullptr)), (std::vector<int>{11, 2, 1, 1}));
    std::array<CColorObj*, 4> worn{};
    // With head only set the list holds head, hair, face and the accessory, dropping body and
    // clothes, yet worn still receives all four outfit parts.
    EXPECT_EQ(Items(CVelmo::ComposeImageParts(look, Outfit(20001, 21000, 22000, 23000), 1, &worn)),
              (std::vector<int>{2, 1, 1, 20001}));
    for (CColorObj* p : worn) EXPECT_NE(p, nullptr);
    // Group 10 belongs to women only.
    look.gender = 0;
    look.lookId = 33;
    look.extraId = 1;
    EXPECT_EQ(Items(CVelmo::ComposeImageParts(look, Outfit(-1, -1, -1, -1), 0, nullptr)), (std::vector<int>{33, 2, 1}));
}

TEST_F(PersImage, ApplyMarksRangeEndsAndColoursTheOutfit) {
    SImageOutfit outfit = Outfit(20001, 21022, -1, 23000);
    for (int i = 0; i < 12; ++i) outfit.slots[kOutfitTop].colors[i] = 0.05f * i;
    // The arguments after the outfit are keepColours, head only, lift and the shadow switch, as
    // the tests below vary them.
    const auto worn = CVelmo::ApplyImageItems(qelmath::Vec3(10, 200, 20), outfit, 0, 0, 0.0f, 0);
    EXPECT_EQ(worn[0]->GetItemID(), 20001);
    EXPECT_EQ(worn[1]->GetItemID(), 21022);
    EXPECT_EQ(worn[2], nullptr);
    EXPECT_EQ(worn[3]->GetItemID(), 23000);
    // Twelve floats hold three RGBA colours, colour k starting at index 4k: colour 1 red is
    // colors[4] = 0.05 * 4 = 0.2, colour 2 alpha is colors[11] = 0.55.
    EXPECT_FLOAT_EQ(worn[1]->GetColor(1).r, 0.2f);
    EXPECT_FLOAT_EQ(worn[1]->GetColor(2).a, 0.55f);
    // 20001 and 23000 set marks 0 and 3; the top 21022 sets none.
    EXPECT_EQ(std::vector<int>(marks, marks + 8), (std::vector<int>{1, 0, 0, 1, 0, 0, 0, 0}));
    // A second call in another outfit adds its marks; keepColours leaves the colours.
    outfit = Outfit(20019, 21022, -1, -1);
    CVelmo::ApplyImageItems(qelmath::Vec3(0, 200, 0), outfit, 1, 0, 0.0f, 0);
    // 20019 adds mark 1 and the earlier marks stay, since marks add up in the fixture's array.
    EXPECT_EQ(std::vector<int>(marks, marks + 8), (std::vector<int>{1, 1, 0, 1, 0, 0, 0, 0}));
    // The new outfit's top has no colours set, so keepColours is what leaves 0.2 in place.
    EXPECT_FLOAT_EQ(worn[1]->GetColor(1).r, 0.2f);
}

TEST_F(PersImage, TheEighthRangeEndWornCompletesTheWardrobeTrophy) {
    // The fake collects the trophies reported while it lives, for this test to read.
    rwtest::CFakeOfferReports reports;
    const std::vector<std::pair<int, float>>& trophies = reports.trophies;
    std::fill(marks, marks + 8, 1);
    marks[7] = 0;   // only the last shoes are missing
    // Marks 0 to 6 are already set and this outfit does not set mark 7, so no trophy is reported.
    CVelmo::ApplyImageItems(qelmath::Vec3(0, 200, 0), Outfit(20001, 21001, 22001, 23001), 0, 0, 0.0f, 0);
    EXPECT_TRUE(trophies.empty());
    // Shoes 23012 set the last mark; with all eight marked, trophy 19 is reported with 100.
    CVelmo::ApplyImageItems(qelmath::Vec3(0, 200, 0), Outfit(-1, -1, -1, 23012), 0, 0, 0.0f, 0);
    EXPECT_EQ(trophies, (std::vector<std::pair<int, float>>{{19, 100.0f}}));
}

TEST_F(PersImage, NothingWithoutACharacter) {
    g_pPersImageLook = nullptr;
    const auto worn = CVelmo::ApplyImageItems(qelmath::Vec3(0, 200, 0), Outfit(20001, 21000, 22000, 23000), 0, 0, 0, 1);
    for (CColorObj* p : worn) EXPECT_EQ(p, nullptr);
}

// The shipped catalogues with their models, loaded as the game loads them.
class PersImageData : public ::testing::Test {
protected:
    void SetUp() override {
        // A headless core whose file system looks for models and textures in the source tree's
        // Data/Models.
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        ASSERT_GE(core->GetRender()->Init(nullptr, params), 0);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(fs::path(RW_SOURCE_DIR) / "Data" / "Models"),
                                          qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
        core->GetRender()->SetFileSystem(core->GetFileSystem());
        g_pGameCore = core.get();
        const fs::path old = fs::current_path();
        // The shipped XMLs are read by relative path, so the source directory is current only
        // while loading.
        fs::current_path(RW_SOURCE_DIR);
        // Log entries from here on come from the loading, for the no-error check in
        // DefaultClothesForEveryBodyType.
        logStart = qelcore::GetLogEntries().size();
        CVelmo::LoadPersImageStuff();
        CVelmo::LoadPersImageClothes();
        CVelmo::LoadPersImageAccessories();
        fs::current_path(old);
    }
    void TearDown() override {
        g_pPersImageLook = nullptr;
        CVelmo::ReleasePersImages();
        g_pGameCore = nullptr;
    }
    std::unique_ptr<qelgame::CGameCore> core;
    size_t logStart = 0;
};

// Every body type of both genders has the clothes a new character wears, and
// every part found its models.
TEST_F(PersImageData, DefaultClothesForEveryBodyType) {
    // Any error logged while loading fails the test with its text.
    for (size_t i = logStart; i < qelcore::GetLogEntries().size(); ++i)
        EXPECT_NE(qelcore::GetLogEntries()[i].level, qelcore::LogLevel::Error) << qelcore::WideToUtf8(qelcore::GetLogEntries()[i].text);
    for (int gender : {0, 1}) {
        for (int look : {11, 33, 55, 66}) {
            ASSERT_TRUE(g_PersImageStuff[gender].at(kImageBody).count(look)) << look;
            // Clothes are keyed by body type, not look: look 33 reads the {3, group} maps.
            const int body = CVelmo::BodyTypeFromLook(look);
            for (auto [group, item] : {std::pair{12, 21000}, std::pair{13, 22000}, std::pair{14, 23000}}) {
                CColorObj* part = FindImagePart(&g_PersImageClothes[gender][{body, group}], item);
                ASSERT_NE(part, nullptr) << gender << " " << body << " " << item;
                EXPECT_NE(part->GetModel(), nullptr);
            }
        }
        // Besides the default clothes, every part of every group in the look catalogue must have a
        // model.
        for (const auto& [group, items] : g_PersImageStuff[gender])
            for (const auto& [id, part] : items) EXPECT_NE(part->GetModel(), nullptr) << group << " " << id;
    }
}

// Depth order: body 200.0, trousers 200.2, top 200.3, head 200.6; a part
// without a model keeps its place, equal depths keep their order.
TEST_F(PersImageData, DepthOrder) {
    CColorObj loose;
    CColorObj* head = g_PersImageStuff[1][kImageHead].at(1);
    CColorObj* head2 = g_PersImageStuff[1][kImageHead].at(2);
    CColorObj* body = g_PersImageStuff[1][kImageBody].at(11);
    CColorObj* top = g_PersImageClothes[1][{1, 12}].at(21000);
    CColorObj* bottom = g_PersImageClothes[1][{1, 13}].at(22000);
    std::vector<CColorObj*> parts = {head, &loose, top, head2, body, bottom};
    // loose has no model, so it stays at index 1 while the others sort around it.
    CVelmo::SortImagePartsByDepth(parts);
    EXPECT_EQ(parts, (std::vector<CColorObj*>{body, &loose, bottom, top, head, head2}));
}

TEST_F(PersImageData, PartsGoToThePointAndOneMaleLookShiftsItsHead) {
    SPersImageLook look;
    look.gender = 1;
    look.headType = 1;
    look.hairId = 1;
    look.faceId = 1;
    g_pPersImageLook = &look;
    SImageOutfit outfit;
    outfit.slots[kOutfitTop].itemId = 21000;
    CColorObj* head = g_PersImageStuff[1][kImageHead].at(1);
    CColorObj* top = g_PersImageClothes[1][{1, 12}].at(21000);
    struct SCase { int lookId; int headOnly; float dx, dz; };
    // Look 5 shifts the head by 32 in x and -12 in z; with head only set the head stays at the
    // point, and look 11 never shifts it.
    for (const SCase& c : {SCase{11, 0, 0, 0}, SCase{5, 0, 32, -12}, SCase{5, 1, 0, 0}}) {
        look.lookId = c.lookId;
        CVelmo::ApplyImageItems(qelmath::Vec3(100, 200, -50), outfit, 0, c.headOnly, 0.0f, 0);
        EXPECT_FLOAT_EQ(head->GetPosition3D().x, 100 + c.dx) << c.lookId << " " << c.headOnly;
        EXPECT_FLOAT_EQ(head->GetPosition3D().z, -50 + c.dz) << c.lookId << " " << c.headOnly;
        // The head is lifted 0.61 above the point in every case.
        EXPECT_FLOAT_EQ(head->GetPosition3D().y, 200.61f);
        // Zeroing x between cases makes each case's x check depend on its own call.
        head->SetPositionX3D(0);
    }
    // Look 11 wears body type 1's top, drawn at the point itself.
    look.lookId = 11;
    // Look 11 maps to body type 1, whose top is placed at the point with no offset.
    CVelmo::ApplyImageItems(qelmath::Vec3(-30, 200, 40), outfit, 0, 0, 0.0f, 0);
    EXPECT_FLOAT_EQ(top->GetPosition3D().x, -30);
    EXPECT_FLOAT_EQ(top->GetPosition3D().z, 40);
}

TEST_F(PersImageData, ShadowFollowsThePointAndLiftIsPutBack) {
    qelgame::CStaticObject3D shadow(core.get());
    shadow.SetPosition3D(qelmath::Vec3(1, 199, 2));
    SPersImageLook look;
    look.lookId = 11;
    look.shadow = &shadow;
    g_pPersImageLook = &look;
    SImageOutfit outfit;
    CVelmo::ApplyImageItems(qelmath::Vec3(70, 200, 80), outfit, 0, 0, 12.0f, 0);
    EXPECT_FLOAT_EQ(shadow.GetPosition3D().x, 1);   // not asked for: untouched
    // With the switch set the shadow takes the point's x and z but keeps its own height, 199; the
    // lift of 12 does not reach it.
    CVelmo::ApplyImageItems(qelmath::Vec3(70, 200, 80), outfit, 0, 0, 12.0f, 1);
    EXPECT_FLOAT_EQ(shadow.GetPosition3D().x, 70);
    EXPECT_FLOAT_EQ(shadow.GetPosition3D().z, 80);
    EXPECT_FLOAT_EQ(shadow.GetPosition3D().y, 199);
}

} // namespace velmo_test

namespace velmo_test {

// The catalogues and their art come from the generator: what is kept in the
// tree must be what it writes now.
TEST(PersImageGenerated, KeptFilesMatchTheGenerator) {
    const fs::path src = RW_SOURCE_DIR;
    const fs::path out = rwtest::MakeTempFolder("persimage_gen");
    // Both generators write into the temporary folder, the second building the models from the
    // JSON the first wrote; a failure in either gives a nonzero status.
    const std::string gen = RW_PYTHON " '" + (src / "tools/gen_pers_image.py").string() + "' --root '" + out.string() +
                            "' && " RW_PYTHON " '" + (src / "tools/gen_art.py").string() + "' '" +
                            (out / "tools/art/PersImage.json").string() + "' --out '" + (out / "Data/Models").string() +
                            "' > /dev/null";
    ASSERT_EQ(std::system(gen.c_str()), 0);
    // Reads the whole file as bytes; a file that cannot be opened reads as empty, which the empty
    // check reports.
    auto bytes = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::vector<std::string> files = {"Data/Velmo/XMLs/PersImageStuff.xml", "Data/Velmo/XMLs/PersImageClothesStuff.xml",
                                      "Data/Velmo/XMLs/PersImageAccessoriesStuff.xml", "tools/art/PersImage.json"};
    // Every picture and model it writes, the parts' fill and line pictures among them.
    for (const auto& e : fs::directory_iterator(out / "Data/Models"))
        files.push_back("Data/Models/" + e.path().filename().string());
    // Guards against a models folder that came out nearly empty and would leave almost nothing to
    // compare.
    EXPECT_GT(files.size(), 100u);
    for (const std::string& file : files) {
        const std::string made = bytes(out / file);
        EXPECT_FALSE(made.empty()) << file;
        EXPECT_EQ(made, bytes(src / file)) << file << " differs: run tools/gen_pers_image.py again";
    }
    fs::remove_all(out);
}

// After a start the catalogue's pieces still have the colours they were made
// with; the menu's figure must wear the ones of the save it loaded.
TEST_F(PersImageData, TheMenuFigureWearsTheColoursOfTheLoadedSave) {
    // The process id keeps the folder apart from other runs.
    const fs::path dir = fs::temp_directory_path() / ("rw_menu_figure_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::wstring path = qelcore::ToWide(dir / "Ann.vlm");
    {
        CPersonage saved(nullptr, nullptr);
        saved.Data().gender = 0;
        saved.Data().lookId = 2;
        ASSERT_EQ(saved.SaveToFile(path), 1);
    }
    CPersonage loaded(nullptr, nullptr);
    ASSERT_EQ(loaded.LoadFromFile(path, 0), 1);
    fs::remove_all(dir);
    // The stand draws the global character, which is cleared before the assertions so a failing
    // one never leaves it pointing at this local.
    g_pPersonage = &loaded;
    qelgame::CGUIBaseObject stand(core.get());
    const auto worn = DrawCharacterOnStand(&stand);
    g_pPersonage = nullptr;
    for (int slot = kOutfitTop; slot <= kOutfitShoes; ++slot) {
        ASSERT_NE(worn[slot], nullptr) << slot;
        // Each slot's record holds the item id and three colours of four floats, colour i at
        // colors + 4i, which the worn part must match exactly.
        const SItemColors& record = loaded.Data().lookColors[slot];
        EXPECT_EQ(worn[slot]->GetItemID(), record.itemId);
        for (int i = 0; i < 3; ++i) {
            const SColorRGBA& c = worn[slot]->GetColor(i);
            EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}),
                      std::vector<float>(record.colors + 4 * i, record.colors + 4 * i + 4))
                << "slot " << slot << " colour " << i;
        }
    }
}

} // namespace velmo_test
