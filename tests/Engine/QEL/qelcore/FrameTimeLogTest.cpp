// SPDX-License-Identifier: GPL-3.0-or-later
// The frame times of a run: intervals between presents, draws per frame, marks,
// and the file the render system writes at the end of a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include "RecordingWindowEvents.h"
#include "RenderFixture.h"
#include "qelcore/D3DStateTable.h"
#include "qelcore/FrameTimeLog.h"
#include "qelcore/InputScript.h"
#include "qelcore/InputScriptPlayer.h"
#include "qelcore/VertexBuffer.h"

using namespace qelcore;
using namespace std::chrono_literals;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path TempFile(const char* name) {
    return std::filesystem::temp_directory_path() / ("rw_frames_" + std::to_string(::getpid()) + "_" + name);
}

TEST(FrameTimeLog, IntervalsDrawsAndMarksInFrameOrder) {
    CFrameTimeLog log;
    log.Open(TempFile("unused.txt"));
    const auto t0 = CFrameTimeLog::Clock::time_point{} + 5s;
    log.Mark("start");
    log.CountDraw(false);
    log.Present(t0, 100ms);             // the first frame has no frame before it
    log.CountDraw(true);
    log.CountCover(99.6, 1000.0);       // rounded in the record
    log.CountDraw(false);
    log.CountCover(950.0, 1000.0);      // a full-window layer
    log.CountDraw(true);
    log.CountCover(949.0, 1000.0);      // nearly, not quite
    log.Mark("menu");
    log.Mark("again");
    log.Present(t0 + 16667us, 100ms + 30ms);
    log.Present(t0 + 16667us + 40ms, 100ms + 30ms + 1500us);   // a frame without draws
    log.Mark("end");

    struct SRow { uint32_t us, cpuUs, draws, blended, pixels, fullWindow; };
    // CPU time may exceed the wall time: the rasteriser's threads work side by side.
    const SRow expected[] = {{0, 0, 1, 0, 0, 0}, {16667, 30000, 3, 2, 1999, 1}, {40000, 1500, 0, 0, 0, 0}};
    ASSERT_EQ(log.Frames().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(log.Frames()[i].us, expected[i].us) << i;
        EXPECT_EQ(log.Frames()[i].cpuUs, expected[i].cpuUs) << i;
        EXPECT_EQ(log.Frames()[i].draws, expected[i].draws) << i;
        EXPECT_EQ(log.Frames()[i].blended, expected[i].blended) << i;
        EXPECT_EQ(log.Frames()[i].pixels, expected[i].pixels) << i;
        EXPECT_EQ(log.Frames()[i].fullWindow, expected[i].fullWindow) << i;
    }
    const std::string text = log.Text();
    ASSERT_EQ(text[0], '#');
    EXPECT_EQ(text.substr(text.find('\n') + 1), "mark start\n0 0 1 0 0 0\nmark menu\nmark again\n16667 30000 3 2 1999 1\n40000 1500 0 0 0 0\n"
                                                "mark end\n");
}

TEST(FrameTimeLog, ClosedRecordsNothingAndAFullLogDropsLaterFrames) {
    CFrameTimeLog closed;
    closed.CountDraw(true);
    closed.Present(CFrameTimeLog::Clock::now(), {});
    closed.Mark("x");
    EXPECT_TRUE(closed.Frames().empty());
    EXPECT_TRUE(closed.Marks().empty());
    EXPECT_FALSE(closed.Write());

    CFrameTimeLog full;
    full.Open(TempFile("unused.txt"), 2);
    const auto t0 = CFrameTimeLog::Clock::now();
    for (int i = 0; i < 5; ++i) full.Present(t0 + i * 1ms, i * 2ms);
    ASSERT_EQ(full.Frames().size(), 2u);
    EXPECT_EQ(full.Frames()[1].us, 1000u);
    EXPECT_EQ(full.Frames()[1].cpuUs, 2000u);
}

// The render system opens the log from QEL_FRAME_TIMES, counts the draws between
// presents and writes the file when the run's screenshots are finished.
class FrameTimesRenderTest : public rendertest::NullRenderTest {
protected:
    void SetUp() override {
        m_file = TempFile("render.txt");
        std::filesystem::remove(m_file);
        CScopedEnv env("QEL_FRAME_TIMES", m_file.string());
        NullRenderTest::SetUp();
    }
    void TearDown() override { std::filesystem::remove(m_file); }
    // A quad of w x h pixels at (x, y), in the 2D mode's pixels.
    void DrawQuad(bool blended, float x = 0, float y = 0, float w = 10, float h = 10, uint32_t color = 0xFFFFFFFFu) {
        const SVertex quad[4] = {{x, y, 0, color, 0, 0}, {x + w, y, 0, color, 1, 0},
                                 {x, y + h, 0, color, 0, 1}, {x + w, y + h, 0, color, 1, 1}};
        render->Begin2D();
        render->SetZEnable(false);   // a draw writing depth is drawn even when clear
        render->SetRenderState(RS_ALPHABLENDENABLE, blended ? 1 : 0);
        render->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
        render->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
        render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
        ASSERT_EQ(render->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad, 24), 0);
        render->End2D();
    }
    std::filesystem::path m_file;
};

