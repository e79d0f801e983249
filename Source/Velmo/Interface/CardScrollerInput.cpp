// SPDX-License-Identifier: GPL-3.0-or-later
// The scroller's mouse handling and coasting: press, hover, click or fling on
// release, drag speed while pressed, deceleration afterwards.
#include <algorithm>
#include <cmath>

#include "CardScroller.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TriangleObject3D.h"

namespace {
constexpr float kClickDistance = 4.0f;
constexpr float kFlingDeceleration = 0.15f;
constexpr float kClickDeceleration = 0.75f;
constexpr float kMaxFlingSpeed = 0.8f;
constexpr float kMinFlingSpeed = 0.1f;

float Signed(float magnitude, float sign) { return sign < 0.0f ? -magnitude : magnitude; }
} // namespace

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
            m_grabOffset = cursor - m_cards[static_cast<size_t>(hit)]->GetPosition3D();
        }
    }
    m_hoveredIndex = CardUnder(cursor);
    if (m_pressedIndex >= 0 &&
        ((input && input->IsButton(0, qelcore::INPUT_RELEASED)) || !mouse->IsWindow()))
        Release(cursor);
}

void CCardScroller::Release(const qelmath::Vec3& cursor)
{
    m_deceleration = kFlingDeceleration;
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
    const float whole = k * std::trunc(natural / k);
    const float steps = m_t / k;
    const float frac = steps - std::floor(steps);
    const float rest = v > 0.0f ? k - frac * k : frac * k;
    const float distance = whole + rest;
    if (distance <= 0.0f) {   // already on a stop and too slow to reach the next
        m_speed = 0.0f;
        return;
    }
    m_deceleration = std::fabs(v * v / (2.0f * distance));
}

void CCardScroller::Coast(float dt, const qelmath::Vec3& cursor)
{
    if (m_pressedIndex >= 0 && m_pressedIndex < GetPositionCount()) {
        const qelmath::Vec3& target = m_target[static_cast<size_t>(m_pressedIndex)];
        m_speed = m_axis == kAxisX ? (target.x + m_grabOffset.x - cursor.x) * m_spring
                                   : (target.z + m_grabOffset.z - cursor.z) * m_spring;
    } else if (m_speed != 0.0f) {
        const float dv = -m_deceleration * dt * (m_speed < 0.0f ? -1.0f : 1.0f);
        if (std::fabs(dv) <= std::fabs(m_speed)) m_speed += dv;
        else m_speed = 0.0f;
    }
    if (m_speed != 0.0f) {
        const float sign = m_speed < 0.0f ? -1.0f : 1.0f;
        m_t += m_speed * dt + 0.5f * m_deceleration * dt * dt * sign;
        m_t = std::clamp(m_t, 0.0f, 1.0f);
    }
}
