// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry point per loader, each feeding a byte string through the game's
// own code as a file of that kind would be. libFuzzer drives them
// (scripts/fuzz); the regression replay test runs the kept inputs through the
// same functions in the normal build.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qelgame { class CGameCore; }

namespace rwfuzz {

using FFuzzTarget = int (*)(const uint8_t* data, size_t size);

struct SFuzzTarget {
    const char* name;   // also the folder of its regressions and seeds
    FFuzzTarget run;
};

int FuzzSave(const uint8_t* data, size_t size);
int FuzzProfile(const uint8_t* data, size_t size);
int FuzzNamedValues(const uint8_t* data, size_t size);
int FuzzIni(const uint8_t* data, size_t size);
int FuzzXml(const uint8_t* data, size_t size);
int FuzzModel(const uint8_t* data, size_t size);
int FuzzEffect(const uint8_t* data, size_t size);
int FuzzVertexAnim(const uint8_t* data, size_t size);
int FuzzAnim(const uint8_t* data, size_t size);
int FuzzProgressInfo(const uint8_t* data, size_t size);
int FuzzCityMap(const uint8_t* data, size_t size);
int FuzzFont(const uint8_t* data, size_t size);

inline constexpr SFuzzTarget kFuzzTargets[] = {
    {"save", FuzzSave},           {"profile", FuzzProfile},       {"named_values", FuzzNamedValues},
    {"ini", FuzzIni},             {"xml", FuzzXml},               {"model", FuzzModel},
    {"effect", FuzzEffect},       {"vertex_anim", FuzzVertexAnim}, {"anim", FuzzAnim},
    {"progress_info", FuzzProgressInfo}, {"city_map", FuzzCityMap}, {"font", FuzzFont},
};

// A scratch folder of this process (under /dev/shm when there is one), made once.
const std::string& ScratchFolder();
// Writes the bytes to ScratchFolder()/relative and returns the full path, wide.
std::wstring WriteScratch(const std::string& relative, std::string_view bytes);
// The shipped data of the source tree.
std::string SourcePath(const std::string& relative);
// A headless engine core with the shipped render settings and the
// Data folders on its search paths, made once.
qelgame::CGameCore* HeadlessCore();
// Ends the process as a crash would: a harness found its own invariant broken.
[[noreturn]] void Broken(const char* what);

} // namespace rwfuzz
