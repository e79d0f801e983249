// SPDX-License-Identifier: GPL-3.0-or-later
// The flexible colour window's frame: OK, taking a card onto the stand, the
// card flights, applying the sliders' colour, and the slide curves.
#include <cmath>

#include "Blind.h"
#include "ColorObj.h"
#include "ColorPreset.h"
#include "CharacterColors.h"
#include "ColorWinMoreFlex.h"
#include "LookEditing.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
// Both flights use this speed: the take to the stand and the return to the row. Each passes
// through a raised middle point at y 610.
constexpr float kFlightSpeed = 2.5f;
// Character mode: the buttons stand this much higher, right under the lifted
// sliders' panel, and the row of cards right under them, so that no empty band
// lies between them.
constexpr float kCharacterButtonsLiftZ = 144.0f;
constexpr float kCharacterRowLiftZ = 134.0f;
// Where the back button's model places it (its curve moves it along x only).
constexpr float kBackButtonZ = -186.0f;

} // namespace

// Returns -1 for a swatch that holds no body colour. For example, three-swatch mode maps swatch 0
// to 0, swatch 2 to 1 and swatch 4 to 3; swatch 1 gives -1.
int CColorWinMoreFlex::BodyColorOfSwatch(int mode, int swatch)
{
    // A man has no lip colour: his three-swatch card holds skin, eyes and hair.
    if (mode == CColorPreset::kModeThree) return swatch == 0 ? 0 : swatch == 2 ? 1 : swatch == 4 ? 3 : -1;
    // This range check comes after the three-swatch case because those swatches run up to 4.
    if (swatch < 0 || swatch >= 4) return -1;
    // The file's second and third entries are lips and eyes.
    static constexpr int kFour[4] = {kBodySkin, kBodyLips, kBodyEyes, kBodyHair};
    // In any mode other than three or four, swatch 0 to 3 passes through unchanged as the body
    // colour.
    return mode == CColorPreset::kModeFour ? kFour[swatch] : swatch;
}

// A linear search that inverts BodyColorOfSwatch and takes the first match. In three-swatch mode,
// body 1 gives swatch 2 and body 2 gives -1; PlateZ turns -1 into the card's middle.
int CColorWinMoreFlex::SwatchOfBodyColor(int mode, int body)
{
    for (int swatch = 0; swatch < CColorPreset::kSlots; ++swatch)
        if (BodyColorOfSwatch(mode, swatch) == body) return swatch;
    return -1;
}

int CColorWinMoreFlex::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    // Clicks are cleared before the form's update, so only presses made this frame are acted on.
    m_clicks = {};
    qelgame::CGUIForm::Update(dt, cursor);
    if (m_clicks.ok) OnOk();
    const bool requested = m_clicks.getPreset;
    // A card is taken on a Get Preset press. It is also taken automatically when the stand is
    // empty and the presets curve has finished sliding in.
    if (requested || (m_taken < 0 && m_curves[kPresets]->GetState() == CCurveMan::kAtEnd)) TakeCard(requested);
    if (m_scroller) m_scroller->Update(dt, cursor);
    // Sorting runs after the scroller has moved, so the render order matches this frame's card
    // positions.
    SortPresetsByDepth();
    UpdateFlights(dt);
    for (auto& card : m_presets) card->SyncSwatch(dt);
    if (CColorPreset* taken = GetPreset(m_taken)) {
        taken->HandleInput(cursor);
        // This is true on the first frame after a take, or after ShowCommon resets m_prevTaken to
        // -1. The card's colour reaches the sliders and the object before ApplySliderColor writes
        // the sliders back, so old slider values never overwrite the card.
        if (m_taken != m_prevTaken) {
            SetSlidersFromColor(taken->SelectedColor());
            ColorObjectFromCard(*taken);
        }
    }
    ApplySliderColor();
    UpdateSlides(dt);
    m_prevTaken = m_taken;
    return 0;
}

// A window opened by ShowForObject has neither an owner nor an article, so OK does nothing in
// OnOk.
void CColorWinMoreFlex::OnOk()
{
    if (m_characterMode) {
        HandOverToCityMap();
    } else if (m_owner) {
        if (m_curves[kMain]->GetState() == CCurveMan::kAtEnd) Hide();
    } else if (m_article) {
        if (m_core && m_core->GetInput()) m_core->GetInput()->ClearAllState();
        ILookEditing::Current().BuyArticle(*m_article);
    }
}

