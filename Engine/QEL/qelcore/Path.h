// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths as the game writes them ("Data\Velmo\XMLs\a.xml") resolve on Linux:
// '\' becomes '/', and a name that does not exist with its exact letter case
// is looked up ignoring case (an info line in the log says so).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace qelcore {

// '\' -> '/', duplicate separators removed; relative stays relative.
std::filesystem::path NormalizePath(std::wstring_view path);
// The existing file or folder the path names, trying letter-case variants of
// each component; empty when none exists.
std::filesystem::path ResolvePath(std::wstring_view path);
std::wstring ToWide(const std::filesystem::path& p);
std::filesystem::path FromWide(std::wstring_view p);
// True when file, taken lexically ("..", "." and repeated separators
// folded), names something below folder; false for anything that climbs out,
// an absolute file under a relative folder, or the folder itself.
bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& file);
// Reads a whole file with one open and no stat (a folder fails at its first
// read); out stays as it was unless it is Read. Reading stops once more than
// maxBytes arrived, so a caller with a cap sees a file beyond it.
enum class EReadFile { Read, Missing, Unopenable, Unreadable };
EReadFile ReadFileBytes(const std::filesystem::path& file, std::string& out, size_t maxBytes = SIZE_MAX);
bool ReadWholeFile(const std::filesystem::path& file, std::string& out);
// Forget cached directory listings (after the game writes files).
void InvalidatePathCache();

// Moves from to the first free one of to, <stem>.2<ext>, <stem>.3<ext>, ...
// (to "a/Bob.bad": "a/Bob.bad", "a/Bob.2.bad"), never over an existing entry,
// so that a file kept aside before is never lost. The path it became; empty
// with ec set when the move failed or no name was free.
std::filesystem::path MoveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to,
                                     std::error_code& ec);

// How far a write must reach the disk before WriteFileAtomic returns.
enum class EWriteSync {
    Durable,   // the data, then the folder after the rename: a power loss keeps old or new
    Cache,     // no syncs: files that can be rebuilt (timing caches)
};

// Writes the bytes to a temporary file beside the target (<target>.tmp<pid>),
// then renames it over the target, so a crash never leaves a half-written file.
// Leftover temporaries of dead processes in the folder are removed on the
// folder's first write of a run. A failure is logged as an error naming the
// file and the reason.
bool WriteFileAtomic(const std::filesystem::path& target, const void* data, size_t size,
                     EWriteSync sync = EWriteSync::Durable);

// Why the last write into that folder failed ("No space left on device",
// "Read-only file system"); empty when it succeeded or none was made. For a
// message that must be useful where the log on the same disk could not be written.
std::wstring LastWriteFailureIn(const std::filesystem::path& folder);

// True for a file name ending in ".tmp" and digits, as a write that was
// killed leaves it; the digits are the writer's process id.
bool IsStaleTemporary(const std::string& fileName);

} // namespace qelcore
