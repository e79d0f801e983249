// SPDX-License-Identifier: GPL-3.0-or-later
// The friends tab's life cycle, the fan of friend cards, its drawing and the
// portraits it lends to the level's end screens.
#include "TabFriends.h"

#include <cmath>
#include <cstdio>

#include "FriendCard.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TextManager.h"

// Filled by LoadForm in type order, so index i here is friend type i; Select, Render and
// RenderFriendCard all rely on that. Emptied only by ReleaseCards.
std::vector<CFriendCard*> g_FriendCards;
// Neither LoadForm nor Release resets it, so the scroll offset, scales and last announced friend
// carry over a reload of the tab.
CTabFriends::SCarousel CTabFriends::s_carousel;

namespace {} // namespace

CTabFriends::CTabFriends(qelgame::CGameCore* core) : CPacebookTab(core)
{
    // The identity order lets Render draw the cards in index order before the first LayOutCards
    // sorts them.
    for (int i = 0; i < kFriends; ++i) m_drawOrder[static_cast<size_t>(i)] = i;
}

CTabFriends::~CTabFriends() { CTabFriends::Release(0); }

int CTabFriends::LoadForm()
{
    // Without this, a second LoadForm would append another 21 cards to g_FriendCards and lose the
    // old avatar trigger.
    Release(0);
    // A failed layout is logged but the cards are still built; the two labels stay null, which
    // WriteTexts tolerates.
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        KorectOpornPoint3D(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1);
        m_about = GetChildAs<qelgame::CGUILabel>(L"FriendAbout");
        m_message = GetChildAs<qelgame::CGUILabel>(L"FriendMess");
    }
    for (int type = 0; type < kFriends; ++type) {
        auto* card = new CFriendCard(m_core);
        card->Load(type);
        g_FriendCards.push_back(card);
    }
    // The trigger model only supplies the place for every large portrait; if it fails to load, the
    // portraits keep their own positions.
    m_avatarTrigger = new qelgame::CTriangleObject3D(m_core);
    if (m_avatarTrigger->LoadModel(L"Vm_soc_menu_01.QELT", L"friends_pod_avatar_T", 9, 0) > 0) {
        for (CFriendCard* card : g_FriendCards)
            if (card && card->LargeAvatar()) card->LargeAvatar()->SetPosition3D(m_avatarTrigger->GetPosition3D());
    } else {
        delete m_avatarTrigger;
        m_avatarTrigger = nullptr;
    }
    // Index 10 is the middle of 0..20, and 10 × spacing 0.05 gives the initial scrollOffset of
    // 0.5.
    m_selected = 10;
    return 0;
}

void CTabFriends::ReleaseCards()
{
    // Null entries are allowed: they skip Release, and deleting null does nothing.
    for (CFriendCard* card : g_FriendCards) {
        if (card) card->Release();
        delete card;
    }
    g_FriendCards.clear();
}

void CTabFriends::Release(int)
{
    CPacebookTab::Release(0);
    m_about = m_message = nullptr;
    ReleaseCards();
    delete m_avatarTrigger;
    m_avatarTrigger = nullptr;
}

int CTabFriends::Render()
{
    CPacebookTab::Render();
    // m_drawOrder is sorted by rising depth, so the selected card comes last and is drawn over its
    // neighbours; the size check covers calls before LoadForm.
    for (int index : m_drawOrder)
        if (index < static_cast<int>(g_FriendCards.size()) && g_FriendCards[static_cast<size_t>(index)])
            g_FriendCards[static_cast<size_t>(index)]->Render();
    return 0;
}

int CTabFriends::Load(int flags)
{
    qelgame::CGUIBaseObject::Load(flags);
    for (CFriendCard* card : g_FriendCards)
        if (card) card->LoadResources(flags);
    return 1;
}

int CTabFriends::UnLoad(int flags)
{
    qelgame::CGUIBaseObject::UnLoad(flags);
    for (CFriendCard* card : g_FriendCards)
        if (card) card->UnLoadResources(flags);
    return 1;
}

void CTabFriends::RenderFriendCard(int i, const qelmath::Vec3& position)
{
    // A negative index falls back to the first friend, while one past the end draws nothing.
    if (i < 0) i = 0;
    if (i >= static_cast<int>(g_FriendCards.size())) return;
    CFriendCard* card = g_FriendCards[static_cast<size_t>(i)];
    qelgame::CStaticObject3D* avatar = card ? card->LargeAvatar() : nullptr;
    if (!avatar) return;
    const float alpha = avatar->GetAlpha();
    const qelmath::Vec3 at = avatar->GetPosition3D();
    // The same portrait also sits in the fan, so its own alpha and position are put back after
    // this one-off draw.
    avatar->SetAlpha(1.0f);
    avatar->SetPosition3D(position);
    avatar->Render();
    avatar->SetAlpha(alpha);
    avatar->SetPosition3D(at);
}

