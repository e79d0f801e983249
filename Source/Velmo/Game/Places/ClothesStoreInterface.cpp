// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store: its layout, the four catalogues and their card rows, the work
// windows; opening it and its frame (scrollers and their hint, try-on, the cart, the
// buttons and the colour window, in the order the screen's rules need); what the figure
// wears; drawing the rows of cards, the figure, the buttons and the cart.
#include "ClothesStoreInterface.h"

#include <algorithm>
#include <iterator>

#include "Article.h"
#include "Blind.h"
#include "CardScroller.h"
#include "Cart.h"
#include "Clothes.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "ExchangeSort.h"
#include "GlobalCurves.h"
#include "Item.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "UniCard.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

CClothesStoreInterface* CClothesStoreInterface::s_current = nullptr;
// -1 means no pick yet for that slot. SyncCart compares the current index against it.
int CClothesStoreInterface::s_lastPicked[kSlots] = {-1, -1, -1, -1};
CColorObj* CClothesStoreInterface::s_paintPart = nullptr;
CArticle* CClothesStoreInterface::s_paintArticle = nullptr;
qelgame::CStaticObject3D* CClothesStoreInterface::s_paintCard = nullptr;
// RenderFigure fills these parts, and StartPainting reads them.
CColorObj* CClothesStoreInterface::s_figureParts[kSlots] = {};

namespace {
// These names build the child control names and the catalogue file names.
const wchar_t* const kSlotNames[CClothesStoreInterface::kSlots] = {L"Accesories", L"Torso", L"Pants", L"Shoes"};
const wchar_t* const kClothesPresets = L"Data\\Velmo\\XMLs\\ColorPresets\\ColorClothes.xml";

// The default argument records where the caller stands, so the log names that place.
void LogLoadFailure(const std::wstring& path, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(L"Load %s", path.c_str());
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}
} // namespace

CClothesStoreInterface::CClothesStoreInterface(qelgame::CGameCore* core, CPlace* place)
    : qelgame::CGUIForm(core, nullptr), m_place(place)
{
    SetVisible(0);
}

// Only this store clears the current pointer, and only if it still points here.
CClothesStoreInterface::~CClothesStoreInterface()
{
    ReleaseItems();
    if (s_current == this) s_current = nullptr;
}

// Control names join a prefix with the slot's name or number. Slot 1, for example, gives
// BLeftTorso and BPaint1.
void CClothesStoreInterface::FindChildren()
{
    auto button = [this](const std::wstring& name) { return GetChildAs<qelgame::CGUIButton>(name); };
    m_background = GetChild(L"Background");
    m_persBase = GetChild(L"PersImageBase");
    for (int s = 0; s < kSlots; ++s) {
        const std::wstring part = kSlotNames[s];
        m_backs[s] = GetChild(L"Back" + part);
        const std::wstring left = L"BLeft" + part, right = L"BRight" + part;
        const std::wstring paint = L"BPaint" + std::to_wstring(s), undress = L"BUndress" + std::to_wstring(s);
        m_left[s] = button(left);
        m_right[s] = button(right);
        m_paint[s] = button(paint);
        m_undress[s] = button(undress);
        // The arrows turn their row at once; the rest is taken in HandleButtons' order.
        BindClick(left, [this, s] {
            if (m_scrollers[s]) m_scrollers[s]->StepForward(0.75f);
        });
        BindClick(right, [this, s] {
            if (m_scrollers[s]) m_scrollers[s]->StepBack(0.75f);
        });
        BindClick(paint, [this, s] { m_clicks.paint = s; });
        BindClick(undress, [this, s] {
            // The permission is tested when the click is handled, against the try-on of that
            // moment.
            if (UndressAllowed(s)) TakeOff(s);
        });
    }
    m_exit = button(L"BExit");
    BindClick(L"BExit", [this] { m_clicks.exit = true; });
}

