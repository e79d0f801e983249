#include "Modifiers/ScaleOscillatorModifier.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CScaleOscillatorModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"Frequency", Frequency);
    Settings::ReadFloat(element, L"MinimumScale", MinimumScale);
    Settings::ReadFloat(element, L"MaximumScale", MaximumScale);
}

void CScaleOscillatorModifier::Process(float, CParticle* p)
{
    if (!Acts(p)) return;
    const float s = std::sin(Frequency * 3.0f * p->Age);
    const float v = MinimumScale + (MaximumScale - MinimumScale) * (s + 1.0f) * 0.5f;
    p->Scale.x = v;
    p->Scale.z = v;
}

} // namespace Embervane
