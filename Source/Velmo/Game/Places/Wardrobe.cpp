// SPDX-License-Identifier: GPL-3.0-or-later
// The wardrobe: its twenty slides, the layout and the Charisma bar, the four rows
// filled from the character's owned clothes, the buttons, the charm labels and bonus,
// the hand-back to the home, and drawing the figure and the rows of pieces.
#include "Wardrobe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Bar.h"
#include "CardScroller.h"
#include "ChooseBodyWin.h"
#include "ColorObj.h"
#include "CurveMan.h"
#include "ImageDrawScale.h"
#include "Item.h"
#include "PersImageCatalogues.h"
#include "PersImageLook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

using qelmath::Vec3;

namespace {
constexpr int kFirstCategory = 101;
// The rows from the height of the head to that of the feet, evenly apart (from the figure's middle, for a
// figure of the models' own size); a piece beside her is drawn from her middle, so it still stands by the
// part of the body it dresses.
constexpr float kRowHeight[CWardrobe::kSlots] = {130.0f, 62.5f, -5.0f, -72.5f};

void LogLoad(const wchar_t* path, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(L"Load %s", path);
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

std::unique_ptr<CCurveMan> Slide(float speed, Vec3 from, Vec3 swing)
{
    return std::make_unique<CCurveMan>(speed, 3, from, swing, Vec3(0, 0, 0));
}
} // namespace

float CWardrobe::FigureLift() { return 144.0f; }
float CWardrobe::RowHeight(int slot) { return kRowHeight[slot] * kFigureScale; }

CWardrobe::CWardrobe(qelgame::CGameCore* core, std::function<void()> onClosed)
    : qelgame::CGUIForm(core, nullptr), m_onClosed(std::move(onClosed)), m_bar(std::make_unique<CBar>(core))
{
    BuildCurves();
    m_lastCard.fill(-1);
    SetVisible(0);
}

CWardrobe::~CWardrobe() { CWardrobe::Release(0); }

// Everything slides in from the left, the base and the two buttons from below.
void CWardrobe::BuildCurves()
{
    m_curves[kOpening] = std::make_unique<CCurveMan>(6.0f, std::initializer_list<Vec3>{Vec3(-1100, 0, 0), Vec3(0, 0, 0)});
    for (int s = 0; s < kSlots; ++s)
        m_curves[kBody0 + s] = std::make_unique<CCurveMan>(kSlideSpeed, std::initializer_list<Vec3>{Vec3(-1100, 0, 0), Vec3(0, 0, 0)});
    m_curves[kBase] = Slide(kSlideSpeed, Vec3(0, 0, -450), Vec3(0, 0, 30));
    m_curves[kAccept] = Slide(kSlideSpeed, Vec3(0, 0, -200), Vec3(0, 0, 20));
    m_curves[kClosing] = Slide(kSlideSpeed, Vec3(0, 0, -200), Vec3(0, 0, 20));
    for (int i = kArrow0; i <= kArrow7; ++i) m_curves[i] = Slide(kSlideSpeed, Vec3(-800, 0, 0), Vec3(40, 0, 0));
    for (int i = kLabel0; i <= kLabel3; ++i) m_curves[i] = Slide(kSlideSpeed, Vec3(-600, 0, 0), Vec3(30, 0, 0));
}

// The pink line leads; behind it each row comes in as a chain of its own (its bar, left
// arrow, right arrow, then its label and undress button) beside the chain of the base and
// the two buttons. In a chain each curve starts when the one before it passes 0.5, and
// goes out when the one after it has come back below 0.5; the closing button leads the
// way out. Twenty curves in one chain kept the player waiting over two seconds.
void CWardrobe::ChainCurves()
{
    auto chain = [this](std::initializer_list<int> order) {
        int prev = -1;
        for (int c : order) {
            if (prev >= 0) {
                m_curves[c]->SetStartDependence(m_curves[prev].get(), 0.5f, 0);
                m_curves[prev]->SetBackDependence(m_curves[c].get(), 0.5f, 1);
            }
            prev = c;
        }
    };
    chain({kOpening, kBase, kAccept, kClosing});
    for (int s = 0; s < kSlots; ++s) chain({kOpening, kBody0 + s, kArrow0 + s, kArrow0 + kSlots + s, kLabel0 + s});
    // The rows go out together, so the line waits on the first of them.
    m_curves[kOpening]->SetBackDependence(m_curves[kBody0].get(), 0.5f, 1);
    m_curves[kClosing]->SetBackDependence(nullptr, 0.5f, 1);
    for (int s = 0; s < kSlots; ++s) m_curves[kLabel0 + s]->SetBackDependence(m_curves[kClosing].get(), 0.5f, 1);
}

void CWardrobe::FindChildren()
{
    auto button = [this](const std::wstring& name) { return GetChildAs<qelgame::CGUIButton>(name); };
    m_pinkLine = GetChild(L"PinkLine");
    m_barName = GetChildAs<qelgame::CGUILabel>(L"LCharisma");
    m_base = GetChild(L"BaseUnderPers");
    if (m_base) m_baseRest = m_base->GetPosition3D();
    // The clicks are taken in HandleButtons and HandleUndress, once the frame's slides moved.
    m_accept = button(L"BAccept");
    BindClick(L"BAccept", [this] { m_clicks.accept = true; });
    m_back = button(L"BBack");
    BindClick(L"BBack", [this] { m_clicks.back = true; });
    for (int s = 0; s < kSlots; ++s) {
        const std::wstring n = std::to_wstring(s);
        m_underBody[s] = GetChild(L"UnderBody" + n);
        m_underText[s] = GetChild(L"UnderTextCharmVal" + n);
        m_charmLabels[s] = GetChildAs<qelgame::CGUILabel>(L"LCharmVal" + n);
        m_left[s] = button(L"BLeft0" + n);
        BindClick(L"BLeft0" + n, [this, s] { m_clicks.left[s] = true; });
        m_right[s] = button(L"BRight0" + n);
        BindClick(L"BRight0" + n, [this, s] { m_clicks.right[s] = true; });
        m_undress[s] = button(L"BUndress" + n);
        BindClick(L"BUndress" + n, [this, s] { m_clicks.undress[s] = true; });
    }
}

qelgame::CGUIButton* CWardrobe::Button(const wchar_t* name) const { return GetChildAs<qelgame::CGUIButton>(name); }

void CWardrobe::LoadBar()
{
    qelxml::CXmlDocument doc;
    if (!doc.Load(kBarsFile) || !doc.Root()) {
        LogLoad(kBarsFile);
        return;
    }
    TiXmlElement* charisma = qelxml::FirstChildElementUpper(doc.Root(), L"Charisma");
    if (charisma && m_bar) m_bar->LoadAndReset(charisma);   // the file's maximum becomes the bar's
}

void CWardrobe::BuildScrollers()
{
    for (int s = 0; s < kSlots; ++s) {
        const float d = FigureLift() + kRowHeight[s];
        auto scroller = std::make_unique<CCardScroller>(m_core, 0);
        // The front card (the deepest point) stands on the figure, the others spread to both sides.
        scroller->SetMainCurve(new CCurveMan(1.0f, {Vec3(-512, 1, d), Vec3(0, 2, d), Vec3(512, 1, d)}));
        scroller->SetScaleCurveA(new CCurveMan(1.0f, {Vec3(0.2f, 0, 0), Vec3(0.2f, 0, 0), Vec3(0.22f, 0, 0),
                                                      Vec3(0.26f, 0, 0), Vec3(0.34f, 0, 0), Vec3(0.26f, 0, 0),
                                                      Vec3(0.22f, 0, 0), Vec3(0.2f, 0, 0), Vec3(0.2f, 0, 0)}));
        scroller->SetOffset(0.0f, 1.0f, 0.0f);
        scroller->SetSpacing(0.12f);
        scroller->SetFollow(150.0f);
        m_scrollers[s] = std::move(scroller);
    }
}

int CWardrobe::LoadForm()
{
    Release(0);
    ChainCurves();
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0) LogLoad(kLayoutFile);
    else FindChildren();
    LoadBar();
    BuildScrollers();
    m_cardTemplate = std::make_unique<qelgame::CTriangleObject3D>(m_core);
    if (m_cardTemplate->LoadModel(L"Vm_loc_magaz_shmot_menu_01.QELT", L"panel_kartochka_T", 9, 0) < 0)
        m_cardTemplate.reset();
    SetVisible(0);
    return 0;
}

