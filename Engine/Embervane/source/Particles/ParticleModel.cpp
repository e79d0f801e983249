#include "Particles/ParticleModel.h"

#include "qelgame/StaticObject3D.h"

namespace Embervane {

int CParticleModel::Render()
{
    // An emitter whose model failed to load draws nothing.
    if (!m_model) return 0;
    m_model->SetPosition3D(Position);
    m_model->SetScale(Scale);
    m_model->SetAngleAxisX(0.0f);
    m_model->SetAngleAxisY(Rotation);
    m_model->SetAngleAxisZ(0.0f);
    m_model->SetRender2D(!Smoothing);
    if (OpacityNormal > 0.01f) {
        m_model->SetAlpha(OpacityNormal);
        m_model->Render();
    }
    if (OpacityOverlay > 0.01f) {
        m_model->SetAlpha(OpacityOverlay);
        m_model->RenderAsOverlay(OpacityOverlay);
    }
    return 0;
}

} // namespace Embervane
