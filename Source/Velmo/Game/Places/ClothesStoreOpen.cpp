// Entering the clothes store (its first-visit hint) and drawing it: rows of
// cards, the figure wearing the try-on, the buttons and the cart.
#include "ClothesStoreInterface.h"

#include <cstring>

#include "Cart.h"
#include "CardScroller.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "UniCard.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "Blind.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"

namespace {
// The anchor marks where the figure stands; the figure is drawn from its middle.
constexpr float kFigureLift = 110.0f;
constexpr int kFirstGroup = 101;

SItemColors Bare()
{
    SItemColors r;
    for (float& c : r.colors) c = 1.0f;
    return r;
}
} // namespace

void CClothesStoreInterface::Open(int /*unused*/)
{
    if (!GetVisible()) SetVisible(1);
    if (g_pCart) {
        g_pCart->BelongTo(g_pPersonage);
        g_pCart->Reset();
    }
    for (auto& curve : m_curves) curve->Reset();
    SetOpeningChain();
    for (int s = 0; s < kSlots; ++s) {
        m_tryOn[s] = Bare();
        s_lastPicked[s] = -1;
        s_lastScrollerState[s] = CCurveMan::kIdle;
    }
    m_curves[kPanel0]->Start();
    m_curves[kScroller0]->Start();
    for (auto& scroller : m_scrollers)
        if (scroller) scroller->ClearTouched();
    if (g_pPersonage) {
        const SItemColors* worn = g_pPersonage->Data().lookColors;
        for (int s = 0; s < kSlots; ++s) {
            m_tryOn[s].itemId = worn[s].itemId;
            // The figure shows the worn pieces in their own colours.
            if (CColorObj* part = CVelmo::GetBodyTypeCode(kFirstGroup + s, worn[s].itemId)) {
                const float* c = worn[s].colors;
                part->SetColor(c[0], c[1], c[2], c[3]);
                part->SetColor2(c[4], c[5], c[6], c[7]);
                part->SetColor3(c[8], c[9], c[10], c[11]);
            }
        }
    }
    s_current = this;
    if (g_pCart) g_pCart->m_afterCheckout = [] {
        if (s_current) s_current->ForgetPicks();
    };
    s_paintPart = nullptr;
    s_paintArticle = nullptr;
    s_paintCard = nullptr;
    m_leaving = 0;
    m_lastBrowseSound = -1;
    m_hintItem = nullptr;
    qelcore::LogInfo(m_set == 1 ? L"Clothes store opened: male catalogues." : L"Clothes store opened: female catalogues.",
                     L"Velmo\\Game\\ClothesStoreInterface", __LINE__);
}

void CClothesStoreInterface::ShowTutorialHint()
{
    if (!m_place || !g_pPersonage) return;
    if (CPersonageFields(g_pPersonage->Data()).VisitState(m_place->m_buildingType) != 0) return;
    TutorialShowHintByKey(L"t_hint_mag_odejda", {0.0f, 0.0f, 0.0f});
    if (!TutorialIsBusy() || !g_pOverlayBlind) return;
    TutorialSetOnFinished(&CPlaceInterface::OnPlaceHintFinished);
    g_pOverlayBlind->ShowAtAlpha(0.5f);
}

void CClothesStoreInterface::RenderFigure()
{
    if (!m_persBase) return;
    const qelmath::Vec3 anchor = FigureAnchor();
    m_persBase->SetPosition3D(anchor);
    SImageOutfit outfit{};
    static_assert(sizeof outfit == sizeof m_tryOn);
    std::memcpy(&outfit, m_tryOn, sizeof outfit);
    // The try-on keeps the parts' own colours: painting shows on them at once.
    const auto parts = CVelmo::ApplyImageItems(qelmath::Vec3(anchor.x, anchor.y, anchor.z + kFigureLift), outfit,
                                               1, 0, 0.0f, 0);
    for (int s = 0; s < kSlots; ++s) s_figureParts[s] = parts[static_cast<size_t>(s)];
}

int CClothesStoreInterface::Render()
{
    if (GetVisible()) {
        if (m_background) m_background->Render();
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Render();
        if (m_persBase) m_persBase->Render();
        CPlaceInterface::RenderBars();
        for (qelgame::CGUIBaseObject* back : m_backs)
            if (back) back->Render();
        for (int s = 0; s < kSlots; ++s) {
            const int hovered = m_scrollers[s] ? m_scrollers[s]->GetHoveredIndex() : -1;
            for (int i : m_drawOrder[s]) m_cards[s][static_cast<size_t>(i)]->RenderParts(i == hovered);
        }
        RenderFigure();
        for (int s = 0; s < kSlots; ++s)
            for (qelgame::CGUIButton* b : {m_left[s], m_right[s]})
                if (b) b->Render();
        if (m_exit) m_exit->Render();
        for (int s = 0; s < kSlots; ++s)
            for (qelgame::CGUIButton* b : {m_paint[s], m_undress[s]})
                if (b) b->Render();
        if (g_pCart) g_pCart->Render();
    }
    if (m_workingWin) m_workingWin->Render();
    if (m_workPopup) m_workPopup->Render();
    return 1;
}
