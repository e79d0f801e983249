// SPDX-License-Identifier: GPL-3.0-or-later
// A vertex animation moved by XAF placement keys.
#include "HeadlessCoreFixture.h"
#include "VertWithTransformFromXAF.h"
#include "qelcore/Xml.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/StaticObject3D.h"

namespace tk2 {

namespace {
// These are the four attributes LoadFromXml needs.
const char* kXaf = R"(XAFFile="Data\Velmo\Animations\Toolkit2\Vm_toolkit2_demo.xaf")";
const char* kXafName = R"(XAFAnimName="demo_flag")";
const char* kLibrary = R"(XMLVertAnimFile="Data\Velmo\Animations\Toolkit2\VertAnims.xml")";
const char* kVertName = R"(VertAnimName="demo_wave")";
} // namespace

class VertWithTransform : public Toolkit2Test {
protected:
    // Each call reparses doc, so an earlier returned element is no longer valid.
    TiXmlElement* Element(const std::string& attrs) {
        EXPECT_TRUE(doc.Parse("<VertXAFAnimObj " + attrs + "/>"));
        return doc.Root();
    }
    std::string All() const { return std::string(kXaf) + " " + kXafName + " " + kLibrary + " " + kVertName; }
    // The model file and object name are fixed; only the attributes vary.
    int Load(CVertWithTransformFromXAF& v, const std::string& attrs) {
        return v.LoadFromXml(Element(attrs), L"Vm_toolkit2_demo.QELM", L"demo_flag");
    }
    // TearDown clears the core's manager pointer before the fixture member holding the manager is
    // destroyed.
    void UseManager() {
        manager = std::make_unique<qelgame::CAnimModelManager>(core.get());
        core->SetAnimModelManager(manager.get());
    }
    void TearDown() override {
        core->SetAnimModelManager(nullptr);
        Toolkit2Test::TearDown();
    }
    qelxml::CXmlDocument doc;
    std::unique_ptr<qelgame::CAnimModelManager> manager;
};

TEST_F(VertWithTransform, EveryAttributeIsNeeded) {
    UseManager();
    const std::string parts[4] = {kXaf, kXafName, kLibrary, kVertName};
    // Dropping any one attribute makes the load return 0 with no target and no log entry, and a
    // null element does the same.
    for (int missing = 0; missing < 4; ++missing) {
        std::string attrs;
        for (int i = 0; i < 4; ++i)
            if (i != missing) attrs += parts[i] + " ";
        CVertWithTransformFromXAF v(core.get());
        const size_t logBefore = qelcore::GetLogEntries().size();
        EXPECT_EQ(Load(v, attrs), 0) << missing;
        EXPECT_EQ(v.GetTarget(), nullptr);
        EXPECT_EQ(qelcore::GetLogEntries().size(), logBefore);   // nothing logged
    }
    CVertWithTransformFromXAF none(core.get());
    EXPECT_EQ(none.LoadFromXml(nullptr, L"Vm_toolkit2_demo.QELM", L"demo_flag"), 0);
}

TEST_F(VertWithTransform, WithoutTheLibraryTheStaticModelFollowsTheKeys) {
    // Without a manager the load still succeeds, and the static model itself takes the key
    // placement.
    core->SetAnimModelManager(nullptr);  // the core brings its own library otherwise
    CVertWithTransformFromXAF v(core.get());
    EXPECT_EQ(Load(v, All()), 1);
    EXPECT_EQ(v.GetAnimatedModel(), nullptr);
    ASSERT_NE(v.GetModel(), nullptr);
    EXPECT_EQ(v.GetTarget(), v.GetModel());
    v.PlayLoop();
    v.Update(0.5f, nullptr);
    // Half a second in, the keys put the model at (300, 200, −150).
    EXPECT_EQ(v.GetModel()->GetPosition3D(), qelmath::Vec3(300, 200, -150));
}

TEST_F(VertWithTransform, TheAnimatedModelPlaysAndIsMovedByTheKeys) {
    UseManager();
    CVertWithTransformFromXAF v(core.get());
    ASSERT_EQ(Load(v, All()), 1);
    qelgame::CModelAnimation3D* anim = v.GetAnimatedModel();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(v.GetTarget(), anim);
    // Loading already starts the animated model playing.
    EXPECT_TRUE(anim->IsPlaying());
    v.PlayLoop();
    const float t0 = anim->GetTime();
    v.Update(0.1f, nullptr);
    EXPECT_GT(anim->GetTime(), t0);
    // The update both advances the animation time and applies the key placement to it.
    EXPECT_EQ(anim->GetPosition3D(), qelmath::Vec3(300, 200, -150));
    size_t before = DrawCount();
    v.Render();
    EXPECT_EQ(DrawCount(), before + 1);
    // ReleaseAll returns 0 and clears both the animated model and the target.
    EXPECT_EQ(v.ReleaseAll(), 0);
    EXPECT_EQ(v.GetAnimatedModel(), nullptr);
    EXPECT_EQ(v.GetTarget(), nullptr);
}

TEST_F(VertWithTransform, EachFailedStepIsLoggedAndStops) {
    UseManager();
    struct SCase { std::string attrs; std::wstring log; };
    // Each case breaks one later step in turn: the XAF animation name, the vertex animation file,
    // then the vertex animation name. Each writes its own log line.
    const SCase cases[] = {
        {std::string(kXaf) + R"( XAFAnimName="nobody" )" + kLibrary + " " + kVertName,
         L"Load nobody at file Data\\Velmo\\Animations\\Toolkit2\\Vm_toolkit2_demo.xaf"},
        {std::string(kXaf) + " " + kXafName + R"( XMLVertAnimFile="Data\Velmo\Animations\None.xml" )" + kVertName,
         L"Load Animations Data\\Velmo\\Animations\\None.xml"},
        {std::string(kXaf) + " " + kXafName + " " + kLibrary + R"( VertAnimName="no_wave")", L"Load vertex anim no_wave"},
    };
    for (const auto& c : cases) {
        CVertWithTransformFromXAF v(core.get());
        EXPECT_EQ(Load(v, c.attrs), 0);
        EXPECT_EQ(Logged(c.log), 1) << std::string(c.log.begin(), c.log.end());
        EXPECT_EQ(v.GetAnimatedModel(), nullptr);
        EXPECT_EQ(v.GetTarget(), nullptr);
        size_t before = DrawCount();
        // On a failed load, PlayLoop and Render draw nothing.
        v.PlayLoop();
        v.Render();
        EXPECT_EQ(DrawCount(), before);
    }
}

} // namespace tk2
