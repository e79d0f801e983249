// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an effect folder: SettingsParticleEffect.xml into emitters and modifiers.
#include "Effect/ParticleEffect.h"

#include "Emitters/BasicEmitter.h"
#include "Emitters/LineEmitter.h"
#include "Emitters/SplineEmitter.h"
#include "Modifiers/Modifier.h"
#include "Modifiers/ModifierCollection.h"
#include "Modifiers/ModifierFactory.h"
#include "Settings/SettingsReader.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"

namespace Embervane {

int CParticleEffect::LoadEffect(const std::wstring& folder, int keepRunning, unsigned flags)
{
    // Uses the standard settings file name inside the folder.
    return LoadEffect(folder, L"SettingsParticleEffect.xml", keepRunning, flags);
}

int CParticleEffect::LoadEffect(const std::wstring& folder, const std::wstring& file, int keepRunning,
                                unsigned flags)
{
    // The folder and the keep-running flag are stored before the file is read, so they change even
    // when loading fails.
    m_folder = folder;
    m_keepRunning = keepRunning;
    qelxml::CXmlDocument doc;
    // The path is the folder, a backslash, then the file. An unreadable file or a missing
    // ParticleEffect root returns 0 before any emitter is added.
    if (!doc.Load(folder + L"\\" + file)) return 0;
    m_root = qelxml::FirstChildElementUpper(&doc.Doc(), L"ParticleEffect");
    if (!m_root) return 0;

    TiXmlElement* settings = Settings::Child(m_root, L"EffectSettings");
    // Settings are read before the start matrix is built, so the matrix picks up any Position in
    // the file; a missing EffectSettings leaves the names and position as they were.
    ReadEffectSettings(settings);
    m_startMatrix = qelmath::Mat4();
    for (auto& row : m_startMatrix.m)
        for (float& v : row) v = 0.0f;
    // Only the translation row is filled and every other entry stays 0: Position X=1, Y=2, Z=3
    // gives row 3 = (1, 2, 3, 0).
    m_startMatrix.m[3][0] = GetPosition3D().x;
    m_startMatrix.m[3][1] = GetPosition3D().y;
    m_startMatrix.m[3][2] = GetPosition3D().z;

    int result = 1;
    TiXmlElement* emitters = Settings::Child(settings, L"Emitters");
    for (TiXmlElement* e = emitters ? qelxml::IterateChildrenElementUpper(emitters, L"Emitter", nullptr) : nullptr;
         e; e = qelxml::IterateChildrenElementUpper(emitters, L"Emitter", e)) {
        // The first emitter that fails ends the loop and makes the result 0, but emitters loaded
        // before it stay in the effect.
        if (!LoadEmmiter(e, flags)) {
            result = 0;
            break;
        }
    }
    m_root = nullptr;  // the document goes away with this call
    return result;
}

void CParticleEffect::ReadEffectSettings(TiXmlElement* settings)
{
    if (!settings) return;
    Settings::ReadText(settings, L"EffectName", EffectName);
    Settings::ReadText(settings, L"Author", Author);
    Settings::ReadText(settings, L"Description", Description);
    if (TiXmlElement* pos = Settings::Child(settings, L"Position")) {
        // Each axis is set only when its attribute is present; these setters also shift the live
        // particles of any emitters already in the effect.
        if (qelxml::HasAttr(pos, L"X")) SetPositionX3D(qelxml::AttrFloat(pos, L"X"));
        if (qelxml::HasAttr(pos, L"Y")) SetPositionY3D(qelxml::AttrFloat(pos, L"Y"));
        if (qelxml::HasAttr(pos, L"Z")) SetPositionZ3D(qelxml::AttrFloat(pos, L"Z"));
    }
}

int CParticleEffect::LoadEmmiter(TiXmlElement* element, unsigned flags)
{
    EmitterTypes type = BasicEmitterType;
    const std::wstring typeText = qelxml::AttrText(element, L"EmitterType");
    // Only the first character decides, and case matters: a value starting with L gives a line
    // emitter, one starting with S a spline emitter, and anything else, including an empty or
    // missing value, a basic one.
    if (!typeText.empty() && typeText[0] == L'L') type = LineEmitterType;
    if (!typeText.empty() && typeText[0] == L'S') type = SplineEmitterType;
    // A missing ParticlesCount means 1000, and a count of 0 is accepted.
    const int count = qelxml::AttrInt(element, L"ParticlesCount", 1000);
    if (count < 0 || count > kMaxParticlesCount) {
        // Sizes follow from the count (six vertices per particle): refuse nonsense.
        qelcore::LogError(qelcore::FormatWide(L"ParticleEffect->LoadEmmiter(), ParticlesCount %i out of range "
                                              L"0..%i in %s", count, kMaxParticlesCount, m_folder.c_str()));
        return 0;
    }

    // The type is always one of the three the factory knows, so the emitter is not null here.
    CBasicEmitter* emitter = GetEmitterInstance(type, count);
    emitter->SetEffectFolder(m_folder);
    // On failure the emitter is deleted before it joins the list, so nothing is left pointing to
    // it.
    if (!emitter->LoadContent(element, flags)) {
        delete emitter;
        return 0;
    }
    // The emitter is added before its modifiers are read; a modifier that cannot be made is
    // skipped, and the emitter still counts as loaded.
    AddEmitter(emitter);

    TiXmlElement* modifiers = Settings::Child(element, L"Modifiers");
    for (TiXmlElement* m = modifiers ? qelxml::IterateChildrenElementUpper(modifiers, L"Modifier", nullptr) : nullptr;
         m; m = qelxml::IterateChildrenElementUpper(modifiers, L"Modifier", m)) {
        if (CModifier* modifier = LoadModifier(m))
            emitter->GetModifiers()->Add(modifier);
    }
    return 1;
}

CModifier* CParticleEffect::LoadModifier(TiXmlElement* element)
{
    const std::wstring text = qelxml::AttrText(element, L"ModifierType");
    // This is only a default until ModifierTypeFromText succeeds; text it does not recognise
    // creates no instance at all.
    ModifierTypes type = ColorModifierType;
    CModifier* modifier = ModifierTypeFromText(text, type) ? GetModifierInstance(type) : nullptr;
    if (!modifier) {
        // Skipped, not fatal: the rest of the effect still plays.
        qelcore::LogWarning(qelcore::FormatWide(L"ParticleEffect->LoadModifier(), no modifier of type \"%s\" "
                                                L"in %s; skipped", text.c_str(), m_folder.c_str()));
        return nullptr;
    }
    // The result of LoadContent is not checked; the modifier is returned once it exists.
    modifier->LoadContent(element);
    return modifier;
}

CBasicEmitter* CParticleEffect::GetEmitterInstance(EmitterTypes type, int particlesCount)
{
    switch (type) {
    // Each emitter gets the effect's core and a pool sized to particlesCount; any other type gives
    // null.
    case BasicEmitterType: return new CBasicEmitter(m_core, particlesCount);
    case LineEmitterType: return new CLineEmitter(m_core, particlesCount);
    case SplineEmitterType: return new CSplineEmitter(m_core, particlesCount);
    default: return nullptr;
    }
}

// Delegates to the modifier factory with the type unchanged.
CModifier* CParticleEffect::GetModifierInstance(ModifierTypes type) { return CreateModifier(type); }

} // namespace Embervane
