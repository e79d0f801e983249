// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palm.h"

#include <cmath>
#include <numbers>

#include "MapPlaneTurn.h"
#include "qelcore/Random.h"
#include "qelgame/StaticObject3D.h"

using qelmath::Vec3;

namespace {

// kPi is used both for the full turn 2π that wraps the phase and for the sway angles in Update.
constexpr float kPi = std::numbers::pi_v<float>;

// The caller owns the returned part. Null comes back when the file or node name is null, or when
// LoadModel answers 0 or less; the half-built object is deleted in that last case. A loaded part
// goes through SetRender2D(0) before it is returned.
qelgame::CStaticObject3D* LoadPart(qelgame::CGameCore* core, const wchar_t* file, const wchar_t* name) {
    if (!file || !name) return nullptr;
    auto* part = new qelgame::CStaticObject3D(core);
    if (part->LoadModel(file, name, 11, 0) <= 0) {
        delete part;
        return nullptr;
    }
    part->SetRender2D(0);
    return part;
}

} // namespace

CPalm::CPalm(qelgame::CGameCore* core, const wchar_t* modelFile, const wchar_t* crownName, const wchar_t* trunkName)
    : qelgame::CBaseObject(core)
{
    // Both parts come from the same model file, as different named nodes.
    m_crown = LoadPart(core, modelFile, crownName);
    m_trunk = LoadPart(core, modelFile, trunkName);
    if (m_trunk) m_trunk->SetPositionY3D(kTrunkHeight);
    if (m_crown && m_trunk) {
        // The trunk's y has just been set, but y is dropped here: only the x-z offset counts.
        // Example: crown at (30, y, 40) and trunk at (0, 100, 0) give a radius of 50. Update
        // swings the crown around the trunk at this radius. The radius stays 0 if either part is
        // missing.
        const Vec3 c = m_crown->GetPosition3D(), t = m_trunk->GetPosition3D();
        m_crownDistance = Vec3(c.x - t.x, 0.0f, c.z - t.z).Length();
    }
    // Palms side by side must not sway in step.
    m_phase = qel::Rand01() * 2.0f * kPi;
}

// Both parts are owned, and both may be null.
CPalm::~CPalm()
{
    delete m_crown;
    delete m_trunk;
}

Vec3 CPalm::GetPosition() const
{
    if (m_trunk) return m_trunk->GetPosition3D();
    if (m_crown) return m_crown->GetPosition3D();
    return Vec3();
}

int CPalm::Load(int flags)
{
    if (m_crown) m_crown->Load(flags);
    if (m_trunk) m_trunk->Load(flags);
    return 1;
}

int CPalm::UnLoad(int flags)
{
    if (m_crown) m_crown->UnLoad(flags);
    if (m_trunk) m_trunk->UnLoad(flags);
    return 1;
}

// The phase advances by kSwayRate per second, so dt 0.5 adds 0.3 rad. The trunk's angle a swings
// π/2 ± π/40 and the crown's angle b swings π/2 ± π/20, twice as far. At s = 0 both face (0, 0,
// 1).
int CPalm::Update(float dt, qelgame::CMouseCursor* /*cursor*/)
{
    m_phase += dt * kSwayRate;
    // Keeps the phase small, so the sway stays smooth however long the game runs.
    if (m_phase > 2.0f * kPi) m_phase = std::fmod(m_phase, 2.0f * kPi);
    const float s = std::sin(m_phase);
    const float a = kPi / 2.0f + (kPi / 40.0f) * s;
    const float b = kPi / 2.0f + (kPi / 20.0f) * s;
    m_trunkAngle = a;
    if (m_trunk) {
        // The direction passed is the unit x-z vector of angle a.
        TurnInMapPlane(*m_trunk, Vec3(std::cos(a), 0.0f, std::sin(a)));
        const Vec3 t = m_trunk->GetPosition3D();
        // The crown's centre follows the leaning trunk: the trunk's x-z plus direction a times
        // m_crownDistance, at kTrunkHeight.
        if (m_crown)
            m_crown->SetPosition3D(
                Vec3(t.x + std::cos(a) * m_crownDistance, kTrunkHeight, t.z + std::sin(a) * m_crownDistance));
    }
    // The crown still turns to angle b when there is no trunk; it just keeps its own position.
    if (m_crown) TurnInMapPlane(*m_crown, Vec3(std::cos(b), 0.0f, std::sin(b)));
    return 0;
}

int CPalm::Render()
{
    // The trunk is rendered before the crown.
    if (m_trunk) m_trunk->Render();
    if (m_crown) m_crown->Render();
    return 0;
}
