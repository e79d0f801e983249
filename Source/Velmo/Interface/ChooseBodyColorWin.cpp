// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChooseBodyColorWin.h"

#include "Blind.h"
#include "BodyColorPlates.h"
#include "CharacterColors.h"
#include "ColorWinMoreFlex.h"
#include "LookEditing.h"
#include "qelcore/Log.h"
#include "qelgame/GUISlider.h"

namespace {
const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\ChooseBodyColorWin.xml";

void PlaceZ(qelgame::CGUIBaseObject* w, float z)
{
    if (w) w->SetPositionZ3D(z);
}

} // namespace

// The window stays hidden until the curtain shows it.
CChooseBodyColorWin::CChooseBodyColorWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr)
{
    SetVisible(0);
}

CChooseBodyColorWin::~CChooseBodyColorWin() = default;

int CChooseBodyColorWin::LoadFromXml()
{
    // Resetting the buttons frees the models of an earlier load; after a failed load they stay
    // null, and later uses test for that.
    for (auto& b : m_small) b.reset();
    for (auto& b : m_big) b.reset();
    const int result = qelgame::CGUIForm::Load(std::wstring(kLayout), 1);
    // Children are looked up whatever the result; only the buttons and their handlers depend on a
    // successful load.
    FindChildren();
    if (result < 0) {
        qelcore::InitError(L"Load %s", kLayout);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        MakeButtons();
        BindButtons();
    }
    m_closed = 1;
    SetVisible(0);
    return 0;
}

void CChooseBodyColorWin::FindChildren()
{
    m_back = GetChild(L"Back");
    m_panelBack = GetChild(L"PanelBack");
    m_colorPresetBack = GetChild(L"ColorPressetBack");
    m_stand = GetChild(L"Stand");
    for (int i = 0; i < 4; ++i) {
        m_substrates[static_cast<size_t>(i)] = GetChild(L"Substrate" + std::to_wstring(i));
        m_names[static_cast<size_t>(i)] = GetChild(L"Name" + std::to_wstring(i));
    }
    m_sliderHue = GetChildAs<qelgame::CGUISlider>(L"SliderHue");
    m_sliderSaturation = GetChildAs<qelgame::CGUISlider>(L"SliderSaturation");
    m_sliderLight = GetChildAs<qelgame::CGUISlider>(L"SliderLight");
    m_bDone = GetChild(L"BDone");
}

void CChooseBodyColorWin::MakeButtons()
{
    for (int i = 0; i < kSmallButtons; ++i) {
        auto& b = m_small[static_cast<size_t>(i)];
        b = std::make_unique<CColorButton>(m_core);
        b->SetLayoutButton(GetChild(L"BSmall" + std::to_wstring(i)));
        b->Create();
    }
    for (int i = 0; i < kBigButtons; ++i) {
        auto& b = m_big[static_cast<size_t>(i)];
        b = std::make_unique<CColorButton>(m_core);
        b->SetKind(CColorButton::kBig);
        b->SetLayoutButton(GetChild(L"BBig" + std::to_wstring(i)));
        b->Create();
    }
    // Small buttons are stacked 32 units apart downward from BSmall0, and big ones 45 apart around
    // BBig1, all at y 200. Example: BBig1 at z 100 puts the big buttons at 145, 100 and 55.
    qelmath::Vec3 s0, b1;
    if (m_small[0]->GetLayoutButton()) s0 = m_small[0]->GetLayoutButton()->GetPosition3D();
    if (m_big[1]->GetLayoutButton()) b1 = m_big[1]->GetLayoutButton()->GetPosition3D();
    for (int i = 0; i < kSmallButtons; ++i)
        m_small[static_cast<size_t>(i)]->SetPosition({s0.x, 200.0f, s0.z - 32.0f * static_cast<float>(i)});
    for (int i = 0; i < kBigButtons; ++i)
        m_big[static_cast<size_t>(i)]->SetPosition({b1.x, 200.0f, b1.z + 45.0f - 45.0f * static_cast<float>(i)});
}