TEST_F(FrameTimesRenderTest, EachPresentedFrameIsWrittenWithItsDrawsWhenTheRunEnds) {
    ASSERT_TRUE(render->GetFrameTimes().IsOpen());
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_EQ(render->Begin(), 0);
        for (int i = 0; i < frame; ++i) DrawQuad(true);
        DrawQuad(false);
        if (frame == 2) {
            DrawQuad(true, -20, -20, 2000, 2000);        // the whole picture, the rest clipped away
            DrawQuad(true, 0, 0, 10, 10, 0x00FFFFFFu);   // clear: not drawn, no pixels
            DrawQuad(true, 1019, 763, 10, 10);           // a corner in view: 5 x 5
        }
        if (frame == 1) render->GetFrameTimes().Mark("second");
        ASSERT_EQ(render->End(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(m_file));   // written once, at the end
    EXPECT_EQ(render->FinishScreenshots(), 0);
    std::istringstream text(ReadAll(m_file));
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(text, line))
        if (line.empty() || line[0] != '#') rows.push_back(line);
    ASSERT_EQ(rows.size(), 4u) << ReadAll(m_file);
    // The mark made while the second frame was drawn labels that frame.
    EXPECT_EQ(rows[0], "0 0 1 0 100 0");
    EXPECT_EQ(rows[1], "mark second");
    auto draws = [](const std::string& row) { return row.substr(row.find(' ', row.find(' ') + 1)); };
    EXPECT_EQ(draws(rows[2]), " 2 1 200 0");
    EXPECT_EQ(draws(rows[3]), " 6 5 " + std::to_string(300 + 1024 * 768 + 25) + " 1");
    EXPECT_EQ(render->GetFrameTimes().IsOpen(), false);
}

// While the record is open, a buffer is still written in place, as the game writes it
// unrecorded; the record takes the bytes written from the mapping into the buffer's copy,
// whose positions it reads.
TEST_F(FrameTimesRenderTest, ABufferWrittenInPlaceIsCountedFromTheBytesWritten) {
    CVertexBuffer vb;
    ASSERT_EQ(render->CreateVertexBuffer(4 * sizeof(SVertex), sizeof(SVertex), 0, 322, 1, vb), 0);
    auto* written = static_cast<SVertex*>(vb.LockInPlace(4 * sizeof(SVertex)));
    ASSERT_NE(written, nullptr);
    EXPECT_NE(static_cast<void*>(written), static_cast<const void*>(vb.Data().data())) << "the device's memory";
    const SVertex quad[4] = {{0, 0, 0, ~0u, 0, 0}, {20, 0, 0, ~0u, 1, 0}, {0, 30, 0, ~0u, 0, 1}, {20, 30, 0, ~0u, 1, 1}};
    std::copy(std::begin(quad), std::end(quad), written);
    vb.Unlock(sizeof quad);
    EXPECT_EQ(dev->BufferUploadCount(), 1) << "the bytes written in place, once";
    ASSERT_EQ(render->Begin(), 0);
    render->Begin2D();
    render->SetZEnable(false);
    render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
    render->SetVertexBuffer(0, &vb, 0);
    ASSERT_EQ(render->DrawPrimitive(PT_TRIANGLESTRIP, 0, 2), 0);
    render->End2D();
    ASSERT_EQ(render->End(), 0);
    ASSERT_EQ(render->GetFrameTimes().Frames().size(), 1u);
    EXPECT_EQ(render->GetFrameTimes().Frames()[0].pixels, 600u);
}

// A script's mark line reaches the host in the pump it is due.
TEST(FrameTimeLog, AScriptMarkLineLabelsTheFramesFromItsPump) {
    class CHost : public IInputScriptHost {
    public:
        void DeliverEvent(const SWindowEvent&) override {}
        const SDrawnControl* FindDrawnControl(const std::wstring&) override { return nullptr; }
        bool RequestScreenshot(const std::wstring&) override { return true; }
        void MarkFrameTimes(const std::wstring& label) override { marks.emplace_back(pump, label); }
        long pump = 0;
        std::vector<std::pair<long, std::wstring>> marks;
    };
    auto script = std::make_unique<CInputScript>();
    std::string error;
    ASSERT_TRUE(script->Parse("3 mark menu\n+2 mark map_day\n", &error)) << error;
    ASSERT_EQ(script->Lines().size(), 2u);
    EXPECT_EQ(script->Lines()[0].kind, SScriptLine::EKind::Mark);
    CInputScriptPlayer player(std::move(script));
    CHost host;
    for (host.pump = 1; host.pump <= 6; ++host.pump) player.Play(host.pump, host);
    const std::vector<std::pair<long, std::wstring>> expected = {{3, L"menu"}, {5, L"map_day"}};
    EXPECT_EQ(host.marks, expected);
    EXPECT_EQ(player.Finish(), 0);
}

} // namespace
