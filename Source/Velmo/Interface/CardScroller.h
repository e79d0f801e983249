// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of pickable cards laid along a path curve. The user scrolls it by
// dragging, flinging, clicking a card (it glides to the front) or stepping one
// card at a time. The scroller owns none of the cards: it moves the objects it
// was given and tells its owner which card is current, hovered and clicked.
#include <functional>
#include <memory>
#include <vector>

#include "CurveMan.h"
#include "qelmath/Vec.h"

namespace qelgame {
class CGameCore;
class CMouseCursor;
class CTriangleObject3D;
} // namespace qelgame

class CCardScroller {
public:
    using CardObject = qelgame::CTriangleObject3D;
    using ClickCallback = std::function<void(int)>;
    enum EAxis { kAxisZ = 0, kAxisX = 1 };

    // `count` pre-fills that many position entries (cards start at z -400); the
    // card list itself starts empty. The start position puts a middle card in front.
    CCardScroller(qelgame::CGameCore* core, int count);
    // The constructor's state again: no cards or curves, `count` position entries, every value
    // at its default (a row an owner builds anew).
    void Init(qelgame::CGameCore* core, int count);
    ~CCardScroller();
    CCardScroller(const CCardScroller&) = delete;
    CCardScroller& operator=(const CCardScroller&) = delete;

    void SetOffset(float x, float y, float z) { m_offset = {x, y, z}; }
    void SetOffsetZ(float z) { m_offset.z = z; }
    const qelmath::Vec3& GetOffset() const { return m_offset; }

    // Inserts near the current card (see InsertionIndex); -1 for a null object.
    int AddCard(CardObject* object);
    // Where AddCard would insert now, and the point of the card now at that place.
    int InsertionIndex() const;
    qelmath::Vec3 InsertionPoint() const;
    // Appends to the card list only, for owners that pre-sized the positions.
    void AppendCardObject(CardObject* object) { m_cards.push_back(object); }
    void ClearCardObjects() { m_cards.clear(); }
    // Out-of-range indices are ignored; any removal forgets the current card.
    void RemoveCard(int index);
    void Clear();
    // Glides card i to the front.
    void SelectCard(int index);
    // Stands on card `index` at once, without the glide: a row that opens on a chosen card.
    void ShowCard(int index);
    // One card step, only while the row is settled.
    void StepForward(float deceleration);
    void StepBack(float deceleration);

    // The per-frame step; the cursor may be null (no mouse pass).
    void Update(float dt, qelgame::CMouseCursor* cursor);

    // Curves are owned; setting one destroys the one it replaces.
    void SetMainCurve(CCurveMan* curve) { m_mainCurve.reset(curve); }
    void SetScaleCurveA(CCurveMan* curve) { m_scaleA.reset(curve); }
    void SetScaleCurveB(CCurveMan* curve) { m_scaleB.reset(curve); }
    CCurveMan* GetMainCurve() const { return m_mainCurve.get(); }
    CCurveMan* GetScaleCurveA() const { return m_scaleA.get(); }
    CCurveMan* GetScaleCurveB() const { return m_scaleB.get(); }
    void ReleaseCurves();

    int GetCardCount() const { return static_cast<int>(m_cards.size()); }
    int GetPositionCount() const { return static_cast<int>(m_target.size()); }
    const std::vector<CardObject*>& GetCards() const { return m_cards; }
    CardObject* GetCard(int i) const;
    const qelmath::Vec3& GetCurrentPos(int i) const { return m_current[static_cast<size_t>(i)]; }
    const qelmath::Vec3& GetTargetPos(int i) const { return m_target[static_cast<size_t>(i)]; }
    const std::vector<int>& GetOrder() const { return m_order; }

    int GetCurrentIndex() const { return m_currentIndex; }
    void SetCurrentIndex(int i) { m_currentIndex = i; }
    int GetPressedIndex() const { return m_pressedIndex; }
    int GetHoveredIndex() const { return m_hoveredIndex; }
    int GetTouched() const { return m_touched; }
    void ClearTouched() { m_touched = 0; }

    float GetT() const { return m_t; }
    void SetT(float t) { m_t = t; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float v) { m_speed = v; }
    float GetDeceleration() const { return m_deceleration; }
    void SetDeceleration(float a) { m_deceleration = a; }
    float GetFollow() const { return m_follow; }
    void SetFollow(float f) { m_follow = f; }
    float GetSpring() const { return m_spring; }
    void SetSpring(float s) { m_spring = s; }
    float GetSpacing() const { return m_spacing; }
    void SetSpacing(float s) { m_spacing = s; }
    int GetAxis() const { return m_axis; }
    void SetAxis(int axis) { m_axis = axis; }
    void SetClickCallback(ClickCallback cb) { m_onClick = std::move(cb); }

    // Curve parameter of card i at the present position (clamped to 0..1).
    float CardParam(int i) const;
    // Distance in t between neighbouring card stops (0 with fewer than two cards).
    float Step() const;

private:
    // Keeps the position entries as long as the card list.
    void MatchPositionsToCards();
    void PlaceCards(float dt);
    void SortByDepth();
    void MousePass(const qelmath::Vec3& cursor, qelgame::CMouseCursor* mouse);
    int CardUnder(const qelmath::Vec3& cursor) const;
    void Release(const qelmath::Vec3& cursor);
    void Fling();
    // Speed that stops the row, at deceleration a, with card i in front.
    float SpeedToCard(int i, float a) const;
    void Coast(float dt, const qelmath::Vec3& cursor);
    void StepBy(float deceleration, int direction);
    void PlayScrollSound();

    qelgame::CGameCore* m_core;
    std::vector<qelmath::Vec3> m_lag;
    std::vector<qelmath::Vec3> m_current;
    std::vector<qelmath::Vec3> m_target;
    std::vector<CardObject*> m_cards;
    qelmath::Vec3 m_pressPoint;
    qelmath::Vec3 m_grabOffset;
    qelmath::Vec3 m_offset;
    std::unique_ptr<CCurveMan> m_mainCurve;
    std::unique_ptr<CCurveMan> m_scaleA;
    std::unique_ptr<CCurveMan> m_scaleB;
    int m_currentIndex = -1;
    int m_pressedIndex = -1;
    int m_touched = 0;
    int m_hoveredIndex = -1;   // none until the first mouse pass
    std::vector<int> m_order;
    std::vector<float> m_depthKeys;   // the sort's work buffer
    float m_t = 0.0f;
    float m_speed = 0.0f;
    float m_follow = 16.0f;    // the value every owner uses
    float m_spring = 0.01f;
    float m_spacing = 0.1f;
    float m_deceleration = 0.15f;
    int m_lastSounded = -1;
    ClickCallback m_onClick;
    int m_axis = kAxisX;
};