// The fan of friend cards in fixed 0.01-second steps: the selection under the
// mouse, the scales, the turns, the spacing, the depth order, and the texts of
// the selected friend.
namespace {
// A null result outside the list lets every fan step run with fewer than kFriends cards, before
// LoadForm or after Release.
CFriendCard* Card(int i)
{
    return i >= 0 && i < static_cast<int>(g_FriendCards.size()) ? g_FriendCards[static_cast<size_t>(i)] : nullptr;
}
// Far cards look as turned as their distance: the nearer edge of the turn.
float Folded(float v) { return v > 0.5f ? 1.0f - v : v; }
} // namespace

float CTabFriends::Ease(float p)
{
    // u maps p = 0.5 to 0, so Ease(0.5) = 0.5 and the curve is odd around it: Ease(0.55) ≈ 0.953
    // and Ease(0.45) ≈ 0.047, while Ease(0.6) ≈ 2.08 runs well past 1.
    const float u = 7.0f * p - 3.5f;
    return 3.0f * std::pow(std::fabs(u), 0.8f) * u + 0.5f;
}

void CTabFriends::SortByDepth(std::array<int, kFriends>& order, const std::array<float, kFriends>& keys)
{
    // Bubble sort: passes repeat until one makes no swap, and it swaps only on a strictly smaller
    // key.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            if (keys[static_cast<size_t>(order[i + 1])] < keys[static_cast<size_t>(order[i])]) {
                std::swap(order[i], order[i + 1]);
                swapped = true;
            }
        }
    }
}

int CTabFriends::Update(float dt, qelgame::CMouseCursor* cursor)
{
    SCarousel& c = s_carousel;
    c.accumulator += dt;
    // The leftover is kept between frames: with dt = 0.035, three steps run and 0.005 waits. A
    // long frame runs many steps at once.
    while (c.accumulator > kStep) {
        c.accumulator -= kStep;
        Step(cursor);
    }
    return 0;
}

void CTabFriends::Step(qelgame::CMouseCursor* cursor)
{
    // The base tab gets kStep on each step, so across one frame it sees the frame's time in
    // pieces.
    CPacebookTab::Update(kStep, cursor);
    // Without a cursor, the hit test is made at the origin.
    Select(cursor ? cursor->GetPosition3D(1) : qelmath::Vec3(0.0f, 0.0f, 0.0f));
    SetTargetScales();
    MoveCards();
    LayOutCards();
    // The sound and texts fire only when the selection differs from the one last written;
    // WriteTexts records it, so they do not repeat on every step.
    if (g_pPersonage && m_selected != s_carousel.lastAnnounced) {
        if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Obraz", 0.0f, 0);
        WriteTexts();
    }
}

void CTabFriends::Select(const qelmath::Vec3& at)
{
    // Front to back: the card drawn over the others wins.
    for (int pos = kFriends - 1; pos >= 0; --pos) {
        const int i = m_drawOrder[static_cast<size_t>(pos)];
        CFriendCard* card = Card(i);
        if (card && card->HitTest(at.x, at.y, at.z)) {
            m_selected = i;
            // The offset makes the selected card's curve parameter exactly 0.5. For example, i = 4
            // gives offset 0.2, and card 4 gets 0.5 − 0.2 + 0.2. With no hit, the selection stays.
            s_carousel.scrollOffset = static_cast<float>(i) * s_carousel.spacing;
            return;
        }
    }
}

void CTabFriends::SetTargetScales()
{
    SCarousel& c = s_carousel;
    c.targets.fill(c.farScale);
    for (int d = 0; d < 10; ++d) {
        const float w = static_cast<float>(d) / 10.0f;
        // The scale blends linearly by distance: distance 3 gives 0.7 × 1.0 + 0.3 × 0.87 ≈ 0.961.
        // Cards ten or more away keep farScale from the fill.
        const float scale = (1.0f - w) * c.nearScale + w * c.farScale;
        for (int i : {m_selected - d, m_selected + d})
            if (i >= 0 && i < kFriends) c.targets[static_cast<size_t>(i)] = scale;
    }
}