SWardrobeEntry::~SWardrobeEntry()
{
    SFigureRecord figure{preview.release(), trigger.release(), nullptr};
    CChooseBodyWin::ReleaseFigure(figure);
}

void CWardrobe::ClearSlots()
{
    for (int s = 0; s < kSlots; ++s) {
        if (m_scrollers[s]) m_scrollers[s]->Clear();
        m_entries[s].clear();
    }
}

void CWardrobe::Show()
{
    if (GetVisible()) return;
    SetVisible(1);
    for (auto& curve : m_curves) curve->Reset();
    m_curves[kOpening]->Start();
    UpdateCurves(0.0f);
    PlaceControls();
    ClearSlots();
    if (g_pPersonage)
        for (int s = 0; s < kSlots; ++s) m_wornAtShow[s] = g_pPersonage->Data().lookColors[s];
    for (int s = 0; s < kSlots; ++s) {
        FillSlot(s);
        SelectWorn(s);
    }
    m_lastCard.fill(-1);
    m_charm.fill(0);
    m_shownCharm.fill(-1);
    m_accepted = 0;
    m_barTarget = -1.0f;
    m_bonusAtShow = g_pPersonage ? g_pPersonage->Data().charmBonus : 0.0f;
}

// The owned records of the slot's category up to the first empty one, which
// becomes the empty card, and the piece she wears when it is not among them
// (a new character's first clothes are worn, never bought). Each card goes in
// before the ones added earlier: the worn one, added first, ends the row.
void CWardrobe::FillSlot(int slot)
{
    if (!g_pPersonage || !m_scrollers[slot]) return;
    const SItemColors* owned = g_pPersonage->Data().ownedClothes[slot];
    const SItemColors& worn = m_wornAtShow[slot];
    bool wornOwned = worn.itemId == -1;
    for (int k = 0; k < kMaxOwned && owned[k].itemId != -1; ++k)
        wornOwned = wornOwned || owned[k].itemId == worn.itemId;
    if (!wornOwned) AddEntry(slot, worn);
    for (int k = 0; k < kMaxOwned; ++k) {
        AddEntry(slot, owned[k]);
        if (owned[k].itemId == -1) break;
    }
}

