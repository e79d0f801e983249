// SPDX-License-Identifier: GPL-3.0-or-later
// Controller keys of an XAF node written onto the frames.
#include "XafKeyTrack.h"
#include "XafReader.h"

#include <algorithm>

#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/ModelFile.h"

namespace {
// These texts are indexed by kind: 0 alpha, 1 U, 2 V, 3 scale, 4 vertex, the same kinds the
// readers pass.
const wchar_t* const kRangeText[] = {L"AnimKeyAlpha out of range", L"AnimKeyU out of range", L"AnimKeyV out of range",
                                     L"AnimKeyScale out of range", L"AnimKeyVertex out of range"};

// Key time in ticks to a frame inside 0..count-1; a frame outside is reported and clamped.
int KeyFrame(const TiXmlElement* key, const SMaxAnimData& d, int kind)
{
    // Integer division truncates toward zero. t = 479 at 160 ticks per frame gives frame 2, and t
    // = -100 gives 0 with no report. Read keeps ticksPerFrame positive.
    const int frame = qelxml::AttrInt(key, L"t", 0) / d.ticksPerFrame;
    const int last = d.FrameCount() - 1;
    if (frame >= 0 && frame <= last) return frame;
    qelcore::InitError(L"%s", kRangeText[kind]);
    qelcore::ErrorAddFileAndLine();
    qelcore::AddDebugWarning();
    return frame < 0 ? 0 : last;
}

std::vector<SMaxAnimKey> ReadKeys(const TiXmlElement* keys, const wchar_t* element, int values, int kind,
                                  const SMaxAnimData& d)
{
    std::vector<SMaxAnimKey> out;
    // At most count keys are taken, and a missing count reads none. A key whose v does not parse
    // to the needed number of floats is skipped and does not count.
    const int count = qelxml::AttrInt(keys, L"count", 0);
    for (const TiXmlElement* k = qelxml::IterateChildrenElementUpper(keys, element, nullptr);
         k && static_cast<int>(out.size()) < count; k = qelxml::IterateChildrenElementUpper(keys, element, k)) {
        SMaxAnimKey key;
        if (!qelgame::ParseFloats(qelxml::AttrText(k, L"v"), key.v, values)) continue;
        key.frame = KeyFrame(k, d, kind);
        out.push_back(key);
    }
    return out;
}
} // namespace

// The raw keys are kept in the data. The track then samples them at every frame and writes the
// results into the frame records, so Samples must have filled the frames first.
void CXafReader::ReadValueKeys(const TiXmlElement* controller, int kind, SMaxAnimData& d)
{
    const TiXmlElement* keys = qelxml::FirstChildElementUpper(controller, L"Keys");
    if (!keys || d.frames.empty()) return;
    const bool scale = kind == 3;
    // Scale keys are K elements with three values; the other kinds use Key elements with one.
    std::vector<SMaxAnimKey> list = ReadKeys(keys, scale ? L"K" : L"Key", scale ? 3 : 1, kind, d);
    std::vector<SMaxAnimKey>* store[] = {&d.alphaKeys, &d.uKeys, &d.vKeys, &d.scaleKeys};
    *store[kind] = list;
    // A U or V offset marks the texture as animated even when none of its keys parse.
    if (kind == 1 || kind == 2) d.textureAnimated = 1;
    const CXafKeyTrack track(std::move(list), scale ? 3 : 1,
                             CXafKeyTrack::ParseOutOfRange(qelxml::AttrText(controller, L"outOfRangeBefore")),
                             CXafKeyTrack::ParseOutOfRange(qelxml::AttrText(controller, L"outOfRangeAfter")));
    std::vector<float> values;
    // With no parsed keys the frame records stay as they were.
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

// Only rest vertices within distance 1 of the first key's position (squared length under 1) follow
// the keys; all others keep their rest position.
void CXafReader::ReadVertexKeys(const TiXmlElement* controller, const std::vector<qelmath::Vec3>& rest,
                                SMaxAnimData& d)
{
    const TiXmlElement* keys = qelxml::FirstChildElementUpper(controller, L"Keys");
    if (!keys || d.frames.empty()) return;
    std::vector<SMaxAnimKey> list = ReadKeys(keys, L"K", 3, 4, d);
    if (list.empty()) return;
    // Frames that carry no vertices yet get a copy of the rest positions first, so each frame has
    // something to overwrite.
    if (!d.verticesPresent) {
        for (auto& f : d.frames) f.vertices = rest;
        d.verticesPresent = 1;
    }
    auto at = [](const SMaxAnimKey& k) { return qelmath::Vec3(k.v[0], k.v[2], k.v[1]); };   // x z y
    const qelmath::Vec3 first = at(list.front());
    for (size_t vi = 0; vi < rest.size(); ++vi) {
        const qelmath::Vec3 dv = rest[vi] - first;
        // For example, a rest vertex at (0,0,0) with the first key at (0.5,0,0.5) has squared
        // distance 0.5, so it moves.
        if (dv.Dot(dv) >= 1.0f) continue;
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            const int f1 = list[k].frame, f2 = list[k + 1].frame;
            const qelmath::Vec3 p1 = at(list[k]), p2 = at(list[k + 1]);
            // Each key pair fills its frames by linear interpolation; a frame shared by two pairs
            // ends with the later pair's value. Frames outside the keyed range keep their current
            // positions.
            for (int fr = std::min(f1, f2); fr <= std::max(f1, f2); ++fr) {
                const float t = f2 != f1 ? static_cast<float>(fr - f1) / static_cast<float>(f2 - f1) : 1.0f;
                auto& verts = d.frames[static_cast<size_t>(fr)].vertices;
                // The size check covers frames whose vertex list came from an earlier read and may
                // be shorter than rest.
                if (vi < verts.size()) verts[vi] = p1 * (1.0f - t) + p2 * t;
            }
        }
    }
}
