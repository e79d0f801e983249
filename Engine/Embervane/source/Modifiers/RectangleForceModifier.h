// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A constant push inside a rectangle of the X-Z plane (edges are outside).
#include "Modifiers/Modifier.h"
#include "qelmath/Vec.h"

namespace Embervane {

class CRectangleForceModifier : public CModifierOf<CRectangleForceModifier> {
public:
    CRectangleForceModifier() : CModifierOf(RectangleForceModifierType) {}
    void LoadContent(TiXmlElement* element) override;
    void Apply(float dt, const SParticleRef& p) const;

    float Left() const { return Position.x - Width * 0.5f; }
    float Right() const { return Position.x + Width * 0.5f; }
    float Top() const { return Position.z - Height * 0.5f; }
    float Bottom() const { return Position.z + Height * 0.5f; }

    qelmath::Vec3 Position{10.0f, 0.0f, 10.0f};
    qelmath::Vec3 Force{20.0f, 0.0f, 20.0f};
    float Width = 20.0f;
    float Height = 10.0f;
    float Strength = 50.0f;
};

} // namespace Embervane
