// SPDX-License-Identifier: GPL-3.0-or-later
#include "Emitters/SplineEmitter.h"

#include "Particles/Particle.h"
#include "Particles/ParticleCollection.h"
#include "Settings/SettingsReader.h"
#include "Values/RandomHelpers.h"
#include "qelcore/Log.h"
#include "qelgame/PointObject3D.h"

namespace Embervane {

CSplineEmitter::CSplineEmitter(qelgame::CGameCore* core, int particlesCount) : CBasicEmitter(core, particlesCount)
{
    m_emitterType = SplineEmitterType;
}

// The spline settings are read before the base loading. That loading may build the buffers through
// the override below, which needs SplineFileName.
int CSplineEmitter::LoadContent(TiXmlElement* element, unsigned flags)
{
    Settings::ReadText(element, L"SplineFileName", SplineFileName);
    Settings::ReadText(element, L"SplineName", SplineName);
    Settings::ReadBool(element, L"FromPoints", FromPoints);
    Settings::ReadBool(element, L"ClosedSpline", ClosedSpline);
    return CBasicEmitter::LoadContent(element, flags);
}

// If the point model fails to load, the error is logged and 0 is returned without the base set-up.
// SplineName is used only in that message.
int CSplineEmitter::InitializeParticlesBuffer(unsigned flags)
{
    qelgame::CPointObject3D points(m_core);
    if (points.LoadModel(SplineFileName, 0, 9, 0) < 0) {
        qelcore::LogError(qelcore::FormatWide(L"SplineEmitter->InitializeSplineBuffer(), Error loading File: %s, "
                                              L"Model: %s", SplineFileName.c_str(), SplineName.c_str()));
        return 0;
    }
    // Cleared first, so loading again replaces the points instead of adding to them.
    m_points.clear();
    for (int i = 0; i < points.GetNumPoints(); ++i) m_points.push_back(points.GetPoint(i));
    points.Release();
    return CBasicEmitter::InitializeParticlesBuffer(flags);
}

void CSplineEmitter::NextParticleParameters(CParticle* p)
{
    const int n = static_cast<int>(m_points.size());
    // With no points, the particle's position is not set here.
    if (n == 0) return;  // the particle keeps the place of its last life
    p->Position = GetPosition3D() + EmitterPosition;
    if (!(OffsetStartPosition == qelmath::Vec3())) {
        p->Position.x += RandomFloat(-OffsetStartPosition.x, OffsetStartPosition.x);
        p->Position.z += RandomFloat(-OffsetStartPosition.z, OffsetStartPosition.z);
    }
    // Only the x and z of a point are added here. The pieces below also add the point's y.
    if (FromPoints) {
        const qelmath::Vec3& q = m_points[static_cast<size_t>(RandomInt(0, n))];
        p->Position.x += q.x;
        p->Position.z += q.z;
        return;
    }
    // Without this case, an open path of one point would draw a piece index from an empty range.
    if (n == 1 && !ClosedSpline) {
        // An open path of one point has no piece: start at the point.
        p->Position += m_points[0];
        return;
    }
    // An open path of n points has n - 1 pieces. A closed path has one more, index n - 1, which
    // selects the closing piece below.
    const int i = ClosedSpline ? RandomInt(0, n) : RandomInt(0, n - 1);
    const float t = Random01();
    if (i < n - 1) {
        const qelmath::Vec3& a = m_points[static_cast<size_t>(i)];
        const qelmath::Vec3& b = m_points[static_cast<size_t>(i) + 1];
        // A straight line between the two points: t = 0.25 lands a quarter of the way from a to b.
        p->Position += a + (b - a) * t;
    } else {
        // The closing piece, between the first and the last point.
        const qelmath::Vec3& a = m_points.front();
        const qelmath::Vec3& b = m_points.back();
        p->Position += a + (b - a) * t;
    }
}

CBasicEmitter* CSplineEmitter::Clone()
{
    // The points are copied, not reloaded, so the clone needs no model file.
    auto* copy = new CSplineEmitter(m_core, m_pool->Count());
    copy->SplineFileName = SplineFileName;
    copy->SplineName = SplineName;
    copy->FromPoints = FromPoints;
    copy->ClosedSpline = ClosedSpline;
    CloneBaseSettings(copy);
    copy->m_points = m_points;
    return copy;
}

} // namespace Embervane
