// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMenu.h"

#include <utility>

#include "qelgame/GUIMessageBox.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/StaticObject3D.h"

CHintMenu::CHintMenu(qelgame::CGameCore* core) : m_core(core), m_render(core ? core->GetRender() : nullptr) {}

CHintMenu::~CHintMenu() { Release(); }

void CHintMenu::Release() {
    m_queue.clear();
    m_hints.clear();
    m_selected.clear();
    delete m_box;
    m_box = nullptr;
    delete m_arrowStatic;
    m_arrowStatic = nullptr;
    delete m_arrowAnim;
    m_arrowAnim = nullptr;
    m_boxPlaced = m_arrowShown = false;
}

const SHintMenuEntry* CHintMenu::GetEntry(const std::wstring& name) const {
    auto it = m_hints.find(name);
    return it == m_hints.end() ? nullptr : &it->second;
}

bool CHintMenu::FindHint(const std::wstring& name) {
    m_selected.clear();
    if (!m_hints.count(name)) return false;
    m_selected = name;
    return true;
}

int CHintMenu::ShowHint(const qelmath::Vec3& target, int clearQueue, int useArrow, int autoPlace, float distance,
                        float fadeSpeed, int horizontal, int vertical) {
    SHintRequest request;
    request.target = target;
    request.useArrow = static_cast<unsigned>(useArrow);
    request.autoPlace = static_cast<unsigned>(autoPlace);
    request.distance = distance;
    request.fadeSpeed = fadeSpeed;
    request.horizontal = static_cast<unsigned>(horizontal);
    request.vertical = static_cast<unsigned>(vertical);
    return Queue(std::move(request), clearQueue);
}

int CHintMenu::ShowAimedHint(const hintplace::SAim& aim, float depth, int clearQueue, float fadeSpeed) {
    SHintRequest request;
    request.target = qelmath::Vec3(aim.tip.x, depth, aim.tip.z);
    request.useArrow = 1;
    request.autoPlace = 1;
    request.aimed = true;
    request.distance = aim.distance;
    request.fadeSpeed = fadeSpeed;
    request.horizontal = static_cast<unsigned>(aim.horizontal);
    request.vertical = static_cast<unsigned>(aim.vertical);
    return Queue(std::move(request), clearQueue);
}

int CHintMenu::Queue(SHintRequest request, int clearQueue) {
    if (!m_box || m_selected.empty()) return 0;
    if (clearQueue) m_queue.clear();
    request.name = m_selected;
    request.state = HINT_NEW;
    request.alpha = 0.0f;
    m_queue.push_back(std::move(request));
    // No input on the frame the hint is asked for: the click that asked must not close it.
    return Update(0.0f, 0);
}

void CHintMenu::SetVisible(int closeAll, float fadeSpeed) {
    if (closeAll) {
        m_queue.clear();
        if (m_box) m_box->SetVisible(0);
    } else if (!m_queue.empty()) {
        if (fadeSpeed > 0.0f) {
            m_queue.front().fadeSpeed = fadeSpeed;
            m_queue.front().state = HINT_FADING_OUT;
        } else {
            m_queue.erase(m_queue.begin());
            if (m_box) m_box->SetVisible(0);
        }
    }
    m_boxPlaced = false;
}

int CHintMenu::Render() {
    if (m_queue.empty() || !m_box) return 0;
    int drawn = 0;
    if (m_boxPlaced) {
        m_box->Render();
        ++drawn;
    } else if (m_queue.front().state == HINT_FADING_OUT) {
        m_box->RenderClosing();
        ++drawn;
    } else {
        return 0;
    }
    if (m_arrowShown) {
        if (m_arrowStatic) m_arrowStatic->Render(), ++drawn;
        if (m_arrowAnim) m_arrowAnim->Render(), ++drawn;
    }
    return drawn;
}

int CHintMenu::ReInit() {
    if (m_box) m_box->ReInit();
    if (m_arrowStatic) m_arrowStatic->ReInit();
    if (m_arrowAnim) m_arrowAnim->ReInit();
    return 0;
}

int CHintMenu::GetObject() const { return m_box ? m_box->GetCheck() : 0; }

qelmath::Vec3 CHintMenu::GetArrowPosition() const {
    if (m_arrowStatic) return m_arrowStatic->GetPosition3D();
    if (m_arrowAnim) return m_arrowAnim->GetPosition3D();
    return {};
}
