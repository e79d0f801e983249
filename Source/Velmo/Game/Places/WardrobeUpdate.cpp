// SPDX-License-Identifier: GPL-3.0-or-later
// The wardrobe's frame: the slides, the buttons, the charm labels and bonus,
// the hand-back to the home; drawing the figure and the rows of pieces.
#include "Wardrobe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Bar.h"
#include "CardScroller.h"
#include "ColorObj.h"
#include "CurveMan.h"
#include "ImageDrawScale.h"
#include "Item.h"
#include "PersImageCatalogues.h"
#include "PersImageLook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

using qelmath::Vec3;

namespace {
const wchar_t* const kSlotKeys[CWardrobe::kSlots] = {L"t_wear_acccess", L"t_wear_torso", L"t_wear_legs",
                                                     L"t_wear_shoes"};
constexpr float kBarLift = 22.0f;
// The pink line's height (its mesh in the clothes store's models): below the status bars and the money.
constexpr float kLineZ = 215.0f;
// Centred over the pink line: further right it would cover the money of the status bars.
constexpr float kBarShiftX = 0.0f;

// A piece beside the figure keeps this far from its row's arrows, fading out over the last stretch.
constexpr float kPreviewGap = 6.0f;
constexpr float kPreviewFade = 40.0f;

bool AtEnd(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kAtEnd; }

// A control is drawn once its slide has begun: waiting at the slide's start it would
// stand on screen among the controls already in (OFF beside the left arrows).
void Follow(qelgame::CGUIBaseObject* control, CCurveMan* curve)
{
    if (!control) return;
    control->SetPosition3D(curve->GetCurrentPoint());
    control->SetVisible(curve->GetState() != CCurveMan::kIdle);
}
} // namespace

int CWardrobe::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    m_clicks = {};
    qelgame::CGUIForm::Update(dt, cursor);
    if (g_pPersonage && m_bar) {
        const SPersonageData& d = g_pPersonage->Data();
        // A new target only on a change: each call starts the bar's glide again.
        if (d.charm + d.charmBonus != m_barTarget) {
            m_barTarget = d.charm + d.charmBonus;
            m_bar->SetProgressSmooth(m_barTarget);
        }
        m_bar->Update(dt, cursor, 0);
    }
    UpdateCurves(dt);
    PlaceControls();
    HandleButtons(dt, cursor);
    HandleUndress();
    UpdateCharmLabels();
    if (m_curves[kOpening]->GetState() == CCurveMan::kIdle) {
        SetVisible(0);
        if (m_onClosed) m_onClosed();
        return 0;
    }
    const Vec3 base = m_base ? m_base->GetPosition3D() : Vec3(0, 0, 0);
    const bool shiftedFace = g_pPersonage && g_pPersonage->Data().gender == 1 &&
                             CPersonageFields(g_pPersonage->Data()).BodyTypeCode() == 5;
    // The buttons lie over the rows: a press on one is not a press on a card.
    qelgame::CMouseCursor* rows = OverButton() ? nullptr : cursor;
    for (int s = 0; s < kSlots; ++s) {
        if (!m_scrollers[s]) continue;
        const Vec3 shift = s == 0 && shiftedFace ? Vec3(30, 0, -12) * kFigureScale : Vec3(0, 0, 0);
        m_scrollers[s]->SetOffset(base.x + shift.x, base.y + 1.0f, base.z + shift.z);
        m_scrollers[s]->Update(dt, rows);
    }
    if (m_curves[kBase]->GetState() == CCurveMan::kIdle)
        for (auto& row : m_entries)
            for (auto& entry : row)
                if (entry.preview) entry.preview->SetAlpha(1.0f);
    return 0;
}

bool CWardrobe::OverButton() const
{
    for (const qelgame::CGUIButton* b : {m_accept, m_back})
        if (b && b->IsHover()) return true;
    for (int s = 0; s < kSlots; ++s)
        for (const qelgame::CGUIButton* b : {m_left[s], m_right[s], m_undress[s]})
            if (b && b->IsHover()) return true;
    return false;
}

void CWardrobe::UpdateCurves(float dt)
{
    for (auto& curve : m_curves) curve->Update(dt);
}

