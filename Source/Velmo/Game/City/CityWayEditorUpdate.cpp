// SPDX-License-Identifier: GPL-3.0-or-later
// The way editor's frame: the buttons, adding, picking, dragging, linking,
// marking and deleting way points. Ctrl and Delete are read as virtual keys, so
// the letter keys that share their scan codes do nothing here.
#include "CityWayEditor.h"

#include <algorithm>

#include "Blind.h"
#include "Personage.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"

namespace {

constexpr int kVkControl = 0x11;
constexpr int kVkDelete = 0x2E;

bool Links(const CCityWayEditor::SWayPoint& point, int number) {
    return std::find(point.links.begin(), point.links.end(), number) != point.links.end();
}

} // namespace

// Returns the first point in list order inside kPickRadius, not the nearest one; skip is the
// 0-based index to leave out.
int CCityWayEditor::FindNear(const qelmath::Vec3& p, int skip) const {
    for (size_t i = 0; i < m_points.size(); ++i)
        if (static_cast<int>(i) != skip && (m_points[i].position - p).Length() < kPickRadius)
            return static_cast<int>(i);
    return -1;
}

// Only the buttons the layout has get a handler.
void CCityWayEditor::BindButtons() {
    if (m_pBClose)
        BindClick(L"BClose", [this] {
            if (!g_pOverlayBlind) return;
            g_pOverlayBlind->m_slots[CBlind::kSlotWelcome] = s_menuScreen;
            g_pOverlayBlind->m_slots[CBlind::kSlotMenuMusic] = this;
            g_pOverlayBlind->Start(1.0f, 7.0f, 0.1f, nullptr);
        });
    // The map's own graph stays as it was read; the file is read again at the next start.
    if (m_pBSave)
        BindClick(L"BSave", [this] {
            // The character is reset only when the save succeeded.
            if (Save(m_saveFile) && g_pPersonage) g_pPersonage->ResetPosition();
        });
    if (m_pBClear)
        BindClick(L"BClear", [this] {
            m_selection = 0;
            m_points.clear();
            // Every door is set to -1, because with no points left no index can still name one.
            std::fill(m_doors.begin(), m_doors.end(), -1);
        });
}

// The buttons' handlers run before the mouse and keys are read. The cursor point is held to
// kPointHeight, so new and dragged points sit at the graph's height.
int CCityWayEditor::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (cursor) m_cursorPoint = cursor->GetPosition3D(1);
    m_cursorPoint.y = CWayGraph::kPointHeight;
    CGUIForm::Update(dt, cursor);   // the buttons' handlers

    const qelcore::CInputSystem* input = GetCore() ? GetCore()->GetInput() : nullptr;
    if (!input) return 0;
    if (input->IsButton(1, qelcore::INPUT_RELEASED) && m_selection == 0)
        m_points.push_back({SWayPoint::kIdle, m_cursorPoint, {}});
    if (input->IsButton(0, qelcore::INPUT_PRESSED)) LeftClick(input->IsVKey(kVkControl, qelcore::INPUT_HELD));
    for (SWayPoint& point : m_points) {
        if (point.state != SWayPoint::kDragged) continue;
        point.position = qelmath::Vec3(m_cursorPoint.x, CWayGraph::kPointHeight, m_cursorPoint.z);
        break;
    }
    if (input->IsVKey(kVkDelete, qelcore::INPUT_PRESSED) && m_selection > 0) DeleteSelection();
    return 0;
}

// The first click selects the first point near the cursor, marked with Ctrl or dragged without it.
// The second click links it to another point under the cursor when neither lists the other, then
// drops the point and clears the selection.
void CCityWayEditor::LeftClick(bool ctrl) {
    if (m_selection == 0) {
        const int near = FindNear(m_cursorPoint, -1);
        if (near < 0) return;
        m_selection = near + 1;
        m_points[static_cast<size_t>(near)].state = ctrl ? SWayPoint::kMarked : SWayPoint::kDragged;
        return;
    }
    SWayPoint& selected = m_points[static_cast<size_t>(m_selection - 1)];
    // Skipping the selected point lets a dragged point that is dropped onto another point link to
    // it.
    const int target = FindNear(m_cursorPoint, m_selection - 1);
    if (target >= 0 && !Links(selected, target + 1) && !Links(m_points[static_cast<size_t>(target)], m_selection)) {
        selected.state = SWayPoint::kIdle;
        selected.links.push_back(target + 1);
    }
    for (SWayPoint& point : m_points) {
        if (point.state != SWayPoint::kDragged) continue;
        point.state = SWayPoint::kIdle;
        break;
    }
    selected.state = SWayPoint::kIdle;
    m_selection = 0;
}

// Links to the removed number are taken out, the point is erased and the higher numbers step down:
// removing 2 of 4 turns links 3 and 4 into 2 and 3.
void CCityWayEditor::DeleteSelection() {
    const int removed = m_selection;
    for (SWayPoint& point : m_points) {
        const auto it = std::find(point.links.begin(), point.links.end(), removed);
        if (it != point.links.end()) point.links.erase(it);
    }
    m_points.erase(m_points.begin() + (removed - 1));
    for (SWayPoint& point : m_points)
        for (int& link : point.links)
            if (link > removed) --link;
    // Doors keep to their points: those above the removed one move down, its own has none now.
    const int index = removed - 1;
    for (int& door : m_doors) {
        if (door == index) {
            qelcore::LogWarning(qelcore::FormatWide(L"Way point %i was a door; its place has none now.", index));
            door = -1;
        } else if (door > index) {
            --door;
        }
    }
    m_selection = 0;
}
