// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Byte streams for the game's binary files. Writers fill memory (the file is
// then written in one atomic step); readers work on a whole file in memory and
// know how much is left, so a count read from a file can be checked against
// the bytes that could still hold its entries.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

static_assert(std::endian::native == std::endian::little, "binary files are little-endian");

class CBinaryWriter {
public:
    CBinaryWriter() = default;
    // A writer that fails once `limit` bytes are written (a full disk).
    explicit CBinaryWriter(size_t limit) : m_limit(limit) {}

    bool Bytes(const void* data, size_t size);
    bool U32(uint32_t v) { return Bytes(&v, 4); }
    bool I32(int32_t v) { return Bytes(&v, 4); }
    bool F32(float v) { return Bytes(&v, 4); }
    // A zero-padded UTF-16LE field of `bytes` bytes: at most bytes/2 - 1 characters.
    bool Text(const std::wstring& text, size_t bytes);

    const std::vector<uint8_t>& Data() const { return m_data; }
    bool Failed() const { return m_failed; }

private:
    std::vector<uint8_t> m_data;
    size_t m_limit = SIZE_MAX;
    bool m_failed = false;
};

class CBinaryReader {
public:
    CBinaryReader(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}
    explicit CBinaryReader(const std::vector<uint8_t>& data) : CBinaryReader(data.data(), data.size()) {}

    bool Bytes(void* out, size_t size);
    bool U32(uint32_t& v) { return Bytes(&v, 4); }
    bool I32(int32_t& v) { return Bytes(&v, 4); }
    bool F32(float& v) { return Bytes(&v, 4); }
    // The text up to its first zero unit, never past the field.
    bool Text(std::wstring& text, size_t bytes);
    // A count of entries of at least `minEntry` bytes each: false when the
    // rest of the data could not hold that many (a corrupt count).
    bool Count(uint32_t& count, size_t minEntry);

    size_t Remaining() const { return m_size - m_pos; }
    size_t Position() const { return m_pos; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Far above any profile, save or cache the game writes: a larger file is broken.
constexpr size_t kMaxWholeFileBytes = size_t{64} << 20;
// Reads the file whole; false (with an error row naming it when it is larger
// than maxBytes) when it cannot be read.
bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& out, size_t maxBytes = kMaxWholeFileBytes);
