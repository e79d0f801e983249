// SPDX-License-Identifier: GPL-3.0-or-later
#include "WayEditorButton.h"

#include "CurveMan.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUIForm.h"

// IsCode compares these entries, oldest first, against m_keys. The values are key codes after
// Update narrows them to unsigned char.
const std::array<unsigned char, CWayEditorButton::kCodeLength> CWayEditorButton::kCode = {
    0xCB, 0xC8, 0xCD, 0xD0, 0xD0, 0xCD, 0xC8, 0xCB};

// Only x of the curve's points is used, as the button's x position; y and z are zero in every
// point.
CWayEditorButton::CWayEditorButton()
    : m_revealCurve(std::make_unique<CCurveMan>(2.0f, 3, qelmath::Vec3(-600.0f, 0.0f, 0.0f),
                                                qelmath::Vec3(-380.0f, 0.0f, 0.0f),
                                                qelmath::Vec3(-470.0f, 0.0f, 0.0f)))
{
}

CWayEditorButton::~CWayEditorButton() = default;

void CWayEditorButton::AttachLayout(const qelgame::CGUIForm& form) { m_button = form.GetChild(L"BMapRedactor"); }

void CWayEditorButton::Reset()
{
    m_revealCurve->Reset();
    m_keys.clear();
}

void CWayEditorButton::Update(float dt, qelcore::CInputSystem* input)
{
    // Keys are collected only while the curve is idle. Arrows pressed in the same frame are queued
    // in the order LEFT, RIGHT, UP, DOWN.
    if (m_revealCurve->GetState() == CCurveMan::kIdle && input) {
        for (int key : {qelcore::dik::LEFT, qelcore::dik::RIGHT, qelcore::dik::UP, qelcore::dik::DOWN})
            if (input->IsKey(key, qelcore::INPUT_PRESSED)) m_keys.push_back(static_cast<unsigned char>(key));
        // At nine keys the oldest is dropped, so the comparison looks at the newest eight.
        if (m_keys.size() > kCodeLength) m_keys.pop_front();
        if (IsCode(m_keys)) m_revealCurve->Start();
    }
    // The curve runs every frame, even without input or a button, so a started slide keeps moving.
    m_revealCurve->Update(dt);
    if (!m_button) return;
    const qelmath::Vec3 p = m_button->GetPosition3D();
    // The curve moves only x; the button keeps the y and z it has from the layout.
    m_button->SetPosition3D(m_revealCurve->GetCurrentPoint().x, p.y, p.z);
}

void CWayEditorButton::Render()
{
    if (m_button) m_button->Render();
}

int CWayEditorButton::IsCode(const std::deque<unsigned char>& keys)
{
    // A shorter or longer sequence fails at once, so fewer than eight collected keys never match.
    if (keys.size() != kCode.size()) return 0;
    for (size_t i = 0; i < kCode.size(); ++i)
        if (keys[i] != kCode[i]) return 0;
    return 1;
}
