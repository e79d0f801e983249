// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a colourable object: colour parts flat in their colours, then the
// models, then the shadows.
#include "ColorObj.h"

#include "qelgame/StaticObject3D.h"

float CColorObj::TintAlpha() const
{
    // The tint follows the main model's alpha, then colour part 1's, then full opacity, so the
    // flat colour parts fade with the object.
    if (m_parts[kModel]) return m_parts[kModel]->GetAlpha();
    if (m_parts[kColor1]) return m_parts[kColor1]->GetAlpha();
    return 1.0f;
}

int CColorObj::Render()
{
    // Colour part kColor1+i is drawn flat in colour i; absent parts are skipped.
    const float alpha = TintAlpha();
    for (int i = 0; i < 3; ++i)
        if (const PartPtr& p = m_parts[static_cast<size_t>(kColor1 + i)])
            p->RenderShadow(0, 0, alpha, ToArgb(m_colors[static_cast<size_t>(i)]));
    for (EPart part : {kModel, kModel2, kShadow, kShadow2})
        if (m_parts[part]) m_parts[part]->Render();
    return 0;
}

int CColorObj::RenderRaised(float h)
{
    // Raises the part by h, draws it, then restores the saved height, so the object's position is
    // unchanged afterwards.
    auto lifted = [h](qelgame::CStaticObject3D& o, auto draw) {
        const float y = o.GetPosition3D().y;
        o.SetPositionY3D(y + h);
        draw(o);
        o.SetPositionY3D(y);
    };
    if (const PartPtr& model = m_parts[kModel]) {
        // The tinted parts use the main model's alpha. Without a main model, neither they nor the
        // models are drawn.
        const float alpha = model->GetAlpha();
        for (int i = 0; i < 3; ++i)
            if (const PartPtr& p = m_parts[static_cast<size_t>(kColor1 + i)])
                lifted(*p, [&](qelgame::CStaticObject3D& o) {
                    o.RenderShadow(0, 0, alpha, ToArgb(m_colors[static_cast<size_t>(i)]));
                });
        for (EPart part : {kModel, kModel2})
            if (m_parts[part]) lifted(*m_parts[part], [](qelgame::CStaticObject3D& o) { o.Render(); });
    }
    // The shadows are drawn lifted even when there is no main model.
    for (EPart part : {kShadow, kShadow2})
        if (m_parts[part]) lifted(*m_parts[part], [](qelgame::CStaticObject3D& o) { o.Render(); });
    return 0;
}
