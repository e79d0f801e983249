// SPDX-License-Identifier: GPL-3.0-or-later
// The career card's tick drawn by the OpenGL device: its mask hides it at the
// start of the wipe and uncovers it from the left over the second, until the
// whole tick shows. The pictures are kept as build/wipe_mark_<percent>.png.
#include <string>

#include "InterfaceShot.h"
#include "WipeMark.h"
#include "qelcore/Path.h"
#include "qelfile/FileSystem.h"

namespace {

class WipeMarkRender : public rwtest::CInterfaceShotTest {
protected:
    void SetUp() override {
        OpenInterface("wipe mark");
        if (IsSkipped() || HasFatalFailure()) return;
        const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(std::filesystem::path(RW_SOURCE_DIR) / "Data/Models"), kinds);
    }
    // The share of the tick's half (left or right of its middle) that shows its green.
    float Green(float left, float right) const { return Share(left, -15.0f, right, 15.0f, TickGreen); }
    static bool TickGreen(Rgb c) { return c[1] > 120 && c[1] > c[0] + 50 && c[1] > c[2] + 40; }
};

TEST_F(WipeMarkRender, TheTickIsRevealedFromTheLeftOverOneSecond) {
    CWipeMark tick(core.get());
    tick.Load(L"Vm_soc_menu_01.QELM", L"konvert_galka", L"konvert_galka_alfa");
    ASSERT_NE(tick.Picture(), nullptr);
    ASSERT_NE(tick.Mask(), nullptr);
    tick.SetTravel(48.0f);
    tick.SetMaskOffset(-96.0f);
    // The envelope's place: the tick's mesh hangs 136 below it, so the tick shows at the middle.
    tick.SetPosition(0.0f, 201.0f, 136.0f);
    tick.Start();
    float left[5] = {}, right[5] = {};
    for (int step = 0; step < 5; ++step) {
        if (step > 0) tick.Update(0.25f);
        const std::wstring file = L"wipe_mark_" + std::to_wstring(step * 25) + L".png";
        Shoot([&] { tick.Render(); }, file.c_str());
        left[step] = Green(-17.0f, 0.0f);
        right[step] = Green(0.0f, 17.0f);
    }
    EXPECT_EQ(left[0] + right[0], 0.0f) << "hidden at the start";
    EXPECT_GT(left[4], 0.1f);
    EXPECT_GT(right[4], 0.1f);
    for (int step = 1; step < 5; ++step) EXPECT_GE(left[step] + right[step], left[step - 1] + right[step - 1]) << step;
    EXPECT_GT(left[2], 0.5f * left[4]) << "half way the left half shows";
    EXPECT_LT(right[2], 0.5f * right[4]) << "half way the right half is still covered";
    EXPECT_GT(left[3] + right[3], left[1] + right[1]);
}

} // namespace