// Flies the row's current card to the stand and sends any card already on the stand back to the
// row.
void CColorWinMoreFlex::TakeCard(bool requested)
{
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    // The press that asked for the card must not reach the row or the stand card.
    if (requested && input) input->ClearAllState();
    // Only one take and one return can run at a time. This early return also skips GlideToMiddle.
    if (m_takeCurve || m_returnCurve || !m_scroller) return;
    const int k = m_scroller->GetCurrentIndex();
    // The scroller's current card is mapped back to its preset index. If no preset matches, the
    // card check below fails and nothing flies.
    const int i = FindPresetByCard(m_scroller->GetCard(k));
    CColorPreset* card = GetPreset(i);
    if (card && card->GetCardTrigger() && m_presetsBack) {
        const qelmath::Vec3 stand = StandPoint();
        if (m_taken >= 0) {
            m_returning = m_taken;
            m_returnCurve = std::make_unique<CCurveMan>(
                kFlightSpeed, std::initializer_list<qelmath::Vec3>{stand, qelmath::Vec3(200, 610, -200),
                                                                   m_scroller->InsertionPoint()});
            m_returnCurve->Start();
            // m_taken still names the outgoing card here, so the character is given that card's
            // colours.
            if (m_characterMode) CopyPresetToPersonage();
        }
        // The first card on the stand shows the character as she is (a new one in the
        // default colours, as every screen draws her); a later card gives her its colours.
        const bool first = m_taken < 0;
        // m_taken is set before the flight starts. The next Update then sees it differ from
        // m_prevTaken and loads the new card into the sliders.
        m_taken = i;
        m_takeCurve = std::make_unique<CCurveMan>(
            kFlightSpeed, std::initializer_list<qelmath::Vec3>{card->GetCardTrigger()->GetPosition3D(),
                                                               qelmath::Vec3(0, 610, 0), stand});
        m_takeCurve->Start();
        // The card is removed from the row only after its start point has been read.
        m_scroller->RemoveCard(k);
        CentreRow();
        // The row draws its cards smaller than their own size, the stand at their own.
        card->GetCardTrigger()->SetScaleX(1.0f);
        card->GetCardTrigger()->SetScaleZ(1.0f);
        if (m_characterMode && first) CopyPersonageToPreset(*card);
        else if (m_characterMode) CopyPresetToPersonage();
        // A requested take already cleared input above. An automatic take clears it only when a
        // card actually left the row.
        if (!requested && input) input->ClearAllState();
    }
    // This is reached only when no card could be taken; it eases the row toward its middle.
    if (m_taken < 0) GlideToMiddle();
}

// Shows the middle card, for example index 2 of 5 or index 1 of 4.
void CColorWinMoreFlex::CentreRow()
{
    // The cards left in the row spread to both sides of its middle one, not off to one side of the tray.
    if (m_scroller && m_scroller->GetCardCount() > 0) m_scroller->ShowCard((m_scroller->GetCardCount() - 1) / 2);
}

void CColorWinMoreFlex::GlideToMiddle()
{
    // With two or fewer cards the row is left as it is.
    const int n = m_scroller->GetCardCount();
    if (n <= 2) return;
    // For example, with n = 6: c = 1, target t = 1/4 = 0.25. If GetT is 0.75, d = -0.5 and v =
    // sqrt(0.75) ≈ 0.87, so the speed set is -0.87.
    const int c = (n - 1) / 2 - 1;
    const float d = static_cast<float>(c) / static_cast<float>(n - 2) - m_scroller->GetT();
    m_scroller->SetDeceleration(0.75f);
    // The speed is chosen so that v² = 2 × 0.75 × |d|, which matches the deceleration set above.
    const float v = std::sqrt(std::fabs(1.5f * d));
    m_scroller->SetSpeed(d < 0.0f ? -v : v);
    m_scroller->SetCurrentIndex(c);
}

void CColorWinMoreFlex::UpdateFlights(float dt)
{
    if (m_takeCurve) {
        m_takeCurve->Update(dt);
        CColorPreset* card = GetPreset(m_taken);
        if (card && card->GetCardTrigger()) card->GetCardTrigger()->SetPosition3D(m_takeCurve->GetCurrentPoint());
        // The taken card's panel fades out as the flight's t runs from 0 to 1. The returning
        // card's panel fades back in the same way.
        if (card && card->GetPanel()) card->GetPanel()->SetAlpha(1.0f - m_takeCurve->GetT());
        // Once the curve is freed, TakeCard may start another flight.
        if (m_takeCurve->GetState() == CCurveMan::kAtEnd) m_takeCurve.reset();
    }
    if (m_returnCurve) {
        m_returnCurve->Update(dt);
        CColorPreset* card = GetPreset(m_returning);
        if (card && card->GetCardTrigger()) card->GetCardTrigger()->SetPosition3D(m_returnCurve->GetCurrentPoint());
        if (card && card->GetPanel()) card->GetPanel()->SetAlpha(m_returnCurve->GetT());
        if (m_returnCurve->GetState() == CCurveMan::kAtEnd) {
            m_returnCurve.reset();
            // The returning card rejoins the scroller only on arrival. The row is then recentred
            // and m_returning is cleared.
            if (card && m_scroller) m_scroller->AddCard(card->GetCardTrigger());
            CentreRow();
            m_returning = -1;
        }
    }
}