// Set 1 loads the male catalogues, and any other set loads the female ones. For example, the torso
// file is kStuffFolder + L"MaleTorso.xml".
void CClothesStoreInterface::LoadForm(int set)
{
    ReleaseItems();
    m_set = set;
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0) LogLoadFailure(kLayoutFile);
    else FindChildren();

    const std::wstring gender = set == 1 ? L"Male" : L"Female";
    for (int s = 0; s < kSlots; ++s)
        LoadItems(kStuffFolder + gender + kSlotNames[s] + L".xml", m_cards[s], m_core);
    BuildScrollers();

    m_workPopup = std::make_unique<CDoYouWantWorkWin>(m_core, this);
    m_workPopup->LoadForm();
    m_workPopup->SetVisible(0);
    m_workingWin = std::make_unique<CWorkingWin>(m_core, this);
    m_workingWin->LoadForm();
    m_workingWin->SetVisible(0);
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (texts && m_workingWin->Label(CWorkingWin::kLTitle))
        m_workingWin->Label(CWorkingWin::kLTitle)->SetText(texts->GetText(L"k_places", L"mag_odejda"));
    m_lastBrowseSound = -1;
    SetVisible(0);
}

void CClothesStoreInterface::LoadItems(const std::wstring& path, CardList& cards, qelgame::CGameCore* core)
{
    qelxml::CXmlDocument doc;
    const TiXmlElement* root = doc.Load(path) ? doc.Root() : nullptr;
    // The root element must be named Items; otherwise nothing is loaded. Each child element
    // becomes one CClothes held by one card.
    if (!root || qelxml::ElementName(root) != L"Items") {
        LogLoadFailure(path);
        return;
    }
    for (const TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        auto clothes = std::make_unique<CClothes>();
        clothes->Load(e, core);
        auto card = std::make_unique<CUniCard>(core);
        card->SetSubject(clothes.release());   // the card's offer is released with the card list
        card->LoadFromXml();
        cards.push_back(std::move(card));
    }
}

void CClothesStoreInterface::BuildScrollers()
{
    for (int s = 0; s < kSlots; ++s) {
        const float z = kRowZ[s];
        const CardList& cards = m_cards[s];
        auto scroller = std::make_unique<CCardScroller>(m_core, static_cast<int>(cards.size()));
        using qelmath::Vec3;
        // Cards travel from x -419 to 181 on a raised path. The scale curve grows them from 0.45
        // to 1.7 at the middle and back again.
        scroller->SetMainCurve(new CCurveMan(1.0f, {Vec3(-419, 0, z), Vec3(-419, 600, z), Vec3(-419, 600, z),
                                                    Vec3(181, 600, z), Vec3(181, 600, z), Vec3(181, 0, z)}));
        scroller->SetScaleCurveA(new CCurveMan(1.0f, {Vec3(0.45f, 0, 0), Vec3(1.7f, 0, 0), Vec3(0.45f, 0, 0)}));
        scroller->SetSpacing(0.132f);
        scroller->SetFollow(16.0f);
        for (const auto& card : cards) scroller->AppendCardObject(card->GetCardTrigger());
        m_scrollers[s] = std::move(scroller);
        // These per-card vectors match the card count, so SortDrawOrder and RenderRow can index
        // them.
        m_drawOrder[s].resize(cards.size());
        m_textsShown[s].assign(cards.size(), 0);
        m_depthKeys[s].resize(cards.size());
        SortDrawOrder(s);
    }
}

void CClothesStoreInterface::ReleaseItems()
{
    for (CardList& cards : m_cards) {
        // The cards do not free their subjects, so each subject is deleted before the cards go.
        for (auto& card : cards) delete card->GetSubject();
        cards.clear();
    }
    for (int s = 0; s < kSlots; ++s) {
        m_drawOrder[s].clear();
        m_textsShown[s].clear();
        m_depthKeys[s].clear();
        m_scrollers[s].reset();
    }
    m_workPopup.reset();
    m_workingWin.reset();
}

int CClothesStoreInterface::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    for (CardList& cards : m_cards)
        for (auto& card : cards) card->Load(flags);
    // This reports 1 whatever the form or the cards report.
    return 1;
}

int CClothesStoreInterface::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    for (CardList& cards : m_cards)
        for (auto& card : cards) card->UnLoad(flags);
    return 1;
}

void CClothesStoreInterface::ReInit()
{
    qelgame::CGUIForm::ReInit();
    for (CardList& cards : m_cards)
        for (auto& card : cards) card->ReInit();
}

