// SPDX-License-Identifier: GPL-3.0-or-later
// The way editor's life: loading with a copy of the city's graph, drawing the
// links and points, the curtain hooks with their music, and saving.
#include "CityWayEditor.h"

#include <cmath>

#include "MessageBoxQueue.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

namespace {

qelgame::CStaticObject3D* LoadEditorModel(qelgame::CGameCore* core, const wchar_t* name) {
    auto* model = new qelgame::CStaticObject3D(core);
    if (model->LoadModel(L"minigame_ogorod.QELM", name, 11, 0) > 0) return model;
    delete model;
    return nullptr;
}

qelgame::CGameSoundSystem* Sound() { return g_pGameCore ? g_pGameCore->GetSound() : nullptr; }

} // namespace

ICurtainTarget* CCityWayEditor::s_menuScreen = nullptr;

CCityWayEditor::CCityWayEditor(qelgame::CGameCore* core) : qelgame::CGUIForm(core) {}

CCityWayEditor::~CCityWayEditor() { CCityWayEditor::Release(0); }

void CCityWayEditor::Release(int flags) {
    m_points.clear();
    delete m_pMarker;
    delete m_pBar;
    m_pMarker = m_pBar = nullptr;
    m_pBSave = m_pBClear = m_pBClose = nullptr;
    CGUIForm::Release(flags);
}

void CCityWayEditor::LoadForm(const CWayGraph& graph, const std::vector<int>& doors) {
    Release(0);
    if (CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0)
        qelcore::LogError(qelcore::FormatWide(L"Load %s.", kLayoutFile));
    struct SPlacedButton { qelgame::CGUIBaseObject** slot; const wchar_t* name; float z; };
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
        for (int j = i + 1; j < graph.Count(); ++j)
            if (graph.Distance(i, j) < CWayGraph::kNoLink) point.links.push_back(j + 1);
        m_points.push_back(std::move(point));
    }
    m_doors = doors;
    m_selection = 0;
    m_closed = 1;
}

void CCityWayEditor::RenderWays() {
    if (m_pBar) {
        for (const SWayPoint& point : m_points) {
            for (int link : point.links) {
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
        for (int link : m_points[i].links)
            if (link >= 1 && link <= static_cast<int>(m_points.size()) && link - 1 != static_cast<int>(i))
                graph.Link(static_cast<int>(i), link - 1);
    }
    return graph;
}

bool CCityWayEditor::Save(const std::wstring& path) {
    const std::string bytes = ToGraph().ToBytes(m_doors);
    if (!qelcore::WriteFileAtomic(qelcore::NormalizePath(path), bytes.data(), bytes.size())) {
        qelcore::LogError(qelcore::FormatWide(L"The city's ways could not be written to %s.", path.c_str()));
        ShowMessage(L"CityMapNotSaved");
        return false;
    }
    qelcore::InvalidatePathCache();
    return true;
}

void CCityWayEditor::ShowWithMenuMusic() {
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
        const bool oddLevel = g_pPersonage && g_pPersonage->Data().level % 2 == 1;
        sound->Play(oddLevel ? L"track_game01" : L"track_game02", 0.5f, 1);
    }
    CVelmo::HideBuildings();
}
