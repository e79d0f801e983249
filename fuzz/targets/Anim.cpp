// SPDX-License-Identifier: GPL-3.0-or-later
// The .anim key file: parsed, written and parsed again, then played in every
// mode over a range of frame times.
#include "FuzzTargets.h"

#include "AnimFile.h"
#include "MaxAnim.h"

namespace rwfuzz {
namespace {

class CFuzzAnim : public CMaxAnim {
public:
    using CMaxAnim::CMaxAnim;
    void Take(const SMaxAnimData& data) { m_data = data; }
};

} // namespace

int FuzzAnim(const uint8_t* data, size_t size) {
    SMaxAnimData parsed;
    if (!CAnimFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), parsed)) return 0;
    SMaxAnimData again;
    if (!CAnimFile::Parse(CAnimFile::Serialize(parsed), again)) Broken("a written key file does not parse");
    CFuzzAnim anim(nullptr);
    anim.Take(parsed);
    for (int mode = 0; mode < 3; ++mode) {
        if (mode == 0) anim.PlayLoop();
        if (mode == 1) anim.PlayOnce();
        if (mode == 2) anim.PlayOnceAndHold();
        for (float dt : {0.0f, 0.016f, 0.5f, 7.0f, 1.0e6f}) anim.Update(dt, nullptr);
    }
    return 0;
}

} // namespace rwfuzz
