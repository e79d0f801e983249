// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse cursor: its place in interface space (from the input's interface
// pixels), the drawn cursor picture chosen by name from the cursor list, and
// the input frame counter controls use to tell this frame's events from stale ones.
#include <memory>
#include <string>
#include <vector>
#include "qelgame/BaseGeometryObject.h"
#include "qelgame/ModelMesh.h"

namespace qelgame {

struct SCursorInfo {
    std::wstring name;
    std::wstring texture;
    float width = 32, height = 32;    // interface pixels
    float hotX = 0, hotY = 0;         // hot spot from the top-left corner
    int frames = 1;                   // a horizontal strip of frames
    float frameTime = 0.1f;
};

class CMouseCursor : public CBaseGeometryObject {
public:
    explicit CMouseCursor(CGameCore* core);
    ~CMouseCursor() override;

    // The cursor list (Data\Cursors\Cursors.xml). Number of cursors, < 0 on failure.
    int Load(const std::wstring& file);
    using CBaseGeometryObject::Load;
    // Selects a cursor by name; < 0 when the list has none of that name.
    int SetCursor(const std::wstring& name, int flag = 0);
    const std::wstring& GetCursorName() const { return m_current; }
    const SCursorInfo* FindCursor(const std::wstring& name) const;

    // Interface pixels (origin top-left).
    void SetPosition(float px, float py, int flag = 1);
    void SetPosition(const qelmath::Vec2& p, int flag = 1) { SetPosition(p.x, p.y, flag); }
    qelmath::Vec2 GetPosition2DPixels() const { return m_pixel; }
    // Non-zero: the system cursor is shown and ours is not drawn.
    void SetWindowsCursor(int on);
    int GetWindowsCursor() const { return m_windowsCursor; }
    // 1 when the game must draw the cursor itself.
    int IsSelfDrawn() const { return GetVisible() && !m_windowsCursor && !m_current.empty(); }

    // Reads the input's cursor position.
    void UpdatePosition();
    // Once a frame: position, animation, and a new input frame.
    int Update(float dt, CMouseCursor* unused = nullptr) override;
    int Render() override;

    // 0 when the cursor has left the window.
    int IsWindow() const;

    // Counts cursor updates: a control's event word is valid only during the
    // input frame in which its Update ran.
    static unsigned GetInputFrame();

private:
    void BuildMesh();

    std::vector<SCursorInfo> m_cursors;
    std::wstring m_current;
    std::unique_ptr<CModelMesh> m_mesh;
    qelmath::Vec2 m_pixel{512, 384};
    int m_windowsCursor = 0;
    float m_time = 0;
};

} // namespace qelgame