void CChooseBodyColorWin::Show()
{
    m_closed = 0;
    SetVisible(1);
    if (ILookEditing::Current().HasCharacter()) {
        // Every opening resets all four body colours to kDefaultBodyColors before the buttons read
        // them, so earlier edits do not carry over.
        for (int i = 0; i < 4; ++i) SetCharacterBodyColor(i, kDefaultBodyColors[static_cast<size_t>(i)]);
        for (int i = 0; i < kSmallButtons; ++i)
            if (m_small[static_cast<size_t>(i)]) m_small[static_cast<size_t>(i)]->SetColor(CharacterBodyColor(i));
        for (int i = 0; i < kBigButtons; ++i)
            if (m_big[static_cast<size_t>(i)]) m_big[static_cast<size_t>(i)]->SetColor(CharacterBodyColor(BigButtonBodyColor(i)));
    }
    PlacePlates();
}

void CChooseBodyColorWin::PlacePlates()
{
    const ILookEditing& look = ILookEditing::Current();
    // For gender 1, plates 0, 1 and 3 line up with the big buttons: 45 above BBig1, level with it
    // and 45 below. Plate 2 keeps its place.
    if (look.HasCharacter() && look.Gender() == 1) {
        const qelgame::CGUIBaseObject* big1 = m_big[1] ? m_big[1]->GetLayoutButton() : nullptr;
        const float z = big1 ? big1->GetPosition3D().z : 0.0f;
        for (size_t i : {0u, 1u, 3u}) {
            const float at = i == 0 ? z + 45.0f : (i == 1 ? z : z - 45.0f);
            PlaceZ(m_substrates[i], at);
            PlaceZ(m_names[i], at);
        }
        return;
    }
    // Otherwise plates 1 to 3 are stacked 32 units below plate 0, matching the small buttons'
    // spacing.
    const float b = m_substrates[0] ? m_substrates[0]->GetPosition3D().z : 0.0f;
    for (size_t i = 1; i < 4; ++i) {
        PlaceZ(m_substrates[i], b - 32.0f * static_cast<float>(i));
        PlaceZ(m_names[i], b - 32.0f * static_cast<float>(i));
    }
}

void CChooseBodyColorWin::HideForm()
{
    m_closed = 1;
    SetVisible(0);
}

void CChooseBodyColorWin::SetSlidersFromColor(const SColorRGBA& c)
{
    ShowColorOnSliders(c, m_sliderHue, m_sliderSaturation, m_sliderLight);
}

void CChooseBodyColorWin::BindButtons()
{
    // Each handler captures its own button index by value.
    for (int i = 0; i < kSmallButtons; ++i) BindClick(L"BSmall" + std::to_wstring(i), [this, i] { PickSwatch(false, i); });
    for (int i = 0; i < kBigButtons; ++i) BindClick(L"BBig" + std::to_wstring(i), [this, i] { PickSwatch(true, i); });
    BindClick(L"BDone", [this] { HandOverToCityMap(); });
}

void CChooseBodyColorWin::PickSwatch(bool big, int index)
{
    // Clicks on buttons of the layout not in use are ignored.
    if (big != (m_threeColors != 0)) return;
    const CColorButton* swatch = big ? m_big[static_cast<size_t>(index)].get() : m_small[static_cast<size_t>(index)].get();
    if (!swatch) return;
    // Only the sliders are set here; on the same frame ApplySliders writes their colour back into
    // this part and its button.
    SetSlidersFromColor(swatch->GetColor());
    m_currentPart = index;
}

