// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tenth of a second of silence as a 16-bit mono 22050 Hz WAV file: the sound
// every test sound list can point at.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace rwtest {

inline void WriteSilentWav(const std::filesystem::path& file) {
    const uint32_t samples = 2205, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v)); out.put(static_cast<char>(v >> 8)); };
    out << "RIFF"; u32(36 + dataBytes); out << "WAVE";
    out << "fmt "; u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    out << "data"; u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

} // namespace rwtest
