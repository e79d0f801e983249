// SPDX-License-Identifier: GPL-3.0-or-later
#include "XafReader.h"

#include <algorithm>

#include "XafKeyTrack.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/ModelFile.h"

namespace {
// This cap (1,048,576 samples) bounds the reserve made from a count taken from the file.
constexpr int kMaxSamples = 1 << 20;

// Only direct Node children of the root are searched; the first whose name matches exactly is
// returned.
const TiXmlElement* FindNode(TiXmlElement* root, const std::wstring& name)
{
    for (TiXmlElement* n = qelxml::IterateChildrenElementUpper(root, L"Node", nullptr); n;
         n = qelxml::IterateChildrenElementUpper(root, L"Node", n))
        if (qelxml::AttrText(n, L"name") == name) return n;
    return nullptr;
}

// These texts are indexed by kind, 0 alpha through 4 vertex.
const wchar_t* const kXafRangeText[] = {L"AnimKeyAlpha out of range", L"AnimKeyU out of range", L"AnimKeyV out of range",
                                     L"AnimKeyScale out of range", L"AnimKeyVertex out of range"};

// Key time in ticks to a frame inside 0..count-1; a frame outside is reported and clamped.
int XafKeyFrame(const TiXmlElement* key, const SMaxAnimData& d, int kind)
{
    // Integer division truncates; a frame outside 0..count-1 is logged as a warning and moved to
    // the nearer end.
    const int frame = qelxml::AttrInt(key, L"t", 0) / d.ticksPerFrame;
    const int last = d.FrameCount() - 1;
    if (frame >= 0 && frame <= last) return frame;
    qelcore::InitError(L"%s", kXafRangeText[kind]);
    qelcore::ErrorAddFileAndLine();
    qelcore::AddDebugWarning();
    return frame < 0 ? 0 : last;
}

std::vector<SMaxAnimKey> ReadXafKeys(const TiXmlElement* keys, const wchar_t* element, int values, int kind,
                                  const SMaxAnimData& d)
{
    std::vector<SMaxAnimKey> out;
    // At most count keys are taken; keys whose v fails to parse are skipped without counting.
    const int count = qelxml::AttrInt(keys, L"count", 0);
    for (const TiXmlElement* k = qelxml::IterateChildrenElementUpper(keys, element, nullptr);
         k && static_cast<int>(out.size()) < count; k = qelxml::IterateChildrenElementUpper(keys, element, k)) {
        SMaxAnimKey key;
        if (!qelgame::ParseFloats(qelxml::AttrText(k, L"v"), key.v, values)) continue;
        key.frame = XafKeyFrame(k, d, kind);
        out.push_back(key);
    }
    return out;
}
} // namespace

bool CXafReader::Read(const std::string& utf8, const std::wstring& nodeName,
                      const std::vector<qelmath::Vec3>* rest, SMaxAnimData& data)
{
    qelxml::CXmlDocument doc;
    // The root name must be exactly MaxAnimation; any parse failure returns false with data
    // untouched.
    if (!doc.Parse(utf8) || !doc.Root() || qelxml::ElementName(doc.Root()) != L"MaxAnimation") return false;
    TiXmlElement* root = doc.Root();
    // All work happens on a copy, so data changes only when the whole read succeeds.
    SMaxAnimData d = data;
    if (const TiXmlElement* info = qelxml::FirstChildElementUpper(root, L"SceneInfo")) {
        d.frameRate = qelxml::AttrInt(info, L"frameRate", d.frameRate);
        d.ticksPerFrame = qelxml::AttrInt(info, L"ticksPerFrame", d.ticksPerFrame);
    }
    // Rates divide the timeline: a zero or negative one would divide by zero.
    if (d.frameRate <= 0 || d.frameRate > kMaxAnimFrameRate) d.frameRate = 30;
    if (d.ticksPerFrame <= 0) d.ticksPerFrame = 160;
    const TiXmlElement* node = FindNode(root, nodeName);
    // Samples come before controllers, because the controllers write into the frames and need the
    // frame count.
    if (!node || !ReadSamples(node, d)) return false;
    ReadControllers(node, rest, d);
    const std::wstring parent = qelxml::AttrText(node, L"parentNode");
    // The parent's controllers are applied after the node's own, so a kind present in both ends
    // with the parent's values; only one level is followed.
    if (!parent.empty() && parent != L"Scene Root")
        if (const TiXmlElement* p = FindNode(root, parent)) ReadControllers(p, rest, d);
    data = std::move(d);
    return true;
}