// Mode one reads swatch 2; mode two reads swatches 1 and 3; mode three reads swatches 0, 2 and 4.
// Any other mode leaves the object unchanged.
void CColorWinMoreFlex::ColorObjectFromCard(const CColorPreset& card)
{
    if (!m_object) return;
    auto set = [](CColorObj* o, void (CColorObj::*f)(float, float, float, float), const SColorRGBA& c) {
        (o->*f)(c.r, c.g, c.b, c.a);
    };
    switch (card.GetMode()) {
    case CColorPreset::kModeOne: set(m_object, &CColorObj::SetColor, card.GetColor(2)); break;
    case CColorPreset::kModeTwo:
        set(m_object, &CColorObj::SetColor, card.GetColor(1));
        set(m_object, &CColorObj::SetColor2, card.GetColor(3));
        break;
    case CColorPreset::kModeThree:
        set(m_object, &CColorObj::SetColor, card.GetColor(0));
        set(m_object, &CColorObj::SetColor2, card.GetColor(2));
        set(m_object, &CColorObj::SetColor3, card.GetColor(4));
        break;
    default: break;
    }
}

void CColorWinMoreFlex::ApplySliderColor()
{
    CColorPreset* card = GetPreset(m_taken);
    if (!card || !m_sliderHue || !m_sliderSaturation || !m_sliderLight) return;
    // Each frame the slider values are converted from HSL and written into the stand card's
    // selected swatch.
    const SColorRGBA c = HslToRgba(m_sliderHue->GetValue(), m_sliderSaturation->GetValue(), m_sliderLight->GetValue());
    card->SelectedColor() = c;
    const int swatch = card->GetSelected();
    if (!m_characterMode && m_object) {
        // Outside character mode the target is chosen by the object's colour-part count and the
        // swatch. For example, with 2 parts and swatch 3, SetColor2 is used; with 3 parts and
        // swatch 1, nothing is set.
        const int parts = m_object->GetColorParts();
        const bool first = (parts == 1) || (parts == 2 && swatch == 1) || (parts == 3 && swatch == 0);
        const bool second = (parts == 2 && swatch == 3) || (parts == 3 && swatch == 2);
        if (first) m_object->SetColor(c.r, c.g, c.b, c.a);
        else if (second) m_object->SetColor2(c.r, c.g, c.b, c.a);
        else if (parts == 3 && swatch == 4) m_object->SetColor3(c.r, c.g, c.b, c.a);
    } else if (m_characterMode) {
        // In character mode the swatch goes through BodyColorOfSwatch for the card's mode, and the
        // result selects the body colour.
        SetCharacterBodyColor(BodyColorOfSwatch(card->GetMode(), swatch), c);
    }
}

void CColorWinMoreFlex::CopyPresetToPersonage()
{
    const CColorPreset* card = GetPreset(m_taken);
    // Nothing happens without a stand card or without a character.
    if (!card || !ILookEditing::Current().HasCharacter()) return;
    for (int swatch = 0; swatch < CColorPreset::kSlots; ++swatch)
        SetCharacterBodyColor(BodyColorOfSwatch(card->GetMode(), swatch), card->GetColor(swatch));
}

void CColorWinMoreFlex::CopyPersonageToPreset(CColorPreset& card)
{
    if (!ILookEditing::Current().HasCharacter()) return;
    // Only swatches that map to a body colour are overwritten; the card's other swatches keep
    // their colours.
    for (int swatch = 0; swatch < CColorPreset::kSlots; ++swatch)
        if (const int body = BodyColorOfSwatch(card.GetMode(), swatch); body >= 0)
            card.SetColor(swatch, CharacterBodyColor(body));
}

