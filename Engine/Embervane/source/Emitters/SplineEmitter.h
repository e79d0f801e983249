// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Releases particles on a path of points read from a point model: at the
// points themselves, or anywhere on the pieces between them.
#include <vector>
#include "Emitters/BasicEmitter.h"

namespace Embervane {

class CSplineEmitter : public CBasicEmitter {
public:
    CSplineEmitter(qelgame::CGameCore* core, int particlesCount);

    void NextParticleParameters(CParticle* particle) override;
    CBasicEmitter* Clone() override;
    int LoadContent(TiXmlElement* element, unsigned flags) override;
    int InitializeParticlesBuffer(unsigned flags) override;

    const std::vector<qelmath::Vec3>& GetPoints() const { return m_points; }
    void SetPoints(const std::vector<qelmath::Vec3>& points) { m_points = points; }

    std::wstring SplineFileName;
    std::wstring SplineName;
    bool FromPoints = true;
    bool ClosedSpline = false;

private:
    std::vector<qelmath::Vec3> m_points;
};

} // namespace Embervane
