// SPDX-License-Identifier: GPL-3.0-or-later
// The way editor: loading with a copy of the city's graph, the buttons, adding, picking,
// dragging, linking, marking and deleting way points, drawing the links and points, the
// curtain hooks with their music, and saving. Ctrl and Delete are read as virtual keys, so
// the letter keys that share their scan codes do nothing here.
#include "CityWayEditor.h"

#include <algorithm>
#include <cmath>

#include "Blind.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "Place.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Loads the named model from the editor's model file. A result that is not positive counts as
// failure: the object is deleted and null is returned, and callers then skip what that model would
// draw.
qelgame::CStaticObject3D* LoadEditorModel(qelgame::CGameCore* core, const wchar_t* name) {
    auto* model = new qelgame::CStaticObject3D(core);
    if (model->LoadModel(L"minigame_ogorod.QELM", name, 11, 0) > 0) return model;
    delete model;
    return nullptr;
}

// Null without a game core, so the music steps are skipped.
qelgame::CGameSoundSystem* Sound() { return g_pGameCore ? g_pGameCore->GetSound() : nullptr; }

} // namespace

// Null until the menu's owner sets it; BClose puts whatever it holds into the curtain's welcome
// slot.
ICurtainTarget* CCityWayEditor::s_menuScreen = nullptr;

CCityWayEditor::CCityWayEditor(qelgame::CGameCore* core) : qelgame::CGUIForm(core) {}

CCityWayEditor::~CCityWayEditor() { CCityWayEditor::Release(0); }

// Only the marker and bar models are created by this class, so only they are deleted. The button
// pointers came from GetChild and are only cleared.
void CCityWayEditor::Release(int flags) {
    m_points.clear();
    delete m_pMarker;
    delete m_pBar;
    m_pMarker = m_pBar = nullptr;
    m_pBSave = m_pBClear = m_pBClose = nullptr;
    CGUIForm::Release(flags);
}

// The editor is made hidden, and LoadForm leaves m_closed at 1, so the curtain sees it as closed
// until CurtainShow.
std::unique_ptr<CCityWayEditor> CCityWayEditor::MakeForMap(qelgame::CGameCore* core, const CWayGraph& graph) {
    auto editor = std::make_unique<CCityWayEditor>(core);
    editor->LoadForm(graph);
    editor->SetVisible(0);
    return editor;
}

void CCityWayEditor::LoadForm(const CWayGraph& graph) {
    // Release runs first, so a second load frees the earlier models and does not append the
    // graph's points after the old ones.
    Release(0);
    // A failed layout load is only logged. Loading goes on, and every button step checks its
    // pointer.
    if (CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0)
        qelcore::LogError(qelcore::FormatWide(L"Load %s.", kLayoutFile));
    struct SPlacedButton { qelgame::CGUIBaseObject** slot; const wchar_t* name; float z; };
    // Each button found in the layout is moved to a fixed place; a missing one stays null and gets
    // no handler.
    for (auto [slot, name, z] : {SPlacedButton{&m_pBSave, L"BSave", -270.0f}, {&m_pBClear, L"BClear", -350.0f},
                                 {&m_pBClose, L"BClose", -190.0f}}) {
        *slot = GetChild(name);
        if (*slot) (*slot)->SetPosition3D(400.0f, 200.0f, z);
    }
    BindButtons();
    m_pMarker = LoadEditorModel(GetCore(), L"Dvigalka");
    m_pBar = LoadEditorModel(GetCore(), L"kanat");
    if (m_pBar) m_pBar->SetRender2D(0);
    for (int i = 0; i < graph.Count(); ++i) {
        SWayPoint point;
        point.position = qelmath::Vec3(graph.Point(i).x, graph.Point(i).y, graph.Point(i).z);
        // Each link is kept once, on the lower-numbered point, as a 1-based number: a link between
        // points 0 and 2 becomes 3 in point 0's list. A length set in only one direction is kept
        // only when it runs from the lower point to the higher.
        for (int j = i + 1; j < graph.Count(); ++j)
            if (graph.Distance(i, j) < CWayGraph::kNoLink) point.links.push_back(j + 1);
        m_points.push_back(std::move(point));
    }
    m_selection = 0;
    m_closed = 1;
}

