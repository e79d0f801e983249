// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/ScaleInterpolatorModifier.h"

#include "Modifiers/LifeInterpolation.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CScaleInterpolatorModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"InitialScale", InitialScale);
    Settings::ReadFloat(element, L"MiddleScale", MiddleScale);
    Settings::ReadFloat(element, L"MiddlePosition", MiddlePosition);
    Settings::ReadFloat(element, L"FinalScale", FinalScale);
}

// dt is unused because the scale depends only on the particle's life, through ThreePoint with
// MiddlePosition as the middle stop.
void CScaleInterpolatorModifier::Apply(float, const SParticleRef& p) const
{
    const float v = ThreePoint(p, InitialScale, MiddleScale, FinalScale, MiddlePosition);
    // X and Z get the same absolute value, and sy is never touched. The previous X and Z scale
    // does not enter the result.
    p.sx = v;
    p.sz = v;
}

} // namespace Embervane
