// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of each presented frame of a run, for the frame benchmark
// (QEL_FRAME_TIMES=<file>, docs/engine.md): from one present to the next,
// the CPU time the whole process (the rasteriser's threads too) spent in it,
// which a busy machine stretches less than the wall time, the frame's draw
// calls (all, and those blended over what is below), the pixels they cover
// (overdraw counted) and how many of them cover the whole picture,
// and labelled marks between the frames (the input script's mark lines).
// Storage is reserved when the log opens, so a frame records without
// allocating; the file is written atomically when the run ends.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qelcore {

class CFrameTimeLog {
public:
    using Clock = std::chrono::steady_clock;

    struct SFrame {
        uint32_t us = 0;       // since the present before; 0 for the first frame
        uint32_t cpuUs = 0;    // CPU time of the process's threads over the same span
        uint32_t draws = 0;
        uint32_t blended = 0;
        uint32_t pixels = 0;     // covered by the draws, each counted
        uint32_t fullWindow = 0; // draws covering at least kFullWindow of the picture
    };
    struct SMark {
        size_t before = 0;     // the index of the first frame after the mark
        std::string label;
    };

    // Starts recording into a file written by Write; frames past the capacity are dropped.
    void Open(const std::filesystem::path& file, size_t capacity = size_t(1) << 20);
    bool IsOpen() const { return !m_file.empty(); }

    // A draw's share of the picture that counts it as a full-window layer.
    static constexpr double kFullWindow = 0.95;

    void CountDraw(bool blended) {
        ++m_draws;
        if (blended) ++m_blended;
    }
    // The pixels a draw covers, of a picture of viewPixels.
    void CountCover(double pixels, double viewPixels) {
        m_pixels += pixels;
        if (viewPixels > 0 && pixels >= kFullWindow * viewPixels) ++m_fullWindow;
    }
    // A frame was presented at that time, the process having used that much CPU time so far.
    void Present(Clock::time_point now, std::chrono::microseconds processCpu);
    // The process's CPU time (all its threads) so far.
    static std::chrono::microseconds ProcessCpuTime();
    void Mark(const std::string& label);

    const std::vector<SFrame>& Frames() const { return m_frames; }
    const std::vector<SMark>& Marks() const { return m_marks; }
    // One "mark <label>" line per mark and one "<us> <cpu us> <draws> <blended> <pixels> <full-window>" line
    // per frame, in order.
    std::string Text() const;
    // Writes the file (atomically) and closes the log; false when it cannot be written.
    bool Write();

private:
    std::filesystem::path m_file;
    std::vector<SFrame> m_frames;
    std::vector<SMark> m_marks;
    Clock::time_point m_last{};
    std::chrono::microseconds m_lastCpu{};
    bool m_started = false;
    uint32_t m_draws = 0;
    uint32_t m_blended = 0;
    double m_pixels = 0.0;
    uint32_t m_fullWindow = 0;
};

} // namespace qelcore
