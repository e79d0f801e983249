// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes cart: its cards, the running total and checkout, the slide, the list
// scrolled by the slider, drawn through its mask with prices in the window.
#include "Cart.h"

#include <string>
#include <utility>

#include "Article.h"
#include "CardScroller.h"
#include "Clothes.h"
#include "GlobalCurves.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "SoaringDigits.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

// The running sum of every card's cost. AddCard adds CostOf(item) and RemoveCard subtracts it, so
// Checkout can test the whole purchase against the wallet before buying anything. ReleaseEntries
// sets it back to 0. Update compares it with m_shownTotal to know when to rewrite the sum label.
int32_t g_clothesCartTotal = 0;

namespace {
constexpr float kIconScale = 0.4f;

// Any item that is not a CArticle counts as 0. A card therefore adds and later subtracts the same
// amount, as long as the article's m_cost stays the same while the card is in the cart.
int CostOf(const CItem* item)
{
    const auto* article = dynamic_cast<const CArticle*>(item);
    return article ? article->m_cost : 0;
}
} // namespace

// The card owns its trigger and icon, which are raw pointers, but not its item. Copying is
// deleted, so these two pointers are never freed twice.
SCartCard::~SCartCard()
{
    delete trigger;
    delete icon;
}

// The three shared cart curves must exist before the dependencies below are set on them.
CCart::CCart(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr)
{
    EnsureCartCurves();
    // Opening: the sum follows the panel, the button the sum; closing runs the other way.
    g_cartCurveB->SetStartDependence(g_cartCurveA, 0.9f, 0);
    // The back links mirror the start links: B's return waits on C and A's return waits on B.
    // Starting C back therefore unwinds the button, then the sum, then the panel.
    g_cartCurveB->SetBackDependence(g_cartCurveC, 0.1f, 1);
    g_cartCurveA->SetBackDependence(g_cartCurveB, 0.1f, 1);
    g_cartCurveC->SetStartDependence(g_cartCurveB, 0.9f, 0);

    // The scroller starts with no cards and gets one from each AddCard. Its main curve runs along
    // z from -316 to 84 at x 377, which makes a vertical column.
    m_scroller = std::make_unique<CCardScroller>(core, 0);
    m_scroller->SetMainCurve(new CCurveMan(1.0f, {qelmath::Vec3(377, 1, -316), qelmath::Vec3(377, 1, 84)}));
    m_scroller->SetFollow(16.0f);
    m_scroller->SetSpacing(0.09f);
    m_scroller->SetSpring(1.0f);
    m_scroller->SetAxis(CCardScroller::kAxisZ);
    // The callback is a static function with no object, so OnCardClicked reaches the cart through
    // g_pCart.
    m_scroller->SetClickCallback(&CCart::OnCardClicked);
}

CCart::~CCart()
{
    ReleaseEntries();
    m_scroller.reset();
    ReleaseCartCurves();
}

// A child missing from the layout leaves its pointer null, and the uses below test for that.
void CCart::FindChildren()
{
    m_back = GetChild(L"CartBack");
    m_totalLabel = GetChildAs<qelgame::CGUILabel>(L"TotalToPay");
    m_listBack = GetChild(L"PrunList");
    m_slider = GetChildAs<qelgame::CGUISlider>(L"Slider");
    m_checkout = GetChildAs<qelgame::CGUIButton>(L"BCheckout");
    m_costLabel = GetChildAs<qelgame::CGUILabel>(L"LCost");
    m_sumLabel = GetChildAs<qelgame::CGUILabel>(L"MoneyToPay");
}

