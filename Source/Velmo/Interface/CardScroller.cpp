// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardScroller.h"

#include "ExchangeSort.h"

#include <algorithm>
#include <cmath>

#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TriangleObject3D.h"
#include "qelcore/InputSystem.h"

namespace {
// A release less than 4 units from the press point, measured in x only, counts as a click; a
// release farther away is a fling.
constexpr float kClickDistance = 4.0f;
constexpr float kFlingDeceleration = 0.15f;
constexpr float kClickDeceleration = 0.75f;
// A fling's speed in t per second is clamped in magnitude to 0.1..0.8, its sign kept.
constexpr float kMaxFlingSpeed = 0.8f;
constexpr float kMinFlingSpeed = 0.1f;
// Where fresh position entries start before placement eases them onto the curve.
const qelmath::Vec3 kStartPos(0.0f, 0.0f, -400.0f);

float Signed(float magnitude, float sign) { return sign < 0.0f ? -magnitude : magnitude; }
} // namespace

CCardScroller::CCardScroller(qelgame::CGameCore* core, int count) : m_core(core) { Init(core, count); }

void CCardScroller::Init(qelgame::CGameCore* core, int count)
{
    // The curves go first, so a row built anew never keeps the previous row's path or scale
    // curves.
    ReleaseCurves();
    m_core = core;
    m_cards.clear();
    m_pressPoint = m_grabOffset = m_offset = qelmath::Vec3();
    m_currentIndex = m_pressedIndex = m_hoveredIndex = m_lastSounded = -1;
    m_touched = 0;
    m_speed = 0.0f;
    m_follow = 16.0f;
    m_spring = 0.01f;
    m_spacing = 0.1f;
    m_deceleration = 0.15f;
    m_onClick = nullptr;
    m_axis = kAxisX;
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    m_target.assign(n, qelmath::Vec3());
    m_lag.assign(n, qelmath::Vec3());
    m_current.assign(n, kStartPos);
    // m_t puts card (n-1)·t at the front: an odd count starts on the middle card, and an even
    // count such as 4 starts at t = 0.5 + 0.5/3 ≈ 0.667, which is card 2.
    if (count <= 0)
        m_t = 0.0f;
    else if (count % 2 == 1)
        m_t = 0.5f;
    else
        m_t = 0.5f + 0.5f / static_cast<float>(count - 1);
}

CCardScroller::~CCardScroller() { ReleaseCurves(); }

void CCardScroller::ReleaseCurves()
{
    m_mainCurve.reset();
    m_scaleA.reset();
    m_scaleB.reset();
    m_order.clear();
}

CCardScroller::CardObject* CCardScroller::GetCard(int i) const
{
    return i >= 0 && i < GetCardCount() ? m_cards[static_cast<size_t>(i)] : nullptr;
}

float CCardScroller::Step() const
{
    const int n = GetPositionCount();
    return n < 2 ? 0.0f : 1.0f / static_cast<float>(n - 1);
}

float CCardScroller::CardParam(int i) const
{
    const int n = GetPositionCount();
    // u = spacing·(i − (n−1)·t) + 0.5, so card (n−1)·t sits at 0.5 and its neighbours lie spacing
    // apart; with 5 positions, t 0.5 and spacing 0.1, card 0 is at 0.3 and card 4 at 0.7. Clamping
    // stacks cards past either end onto the curve's ends.
    const float u = static_cast<float>(i) * m_spacing + 0.5f - m_spacing * static_cast<float>(n - 1) * m_t;
    return std::clamp(u, 0.0f, 1.0f);
}

void CCardScroller::MatchPositionsToCards()
{
    // Owners pre-size the positions and then append cards; a card that never
    // came must not leave a position that indexes past the card list.
    const size_t n = m_cards.size();
    if (m_target.size() == n) return;
    m_target.resize(n);
    m_lag.resize(n);
    m_current.resize(n, kStartPos);
}

