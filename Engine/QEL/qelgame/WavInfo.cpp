// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/WavInfo.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace qelgame {
namespace {
// Little-endian. p[3] is widened to uint32_t before the shift so its high bit is not shifted
// through a signed int.
uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
} // namespace

double SWavInfo::Seconds() const {
    // Bits per sample round up to whole bytes, so 16-bit stereo gives 4. The division drops any
    // partial frame: 176400 bytes at 44100 Hz with 4-byte frames gives 1.0 s.
    const int frameBytes = channels * ((bitsPerSample + 7) / 8);
    if (frameBytes <= 0 || sampleRate <= 0) return 0.0;
    return double(dataBytes / uint32_t(frameBytes)) / sampleRate;
}

bool ParseWavInfo(const unsigned char* b, size_t size, SWavInfo& out) {
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return false;
    bool haveFmt = false;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const unsigned char* chunk = b + pos;
        const uint32_t len = U32(chunk + 4);
        const size_t body = pos + 8;
        const size_t avail = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fmt body holds format, channels, rate and bits at offsets 0, 2, 4 and 14, which
            // is chunk+8, +10, +12 and +22.
            if (len < 16 || avail < 16) return false;
            out.formatTag = U16(chunk + 8);
            out.channels = U16(chunk + 10);
            out.sampleRate = int(U32(chunk + 12));
            out.bitsPerSample = U16(chunk + 22);
            // A later fmt chunk replaces an earlier one, and one with a zero field makes a
            // following data chunk fail.
            haveFmt = out.channels > 0 && out.sampleRate > 0 && out.bitsPerSample > 0;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFmt) return false;
            out.dataOffset = uint32_t(body);
            // Clamped to the bytes in this buffer; ReadWavInfo clamps again against the whole
            // file.
            out.dataBytes = uint32_t(len < avail ? len : avail);   // a cut file holds less
            return true;
        }
        // Any other chunk that runs past the buffer ends the parse as failed.
        if (len > avail) return false;
        // For example, len 5 places the next chunk at body + 6.
        pos = body + len + (len & 1u);   // chunks are padded to even sizes
    }
    return false;
}

bool ReadWavInfo(const std::filesystem::path& file, SWavInfo& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // The headers sit at the front; the data length is then checked against the file's size.
    std::vector<unsigned char> head(4096);
    // The data chunk header must lie within the first 4096 bytes, or ParseWavInfo finds none and
    // the read fails.
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    std::error_code ec;
    const uintmax_t total = std::filesystem::file_size(file, ec);
    if (ec || !ParseWavInfo(head.data(), head.size(), out)) return false;
    // The four bytes before dataOffset are the data chunk's length field, read again because
    // ParseWavInfo's value was cut to the 4096-byte buffer.
    const uint32_t declared = U32(head.data() + out.dataOffset - 4);
    const uintmax_t present = total - out.dataOffset;
    out.dataBytes = uint32_t(declared < present ? declared : present);
    return true;
}

} // namespace qelgame