// The result is 0 when the store has no place.
int CClothesStoreInterface::WorkBuildingType() const { return m_place ? m_place->m_buildingType : 0; }
ICurtainTarget* CClothesStoreInterface::WorkPlaceTarget() { return m_place; }
ICurtainTarget* CClothesStoreInterface::CityMapTarget() { return CPlaceInterface::s_cityMapTarget; }
void CClothesStoreInterface::RenderStatusBars() { CPlaceInterface::RenderBars(); }

void CClothesStoreInterface::ShowWorkPopup()
{
    if (m_workPopup) m_workPopup->SetVisible(1);
}

void CClothesStoreInterface::ShowWorkingWin()
{
    if (m_workingWin) m_workingWin->SetVisible(1);
}

namespace {
// The anchor marks where the figure stands; the figure is drawn from its middle.
constexpr float kFigureLift = 110.0f;
constexpr int kFirstGroup = 101;
} // namespace

void CClothesStoreInterface::Open(int /*unused*/)
{
    if (!GetVisible()) SetVisible(1);
    if (g_pCart) {
        // The cart is bound to the current character and emptied if it held another's picks.
        g_pCart->BelongTo(g_pPersonage);
        g_pCart->Reset();
    }
    m_tryOn.Clear();
    // With no last picks, SyncCart puts the first pick of each row into the cart.
    for (int s = 0; s < kSlots; ++s) s_lastPicked[s] = -1;
    m_slides.Open();
    for (auto& scroller : m_scrollers)
        if (scroller) scroller->ClearTouched();
    if (g_pPersonage) {
        const SItemColors* worn = g_pPersonage->Data().lookColors;
        // The try-on starts from what is worn. Each worn piece carries three RGBA colours in 12
        // floats.
        m_tryOn.Wear(worn);
        for (int s = 0; s < kSlots; ++s) {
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
    // The last store's figure parts may have gone with a released world: none until this figure is drawn.
    std::fill(std::begin(s_figureParts), std::end(s_figureParts), nullptr);
    // The lambda captures nothing and reads s_current when it runs, so checkout reaches whichever
    // store opened last.
    if (g_pCart) g_pCart->m_afterCheckout = [] {
        if (s_current) s_current->ForgetPicks();
    };
    s_paintPart = nullptr;
    s_paintArticle = nullptr;
    s_paintCard = nullptr;
    m_leaving = 0;
    m_lastBrowseSound = -1;
    m_hintItem = nullptr;
    qelcore::LogInfo(m_set == 1 ? L"Clothes store opened: male catalogues." : L"Clothes store opened: female catalogues.");
}

void CClothesStoreInterface::ShowTutorialHint()
{
    if (!m_place || !g_pPersonage) return;
    // The hint shows only on the first visit, when VisitState is 0. The overlay dims only while
    // the tutorial is busy.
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
    static_assert(kOutfitSlotCount == kSlots);
    for (int s = 0; s < kSlots; ++s) outfit.slots[s] = m_tryOn[s];
    // The try-on keeps the parts' own colours: painting shows on them at once.
    const auto parts = CVelmo::ApplyImageItems(qelmath::Vec3(anchor.x, anchor.y, anchor.z + kFigureLift), outfit,
                                               1, 0, 0.0f, 0);
    for (int s = 0; s < kSlots; ++s) s_figureParts[s] = parts[static_cast<size_t>(s)];
}

// The cards from the back to the front. A card's name and price show only where
// they are wholly on the card and no card in front of it nor a browse arrow covers them.
void CClothesStoreInterface::RenderRow(int slot)
{
    const int hovered = m_scrollers[slot] ? m_scrollers[slot]->GetHoveredIndex() : -1;
    const std::vector<int>& order = m_drawOrder[slot];
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = static_cast<size_t>(order[k]);
        const bool texts = TextsClear(slot, k);
        // Whether each card's texts showed is stored by card index, not by draw position.
        m_textsShown[slot][i] = texts;
        m_cards[slot][i]->RenderParts(order[k] == hovered, texts);
    }
}

bool CClothesStoreInterface::TextsClear(int slot, size_t drawn) const
{
    const std::vector<int>& order = m_drawOrder[slot];
    const CUniCard& card = *m_cards[slot][static_cast<size_t>(order[drawn])];
    float l = 0, b = 0, r = 0, t = 0, pl = 0, pb = 0, pr = 0, pt = 0;
    // A card without texts has nothing to hide. Texts that reach past their panel are hidden.
    if (!card.GetTextsRect(l, b, r, t)) return true;
    if (!card.GetPanelRect(pl, pb, pr, pt) || l < pl || r > pr || b < pb || t > pt) return false;
    // Only strict overlap counts. Texts spanning x 10..20 beside a panel at x 20..30, for example,
    // are not covered.
    auto covers = [&](float ol, float ob, float orr, float ot) { return ol < r && l < orr && ob < t && b < ot; };
    // Cards later in the draw order are drawn in front, so only they can cover this one.
    for (size_t k = drawn + 1; k < order.size(); ++k)
        if (m_cards[slot][static_cast<size_t>(order[k])]->GetPanelRect(pl, pb, pr, pt) && covers(pl, pb, pr, pt))
            return false;
    for (const qelgame::CGUIButton* arrow : {m_left[slot], m_right[slot]})
        if (arrow && arrow->GetRect(pl, pb, pr, pt) && covers(pl, pb, pr, pt)) return false;
    return true;
}

int CClothesStoreInterface::Render()
{
    if (GetVisible()) {
        if (m_background) m_background->Render();
        // Everything is drawn in order on top of what came before: the background, then the colour
        // window, figure base, bars, backs, rows, figure, buttons and cart.
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Render();
        if (m_persBase) m_persBase->Render();
        CPlaceInterface::RenderBars();
        for (qelgame::CGUIBaseObject* back : m_backs)
            if (back) back->Render();
        for (int s = 0; s < kSlots; ++s) RenderRow(s);
        RenderFigure();
        for (int s = 0; s < kSlots; ++s)
            for (qelgame::CGUIButton* b : {m_left[s], m_right[s]})
                if (b) b->Render();
        if (m_exit) m_exit->Render();
        // A row's paint and undress buttons slid out (before they come in, while painting)
        // rest half past the right edge: not drawn there.
        for (int s = 0; s < kSlots; ++s)
            if (m_slides.Get(kButton0 + s)->GetState() != CCurveMan::kIdle)
                for (qelgame::CGUIButton* b : {m_paint[s], m_undress[s]})
                    if (b) b->Render();
        if (g_pCart) g_pCart->Render();
    }
    // The work popups are drawn even while the store is hidden.
    if (m_workingWin) m_workingWin->Render();
    if (m_workPopup) m_workPopup->Render();
    return 1;
}

namespace {
// A missing popup counts as hidden.
bool Hidden(const qelgame::CGUIForm* popup) { return !popup || !popup->GetVisible(); }
bool AtEnd(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kAtEnd; }
} // namespace

int CClothesStoreInterface::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // The store runs only while neither work popup is showing. The popups themselves always get
    // the real cursor.
    if (GetVisible() && Hidden(m_workPopup.get()) && Hidden(m_workingWin.get())) {
        // A hint over the store takes the clicks, also the one that closes it (the hint
        // closes before the store's update of that frame): none reach the cards under it.
        const bool covered = (g_pOverlayBlind && g_pOverlayBlind->GetVisible()) || TutorialIsBusy();
        // Input is held back also for one frame after the cover goes, so the click that closed a
        // hint reaches no card.
        qelgame::CMouseCursor* input = covered || m_coveredLastFrame ? nullptr : cursor;
        m_coveredLastFrame = covered;
        StepSlides(dt);
        StepScrollers(dt, input);
        PlaceControls();
        UpdateHint();
        // TryOnPicked runs before SyncCart. When a top covers the pants, their card leaves the
        // cart, and their row is untouched before SyncCart could add it back.
        TryOnPicked();
        SwitchShoeForm();
        if (g_pCart) g_pCart->Update(dt, input);
        HandleButtons(dt, input);
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Update(dt, input);
        SyncCart();
        m_slides.PlayPanelSounds(m_core ? m_core->GetSound() : nullptr);
    }
    if (m_workPopup) m_workPopup->Update(dt, cursor);
    if (m_workingWin) m_workingWin->Update(dt, cursor);
    return 0;
}