// One card, inserted where the row puts it.
void CWardrobe::AddEntry(int slot, const SItemColors& record)
{
    SWardrobeEntry entry;
    entry.record = record;
    if (record.itemId != -1)
        if (const CColorObj* piece = CVelmo::GetBodyTypeCode(kFirstCategory + slot, record.itemId)) {
            // The row's own copy: the catalogue object is shared with the figure and the store.
            entry.preview = std::make_unique<CColorObj>(*piece);
            const float* c = record.colors;
            entry.preview->SetColor(c[0], c[1], c[2], c[3]);
            entry.preview->SetColor2(c[4], c[5], c[6], c[7]);
            entry.preview->SetColor3(c[8], c[9], c[10], c[11]);
        }
    entry.trigger = std::make_unique<qelgame::CTriangleObject3D>(m_core);
    if (m_cardTemplate) *entry.trigger = *m_cardTemplate;
    const int at = m_scrollers[slot]->AddCard(entry.trigger.get());
    std::vector<SWardrobeEntry>& row = m_entries[slot];
    const size_t index = at < 0 ? row.size() : std::min(static_cast<size_t>(at), row.size());
    row.insert(row.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
}

// The row opens on what she wears: the figure shows her as she is.
void CWardrobe::SelectWorn(int slot)
{
    const auto& row = m_entries[slot];
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i].record.itemId == m_wornAtShow[slot].itemId) {
            m_scrollers[slot]->ShowCard(static_cast<int>(i));   // a glide there would hold the arrows up
            return;
        }
}

const SItemColors* CWardrobe::CurrentRecord(int slot) const
{
    const CCardScroller* scroller = m_scrollers[slot].get();
    const int i = scroller ? scroller->GetCurrentIndex() : -1;
    const auto& row = m_entries[slot];
    return i >= 0 && i < static_cast<int>(row.size()) ? &row[static_cast<size_t>(i)].record : nullptr;
}

