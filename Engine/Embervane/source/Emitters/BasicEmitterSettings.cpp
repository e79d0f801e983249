// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of the basic emitter: the children of its Emitter element.
#include "Emitters/BasicEmitter.h"

#include "Settings/SettingsReader.h"
#include "qelcore/Log.h"

namespace Embervane {

namespace {
// Each part goes through Settings::Clamp01, the value and its variation alike.
void Clamp01(CVariableFloat& v)
{
    v.Value = Settings::Clamp01(v.Value);
    v.Variation = Settings::Clamp01(v.Variation);
}
void Clamp01(CColorFloat3& c)
{
    c.Red = Settings::Clamp01(c.Red);
    c.Green = Settings::Clamp01(c.Green);
    c.Blue = Settings::Clamp01(c.Blue);
}
} // namespace

// Returns InitializeParticlesBuffer's result, so a texture emitter whose texture, declaration or
// render settings cannot be found yields 0.
int CBasicEmitter::LoadContent(TiXmlElement* element, unsigned flags)
{
    ReadBasicSettings(element);
    return InitializeParticlesBuffer(flags);
}

// Reads each child into its field in turn; the type, colours, opacities and tick rate get extra
// checks after reading.
void CBasicEmitter::ReadBasicSettings(TiXmlElement* e)
{
    using namespace Settings;
    ReadText(e, L"EmitterName", EmitterName);
    ReadText(e, L"Author", Author);
    ReadText(e, L"Description", Description);
    ReadBool(e, L"Enabled", Enabled);
    // m_emissionPoint, which ReleaseParticle subtracts from the effect's position to find its
    // movement, follows the new position.
    if (Child(e, L"EmitterPosition")) {
        ReadVec3(e, L"EmitterPosition", EmitterPosition);
        m_emissionPoint = EmitterPosition;
    }
    ReadFloat(e, L"ParticleInertionPercent", ParticleInertionPercent);
    ReadVec3(e, L"OffsetStartPosition", OffsetStartPosition);
    std::wstring type;
    // Empty text, or text starting with any other letter, keeps the current type: "model" in lower
    // case matches neither test.
    if (ReadText(e, L"ParticleType", type) && !type.empty()) {
        // Only the first letter counts, with its case.
        if (type[0] == L'M') ParticleType = ParticleModelType;
        if (type[0] == L'T') ParticleType = ParticleTextureType;
    }
    ReadBool(e, L"Smoothing", Smoothing);
    ReadVariableColor(e, L"ReleaseMaskColor", ReleaseMaskColor);
    // The colour's value and variation are clamped after reading, as are both opacities below.
    Clamp01(ReleaseMaskColor.Value);
    Clamp01(ReleaseMaskColor.Variation);
    ReadVariableFloat(e, L"ReleaseOpacityNormal", ReleaseOpacityNormal);
    Clamp01(ReleaseOpacityNormal);
    ReadVariableFloat(e, L"ReleaseOpacityOverlay", ReleaseOpacityOverlay);
    Clamp01(ReleaseOpacityOverlay);
    ReadVariableFloat3(e, L"ReleaseImpulse", ReleaseImpulse);
    ReadVariableFloat3(e, L"ReleaseSpeed", ReleaseSpeed);
    ReadVariableFloat3(e, L"ReleaseScale", ReleaseScale);
    ReadVariableFloat(e, L"ReleaseResistance", ReleaseResistance);
    ReadVariableFloat(e, L"ReleaseRotation", ReleaseRotation);
    ReadVariableFloat(e, L"RotationVector", RotationVector);
    ReadBool(e, L"IsRotationBilateral", IsRotationBilateral);
    ReadText(e, L"FileName", FileName);
    ReadText(e, L"ModelName", ModelName);
    ReadVariableFloat(e, L"ParticleLiveTime", ParticleLiveTime);
    ReadVariableInt(e, L"ParticlesPerTick", ParticlesPerTick);
    // A value of 0 or less, or NaN, is only warned about and kept; with 0,
    // GetCalculateMaxCountParticles multiplies to 0 and sizes the pool at 2.
    if (ReadFloat(e, L"TicksPerSecond", TicksPerSecond) && !(TicksPerSecond > 0.0f))
        qelcore::LogWarning(qelcore::FormatWide(L"BasicEmitter->LoadContent(), TicksPerSecond %f releases no "
                                                L"particle: %s", static_cast<double>(TicksPerSecond),
                                                EmitterName.c_str()));
    ReadFloat(e, L"EmitStartTime", EmitStartTime);
    ReadFloat(e, L"EmitLiveTime", EmitLiveTime);
}

} // namespace Embervane