// A node without Samples keeps the frames it had and succeeds.
bool CXafReader::ReadSamples(const TiXmlElement* node, SMaxAnimData& d)
{
    const TiXmlElement* samples = qelxml::FirstChildElementUpper(node, L"Samples");
    if (!samples) return true;   // the frames stay as they were
    const int count = qelxml::AttrInt(samples, L"count", 0);
    // A negative or oversized count rejects the file. Count 0 gives no frames and length 0.
    if (count < 0 || count > kMaxSamples) return false;
    std::vector<SMaxAnimFrame> frames;
    frames.reserve(static_cast<size_t>(count));
    for (const TiXmlElement* s = qelxml::IterateChildrenElementUpper(samples, L"S", nullptr);
         s && static_cast<int>(frames.size()) < count; s = qelxml::IterateChildrenElementUpper(samples, L"S", s)) {
        float n[12];
        // One unparsable sample fails the whole read.
        if (!qelgame::ParseFloats(qelxml::AttrText(s, L"v"), n, 12)) return false;
        SMaxAnimFrame f = MakeRestFrame();
        // Floats 3-5 are the direction, 6-8 up and 9-11 the position, each stored as x z y; floats
        // 0-2 are not read.
        const float pos[3] = {n[9], n[11], n[10]}, dir[3] = {n[3], n[5], n[4]}, up[3] = {n[6], n[8], n[7]};
        for (int k = 0; k < 3; ++k) {
            f.rec.position[k] = pos[k];
            f.rec.direction[k] = dir[k];
            f.rec.up[k] = up[k];
        }
        frames.push_back(std::move(f));
    }
    // Every announced sample must be there: a missing one would leave a frame undefined.
    if (static_cast<int>(frames.size()) != count) return false;
    d.frames = std::move(frames);
    // The new frames carry no vertex data, so vertex keys will seed them from rest again.
    d.verticesPresent = 0;
    // The length is in seconds: 31 samples at 30 frames per second give 1.0.
    d.length = count > 0 ? static_cast<float>(count - 1) / static_cast<float>(d.frameRate) : 0.0f;
    return true;
}

// Controllers are chosen by the first word of their name; U and V also need the name to end in
// "Offset", as in "U Offset". Vertex needs rest positions, and other names are ignored.
void CXafReader::ReadControllers(const TiXmlElement* node, const std::vector<qelmath::Vec3>* rest,
                                 SMaxAnimData& d)
{
    for (const TiXmlElement* c = qelxml::IterateChildrenElementUpper(node, L"Controller", nullptr); c;
         c = qelxml::IterateChildrenElementUpper(node, L"Controller", c)) {
        const std::wstring name = qelxml::AttrText(c, L"name");
        const size_t sp = name.find(L' ');
        const std::wstring first = name.substr(0, sp);
        // The suffix check is exact and case-sensitive.
        const bool offset = name.size() >= 6 && name.compare(name.size() - 6, 6, L"Offset") == 0;
        if (first == L"Visibility")
            ReadValueKeys(c, 0, d);
        else if (first == L"U" && offset)
            ReadValueKeys(c, 1, d);
        else if (first == L"V" && offset)
            ReadValueKeys(c, 2, d);
        else if (first == L"Scale")
            ReadValueKeys(c, 3, d);
        else if (first == L"Vertex" && rest)
            ReadVertexKeys(c, *rest, d);
    }
}