void CWardrobe::Release(int flags)
{
    qelgame::CGUIForm::Release(flags);
    m_pinkLine = m_base = nullptr;
    m_barName = nullptr;
    m_accept = m_back = nullptr;
    m_underBody.fill(nullptr);
    m_underText.fill(nullptr);
    m_charmLabels.fill(nullptr);
    m_left.fill(nullptr);
    m_right.fill(nullptr);
    m_undress.fill(nullptr);
    for (int s = 0; s < kSlots; ++s) {
        m_scrollers[s].reset();
        m_entries[s].clear();
    }
    m_cardTemplate.reset();
}

using qelmath::Vec3;

namespace {
const wchar_t* const kSlotKeys[CWardrobe::kSlots] = {L"t_wear_acccess", L"t_wear_torso", L"t_wear_legs",
                                                     L"t_wear_shoes"};
// The bar lies on the pink line, its frame.
constexpr float kBarLift = 0.0f;
// The pink line's height (its mesh in the clothes store's models): below the status bars and the money.
constexpr float kLineZ = 215.0f;
// Centred over the pink line: further right it would cover the money of the status bars.
constexpr float kBarShiftX = 0.0f;

// A piece beside the figure keeps this far from its row's arrows, fading out over the last stretch.
constexpr float kPreviewGap = 6.0f;
constexpr float kPreviewFade = 40.0f;

bool AtEnd(const CCurveMan* c) { return c && c->GetState() == CCurveMan::kAtEnd; }

// A control is drawn once its slide has begun: waiting at the slide's start it would
// stand on screen among the controls already in (OFF beside the left arrows).
void Follow(qelgame::CGUIBaseObject* control, CCurveMan* curve)
{
    if (!control) return;
    control->SetPosition3D(curve->GetCurrentPoint());
    control->SetVisible(curve->GetState() != CCurveMan::kIdle);
}
} // namespace

int CWardrobe::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    m_clicks = {};
    qelgame::CGUIForm::Update(dt, cursor);
    if (g_pPersonage && m_bar) {
        const SPersonageData& d = g_pPersonage->Data();
        // A new target only on a change: each call starts the bar's glide again.
        if (d.charm + d.charmBonus != m_barTarget) {
            m_barTarget = d.charm + d.charmBonus;
            m_bar->SetProgressSmooth(m_barTarget);
        }
        m_bar->Update(dt, cursor, 0);
    }
    UpdateCurves(dt);
    PlaceControls();
    HandleButtons(dt, cursor);
    HandleUndress();
    UpdateCharmLabels();
    if (m_curves[kOpening]->GetState() == CCurveMan::kIdle) {
        SetVisible(0);
        if (m_onClosed) m_onClosed();
        return 0;
    }
    const Vec3 base = m_base ? m_base->GetPosition3D() : Vec3(0, 0, 0);
    const bool shiftedFace = g_pPersonage && g_pPersonage->Data().gender == 1 &&
                             CPersonageFields(g_pPersonage->Data()).BodyTypeCode() == 5;
    // The buttons lie over the rows: a press on one is not a press on a card.
    qelgame::CMouseCursor* rows = OverButton() ? nullptr : cursor;
    for (int s = 0; s < kSlots; ++s) {
        if (!m_scrollers[s]) continue;
        const Vec3 shift = s == 0 && shiftedFace ? Vec3(30, 0, -12) * kFigureScale : Vec3(0, 0, 0);
        m_scrollers[s]->SetOffset(base.x + shift.x, base.y + 1.0f, base.z + shift.z);
        m_scrollers[s]->Update(dt, rows);
    }
    if (m_curves[kBase]->GetState() == CCurveMan::kIdle)
        for (auto& row : m_entries)
            for (auto& entry : row)
                if (entry.preview) entry.preview->SetAlpha(1.0f);
    return 0;
}

bool CWardrobe::OverButton() const
{
    for (const qelgame::CGUIButton* b : {m_accept, m_back})
        if (b && b->IsHover()) return true;
    for (int s = 0; s < kSlots; ++s)
        for (const qelgame::CGUIButton* b : {m_left[s], m_right[s], m_undress[s]})
            if (b && b->IsHover()) return true;
    return false;
}

void CWardrobe::UpdateCurves(float dt)
{
    for (auto& curve : m_curves) curve->Update(dt);
}

