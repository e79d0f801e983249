// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A render system on the null device, initialised, with the game's settings file loaded.
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/Backends.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "TexturedVertex.h"

namespace rendertest {

// Paths are joined under RW_SOURCE_DIR, a macro supplied at build time, and returned wide for the
// render APIs.
inline std::wstring SourcePath(const char* relative) {
    return qelcore::ToWide(std::filesystem::path(RW_SOURCE_DIR) / relative);
}

class NullRenderTest : public ::testing::Test {
protected:
    // Every test starts at 1024 x 768 with Wide = 0.
    void SetUp() override { Start(1024, 768, 0); }

    // The size is set on the device before the render system takes ownership of it. `dev` stays a
    // raw pointer into that owned device, valid only while `render` lives. HWND 1 is a non-null
    // dummy. Start fails the test unless the settings load returns a positive count.
    void Start(int drawW, int drawH, int wide) {
        auto device = std::make_unique<qelcore::CNullRenderDevice>();
        device->SetDrawableSize(drawW, drawH);
        dev = device.get();
        render = std::make_unique<qelcore::CRenderSystem>(std::move(device));
        params.Wide = wide;
        ASSERT_EQ(render->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(SourcePath("Data/Settings/BaseSetings.xml"), 1), 0);
    }

    using SVertex = STexturedVertex;

    // Copies vertex `index` out of the recorded bytes. If the record is too short it flags the
    // failure and returns a zeroed vertex instead of reading past the end.
    static SVertex ReadVertex(const qelcore::CNullRenderDevice::SDrawRecord& r, int index) {
        SVertex v{};
        EXPECT_GE(r.vertexBytes.size(), (index + 1) * sizeof(SVertex));
        if (r.vertexBytes.size() >= (index + 1) * sizeof(SVertex))
            std::memcpy(&v, r.vertexBytes.data() + index * sizeof(SVertex), sizeof v);
        return v;
    }

    // Where the recorded matrix puts a point, in viewport pixels (origin top-left).
    qelmath::Vec2 ToPixels(const qelcore::SPipelineState& st, float x, float y, float z) const {
        // The point is a row vector, clip = p * mvp, then divided by w. NDC x -1..1 maps to
        // 0..width, and y is flipped so +1 is the top (pixel 0).
        qelmath::Mat4 m;
        std::memcpy(m.m, st.mvp, sizeof m.m);
        const float p[4] = {x, y, z, 1.0f};
        float clip[4] = {};
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) clip[c] += p[r] * m.m[r][c];
        float nx = clip[0] / clip[3], ny = clip[1] / clip[3];
        return {(nx + 1.0f) * 0.5f * render->GetScreenWidth(), (1.0f - ny) * 0.5f * render->GetScreenHeight()};
    }

    qelcore::CNullRenderDevice* dev = nullptr;
    std::unique_ptr<qelcore::CRenderSystem> render;
    qelcore::SDevInitParams params;
};

} // namespace rendertest