// A failed layout load is logged and loading goes on. FindChildren then finds nothing, and the
// cart works with null controls. The method returns 0 in both cases.
int CCart::LoadForm()
{
    // Releasing first lets a second LoadForm replace the old controls, cards and models instead of
    // adding to them.
    ReleaseEntries();
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0) {
        qelcore::InitError(L"%s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        // Checkout empties the list: taken at the end of the frame's Update, after the list is laid out.
        BindClick(L"BCheckout", [this] { m_checkoutClicked = true; });
    }
    FindChildren();
    m_triggerTemplate = std::make_unique<qelgame::CTriangleObject3D>(m_core);
    // This LoadModel reports failure with a negative result. Without the template, each new card
    // keeps a default-constructed trigger.
    if (m_triggerTemplate->LoadModel(kTriggerFile, L"panel_korzina_01_z_T", 9, 0) < 0) m_triggerTemplate.reset();
    m_mask = std::make_unique<qelgame::CStaticObject3D>(m_core);
    // The mask's LoadModel reports failure with 0, a different convention from the trigger's.
    // Without a mask, RenderList draws the list unmasked.
    if (m_mask->LoadModel(kModelFile, L"panel_korzina_alfa", 11) == 0) m_mask.reset();
    // -1 differs from the total of 0 left by ReleaseEntries, so the first Update writes the sum
    // label.
    m_shownTotal = -1;
    UpdateSlider();
    SetVisible(0);
    return 0;
}

// The trigger is copied from the template, and the icon is copied and scaled to kIconScale. The
// price text is formatted once here. The card then goes to the scroller, and the cost goes into
// the total.
void CCart::AddCard(const qelgame::CStaticObject3D* icon, CItem* item)
{
    auto entry = std::make_unique<SCartCard>();
    entry->trigger = new qelgame::CTriangleObject3D(m_core);
    if (m_triggerTemplate) *entry->trigger = *m_triggerTemplate;
    // A piece whose card model failed to load still counts, without a picture.
    if (icon) {
        entry->icon = new qelgame::CStaticObject3D(*icon);
        entry->icon->SetScale(kIconScale, kIconScale, kIconScale);
    }
    entry->item = item;
    // The price text stays empty for non-articles and articles without text, and RenderList skips
    // empty prices.
    if (const auto* article = dynamic_cast<const CArticle*>(item); article && !article->m_costText.empty())
        entry->costText = CVelmo::FormatBigNumber(article->m_costText);
    const int index = m_scroller->AddCard(entry->trigger);
    // The entries keep the scroller's order, so an index from a click names the same entry. A
    // negative index appends, and a larger one is clamped. For example, with 3 entries, an index
    // of 7 gives position 3.
    const size_t at = index < 0 ? m_entries.size() : std::min(static_cast<size_t>(index), m_entries.size());
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    // A null item adds nothing. RemoveCard skips it the same way, so the total stays balanced.
    if (item) g_clothesCartTotal += CostOf(item);
    UpdateSlider();
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"V_Korziny", 0.0f, 1);
}

// The entry is moved out, erased and taken off the scroller before it is destroyed. Its trigger is
// deleted only once the scroller no longer holds it as a card.
void CCart::RemoveCard(int index)
{
    if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
    std::unique_ptr<SCartCard> entry = std::move(m_entries[static_cast<size_t>(index)]);
    m_entries.erase(m_entries.begin() + index);
    m_scroller->RemoveCard(index);
    if (entry->item) g_clothesCartTotal -= CostOf(entry->item);
    entry.reset();
    UpdateSlider();
}

// Matching is by m_groupId, not by pointer, so another piece of the same group takes out the
// earlier one. Only the first matching card goes. Cards with null items are passed over.
void CCart::RemoveItem(const CItem* item)
{
    if (!item) return;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->item && m_entries[i]->item->m_groupId == item->m_groupId) {
            RemoveCard(static_cast<int>(i));
            return;
        }
}

void CCart::OnCardClicked(int index)
{
    // Nothing happens when no cart exists.
    if (g_pCart) g_pCart->RemoveCard(index);
}

// Affordability is tested once, against the whole total. When the wallet falls short, a message
// and the error sound play and no card is touched. Otherwise each card is removed from the front.
// Only CClothes items are bought, and their paid amounts are summed.
void CCart::Checkout()
{
    if (!g_pPersonage) return;
    if (!g_pPersonage->Wallet().CanAfford(g_clothesCartTotal)) {
        ShowMessage(L"NotEnoughMoney", 1);
        if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Error_Pokypki", 0.0f, 1);
        return;
    }
    int paid = 0;
    // The piece count is read before the loop empties the list.
    const size_t pieces = m_entries.size();
    while (!m_entries.empty()) {
        if (auto* clothes = dynamic_cast<CClothes*>(m_entries.front()->item)) {
            paid += clothes->BuyPiece().paid;
        }
        // Each removal also subtracts the card's cost from g_clothesCartTotal, so the total falls
        // as the list empties.
        RemoveCard(0);
    }
    qelcore::LogInfo(
        qelcore::FormatWide(L"Clothes cart checkout: %d pieces, $%d paid.", static_cast<int>(pieces), paid));
    // One digit for the whole purchase: the pieces show none of their own.
    if (paid != 0)
        g_soaringDigits.Add(qelmath::Vec3(426, 0, 358), qelmath::Vec3(0, 0, -10000), 8, -paid,
                            qelmath::Vec3(0, -1, 0), 4.0f, 0.05f);
}