void CWardrobe::PlaceControls()
{
    Follow(m_pinkLine, m_curves[kOpening].get());
    Follow(m_barName, m_curves[kOpening].get());
    if (m_bar) {
        const Vec3 p = m_curves[kOpening]->GetCurrentPoint();
        m_bar->SetPosition(p.x + kBarShiftX, p.y, p.z + kBarLift + kLineZ);
    }
    if (m_base) {
        m_base->SetPosition3D(m_baseRest + m_curves[kBase]->GetCurrentPoint());
        m_base->SetVisible(m_curves[kBase]->GetState() != CCurveMan::kIdle);
    }
    Follow(m_accept, m_curves[kAccept].get());
    Follow(m_back, m_curves[kClosing].get());
    for (int s = 0; s < kSlots; ++s) {
        Follow(m_underBody[s], m_curves[kBody0 + s].get());
        Follow(m_left[s], m_curves[kArrow0 + s].get());
        Follow(m_right[s], m_curves[kArrow0 + kSlots + s].get());
        CCurveMan* label = m_curves[kLabel0 + s].get();
        Follow(m_charmLabels[s], label);
        Follow(m_underText[s], label);
        Follow(m_undress[s], label);
    }
}

void CWardrobe::HandleButtons(float /*dt*/, qelgame::CMouseCursor* /*cursor*/)
{
    CCurveMan* closing = m_curves[kClosing].get();
    // Only a wardrobe that has come in can go: a press before would be taken without the
    // slide out starting, and every button would be dead from then on.
    const bool inPlace = AtEnd(closing);
    if (m_clicks.accept && m_accepted == 0 && inPlace) {
        if (g_pPersonage) {
            SPersonageData& d = g_pPersonage->Data();
            for (int s = 0; s < kSlots; ++s)
                if (const SItemColors* record = CurrentRecord(s)) d.lookColors[s] = *record;
        }
        closing->StartBack();
        m_accepted = 1;
        UpdateSkillFlags();
    }
    if (m_clicks.back && m_accepted == 0 && inPlace) {
        // Browsing wrote the bonus; going back puts back what she wore and its charm.
        if (g_pPersonage) {
            SPersonageData& d = g_pPersonage->Data();
            d.charmBonus = m_bonusAtShow;
            for (int s = 0; s < kSlots; ++s) d.lookColors[s] = m_wornAtShow[s];
        }
        closing->StartBack();
        m_accepted = 2;
    }
    for (int s = 0; s < kSlots; ++s) {
        if (!m_scrollers[s]) continue;
        if (m_clicks.left[s]) m_scrollers[s]->StepForward(2.5f);
        if (m_clicks.right[s]) m_scrollers[s]->StepBack(2.5f);
    }
}

void CWardrobe::HandleUndress()
{
    for (int s = 0; s < kSlots; ++s)
        if (m_clicks.undress[s] && m_scrollers[s]) m_scrollers[s]->SelectCard(0);
}

void CWardrobe::UpdateCharmLabels()
{
    if (m_accepted != 0) return;
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    int sum = 0;
    for (int s = 0; s < kSlots; ++s) {
        const int current = m_scrollers[s] ? m_scrollers[s]->GetCurrentIndex() : -1;
        if (current != m_lastCard[s]) m_lastCard[s] = current;
        const SItemColors* record = CurrentRecord(s);
        m_charm[s] = record ? record->value : 0;
        sum += m_charm[s];
        if (!m_charmLabels[s] || m_shownCharm[s] == m_charm[s] || !texts) continue;
        m_shownCharm[s] = m_charm[s];
        wchar_t text[128];
        std::swprintf(text, 128, L"%ls +%i", texts->GetText(L"k_wardrobe", kSlotKeys[s]).c_str(), m_charm[s]);
        m_charmLabels[s]->SetText(text);
    }
    if (g_pPersonage) g_pPersonage->Data().charmBonus = static_cast<float>(sum);
}

int CWardrobe::Render()
{
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Render();
    if (m_bar) m_bar->Render();
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    RenderFigure();
    for (int s = 0; s < kSlots; ++s)
        for (int i = 0; i < static_cast<int>(m_entries[s].size()); ++i) RenderSlotEntry(s, i);
    if (render) render->SetZEnable(false);
    return 1;
}

