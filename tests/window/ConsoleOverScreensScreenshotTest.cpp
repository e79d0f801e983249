// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics console opened with the grave key over screens other than the
// map, under the real backend: the screen behind is dimmed to about half where
// no console stands, and the console's own panel is drawn behind its lines.
// The pictures are kept in the build folder as console_<screen>_{before,after}.png.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "KeptPicture.h"
#include "KeptPlayer.h"
#include "PlayRun.h"
#include "qelcore/TextureLoader.h"
#include "../play/PacebookScript.h"

namespace {

// The picture's pixel brightness (0..255) at an interface point (x right, z up, origin at the
// centre), in the picture's largest centred 4:3 view, where the interface is drawn.
float PixelAt(const qelcore::SImageRGBA& image, int x, int z) {
    const bool bars = image.width * 3 > image.height * 4;
    const double viewW = bars ? image.height * 4.0 / 3.0 : image.width;
    const double viewH = bars ? image.height : image.width * 3.0 / 4.0;
    const double x0 = (image.width - viewW) / 2.0, y0 = (image.height - viewH) / 2.0;
    const auto px = static_cast<size_t>(x0 + (x + 512) * viewW / 1024.0);
    const auto py = static_cast<size_t>(y0 + (384 - z) * viewH / 768.0);
    const size_t at = (py * static_cast<size_t>(image.width) + px) * 4;
    return static_cast<float>((image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2]) / 3.0);
}

// The mean brightness of an interface rectangle.
float Brightness(const qelcore::SImageRGBA& image, int left, int bottom, int right, int top) {
    double sum = 0;
    long n = 0;
    for (int z = bottom; z < top; z += 2)
        for (int x = left; x < right; x += 2, ++n) sum += PixelAt(image, x, z);
    return n ? static_cast<float>(sum / static_cast<double>(n)) : 0.0f;
}

// How far, pixel by pixel, the rectangle of `is` lies from `was` dimmed to half.
float FromHalf(const qelcore::SImageRGBA& was, const qelcore::SImageRGBA& is, int left, int bottom, int right, int top) {
    double sum = 0;
    long n = 0;
    for (int z = bottom; z < top; z += 2)
        for (int x = left; x < right; x += 2, ++n) sum += std::abs(PixelAt(is, x, z) - 0.5f * PixelAt(was, x, z));
    return n ? static_cast<float>(sum / static_cast<double>(n)) : 0.0f;
}

struct SScreen {
    const char* name;
    const char* reach;   // the lines that bring the screen up, after the menu's state is entered
};

const SScreen kScreens[] = {
    {"menu", "+60 mouse 1 1\n"},
    {"network", "+40 click BPlay\n+0 wait-control BMenu\n+30 wait-control QuestText\n+5 click BOk\n"
                "+0 wait-control BMenu\n+30 click BPacebook\n+0 wait-control BMenuFriends\n+30 mouse 1 1\n"},
};

TEST(ConsoleOverScreens, TheScreenBehindIsDimmedAndThePanelDrawn) {
    for (const SScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        rwtest::CPlayRun run;
        run.InstallCheatConfig();
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
        const std::string before = std::string("console_") + screen.name + "_before.png";
        const std::string after = std::string("console_") + screen.name + "_after.png";
        const std::string script = std::string("1 wait-log Game state 16 -> 8.\n") + screen.reach + "+1 screenshot " +
                                   before + "\n+1 key tap GRAVE\n+40 screenshot " + after + "\n+2 signal TERM\n";
        rwtest::SPlayOptions options;
        options.headless = false;
        options.fixedDt = "0.05";
        ASSERT_EQ(run.Run(script, options), 0) << run.Describe();
        qelcore::SImageRGBA was, is;
        ASSERT_TRUE(qelcore::LoadImageFile(run.Folder() / before, was));
        ASSERT_TRUE(qelcore::LoadImageFile(run.Folder() / after, is));
        for (const std::string& shot : {before, after}) {
            std::error_code ec;
            std::filesystem::copy_file(run.Folder() / shot, rwtest::KeptPicture(shot),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        ASSERT_EQ(was.width, is.width);
        ASSERT_GT(was.width, 0);
        // Right of the console, clear of its panel (x -340 .. -20) and its lines: half as bright.
        const float right = Brightness(was, 60, -360, 500, 360);
        ASSERT_GT(right, 20.0f) << "a screen to dim";
        EXPECT_NEAR(Brightness(is, 60, -360, 500, 360) / right, 0.5f, 0.12f);
        // The panel above the lines: the window's own picture, not the dimmed screen.
        EXPECT_GT(FromHalf(was, is, -330, 270, -30, 380), 3.0f * FromHalf(was, is, 60, -360, 500, 360));
    }
}

} // namespace