int CCardScroller::InsertionIndex() const
{
    const int n = GetCardCount();
    int index = m_currentIndex < 0 ? 0 : m_currentIndex;
    if (n > 1) {
        // End cards are avoided: with 5 cards, current 0 gives 1, current 4 gives 3, and no
        // current card gives 0.
        if (m_currentIndex == 0) index = 1;
        else if (m_currentIndex == n - 1) index = n - 2;
    }
    return std::min(index, n);
}

qelmath::Vec3 CCardScroller::InsertionPoint() const
{
    const int i = InsertionIndex();
    // Uses the card's own position first, else the stored current position; past the list, the
    // middle of the main curve plus the offset, or just the offset without a curve.
    if (i < GetCardCount() && i < GetPositionCount()) {
        if (const CardObject* card = m_cards[static_cast<size_t>(i)]) return card->GetPosition3D();
        return m_current[static_cast<size_t>(i)];
    }
    if (m_mainCurve) return m_mainCurve->GetPoint(0.5f) + m_offset;
    return m_offset;
}

int CCardScroller::AddCard(CardObject* object)
{
    if (!object) return -1;
    MatchPositionsToCards();
    const int index = InsertionIndex();
    const qelmath::Vec3 p = object->GetPosition3D();
    m_cards.insert(m_cards.begin() + index, object);
    // The card starts where it stands, as both target and current, with no lag.
    m_target.insert(m_target.begin() + index, p);
    m_current.insert(m_current.begin() + index, p);
    m_lag.insert(m_lag.begin() + index, qelmath::Vec3());
    return index;
}

void CCardScroller::RemoveCard(int index)
{
    MatchPositionsToCards();
    if (index < 0 || index >= GetCardCount()) return;
    m_cards.erase(m_cards.begin() + index);
    m_target.erase(m_target.begin() + index);
    m_lag.erase(m_lag.begin() + index);
    m_current.erase(m_current.begin() + index);
    m_currentIndex = -1;
}

void CCardScroller::Clear()
{
    while (GetCardCount() > 0) RemoveCard(0);
    MatchPositionsToCards();
    m_currentIndex = -1;
}

float CCardScroller::SpeedToCard(int i, float a) const
{
    const int n = GetPositionCount();
    const float k = Step();
    // d is the distance in t to the stop with card i in front, i·k − (n−1)·t·k, and v = √(2·a·|d|)
    // runs out there. Example: 5 positions, t 0.5, card 3, a 0.75 give d 0.25 and v ≈ 0.61.
    const float d = k * static_cast<float>(i) + 0.5f - m_t * static_cast<float>(n - 1) * k - 0.5f;
    return Signed(std::sqrt(std::fabs(2.0f * d * a)), d);
}

void CCardScroller::SelectCard(int index)
{
    MatchPositionsToCards();
    if (index < 0 || index >= GetPositionCount()) return;
    m_deceleration = 1.75f;
    m_speed = SpeedToCard(index, 1.75f);
    m_currentIndex = index;
    m_pressedIndex = -1;
}

void CCardScroller::ShowCard(int index)
{
    MatchPositionsToCards();
    if (index < 0 || index >= GetPositionCount()) return;
    // Only t jumps; PlaceCards still eases the cards at the follow rate.
    m_t = Step() * static_cast<float>(index);
    m_speed = 0.0f;
    m_currentIndex = index;
    m_pressedIndex = -1;
}

void CCardScroller::StepForward(float deceleration) { StepBy(deceleration, -1); }
void CCardScroller::StepBack(float deceleration) { StepBy(deceleration, +1); }

void CCardScroller::StepBy(float a, int direction)
{
    MatchPositionsToCards();
    const int n = GetPositionCount();
    // Settled means the first card lags less than 0.1 behind its target and the speed is under
    // 0.001.
    if (n < 2 || m_lag[0].Length() >= 0.1f || std::fabs(m_speed) >= 0.001f) return;
    if (direction < 0 ? !(m_t > 0.0f) : !(m_t < 1.0f)) return;
    const float k = Step();
    // Off a card stop (the row still creeps the other way) the step ends on the
    // next stop, so the row always settles on a card.
    const float passed = m_t - std::floor(m_t / k + 1e-4f) * k;
    float distance = k;
    // Example with k 0.25 and t 0.6: passed is 0.1, so a forward step travels 0.1 to 0.5 and a
    // back step 0.15 to 0.75. The 1e-4 margins treat a t within rounding of a stop as standing on
    // it.
    if (passed > 1e-4f * k && passed < k * (1.0f - 1e-4f)) distance = direction < 0 ? passed : k - passed;
    m_deceleration = a;
    m_speed = Signed(std::sqrt(std::fabs(2.0f * a * distance)), static_cast<float>(direction));
}