void CClothesStoreInterface::SortDrawOrder(int slot)
{
    const CardList& cards = m_cards[slot];
    std::vector<int>& order = m_drawOrder[slot];
    std::vector<float>& keys = m_depthKeys[slot];
    for (size_t i = 0; i < cards.size(); ++i) {
        order[i] = static_cast<int>(i);
        const qelgame::CStaticObject3D* panel = cards[i]->GetPanel();
        // Cards are sorted by their panel's y, which counts as 0 without a panel. Ascending order
        // draws the lowest first, so the highest is drawn last, in front.
        keys[i] = panel ? panel->GetPosition3D().y : 0.0f;
    }
    ExchangeSortAscending(keys, order);
}

void CClothesStoreInterface::StepScrollers(float dt, qelgame::CMouseCursor* cursor)
{
    for (int s = 0; s < kSlots; ++s) {
        if (!m_scrollers[s]) continue;
        m_scrollers[s]->Update(dt, cursor);
        // Cards are laid out again after their scroller moved and are re-sorted every frame.
        for (auto& card : m_cards[s]) card->UpdateLayout();
        SortDrawOrder(s);
    }
    for (int s = 0; s < kSlots; ++s) {
        const int pressed = m_scrollers[s] ? m_scrollers[s]->GetPressedIndex() : -1;
        // One last-played index serves all rows. The sound plays when a pressed index differs from
        // the last one that played.
        if (pressed == -1 || pressed == m_lastBrowseSound) continue;
        m_lastBrowseSound = pressed;
        if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"odegda", 0.0f, 1);
    }
}

