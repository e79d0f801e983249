// SPDX-License-Identifier: GPL-3.0-or-later
// The place screen: its life cycle and layout, the buttons, the state step
// that slides its panels on the shared curves, the tutorial's hints, opening,
// leaving and drawing. The offers and the bank panel are parts it owns.
#include "PlaceInterface.h"

#include <array>
#include <span>
#include <utility>

#include "Article.h"
#include "Bar.h"
#include "Blind.h"
#include "Carousel.h"
#include "ColorWinMoreFlex.h"
#include "GlobalCurves.h"
#include "Item.h"
#include "ItemCatalogue.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceCurves.h"
#include "PlaceGoods.h"
#include "PlaceStatusBars.h"
#include "PlaceTutorial.h"
#include "Ticket.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

qelgame::CGameCore* g_pPlaceGameCore = nullptr;
CCarousel* g_pSubCarousel = nullptr;
int g_offerHintTicket = -1;
int g_subOfferHintTicket = -1;
SCartEntry g_selectedGoods{-1, -1, 0};
ICurtainTarget* CPlaceInterface::s_cityMapTarget = nullptr;

using namespace place_curves;

namespace {

// What a place's hint box leaves free: every button, and the offer's name and
// description in the panel above the cards (what the hints explain).
constexpr const wchar_t* kPlaceHintKeepClear[] = {L"BOk",  L"BCancel", L"BMinus", L"BPlus",
                                                  L"BBack", L"BNext",   L"LTitle", L"LDescr"};

// The lines of the offer's panel (its name, price and what it gives), each as
// its text stands: a hint box leaves them readable.
struct SOfferLines {
    std::array<hintplace::SRect, CUniHint::kPoolSize> rects{};
    size_t count = 0;
    std::span<const hintplace::SRect> Rects() const { return {rects.data(), count}; }
};

SOfferLines OfferLines()
{
    SOfferLines lines;
    if (!g_pPlaceUniHint || !g_pPlaceUniHint->m_shown) return lines;
    for (size_t i = 0; i < g_pPlaceUniHint->Lines().size() && lines.count < lines.rects.size(); ++i) {
        hintplace::SRect& r = lines.rects[lines.count];
        if (g_pPlaceUniHint->LineRect(i, r.left, r.bottom, r.right, r.top)) ++lines.count;
    }
    return lines;
}

const wchar_t* FirstVisitHintKey(int type)
{
    static constexpr struct { int type; const wchar_t* key; } kKeys[] = {
        {5, L"t_hint_kafe"},        {6, L"t_hint_restoran"},     {8, L"t_hint_mag_juvelir"},
        {10, L"t_hint_universitet"}, {11, L"t_hint_stadion"},     {13, L"t_hint_disko"},
        {14, L"t_hint_mag_melochi"}, {15, L"t_hint_mag_elektron"}, {16, L"t_hint_mag_eda"},
        {17, L"t_hint_mag_zveri"},   {18, L"t_hint_mag_mebel"},   {19, L"t_hint_mag_tachki"},
        {21, L"t_hint_akvapark"},    {23, L"t_hint_delfinari"},   {24, L"t_hint_cirk"},
        {25, L"t_hint_galereya"},    {26, L"t_hint_bank"},        {27, L"t_hint_aeroklub"},
    };
    for (const auto& k : kKeys)
        if (k.type == type) return k.key;
    return nullptr;
}

bool ColourWindowVisible()
{
    return g_pColorWinMoreFlex && g_pColorWinMoreFlex->GetVisible();
}

// The colour step of a group's article: its own preview, else the home object of its id.
bool OpenColourForGroupArticle(CArticle* article)
{
    if (article->m_preview) {
        g_pColorWinMoreFlex->ShowForArticle(article, 1, 1);
        return true;
    }
    if (article->GroupID() != 19) return true;
    const auto it = g_StuffObjects.find(article->ItemID());
    if (it == g_StuffObjects.end() || !it->second) {
        qelcore::LogWarning(qelcore::FormatWide(L"No preview object %i to colour.", article->ItemID()));
        return false;
    }
    // The home's own piece is painted where it stands in the room: it does not slide, nor
    // does the backdrop the window slides in behind a preview of its own.
    g_pColorWinMoreFlex->ShowForPlace(it->second, article, nullptr, 0, 1);
    return true;
}

void DrawPlaceWidget(qelgame::CGUIBaseObject* w)
{
    if (w) w->Render();
}

} // namespace