void CCardScroller::PlaceCards(float dt)
{
    const int n = GetPositionCount();
    for (int i = 0; i < n; ++i) {
        const size_t s = static_cast<size_t>(i);
        const float u = CardParam(i);
        m_target[s] = m_mainCurve->GetPoint(u) + m_offset;
        CardObject* card = m_cards[s];
        if (!card) continue;
        m_lag[s] = m_target[s] - m_current[s];
        // A follow rate past one frame (the wardrobe's 150) lands on the target instead of overshooting it.
        m_current[s] += m_lag[s] * std::min(dt * m_follow, 1.0f);
        card->SetPosition3D(m_current[s]);
        // Scale curves are read by their x at the card's parameter; curve A sets the X and Z
        // scale, and curve B then overrides X.
        if (m_scaleA) {
            const float v = std::clamp(m_scaleA->GetPoint(u).x, 0.0f, 1.0f);
            card->SetScaleX(v);
            card->SetScaleZ(v);
        }
        if (m_scaleB) card->SetScaleX(std::clamp(m_scaleB->GetPoint(u).x, 0.0f, 1.0f));
    }
}

void CCardScroller::SortByDepth()
{
    const int n = GetPositionCount();
    m_order.resize(static_cast<size_t>(n));
    m_depthKeys.resize(static_cast<size_t>(n));   // kept: this runs every frame
    for (int i = 0; i < n; ++i) {
        m_order[static_cast<size_t>(i)] = i;
        m_depthKeys[static_cast<size_t>(i)] = m_target[static_cast<size_t>(i)].y;
    }
    // The sort is ascending by target y, so the back of m_order is the card with the greatest y,
    // the front card.
    ExchangeSortAscending(m_depthKeys, m_order);
}

void CCardScroller::PlayScrollSound()
{
    if (m_currentIndex == m_lastSounded) return;
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Prok_Kartochki", 0.0f, 1);
    m_lastSounded = m_currentIndex;
}

void CCardScroller::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!m_mainCurve) return;
    MatchPositionsToCards();
    qelmath::Vec3 pointer;
    if (cursor) {
        const qelmath::Vec3& p = cursor->GetPosition3D(1);
        // The pointer is taken on the y = 0 plane; without a cursor it stays at the origin.
        pointer = {p.x, 0.0f, p.z};
    }
    PlaceCards(dt);
    SortByDepth();
    if (cursor && !m_order.empty()) MousePass(pointer, cursor);
    // The current card is recomputed every frame from depth, overriding any index set by Release,
    // SelectCard or ShowCard.
    m_currentIndex = m_order.empty() ? -1 : m_order.back();
    Coast(dt, pointer);
    PlayScrollSound();
}

// Mouse handling and coasting: press, hover, click or fling on release, drag speed
// while pressed, deceleration afterwards.
int CCardScroller::CardUnder(const qelmath::Vec3& cursor) const
{
    // The front card (greatest depth key) is tested first.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const CardObject* card = GetCard(*it);
        if (card && card->PickOrthoPointY(cursor, 1)) return *it;
    }
    return -1;
}

void CCardScroller::MousePass(const qelmath::Vec3& cursor, qelgame::CMouseCursor* mouse)
{
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (input && input->IsButton(0, qelcore::INPUT_PRESSED)) {
        const int hit = CardUnder(cursor);
        if (hit >= 0) {
            m_pressedIndex = hit;
            m_touched = 1;
            m_pressPoint = cursor;
            // The grab offset keeps the same point of the card under the pointer while Coast
            // drags.
            m_grabOffset = cursor - m_cards[static_cast<size_t>(hit)]->GetPosition3D();
        }
    }
    m_hoveredIndex = CardUnder(cursor);
    // Leaving the window also ends a press, as a release at the last pointer position.
    if (m_pressedIndex >= 0 &&
        ((input && input->IsButton(0, qelcore::INPUT_RELEASED)) || !mouse->IsWindow()))
        Release(cursor);
}