// The figure wears the front card of every row.
void CWardrobe::RenderFigure()
{
    // She comes in standing on her base.
    if (!m_base || !m_base->GetVisible() || !g_pPersonage) return;
    SImageOutfit outfit{};
    std::memcpy(&outfit, g_pPersonage->Data().lookColors, sizeof outfit);
    for (int s = 0; s < kSlots; ++s)
        if (const SItemColors* record = CurrentRecord(s)) outfit.slots[s] = *record;
    const Vec3 base = m_base->GetPosition3D();
    const CImageDrawScale closeUp(kFigureScale);
    CVelmo::ApplyImageItems(Vec3(base.x, base.y, base.z + FigureLift() + SolesShift()), outfit, 0, 0, 0.0f, 0);
}

// Bodies have legs of different lengths under the same middle: a body's soles are brought
// to where the first body's stand, on the base, however far below her middle they lie.
float CWardrobe::SolesShift()
{
    const SPersImageLook& look = g_pPersonage->ImageLook();
    if (look.gender != 0 && look.gender != 1) return 0.0f;
    const auto group = g_PersImageStuff[static_cast<size_t>(look.gender)].find(kImageBody);
    if (group == g_PersImageStuff[static_cast<size_t>(look.gender)].end()) return 0.0f;
    Vec3 lo[2], hi[2];
    const int ids[2] = {1, look.lookId};
    for (int i = 0; i < 2; ++i) {
        const CColorObj* body = FindImagePart(&group->second, ids[i]);
        if (!body || !body->GetModel()) return 0.0f;
        body->GetModel()->GetAABBox(lo[i], hi[i], 0);
    }
    return (lo[0].z - lo[1].z) * kFigureScale;
}

// A piece beside the figure, at its card's x and the figure's height, fading
// towards the sides and gone before it reaches the row's arrows; the front card
// is on the figure itself.
SWardrobePreview CWardrobe::Preview(int slot, int index) const
{
    SWardrobePreview place;
    const SWardrobeEntry& entry = m_entries[slot][static_cast<size_t>(index)];
    const CCardScroller* scroller = m_scrollers[slot].get();
    if (!entry.preview || !scroller || index == scroller->GetCurrentIndex()) return place;
    const float u = scroller->CardParam(index);
    if (u <= 0.0f || u >= 1.0f) return place;
    const Vec3 card = entry.trigger->GetPosition3D();
    place.x = card.x;
    place.z = card.z - RowHeight(slot);
    Vec3 lo(0.0f, 0.0f, 0.0f), hi(0.0f, 0.0f, 0.0f);
    for (int part = 0; part < CColorObj::kPartCount; ++part)
        if (const auto& model = entry.preview->GetPart(static_cast<CColorObj::EPart>(part))) {
            Vec3 a, b;
            model->GetAABBox(a, b, 0);
            lo.x = std::min(lo.x, a.x);
            hi.x = std::max(hi.x, b.x);
        }
    place.left = card.x + lo.x * kFigureScale;
    place.right = card.x + hi.x * kFigureScale;
    // The row's window: between its arrows, the whole screen without them.
    float windowLeft = -512.0f, windowRight = 512.0f, b = 0.0f, t = 0.0f, unused = 0.0f;
    if (m_left[slot]) m_left[slot]->GetRect(unused, b, windowLeft, t);
    if (m_right[slot]) m_right[slot]->GetRect(windowRight, b, unused, t);
    const float room = std::min(place.left - windowLeft, windowRight - place.right) - kPreviewGap;
    const float edge = std::clamp(room / kPreviewFade, 0.0f, 1.0f);
    place.alpha = entry.trigger->GetAlpha() * edge * std::max(0.0f, 1.0f - 1.6f * std::fabs(u - 0.5f));
    if (place.alpha <= 0.1f) place.alpha = 0.0f;
    return place;
}

void CWardrobe::RenderSlotEntry(int slot, int index)
{
    const SWardrobePreview place = Preview(slot, index);
    if (place.alpha <= 0.0f) return;
    CColorObj& preview = *m_entries[slot][static_cast<size_t>(index)].preview;
    preview.SetAlpha(place.alpha);
    preview.SetPositionX3D(place.x);
    preview.SetPositionZ3D(place.z);
    CImageDrawScale::Apply(preview, kFigureScale);
    preview.Render();
    CImageDrawScale::Apply(preview, 1.0f);
}