void CCityWayEditor::RenderWays() {
    // One bar model serves every link. It is centred between the two points, turned along their XZ
    // direction and stretched to their distance, so a link 60 long is drawn at scale 60 / 20 = 3.
    if (m_pBar) {
        for (const SWayPoint& point : m_points) {
            for (int link : point.links) {
                // A link number outside 1..size draws nothing.
                if (link < 1 || link > static_cast<int>(m_points.size())) continue;
                const qelmath::Vec3& a = point.position;
                const qelmath::Vec3& b = m_points[static_cast<size_t>(link - 1)].position;
                const qelmath::Vec3 d = b - a;
                m_pBar->SetPosition3D((a + b) * 0.5f);
                m_pBar->SetDirectionXZ(d.x, d.z);
                m_pBar->SetScaleZ(d.Length() / kBarLength);
                m_pBar->Render();
            }
        }
    }
    if (!m_pMarker) return;
    for (size_t i = 0; i < m_points.size(); ++i) {
        m_pMarker->SetPosition3D(m_points[i].position);
        // Marked points and the first point are drawn through RenderShadow, each in its own
        // colour; every other point is drawn plainly.
        if (m_points[i].state == SWayPoint::kMarked) m_pMarker->RenderShadow(0, 0, 1.0f, 0xFFFF0000u);
        else if (i == 0) m_pMarker->RenderShadow(0, 0, 1.0f, 0xFF19FF19u);
        else m_pMarker->Render();
    }
}

CWayGraph CCityWayEditor::ToGraph() const {
    CWayGraph graph(static_cast<int>(m_points.size()));
    for (size_t i = 0; i < m_points.size(); ++i)
        graph.SetPoint(static_cast<int>(i), m_points[i].position.x, m_points[i].position.z);
    // Every point placed first: a link is measured between the two points' places.
    for (size_t i = 0; i < m_points.size(); ++i) {
        // Only link numbers inside 1..size that do not name the point itself are kept. Link sets
        // both directions, so a pair listed from both ends is measured twice with the same result.
        for (int link : m_points[i].links)
            if (link >= 1 && link <= static_cast<int>(m_points.size()) && link - 1 != static_cast<int>(i))
                graph.Link(static_cast<int>(i), link - 1);
    }
    return graph;
}

bool CCityWayEditor::Save(const std::wstring& path) {
    std::vector<int> doors;
    // There is one door per entry of g_Places, in order; a null place writes -1 so the later doors
    // keep their positions.
    for (const CPlace* place : g_Places) doors.push_back(place ? place->m_wayPointIndex : -1);
    const std::string bytes = ToGraph().ToBytes(doors);
    // On a failed write the error is logged, the user is shown CityMapNotSaved and false is
    // returned.
    if (!qelcore::WriteFileAtomic(qelcore::NormalizePath(path), bytes.data(), bytes.size())) {
        qelcore::LogError(qelcore::FormatWide(L"The city's ways could not be written to %s.", path.c_str()));
        ShowMessage(L"CityMapNotSaved");
        return false;
    }
    // The path cache is invalidated only after a successful write.
    qelcore::InvalidatePathCache();
    return true;
}

void CCityWayEditor::ShowWithMenuMusic() {
    // GetCurtainClosed reports 0 while the editor is open. Both game tracks are stopped, since
    // either may be playing, and the menu track starts.
    m_closed = 0;
    SetVisible(1);
    if (auto* sound = Sound()) {
        sound->Stop(L"track_game01", 0.5f);
        sound->Stop(L"track_game02", 0.5f);
        sound->Play(L"track_menu", 0.5f, 0);
    }
    CVelmo::ShowBuildings();
}

void CCityWayEditor::HideWithGameMusic() {
    m_closed = 1;
    SetVisible(0);
    if (auto* sound = Sound()) {
        sound->Stop(L"track_menu", 0.5f);
        // Without a character, or on an even level, track_game02 plays; level 3, for example,
        // gives track_game01.
        const bool oddLevel = g_pPersonage && g_pPersonage->Data().level % 2 == 1;
        sound->Play(oddLevel ? L"track_game01" : L"track_game02", 0.5f, 1);
    }
    CVelmo::HideBuildings();
}

namespace {

constexpr int kVkControl = 0x11;
constexpr int kVkDelete = 0x2E;

// The number is 1-based, as the links are.
bool Links(const CCityWayEditor::SWayPoint& point, int number) {
    return std::find(point.links.begin(), point.links.end(), number) != point.links.end();
}

} // namespace

// Returns the first point in list order within kPickRadius of p, not the closest one. skip is a
// 0-based index to leave out, or -1 for none.
int CCityWayEditor::FindNear(const qelmath::Vec3& p, int skip) const {
    for (size_t i = 0; i < m_points.size(); ++i)
        if (static_cast<int>(i) != skip && (m_points[i].position - p).Length() < kPickRadius)
            return static_cast<int>(i);
    return -1;
}

