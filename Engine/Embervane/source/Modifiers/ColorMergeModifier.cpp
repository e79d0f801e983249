#include "Modifiers/ColorMergeModifier.h"

#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CColorMergeModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadColor(element, L"MergeColor", MergeColor);
}

void CColorMergeModifier::Process(float, CParticle* p)
{
    if (!Acts(p)) return;
    const float w = p->Age * 0.07f;
    p->Color.Red = w * MergeColor.Red + (1.0f - w) * p->Color.Red;
    p->Color.Green = w * MergeColor.Green + (1.0f - w) * p->Color.Green;
    p->Color.Blue = w * MergeColor.Blue + (1.0f - w) * p->Color.Blue;
}

} // namespace Embervane
