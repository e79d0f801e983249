// SPDX-License-Identifier: GPL-3.0-or-later
// Location scenes: the element kinds of a scene file, the idle animation
// nodes and their pauses and sounds, the draw order by height, and the
// fireworks of newly unlocked buildings.
#include "Cloud.h"
#include "Effect/ParticleEffect.h"
#include "LocationAnimNode.h"
#include "MainFrame.h"
#include "MaxAnim.h"
#include "PlacesFixture.h"
#include "qelcore/Random.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/StaticObject3D.h"

namespace places_test {

namespace {
// Tests for how a place loads and runs its location scene. LoadBackStatObjs turns the elements of
// a scene file into objects, and elements it cannot use are dropped. LoadXafScene turns animation
// nodes into timed idle animations, whose pauses come from the place type. Once started,
// SLocationAnimNode replays its animation after a random countdown and plays the node's sound from
// the shared table. SortLocationObjects orders objects by height, and the scene only advances
// while the place is open. The Fireworks fixture drives CPlace::LaunchFireworks with a real effect
// and a map, so that newly opened buildings fire one per interval at their map position.
constexpr const char* kDemoXaf = "Data\\Velmo\\Animations\\Toolkit2\\Vm_toolkit2_demo.xaf";
}

class LocationScene : public PlaceTest {
protected:
    // LoadScene writes each text to a scratch file and loads it. An empty text skips that loader,
    // so a test can load only static objects or only animation nodes. The node scene always takes
    // its animations from kDemoXaf.
    void LoadScene(CPlace& place, const std::string& stat, const std::string& xaf)
    {
        if (!stat.empty()) place.LoadBackStatObjs(Write("Location.xml", stat).c_str());
        if (!xaf.empty()) {
            const std::wstring anims = qelcore::Utf8ToWide(kDemoXaf);
            place.LoadXafScene(Write("XAF_Location.xml", xaf).c_str(), anims.c_str());
        }
    }
};

TEST_F(LocationScene, EveryElementKindMakesItsObjectAndBadOnesAreLeftOut)
{
    CPlace* place = MakePlace(5);
    LoadScene(*place, R"(<LocationBackStatObjs FileName="Vm_toolkit2_demo.QELM">
  <StatObj Name="demo_sofa"/>
  <StatObj/>
  <Cloud FileName="Vm_toolkit2_demo.QELM" Name="demo_card"/>
  <JustVertObj XMLFile="Data\Velmo\Animations\Toolkit2\VertAnims.xml" Name="demo_wave" PositionZ="-120"/>
  <JustVertObj XMLFile="Data\Velmo\Animations\Toolkit2\NoSuchLibrary.xml" Name="demo_wave"/>
  <Painting Name="demo_card"/>
</LocationBackStatObjs>)", "");
    // Six elements make three objects. The StatObj without a name, the vertex animation whose
    // library is missing and the Painting make none.
    ASSERT_EQ(place->m_scene.m_objects.size(), 3u);
    EXPECT_NE(dynamic_cast<qelgame::CStaticObject3D*>(place->m_scene.m_objects[0]), nullptr);
    auto* cloud = dynamic_cast<CCloud*>(place->m_scene.m_objects[1]);
    ASSERT_NE(cloud, nullptr);
    EXPECT_FLOAT_EQ(cloud->m_speed, 2.2f);
    // A freshly loaded cloud starts drifting from its model's own x position.
    EXPECT_FLOAT_EQ(cloud->GetDriftX(), cloud->GetPosition3D().x);
    auto* vert = dynamic_cast<qelgame::CModelAnimation3D*>(place->m_scene.m_objects[2]);
    ASSERT_NE(vert, nullptr);
    EXPECT_FLOAT_EQ(vert->GetPosition3D().z, -120.0f);
    // The missing library is logged once, and its element is dropped instead of being kept with
    // nothing to play.
    EXPECT_EQ(LogCount(L"Load Animations Data\\Velmo\\Animations\\Toolkit2\\NoSuchLibrary.xml"), 1u);
}

TEST_F(LocationScene, MissingFilesLoadAnEmptySceneAndAMissingSceneInfoIsLogged)
{
    CPlace* place = MakePlace(5);
    place->LoadBackStatObjs(L"Data\\Velmo\\XMLs\\LocationBackStatObjXMLs\\NoSuchLocation.xml");
    place->LoadXafScene(L"NoSuchScene.xml", L"NoSuchAnimation.xaf");
    // This scene file has no FileName on its root, so the StatObj has no model to load from.
    // Nothing is made, and nothing is reported as an error.
    LoadScene(*place, "<LocationBackStatObjs><StatObj Name=\"demo_sofa\"/></LocationBackStatObjs>", "");
    EXPECT_TRUE(place->m_scene.m_objects.empty());
    EXPECT_TRUE(Errors().empty());
    // A node file without SceneInfo makes no objects and logs its own message exactly once.
    LoadScene(*place, "", "<MaxAnimation><Node name=\"demo_card\"/></MaxAnimation>");
    EXPECT_TRUE(place->m_scene.m_objects.empty());
    EXPECT_EQ(LogCount(L"Bad .xaf animation file! Can't read SceneInfo!"), 1u);
}

TEST_F(LocationScene, NodesTakeThePlacesPausesUnlessTheyMustNotWait)
{
    CPlace* place = MakePlace(5);
    LoadScene(*place, "", R"(<MaxAnimation>
  <SceneInfo fileName="D:\max\scenes\Vm_toolkit2_demo.max"/>
  <Node name="demo_card" DontRandomaze="1"/>
  <Node name="demo_flag"/>
  <Node name="no_such_node"/>
  <Node/>
</MaxAnimation>)");
    // Of the four nodes, only the two with names found in the model survive. Each one adds one
    // animation object.
    ASSERT_EQ(place->m_scene.m_animNodes.size(), 2u);
    ASSERT_EQ(place->m_scene.m_objects.size(), 2u);
    EXPECT_EQ(place->m_scene.m_animNodes[0].name, L"demo_card");
    // DontRandomaze gives the node no pause at all, whatever the place's range.
    EXPECT_EQ(place->m_scene.m_animNodes[0].pauseMax, 0.0f);
    // A node without the flag takes type 5's range of 2.5 to 10.
    EXPECT_EQ(place->m_scene.m_animNodes[1].pauseMin, 2.5f);
    EXPECT_EQ(place->m_scene.m_animNodes[1].pauseMax, 10.0f);
    // The model of the scene is the file name of SceneInfo with the extension .QELM.
    auto* anim = dynamic_cast<CMaxAnim*>(place->m_scene.m_objects[0]);
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->GetModel(), nullptr);
    // Only the file name of the SceneInfo path is kept, with .max replaced:
    // D:\max\scenes\Vm_toolkit2_demo.max gives Vm_toolkit2_demo.QELM.
    EXPECT_EQ(anim->GetModel()->GetModelFile(), L"Vm_toolkit2_demo.QELM");
}

