// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the sound tests: WAV bytes, a scratch folder with a sound list,
// and a sound system over a silent backend on a manual clock.
#include "backend/headless/SilentSoundBackend.h"
#include "qelcore/Log.h"
#include "qelgame/GameSoundSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace soundtest {

// A PCM WAV file image; extraChunk adds an odd-sized LIST chunk before the data.
inline std::vector<unsigned char> MakeWav(int rate, int channels, int bits, double seconds,
                                          bool extraChunk = false, int declaredExtraBytes = 0) {
    std::vector<unsigned char> b;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint32_t v) { for (int i = 0; i < 2; ++i) b.push_back(uint8_t(v >> (8 * i))); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i])); };
    const uint32_t frame = uint32_t(channels * bits / 8);
    const uint32_t data = uint32_t(seconds * rate) * frame;
    tag("RIFF"); u32(0); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(uint32_t(channels)); u32(uint32_t(rate));
    u32(uint32_t(rate) * frame); u16(frame); u16(uint32_t(bits));
    if (extraChunk) { tag("LIST"); u32(3); b.push_back('a'); b.push_back('b'); b.push_back('c'); b.push_back(0); }
    tag("data"); u32(data + uint32_t(declaredExtraBytes));
    for (uint32_t i = 0; i < data; ++i) b.push_back(uint8_t((i * 37) & 0xFF));
    const uint32_t riff = uint32_t(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(riff >> (8 * i));
    return b;
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}
inline void WriteFile(const std::filesystem::path& p, const std::vector<unsigned char>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A fresh folder below the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        static int n = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("rw_sound_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() { std::error_code ec; std::filesystem::remove_all(m_path, ec); }
    const std::filesystem::path& Path() const { return m_path; }
    std::wstring File(const std::string& name) const { return (m_path / name).wstring(); }
private:
    std::filesystem::path m_path;
};

// Sound-log entries of a level whose text contains `part`.
inline int CountSoundLog(qelcore::LogLevel level, const std::wstring& part) {
    int n = 0;
    for (const auto& e : qelsound::GetSoundLogEntries())
        if (e.level == level && e.text.find(part) != std::wstring::npos) ++n;
    return n;
}

// The sound list every behaviour test uses: two music pieces (2 s), a one-shot
// click (0.1 s), a looped ambience (1 s), a sound whose loop the caller decides,
// a fixed-channel sound and one whose file is missing.
constexpr const char* kTestList = R"(<?xml version="1.0" encoding="UTF-8"?>
<Sounds>
  <Sound Name="Music_A" File="a.wav" Channel="1" Loop="1" Volume="0.5"/>
  <SOUND name="music_b" file="b.wav" channel="1" loop="1"/>
  <Sound Name="Click" File="click.wav" Channel="2" Loop="0" Volume="0.8"/>
  <Sound Name="Rain" File="rain.wav" Channel="0" Loop="1"/>
  <Sound Name="Free" File="click.wav" Channel="0"/>
  <Sound Name="Fixed" File="rain.wav" Channel="3" Loop="1"/>
  <Sound Name="Ghost" File="missing.wav" Channel="2"/>
</Sounds>
)";

class SilentSoundTest : public ::testing::Test {
protected:
    void SetUp() override { Make({}); }

    void Make(qelgame::SSilentOptions options, bool init = true) {
        WriteFile(m_dir.Path() / "a.wav", MakeWav(8000, 1, 16, 2.0));
        WriteFile(m_dir.Path() / "b.wav", MakeWav(8000, 1, 16, 2.0));
        WriteFile(m_dir.Path() / "click.wav", MakeWav(8000, 1, 16, 0.1));
        WriteFile(m_dir.Path() / "rain.wav", MakeWav(8000, 1, 16, 1.0));
        WriteFile(m_dir.Path() / "Sounds.xml", std::string(kTestList));
        auto backend = std::make_unique<qelgame::CSilentSoundBackend>(options);
        m_be = backend.get();
        m_be->UseManualClock();
        m_sys = std::make_unique<qelgame::CGameSoundSystem>(std::move(backend));
        if (init) {
            ASSERT_EQ(m_sys->Init(4), 0);
        }
        ASSERT_EQ(m_sys->LoadSoundList(m_dir.File("Sounds.xml")), 7);
    }

    void Advance(double seconds) {
        m_be->Advance(seconds);
        m_sys->Update(float(seconds));
    }
    // The last recorded call of that kind.
    qelgame::CSilentSoundBackend::SCall Last(const std::string& op) const {
        const auto& calls = m_be->Calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->op == op) return *it;
        ADD_FAILURE() << "no call " << op;
        return {};
    }

    ScratchFolder m_dir;
    qelgame::CSilentSoundBackend* m_be = nullptr;
    std::unique_ptr<qelgame::CGameSoundSystem> m_sys;
};

} // namespace soundtest
