// SPDX-License-Identifier: GPL-3.0-or-later
// The life of the first queued hint: new, fading in, shown, fading out.
#include "HintMenu.h"

#include <cmath>
#include <numbers>

#include "qelcore/InputSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/StaticObject3D.h"

bool CHintMenu::ApplySelectedTexts(const std::wstring& name) {
    const SHintMenuEntry* entry = GetEntry(name);
    if (!entry) return false;
    m_box->Reset();
    m_box->SetVisible(1);
    m_box->SetText(entry->text, entry->wrapText, static_cast<int>(entry->maxLengthText));
    m_box->SetTitle(entry->title, entry->wrapTitle, static_cast<int>(entry->maxLengthTitle));
    m_box->SetButtonsText(entry->buttonOk, entry->buttonCancel, entry->buttonClose);
    m_box->SetCheckText(entry->checkText, entry->hasCheck);
    // The box is shared by every hint: a tick left from the last one must not
    // answer for this one.
    if (auto* check = m_box->GetChildAs<qelgame::CGUICheckBox>(L"Check")) check->SetCheck(0);
    return true;
}

void CHintMenu::SetOpacity(float alpha) {
    m_box->SetAlpha(alpha);
    if (m_arrowStatic) m_arrowStatic->SetAlpha(alpha);
    if (m_arrowAnim) m_arrowAnim->SetAlpha(alpha);
}

void CHintMenu::MoveArrow(float dt) {
    if (m_arrowAnim) m_arrowAnim->Update(dt, nullptr);
    if (m_moveOn) {
        m_phase += m_moveSpeed * dt;
        if (m_phase >= 1.0f || m_phase < 0.0f) m_phase -= std::floor(m_phase);   // long frames wrap too
    }
    const float delta = m_moveOn ? m_moveDelta : 0.0f;
    const float reach = 0.5f * (std::sin(2.0f * std::numbers::pi_v<float> * m_phase) + 1.0f) * delta;
    const qelmath::Vec3 at = m_base + m_direction * reach;
    if (m_arrowStatic) m_arrowStatic->SetPosition3D(at);
    if (m_arrowAnim) m_arrowAnim->SetPosition3D(at);
}

void CHintMenu::DropFirst() {
    m_queue.erase(m_queue.begin());
    m_box->SetVisible(0);
    m_boxPlaced = false;
}

int CHintMenu::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (cursor) m_cursor = cursor;
    return Update(dt, cursor ? 1 : 0);
}

// A click that ends over the box is the box's alone: the screen's controls,
// updated later in the frame, must not see its release, so that none under the
// box clicks. Only that release is spent: keys of the same frame still count.
void CHintMenu::TakeClickOverBox() {
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    const qelgame::CMouseCursor* cursor = m_cursor;
    if (!input || !cursor || !input->IsButton(0, qelcore::INPUT_RELEASED)) return;
    float left = 0, bottom = 0, right = 0, top = 0;
    const qelmath::Vec3 at = cursor->GetPosition3D(1);
    if (m_box->GetRect(left, bottom, right, top) && at.x >= left && at.x <= right && at.z >= bottom && at.z <= top)
        input->ConsumeButtonRelease(0);
}

int CHintMenu::Update(float dt, int inputFlag) {
    if (!m_box) return 0;
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    int result = 0;
    if (!m_queue.empty()) {
        SHintRequest& request = m_queue.front();
        bool removed = false;
        switch (request.state) {
        case HINT_NEW:
            if (!ApplySelectedTexts(request.name) || !Place(request)) {
                DropFirst();
                removed = true;
                break;
            }
            request.state = request.fadeSpeed > 0.0f ? HINT_FADING_IN : HINT_SHOWN;
            request.alpha = request.fadeSpeed > 0.0f ? 0.0f : 1.0f;
            break;
        case HINT_FADING_IN:
            request.alpha += request.fadeSpeed * dt;
            if (request.alpha >= 1.0f) {
                request.alpha = 1.0f;
                request.state = HINT_SHOWN;
            }
            break;
        case HINT_FADING_OUT:
            request.alpha -= request.fadeSpeed * dt;
            if (request.alpha <= 0.0f) {
                SetOpacity(0.0f);
                DropFirst();
                removed = true;
            }
            break;
        default:
            break;
        }
        if (!removed) {
            SetOpacity(request.alpha);
            if (m_boxPlaced && m_arrowShown) MoveArrow(dt);
            if (request.state == HINT_SHOWN) {
                m_box->SetCursor(m_cursor);
                result = m_box->Update(dt, inputFlag);
                if (inputFlag) TakeClickOverBox();
                if (result < 0) {
                    // Closed: a fading hint fades out; one without fading waits for SetVisible.
                    m_boxPlaced = false;
                    if (request.fadeSpeed > 0.0f) request.state = HINT_FADING_OUT;
                }
            }
        }
    }
    if (m_queue.empty()) m_boxPlaced = m_arrowShown = false;
    return result;
}