// --- Life cycle ---

CPlaceInterface::CPlaceInterface(qelgame::CGameCore* core, CPlace* place)
    : qelgame::CGUIForm(core), m_place(place), m_offers(core, place ? place->m_buildingType : 0)
{
    g_pPlaceGameCore = core;
    EnsurePlaceCurves();
    SetVisible(0);
}

// The offers' cards go before the goods they point at.
CPlaceInterface::~CPlaceInterface()
{
    CPlaceInterface::ReleaseGoods();
}

int CPlaceInterface::PlaceType() const
{
    return m_place ? m_place->m_buildingType : 0;
}

void CPlaceInterface::PlaySound(const wchar_t* name)
{
    if (g_pPlaceGameCore && g_pPlaceGameCore->GetSound()) g_pPlaceGameCore->GetSound()->Play(name, 0.0f, 1);
}

int CPlaceInterface::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    m_work.Load(flags);
    m_offers.LoadTickets(flags);
    CPlaceStatusBars::Shared().LoadEffects();
    return 1;
}

int CPlaceInterface::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    m_work.UnLoad(flags);
    m_offers.UnLoadTickets(flags);
    CPlaceStatusBars::Shared().ReleaseEffects();
    return 1;
}

void CPlaceInterface::ReInit()
{
    qelgame::CGUIForm::ReInit();
    m_work.ReInit();
    m_offers.ReInitTickets();
}

void CPlaceInterface::ResetCarousel()
{
    if (CCarousel* carousel = m_offers.Carousel()) carousel->ResetMotion();
}

void CPlaceInterface::ReleaseSharedObjects()
{
    ReleasePlaceCurves();
}

// --- The status bars every place screen shares (one set for all of them) ---

void CPlaceInterface::LoadBars(qelgame::CGameCore* core)
{
    CPlaceStatusBars::Shared().Load(core);
}

void CPlaceInterface::UpdateHudBars(float dt, qelgame::CMouseCursor* cursor)
{
    CPlaceStatusBars::Shared().Update(dt, cursor, g_pPersonage);
}

void CPlaceInterface::RenderBars()
{
    CPlaceStatusBars::Shared().Render();
}

void CPlaceInterface::ReleaseObjects()
{
    CPlaceStatusBars::Shared().Release();
}

// --- The layout and the goods ---

void CPlaceInterface::LoadGoods(CGoodsList& list, const std::wstring& path, std::unique_ptr<CItem> prototype)
{
    ::LoadGoods(list, path, std::move(prototype), g_pPlaceGameCore);
}

void CPlaceInterface::FindChildren()
{
    auto button = [this](const wchar_t* name) { return GetChildAs<qelgame::CGUIButton>(name); };
    auto label = [this](const wchar_t* name) { return GetChildAs<qelgame::CGUILabel>(name); };
    m_bOk = button(L"BOk");
    m_bCancel = button(L"BCancel");
    m_bMinus = button(L"BMinus");
    m_bPlus = button(L"BPlus");
    m_lTitle = label(L"LTitle");
    m_lDescr = label(L"LDescr");
    m_bBack = button(L"BBack");
    m_bNext = button(L"BNext");
    m_notWorkingWin = GetChild(L"YouAreCurrentlyNotWorkingHereWin");
    m_lNotWorkingWin = label(L"LYouAreCurrentlyNotWorkingHereWin");
    m_bank.FindIn(*this);
    m_backBNext = GetChild(L"BackBNext");
    m_panelDownCurved = GetChild(L"PanelDownCurved");
    m_panelUp = GetChild(L"PanelUp");
    m_frontFrame = GetChild(L"FrontFrame");
}

