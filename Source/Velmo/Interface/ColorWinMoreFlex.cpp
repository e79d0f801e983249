// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorWinMoreFlex.h"

#include "Blind.h"
#include "CharacterColors.h"
#include "ColorObj.h"
#include "ColorPreset.h"
#include "LookEditing.h"
#include "CardColors.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

namespace {
const wchar_t* const kColorWinLayout = L"Data\\Velmo\\XMLs\\ColorWinMoreFlex.xml";
// In character mode the card stands right of the sliders, clear of the panel under
// them, with its name plates beside it.
const qelmath::Vec3 kCharacterPresetsPlace(CColorWinMoreFlex::kCharacterPresetsX, 200,
                                           CColorWinMoreFlex::kCharacterPresetsZ);
// Character mode: the buttons stand this much higher, right under the lifted
// sliders' panel, and the row of cards right under them, so that no empty band
// lies between them.
constexpr float kCharacterButtonsLiftZ = 144.0f;
constexpr float kCharacterRowLiftZ = 134.0f;
// Where the back button's model places it (its curve moves it along x only).
constexpr float kBackButtonZ = -186.0f;
// The title keeps this far inside its band's ends.
constexpr float kTitleMargin = 12.0f;
} // namespace

ICurtainTarget* CColorWinMoreFlex::s_cityMapTarget = nullptr;
ICurtainTarget* CColorWinMoreFlex::s_bodyChooserTarget = nullptr;
ICurtainTarget* CColorWinMoreFlex::s_mainMenuTarget = nullptr;
float CColorWinMoreFlex::s_rememberedPresetsZ = 0.0f;
bool CColorWinMoreFlex::s_hasRememberedZ = false;