void CColorWinMoreFlex::HandOverToCityMap()
{
    // The city map takes slot 3; until there is one, the main menu (slot 5) takes the player back.
    if (!g_blind) return;
    // The city-map target wins. Without either target the curtain is not started and this window
    // is not put into a slot.
    if (s_cityMapTarget) g_blind->m_slots[CBlind::kSlotMainFrame] = s_cityMapTarget;
    else if (s_mainMenuTarget) g_blind->m_slots[CBlind::kSlotWelcome] = s_mainMenuTarget;
    else return;
    g_blind->m_slots[CBlind::kSlotColorWin] = this;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
}

void CColorWinMoreFlex::HandOverToBodyChooser()
{
    // Both the curtain and the body-chooser target are needed, or nothing happens.
    if (!g_blind || !s_bodyChooserTarget) return;
    g_blind->m_slots[CBlind::kSlotColorWin] = this;
    g_blind->m_slots[CBlind::kSlotChooseBody] = s_bodyChooserTarget;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
}

void CColorWinMoreFlex::UpdateSlides(float dt)
{
    const bool slidIn = m_curves[kMain]->GetState() == CCurveMan::kAtEnd;
    // OK and Back act only once the main curve has arrived. In character mode Hide returns at
    // once, so the curtain handover does the closing.
    if (slidIn && m_clicks.ok) {
        if (m_characterMode) HandOverToCityMap();
        Hide();
    }
    if (slidIn && m_clicks.back) {
        if (m_characterMode) HandOverToBodyChooser();
        Hide();
    }
    // Every curve steps first; MoveWidgets then reads the new points.
    for (auto& c : m_curves) c->Update(dt);
    MoveWidgets();
    // The window hides itself once the main curve is back in its idle state.
    if (m_curves[kMain]->GetState() == CCurveMan::kIdle && GetVisible()) SetVisible(0);
}

void CColorWinMoreFlex::MoveWidgets()
{
    auto z = [](qelgame::CGUIBaseObject* w, float v) { if (w) w->SetPositionZ3D(v); };
    auto x = [](qelgame::CGUIBaseObject* w, float v) { if (w) w->SetPositionX3D(v); };
    const float mainZ = m_curves[kMain]->GetCurrentPoint().z;
    // The lifts apply only in character mode, where the sliders' panel is raised by
    // kCharacterLiftZ.
    const float buttonsLift = m_characterMode ? kCharacterButtonsLiftZ : 0.0f;
    z(m_bOk, mainZ + buttonsLift);
    z(m_bGetPreset, mainZ + buttonsLift);
    // The back button's z does not follow the main curve; its curve sets only x below.
    z(m_bBack, kBackButtonZ + buttonsLift);
    const float panelZ = mainZ + (m_characterMode ? kCharacterLiftZ : 0.0f);
    for (qelgame::CGUIBaseObject* w : {static_cast<qelgame::CGUIBaseObject*>(m_sliderHue),
                                       static_cast<qelgame::CGUIBaseObject*>(m_sliderSaturation),
                                       static_cast<qelgame::CGUIBaseObject*>(m_sliderLight), m_back,
                                       m_sliderNames[0], m_sliderNames[1], m_sliderNames[2]})
        z(w, panelZ);
    const float rowLift = m_characterMode ? kCharacterRowLiftZ : 0.0f;
    if (m_scroller) m_scroller->SetOffsetZ(mainZ + rowLift);
    z(m_panelDownCurved, m_curves[kPanel]->GetCurrentPoint().z + rowLift);
    x(m_bBack, m_curves[kBackButton]->GetCurrentPoint().x);
    x(m_ticketsBack, m_curves[kTickets]->GetCurrentPoint().x);
    const CCurveMan& object = *m_curves[kObject];
    // The object is moved only for an article and only while its curve is not idle.
    if (m_object && m_article && object.GetState() != CCurveMan::kIdle)
        m_object->SetPartsPosition(m_curves[kObject]->GetCurrentPoint());
    const CCurveMan& presets = *m_curves[kPresets];
    const float presetsX = m_curves[kPresets]->GetCurrentPoint().x;
    // In character mode the presets back stays where ShowForCharacter placed it.
    if (!m_characterMode) x(m_presetsBack, presetsX);
    const int state = presets.GetState();
    const bool running = state == CCurveMan::kForward || state == CCurveMan::kBackward;
    // The arrival frame is included so the stand card gets the curve's final x before tracking
    // stops. s_lastPresetsState is shared by every window.
    const bool justArrived = state == CCurveMan::kAtEnd && s_lastPresetsState == CCurveMan::kForward;
    CColorPreset* taken = GetPreset(m_taken);
    if ((running || justArrived) && taken && taken->GetCardTrigger()) taken->GetCardTrigger()->SetPositionX3D(presetsX);
    s_lastPresetsState = state;
}