namespace {
// The hint stands beside the hovered card, over the next row, and left of the rows' right arrows:
// the figure, its paint buttons, the money and the cart on the right stay in view.
// The frame's corners stand kHintCorner beyond the box the hint is placed by.
constexpr float kHintWidth = 220.0f;
constexpr float kHintCorner = 16.0f;
// The hint's right limit is 206 - 16 = 190, and its gap from the card is 4 + 16 = 20.
constexpr float kHintRight = 206.0f - kHintCorner;
constexpr float kHintGap = 4.0f + kHintCorner;
} // namespace

void CClothesStoreInterface::UpdateHint()
{
    CItem* hovered = nullptr;
    const CUniCard* card = nullptr;
    int slot = -1;
    // When several rows report a hovered card, the last row wins.
    for (int s = 0; s < kSlots; ++s) {
        const int i = m_scrollers[s] ? m_scrollers[s]->GetHoveredIndex() : -1;
        if (i >= 0 && i < static_cast<int>(m_cards[s].size()))
            if (CItem* item = ItemOf(m_cards[s][static_cast<size_t>(i)]->GetSubject())) {
                hovered = item;
                card = m_cards[s][static_cast<size_t>(i)].get();
                slot = s;
            }
    }
    if (!g_pUniHint) return;
    // The hint's text is rebuilt only when the hovered item changes.
    if (hovered != m_hintItem) {
        m_hintItem = hovered;
        if (!hovered) {
            g_pUniHint->Hide();
            return;
        }
        g_pUniHint->m_maxWidth = kHintWidth;
        hovered->ShowHint(g_pUniHint, m_core);
    }
    if (!hovered) return;
    // Placed every frame: the hovered card grows and its row may still glide.
    float l = 0, b = 0, r = 0, t = 0;
    // Without a panel rect, the hint uses the trigger's x and the row's z.
    if (!card->GetPanelRect(l, b, r, t)) {
        const qelmath::Vec3 at = card->GetCardTrigger() ? card->GetCardTrigger()->GetPosition3D() : qelmath::Vec3();
        l = r = at.x;
        b = t = kRowZ[slot];
    }
    const float half = g_pUniHint->GetFrameHeight() / 2.0f;
    // The centre is capped at 190 - 110 = 80, so a card centred at 150, for example, gets its hint
    // at x 80.
    const float x = std::min((l + r) / 2.0f, kHintRight - kHintWidth / 2.0f);
    // The top row's hint hangs under its card; the others' stand over theirs.
    const float z = slot == 0 ? b - kHintGap - half : t + kHintGap + half;
    g_pUniHint->SetPosition(x, z, 0);
}

