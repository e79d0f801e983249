// SPDX-License-Identifier: GPL-3.0-or-later
// The colour step of a new character played on the real program: the card on
// the stand when she leaves the window is the colours she is saved with, the
// first card as much as one taken after it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "PlayRun.h"

namespace {

// Ann, a woman (the four-swatch cards), through the gender window and the body
// chooser to the colour window; `takes` more cards onto the stand; OK to the
// city map, then the escape menu's exit, which saves her, and the menu's exit.
std::string ColourCardsScript(int takes) {
    std::string s = "1 wait-log Game state 16 -> 8.\n"
                    "+40 text Ann\n"
                    "+2 click BOk\n"
                    "+0 wait-log Ann user was created!\n"
                    "+40 click BPlay\n"
                    "+60 click BFemale\n"
                    "+60 click BOk\n"
                    "+0 wait-control BGetPreset\n"
                    "+30 mouse 1 1\n";
    for (int i = 0; i < takes; ++i) s += "+1 click BGetPreset\n+60 mouse 1 1\n";
    s += "+1 click BOk\n"
         "+90 click BOk\n"      // the tutorial's first hint on the map
         "+30 click BMenu\n"
         "+40 click BExit\n"
         "+90 click BExit\n";
    return s;
}

// The presets file's colours as a woman's body takes them: the file lists skin,
// lips, eyes, hair; the body holds skin, eyes, lips, hair.
std::vector<std::array<float, 16>> PresetBodies(const std::string& xml) {
    std::vector<std::array<float, 16>> bodies;
    size_t at = 0;
    while ((at = xml.find("<Preset>", at)) != std::string::npos) {
        std::array<float, 16> file{};
        for (int c = 0; c < 4; ++c) {
            at = xml.find("<C ", at);
            int r = 0, g = 0, b = 0;
            std::sscanf(xml.c_str() + at, "<C R=\"%d\" G=\"%d\" B=\"%d\"", &r, &g, &b);
            file[static_cast<size_t>(4 * c)] = static_cast<float>(r) / 255.0f;
            file[static_cast<size_t>(4 * c + 1)] = static_cast<float>(g) / 255.0f;
            file[static_cast<size_t>(4 * c + 2)] = static_cast<float>(b) / 255.0f;
            file[static_cast<size_t>(4 * c + 3)] = 1.0f;
            ++at;
        }
        std::array<float, 16> body{};
        const int fromFile[4] = {0, 2, 1, 3};
        for (int part = 0; part < 4; ++part)
            for (int k = 0; k < 4; ++k)
                body[static_cast<size_t>(4 * part + k)] = file[static_cast<size_t>(4 * fromFile[part] + k)];
        bodies.push_back(body);
    }
    return bodies;
}

// The preset whose colours the body holds, -1 for none.
int MatchingPreset(const std::vector<std::array<float, 16>>& presets, const std::array<float, 16>& body) {
    for (size_t p = 0; p < presets.size(); ++p) {
        bool same = true;
        for (size_t i = 0; i < 16; ++i) same = same && std::fabs(presets[p][i] - body[i]) < 1e-4f;
        if (same) return static_cast<int>(p);
    }
    return -1;
}

std::string Describe(const std::array<float, 16>& body) {
    std::ostringstream out;
    for (float v : body) out << v << ' ';
    return out.str();
}

TEST(ColourCards, TheCardOnTheStandIsTheColoursSheIsSavedWith) {
    rwtest::CPlayRun reader;
    const auto presets = PresetBodies(reader.ReadFile("Data/Velmo/XMLs/ColorPresets/ColorBody.xml"));
    ASSERT_GE(presets.size(), 2u);
    int firstCard = -1;
    for (int takes : {0, 1}) {
        SCOPED_TRACE(takes);
        rwtest::CPlayRun run;
        ASSERT_EQ(run.Run(ColourCardsScript(takes)), 0) << run.Describe();
        ASSERT_TRUE(run.Exists("VelmoSaves/Ann.vlm")) << run.Describe();
        const std::string save = run.ReadFile("VelmoSaves/Ann.vlm");
        ASSERT_GE(save.size(), 0x244u + 64u);
        std::array<float, 16> body{};
        std::memcpy(body.data(), save.data() + 0x244, sizeof body);
        const int preset = MatchingPreset(presets, body);
        EXPECT_GE(preset, 0) << "her colours are no card's: " << Describe(body);
        if (takes == 0) firstCard = preset;
        else EXPECT_NE(preset, firstCard) << "the card taken after the first gives her its own";
    }
}

} // namespace
