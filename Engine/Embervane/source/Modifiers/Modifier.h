#pragma once
// Base of every modifier: a change applied to each live particle once per
// frame. Settings are read once from the Modifier element and never change.
#include <string>
#include "Modifiers/ModifierTypes.h"

class TiXmlElement;

namespace Embervane {

class CParticle;

class CModifier {
public:
    CModifier() = default;
    CModifier(const CModifier&) = default;
    CModifier& operator=(const CModifier&) = default;
    virtual ~CModifier() = default;

    // Reads ModifierName and Enabled; concrete classes then read their own keys.
    virtual void LoadContent(TiXmlElement* element);
    // Does nothing unless Enabled and the particle is alive.
    virtual void Process(float dt, CParticle* particle) = 0;
    virtual CModifier* Clone() = 0;
    // Name with "_Cloned" appended, Enabled and type.
    virtual void CloneBaseSettings(CModifier* target);

    int GetType() const { return m_type; }

    std::wstring ModifierName;
    bool Enabled = true;

protected:
    explicit CModifier(int type) : m_type(type) {}
    bool Acts(const CParticle* particle) const;
    // Copy-constructed clone with the base settings applied.
    template <class T> CModifier* CloneAs(const T& self)
    {
        T* copy = new T(self);
        CloneBaseSettings(copy);
        return copy;
    }

    int m_type = 0;
};

} // namespace Embervane