void CClothesStoreInterface::HandleButtons(float dt, qelgame::CMouseCursor* cursor)
{
    // Clicks are cleared before the buttons update, so only this frame's handlers fill them.
    m_clicks = {};
    if (m_exit) m_exit->Update(dt, cursor);
    for (int s = 0; s < kSlots; ++s)
        for (qelgame::CGUIButton* b : {m_left[s], m_right[s], m_paint[s]})
            if (b) b->Update(dt, cursor);
    HandleUndress(dt, cursor);
    const bool exitPressed = m_clicks.exit;
    // On exit with the last panel in place, the charm bonus becomes the sum of the worn pieces'
    // values. Slots with item -1 add nothing.
    if (exitPressed && AtEnd(m_slides.Get(kPanel3)) && g_pPersonage) {
        // What is worn counts, not what was only tried on.
        SPersonageData& d = g_pPersonage->Data();
        int charm = 0;
        for (const SItemColors& worn : d.lookColors) charm += worn.itemId != -1 ? worn.value : 0;
        d.charmBonus = static_cast<float>(charm);
        KeepWornShoeForm();
        UpdateSkillFlags();
    }
    const SItemColors& accessory = m_tryOn[0];
    const int torso = m_tryOn[1].itemId;
    // A row's paint button works only after that row has been touched. Accessories 20011 to 20019
    // and torsos 21021 and 21022 are never paintable.
    Grey(m_paint[0], Touched(0) && !(accessory.itemId >= 20011 && accessory.itemId <= 20019));
    Grey(m_paint[1], Touched(1) && torso != 21021 && torso != 21022);
    Grey(m_paint[2], Touched(2));
    Grey(m_paint[3], Touched(3));

    // The exit and paint clicks act only when their slides have fully arrived.
    if (exitPressed && AtEnd(m_slides.Get(kExit))) m_slides.Get(kExit)->StartBack();
    if (m_clicks.paint >= 0 && AtEnd(m_slides.Get(kButton3))) StartPainting(m_clicks.paint);
}

bool CClothesStoreInterface::Touched(int slot) const
{
    return m_scrollers[slot] && m_scrollers[slot]->GetTouched();
}

void CClothesStoreInterface::StartPainting(int slot)
{
    // A row with no current card starts no painting. The figure part comes from the last
    // RenderFigure.
    CUniCard* card = CurrentCard(slot);
    if (!card) return;
    m_slides.StartPainting();
    s_paintPart = s_figureParts[slot];
    s_paintArticle = dynamic_cast<CArticle*>(card->GetSubject());
    s_paintCard = card->GetIcon();
}

namespace {
constexpr int kPants = CClothesStoreTryOn::kPants;
constexpr int kShoes = CClothesStoreTryOn::kShoes;
constexpr int kHeelCount = CClothesStoreTryOn::kHeelCount;
} // namespace

void CClothesStoreInterface::Grey(qelgame::CGUIButton* button, bool enabled)
{
    if (!button) return;
    button->SetEnable(enabled ? 1 : 0);
    // A disabled button is drawn at half alpha.
    button->SetAlpha(enabled ? 1.0f : 0.5f);
}

CUniCard* CClothesStoreInterface::CurrentCard(int slot) const
{
    const CCardScroller* scroller = m_scrollers[slot].get();
    const CardList& cards = m_cards[slot];
    const int i = scroller ? scroller->GetCurrentIndex() : -1;
    // The result is null when the scroller is missing or its index is out of range.
    return i >= 0 && i < static_cast<int>(cards.size()) ? cards[static_cast<size_t>(i)].get() : nullptr;
}

void CClothesStoreInterface::TryOnPicked()
{
    for (int s = 0; s < kSlots; ++s) {
        const CUniCard* card = CurrentCard(s);
        // Only a touched row dresses the figure in its current card, and it shows that row's
        // undress button.
        if (!card || !card->GetSubject() || !m_scrollers[s]->GetTouched()) continue;
        m_tryOn.Pick(s, card->GetSubject()->ItemID());
        if (m_undress[s]) {
            m_undress[s]->SetVisible(1);
            m_undress[s]->SetEnable(1);
        }
    }
    // When the top covers the pants, the pants are greyed, forgotten and taken out of the cart,
    // and their row is untouched.
    if (!m_tryOn.CoverUnderTop()) return;
    Grey(m_undress[kPants], false);
    s_lastPicked[kPants] = -1;
    if (const CUniCard* pants = CurrentCard(kPants); pants && g_pCart) g_pCart->RemoveItem(ItemOf(pants->GetSubject()));
    if (m_scrollers[kPants]) m_scrollers[kPants]->ClearTouched();
}

