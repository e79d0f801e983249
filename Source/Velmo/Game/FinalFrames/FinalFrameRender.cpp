// SPDX-License-Identifier: GPL-3.0-or-later
// The ending picture with the character in it: the skin part tinted with the
// character's skin colour, the career's outfit over it, the head on top.
#include "FinalFrame.h"

#include <cstring>

#include "ColorObj.h"
#include "Personage.h"
#include "ItemColors.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

// Gender 1 is a man, muscular when the look's body type is 3; gender 0 is a woman; no character or
// any other gender gives -1, which makes every drawer below skip the figure.
int CFinalFrame::FigureKind() const {
    if (!g_pPersonage) return -1;
    const SPersonageData& d = g_pPersonage->Data();
    if (d.gender == 1) return CVelmo::BodyTypeFromLook(d.lookId) == 3 ? kHeadManMuscular : kHeadMan;
    return d.gender == 0 ? kHeadWoman : -1;
}

// The slot is kSkinMan plus the head kind, so the skin parts must be stored in the same man,
// muscular man, woman order as the head kinds.
qelgame::CStaticObject3D* CFinalFrame::DrawnSkin() const {
    const int kind = FigureKind();
    return kind < 0 ? nullptr : m_figure[kSkinMan + kind];
}

// Same indexing as DrawnSkin, from kMan; null when no figure kind applies.
qelgame::CStaticObject3D* CFinalFrame::DrawnOutfit() const {
    const int kind = FigureKind();
    return kind < 0 ? nullptr : m_figure[kMan + kind];
}

// The form is drawn before the figure, so the figure lands over it; depth testing is switched on
// only around the three parts and off again before returning.
int CFinalFrame::Render() {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Render();
    const int kind = FigureKind();
    // No character or an unknown gender: only the form is drawn.
    if (kind < 0) return 0;
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    // FigureKind returned a kind, so g_pPersonage is not null here.
    const SPersonageData& d = g_pPersonage->Data();
    const SColorRGBA skin{d.bodyColors[0], d.bodyColors[1], d.bodyColors[2], d.bodyColors[3]};
    if (qelgame::CStaticObject3D* part = m_figure[kSkinMan + kind]) part->RenderShadow(0, 0, 1.0f, CColorObj::ToArgb(skin));
    if (qelgame::CStaticObject3D* part = m_figure[kMan + kind]) part->Render();
    SImageOutfit outfit{};
    // The look colours are copied byte for byte into the outfit record, so both must keep the same
    // size; the assert stops the build when either changes.
    static_assert(sizeof outfit == sizeof d.lookColors);
    std::memcpy(&outfit, d.lookColors, sizeof outfit);
    CVelmo::ApplyImageItems(m_head[kind], outfit, 0, 1, 0.0f, 0);
    if (render) render->SetZEnable(false);
    return 0;
}
