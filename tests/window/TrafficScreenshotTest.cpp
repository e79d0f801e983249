// SPDX-License-Identifier: GPL-3.0-or-later
// The map's traffic frames drawn by the OpenGL device on a real display (Xvfb
// in CI): a car in four headings shows its headlights on the side it faces,
// and the other vehicles show. The picture is kept in the build folder as
// traffic_frames.png.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "InterfaceShot.h"
#include "SimpleFrameAnim.h"

namespace {

class TrafficScreenshot : public rwtest::CInterfaceShotTest {
protected:
    void SetUp() override {
        OpenInterface("traffic");
        if (IsSkipped() || HasFatalFailure()) return;
        const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(std::filesystem::path(RW_SOURCE_DIR) / "Data/Models"), kinds);
    }
    // A frame animation of the shipped data showing `frame` at (x, z), `scale` times its size.
    CSimpleFrameAnim& Place(const wchar_t* file, int frame, float x, float z, float scale) {
        auto anim = std::make_unique<CSimpleFrameAnim>(core.get());
        EXPECT_TRUE(anim->LoadFromXml(
            qelcore::ToWide(std::filesystem::path(RW_SOURCE_DIR) / "Data/Velmo/XMLs/FrameAnimations" / file)));
        anim->m_frameIndex = frame;
        anim->SetScale(qelmath::Vec3(scale, 1, scale));
        anim->SetPosition3D(qelmath::Vec3(x, 200, z));
        anims.push_back(std::move(anim));
        return *anims.back();
    }
    static bool Headlight(Rgb c) { return c[0] > 200 && c[1] > 180 && c[2] > 90 && c[2] < 200; }
    std::vector<std::unique_ptr<CSimpleFrameAnim>> anims;
};

TEST_F(TrafficScreenshot, EachHeadingFrameFacesItsWay) {
    // Frames 0, 16, 32 and 48 of 64: right, up, left and down on the screen.
    const float xs[] = {-330, -110, 110, 330};
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Place(L"Car_01.xml", i * 16, xs[i], 150, 5.0f).FrameCount(), 64);
    Place(L"Bus.xml", 8, -330, -150, 3.0f);
    Place(L"Kamaz.xml", 56, -110, -150, 3.0f);
    Place(L"FlyingAirPlane.xml", 40, 110, -150, 2.0f);
    Place(L"Liner.xml", 82, 330, -150, 1.0f);
    Shoot([&] { for (auto& a : anims) a->Render(); }, L"traffic_frames.png");

    // The headlights are at the car's front corners: only the end it faces shows them
    // (the up and down ends are flattened by the slant).
    struct SEnd { float left, bottom, right, top; };
    const SEnd ends[] = {{35, -25, 75, 25}, {-30, 20, 30, 50}, {-75, -25, -35, 25}, {-30, -50, 30, -20}};
    for (int i = 0; i < 4; ++i) {
        for (int end = 0; end < 4; ++end) {
            const SEnd& e = ends[end];
            const float lit = Share(xs[i] + e.left, 150 + e.bottom, xs[i] + e.right, 150 + e.top, Headlight);
            if (end == i) EXPECT_GT(lit, 0.01f) << "frame " << i * 16 << " lights ahead";
            else EXPECT_EQ(lit, 0.0f) << "frame " << i * 16 << " end " << end;
        }
    }
    for (const float x : xs) EXPECT_GT(Share(x - 40, -170, x + 40, -130, NotBlack), 0.2f) << "vehicle at " << x;
}

} // namespace