// The offer buttons' clicks wait for the carousel's step of the frame: ProcessButtons
// reads the offer then in view, and runs only while no curtain or card change is under way.
void CPlaceInterface::BindButtons()
{
    static constexpr std::pair<const wchar_t*, EClick> kRequests[] = {
        {L"BOk", kClickOk}, {L"BPlus", kClickPlus}, {L"BMinus", kClickMinus}, {L"BBack", kClickBack},
        {L"BNext", kClickNext}};
    for (const auto& [name, click] : kRequests) BindClick(name, [this, bit = click] { m_clicks |= bit; });
    BindClick(L"BCancel", [this] { StartLeaving(); });
    m_bank.BindIn(*this);
}

void CPlaceInterface::LoadForm(qelgame::CGameCore* core)
{
    ReleaseGoods();
    if (qelgame::CGUIForm::Load(kLayoutFile, 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
        BindButtons();
        if (m_bNext) m_bNext->AddPositionX3D(117.0f);
        if (m_backBNext) m_backBNext->AddPositionX3D(117.0f);
        if (m_notWorkingWin) m_notWorkingWin->AddPositionX3D(-180.0f);
        if (m_lNotWorkingWin) m_lNotWorkingWin->AddPositionX3D(-180.0f);
        m_offers.LoadBar(core, kLayoutFile);
    }
    m_offers.SetOwner(PlaceType(), m_bOk, m_lTitle, m_lDescr);

    CGoodsList goods;
    const SPlaceGoods* row = FindPlaceGoods(PlaceType());
    if (row) LoadGoods(goods, row->goodsFile, row->makePrototype());
    m_offers.AddGoods(std::move(goods));
    m_offers.LoadCards(CCarousel::kOfferLayout, g_carouselBaseY);
    if (PlaceType() == 4) m_offers.Carousel()->m_phase = 4.0f;

    m_work.Make(core, this);
    if (row) GetPlaceText(row->buttonKey, row->placeKey);
    SetVisible(0);
    m_preview = CPlacePreview{};
    m_offers.SetPanelChoice(0);
}

void CPlaceInterface::GetPlaceText(const wchar_t* buttonKey, const wchar_t* placeKey)
{
    qelgame::CTextManager* texts = g_pPlaceGameCore ? g_pPlaceGameCore->GetTextManager() : nullptr;
    if (!texts) return;
    if (m_bOk) m_bOk->SetText(texts->GetText(L"k_place_bok_text", buttonKey));
    m_work.SetTitle(texts->GetText(L"k_places", placeKey));
}

int CPlaceInterface::ReleaseGoods()
{
    qelgame::CGUIForm::Release(0);
    FindChildren();
    m_offers.Release();
    m_work.Release();
    return 0;
}

// --- The offers' owned marks ---

void CPlaceInterface::UpdateOffers(int placeType)
{
    m_offers.ClearOwnedMarks();
    struct SRange { int place, first, last; };
    static constexpr SRange kOwnedTypes[] = {{8, 0, 0},   {14, 1, 1},   {15, 2, 8},   {17, 9, 12},
                                             {18, 13, 25}, {19, 26, 26}, {22, 27, 27}, {27, 28, 28}};
    for (const SRange& r : kOwnedTypes)
        if (r.place == placeType)
            for (int type = r.first; type <= r.last; ++type) MarkOwnedOffers(type);
}

void CPlaceInterface::MarkOwnedOffers(int ownedType)
{
    m_offers.MarkOwned(ownedType);
}

// --- Opening ---

void CPlaceInterface::Open()
{
    SetVisible(1);
    const bool office = !m_place || PlaceType() == 20;
    if (office) {
        m_state = kBrowse;
        Reset({g_curveOfferPanel, g_curveCarouselPanel});
        if (g_curveCarouselPanel) FollowPanelCurve(g_curveCarouselPanel->GetCurrentPoint().z);
        Reset({g_curveCancelButton});
        Start({g_curveCancelButton});
    } else {
        g_selectedGoods = SCartEntry{};
        g_selectedGoods.itemType = -1;
        g_selectedGoods.itemId = -1;
        m_preview.Reset(g_pKitchen);
        const int type = PlaceType();
        if (type == 8 || type == 14 || type == 15 || type == 17 || type == 18 || type == 19 || type == 22 ||
            type == 27)
            UpdateOffers(type);
        m_offers.RefreshCards();
        m_state = kBrowse;
        Reset({g_curveOfferPanel, g_curveCarouselPanel, g_curveCancelButton, g_curveGroupPanel, g_curveBackButton,
               g_curveNextButton});
        Start({g_curveCarouselPanel, g_curveCancelButton});
        g_pSubCarousel = nullptr;
        g_offerHintTicket = -1;
        g_subOfferHintTicket = -1;
        PlaySound(L"Panel_open");
    }
    if (m_notWorkingWin) m_notWorkingWin->SetVisible(office ? 1 : 0);
    if (m_lNotWorkingWin) m_lNotWorkingWin->SetVisible(office ? 1 : 0);
    m_offers.Settle();
}

// --- The buttons ---

void CPlaceInterface::ProcessButtons()
{
    const unsigned clicks = std::exchange(m_clicks, 0u);
    if (clicks & kClickOk) TakeOffer();
    if (clicks & kClickPlus) m_offers.Scroll(1);
    if (clicks & kClickMinus) m_offers.Scroll(-1);
    if ((clicks & kClickBack) && AtEnd(g_curveBackButton)) LeaveGroup();
    if (clicks & kClickNext) PressNext();
}

// An offer that needs a colour first slides the panels out for the colour step.
void CPlaceInterface::TakeOffer()
{
    g_offerHintTicket = -1;
    m_preview.StartFade();
    if (m_offers.Take() != CPlaceOffers::kNeedsColour) return;
    m_state = kColourLeaving;
    StartBack({g_curveOfferPanel, g_curveCarouselPanel, g_curveCancelButton});
}

void CPlaceInterface::LeaveGroup()
{
    StartBack({g_curveBackButton, g_curveGroupPanel, g_curveCarouselPanel, g_curveNextButton});
    m_state = kBrowse;
    m_offers.SetPanelChoice(1);
    g_selectedGoods.itemType = -1;
    g_selectedGoods.itemId = -1;
    g_selectedGoods.price = 0;
}

// In a group: the colour step of the group's offer; else into the group of the offer in view.
void CPlaceInterface::PressNext()
{
    m_preview.StartFade();
    if (m_state == kGroup) {
        if (!m_offers.GroupOfferQualified()) {
            // Unmet requirements, as every place tells them: the hint lists them.
            ShowMessage(L"YouAreNotCompleteAllRequirements", 1);
            PlaySound(L"Error_Pokypki");
        } else if (m_offers.GroupOfferAffordable()) {
            m_state = kColourLeaving;
            StartBack({g_curveGroupPanel, g_curveNextButton, g_curveBackButton});
        } else {
            ShowMessage(L"NotEnoughMoney", 1);
            PlaySound(L"Error_Pokypki");
        }
    } else if (AtEnd(g_curveNextButton)) {
        g_curveNextButton->StartBack();
        m_state = kEnteringGroup;
        if (m_offers.Current()) g_pSubCarousel = m_offers.GroupOfCurrent();
    }
}

void CPlaceInterface::StartLeaving()
{
    m_state = kLeaving;
    StartBack({g_curveOfferPanel, g_curveCarouselPanel, g_curveCancelButton, g_curveNextButton});
    PlaySound(L"Panel_close");
}

// --- The hints ---

// The place's tutorial hints, each with its arrow on what it speaks of and its
// box off every button of the screen and off the offer's texts: the city hall's
// on TAKE THE JOB; at the first purchase the offer's card (twice: the cards,
// the offer in view), then the money.
void CPlaceInterface::ShowTutorialHint(int type, int step)
{
    const auto rectOf = [](const qelgame::CGUIBaseObject* control, hintplace::SRect& r) {
        return control && control->GetRect(r.left, r.bottom, r.right, r.top);
    };
    hintplace::SRect target;
    if (type == 4) {
        if (step == 10 && rectOf(m_bOk, target))
            TutorialShowNextHintAt(target, *this, kPlaceHintKeepClear, OfferLines().Rects());
        else if (step == 10) TutorialShowNextHintAt(nullptr);
        return;
    }
    if (step == 5) {
        if (rectOf(CPlaceStatusBars::Shared().Money(), target))
            TutorialShowNextHintAt(target, *this, kPlaceHintKeepClear, OfferLines().Rects());
        else TutorialShowNextHintAt(nullptr);
        return;
    }
    if (step != 3 && step != 4) return;
    const CCarousel* carousel = m_offers.Carousel();
    const CTicket* card = carousel ? carousel->CurrentTicket() : nullptr;
    const qelgame::CStaticObject3D* back = card ? card->CurrentBackground() : nullptr;
    if (!back) {
        TutorialShowNextHintAt(nullptr);
        return;
    }
    qelmath::Vec3 low, high;
    back->GetAABBox(low, high, 1);
    TutorialShowNextHintAt(hintplace::SRect{low.x, low.z, high.x, high.z}, *this, kPlaceHintKeepClear,
                           OfferLines().Rects());
}

// The screen is dimmed only behind a hint that shows: a dimmed screen takes no clicks,
// and only the hint's end takes the dimming away.
void CPlaceInterface::ShowPlaceHint()
{
    if (!m_place || !g_pPersonage) return;
    const int type = PlaceType();
    if (!IsPlaceType(type) || CPersonageFields(g_pPersonage->Data()).VisitState(type) != 0) return;
    const wchar_t* key = FirstVisitHintKey(type);
    if (!key) return;
    // The visit counts now, so a note that met another tip would never come again: it waits.
    if (TutorialIsBusy()) {
        m_waitingNote = key;
        return;
    }
    ShowFirstVisitNote(key);
}

void CPlaceInterface::ShowFirstVisitNote(const wchar_t* key)
{
    TutorialShowHintByKey(key, {0.0f, 0.0f, 0.0f});
    if (!TutorialIsBusy() || !g_pOverlayBlind) return;
    TutorialSetOnFinished(&CPlaceInterface::OnPlaceHintFinished);
    g_pOverlayBlind->ShowAtAlpha(0.5f);
}

void CPlaceInterface::OnPlaceHintFinished()
{
    if (g_pPersonage && TutorialBoxTicked()) CPersonageFields(g_pPersonage->Data()).PlaceNotesOff() = 1;
    if (g_pOverlayBlind) g_pOverlayBlind->StartOpening(2.0f);
}

// --- A frame ---

int CPlaceInterface::Update(float dt, qelgame::CMouseCursor* cursor)
{
    m_clicks = 0;
    if (GetVisible()) {
        CCarousel* carousel = m_offers.Carousel();
        const bool blocked = (carousel && carousel->m_mode == CCarousel::kShowChange) ||
                             (g_pOverlayBlind && g_pOverlayBlind->GetVisible());
        qelgame::CMouseCursor* input = blocked ? nullptr : cursor;
        const int type = PlaceType();
        if (type == 26) ShowBankPanel(dt, input);

        const SPersonageData* d = g_pPersonage ? &g_pPersonage->Data() : nullptr;
        if (m_bOk && d && d->tutorialStep > 5) m_bOk->Update(dt, input);
        // The cancel button takes a click only while no card change shows (else there is no input).
        if (m_bCancel && d && CPersonageFields(g_pPersonage->Data()).TutorialGate(0)) {
            m_bCancel->Update(dt, input);
            m_shutExitReason.Hide();
        } else if (d) {
            ExplainShutExit(input);
        }
        for (qelgame::CGUIButton* b : {m_bPlus, m_bMinus, m_bBack, m_bNext})
            if (b) b->Update(dt, input);

        if (AtEnd(g_curveOfferPanel) && !TutorialIsBusy() && d) ShowTutorialHint(type, d->tutorialStep);
        if (m_waitingNote && AtEnd(g_curveOfferPanel) && !TutorialIsBusy()) {
            ShowFirstVisitNote(m_waitingNote);
            m_waitingNote = nullptr;
        }

        Step(g_curveNextButton, dt);
        if (g_curveNextButton) {
            const float z = g_curveNextButton->GetCurrentPoint().z;
            FollowZ(m_bNext, z);
            FollowZ(m_backBNext, z);
        }
        if (g_pSubCarousel) g_pSubCarousel->Update(dt, input);

        if (carousel && carousel->Count() > 0) {
            carousel->Update(dt, input);
            for (CTicket* ticket : carousel->Tickets())
                if (ticket->m_bar) ticket->m_bar->Update(dt, input, 1);
            if (carousel->m_mode != CCarousel::kShowChange && g_pOverlayBlind && !g_pOverlayBlind->GetVisible())
                ProcessButtons();
        }
        CBar* bar = m_offers.Bar();
        if (bar) bar->Update(dt, input, 1);
        if (m_state == kLeaving && Idle(g_curveCarouselPanel)) Leave();

        Step(g_curveOfferPanel, dt);
        if (g_curveOfferPanel) {
            const qelmath::Vec3 p = g_curveOfferPanel->GetCurrentPoint();
            for (qelgame::CGUIBaseObject* w : Widgets{m_panelUp, m_bOk, m_lTitle, m_lDescr})
                FollowZ(w, p.z);
            if (bar) bar->SetPosition(p.x, p.y, p.z);
        }
        Step(g_curveCancelButton, dt);
        if (g_curveCancelButton) FollowX(m_bCancel, g_curveCancelButton->GetCurrentPoint().x);

        StepState(dt);

        if (g_pSubCarousel && g_curveGroupPanel) {
            g_pSubCarousel->m_pathStart = -301.0f;
            g_pSubCarousel->m_pathEnd = 299.0f;
            g_pSubCarousel->SetCardValue(g_curveGroupPanel->GetCurrentPoint().z + g_carouselBaseY);
        }
        Step(g_curveGroupPanel, dt);
        Step(g_curveBackButton, dt);
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Update(dt, input);
        if (g_curveBackButton) FollowX(m_bBack, g_curveBackButton->GetCurrentPoint().x);

        m_offers.UpdateHint(dt, m_state == kBrowse, m_panelUp);
        StepPreview(dt);
    }
    m_work.Update(dt, cursor);
    return 0;
}

// The way out stays shut through the tutorial's first steps: pointed at, it says why in the hint
// panel, as every greyed button does; a press on it says so in a box.
void CPlaceInterface::ExplainShutExit(qelgame::CMouseCursor* cursor)
{
    const bool pointed = IsPointedAt(m_bCancel, cursor);
    m_shutExitReason.Update(m_core, pointed ? m_bCancel : nullptr, kShutExitReasonKey);
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (pointed && input && input->IsButton(0, qelcore::INPUT_RELEASED)) ShowMessage(L"ExitAfterTip", 1);
}

// Back to the map through the curtain, or the work-or-not popup at the workplace.
void CPlaceInterface::Leave()
{
    if (g_pPersonage && m_work.Popup() && PlaceType() == CPersonageFields(g_pPersonage->Data()).JobPlaceType()) {
        SetVisible(0);
        m_work.ShowPopup();
        return;
    }
    if (!g_blind || g_blind->m_alpha != 0.0f) return;
    if (s_cityMapTarget) g_blind->m_slots[CBlind::kSlotMainFrame] = s_cityMapTarget;
    g_blind->Start(1.0f, 7.0f, 0.1f, m_place);
}

// The offer in view is the chosen piece; only the electronics store shows it in the home behind the screen.
void CPlaceInterface::StepPreview(float dt)
{
    if (PlaceType() == 15) {
        const int changes = m_preview.FillSlots(g_selectedGoods, g_pPersonage ? &g_pPersonage->Data() : nullptr);
        for (int i = 0; i < changes; ++i) PlaySound(L"S_predmet");
    }
    if (const CItem* item = m_offers.Current(); item && item->m_stuffType != kStuffNone) {
        // Inside a group its piece stays in view through the colour step: the player sees what she paints.
        if (const CItem* inView = g_pSubCarousel ? m_offers.CurrentInGroup() : item) {
            g_selectedGoods.itemType = inView->GroupID();
            g_selectedGoods.itemId = inView->ItemID();
        }
        m_preview.StepBlend(*item, dt);
    }
    // Dragging the cards is acting too: the preview fades in.
    if (const CCarousel* carousel = m_offers.Carousel(); carousel && carousel->m_dragging) m_preview.StartFade();
    m_preview.StepFade(dt);
}

// --- The state step: each state moves its panels on the shared curves ---

void CPlaceInterface::FollowPanelCurve(float z)
{
    FollowZ(m_panelDownCurved, z);
    FollowZ(m_bMinus, z);
    FollowZ(m_bPlus, z);
}

void CPlaceInterface::FollowCarouselPanel(CCarousel* carousel)
{
    if (!g_curveCarouselPanel) return;
    const float z = g_curveCarouselPanel->GetCurrentPoint().z;
    FollowPanelCurve(z);
    if (carousel) {
        carousel->SetCardValue(z + g_carouselBaseY);
        carousel->m_centre = 0.0f;
    }
}

void CPlaceInterface::SwapOfferAndNextPanels()
{
    if (!g_curveOfferPanel || !g_curveNextButton) return;
    CCurveMan* show = m_offers.PanelChoice() == 0 ? g_curveOfferPanel : g_curveNextButton;
    CCurveMan* hide = m_offers.PanelChoice() == 0 ? g_curveNextButton : g_curveOfferPanel;
    if (AtEnd(hide)) hide->StartBack();
    if (Idle(hide) && Idle(show)) show->Start();
}

void CPlaceInterface::StepBrowse(float dt)
{
    if (PlaceType() == 20) return;
    SwapOfferAndNextPanels();
    if (Idle(g_curveGroupPanel)) {
        g_pSubCarousel = nullptr;
        if (Idle(g_curveCarouselPanel)) Start({g_curveCarouselPanel});
        if (Idle(g_curveCancelButton)) Start({g_curveCancelButton});
        Step(g_curveCarouselPanel, dt);
        FollowCarouselPanel(m_offers.Carousel());
    } else if (g_curveGroupPanel) {
        FollowPanelCurve(g_curveGroupPanel->GetCurrentPoint().z);
    }
}

void CPlaceInterface::StepColourLeaving(float dt)
{
    if (!g_pSubCarousel) {
        if (Idle(g_curveOfferPanel)) {
            m_state = kColourOpen;
            auto* article = dynamic_cast<CArticle*>(m_offers.Current());
            if (g_pColorWinMoreFlex && !ColourWindowVisible() && article)
                g_pColorWinMoreFlex->ShowForArticle(article, 1, 1);
        }
        Step(g_curveCarouselPanel, dt);
        FollowCarouselPanel(m_offers.Carousel());
        return;
    }
    if (!Idle(g_curveGroupPanel)) return;
    m_state = kColourOpen;
    auto* article = dynamic_cast<CArticle*>(m_offers.CurrentInGroup());
    if (g_pColorWinMoreFlex && !ColourWindowVisible() && article && !OpenColourForGroupArticle(article)) {
        m_state = kBrowse;   // nothing to colour: back as when the window closes
        Start({g_curveCarouselPanel, g_curveCancelButton});
    }
}

void CPlaceInterface::StepEnteringGroup(float dt)
{
    Step(g_curveCarouselPanel, dt);
    FollowCarouselPanel(m_offers.Carousel());
    if (!Idle(g_curveNextButton)) return;
    if (AtEnd(g_curveCarouselPanel)) g_curveCarouselPanel->StartBack();
    if (!Idle(g_curveCarouselPanel)) return;
    m_state = kGroup;
    g_subOfferHintTicket = -1;
    Start({g_curveGroupPanel});
    StartBack({g_curveCancelButton});
}

void CPlaceInterface::StepGroup()
{
    if (Idle(g_curveCancelButton) && Idle(g_curveBackButton)) Start({g_curveBackButton});
    if (g_curveGroupPanel) FollowPanelCurve(g_curveGroupPanel->GetCurrentPoint().z);
    m_offers.UpdateGroupHint();
    SwapOfferAndNextPanels();
}

void CPlaceInterface::StepState(float dt)
{
    switch (m_state) {
    case kBrowse: StepBrowse(dt); break;
    case kColourLeaving: StepColourLeaving(dt); break;
    case kColourOpen:
        if (!g_pColorWinMoreFlex || Idle(g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain))) {
            m_state = kBrowse;
            Start({g_curveCarouselPanel, g_curveCancelButton});
        }
        break;
    case kEnteringGroup: StepEnteringGroup(dt); break;
    case kGroup: StepGroup(); break;
    case kLeaving:
        Step(g_curveCarouselPanel, dt);
        FollowCarouselPanel(m_offers.Carousel());
        break;
    default: break;
    }
}