void CCart::Show()
{
    // Showing an already visible cart does not restart its slide.
    if (GetVisible()) return;
    Reset();
    SetVisible(1);
    if (g_cartCurveA) g_cartCurveA->Start();
}

// The total caption stays hidden until PlaceControls sees curve B leave idle. All three curves go
// back to their start, and the panel curve A begins again.
void CCart::Reset()
{
    if (m_totalLabel) m_totalLabel->SetVisible(0);
    for (CCurveMan* curve : {g_cartCurveA, g_cartCurveB, g_cartCurveC})
        if (curve) curve->Reset();
    if (g_cartCurveA) g_cartCurveA->Start();
}

// A null character gives serial 0. Any change of serial empties the cart, and the same owner keeps
// the picks. For example, with owner 5, BelongTo(nullptr) compares 0 with 5, empties the cart and
// sets the owner to 0.
void CCart::BelongTo(const CPersonage* character)
{
    const uint64_t serial = character ? character->Serial() : 0;
    if (serial != m_owner) Empty();
    m_owner = serial;
}

// Cards are removed from the back, so no index shifts between removals.
void CCart::Empty()
{
    while (!m_entries.empty()) RemoveCard(static_cast<int>(m_entries.size()) - 1);
}

void CCart::Close()
{
    // Close acts only once the button curve C has fully arrived. A call made mid-slide is ignored.
    if (g_cartCurveC && g_cartCurveC->GetState() == CCurveMan::kAtEnd) g_cartCurveC->StartBack();
}

void CCart::UpdateSlider()
{
    if (!m_slider) return;
    // With fewer than 4 cards, the slider is centred, disabled and dimmed. With 3 cards, for
    // example, the value 0.5 makes Update set the scroller to 0.333 + 0.1665 = 0.4995.
    const bool few = m_entries.size() < 4;
    if (few) m_slider->SetValue(0.5f);
    m_slider->SetEnable(few ? 0 : 1);
    m_slider->SetAlpha(few ? 0.7f : 1.0f);
    m_slider->SetSecondValue(few ? 0.5f : 1.0f);
}

void CCart::ReleaseEntries()
{
    // Releasing the form frees its children, so every control pointer below is cleared before any
    // later use.
    qelgame::CGUIForm::Release(0);
    m_back = m_listBack = nullptr;
    m_totalLabel = m_costLabel = m_sumLabel = nullptr;
    m_slider = nullptr;
    m_checkout = nullptr;
    m_triggerTemplate.reset();
    m_mask.reset();
    if (m_scroller) m_scroller->Clear();
    // The items may be gone already (the stores are released first): the sum of no cards is 0.
    m_entries.clear();
    g_clothesCartTotal = 0;
}

namespace {
// Each icon is drawn 50 units left of its card's trigger. The mask is raised to y 500 before it is
// drawn.
constexpr float kIconShiftX = -50.0f;
constexpr float kMaskY = 500.0f;

// Does nothing when either the object or the curve is null.
void MoveTo(qelgame::CBaseGeometryObject* object, CCurveMan* curve)
{
    if (object && curve) object->SetPosition3D(curve->GetCurrentPoint());
}
} // namespace

// The back, the list back and the mask ride curve A, the two sum labels ride B, and checkout rides
// C. The slider sits 487 to the right of A's point and 120 lower in z. The sum shows from the
// moment B leaves idle.
void CCart::PlaceControls()
{
    MoveTo(m_back, g_cartCurveA);
    MoveTo(m_listBack, g_cartCurveA);
    MoveTo(m_mask.get(), g_cartCurveA);
    MoveTo(m_totalLabel, g_cartCurveB);
    MoveTo(m_sumLabel, g_cartCurveB);
    MoveTo(m_checkout, g_cartCurveC);
    if (m_slider && g_cartCurveA) {
        const qelmath::Vec3 p = g_cartCurveA->GetCurrentPoint();
        m_slider->SetPosition3D(qelmath::Vec3(p.x + 487.0f, 0.0f, p.z - 120.0f));
    }
    const bool sumShown = g_cartCurveB && g_cartCurveB->GetState() != CCurveMan::kIdle;
    if (m_totalLabel) m_totalLabel->SetVisible(sumShown ? 1 : 0);
    if (m_sumLabel) m_sumLabel->SetVisible(sumShown ? 1 : 0);
}