void CCardScroller::Release(const qelmath::Vec3& cursor)
{
    m_deceleration = kFlingDeceleration;
    // A click glides the pressed card to the front at 0.75 and reports it; otherwise the drag
    // speed from the last Coast becomes a fling.
    if (std::fabs(m_pressPoint.x - cursor.x) < kClickDistance) {
        m_deceleration = kClickDeceleration;
        m_speed = SpeedToCard(m_pressedIndex, kClickDeceleration);
        if (m_onClick) m_onClick(m_pressedIndex);
    } else {
        Fling();
    }
    m_currentIndex = m_pressedIndex;
    m_pressedIndex = -1;
}

void CCardScroller::Fling()
{
    const float k = Step();
    // Without two cards there is no card step to stop on (and k would divide by zero).
    if (k <= 0.0f) {
        m_speed = 0.0f;
        return;
    }
    float v = m_speed;
    if (std::fabs(v) > kMaxFlingSpeed) v = Signed(kMaxFlingSpeed, v);
    if (v != 0.0f && std::fabs(v) < kMinFlingSpeed) v = Signed(kMinFlingSpeed, v);
    m_speed = v;
    if (v == 0.0f) return;
    // Stop on a card: whole card steps of the natural stop distance plus the way
    // to the next stop in the direction of motion.
    const float natural = v * v / (2.0f * kFlingDeceleration);
    // Example with 5 positions (k 0.25), t 0.55 and v 0.3: natural 0.3, whole 0.25, rest 0.2 and
    // distance 0.45, so t aims for the stop at 1.0 with a deceleration of 0.1.
    const float whole = k * std::trunc(natural / k);
    const float steps = m_t / k;
    const float frac = steps - std::floor(steps);
    const float rest = v > 0.0f ? k - frac * k : frac * k;
    const float distance = whole + rest;
    if (distance <= 0.0f) {   // already on a stop and too slow to reach the next
        m_speed = 0.0f;
        return;
    }
    // The deceleration is chosen so that v² = 2·a·distance, and the fling runs out exactly there.
    m_deceleration = std::fabs(v * v / (2.0f * distance));
}

void CCardScroller::Coast(float dt, const qelmath::Vec3& cursor)
{
    if (m_pressedIndex >= 0 && m_pressedIndex < GetPositionCount()) {
        const qelmath::Vec3& target = m_target[static_cast<size_t>(m_pressedIndex)];
        // While pressed, the speed follows the gap between the grabbed point and the pointer along
        // the axis; a gap of 20 units at spring 0.01 gives 0.2.
        m_speed = m_axis == kAxisX ? (target.x + m_grabOffset.x - cursor.x) * m_spring
                                   : (target.z + m_grabOffset.z - cursor.z) * m_spring;
    } else if (m_speed != 0.0f) {
        const float dv = -m_deceleration * dt * (m_speed < 0.0f ? -1.0f : 1.0f);
        if (std::fabs(dv) <= std::fabs(m_speed)) {
            m_speed += dv;
        } else {
            // It stops within this frame: the rest of its way, so a step lands on its card and the next one
            // goes on from there rather than closing the gap.
            if (m_deceleration > 0.0f)
                m_t = std::clamp(m_t + m_speed * std::fabs(m_speed) / (2.0f * m_deceleration), 0.0f, 1.0f);
            m_speed = 0.0f;
        }
    }
    if (m_speed != 0.0f) {
        const float sign = m_speed < 0.0f ? -1.0f : 1.0f;
        // When coasting, the speed is already this frame's end speed; adding ½·a·dt² makes the
        // step the mean of the start and end speeds times dt.
        m_t += m_speed * dt + 0.5f * m_deceleration * dt * dt * sign;
        m_t = std::clamp(m_t, 0.0f, 1.0f);
    }
}