TEST_F(LocationScene, PauseRangesByPlaceType)
{
    // Type 23 waits 0 to 3, and types 11, 15, 17 and 18 never wait. Types 5 and 26 stand for all
    // the others, with 2.5 to 10.
    const struct { int type; float min, max; } cases[] = {
        {23, 0.0f, 3.0f}, {11, 0.0f, 0.0f}, {15, 0.0f, 0.0f}, {17, 0.0f, 0.0f}, {18, 0.0f, 0.0f},
        {5, 2.5f, 10.0f}, {26, 2.5f, 10.0f}};
    for (const auto& c : cases) {
        CPlace* place = MakePlace(c.type);
        place->LoadLocations();
        EXPECT_EQ(place->m_scene.m_pauseMin, c.min) << c.type;
        EXPECT_EQ(place->m_scene.m_pauseMax, c.max) << c.type;
    }
}

TEST_F(LocationScene, AStandingAnimationReplaysAfterItsRandomPauseWithItsSound)
{
    // A fixed seed makes the random countdowns the same on every run.
    qel::SRand(7);
    MakePlace(5);   // the first place builds the scene sound table
    // The two names with sounds are entries of the scene sound table. demo_card has no entry and a
    // zero range, so it replays without a pause.
    struct SCase { const wchar_t* name; float min, max; const char* sound; } const cases[] = {
        {L"back_19_object_02", 2.5f, 10.0f, "Boing747"}, {L"Vm_back_23_08", 0.0f, 3.0f, "Kloyn"},
        {L"demo_card", 0.0f, 0.0f, nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
        CMaxAnim anim(core.get());
        ASSERT_TRUE(anim.Load(L"Vm_toolkit2_demo.QELM", L"demo_card", qelcore::Utf8ToWide(kDemoXaf), L"demo_card", 0));
        SLocationAnimNode node(&anim, c.min, c.max, c.name);
        // A new node leaves its animation stopped until its first update.
        EXPECT_EQ(anim.GetMode(), CMaxAnim::kStopped);
        ClearSounds();
        node.Update(0.02f, core->GetSound());   // the first countdown is 0: it plays at once
        EXPECT_EQ(anim.GetMode(), CMaxAnim::kOnceAndHold);
        // The new countdown is drawn from the node's own range, so the 0-to-0 case must land on
        // exactly 0.
        EXPECT_GE(node.countdown, c.min);
        EXPECT_LE(node.countdown, c.max);
        for (const char* sound : {"Boing747", "Kloyn"})
            EXPECT_EQ(Played(sound), c.sound && std::string(c.sound) == sound ? 1u : 0u) << sound;
        // While it plays, nothing more happens.
        const float waiting = node.countdown;
        node.Update(0.02f, core->GetSound());
        // While the animation is playing, the countdown does not run down, even when it is 0.
        EXPECT_EQ(node.countdown, waiting);
    }
}

TEST_F(LocationScene, LowerObjectsDrawFirstAndEqualHeightsKeepTheirOrder)
{
    CPlace* place = MakePlace(5);
    LoadScene(*place, R"(<LocationBackStatObjs FileName="Vm_toolkit2_demo.QELM">
  <StatObj Name="demo_sofa_shadow"/><StatObj Name="demo_sofa"/><StatObj Name="demo_card"/>
  <StatObj Name="c_demo_sofa"/><StatObj Name="demo_flag"/>
</LocationBackStatObjs>)", "");
    std::vector<qelgame::CBaseObject*> before = place->m_scene.m_objects;
    ASSERT_EQ(before.size(), 5u);
    place->SortLocationObjects();
    // Heights 201, 200, 200, 199, 200: the lowest first, the highest last.
    EXPECT_EQ(place->m_scene.m_objects.front(), before[3]);
    EXPECT_EQ(place->m_scene.m_objects.back(), before[0]);
    // Only equal heights: nothing moves.
    CPlace* flat = MakePlace(6);
    LoadScene(*flat, R"(<LocationBackStatObjs FileName="Vm_toolkit2_demo.QELM">
  <StatObj Name="demo_sofa"/><StatObj Name="demo_card"/><StatObj Name="demo_flag"/>
</LocationBackStatObjs>)", "");
    before = flat->m_scene.m_objects;
    flat->SortLocationObjects();
    // With every height equal, the stable sort leaves the vector exactly as loaded.
    EXPECT_EQ(flat->m_scene.m_objects, before);
}

TEST_F(LocationScene, TheSceneMovesAndDrawsOnlyWhileThePlaceIsOpen)
{
    CPlace* place = MakePlace(5);
    LoadScene(*place, R"(<LocationBackStatObjs FileName="Vm_toolkit2_demo.QELM">
  <Cloud FileName="Vm_toolkit2_demo.QELM" Name="demo_card"/></LocationBackStatObjs>)", "");
    auto* cloud = dynamic_cast<CCloud*>(place->m_scene.m_objects.at(0));
    ASSERT_NE(cloud, nullptr);
    const float x = cloud->GetDriftX();
    // A newly made place is closed, so this update leaves the cloud's drift where it was.
    place->UpdateAnimations(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(cloud->GetDriftX(), x);
    place->m_closed = 0;
    place->UpdateAnimations(1.0f, 1.0f);
    // Once the place is open, one update moves the cloud by its speed of 2.2.
    EXPECT_FLOAT_EQ(cloud->GetDriftX(), x + 2.2f);
    // The place is closed again before the test ends.
    place->m_closed = 1;
}

class Fireworks : public PlaceTest {
protected:
    void SetUp() override
    {
        PlaceTest::SetUp();
        // StartAsNewPlayer runs the tutorial, which opens buildings and marks them as opened.
        StartAsNewPlayer();
        // The buildings the tutorial opened have had their fireworks, as the map launches them, one
        // an interval (no effect loaded yet: only marked shown).
        for (int i = 0; i < 2000; ++i) CPlace::LaunchFireworks(0.02f);
        effect = std::make_unique<Embervane::CParticleEffect>(core.get());
        ASSERT_NE(effect->LoadEffect(L"Data\\Velmo\\ParticleEffects\\Vm_prosto_fx_01", 0, 11), 0);
        // The effect must be registered under kFxProsto1 before any launch. A launch takes its
        // firework from this slot.
        g_ModuleEffects[kFxProsto1] = effect.get();
        map = std::make_unique<CMainFrame>(core.get());
        g_pMainFrame = map.get();
        // The timer is reset so that the first launch of a test fires at once instead of waiting
        // out an interval.
        g_FireworksTimer = 0.0f;
    }
    void TearDown() override
    {
        // The globals are cleared before the map and the effect they point to are freed, so
        // nothing is left pointing at a destroyed object.
        g_pMainFrame = nullptr;
        map.reset();
        g_ModuleEffects[kFxProsto1] = nullptr;
        effect.reset();
        PlaceTest::TearDown();
    }
    // The fireworks the map plays.
    const std::vector<Embervane::CParticleEffect*>& Taken() const { return map->m_effects.m_effects; }
    std::unique_ptr<Embervane::CParticleEffect> effect;
    std::unique_ptr<CMainFrame> map;
};

TEST_F(Fireworks, OneBuildingOpensPerIntervalInTypeOrder)
{
    CPlace* bank = MakePlace(26);
    bank->m_pMapObject = new qelgame::CStaticObject3D(core.get());
    // The bank's map object stands at x 120, z -40. Its firework is expected at those same x and
    // z.
    bank->m_pMapObject->SetPosition3D(qelmath::Vec3(120.0f, 200.0f, -40.0f));
    ASSERT_EQ(Fields().PlaceShown(6), 0);   // a building the tutorial did not open
    Fields().PlaceOpen(26) = 1;
    Fields().PlaceOpen(6) = 1;
    // Types 6 and 26 are both newly open. The first launch fires only type 6, the lower type, and
    // plays Vm_Salyut once.
    CPlace::LaunchFireworks(0.02f);
    EXPECT_EQ(Fields().PlaceShown(6), 1);
    EXPECT_EQ(Fields().PlaceShown(26), 0);
    EXPECT_EQ(Taken().size(), 1u);
    EXPECT_EQ(Played("Vm_Salyut"), 1u);
    // 44 more frames make 0.88 s, still short of the interval, so the bank has to wait.
    for (int i = 0; i < 44; ++i) CPlace::LaunchFireworks(0.02f);   // 0.88 s
    EXPECT_EQ(Fields().PlaceShown(26), 0);
    // After three more frames, 0.94 s in all, the bank fires. The interval therefore lies above
    // 0.88 s and at most 0.94 s.
    for (int i = 0; i < 3; ++i) CPlace::LaunchFireworks(0.02f);
    EXPECT_EQ(Fields().PlaceShown(26), 1);
    ASSERT_EQ(Taken().size(), 2u);
    EXPECT_FLOAT_EQ(Taken()[1]->GetPosition3D().x, 120.0f);
    EXPECT_FLOAT_EQ(Taken()[1]->GetPosition3D().z, -40.0f);
}

TEST_F(Fireworks, TheCountersBesideTheBuildingTypesNeverFire)
{
    // Nonzero counters stored next to the building flags must never be read as open buildings.
    Fields().LinerTrips() = 3;
    Fields().SeaOutings() = 2;
    for (int i = 0; i < 200; ++i) CPlace::LaunchFireworks(0.02f);
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(Played("Vm_Salyut"), 0u);
    // The first and last tutorial entries stay 0, and LinerTrips keeps its 3. The launches wrote
    // nothing beyond the building types.
    EXPECT_EQ(Data().placeTutorial[0], 0);
    EXPECT_EQ(Data().placeTutorial[kPlaceTypeTableSize - 1], 0);
    EXPECT_EQ(Fields().LinerTrips(), 3);
}

} // namespace places_test