// The city map takes slot 3 of the overlay curtain; without it nothing is handed over.
void CChooseBodyColorWin::HandOverToCityMap()
{
    if (!g_pOverlayBlind || !CColorWinMoreFlex::s_cityMapTarget) return;
    g_pOverlayBlind->m_slots[CBlind::kSlotMainFrame] = CColorWinMoreFlex::s_cityMapTarget;
    g_pOverlayBlind->m_slots[CBlind::kSlotBodyColor] = this;
    g_pOverlayBlind->Start(1.0f, 7.0f, 0.1f, nullptr);
}

int CChooseBodyColorWin::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    // The base update runs the click handlers first, so a swatch picked this frame already has its
    // colour on the sliders when ApplySliders runs.
    qelgame::CGUIForm::Update(dt, cursor);   // the swatches' and BDone's handlers
    // The slider colour is written every frame, whether or not a slider moved.
    ApplySliders();
    MarkCurrentName();
    return 0;
}

void CChooseBodyColorWin::ApplySliders()
{
    if (!m_sliderHue || !m_sliderSaturation || !m_sliderLight) return;
    const SColorRGBA c = HslToRgba(m_sliderHue->GetValue(), m_sliderSaturation->GetValue(), m_sliderLight->GetValue());
    if (!ILookEditing::Current().HasCharacter()) return;
    if (!m_threeColors) {
        // A part outside the small buttons' range writes nothing.
        if (m_currentPart < 0 || m_currentPart >= kSmallButtons) return;
        SetCharacterBodyColor(m_currentPart, c);
        if (m_small[static_cast<size_t>(m_currentPart)]) m_small[static_cast<size_t>(m_currentPart)]->SetColor(c);
    } else {
        if (m_currentPart < 0 || m_currentPart >= kBigButtons) return;
        SetCharacterBodyColor(BigButtonBodyColor(m_currentPart), c);
        if (m_big[static_cast<size_t>(m_currentPart)]) m_big[static_cast<size_t>(m_currentPart)]->SetColor(c);
    }
}

void CChooseBodyColorWin::MarkCurrentName()
{
    int body = m_currentPart;
    // In the three-colour layout the marked plate is the big button's body colour, so big button 2
    // marks plate 3. An out-of-range part passes -1.
    if (m_threeColors) body = m_currentPart >= 0 && m_currentPart < kBigButtons ? BigButtonBodyColor(m_currentPart) : -1;
    CBodyColorPlates::MarkName(m_names, body);
}

int CChooseBodyColorWin::Render()
{
    if (!GetVisible()) return 0;
    for (qelgame::CGUIBaseObject* w : {m_back, m_panelBack, static_cast<qelgame::CGUIBaseObject*>(m_sliderHue),
                                       static_cast<qelgame::CGUIBaseObject*>(m_sliderSaturation),
                                       static_cast<qelgame::CGUIBaseObject*>(m_sliderLight), m_bDone})
        if (w) w->Render();
    for (auto* plates : {&m_substrates, &m_names})
        for (size_t i = 0; i < 4; ++i)
            if ((*plates)[i] && !(m_threeColors && i == 2)) (*plates)[i]->Render();
    if (m_colorPresetBack) m_colorPresetBack->Render();
    // Only the buttons of the layout in use are drawn.
    if (m_threeColors) {
        for (auto& b : m_big) if (b) b->Render();
    } else {
        for (auto& b : m_small) if (b) b->Render();
    }
    // The character on the stand is drawn last; the worn pieces it returns are not used here.
    DrawCharacterOnStand(m_stand);
    return 0;
}

int CChooseBodyColorWin::Load(int flags)
{
    // The buttons' models follow the form's load and unload; 1 is returned whatever the base call
    // gives.
    qelgame::CGUIForm::Load(flags);
    for (auto& b : m_small) if (b) b->Load(flags);
    for (auto& b : m_big) if (b) b->Load(flags);
    return 1;
}

int CChooseBodyColorWin::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    for (auto& b : m_small) if (b) b->UnLoad(flags);
    for (auto& b : m_big) if (b) b->UnLoad(flags);
    return 1;
}