CColorWinMoreFlex::CColorWinMoreFlex(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {}

CColorWinMoreFlex::~CColorWinMoreFlex() { ReleasePresets(); }

void CColorWinMoreFlex::ReleasePresets()
{
    qelgame::CGUIForm::Release(0);
    FindChildren();   // the children are gone: every pointer becomes null
    m_row.Release();
    m_prevTaken = -1;
}

int CColorWinMoreFlex::LoadFromXml(qelgame::CGameCore* core, int fourSwatches, const wchar_t* presetsPath)
{
    m_core = core;
    ReleasePresets();
    const int result = qelgame::CGUIForm::Load(std::wstring(kColorWinLayout), 3);
    if (result < 0) {
        qelcore::InitError(L"Load %s", kColorWinLayout);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    FindChildren();
    if (result >= 0) BindButtons();
    if (m_bOk) m_bOk->AddPositionX3D(-70.0f);
    if (m_bGetPreset) m_bGetPreset->AddPositionX3D(70.0f);
    m_row.Load(core, presetsPath ? LoadColorPresets(presetsPath, fourSwatches, core) : ColorPresetList{}, this);
    m_presetsPath = presetsPath ? presetsPath : L"";
    m_fourSwatches = fourSwatches;
    m_prevTaken = -1;
    m_drawObject = 0;
    m_closed = 1;
    SetVisible(0);
    m_characterMode = 0;
    return result < 0 ? result : 0;
}

void CColorWinMoreFlex::UsePresets(const wchar_t* presetsPath)
{
    if (m_core && presetsPath && m_presetsPath != presetsPath) LoadFromXml(m_core, m_fourSwatches, presetsPath);
}

// The clicks are taken where the frame's Update reaches them: OK both before the
// cards move and once the slides are known, the card request before the cards.
void CColorWinMoreFlex::BindButtons()
{
    m_clicks = {};
    BindClick(L"BOk", [this] { m_clicks.ok = true; });
    BindClick(L"BBack", [this] { m_clicks.back = true; });
    BindClick(L"BGetPreset", [this] { m_clicks.getPreset = true; });
}

void CColorWinMoreFlex::FindChildren()
{
    m_bOk = GetChildAs<qelgame::CGUIButton>(L"BOk");
    m_bBack = GetChild(L"BBack");
    m_bGetPreset = GetChild(L"BGetPreset");
    m_sliders.Find(*this);
    m_back0 = GetChild(L"Back0");
    m_back = GetChild(L"Back");
    m_panelDownCurved = GetChild(L"PanelDownCurved");
    m_ticketsBack = GetChild(L"TicketsBack");
    m_presetsBack = GetChild(L"PresetsBack");
    m_presetsWideBack = GetChild(L"PresetsWideBack");
    m_stand = GetChild(L"Stand");
    m_title = GetChild(L"LTitle");
    m_titleBand = GetChild(L"TitleBand");
    m_help = GetChild(L"LHelp");
    m_plates.Find(*this);
}

qelmath::Vec3 CColorWinMoreFlex::StandPoint() const
{
    if (!m_presetsBack) return {0, 610, 0};
    const qelmath::Vec3& p = m_presetsBack->GetPosition3D();
    return {p.x + 2.0f, 610.0f, p.z - 4.0f};
}

// Showing and closing.

void CColorWinMoreFlex::ShowCommon(const wchar_t* key, int slideArticle, int backVisible)
{
    if (m_object)
        for (auto& card : m_row.GetPresets()) card->SetModeForColorCount(m_object->GetColorParts());
    SetVisible(1);
    m_slides.SlideIn(slideArticle && m_article);
    if (m_bOk && m_core && m_core->GetTextManager()) m_bOk->SetText(m_core->GetTextManager()->GetText(L"k_colorwin", key));
    SetTitle(L"t_title_paint");
    if (m_bBack) m_bBack->SetVisible(backVisible);
    m_prevTaken = -1;   // the sliders and the object take the stand card's colours next update
}

// The title at the top of the screen says what the window is for: the character's colours or a paint.
void CColorWinMoreFlex::SetTitle(const wchar_t* key)
{
    auto* title = dynamic_cast<qelgame::CGUILabel*>(m_title);
    const qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (!title) return;
    title->SetTextScale(1.0f);
    if (texts && texts->HasText(L"k_colorwin", key)) title->SetText(texts->GetText(L"k_colorwin", key));
}

void CColorWinMoreFlex::NamePaintedPiece(const std::wstring& name)
{
    auto* title = dynamic_cast<qelgame::CGUILabel*>(m_title);
    const qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (!title || !texts || name.empty() || !texts->HasText(L"k_colorwin", L"t_title_paint_named")) return;
    std::wstring text = texts->GetText(L"k_colorwin", L"t_title_paint_named");
    if (const size_t at = text.find(L"%s"); at != std::wstring::npos) text.replace(at, 2, name);
    title->SetTextScale(1.0f);
    title->SetText(text);
    // A long name makes the title smaller, within its band, rather than running over the status bars.
    float l = 0.0f, b = 0.0f, r = 0.0f, t = 0.0f;
    if (!m_titleBand || !m_titleBand->GetRect(l, b, r, t)) return;
    const float room = r - l - 2.0f * kTitleMargin;
    const float width = title->GetTextWidth();
    if (width > room && room > 0.0f) title->SetTextScale(room / width);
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
    m_slides.SlideOut();
}

void CColorWinMoreFlex::ShowForCharacter()
{
    m_closed = 0;
    SetVisible(1);
    if (m_bOk && m_core && m_core->GetTextManager())
        m_bOk->SetText(m_core->GetTextManager()->GetText(L"k_createuser", L"t_b_ok"));
    m_slides.JumpIn();
    if (m_presetsBack) m_presetsBack->SetPositionX3D(m_slides.Point(kPresets).x);
    m_characterMode = 1;
    SetTitle(L"t_title");
    if (const CColorPreset* taken = m_row.GetTakenCard()) CopyCardToCharacter(*taken);
    if (m_presetsBack) {
        s_rememberedPresetsZ = m_presetsBack->GetPosition3D().z;
        s_hasRememberedZ = true;
        m_presetsBack->SetPosition3D(kCharacterPresetsPlace);
    }
    if (CColorPreset* taken = m_row.GetTakenCard(); taken && taken->GetCardTrigger())
        taken->GetCardTrigger()->SetPosition3D(kCharacterPresetsPlace);
    PlaceNamePlates();
}

void CColorWinMoreFlex::PlaceNamePlates()
{
    // Each plate level with its swatch of the first card's layout (three or four swatches).
    const CColorPreset* first = GetPreset(0);
    const bool three = first && first->GetMode() == CColorPreset::kModeThree;
    m_plates.Place(kCharacterPresetsX + kPlateOffsetX, kCharacterPresetsZ + kStandDropZ, three);
}

void CColorWinMoreFlex::Close()
{
    m_closed = 1;
    SetVisible(0);
    m_characterMode = 0;
    m_object = nullptr;
    m_slides.Reset();
    m_row.FinishFlights();
    if (s_hasRememberedZ) {
        if (m_presetsBack) m_presetsBack->SetPositionZ3D(s_rememberedPresetsZ);
        if (CColorPreset* taken = m_row.GetTakenCard(); taken && taken->GetCardTrigger())
            taken->GetCardTrigger()->SetPositionZ3D(s_rememberedPresetsZ);
    }
}

// The frame: OK, taking a card onto the stand, the card flights, applying the
// sliders' colour, and the slides.

int CColorWinMoreFlex::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    m_clicks = {};
    qelgame::CGUIForm::Update(dt, cursor);
    if (m_clicks.ok) OnOk();
    const bool requested = m_clicks.getPreset;
    if (requested || (GetTaken() < 0 && m_slides.Get(kPresets)->GetState() == CCurveMan::kAtEnd))
        TakeCard(requested);
    if (CCardScroller* scroller = GetScroller()) scroller->Update(dt, cursor);
    m_row.SortByDepth();
    m_row.UpdateFlights(dt);
    for (auto& card : m_row.GetPresets()) card->SyncSwatch(dt);
    if (CColorPreset* taken = m_row.GetTakenCard()) {
        taken->HandleInput(cursor);
        if (GetTaken() != m_prevTaken) {
            if (m_prevTaken < 0 && m_owner && m_object) TakePieceColour(*taken);
            SetSlidersFromColor(taken->SelectedColor());
            if (m_object) ColorObjectFromCard(*m_object, *taken);
        }
    }
    ApplySliderColor();
    if (m_characterMode) {
        const CColorPreset* taken = m_row.GetTakenCard();
        m_plates.Mark(taken ? BodyColorOfSwatch(taken->GetMode(), taken->GetSelected()) : -1);
    }
    UpdateSlides(dt);
    m_prevTaken = GetTaken();
    return 0;
}

void CColorWinMoreFlex::OnOk()
{
    if (m_characterMode) {
        HandOverToCityMap();
    } else if (m_owner) {
        if (m_slides.IsIn()) Hide();
    } else if (m_article) {
        if (m_core && m_core->GetInput()) m_core->GetInput()->ClearAllState();
        ILookEditing::Current().BuyArticle(*m_article);
    }
}

void CColorWinMoreFlex::TakeCard(bool requested)
{
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    // The press that asked for the card must not reach the row or the stand card.
    if (requested && input) input->ClearAllState();
    const CColorPreset* previous = m_row.GetTakenCard();
    const qelmath::Vec3 stand = StandPoint();
    if (!m_row.TakeCurrent(m_presetsBack ? &stand : nullptr)) return;
    if (m_characterMode) {
        // The card going back gives its colours first, then the card on the stand, the first one too:
        // what stands on the stand is what she wears.
        if (previous) CopyCardToCharacter(*previous);
        CopyCardToCharacter(*m_row.GetTakenCard());
    }
    if (!requested && input) input->ClearAllState();
}

void CColorWinMoreFlex::TakePieceColour(CColorPreset& card)
{
    for (int swatch = 0; swatch < CColorPreset::kSlots; ++swatch)
        if (const int part = ObjectPartOfSwatch(*m_object, swatch); part >= 0) card.SetColor(swatch, m_object->GetColor(part));
}

void CColorWinMoreFlex::ApplySliderColor()
{
    CColorPreset* card = m_row.GetTakenCard();
    if (!card || !m_sliders.IsComplete()) return;
    const SColorRGBA c = m_sliders.GetColor();
    card->SelectedColor() = c;
    const int swatch = card->GetSelected();
    if (!m_characterMode && m_object) ColorObjectFromSwatch(*m_object, swatch, c);
    else if (m_characterMode) SetCharacterBodyColor(BodyColorOfSwatch(card->GetMode(), swatch), c);
}

void CColorWinMoreFlex::HandOverToCityMap()
{
    // The city map takes slot 3; until there is one, the main menu (slot 5) takes the player back.
    if (!g_blind) return;
    if (s_cityMapTarget) g_blind->m_slots[CBlind::kSlotMainFrame] = s_cityMapTarget;
    else if (s_mainMenuTarget) g_blind->m_slots[CBlind::kSlotWelcome] = s_mainMenuTarget;
    else return;
    g_blind->m_slots[CBlind::kSlotColorWin] = this;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
}

void CColorWinMoreFlex::HandOverToBodyChooser()
{
    if (!g_blind || !s_bodyChooserTarget) return;
    g_blind->m_slots[CBlind::kSlotColorWin] = this;
    g_blind->m_slots[CBlind::kSlotChooseBody] = s_bodyChooserTarget;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
}

void CColorWinMoreFlex::UpdateSlides(float dt)
{
    const bool slidIn = m_slides.IsIn();
    if (slidIn && m_clicks.ok) {
        if (m_characterMode) HandOverToCityMap();
        Hide();
    }
    if (slidIn && m_clicks.back) {
        if (m_characterMode) HandOverToBodyChooser();
        Hide();
    }
    m_slides.Update(dt);
    MoveWidgets();
    if (m_slides.IsOut() && GetVisible()) SetVisible(0);
}

void CColorWinMoreFlex::MoveWidgets()
{
    auto z = [](qelgame::CGUIBaseObject* w, float v) { if (w) w->SetPositionZ3D(v); };
    auto x = [](qelgame::CGUIBaseObject* w, float v) { if (w) w->SetPositionX3D(v); };
    const float mainZ = m_slides.Point(kMain).z;
    const float buttonsLift = m_characterMode ? kCharacterButtonsLiftZ : 0.0f;
    z(m_bOk, mainZ + buttonsLift);
    z(m_bGetPreset, mainZ + buttonsLift);
    z(m_bBack, kBackButtonZ + buttonsLift);
    const float panelZ = mainZ + (m_characterMode ? kCharacterLiftZ : 0.0f);
    m_sliders.SetZ(panelZ);
    z(m_back, panelZ);
    const float rowLift = m_characterMode ? kCharacterRowLiftZ : 0.0f;
    if (CCardScroller* scroller = GetScroller()) scroller->SetOffsetZ(mainZ + rowLift);
    z(m_panelDownCurved, m_slides.Point(kPanel).z + rowLift);
    x(m_bBack, m_slides.Point(kBackButton).x);
    x(m_ticketsBack, m_slides.Point(kTickets).x);
    if (m_object && m_article && m_slides.Get(kObject)->GetState() != CCurveMan::kIdle)
        m_object->SetPartsPosition(m_slides.Point(kObject));
    const float presetsX = m_slides.Point(kPresets).x;
    if (!m_characterMode) x(m_presetsBack, presetsX);
    CColorPreset* taken = m_row.GetTakenCard();
    if (m_slides.PresetsCarryCard() && taken && taken->GetCardTrigger()) taken->GetCardTrigger()->SetPositionX3D(presetsX);
}

// Drawing: the widgets, in character mode the stand with the player figure and the
// name plates, then the cards and the object.

int CColorWinMoreFlex::Render()
{
    if (!GetVisible()) return 0;
    if (m_characterMode && m_back0) m_back0->Render();
    // In character mode the card's name plates stand beside it: the wide box holds both.
    qelgame::CGUIBaseObject* presets = m_characterMode && m_presetsWideBack ? m_presetsWideBack : m_presetsBack;
    for (qelgame::CGUIBaseObject* w : {m_bBack, m_back, m_panelDownCurved, m_ticketsBack, presets})
        if (w) w->Render();
    m_sliders.Render();
    for (qelgame::CGUIBaseObject* w : {static_cast<qelgame::CGUIBaseObject*>(m_bOk), m_bGetPreset})
        if (w) w->Render();
    if (m_characterMode) RenderCharacterParts();
    else if (m_title) {
        // Over a store's light room the title reads on its dark band.
        if (m_titleBand) m_titleBand->Render();
        m_title->Render();
    }
    m_row.Render();
    if (m_drawObject && m_object && m_article) m_object->Render();
    return 0;
}

void CColorWinMoreFlex::RenderCharacterParts()
{
    for (qelgame::CGUIBaseObject* w : {m_title, m_help})
        if (w) w->Render();
    DrawCharacterOnStand(m_stand);
    const CColorPreset* taken = m_row.GetTakenCard();
    if (!taken) return;
    m_plates.Render(taken->GetMode() == CColorPreset::kModeThree);
}
