// SPDX-License-Identifier: GPL-3.0-or-later
#include "ObjectsFixture.h"

namespace objtest {

namespace {
// Writes v big-endian, most significant byte first, as PNG fields need.
void Put32(std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (i * 8)) & 0xFF));
}
// The bitwise CRC-32 that PNG puts after each chunk; the mask from 0u - (c & 1) applies the
// polynomial only when the low bit is set.
uint32_t Crc32(const std::string& data) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}
void Chunk(std::string& png, const char* kind, const std::string& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    // The CRC covers the chunk type and data but not the length.
    std::string body = std::string(kind, 4) + data;
    png += body;
    Put32(png, Crc32(body));
}
// zlib stream of stored (uncompressed) deflate blocks.
std::string Stored(const std::string& raw) {
    // A fixed two-byte zlib header, then deflate blocks stored as is.
    std::string z("\x78\x01", 2);
    size_t pos = 0;
    // The do-while makes empty input still emit one final empty block.
    do {
        // A stored block holds at most 65535 bytes, so larger data is split.
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        // LEN is followed by its ones' complement, both little-endian.
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z += raw.substr(pos, n);
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    // The Adler-32 checksum of the uncompressed bytes closes the zlib stream.
    for (unsigned char ch : raw) { a = (a + ch) % 65521; b = (b + a) % 65521; }
    Put32(z, (b << 16) | a);
    return z;
}
} // namespace

std::string SolidPng(int w, int h, uint32_t rgba) {
    std::string raw;
    for (int y = 0; y < h; ++y) {
        // Each PNG row starts with a filter byte before its pixels.
        raw.push_back(0);
        // Four bytes a pixel, written big-endian from rgba.
        for (int x = 0; x < w; ++x) Put32(raw, rgba);
    }
    std::string header;
    Put32(header, static_cast<uint32_t>(w));
    Put32(header, static_cast<uint32_t>(h));
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Stored(raw));
    // IEND carries no data, only its length, type and CRC.
    Chunk(png, "IEND", "");
    return png;
}

} // namespace objtest