// --- Drawing, in a fixed order: the preview backdrop, the panels and buttons,
// the carousels, the bank panel and the status bars ---

int CPlaceInterface::Render()
{
    if (GetVisible()) {
        const int type = PlaceType();
        if (type == 15) m_preview.Render(g_pKitchen);
        const SPersonageData* d = g_pPersonage ? &g_pPersonage->Data() : nullptr;
        if (m_bOk && type != 4 && type != 9 && type != 10 && type != 11)
            m_bOk->SetAlpha(!d || d->tutorialStep < 6 ? 0.5f : 1.0f);
        if (m_bCancel)
            m_bCancel->SetAlpha(d && CPersonageFields(g_pPersonage->Data()).TutorialGate(0) ? 1.0f : 0.5f);
        if (m_place) {
            for (qelgame::CGUILabel* label : {m_lTitle, m_lDescr})
                if (label && label->GetVisible()) label->SetVisible(0);
        }
        if (type != 18) {
            DrawPlaceWidget(m_frontFrame);
            DrawPlaceWidget(m_panelUp);
            DrawPlaceWidget(m_lTitle);
            DrawPlaceWidget(m_lDescr);
            if (g_pPlaceUniHint) g_pPlaceUniHint->Render();
            for (qelgame::CGUIBaseObject* w :
                 Widgets{m_bOk, m_bCancel, m_bBack, m_backBNext, m_bNext, m_panelDownCurved, m_bMinus, m_bPlus})
                DrawPlaceWidget(w);
        } else {
            qelgame::CGUIForm::Render();
        }
        if (CBar* bar = m_offers.Bar()) bar->Render();
        CCarousel* carousel = m_offers.Carousel();
        if (carousel && carousel->m_row > -590.0f) carousel->ScrollCards();
        if (g_pSubCarousel && g_curveGroupPanel && g_curveGroupPanel->GetT() > 0.01f) g_pSubCarousel->ScrollCards();
        DrawPlaceWidget(m_bMinus);
        DrawPlaceWidget(m_bPlus);
        DrawPlaceWidget(m_notWorkingWin);
        DrawPlaceWidget(m_lNotWorkingWin);
        // The colour window over the panels and cards; the status bars stay readable over it.
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Render();
        if (type == 26) RenderBankPanel();
        RenderBars();
    }
    m_work.Render();
    return 0;
}

// --- The two work windows' owner: where they hand over ---

ICurtainTarget* CPlaceInterface::WorkPlaceTarget() { return m_place; }

void CPlaceInterface::ShowWorkPopup() { m_work.ShowPopup(); }

void CPlaceInterface::ShowWorkingWin() { m_work.ShowShift(); }

void CPlaceInterface::ShowNextHint(const qelgame::CGUIBaseObject* target, const qelgame::CGUIForm& window,
                                   std::span<const wchar_t* const> keepClear)
{
    TutorialShowNextHintAt(target, window, keepClear);
}

void CPlaceInterface::FinishHint() { TutorialFinishHint(); }
