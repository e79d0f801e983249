// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimpleFrameAnim.h"

#include <cmath>

#include "SharedTextures.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

using qelmath::Vec3;

CSimpleFrameAnim::CSimpleFrameAnim(qelgame::CGameCore* core) : qelgame::CBaseGeometryObject(core) {}

CSimpleFrameAnim::~CSimpleFrameAnim() { Clear(); }

// Deletes the owned frame and hit models; m_baseScales is emptied too, because it must stay
// index-aligned with m_frames. Mode, phase and speed are left as they are.
void CSimpleFrameAnim::Clear()
{
    for (auto* f : m_frames) delete f;
    for (auto* h : m_hits) delete h;
    m_frames.clear();
    m_hits.clear();
    m_baseScales.clear();
    m_frameIndex = 0;
}

bool CSimpleFrameAnim::LoadFromXml(const std::wstring& path)
{
    // Clearing first means a failed load leaves no frames, so CurrentFrame returns null and Render
    // draws nothing.
    Clear();
    qelxml::CXmlDocument doc;
    TiXmlElement* root = doc.Load(path) ? doc.Root() : nullptr;
    if (!root || qelxml::ElementName(root) != L"Animation") {
        qelcore::InitError(L"Load %s", path.c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        m_rising = 1;
        return false;
    }
    if (TiXmlElement* frames = qelxml::FirstChildElementExact(root, L"Frames")) {
        const std::wstring file = qelxml::AttrText(frames, L"FileName");
        const bool smooth = qelxml::HasAttrExact(frames, L"Smooth");
        for (TiXmlElement* e = qelxml::FirstChildElementAny(frames); e; e = qelxml::NextSiblingElementAny(e)) {
            // Elements without ModelName are skipped, and a frame whose load returns 0 or less is
            // dropped, so frame indices count only the frames that loaded.
            if (!qelxml::HasAttrExact(e, L"ModelName")) continue;
            auto* model = new qelgame::CStaticObject3D(m_core);
            if (model->LoadModel(file, qelxml::AttrText(e, L"ModelName"), 9, 0) <= 0) {
                delete model;
                continue;
            }
            const bool flip = qelxml::HasAttrExact(e, L"FlipX");
            if (flip) model->SetScaleX(-1.0f);
            if (smooth) model->SetRender2D(0);
            m_frames.push_back(model);
            // One base scale is pushed with each frame, keeping both vectors the same length; x is
            // -1 for a FlipX frame so ScaleFrames and facing keep the mirror.
            m_baseScales.emplace_back(flip ? -1.0f : 1.0f, 1.0f, 1.0f);
        }
    }
    if (TiXmlElement* hits = qelxml::FirstChildElementExact(root, L"hitFrames")) {
        const std::wstring file = qelxml::AttrText(hits, L"FileName");
        for (TiXmlElement* e = qelxml::FirstChildElementAny(hits); e; e = qelxml::NextSiblingElementAny(e)) {
            if (!qelxml::HasAttrExact(e, L"ModelName")) continue;
            auto* hit = new qelgame::CTriangleObject3D(m_core);
            // Hit models fail only on a negative result, so a result of 0 is kept, unlike frames;
            // the two lists can differ in length and position.
            if (hit->LoadModel(file, qelxml::AttrText(e, L"ModelName"), 9, 0) < 0) {
                delete hit;
                continue;
            }
            if (qelxml::HasAttrExact(e, L"FlipX")) hit->SetScaleX(-1.0f);
            m_hits.push_back(hit);
        }
    }
    m_rising = 1;
    return true;
}

qelgame::CStaticObject3D* CSimpleFrameAnim::CurrentFrame() const
{
    if (m_frameIndex < 0 || m_frameIndex >= FrameCount()) return nullptr;
    return m_frames[static_cast<size_t>(m_frameIndex)];
}

// Multiplies each frame's base scale, so a mirror survives: a FlipX frame with fx 2 gets x scale
// -2. The y scale is never touched.
void CSimpleFrameAnim::ScaleFrames(float fx, float fz)
{
    for (size_t i = 0; i < m_frames.size(); ++i) {
        m_frames[i]->SetScaleX(m_baseScales[i].x * fx);
        m_frames[i]->SetScaleZ(m_baseScales[i].z * fz);
    }
}

int CSimpleFrameAnim::HitTest(const Vec3& point) const
{
    // The hit model shares the frame's index; with fewer hit models than frames, the later frames
    // never report a hit.
    if (m_frameIndex < 0 || m_frameIndex >= HitModelCount()) return 0;
    const qelgame::CTriangleObject3D* hit = m_hits[static_cast<size_t>(m_frameIndex)];
    return hit && hit->PickOrthoPointY(point) ? 1 : 0;
}

void CSimpleFrameAnim::SetFrameTexture(const std::wstring& name)
{
    qelgame::CStaticObject3D* frame = CurrentFrame();
    auto it = g_sharedTextures.find(name);
    // Does nothing when there is no current frame or the name was never loaded into the shared
    // table.
    if (!frame || it == g_sharedTextures.end()) return;
    frame->SetTexture(it->second);
}

int CSimpleFrameAnim::Update(float dt, qelgame::CMouseCursor* /*cursor*/)
{
    // In kStopped the phase does not advance and is only clamped below. In a loop, phase 0.95 with
    // speed 0.66 and dt 0.1 reaches 1.016 and restarts at 0.
    if (m_mode == kLoop) {
        m_phase += m_speed * dt;
        if (m_phase > 1.0f) m_phase = 0.0f;   // the overshoot is dropped
    } else if (m_mode == kBackAndForth) {
        // Back and forth reflects off the ends: 0.98 plus 0.066 gives 1.046, folded to 0.954 and
        // falling; below 0 it folds up and rises again.
        m_phase += m_rising ? m_speed * dt : -m_speed * dt;
        if (m_phase > 1.0f) {
            m_phase = 2.0f - m_phase;
            m_rising = 0;
        } else if (m_phase < 0.0f) {
            m_phase = -m_phase;
            m_rising = 1;
        }
    }
    if (m_phase < 0.0f) m_phase = 0.0f;
    if (m_phase > 1.0f) m_phase = 1.0f;
    // Without frames the index stays 0 and nothing reads a frame.
    m_frameIndex = m_frames.empty() ? 0 : static_cast<int>(std::floor(m_phase * (FrameCount() - 1) + 0.5f));

    // Movement is measured in the x-z plane between updates; moves of 0.01 or less leave the
    // facing alone. Any move with no positive x, including a pure z move, faces -1.
    if (m_faceMovement) {
        const Vec3 p = GetPosition3D();
        m_current = Vec3(p.x, 0.0f, p.z);
        const Vec3 moved = m_current - m_previous;
        const float dist = moved.Length();
        if (dist > 0.01f) {
            const float sign = moved.x / dist <= 0.0f ? -1.0f : 1.0f;
            // Overwrites every base x scale with plus or minus 1, so a FlipX from the file and any
            // earlier ScaleFrames factor are lost; ScaleFrames(1, 1) then resets z to base as
            // well.
            for (Vec3& s : m_baseScales) s.x = sign;
            ScaleFrames(1.0f, 1.0f);
        }
        m_previous = m_current;
    }
    return 0;
}

int CSimpleFrameAnim::Render()
{
    if (qelgame::CStaticObject3D* frame = CurrentFrame()) frame->Render();
    return 0;
}

int CSimpleFrameAnim::Load(int flags)
{
    for (auto* f : m_frames) f->Load(flags);
    return 0;
}

int CSimpleFrameAnim::UnLoad(int flags)
{
    for (auto* f : m_frames) f->UnLoad(flags);
    return 0;
}

// Sets the frames' scale directly without touching m_baseScales, so the next ScaleFrames or facing
// change replaces x and z again.
void CSimpleFrameAnim::SetScale(const Vec3& s)
{
    for (auto* f : m_frames) f->SetScale(s);
}

void CSimpleFrameAnim::SetPosition3D(const Vec3& p)
{
    // The base object keeps the position as well, which GetPosition3D falls back to when there is
    // no current frame; hit models follow so picking matches the drawn frame.
    qelgame::CBaseGeometryObject::SetPosition3D(p);
    for (auto* f : m_frames) f->SetPosition3D(p);
    for (auto* h : m_hits) h->SetPosition3D(p);
}

void CSimpleFrameAnim::SetPositionX3D(float x)
{
    qelgame::CBaseGeometryObject::SetPositionX3D(x);
    for (auto* f : m_frames) f->SetPositionX3D(x);
    for (auto* h : m_hits) h->SetPositionX3D(x);
}

void CSimpleFrameAnim::SetDirection3D(const Vec3& d)
{
    // Only frames turn; hit models keep their direction, as they do for up and alpha.
    for (auto* f : m_frames) f->SetDirection3D(d);
}

void CSimpleFrameAnim::SetUp3D(const Vec3& u)
{
    for (auto* f : m_frames) f->SetUp3D(u);
}

void CSimpleFrameAnim::SetAlpha(float alpha)
{
    for (auto* f : m_frames) f->SetAlpha(alpha);
}

Vec3 CSimpleFrameAnim::GetScale() const
{
    const qelgame::CStaticObject3D* frame = CurrentFrame();
    return frame ? frame->GetScale() : Vec3(1.0f, 1.0f, 1.0f);
}

Vec3 CSimpleFrameAnim::GetPosition3D() const
{
    const qelgame::CStaticObject3D* frame = CurrentFrame();
    return frame ? frame->GetPosition3D() : qelgame::CBaseGeometryObject::GetPosition3D();
}
