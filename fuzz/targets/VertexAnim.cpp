// SPDX-License-Identifier: GPL-3.0-or-later
// The vertex-animation library: loaded, and a shipped name looked up in it.
#include "FuzzTargets.h"

#include "qelgame/AnimModelManager.h"

namespace rwfuzz {

int FuzzVertexAnim(const uint8_t* data, size_t size) {
    qelgame::CAnimModelManager library(HeadlessCore());
    if (!library.LoadAnimations(WriteScratch("VertAnims.xml", {reinterpret_cast<const char*>(data), size}))) return 0;
    (void)library.Find(L"demo_spin");
    return 0;
}

} // namespace rwfuzz
