// SPDX-License-Identifier: GPL-3.0-or-later
// The trophies window: the layout and the catalogue, opening and closing
// through the curtain, the trophy bookkeeping (every reported progress goes
// through SetTrophyProgress, which keeps the cards and the two meta trophies in
// step and queues won trophies for the award popup), the filter views and the exit.
#include <cmath>

#include "BootyWin.h"

#include "Bar.h"
#include "Blind.h"
#include "BootyCard.h"
#include "GiveTrophyWin.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"

namespace {


// Counts every stored progress at or above kCountsAt across the whole trophy table, including the
// meta trophies.
int WonCount(const SPersonageData& d) {
    int n = 0;
    for (float p : d.trophies)
        if (p >= CBootyWin::kCountsAt) ++n;
    return n;
}

} // namespace

// Only Exit reads this: it becomes the curtain's welcome target when the window was not opened
// from a place.
ICurtainTarget* CBootyWin::s_menuTarget = nullptr;

CBootyWin::CBootyWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {}

CBootyWin::~CBootyWin() { CBootyWin::Release(0); }

// Releases anything a previous load made, so reloading does not duplicate cards. If the layout
// fails to load, the error is logged and the catalogue is still read, so cards exist without the
// window's controls. The window starts closed and hidden.
void CBootyWin::LoadForm() {
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
    }
    ReadBootyStuff(kCatalogueFile);
    m_closed = 1;
    ApplyFilter();
    SetVisible(0);
}

// The filter index f is captured by value, so each button selects its own view.
void CBootyWin::FindChildren() {
    m_back = GetChild(L"Back");
    m_furniture = GetChild(L"Furniture");
    static constexpr std::array<const wchar_t*, kFilterCount> kFilterNames{L"BBootyAll", L"BBootyHaved",
                                                                         L"BBootyMissed"};
    for (int f = 0; f < kFilterCount; ++f) {
        m_filterButtons[f] = GetChild(kFilterNames[f]);
        BindClick(kFilterNames[f], [this, f] {
            m_filter = f;
            ApplyFilter();
        });
    }
    m_exit = GetChild(L"BExit");
    BindClick(L"BExit", [this] { Exit(); });
    m_slider = GetChildAs<qelgame::CGUISlider>(L"Slider");
    m_title = GetChild(L"LTitle");
}

// Runs after the form has released its children, so no pointer to a freed control is left behind.
void CBootyWin::ClearChildren() {
    m_back = m_furniture = m_exit = m_title = nullptr;
    m_filterButtons = {};
    m_slider = nullptr;
}

// Every catalogue element becomes a card in document order, so card index i stands for trophy id
// i; Card and RefreshCards rely on this. If Booty.xml fails to load, the cards have no labels.
// Until the first refresh, every card sits in the missed view.
void CBootyWin::ReadBootyStuff(const std::wstring& file) {
    qelxml::CXmlDocument catalogue;
    if (!catalogue.Load(file) || !catalogue.Root()) return;
    qelxml::CXmlDocument layout;
    const TiXmlElement* labels = layout.Load(kCardLayoutFile) ? layout.Root() : nullptr;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(catalogue.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        auto* card = new CBootyCard(m_core, e, labels);
        m_cards.push_back(card);
        m_missed.push_back(card);
    }
}

// m_closed and visibility are set first, so RefreshCards already sees an open window. The cards
// take their stored progress before the views are sorted.
void CBootyWin::Show() {
    m_closed = 0;
    SetVisible(1);
    RefreshCards();
    RebuildFilterLists();
    ApplyFilter();
}

void CBootyWin::Hide() {
    m_closed = 1;
    SetVisible(0);
    ApplyFilter();
}

// m_have and m_missed only borrow cards from m_cards, so only m_cards is deleted.
void CBootyWin::ReleaseCards() {
    // The award popup may be showing a card's icon: it goes before the icon does.
    if (g_pGiveTrophyWin) g_pGiveTrophyWin->CloseNow();
    for (CBootyCard* card : m_cards) delete card;
    m_cards.clear();
    m_have.clear();
    m_missed.clear();
}

void CBootyWin::Release(int) {
    qelgame::CGUIForm::Release(0);
    ClearChildren();
    ReleaseCards();
}

int CBootyWin::Load(int flags) {
    const int result = qelgame::CGUIForm::Load(flags);
    for (const auto* list : {&m_cards, &m_have, &m_missed})
        for (CBootyCard* card : *list) card->Load(flags);
    return result;
}

int CBootyWin::UnLoad(int flags) {
    const int result = qelgame::CGUIForm::UnLoad(flags);
    for (const auto* list : {&m_cards, &m_have, &m_missed})
        for (CBootyCard* card : *list) card->UnLoad(flags);
    return result;
}