int CCart::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // A hidden cart neither steps its curves nor takes clicks.
    if (!GetVisible()) return 0;
    // The flag is cleared before the form's update, so only a checkout click handled in this
    // frame's form update sets it.
    m_checkoutClicked = false;
    qelgame::CGUIForm::Update(dt, cursor);
    for (CCurveMan* curve : {g_cartCurveA, g_cartCurveB, g_cartCurveC})
        if (curve) curve->Update(dt);
    PlaceControls();

    m_scroller->Update(dt, cursor);
    if (m_slider) {
        const float v = m_slider->GetValue();
        // The slider's 0..1 range maps onto the scroller's T from 0.333 to 0.666. A value outside
        // 0..1 leaves T as it was.
        if (v >= 0.0f && v <= 1.0f) m_scroller->SetT(0.333f + 0.333f * v);
    }
    // Icons follow their triggers after the scroller has moved them, so they never lag a frame
    // behind.
    for (const auto& entry : m_entries)
        if (entry->icon) {
            const qelmath::Vec3 p = entry->trigger->GetPosition3D();
            entry->icon->SetPosition3D(qelmath::Vec3(p.x + kIconShiftX, p.y, p.z));
        }
    // The label is rewritten only when the total has changed.
    if (m_sumLabel && m_shownTotal != g_clothesCartTotal) {
        m_shownTotal = g_clothesCartTotal;
        m_sumLabel->SetText(L"$" + std::to_wstring(g_clothesCartTotal));
    }
    if (std::exchange(m_checkoutClicked, false)) {
        Checkout();
        if (m_afterCheckout) m_afterCheckout();
    }
    // Once the panel has slid fully back to idle, the cart hides itself.
    if (g_cartCurveA && g_cartCurveA->GetState() == CCurveMan::kIdle) SetVisible(0);
    return 0;
}

// Depth testing is on for the mask, the icons and the prices. It is off again before the list back
// is drawn over them.
void CCart::RenderList()
{
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    if (m_mask) {
        m_mask->SetPositionY3D(kMaskY);
        m_mask->RenderTruncateTexture();
    }
    for (const auto& entry : m_entries) {
        if (entry->icon) entry->icon->Render();
        const float z = entry->trigger->GetPosition3D().z;
        // Only cards strictly inside the window show a price. A card at z -45, for example, shows
        // none. The one cost label is re-texted and moved for each card, and shifted 1 unit left.
        if (!m_costLabel || entry->costText.empty() || !(z > kWindowLow && z < kWindowHigh)) continue;
        m_costLabel->SetText(entry->costText);
        m_costLabel->SetPosition3D(entry->trigger->GetPosition3D());
        m_costLabel->AddPositionX3D(-1.0f);
        m_costLabel->Render();
        ++m_pricesDrawn;
    }
    if (render) render->SetZEnable(false);
    if (m_listBack) m_listBack->Render();
}

int CCart::Render()
{
    // The counter is reset before the visibility test, so a hidden cart reports 0 prices.
    m_pricesDrawn = 0;
    if (!GetVisible()) return 0;
    // The interface draws in order, not by depth: the back first, the sum and its caption on it.
    for (qelgame::CGUIBaseObject* control :
         {m_back, static_cast<qelgame::CGUIBaseObject*>(m_totalLabel), static_cast<qelgame::CGUIBaseObject*>(m_sumLabel),
          static_cast<qelgame::CGUIBaseObject*>(m_checkout), static_cast<qelgame::CGUIBaseObject*>(m_slider)})
        if (control) control->Render();
    // The list is drawn only while the panel rests fully open.
    if (g_cartCurveA && g_cartCurveA->GetState() == CCurveMan::kAtEnd) RenderList();
    return 1;
}
