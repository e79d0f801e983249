// SPDX-License-Identifier: GPL-3.0-or-later
// Cloning: the copy gets the settings and modifiers, then loads its own resources.
#include "Emitters/BasicEmitter.h"

#include "Modifiers/Modifier.h"
#include "Modifiers/ModifierCollection.h"
#include "Particles/ParticleCollection.h"

namespace Embervane {

CBasicEmitter* CBasicEmitter::Clone()
{
    // The copy gets a pool of the same size but none of the live particles; all other state comes
    // from CloneBaseSettings.
    auto* copy = new CBasicEmitter(m_core, m_pool->Count());
    CloneBaseSettings(copy);
    return copy;
}

void CBasicEmitter::CloneBaseSettings(CBasicEmitter* t)
{
    t->m_workEnd = m_workEnd;
    // The name gains a suffix, so IndexOf with the original name finds the original and not the
    // clone; cloning a clone adds the suffix twice.
    t->EmitterName = EmitterName + L"_Cloned";
    t->Author = Author;
    t->Description = Description;
    t->EmitterPosition = EmitterPosition;
    t->m_emissionPoint = m_emissionPoint;
    t->ParticleInertionPercent = ParticleInertionPercent;
    t->m_emitterType = m_emitterType;
    t->ParticleType = ParticleType;
    t->Enabled = Enabled;
    t->ParticleLiveTime = ParticleLiveTime;
    // The live count and the tick accumulator start at 0, while the clock and the ended flag are
    // copied: the clone has the same timing but no particles.
    t->m_liveCount = 0;
    t->OffsetStartPosition = OffsetStartPosition;
    t->EmitStartTime = EmitStartTime;
    t->EmitLiveTime = EmitLiveTime;
    t->m_effectTime = m_effectTime;
    t->ReleaseOpacityNormal = ReleaseOpacityNormal;
    t->ReleaseOpacityOverlay = ReleaseOpacityOverlay;
    t->ReleaseMaskColor = ReleaseMaskColor;
    t->Smoothing = Smoothing;
    t->ReleaseImpulse = ReleaseImpulse;
    t->ReleaseSpeed = ReleaseSpeed;
    t->ReleaseResistance = ReleaseResistance;
    t->ReleaseRotation = ReleaseRotation;
    t->RotationVector = RotationVector;
    t->IsRotationBilateral = IsRotationBilateral;
    t->ReleaseScale = ReleaseScale;
    t->FileName = FileName;
    t->ModelName = ModelName;
    t->m_effectFolder = m_effectFolder;
    t->ParticlesPerTick = ParticlesPerTick;
    t->TicksPerSecond = TicksPerSecond;
    t->m_tickAccumulator = 0.0f;
    t->m_core = m_core;
    // Each modifier is cloned on its own, so the copy never shares a modifier with this emitter.
    for (int i = 0; i < m_modifiers->Count(); ++i)
        t->m_modifiers->Add((*m_modifiers)[i]->Clone());
    // Resources are made only after every setting, including particle type, file name, model name
    // and folder, has been copied.
    t->InitializeParticlesBuffer(11);
}

} // namespace Embervane
