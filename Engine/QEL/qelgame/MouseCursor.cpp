// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/MouseCursor.h"
#include <atomic>
#include <cmath>
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelDraw.h"

namespace qelgame {

namespace {
// Starts at 1 and grows by one each cursor Update, so GetInputFrame tells one input frame from the
// next.
std::atomic<unsigned> g_inputFrame{1};
constexpr float kCursorDepth = 900.0f;   // above every interface layer
}

unsigned CMouseCursor::GetInputFrame() { return g_inputFrame.load(); }

CMouseCursor::CMouseCursor(CGameCore* core) : CBaseGeometryObject(core, nullptr) {
    // Height 200 is the same y that SetPosition keeps.
    m_position = {0, 200, 0};
}

CMouseCursor::~CMouseCursor() = default;

int CMouseCursor::Load(const std::wstring& file) {
    m_cursors.clear();
    qelxml::CXmlDocument doc;
    std::wstring path = file;
    // The file system's XML path wins; without a file system or a match the name is loaded as
    // given.
    if (m_core && m_core->GetFileSystem()) {
        auto p = m_core->GetFileSystem()->Resolve(file, qelfile::PATH_XML);
        if (!p.empty()) path = qelcore::ToWide(p);
    }
    if (!doc.Load(path) || !doc.Root()) {
        qelcore::LogError(qelcore::FormatWide(L"Load cursors %s", file.c_str()));
        return -1;
    }
    for (TiXmlElement* e = qelxml::IterateChildrenElementUpper(doc.Root(), L"Cursor", nullptr); e;
         e = qelxml::IterateChildrenElementUpper(doc.Root(), L"Cursor", e)) {
        SCursorInfo c;
        c.name = qelxml::AttrText(e, L"Name");
        c.texture = qelxml::AttrText(e, L"Texture");
        c.width = qelxml::AttrFloat(e, L"Width", 32);
        c.height = qelxml::AttrFloat(e, L"Height", 32);
        c.hotX = qelxml::AttrFloat(e, L"HotX", 0);
        c.hotY = qelxml::AttrFloat(e, L"HotY", 0);
        // Defaults: 32 by 32, hot spot 0,0, frames of 0.1 s; Frames below 1 becomes 1.
        c.frames = std::max(1, qelxml::AttrInt(e, L"Frames", 1));
        c.frameTime = qelxml::AttrFloat(e, L"FrameTime", 0.1f);
        // One bad entry drops every cursor read so far and fails the whole load.
        if (c.name.empty() || c.texture.empty() || !(c.width > 0 && c.height > 0)) {
            qelcore::LogError(qelcore::FormatWide(L"Bad cursor entry in %s", file.c_str()));
            m_cursors.clear();
            return -1;
        }
        m_cursors.push_back(c);
    }
    // A file without Cursor entries also gives -1; otherwise the result is the cursor count.
    if (m_cursors.empty()) return -1;
    return static_cast<int>(m_cursors.size());
}

const SCursorInfo* CMouseCursor::FindCursor(const std::wstring& name) const {
    for (const auto& c : m_cursors)
        if (c.name == name) return &c;
    return nullptr;
}

int CMouseCursor::SetCursor(const std::wstring& name, int) {
    // Setting the current cursor again keeps its mesh and animation time; an unknown name returns
    // -1 and keeps the current one.
    if (name == m_current && m_mesh) return 0;
    if (!FindCursor(name)) return -1;
    m_current = name;
    m_time = 0;
    BuildMesh();
    return 0;
}

void CMouseCursor::BuildMesh() {
    const SCursorInfo* c = FindCursor(m_current);
    // The old mesh goes first, so a name with no entry leaves no mesh and Render draws nothing.
    m_mesh.reset();
    if (!c) return;
    SModelObject o;
    o.name = c->name;
    o.texture = c->texture;
    // Quad with the hot spot at the origin, one frame wide in UV.
    float x0 = -c->hotX, x1 = c->width - c->hotX, z1 = c->hotY, z0 = c->hotY - c->height;
    // The quad shows one frame's strip of a texture holding the frames side by side; Render shifts
    // u to the current frame.
    float du = 1.0f / static_cast<float>(c->frames);
    SModelVertex tl{x0, 0, z1, 0xFFFFFFFFu, 0, 0}, tr{x1, 0, z1, 0xFFFFFFFFu, du, 0};
    SModelVertex bl{x0, 0, z0, 0xFFFFFFFFu, 0, 1}, br{x1, 0, z0, 0xFFFFFFFFu, du, 1};
    o.vertices = {tl, tr, bl, bl, tr, br};
    m_mesh = std::make_unique<CModelMesh>(m_core ? m_core->GetRender() : nullptr, o);
    m_mesh->LoadTexture();
}

void CMouseCursor::SetPosition(float px, float py, int) {
    m_pixel = {px, py};
    // Pixels to interface space with y flipped: pixel 512,384 lands on x 0, z 0, and pixel 0,0 on
    // x -512, z 384.
    m_position = {px - 512.0f, 200.0f, 384.0f - py};
    Invalidate();
}

void CMouseCursor::UpdatePosition() {
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (input) SetPosition(static_cast<float>(input->GetMouseX()), static_cast<float>(input->GetMouseY()), 1);
}

int CMouseCursor::Update(float dt, CMouseCursor*) {
    g_inputFrame.fetch_add(1);
    UpdatePosition();
    if (std::isfinite(dt) && dt > 0) m_time += dt;
    return 0;
}

int CMouseCursor::IsWindow() const {
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    // Without an input system the mouse counts as inside the window.
    return input ? (input->IsMouseInWindow() ? 1 : 0) : 1;
}

int CMouseCursor::Render() {
    if (!IsSelfDrawn() || !m_mesh || !m_core || !m_core->GetRender()) return 0;
    const SCursorInfo* c = FindCursor(m_current);
    SDrawRequest r;
    r.vertices = m_mesh->Object().vertices.data();
    r.count = m_mesh->GetNumVertices();
    r.texture = m_mesh->GetTexture();
    // The cursor's own y is replaced by kCursorDepth.
    r.world = qelmath::Mat4::Translation(m_position.x, kCursorDepth, m_position.z);
    // Whole frameTime steps modulo frames: 0.55 s at 0.1 s over 4 frames gives 5 % 4 = 1, a u
    // offset of 0.25.
    int frame = c && c->frames > 1 && c->frameTime > 0
                    ? static_cast<int>(m_time / c->frameTime) % c->frames : 0;
    // Frame 0 leaves the UV transform at identity, so no UV arithmetic runs.
    if (frame) r.uvTransform.m[2][0] = static_cast<float>(frame) / static_cast<float>(c->frames);
    r.alpha = DrawAlpha(m_alpha);
    return DrawModel(m_core->GetRender(), r);
}

void CMouseCursor::SetWindowsCursor(int on) {
    m_windowsCursor = on;
    // The flag is always stored; the system cursor changes only on the Real backend.
    if (m_core && m_core->GetBackend() == EBackend::Real) qelcore::ShowCursor(on != 0);
}

} // namespace qelgame
