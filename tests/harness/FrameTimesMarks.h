// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a frame-times file (QEL_FRAME_TIMES) back: the frames presented
// between two of the input script's marks.
#include <filesystem>
#include <fstream>
#include <string>

namespace rwtest {

// The frame lines between "mark <from>" and "mark <to>"; -1 when either mark is missing.
inline int FramesPresentedBetweenMarks(const std::filesystem::path& file, const std::string& from,
                                       const std::string& to) {
    std::ifstream in(file);
    std::string line;
    int frames = -1;
    while (std::getline(in, line)) {
        if (line == "mark " + from) frames = 0;
        else if (line == "mark " + to) return frames;
        else if (frames >= 0 && !line.empty() && line[0] != '#' && line.rfind("mark ", 0) != 0) ++frames;
    }
    return -1;
}

} // namespace rwtest
