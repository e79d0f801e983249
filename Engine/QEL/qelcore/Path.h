#pragma once
// Paths as the game writes them ("Data\Velmo\XMLs\a.xml") resolve on Linux:
// '\' becomes '/', and a name that does not exist with its exact letter case
// is looked up ignoring case (an info line in the log says so).
#include <filesystem>
#include <string>

namespace qelcore {

// '\' -> '/', duplicate separators removed; relative stays relative.
std::filesystem::path NormalizePath(std::wstring_view path);
// The existing file or folder the path names, trying letter-case variants of
// each component; empty when none exists.
std::filesystem::path ResolvePath(std::wstring_view path);
bool PathExists(std::wstring_view path);
std::wstring ToWide(const std::filesystem::path& p);
std::filesystem::path FromWide(std::wstring_view p);
// Forget cached directory listings (after the game writes files).
void InvalidatePathCache();

// Writes the bytes to a temporary file beside the target, then renames it over
// the target, so a crash never leaves a half-written file.
bool WriteFileAtomic(const std::filesystem::path& target, const void* data, size_t size);

} // namespace qelcore
