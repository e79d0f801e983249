// SPDX-License-Identifier: GPL-3.0-or-later
#include "Particles/ParticleModel.h"

#include "qelgame/StaticObject3D.h"

namespace Embervane {

// Hands this particle's own fields to the static Draw along with the model the constructor
// received, and always returns 0.
int CParticleModel::Render()
{
    Draw(m_model, Position, Scale, Rotation, Smoothing, OpacityNormal, OpacityOverlay);
    return 0;
}

void CParticleModel::Draw(qelgame::CStaticObject3D* model, const qelmath::Vec3& position, const qelmath::Vec3& scale,
                          float rotation, bool smoothing, float opacityNormal, float opacityOverlay)
{
    // An emitter whose model failed to load draws nothing.
    if (!model) return;
    model->SetPosition3D(position);
    model->SetScale(scale);
    // Only the Y angle carries the particle's rotation. X and Z are reset on every draw because
    // the model is shared by the emitter's particles and keeps whatever the previous particle set.
    model->SetAngleAxisX(0.0f);
    model->SetAngleAxisY(rotation);
    model->SetAngleAxisZ(0.0f);
    model->SetRender2D(!smoothing);
    // An opacity of 0.01 or less skips its pass. Both passes can run for one particle, each with
    // its alpha set just before it.
    if (opacityNormal > 0.01f) {
        model->SetAlpha(opacityNormal);
        model->Render();
    }
    if (opacityOverlay > 0.01f) {
        model->SetAlpha(opacityOverlay);
        model->RenderAsOverlay(opacityOverlay);
    }
}

} // namespace Embervane
