// SPDX-License-Identifier: GPL-3.0-or-later
#include "XafReader.h"

#include "qelcore/Xml.h"
#include "qelgame/ModelFile.h"

namespace {
constexpr int kMaxSamples = 1 << 20;

const TiXmlElement* FindNode(TiXmlElement* root, const std::wstring& name)
{
    for (TiXmlElement* n = qelxml::IterateChildrenElementUpper(root, L"Node", nullptr); n;
         n = qelxml::IterateChildrenElementUpper(root, L"Node", n))
        if (qelxml::AttrText(n, L"name") == name) return n;
    return nullptr;
}
} // namespace

bool CXafReader::Read(const std::string& utf8, const std::wstring& nodeName,
                      const std::vector<qelmath::Vec3>* rest, SMaxAnimData& data)
{
    qelxml::CXmlDocument doc;
    if (!doc.Parse(utf8) || !doc.Root() || qelxml::ElementName(doc.Root()) != L"MaxAnimation") return false;
    TiXmlElement* root = doc.Root();
    SMaxAnimData d = data;
    if (const TiXmlElement* info = qelxml::FirstChildElementUpper(root, L"SceneInfo")) {
        d.frameRate = qelxml::AttrInt(info, L"frameRate", d.frameRate);
        d.ticksPerFrame = qelxml::AttrInt(info, L"ticksPerFrame", d.ticksPerFrame);
    }
    // Rates divide the timeline: a zero or negative one would divide by zero.
    if (d.frameRate <= 0 || d.frameRate > kMaxAnimFrameRate) d.frameRate = 30;
    if (d.ticksPerFrame <= 0) d.ticksPerFrame = 160;
    const TiXmlElement* node = FindNode(root, nodeName);
    if (!node || !ReadSamples(node, d)) return false;
    ReadControllers(node, rest, d);
    const std::wstring parent = qelxml::AttrText(node, L"parentNode");
    if (!parent.empty() && parent != L"Scene Root")
        if (const TiXmlElement* p = FindNode(root, parent)) ReadControllers(p, rest, d);
    data = std::move(d);
    return true;
}

bool CXafReader::ReadSamples(const TiXmlElement* node, SMaxAnimData& d)
{
    const TiXmlElement* samples = qelxml::FirstChildElementUpper(node, L"Samples");
    if (!samples) return true;   // the frames stay as they were
    const int count = qelxml::AttrInt(samples, L"count", 0);
    if (count < 0 || count > kMaxSamples) return false;
    std::vector<SMaxAnimFrame> frames;
    frames.reserve(static_cast<size_t>(count));
    for (const TiXmlElement* s = qelxml::IterateChildrenElementUpper(samples, L"S", nullptr);
         s && static_cast<int>(frames.size()) < count; s = qelxml::IterateChildrenElementUpper(samples, L"S", s)) {
        float n[12];
        if (!qelgame::ParseFloats(qelxml::AttrText(s, L"v"), n, 12)) return false;
        SMaxAnimFrame f = MakeRestFrame();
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
    d.verticesPresent = 0;
    d.length = count > 0 ? static_cast<float>(count - 1) / static_cast<float>(d.frameRate) : 0.0f;
    return true;
}

void CXafReader::ReadControllers(const TiXmlElement* node, const std::vector<qelmath::Vec3>* rest,
                                 SMaxAnimData& d)
{
    for (const TiXmlElement* c = qelxml::IterateChildrenElementUpper(node, L"Controller", nullptr); c;
         c = qelxml::IterateChildrenElementUpper(node, L"Controller", c)) {
        const std::wstring name = qelxml::AttrText(c, L"name");
        const size_t sp = name.find(L' ');
        const std::wstring first = name.substr(0, sp);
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
