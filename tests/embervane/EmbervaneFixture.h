// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine for the particle tests: null render device with the
// particle render settings, a seeded generator and a fixed clock (emitters
// reseed from the clock), and helpers for a few common set-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "backend/headless/NullRenderDevice.h"
#include "Effect/ParticleEffect.h"
#include "Emitters/BasicEmitter.h"
#include "Particles/ParticleTexture.h"
#include "qelcore/Log.h"
#include "qelcore/Random.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Types.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"

namespace embervane_test {

inline std::time_t FixedClock() { return 1234567; }

// Particle settings the way the game's settings file defines them.
inline const char* kParticleSetings = R"(<RenderSetings>
  <RenderSeting Name="MT_PARTICLE" AlphaBlend="1" SrcBlend="SRCALPHA" DestBlend="INVSRCALPHA"/>
  <RenderSeting Name="MT_PARTICLE_OVERLAY" AlphaBlend="1" SrcBlend="SRCALPHA" DestBlend="ONE"/>
  <Declaration Name="XYZTex1_Diffuse">
    <Element Stream="0" Usage="POSITION"/>
    <Element Stream="0" Usage="TEXCOORD"/>
    <Element Stream="1" Usage="DIFFUSE"/>
  </Declaration>
</RenderSetings>)";

inline std::wstring SourcePath(const std::string& relative)
{
    return qelcore::Utf8ToWide(std::string(RW_SOURCE_DIR) + "/" + relative);
}

// Test textures and fixture effects live under tests/data/embervane.
inline std::wstring FixtureFolder(const std::string& name) { return SourcePath("tests/data/embervane/" + name); }

class EmbervaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qel::SetClockForTests(&FixedClock);
        qel::SRand(1);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        ASSERT_GE(core->GetRender()->Init(nullptr, params), 0);
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromText(kParticleSetings, L"test"), 0);
        core->GetFileSystem()->InsertPath(FixtureFolder("textures"), qelfile::PATH_TEXTURES | qelfile::PATH_MODELS);
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override { qel::SetClockForTests(nullptr); }

    qelcore::CRenderSystem* Render() { return core->GetRender(); }
    qelcore::CNullRenderDevice* Device() { return dynamic_cast<qelcore::CNullRenderDevice*>(Render()->GetDevice()); }
    // The bytes the device draws from: an emitter writes its quads there in place.
    const uint8_t* Drawn(const qelcore::CVertexBuffer& b) { return Device()->Buffers().at(b.GetHandle()).data(); }

    // Log entries of the given level filed since SetUp.
    std::vector<std::wstring> NewEntries(qelcore::LogLevel level) const
    {
        std::vector<std::wstring> out;
        const auto& all = qelcore::GetLogEntries();
        for (size_t i = logStart; i < all.size(); ++i)
            if (all[i].level == level) out.push_back(all[i].text);
        return out;
    }
    bool Logged(const std::wstring& fragment, qelcore::LogLevel level) const
    {
        for (const std::wstring& t : NewEntries(level))
            if (t.find(fragment) != std::wstring::npos) return true;
        return false;
    }

    // A textured point emitter loaded on the 32 x 32 test texture.
    std::unique_ptr<Embervane::CBasicEmitter> TexturedEmitter(int count)
    {
        auto e = std::make_unique<Embervane::CBasicEmitter>(core.get(), count);
        e->ParticleType = Embervane::ParticleTextureType;
        e->FileName = L"test_dot32.png";
        EXPECT_EQ(e->InitializeParticlesBuffer(11), 1);
        return e;
    }

    // One frame the way the effect drives an emitter.
    static void Step(Embervane::CBasicEmitter& e, float& clock, float dt)
    {
        clock += dt;
        e.SetEffectTime(clock);
        e.Update(dt, nullptr);
    }

    std::unique_ptr<qelgame::CGameCore> core;
    size_t logStart = 0;
};

// Parses an XML snippet for modifier and emitter LoadContent tests.
class XmlSnippet {
public:
    explicit XmlSnippet(const std::string& text) { ok = doc.Parse(text); }
    TiXmlElement* Root() { return doc.Root(); }
    bool ok = false;
private:
    qelxml::CXmlDocument doc;
};

} // namespace embervane_test
