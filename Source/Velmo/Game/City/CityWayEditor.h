// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer's way editor over the live city map: way points are added
// with the right button, picked up, dropped and linked with the left one,
// marked with Ctrl and deleted with Delete; BSave writes the city's map file.
// It exists only with the cheat configuration.
#include <memory>
#include <string>
#include <vector>

#include "CurtainTarget.h"
#include "qelgame/GUIForm.h"
#include "qelmath/Vec.h"

namespace qelgame { class CStaticObject3D; class CGUIBaseObject; }
class CWayGraph;

class CCityWayEditor : public qelgame::CGUIForm, public ICurtainTarget {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Editor.xml";
    static constexpr float kPickRadius = 15.0f;
    static constexpr float kBarLength = 20.0f;   // the link bar model's length along +z

    struct SWayPoint {
        enum EState { kIdle = 0, kDragged = 1, kMarked = 2 };
        int state = kIdle;
        qelmath::Vec3 position;
        std::vector<int> links;   // 1-based numbers of the points linked from this one
    };

    explicit CCityWayEditor(qelgame::CGameCore* core);
    ~CCityWayEditor() override;

    // The editor as the game's load makes it over the map's graph: loaded, and hidden until the
    // curtain opens it.
    static std::unique_ptr<CCityWayEditor> MakeForMap(qelgame::CGameCore* core, const CWayGraph& graph);
    // Loads the layout and models and copies the graph.
    void LoadForm(const CWayGraph& graph);
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    void RenderWays();
    // Writes the edited graph with the doors the places hold now; false (logged and told) when it
    // could not be written.
    bool Save(const std::wstring& path);
    void Release(int flags = 0) override;

    // The curtain's way-editor slot.
    void ShowWithMenuMusic();
    void HideWithGameMusic();
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { ShowWithMenuMusic(); }
    void CurtainHide() override { HideWithGameMusic(); }
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
    void CurtainShowWithMenuMusic() override { ShowWithMenuMusic(); }
    void CurtainHideWithGameMusic() override { HideWithGameMusic(); }

    // The main menu, which BClose brings back behind the editor (set by the menu's owner).
    static ICurtainTarget* s_menuScreen;

    // The graph as the editor holds it, in the file's form.
    CWayGraph ToGraph() const;

    int m_closed = 1;
    int m_selection = 0;   // 1-based; 0 none
    qelmath::Vec3 m_cursorPoint;
    std::vector<SWayPoint> m_points;
    std::wstring m_saveFile = L"DataLoc\\Maps\\city.map";

private:
    void BindButtons();
    void LeftClick(bool ctrl);
    void DeleteSelection();
    int FindNear(const qelmath::Vec3& p, int skip) const;   // 0-based; -1 none

    qelgame::CGUIBaseObject *m_pBSave = nullptr, *m_pBClear = nullptr, *m_pBClose = nullptr;
    qelgame::CStaticObject3D *m_pMarker = nullptr, *m_pBar = nullptr;
};