void CWardrobe::PlaceControls()
{
    Follow(m_pinkLine, m_curves[kOpening].get());
    Follow(m_barName, m_curves[kOpening].get());
    if (m_bar) {
        const Vec3 p = m_curves[kOpening]->GetCurrentPoint();
        m_bar->SetPosition(p.x + kBarShiftX, p.y, p.z + kBarLift + kLineZ);
    }
    if (m_base) {
        m_base->SetPosition3D(m_baseRest + m_curves[kBase]->GetCurrentPoint());
        m_base->SetVisible(m_curves[kBase]->GetState() != CCurveMan::kIdle);
    }
    Follow(m_accept, m_curves[kAccept].get());
    Follow(m_back, m_curves[kClosing].get());
    for (int s = 0; s < kSlots; ++s) {
        Follow(m_underBody[s], m_curves[kBody0 + s].get());
        Follow(m_left[s], m_curves[kArrow0 + s].get());
        Follow(m_right[s], m_curves[kArrow0 + kSlots + s].get());
        CCurveMan* label = m_curves[kLabel0 + s].get();
        Follow(m_charmLabels[s], label);
        Follow(m_underText[s], label);
        Follow(m_undress[s], label);
    }
}

void CWardrobe::HandleButtons(float /*dt*/, qelgame::CMouseCursor* /*cursor*/)
{
    CCurveMan* closing = m_curves[kClosing].get();
    // Only a wardrobe that has come in can go: a press before would be taken without the
    // slide out starting, and every button would be dead from then on.
    const bool inPlace = AtEnd(closing);
    if (m_clicks.accept && m_accepted == 0 && inPlace) {
        if (g_pPersonage) {
            SPersonageData& d = g_pPersonage->Data();
            for (int s = 0; s < kSlots; ++s)
                if (const SItemColors* record = CurrentRecord(s)) d.lookColors[s] = *record;
        }
        closing->StartBack();
        m_accepted = 1;
        UpdateSkillFlags();
    }
    if (m_clicks.back && m_accepted == 0 && inPlace) {
        // Browsing wrote the bonus; going back puts back what she wore and its charm.
        if (g_pPersonage) {
            SPersonageData& d = g_pPersonage->Data();
            d.charmBonus = m_bonusAtShow;
            for (int s = 0; s < kSlots; ++s) d.lookColors[s] = m_wornAtShow[s];
        }
        closing->StartBack();
        m_accepted = 2;
    }
    for (int s = 0; s < kSlots; ++s) {
        if (!m_scrollers[s]) continue;
        if (m_clicks.left[s]) m_scrollers[s]->StepForward(2.5f);
        if (m_clicks.right[s]) m_scrollers[s]->StepBack(2.5f);
    }
}

void CWardrobe::HandleUndress()
{
    for (int s = 0; s < kSlots; ++s)
        if (m_clicks.undress[s] && m_scrollers[s]) m_scrollers[s]->SelectCard(0);
}

void CWardrobe::UpdateCharmLabels()
{
    if (m_accepted != 0) return;
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    int sum = 0;
    for (int s = 0; s < kSlots; ++s) {
        const int current = m_scrollers[s] ? m_scrollers[s]->GetCurrentIndex() : -1;
        if (current != m_lastCard[s]) m_lastCard[s] = current;
        const SItemColors* record = CurrentRecord(s);
        m_charm[s] = record ? record->value : 0;
        sum += m_charm[s];
        if (!m_charmLabels[s] || m_shownCharm[s] == m_charm[s] || !texts) continue;
        m_shownCharm[s] = m_charm[s];
        wchar_t text[128];
        std::swprintf(text, 128, L"%ls +%i", texts->GetText(L"k_wardrobe", kSlotKeys[s]).c_str(), m_charm[s]);
        m_charmLabels[s]->SetText(text);
    }
    if (g_pPersonage) g_pPersonage->Data().charmBonus = static_cast<float>(sum);
}

int CWardrobe::Render()
{
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Render();
    if (m_bar) m_bar->Render();
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    RenderFigure();
    for (int s = 0; s < kSlots; ++s)
        for (int i = 0; i < static_cast<int>(m_entries[s].size()); ++i) RenderSlotEntry(s, i);
    if (render) render->SetZEnable(false);
    return 1;
}

