// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core working in the source tree, so the game's data paths
// resolve, with the models folder, the test's own folder and the game's
// sound list; helpers that build a vehicle on a straight road.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CurveMan.h"
#include "GameHarness.h"
#include "MoveOnCurveFrameAnimObj.h"
#include "SimpleFrameAnim.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/ModelFile.h"

namespace traffictest {

namespace fs = std::filesystem;

class TrafficTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldCwd = fs::current_path();
        fs::current_path(RW_SOURCE_DIR);
        dir = rwtest::MakeTempFolder("traffic");
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        ASSERT_EQ(core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
        const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(dir), all);
        core->GetFileSystem()->InsertPath(L"Data/Models", all);
        ASSERT_EQ(core->GetSound()->Init(0), 0);
        ASSERT_GT(core->GetSound()->LoadSoundList(L"DataLoc/Sounds/Sounds.xml"), 0);
    }
    void TearDown() override {
        core.reset();
        qelgame::CModelFile::ClearCache();
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::current_path(oldCwd);
    }
    std::wstring Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return qelcore::ToWide(dir / name);
    }
    // A vehicle on a straight road from the origin to `to`, t advancing `speed` a second;
    // its frame animation has no frames (the frame index is still set).
    CMoveOnCurveFrameAnimObj& Vehicle(const qelmath::Vec3& to, float speed, const wchar_t* sound = nullptr) {
        anim = std::make_unique<CSimpleFrameAnim>(core.get());
        vehicle = std::make_unique<CMoveOnCurveFrameAnimObj>(core.get(), sound);
        vehicle->SetCurve(std::make_unique<CCurveMan>(speed, std::initializer_list<qelmath::Vec3>{{0, 0, 0}, to}));
        vehicle->SetFrameAnim(anim.get());
        return *vehicle;
    }
    int Frame() const { return anim->m_frameIndex; }

    fs::path oldCwd;
    fs::path dir;
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CSimpleFrameAnim> anim;
    std::unique_ptr<CMoveOnCurveFrameAnimObj> vehicle;
};

} // namespace traffictest
