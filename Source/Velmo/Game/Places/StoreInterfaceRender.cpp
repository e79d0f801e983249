// SPDX-License-Identifier: GPL-3.0-or-later
// The furniture store's preview room and its drawing.
#include "Carousel.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "Personage.h"
#include "StoreInterface.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Y position given to the cart's frame on each frame it is drawn while the cart tween is running.
constexpr float kCartPanelDepth = 250.0f;

// Catalogue object for an item id, or nullptr when g_StuffObjects has no entry for it; callers
// skip ids without an object.
CColorObj* PreviewObject(int id)
{
    const auto found = g_StuffObjects.find(id);
    return found == g_StuffObjects.end() ? nullptr : found->second;
}
} // namespace

// What the preview shows by goods type: the chosen piece, then the cart, then what the character owns.
void CStoreInterface::BuildPreview(float)
{
    const int type = g_selectedGoods.itemType;
    // The chosen piece claims its goods-type slot first. The range check keeps a bad type from
    // indexing outside g_StorePreview.
    if (g_selectedGoods.itemId != -1 && type >= 0 && type < kHomeStuffRecords) {
        // The preview is rebuilt every frame, so the sound is tied to a change of chosen id;
        // without g_LastSoundedItemId it would play on every frame.
        if (g_selectedGoods.itemId != g_LastSoundedItemId) {
            PlaySound(L"S_predmet");
            g_LastSoundedItemId = g_selectedGoods.itemId;
        }
        g_StorePreview[static_cast<size_t>(type)] = g_selectedGoods.itemId;
    }
    // Cart entries only fill slots still at -1. The chosen piece wins over a cart piece of the
    // same type, and of two cart pieces of one type the earlier one wins.
    for (const SCartEntry& e : m_cart)
        if (e.itemType >= 0 && e.itemType < kHomeStuffRecords && g_StorePreview[static_cast<size_t>(e.itemType)] == -1)
            g_StorePreview[static_cast<size_t>(e.itemType)] = e.itemId;
    if (!g_pPersonage) return;
    const SPersonageData& d = g_pPersonage->Data();
    for (size_t slot = 0; slot < g_StorePreview.size(); ++slot) {
        const SFurnishing& owned = d.homeStuff[slot];
        // Owned furniture fills whatever is left. Its saved eight floats are written onto the
        // catalogue object: the first four as colour one, the next four as colour two.
        if (owned.itemId == -1 || g_StorePreview[slot] != -1) continue;
        CColorObj* object = PreviewObject(owned.itemId);
        if (!object) continue;
        object->SetColor(owned.colors[0], owned.colors[1], owned.colors[2], owned.colors[3]);
        object->SetColor2(owned.colors[4], owned.colors[5], owned.colors[6], owned.colors[7]);
        g_StorePreview[slot] = owned.itemId;
    }
}

int CStoreInterface::Render()
{
    // While hidden, only m_work is drawn.
    if (!GetVisible()) {
        m_work.Render();
        return 0;
    }
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    // Depth testing is turned off before the preview pieces and the form are drawn.
    if (render) render->SetZEnable(false);
    // Each piece is drawn at the fading preview alpha, then set back to 1. Its slot is then
    // emptied, so BuildPreview has to refill g_StorePreview before every Render.
    for (int& id : g_StorePreview) {
        if (id == -1) continue;
        if (CColorObj* object = PreviewObject(id)) {
            object->SetAlpha(m_previewAlpha);
            object->Render();
            object->SetAlpha(1.0f);
        }
        id = -1;
    }
    qelgame::CGUIForm::Render();
    if (Carousel()->m_row > -590.0f) Carousel()->ScrollCards();
    // The variant row scrolls only outside kGoods and kColour.
    if (g_pVariantCarousel && m_mode != kGoods && m_mode != kColour) g_pVariantCarousel->ScrollCards();
    // The cart's frame goes with the cart: not left standing while the cart has slid away.
    if (m_cartPanel && m_tweens[kCart].GetState() != CManipulator::kIdle) {
        m_cartPanel->SetPositionY3D(kCartPanelDepth);
        m_cartPanel->Render();
    }
    // Cart cards scroll only once the cart tween has fully arrived.
    if (m_tweens[kCart].GetState() == CManipulator::kAtEnd) m_cartCarousel->ScrollCards();
    if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Render();
    RenderBars();
    m_work.Render();
    return 0;
}
