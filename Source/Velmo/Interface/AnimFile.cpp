// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimFile.h"

#include <cmath>
#include <cstring>

namespace {
// Reads values one after another from the byte view; Get checks no bounds, so every read must be
// covered by an earlier Has; memcpy copies the bytes in host order and needs no alignment.
class CReader {
public:
    explicit CReader(std::string_view bytes) : m_bytes(bytes) {}
    // Has asks whether n more bytes remain after the current position; the callers pass 64-bit
    // sizes so that count products cannot wrap.
    bool Has(uint64_t n) const { return m_pos + n <= m_bytes.size(); }
    template <class T> T Get()
    {
        T v{};
        std::memcpy(&v, m_bytes.data() + m_pos, sizeof v);
        m_pos += sizeof v;
        return v;
    }
    uint64_t Left() const { return m_bytes.size() - m_pos; }
private:
    std::string_view m_bytes;
    size_t m_pos = 0;
};

template <class T> void Put(std::string& s, T v)
{
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    s.append(b, sizeof v);
}

// One frame record; the fields read here, the ignored 4-byte slot included, have to add up to the
// 64 bytes Parse reserves per frame, or the reads that follow shift out of step.
SMaxAnimFrameRecord ReadRecord(CReader& r)
{
    SMaxAnimFrameRecord rec{};
    for (float& f : rec.position) f = r.Get<float>();
    for (float& f : rec.direction) f = r.Get<float>();
    for (float& f : rec.up) f = r.Get<float>();
    for (float& f : rec.scale) f = r.Get<float>();
    rec.alpha = r.Get<float>();
    (void)r.Get<uint32_t>();   // a pointer slot in the file: ignored
    rec.vertexSlot = 0;
    rec.u = r.Get<float>();
    rec.v = r.Get<float>();
    return rec;
}
} // namespace

// The first dot after the last separator starts the extension, so a dot in a directory name is
// kept: "a.b\\c.d.xaf" with node "n" gives "a.b\\c.n.anim". With no dot at all, substr keeps the
// whole name and appends ".n.anim".
std::wstring CAnimFile::BinaryName(const std::wstring& keyFile, const std::wstring& node)
{
    const size_t slash = keyFile.find_last_of(L"\\/");
    const size_t nameStart = slash == std::wstring::npos ? 0 : slash + 1;
    const size_t dot = keyFile.find(L'.', nameStart);
    return keyFile.substr(0, dot) + L"." + node + L".anim";
}

// The result is built in a local and moved to out only at the end, so every false return leaves
// out as it was.
bool CAnimFile::Parse(std::string_view bytes, SMaxAnimData& out)
{
    static_assert(sizeof(float) == 4 && sizeof(int32_t) == 4);
    CReader r(bytes);
    // The header holds four 32-bit integers and the length float: 20 bytes.
    if (!r.Has(kHeaderBytes)) return false;
    SMaxAnimData d;
    const int32_t count = r.Get<int32_t>();
    d.frameRate = r.Get<int32_t>();
    d.ticksPerFrame = r.Get<int32_t>();
    d.textureAnimated = r.Get<int32_t>();
    d.length = r.Get<float>();
    if (count < 0 || count > kMaxFrames || d.frameRate <= 0 || d.frameRate > kMaxAnimFrameRate) return false;
    if (!std::isfinite(d.length) || d.length < 0.0f) return false;
    // Each frame takes 64 bytes, and 4 more are needed for the vertices flag read after the
    // frames.
    if (!r.Has(uint64_t(64) * uint64_t(count) + 4)) return false;
    d.frames.resize(static_cast<size_t>(count));
    for (auto& f : d.frames) f.rec = ReadRecord(r);
    d.verticesPresent = r.Get<int32_t>();
    if (d.verticesPresent) {
        if (!r.Has(4)) return false;
        const int32_t v = r.Get<int32_t>();
        if (v < 0 || v > kMaxVertices) return false;
        // Three floats (12 bytes) per vertex per frame: 100 vertices over 10 frames need 12000
        // bytes.
        if (r.Left() < uint64_t(12) * uint64_t(v) * uint64_t(count)) return false;
        for (auto& f : d.frames) {
            f.vertices.resize(static_cast<size_t>(v));
            for (auto& p : f.vertices) {
                p.x = r.Get<float>();
                p.y = r.Get<float>();
                p.z = r.Get<float>();
            }
        }
    }
    // Bytes left over mean the counts do not describe this file.
    if (r.Left() != 0) return false;
    out = std::move(d);
    return true;
}

// Each record is appended as its raw bytes, so Parse reads it back only while its in-memory size
// and field order match ReadRecord.
std::string CAnimFile::Serialize(const SMaxAnimData& d)
{
    std::string s;
    Put<int32_t>(s, d.FrameCount());
    Put<int32_t>(s, d.frameRate);
    Put<int32_t>(s, d.ticksPerFrame);
    Put<int32_t>(s, d.textureAnimated);
    Put<float>(s, d.length);
    for (const auto& f : d.frames) {
        SMaxAnimFrameRecord rec = f.rec;
        rec.vertexSlot = 0;
        s.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    }
    // The vertex count comes from the first frame; a shorter frame is padded with zero vectors and
    // a longer one cut to that count.
    const bool withVertices = d.verticesPresent && !d.frames.empty();
    Put<int32_t>(s, withVertices ? 1 : 0);
    if (withVertices) {
        Put<int32_t>(s, static_cast<int32_t>(d.frames.front().vertices.size()));
        for (const auto& f : d.frames)
            for (size_t i = 0; i < d.frames.front().vertices.size(); ++i) {
                const qelmath::Vec3 p = i < f.vertices.size() ? f.vertices[i] : qelmath::Vec3();
                Put(s, p.x);
                Put(s, p.y);
                Put(s, p.z);
            }
    }
    return s;
}