void CBootyWin::ReInit() {
    qelgame::CGUIForm::ReInit();
    for (const auto* list : {&m_cards, &m_have, &m_missed})
        for (CBootyCard* card : *list) card->ReInit();
}

// Any filter other than kHave or kMissed shows all cards.
const std::vector<CBootyCard*>& CBootyWin::FilterCards(int filter) const {
    return filter == kHave ? m_have : filter == kMissed ? m_missed : m_cards;
}

// Returns null for any id outside the loaded cards.
CBootyCard* CBootyWin::Card(int id) const {
    return id >= 0 && id < static_cast<int>(m_cards.size()) ? m_cards[static_cast<size_t>(id)] : nullptr;
}

// Exit then opens the place of this building type instead of the main menu.
void CBootyWin::SetReturnPlace(int placeType) {
    m_returnPlace = placeType;
    m_returnToPlace = 1;
}

// Stores the progress, refreshes the cards, then updates the meta trophies, which call back in
// here. A value at or above kQueueAt queues the trophy for the award popup. Because an unchanged
// value returns early, these nested calls come to an end.
void CBootyWin::SetTrophyProgress(int id, float percent) {
    if (!g_pPersonage) return;   // nothing to store into before a player is loaded
    if (id < 0 || id >= kTrophyCount) {
        // A bad id would write past the record's trophy table.
        qelcore::LogError(qelcore::FormatWide(L"Trophy id %d is not 0..%d", id, kTrophyCount - 1));
        return;
    }
    float& stored = g_pPersonage->Data().trophies[id];
    if (!(percent < stored || percent > stored)) return;   // equal, or not a number
    stored = percent;
    RefreshCards();
    UpdateMetaTrophies();
    if (g_pPersonage && percent >= kQueueAt) g_pPersonage->AddPending(id, percent);
}

// Each store below runs the whole bookkeeping again, so the final values agree
// with the final count (13 reaching 100 lifts the count and corrects 14).
void CBootyWin::UpdateMetaTrophies() {
    // n = 7 sets the ten-trophy to 70 and the twenty-trophy to 35. n = 10 sets them to 100 and 50.
    // n = 15 sets only the twenty-trophy, to 75. Above 20, nothing is stored.
    const int n = WonCount(g_pPersonage->Data());
    if (n == 10) {
        SetTrophyProgress(kTenTrophies, 100.0f);
        SetTrophyProgress(kTwentyTrophies, 50.0f);
    } else if (n < 10) {
        SetTrophyProgress(kTenTrophies, static_cast<float>(n) / 10.0f * 100.0f);
        SetTrophyProgress(kTwentyTrophies, static_cast<float>(n) / 20.0f * 100.0f);
    } else if (n < 20) {
        SetTrophyProgress(kTwentyTrophies, static_cast<float>(n) / 20.0f * 100.0f);
    } else if (n == 20) {
        SetTrophyProgress(kTwentyTrophies, 100.0f);
    }
}

// Walks the cards by index, up to the smaller of the card count and kTrophyCount. A card below 100
// loses its won mark and has its bar set to 0 before the smooth set, so it fills from empty. A won
// card's bar moves on from where it stands.
void CBootyWin::RefreshCards() {
    m_have.clear();
    m_missed.clear();
    if (!g_pPersonage) return;
    const SPersonageData& d = g_pPersonage->Data();
    for (size_t i = 0; i < m_cards.size() && i < static_cast<size_t>(kTrophyCount); ++i) {
        CBootyCard* card = m_cards[i];
        const float p = d.trophies[i];
        if (p >= 100.0f) {
            card->m_have = 1;
        } else {
            card->m_have = 0;
            if (card->Bar()) card->Bar()->SetProgress(0.0f);
        }
        if (card->Bar()) card->Bar()->SetProgressSmooth(p);
        card->ShowProgress(p);
    }
    // An open window keeps its views (a trophy won while it is shown).
    if (m_closed == 0 && GetVisible()) {
        RebuildFilterLists();
        ApplyFilter();
    }
}

// Does nothing while the popup is visible, so pending trophies come out one per call once it
// closes. The entry is taken before the card is checked, so a trophy without a card or title still
// leaves the queue.
void CBootyWin::ShowPendingTrophy() {
    if (!g_pPersonage || !g_pPersonage->HasPending() || !g_pGiveTrophyWin || g_pGiveTrophyWin->GetVisible())
        return;
    const CPersonage::SPending pending = g_pPersonage->TakePending();
    if (pending.id < 0) return;
    const CBootyCard* card = Card(pending.id);
    if (!card || !card->Title()) return;   // consumed without a popup
    g_pGiveTrophyWin->Show(card->Icon(), card->Title()->GetText());
}

// The zero-time Update marks every card whose bar already stands at kWonAt. Each card then goes to
// exactly one of the two views.
void CBootyWin::RebuildFilterLists() {
    m_have.clear();
    m_missed.clear();
    for (CBootyCard* card : m_cards) {
        card->Update(0.0f);   // no animation step: only the won mark of a full bar
        (card->m_have ? m_have : m_missed).push_back(card);
    }
}