// Controller keys of an XAF node written onto the frames.
void CXafReader::ReadValueKeys(const TiXmlElement* controller, int kind, SMaxAnimData& d)
{
    // A controller without Keys, or a node without frames, leaves everything unchanged.
    const TiXmlElement* keys = qelxml::FirstChildElementUpper(controller, L"Keys");
    if (!keys || d.frames.empty()) return;
    const bool scale = kind == 3;
    std::vector<SMaxAnimKey> list = ReadXafKeys(keys, scale ? L"K" : L"Key", scale ? 3 : 1, kind, d);
    std::vector<SMaxAnimKey>* store[] = {&d.alphaKeys, &d.uKeys, &d.vKeys, &d.scaleKeys};
    *store[kind] = list;
    // U or V controllers set the texture flag before any key is sampled.
    if (kind == 1 || kind == 2) d.textureAnimated = 1;
    const CXafKeyTrack track(std::move(list), scale ? 3 : 1,
                             CXafKeyTrack::ParseOutOfRange(qelxml::AttrText(controller, L"outOfRangeBefore")),
                             CXafKeyTrack::ParseOutOfRange(qelxml::AttrText(controller, L"outOfRangeAfter")));
    std::vector<float> values;
    // Values are laid out frame-major, three per frame for scale and one otherwise.
    if (!track.Fill(d.FrameCount(), values)) return;
    for (int f = 0; f < d.FrameCount(); ++f) {
        SMaxAnimFrameRecord& r = d.frames[static_cast<size_t>(f)].rec;
        const float* v = &values[static_cast<size_t>(f) * (scale ? 3 : 1)];
        switch (kind) {
        case 0: r.alpha = v[0]; break;
        case 1: r.u = v[0]; break;
        case 2: r.v = v[0]; break;
        default:   // the file writes scale as x z y
            r.scale[0] = v[0];
            r.scale[2] = v[1];
            r.scale[1] = v[2];
        }
    }
}

void CXafReader::ReadVertexKeys(const TiXmlElement* controller, const std::vector<qelmath::Vec3>& rest,
                                SMaxAnimData& d)
{
    // Vertex keys need frames to write into, so they come after ReadSamples.
    const TiXmlElement* keys = qelxml::FirstChildElementUpper(controller, L"Keys");
    if (!keys || d.frames.empty()) return;
    std::vector<SMaxAnimKey> list = ReadXafKeys(keys, L"K", 3, 4, d);
    if (list.empty()) return;
    if (!d.verticesPresent) {
        for (auto& f : d.frames) f.vertices = rest;
        d.verticesPresent = 1;
    }
    auto at = [](const SMaxAnimKey& k) { return qelmath::Vec3(k.v[0], k.v[2], k.v[1]); };   // x z y
    const qelmath::Vec3 first = at(list.front());
    for (size_t vi = 0; vi < rest.size(); ++vi) {
        const qelmath::Vec3 dv = rest[vi] - first;
        // A vertex moves only when its rest position is under distance 1 from the first key.
        if (dv.Dot(dv) >= 1.0f) continue;
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            const int f1 = list[k].frame, f2 = list[k + 1].frame;
            const qelmath::Vec3 p1 = at(list[k]), p2 = at(list[k + 1]);
            for (int fr = std::min(f1, f2); fr <= std::max(f1, f2); ++fr) {
                // t runs from 0 at f1 to 1 at f2; keys on one frame give t = 1, taking the second
                // key.
                const float t = f2 != f1 ? static_cast<float>(fr - f1) / static_cast<float>(f2 - f1) : 1.0f;
                auto& verts = d.frames[static_cast<size_t>(fr)].vertices;
                if (vi < verts.size()) verts[vi] = p1 * (1.0f - t) + p2 * t;
            }
        }
    }
}
