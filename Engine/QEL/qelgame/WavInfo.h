// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Header facts of a RIFF/WAVE file: enough to know its format and length
// without decoding it (the silent backend's sound lengths, data checks).
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace qelgame {

struct SWavInfo {
    int formatTag = 0;         // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;    // bytes of sample data present in the file
    uint32_t dataOffset = 0;   // where the sample data starts
    double Seconds() const;
};

// False when the bytes are not a WAVE file with a usable fmt and data chunk.
bool ParseWavInfo(const unsigned char* bytes, size_t size, SWavInfo& out);
bool ReadWavInfo(const std::filesystem::path& file, SWavInfo& out);

} // namespace qelgame
