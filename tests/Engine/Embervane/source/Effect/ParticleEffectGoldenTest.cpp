// SPDX-License-Identifier: GPL-3.0-or-later
// Every effect folder (the game's and the test fixtures) played for 5 s at a
// fixed step gives, bit for bit, the particles and vertex bytes recorded in
// tests/data/embervane/golden: every frame the bytes of the quads written,
// every 20 frames every particle's position, colour, opacities and
// scale. The record guards reworks of the particle loops; it is rewritten
// only on purpose: EMBERVANE_GOLDEN_WRITE=1 build/tests/test_embervane
// --gtest_filter='EmbervaneGolden*'.
#include "EmbervaneFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Embervane;
namespace fs = std::filesystem;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kFrames = 300;
constexpr int kDumpEvery = 20;

// Effect folders relative to the tree, in a stable order.
std::vector<std::string> EffectFolders()
{
    std::vector<std::string> out;
    for (const char* root : {"Data/Velmo/ParticleEffects", "tests/data/embervane"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(RW_SOURCE_DIR) / root))
            if (fs::exists(entry.path() / "SettingsParticleEffect.xml"))
                out.push_back(std::string(root) + "/" + entry.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

uint64_t Fnv(uint64_t h, const uint8_t* bytes, size_t n)
{
    for (size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

std::string Bits(float v)
{
    uint32_t u;
    std::memcpy(&u, &v, 4);
    char s[12];
    std::snprintf(s, sizeof s, " %08x", u);
    return s;
}

class EmbervaneGolden : public embervane_test::EmbervaneTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        embervane_test::EmbervaneTest::SetUp();
        m_oldCwd = fs::current_path();
        fs::current_path(RW_SOURCE_DIR);
        ASSERT_GT(Render()->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1), 0);
    }
    void TearDown() override
    {
        fs::current_path(m_oldCwd);
        embervane_test::EmbervaneTest::TearDown();
    }

    // The bytes of the quads written this frame: positions and colours of
    // the live particles, the overlay colours only when that pass draws.
    uint64_t QuadBytes(const CBasicEmitter& e)
    {
        uint64_t h = 14695981039346656037ull;
        if (e.ParticleType != ParticleTextureType || !e.GetPositionBuffer().IsValid()) return h;
        const size_t quads = static_cast<size_t>(e.GetLiveCount());
        h = Fnv(h, Drawn(e.GetPositionBuffer()), quads * 120);
        h = Fnv(h, Drawn(e.GetColorBuffer()), quads * 24);
        if (e.NeedOpacityOverlayToRender()) h = Fnv(h, Drawn(e.GetOverlayBuffer()), quads * 24);
        return h;
    }

    static void Particles(CParticleEffect& fx, int frame, std::ostream& out)
    {
        for (int i = 0; i < fx.Count(); ++i) {
            int n = 0;
            for (const CParticle* p : fx[i]->GetLiveParticles()) {
                out << "f" << frame << " e" << i << " p" << n++;
                for (float v : {p->Position.x, p->Position.y, p->Position.z, p->Color.Red, p->Color.Green,
                                p->Color.Blue, p->OpacityNormal, p->OpacityOverlay, p->Scale.x, p->Scale.y,
                                p->Scale.z})
                    out << Bits(v);
                out << "\n";
            }
        }
    }

    // Plays the folder as the game does (a clone, cleared and started), moved
    // about in the second second so that shifts and inherited speed count;
    // an effect that ends starts again.
    std::string Play(const std::string& folder)
    {
        std::wstring path = qelcore::Utf8ToWide(folder);
        std::replace(path.begin(), path.end(), L'/', L'\\');
        CParticleEffect prototype(core.get());
        EXPECT_EQ(prototype.LoadEffect(path, 0, 11), 1);
        prototype.Stop(2);
        std::unique_ptr<CParticleEffect> fx(prototype.Clone());
        fx->SetPosition3D(qelmath::Vec3(0, 200, 0));
        fx->Clear();
        fx->Start(1);
        std::ostringstream out;
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (frame > 60 && frame <= 120) fx->SetPosition3D(fx->GetPosition3D() + qelmath::Vec3(1.5f, 0, -0.5f));
            fx->Update(kStep, nullptr);
            fx->Render();
            if (fx->IsEffectWorkEnd()) fx->Start(0);  // a short burst plays again, as in the viewer
            out << "f" << frame;
            for (int i = 0; i < fx->Count(); ++i)
                out << " " << (*fx)[i]->GetLiveCount() << ":" << std::hex << QuadBytes(*(*fx)[i]) << std::dec;
            out << "\n";
            if (frame % kDumpEvery == 0) Particles(*fx, frame, out);
        }
        return out.str();
    }

    fs::path m_oldCwd;
};

TEST_P(EmbervaneGolden, PlaysAsRecorded)
{
    const std::string folder = GetParam();
    const fs::path golden = fs::path(RW_SOURCE_DIR) / "tests/data/embervane/golden" /
                            (fs::path(folder).filename().string() + ".txt");
    const std::string actual = Play(folder);
    if (std::getenv("EMBERVANE_GOLDEN_WRITE")) {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << actual;
        GTEST_SKIP() << "recorded " << golden;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "no record for " << folder << " (see the head of this file)";
    std::stringstream expected;
    expected << in.rdbuf();
    std::istringstream a(actual), e(expected.str());
    std::string la, le;
    int line = 0;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, la)), moreE = static_cast<bool>(std::getline(e, le));
        ++line;
        if (!moreA && !moreE) break;
        ASSERT_EQ(la, le) << folder << ", line " << line;
    }
}

std::string FolderName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = fs::path(info.param).filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(All, EmbervaneGolden, ::testing::ValuesIn(EffectFolders()), FolderName);

} // namespace
