// SPDX-License-Identifier: GPL-3.0-or-later
// The particle effect settings: loaded from a folder, started, run, cloned
// and the clone run too.
#include "FuzzTargets.h"

#include <memory>

#include "Effect/ParticleEffect.h"
#include "qelcore/StringUtil.h"

namespace rwfuzz {

int FuzzEffect(const uint8_t* data, size_t size) {
    WriteScratch("Fx/SettingsParticleEffect.xml", {reinterpret_cast<const char*>(data), size});
    Embervane::CParticleEffect effect(HeadlessCore());
    if (effect.LoadEffect(qelcore::Utf8ToWide(ScratchFolder() + "/Fx"), 0, 11) != 1) return 0;
    effect.Start(1);
    for (int frame = 0; frame < 30; ++frame) effect.Update(0.05f, nullptr);
    std::unique_ptr<Embervane::CParticleEffect> clone(effect.Clone());
    if (clone) {
        clone->Start(0);
        for (int frame = 0; frame < 10; ++frame) clone->Update(0.05f, nullptr);
    }
    return 0;
}

} // namespace rwfuzz
