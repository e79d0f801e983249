// SPDX-License-Identifier: GPL-3.0-or-later
// The place screen's step of its preview: the offer in view is the chosen
// piece; only the electronics store shows it in the home behind the screen.
#include "PlaceInterface.h"

#include "Carousel.h"
#include "Item.h"
#include "Personage.h"
#include "VelmoRegistry.h"

void CPlaceInterface::StepPreview(float dt)
{
    if (PlaceType() == 15) {
        const int changes = m_preview.FillSlots(g_selectedGoods, g_pPersonage ? &g_pPersonage->Data() : nullptr);
        for (int i = 0; i < changes; ++i) PlaySound(L"S_predmet");
    }
    if (const CItem* item = CurrentItem(); item && item->m_stuffType != kStuffNone) {
        // Inside a group its piece stays in view through the colour step: the player sees what she paints.
        if (const CItem* inView = g_pSubCarousel ? CurrentGroupItem() : item) {
            g_selectedGoods.itemType = inView->GroupID();
            g_selectedGoods.itemId = inView->ItemID();
        }
        m_preview.StepBlend(*item, dt);
    }
    m_preview.StepFade(dt);
}