bool CClothesStoreInterface::IsHeel(int itemId) const
{
    // Only the female set (m_set 0) has heels. They are the first kHeelCount shoe cards.
    if (m_set != 0 || itemId == -1) return false;
    const CardList& shoes = m_cards[kShoes];
    for (size_t i = 0; i < shoes.size() && i < kHeelCount; ++i)
        if (shoes[i]->GetSubject() && shoes[i]->GetSubject()->ItemID() == itemId) return true;
    return false;
}

void CClothesStoreInterface::SetShoeForm(bool heels)
{
    // This needs a character; both callers test for one first.
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    const int code = CClothesStoreTryOn::ShoeFormCode(fields.BodyTypeCode(), heels);
    // The shoe flag is always written, but the look is resynced only when the body code changes.
    fields.ShoeForm() = heels ? 1 : 0;
    if (code == fields.BodyTypeCode()) return;
    fields.BodyTypeCode() = code;
    g_pPersonage->SyncImageLook();
}

void CClothesStoreInterface::SwitchShoeForm()
{
    if (!g_pPersonage || g_pPersonage->Data().gender != 0) return;
    const CCardScroller* shoes = m_scrollers[kShoes].get();
    if (!shoes || !shoes->GetTouched()) return;
    const int i = shoes->GetCurrentIndex();
    // Current indices 0 to kHeelCount - 1 are heels.
    SetShoeForm(i >= 0 && i < kHeelCount);
}

// Leaving or taking the shoes off: the form follows the shoes actually worn.
void CClothesStoreInterface::KeepWornShoeForm()
{
    if (!g_pPersonage || g_pPersonage->Data().gender != 0) return;
    SetShoeForm(IsHeel(g_pPersonage->Data().lookColors[kShoes].itemId));
}

void CClothesStoreInterface::SyncCart()
{
    for (int s = 0; s < kSlots; ++s) {
        const CCardScroller* scroller = m_scrollers[s].get();
        const CUniCard* card = CurrentCard(s);
        if (!scroller || !scroller->GetTouched() || !card) continue;
        const int i = scroller->GetCurrentIndex();
        // The cart changes only when a touched row's current index moves. When row 1 goes from 3
        // to 5, for example, the piece at 5 takes its card colour and replaces its group's card in
        // the cart.
        if (i == s_lastPicked[s]) continue;
        s_lastPicked[s] = i;
        WearCardColour(s, *card);
        if (!g_pCart) continue;
        g_pCart->RemoveItem(ItemOf(card->GetSubject()));
        g_pCart->AddCard(card->GetIcon(), ItemOf(card->GetSubject()));
    }
}

// The figure's part of a piece is shared by every showing of it: a newly picked piece
// takes its card's colour (a paint changes it after, and buying copies what it shows).
void CClothesStoreInterface::WearCardColour(int slot, const CUniCard& card)
{
    const auto* clothes = dynamic_cast<const CClothes*>(card.GetSubject());
    // Only the card's first colour goes on the figure part.
    if (!clothes || !clothes->m_cardColor) return;
    if (CColorObj* part = CVelmo::GetBodyTypeCode(kFirstGroup + slot, clothes->ItemID())) {
        const SColorRGBA& c = *clothes->m_cardColor;
        part->SetColor(c.r, c.g, c.b, c.a);
    }
}

void CClothesStoreInterface::ForgetPicks()
{
    // After checkout, the rows are untouched and the last picks are cleared. SyncCart adds no
    // bought piece back until the player picks again.
    for (int s = 0; s < kSlots; ++s) {
        if (m_scrollers[s]) m_scrollers[s]->ClearTouched();
        s_lastPicked[s] = -1;
    }
}

bool CClothesStoreInterface::UndressAllowed(int slot) const
{
    const int id = m_tryOn[slot].itemId;
    // A piece can be taken off when one is tried on, it is not the slot's bare piece, and its row
    // was touched.
    return id != -1 && id != kBareId[slot] && m_scrollers[slot] && m_scrollers[slot]->GetTouched();
}

// A click takes the piece off (its handler); the button greys as it stood before the click.
void CClothesStoreInterface::HandleUndress(float dt, qelgame::CMouseCursor* cursor)
{
    for (int s = 0; s < kSlots; ++s) {
        qelgame::CGUIButton* button = m_undress[s];
        if (!button) continue;
        // Permission is read before the button's update, because the click handler can change the
        // try-on.
        const bool enabled = UndressAllowed(s);
        button->Update(dt, cursor);
        Grey(button, enabled);
    }
}