// The figure wears the front card of every row.
void CWardrobe::RenderFigure()
{
    // She comes in standing on her base.
    if (!m_base || !m_base->GetVisible() || !g_pPersonage) return;
    SImageOutfit outfit{};
    std::memcpy(&outfit, g_pPersonage->Data().lookColors, sizeof outfit);
    for (int s = 0; s < kSlots; ++s)
        if (const SItemColors* record = CurrentRecord(s)) outfit.slots[s] = *record;
    const Vec3 base = m_base->GetPosition3D();
    const CImageDrawScale closeUp(kFigureScale);
    CVelmo::ApplyImageItems(Vec3(base.x, base.y, base.z + FigureLift() + SolesShift()), outfit, 0, 0, 0.0f, 0);
}

// Bodies have legs of different lengths under the same middle: a body's soles are brought
// to where the first body's stand, on the base, however far below her middle they lie.
float CWardrobe::SolesShift()
{
    const SPersImageLook& look = g_pPersonage->ImageLook();
    if (look.gender != 0 && look.gender != 1) return 0.0f;
    const auto group = g_PersImageStuff[static_cast<size_t>(look.gender)].find(kImageBody);
    if (group == g_PersImageStuff[static_cast<size_t>(look.gender)].end()) return 0.0f;
    Vec3 lo[2], hi[2];
    const int ids[2] = {1, look.lookId};
    for (int i = 0; i < 2; ++i) {
        const CColorObj* body = FindImagePart(&group->second, ids[i]);
        if (!body || !body->GetModel()) return 0.0f;
        body->GetModel()->GetAABBox(lo[i], hi[i], 0);
    }
    return (lo[0].z - lo[1].z) * kFigureScale;
}

// A piece beside the figure, at its card's x and the figure's height, fading
// towards the sides and gone before it reaches the row's arrows; the front card
// is on the figure itself.
SWardrobePreview CWardrobe::Preview(int slot, int index) const
{
    SWardrobePreview place;
    const SWardrobeEntry& entry = m_entries[slot][static_cast<size_t>(index)];
    const CCardScroller* scroller = m_scrollers[slot].get();
    if (!entry.preview || !scroller || index == scroller->GetCurrentIndex()) return place;
    const float u = scroller->CardParam(index);
    if (u <= 0.0f || u >= 1.0f) return place;
    const Vec3 card = entry.trigger->GetPosition3D();
    place.x = card.x;
    place.z = card.z - RowHeight(slot);
    Vec3 lo(0.0f, 0.0f, 0.0f), hi(0.0f, 0.0f, 0.0f);
    for (int part = 0; part < CColorObj::kPartCount; ++part)
        if (const auto& model = entry.preview->GetPart(static_cast<CColorObj::EPart>(part))) {
            Vec3 a, b;
            model->GetAABBox(a, b, 0);
            lo.x = std::min(lo.x, a.x);
            hi.x = std::max(hi.x, b.x);
        }
    place.left = card.x + lo.x * kFigureScale;
    place.right = card.x + hi.x * kFigureScale;
    // The row's window: between its arrows, the whole screen without them.
    float windowLeft = -512.0f, windowRight = 512.0f, b = 0.0f, t = 0.0f, unused = 0.0f;
    if (m_left[slot]) m_left[slot]->GetRect(unused, b, windowLeft, t);
    if (m_right[slot]) m_right[slot]->GetRect(windowRight, b, unused, t);
    const float room = std::min(place.left - windowLeft, windowRight - place.right) - kPreviewGap;
    const float edge = std::clamp(room / kPreviewFade, 0.0f, 1.0f);
    place.alpha = entry.trigger->GetAlpha() * edge * std::max(0.0f, 1.0f - 1.6f * std::fabs(u - 0.5f));
    if (place.alpha <= 0.1f) place.alpha = 0.0f;
    return place;
}

void CWardrobe::RenderSlotEntry(int slot, int index)
{
    const SWardrobePreview place = Preview(slot, index);
    if (place.alpha <= 0.0f) return;
    CColorObj& preview = *m_entries[slot][static_cast<size_t>(index)].preview;
    preview.SetAlpha(place.alpha);
    preview.SetPositionX3D(place.x);
    preview.SetPositionZ3D(place.z);
    CImageDrawScale::Apply(preview, kFigureScale);
    preview.Render();
    CImageDrawScale::Apply(preview, 1.0f);
}
