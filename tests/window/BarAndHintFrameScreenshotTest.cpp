// SPDX-License-Identifier: GPL-3.0-or-later
// The bars and the hint frame drawn by the OpenGL device on a real display (Xvfb in CI) from
// the shipped descriptions and art: every need bar's fill runs from its left end
// for its value's share of the bar, and the hint panel's nine frame pieces meet
// without seams. Kept as build/toolkit_bars_<percent>_<n>.png and
// build/toolkit_hint_frame.png. Without a display the tests skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Bar.h"
#include "BarRubber.h"
#include "GameDataWindow.h"
#include "HintRecord.h"
#include "KeptPicture.h"
#include "UniHint.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/ModelFile.h"
#include "qelgame/FontInfo.h"
#include "qelgame/StaticObject3D.h"

namespace {

class BarAndHintFrameScreenshot : public rwtest::CGameDataWindowTest {
protected:
    void SetUp() override { OpenGameData("bars and hint frame"); }
    void TearDown() override {
        bars.clear();
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        if (window.Get()) std::filesystem::current_path(oldCwd);
        window.Close();
    }
    // Every bar element of a shipped layout, loaded as its screen loads it.
    void LoadBars(const wchar_t* layout, std::initializer_list<const char*> elements) {
        docs.push_back(std::make_unique<qelxml::CXmlDocument>());
        ASSERT_TRUE(docs.back()->Load(layout)) << qelcore::WideToUtf8(layout);
        for (const char* name : elements) {
            TiXmlElement* e = qelxml::FirstChildElementExact(docs.back()->Root(), qelcore::Utf8ToWide(name));
            ASSERT_NE(e, nullptr) << name;
            std::unique_ptr<CBar> bar;
            if (std::string(name) == "DayTime") bar = std::make_unique<CBarRubber>(core.get());
            else
                bar = std::make_unique<CBar>(core.get());
            bar->LoadAndReset(e);
            ASSERT_NE(bar->m_fill, nullptr) << name;
            ASSERT_NE(bar->m_pruning, nullptr) << name;
            names.push_back(qelcore::WideToUtf8(layout) + " " + name);
            bars.push_back(std::move(bar));
        }
    }
    // Along the middle row of a bar's fill, measured from its left end and leaving out the
    // rounded ends (where the frame's rim shows): the filled pixels' first run (start,
    // length), and the filled pixels after it.
    static constexpr int kEnd = 3;
    struct SRun { int start = -1, length = 0, stray = 0, width = 0; };
    SRun MeasureFill(const CBar& bar) const {
        qelmath::Vec3 lo, hi;
        bar.m_fill->GetAABBox(lo, hi, 1);
        const int x0 = static_cast<int>(lo.x + 512.5f), x1 = static_cast<int>(hi.x + 512.5f);
        const int y = static_cast<int>(384.0f - (lo.z + hi.z) / 2.0f);
        SRun run;
        run.width = x1 - x0;
        bool inRun = false, ended = false;
        for (int x = x0 + kEnd; x < x1 - kEnd; ++x) {
            const Rgb c = At(x, y);
            // The mask and the frame are dark blue-grey; every fill colour is bright.
            const bool filled = c[0] + c[1] + c[2] > 250;
            if (filled && !inRun && !ended) {
                run.start = x - x0;
                inRun = true;
            }
            if (filled && inRun) ++run.length;
            if (!filled && inRun) {
                inRun = false;
                ended = true;
            }
            if (filled && ended) ++run.stray;
        }
        return run;
    }

    std::vector<std::unique_ptr<qelxml::CXmlDocument>> docs;
    std::vector<std::unique_ptr<CBar>> bars;
    std::vector<std::string> names;
};

// The map's HUD, the place screens' status bars, the night's bars and a place's job bar.
TEST_F(BarAndHintFrameScreenshot, EveryBarFillsFromItsLeftEndForItsShareOfTheBar) {
    LoadBars(L"Data\\Velmo\\XMLs\\Personage.xml", {"DayTime", "Happiness", "Fatigue", "Satiety"});
    LoadBars(L"Data\\Velmo\\XMLs\\NightCalculationsBars.xml", {"DayTime", "Happiness", "Fatigue", "Satiety"});
    LoadBars(L"Data\\Velmo\\XMLs\\PlaceInterface.xml", {"Bar"});
    ASSERT_FALSE(HasFatalFailure());
    for (int percent : {0, 25, 50, 75, 100}) {
        // Drawn a few at a time so that no two bars of one screen overlap.
        for (size_t first = 0; first < bars.size(); first += 4) {
            const size_t last = std::min(bars.size(), first + 4);
            for (size_t i = first; i < last; ++i) {
                bars[i]->SetProgress(bars[i]->m_maximum * static_cast<float>(percent) / 100.0f);
                bars[i]->Update(0.0f, nullptr, 0);
            }
            Shoot([&] {
                for (size_t i = first; i < last; ++i) bars[i]->Render();
            }, "toolkit_bars_" + std::to_string(percent) + "_" + std::to_string(first / 4) + ".png");
            for (size_t i = first; i < last; ++i) {
                SCOPED_TRACE(names[i] + " at " + std::to_string(percent) + " %");
                const SRun run = MeasureFill(*bars[i]);
                ASSERT_GT(run.width, 50);
                const int expected = run.width * percent / 100;
                EXPECT_EQ(run.stray, 0) << "a second filled piece";
                if (percent == 0) {
                    EXPECT_EQ(run.length, 0);
                    continue;
                }
                EXPECT_EQ(run.start, kEnd) << "the fill does not start at the left end";
                if (percent == 100) {
                    EXPECT_EQ(run.start + run.length, run.width - kEnd);
                } else {
                    EXPECT_NEAR(run.start + run.length, expected, 4);
                }
            }
        }
    }
}

// The panel's body, edges and corners are one colour: no piece shows where it overlaps another.
TEST_F(BarAndHintFrameScreenshot, TheHintPanelsNineTilesMeetWithoutSeams) {
    CUniHint hint(core.get());
    hint.Load();
    hint.Show(0);   // an empty frame: nothing drawn over the pieces
    hint.SetPosition(0.0f, 0.0f, 0);
    for (int i = 0; i < 10; ++i) hint.Update(0.1f);
    Shoot([&] { hint.Render(); }, "toolkit_hint_frame.png");
    // The frame: max width 300 by min height 24 around the centre, its pieces reaching 16
    // beyond; everything up to 12 inside that is the panel's body.
    const Rgb body = At(512, 384);
    ASSERT_GT(body[0] + body[1] + body[2], 20) << "no panel drawn";
    auto same = [&body](Rgb c) {
        return std::abs(c[0] - body[0]) <= 2 && std::abs(c[1] - body[1]) <= 2 && std::abs(c[2] - body[2]) <= 2;
    };
    EXPECT_GT(Share(-150.0f, -12.0f, 150.0f, 12.0f, same), 0.999f) << "the centre";
    EXPECT_GT(Share(-162.0f, 12.0f, 162.0f, 24.0f, same), 0.999f) << "the top edge and corners";
    EXPECT_GT(Share(-162.0f, -24.0f, 162.0f, -12.0f, same), 0.999f) << "the bottom edge and corners";
    EXPECT_GT(Share(-162.0f, -12.0f, -150.0f, 12.0f, same), 0.999f) << "the left edge";
    EXPECT_GT(Share(150.0f, -12.0f, 162.0f, 12.0f, same), 0.999f) << "the right edge";
}

} // namespace