void CClothesStoreInterface::TakeOff(int slot)
{
    const SItemColors* worn = g_pPersonage ? g_pPersonage->Data().lookColors : nullptr;
    // After the try-on changes, the slot's last pick is forgotten, its card leaves the cart and
    // its row is untouched. Taking off shoes also resets the shoe form.
    m_tryOn.TakeOff(slot, worn, Touched(kPants), Touched(kShoes));
    s_lastPicked[slot] = -1;
    if (const CUniCard* card = CurrentCard(slot); card && g_pCart) g_pCart->RemoveItem(ItemOf(card->GetSubject()));
    if (m_scrollers[slot]) m_scrollers[slot]->ClearTouched();
    if (slot == kShoes) KeepWornShoeForm();
}

void CClothesStoreInterface::StepSlides(float dt)
{
    m_slides.Step(dt);
    if (!m_slides.RowsOut()) return;
    if (m_slides.FigureOut()) {
        // Everything has slid out: the place closes and the map opens.
        if (m_leaving || !g_blind || g_blind->m_alpha != 0.0f) return;
        m_leaving = 1;
        if (ICurtainTarget* map = CityMapTarget()) g_blind->m_slots[CBlind::kSlotMainFrame] = map;
        g_blind->Start(1.0f, 7.0f, 0.1f, m_place);
    } else if (s_paintPart || s_paintArticle) {
        StepPainting();
    }
}

void CClothesStoreInterface::StepPainting()
{
    CColorWinMoreFlex* window = g_pColorWinMoreFlex;
    CCurveMan* slide = window ? window->GetCurve(CColorWinMoreFlex::kMain) : nullptr;
    if (slide && slide->GetState() == CCurveMan::kIdle && !window->GetVisible()) {
        // The presets are chosen before the window opens, and the piece's name is shown in it.
        window->UsePresets(kClothesPresets);   // clothes colours, not the body's
        window->ShowForPlace(s_paintPart, s_paintArticle, s_paintCard ? static_cast<void*>(s_paintCard) : this, 0, 1);
        if (s_paintArticle) window->NamePaintedPiece(s_paintArticle->CardName());
        m_slides.StepAside();
        return;
    }
    // The rows return only when the window slides back under 0.9 of its curve, or at once when
    // there is no window.
    if (slide && !(slide->GetState() == CCurveMan::kBackward && slide->GetT() < 0.9f)) return;
    // The window is leaving (or there is none): the rows come back.
    m_slides.ComeBack();
    s_paintPart = nullptr;
    s_paintArticle = nullptr;
    s_paintCard = nullptr;
}

qelmath::Vec3 CClothesStoreInterface::FigureAnchor()
{
    // The figure steps aside while the colour window shows.
    return m_slides.FigureAnchor(g_pColorWinMoreFlex && g_pColorWinMoreFlex->GetVisible());
}

void CClothesStoreInterface::PlaceControls()
{
    for (int s = 0; s < kSlots; ++s) {
        const qelmath::Vec3 panel = m_slides.Get(kPanel0 + s)->GetCurrentPoint();
        for (qelgame::CGUIBaseObject* control :
             {m_backs[s], static_cast<qelgame::CGUIBaseObject*>(m_left[s]), static_cast<qelgame::CGUIBaseObject*>(m_right[s])})
            if (control) control->SetPosition3D(panel);
        if (m_scrollers[s]) {
            const qelmath::Vec3 offset = m_slides.Get(kScroller0 + s)->GetCurrentPoint();
            m_scrollers[s]->SetOffset(offset.x, offset.y, offset.z);
        }
        const qelmath::Vec3 button = m_slides.Get(kButton0 + s)->GetCurrentPoint();
        if (m_paint[s]) m_paint[s]->SetPosition3D(button);
        // The undress button follows only the button curve's x, offset by 295.
        if (m_undress[s]) m_undress[s]->SetPositionX3D(button.x + 295.0f);
    }
    if (m_persBase) m_persBase->SetPosition3D(FigureAnchor());
    if (m_exit) m_exit->SetPositionZ3D(m_slides.Get(kExit)->GetCurrentPoint().z);
}

