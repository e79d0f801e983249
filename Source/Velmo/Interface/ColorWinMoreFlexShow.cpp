// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the flexible colour window: the store and place shows,
// the character-creation hooks of the curtain, and the slide-out.
#include "CharacterColors.h"
#include "ColorObj.h"
#include "ColorPreset.h"
#include "ColorWinMoreFlex.h"
#include "LookEditing.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

namespace {
// In character mode the card stands right of the sliders, clear of the panel under
// them, with its name plates beside it.
const qelmath::Vec3 kCharacterPresetsPlace(CColorWinMoreFlex::kCharacterPresetsX, 200,
                                           CColorWinMoreFlex::kCharacterPresetsZ);

void JumpToEnd(CCurveMan& c)
{
    c.Reset();
    c.Start();
    c.SetT(1.0f);
    c.Update(0.0f);
}

void PlaceZ(qelgame::CGUIBaseObject* w, float z)
{
    if (w) w->SetPositionZ3D(z);
}
} // namespace

void CColorWinMoreFlex::Open(int slideArticle)
{
    SetVisible(1);
    for (ECurve c : {kMain, kPanel, kBackButton, kPresets}) {
        m_curves[c]->Reset();
        m_curves[c]->Start();
    }
    m_curves[kTickets]->Reset();
    m_curves[kObject]->Reset();
    if (slideArticle && m_article) {
        m_curves[kTickets]->Start();
        m_curves[kObject]->Start();
    }
}

void CColorWinMoreFlex::SetCardModes()
{
    if (!m_object) return;
    for (auto& card : m_presets) card->SetModeForColorCount(m_object->GetColorParts());
}

void CColorWinMoreFlex::ShowCommon(const wchar_t* key, int slideArticle, int backVisible)
{
    SetCardModes();
    Open(slideArticle);
    if (m_bOk && m_core && m_core->GetTextManager()) m_bOk->SetText(m_core->GetTextManager()->GetText(L"k_colorwin", key));
    if (m_bBack) m_bBack->SetVisible(backVisible);
    m_prevTaken = -1;   // the sliders and the object take the stand card's colours next update
}

void CColorWinMoreFlex::ShowForObject(CColorObj* object, int slideArticle, int backVisible)
{
    m_article = nullptr;
    m_owner = nullptr;
    m_object = object;
    m_drawObject = 0;
    ShowCommon(L"t_b_ok", slideArticle, backVisible);
}

void CColorWinMoreFlex::ShowForArticle(CArticle* article, int slideArticle, int backVisible)
{
    m_article = article;
    m_owner = nullptr;
    m_object = article ? ILookEditing::Current().ArticlePreview(*article) : nullptr;
    m_drawObject = article != nullptr;
    ShowCommon(L"t_b_buy", slideArticle, backVisible);
}

void CColorWinMoreFlex::ShowForPlace(CColorObj* object, CArticle* article, void* owner, int slideArticle,
                                     int backVisible)
{
    m_article = article;
    m_owner = owner;
    m_object = object;
    m_drawObject = owner != nullptr;
    ShowCommon(L"t_b_ok", slideArticle, backVisible);
}

void CColorWinMoreFlex::Hide()
{
    if (m_characterMode) return;
    for (ECurve c : {kMain, kPanel, kBackButton, kTickets, kPresets, kObject}) m_curves[c]->StartBack();
}

void CColorWinMoreFlex::ShowForCharacter()
{
    m_closed = 0;
    SetVisible(1);
    if (m_bOk && m_core && m_core->GetTextManager())
        m_bOk->SetText(m_core->GetTextManager()->GetText(L"k_createuser", L"t_b_ok"));
    for (ECurve c : {kMain, kPanel, kBackButton, kPresets}) JumpToEnd(*m_curves[c]);
    if (m_presetsBack) m_presetsBack->SetPositionX3D(m_curves[kPresets]->GetCurrentPoint().x);
    m_characterMode = 1;
    GiveDefaultBodyColors();
    CopyPresetToPersonage();
    if (m_presetsBack) {
        s_rememberedPresetsZ = m_presetsBack->GetPosition3D().z;
        s_hasRememberedZ = true;
        m_presetsBack->SetPosition3D(kCharacterPresetsPlace);
    }
    if (CColorPreset* taken = GetPreset(m_taken); taken && taken->GetCardTrigger())
        taken->GetCardTrigger()->SetPosition3D(kCharacterPresetsPlace);
    PlaceNamePlates();
}

void CColorWinMoreFlex::PlaceNamePlates()
{
    // Each plate level with its swatch of the first card's layout (three or four swatches).
    const CColorPreset* first = GetPreset(0);
    const bool three = first && first->GetMode() == CColorPreset::kModeThree;
    for (size_t i = 0; i < 4; ++i) {
        const float z = PlateZ(static_cast<int>(i), three);
        for (qelgame::CGUIBaseObject* w : {m_substrates[i], m_names[i]}) {
            if (!w) continue;
            w->SetPositionX3D(kCharacterPresetsX + kPlateOffsetX);
            PlaceZ(w, z);
        }
    }
}

float CColorWinMoreFlex::PlateZ(int plate, bool threeSwatches)
{
    // Swatch centres relative to the card; a body colour without a swatch (a man's lips)
    // keeps its plate at the card's middle, where it is not drawn.
    static constexpr float kFour[4] = {48, 16, -16, -48};
    static constexpr float kThree[5] = {48, 0, 3, 0, -42};
    const int swatch =
        SwatchOfBodyColor(threeSwatches ? CColorPreset::kModeThree : CColorPreset::kModeFour, plate & 3);
    if (swatch < 0) return kCharacterPresetsZ + kStandDropZ;
    return kCharacterPresetsZ + kStandDropZ + (threeSwatches ? kThree[swatch] : kFour[swatch]);
}

void CColorWinMoreFlex::Close()
{
    m_closed = 1;
    SetVisible(0);
    m_characterMode = 0;
    m_object = nullptr;
    for (auto& c : m_curves) c->Reset();
    FinishFlights();
    if (s_hasRememberedZ) {
        if (m_presetsBack) m_presetsBack->SetPositionZ3D(s_rememberedPresetsZ);
        if (CColorPreset* taken = GetPreset(m_taken); taken && taken->GetCardTrigger())
            taken->GetCardTrigger()->SetPositionZ3D(s_rememberedPresetsZ);
    }
}

void CColorWinMoreFlex::FinishFlights()
{
    // A flight cut short would never end: the card would stay out of the row and
    // no card could be taken again. Both flights end at once instead.
    if (m_takeCurve) {
        CColorPreset* taken = GetPreset(m_taken);
        if (taken && taken->GetCardTrigger()) taken->GetCardTrigger()->SetPosition3D(m_takeCurve->GetPoint(1.0f));
        if (taken && taken->GetPanel()) taken->GetPanel()->SetAlpha(0.0f);
        m_takeCurve.reset();
    }
    if (m_returnCurve) {
        CColorPreset* back = GetPreset(m_returning);
        if (back && back->GetCardTrigger()) {
            back->GetCardTrigger()->SetPosition3D(m_returnCurve->GetPoint(1.0f));
            if (m_scroller) m_scroller->AddCard(back->GetCardTrigger());
        }
        if (back && back->GetPanel()) back->GetPanel()->SetAlpha(1.0f);
        m_returnCurve.reset();
        m_returning = -1;
    }
}