// Handlers are bound only for the buttons the layout has.
void CCityWayEditor::BindButtons() {
    if (m_pBClose)
        BindClick(L"BClose", [this] {
            // BClose does nothing without the overlay curtain. With it, the menu screen goes into
            // the welcome slot and this editor into the menu-music slot before the curtain starts.
            if (!g_pOverlayBlind) return;
            g_pOverlayBlind->m_slots[CBlind::kSlotWelcome] = s_menuScreen;
            g_pOverlayBlind->m_slots[CBlind::kSlotMenuMusic] = this;
            g_pOverlayBlind->Start(1.0f, 7.0f, 0.1f, nullptr);
        });
    // The map's own graph stays as it was read; the file is read again at the next start.
    if (m_pBSave)
        BindClick(L"BSave", [this] {
            // The character is put back only after a save that succeeded.
            if (Save(m_saveFile) && g_pPersonage) g_pPersonage->ResetPosition();
        });
    if (m_pBClear)
        BindClick(L"BClear", [this] {
            // The selection is dropped along with the points, so no 1-based number is left
            // pointing past the empty list.
            m_selection = 0;
            m_points.clear();
            // No door is left to keep: each place takes one again with the door key and a click.
            for (CPlace* place : g_Places)
                if (place) place->m_wayPointIndex = -1;
        });
}

// Each frame runs in this order: the cursor point is held to kPointHeight, the buttons run, a
// right release adds a point, a left press picks or drops, a dragged point follows the cursor, and
// Delete removes the selection.
int CCityWayEditor::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (cursor) m_cursorPoint = cursor->GetPosition3D(1);
    m_cursorPoint.y = CWayGraph::kPointHeight;
    CGUIForm::Update(dt, cursor);   // the buttons' handlers

    const qelcore::CInputSystem* input = GetCore() ? GetCore()->GetInput() : nullptr;
    if (!input) return 0;
    // A point is added only when none is selected, so a right release during a drag or a mark adds
    // nothing.
    if (input->IsButton(1, qelcore::INPUT_RELEASED) && m_selection == 0)
        m_points.push_back({SWayPoint::kIdle, m_cursorPoint, {}});
    if (input->IsButton(0, qelcore::INPUT_PRESSED)) LeftClick(input->IsVKey(kVkControl, qelcore::INPUT_HELD));
    // The loop stops at the first dragged point; LeftClick drags only one point per selection.
    for (SWayPoint& point : m_points) {
        if (point.state != SWayPoint::kDragged) continue;
        point.position = qelmath::Vec3(m_cursorPoint.x, CWayGraph::kPointHeight, m_cursorPoint.z);
        break;
    }
    // Delete works only on a selection, whether that point is dragged or marked.
    if (input->IsVKey(kVkDelete, qelcore::INPUT_PRESSED) && m_selection > 0) DeleteSelection();
    return 0;
}

// Clicks come in pairs. With nothing selected, the first point near the cursor is selected: marked
// with Ctrl, picked up to drag without it. The next click links the selected point to another
// point under the cursor when neither already lists the other. Linked or not, it then drops any
// dragged point and ends the selection.
void CCityWayEditor::LeftClick(bool ctrl) {
    if (m_selection == 0) {
        const int near = FindNear(m_cursorPoint, -1);
        if (near < 0) return;
        m_selection = near + 1;
        m_points[static_cast<size_t>(near)].state = ctrl ? SWayPoint::kMarked : SWayPoint::kDragged;
        return;
    }
    SWayPoint& selected = m_points[static_cast<size_t>(m_selection - 1)];
    // The selected point is skipped, so dropping a dragged point onto another point links the two.
    const int target = FindNear(m_cursorPoint, m_selection - 1);
    // Both lists are checked because ToGraph links both ways; a link already kept on either end is
    // not added again.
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

// Example with four points and point 2 selected: every link to 2 is taken out, point 2 is erased,
// and links 3 and 4 become 2 and 3, so the numbers stay in step with the shortened list.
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
    // The places' doors keep to their points: those above the removed one move down; the place
    // whose door it was has none now and takes one again with the door key and a click.
    const int index = removed - 1;
    for (CPlace* place : g_Places) {
        if (!place) continue;
        int& door = place->m_wayPointIndex;
        if (door == index) {
            qelcore::LogWarning(qelcore::FormatWide(L"Way point %i was a door; its place has none now.", index));
            door = -1;
        } else if (door > index) {
            --door;
        }
    }
    m_selection = 0;
}
