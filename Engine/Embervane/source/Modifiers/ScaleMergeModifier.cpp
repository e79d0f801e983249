#include "Modifiers/ScaleMergeModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CScaleMergeModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"MergeScale", MergeScale);
    Settings::ReadFloat(element, L"MergeCoefficient", MergeCoefficient);
}

void CScaleMergeModifier::Process(float, CParticle* p)
{
    if (!Acts(p)) return;
    const float w = p->Age * MergeCoefficient;
    const float k = 1.0f - w;
    const float m = w * MergeScale;
    p->Scale.x = p->Scale.x * k + m;
    p->Scale.y = p->Scale.y * k + m;
    p->Scale.z = p->Scale.z * k + m;
}

} // namespace Embervane