// Needs all three buttons; without them nothing changes. The disabled button marks the view being
// left, so the slider position is saved for that view before the new view's button is disabled and
// its own saved position comes back.
void CBootyWin::ApplyFilter() {
    for (auto* button : m_filterButtons)
        if (!button) return;
    if (m_slider)
        for (int f = 0; f < kFilterCount; ++f)
            if (!m_filterButtons[f]->GetEnable()) m_sliderPos[f] = m_slider->GetPos();
    for (int f = 0; f < kFilterCount; ++f) m_filterButtons[f]->SetEnable(f == m_filter ? 0 : 1);
    if (m_slider) {
        m_slider->SetPos(m_sliderPos[m_filter]);
        SetSliderStep(m_filter);
    }
}

// The step is kRowStep / (kRowStep·n − 12 − kViewHeight) when the list is taller than the view,
// and 0 otherwise, which turns the wheel off. The divisor is the same overflow that LayoutCards
// scrolls over.
void CBootyWin::SetSliderStep(int filter) {
    if (!m_slider) return;
    const float n = static_cast<float>(FilterCards(filter).size());
    // One row's share of the scroll range.
    m_slider->SetSliderStep(kRowStep * n - kViewHeight > 0.0f ? kRowStep / (kRowStep * n - 12.0f - kViewHeight) : 0.0f);
}

// When no place is set, the curtain gets the menu as its welcome target and no place target.
// Otherwise it goes to the first place with the stored building type, or null if there is none or
// it is not a curtain target. The return is then reset so the next exit goes to the menu. Clearing
// the input keeps no click or held button for the next screen.
void CBootyWin::Exit() {
    if (!g_blind) return;
    if (m_returnToPlace == 0) {
        // The main menu's own slot, as its Awards button used it the other way round.
        g_blind->m_slots[CBlind::kSlotWelcome] = s_menuTarget;
        g_blind->m_slots[CBlind::kSlotBooty] = this;
        g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    } else {
        ICurtainTarget* home = nullptr;
        for (CPlace* place : g_Places)
            if (place->m_buildingType == m_returnPlace) {
                home = dynamic_cast<ICurtainTarget*>(place);
                break;
            }
        g_blind->m_slots[CBlind::kSlotBooty] = this;
        g_blind->Start(1.0f, 7.0f, 0.1f, home);
        m_returnPlace = -1;
        m_returnToPlace = 0;
    }
    if (m_core && m_core->GetInput()) m_core->GetInput()->ClearAllState();
}

// The slider position scales the overflow: top = pos · overflow + kTop, and each later card sits
// kRowStep lower in z. A list that fits stays at kTop. Update here also advances each card's bar
// animation.
void CBootyWin::LayoutCards(const std::vector<CBootyCard*>& cards, float dt) {
    if (!m_slider) return;
    const float overflow = kRowStep * static_cast<float>(cards.size()) - 12.0f - kViewHeight;
    const float top = overflow > 0.0f ? m_slider->GetPos() * overflow + kTop : kTop;
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetPosition(kCardX, 0.0f, top - kRowStep * static_cast<float>(i));
        cards[i]->Update(dt);
    }
}

// A notch of the wheel scrolls one row (the slider's step); away from the player goes up.
void CBootyWin::ScrollByWheel() {
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (!m_slider || !input || input->GetWheel() == 0 || m_slider->GetSliderStep() <= 0.0f) return;
    // 120 wheel units make one notch, so a delta of 240 moves the slider back two steps.
    const float notches = static_cast<float>(input->GetWheel()) / 120.0f;
    m_slider->SetPos(m_slider->GetPos() - notches * m_slider->GetSliderStep());
}

// A hidden window skips everything. Otherwise the form updates first, then the wheel scrolls, then
// the current view is laid out.
int CBootyWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    ScrollByWheel();
    LayoutCards(FilterCards(m_filter), dt);
    return 0;
}

// In the all view, cards not yet won are drawn at alpha 0.33 and then set back to full. The
// controls draw after the cards, so they end up on top.
int CBootyWin::Render() {
    if (!GetVisible()) return 0;
    if (m_back) m_back->Render();
    for (CBootyCard* card : FilterCards(m_filter)) {
        if (m_filter == kAll && !card->m_have) {
            card->SetAlpha(0.33f);
            card->Render();
            card->SetAlpha(1.0f);
        } else {
            card->Render();
        }
    }
    for (auto* control : {m_furniture, m_title, m_filterButtons[kAll], m_filterButtons[kHave],
                          m_filterButtons[kMissed], m_exit, static_cast<qelgame::CGUIBaseObject*>(m_slider)})
        if (control) control->Render();
    return 0;
}