void CTabFriends::MoveCards()
{
    SCarousel& c = s_carousel;
    const float scaleStep = c.scaleSpeed * kStep;
    for (int i = 0; i < kFriends; ++i) {
        CFriendCard* card = Card(i);
        if (!card) continue;
        const auto k = static_cast<size_t>(i);
        const float e = Ease(0.5f - c.scrollOffset + static_cast<float>(i) * c.spacing);
        // This is the same fold as Folded: the selected card gets depth 0.5, its neighbours ≈
        // 0.047, and cards two away ≈ −1.08.
        c.depth[k] = e > 0.5f ? 1.0f - e : e;
        float& scale = c.scales[k];
        // The scale moves by 0.01 per step and never passes its target, so shrinking from 1.0 to
        // 0.87 takes 13 steps.
        scale = scale < c.targets[k] ? std::min(scale + scaleStep, c.targets[k]) : std::max(scale - scaleStep, c.targets[k]);
        card->SetScale(scale);
        const float phase = card->GetPhase();
        // The phase chases e by 0.02 per step; far cards have e beyond 1, so their phases keep
        // drifting for a while.
        card->SetPhase(phase < e ? std::min(phase + 0.02f, e) : std::max(phase - 0.02f, e));
    }
}

void CTabFriends::LayOutCards()
{
    std::array<float, kFriends> gaps{};
    float total = 0.0f;
    for (int i = 1; i < kFriends; ++i) {
        CFriendCard* prev = Card(i - 1);
        CFriendCard* card = Card(i);
        if (!prev || !card) continue;
        // A settled neighbour of the selected card gets a gap of 120 × (0.5 − 0.047) ≈ 54.
        gaps[static_cast<size_t>(i)] = 120.0f * std::fabs(Folded(prev->GetPhase()) - Folded(card->GetPhase()));
        total += gaps[static_cast<size_t>(i)];
    }
    float x = -286.0f;
    // The first-to-last span is 20 steps plus the gaps, always 656. With no gaps, step is 32.8,
    // card 0 sits at −253.2 and card 20 at 402.8.
    const float step = (656.0f - total) / 20.0f;
    for (int i = 0; i < kFriends; ++i) {
        CFriendCard* card = Card(i);
        if (!card) continue;
        card->Update(kStep);
        x += step + gaps[static_cast<size_t>(i)];
        card->SetX(x);
    }
    // The order is rebuilt from identity on every step, so cards with equal depth, on either side
    // of the selection, stay in index order.
    for (int i = 0; i < kFriends; ++i) m_drawOrder[static_cast<size_t>(i)] = i;
    SortByDepth(m_drawOrder, s_carousel.depth);
}

void CTabFriends::WriteTexts()
{
    // This is recorded before any early return, so a friend with cleared texts is not announced
    // again on every step.
    s_carousel.lastAnnounced = m_selected;
    if (!g_pPersonage) return;
    // Friends above the player's level show empty texts; index equal to the level is shown.
    if (m_selected > g_pPersonage->Data().level || m_selected < 0 || m_selected >= kFriends) {
        if (m_about) m_about->SetText(L"");
        if (m_message) m_message->SetText(L"");
        return;
    }
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (!texts) return;
    // Composed once per friend and player: sweeping over the fan writes without composing.
    const auto i = static_cast<size_t>(m_selected);
    // Only the message gates the cache; the name is written alongside it.
    if (m_messages[i].empty()) {
        wchar_t key[32];
        // For example, 7 gives the key "t_friend_name_07".
        std::swprintf(key, 32, L"t_friend_name_%02d", m_selected);
        m_names[i] = texts->GetText(L"k_messfromfriend", key);
        std::swprintf(key, 32, L"t_friend_about2_%02d", m_selected);
        std::wstring text = texts->GetText(L"k_messfromfriend", key);
        const SPersonageData& d = g_pPersonage->Data();
        CVelmo::ReplaceFirst(text, L"User", qelcore::ReadUtf16Field(d.name, std::size(d.name)));
        m_messages[i] = CVelmo::FormatBigNumber(text);
    }
    if (m_about) m_about->SetText(m_names[i]);
    if (m_message) m_message->SetText(m_messages[i]);
}

void CTabFriends::Refresh()
{
    // Names are composed again too, since they are gated on the message; writing directly skips
    // Step's sound.
    for (std::wstring& message : m_messages) message.clear();
    if (g_pPersonage) WriteTexts();
}
