// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaxAnim.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AnimFile.h"
#include "XafReader.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/VertexBuffer.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Key files are searched in both the animation and the XML paths.
constexpr unsigned kKeyPaths = qelfile::PATH_ANIMATIONS | qelfile::PATH_XML;

// Rest positions of a model's first sub-mesh (stride 24, positions first).
bool RestPositions(qelgame::CBaseGeometryObject* target, std::vector<qelmath::Vec3>& out)
{
    // Only static objects have a vertex buffer to read. The first 12 bytes of each 24-byte vertex
    // are taken as its position, and any bytes left over after the last whole vertex are ignored.
    auto* model = dynamic_cast<qelgame::CBaseStaticObject*>(target);
    qelcore::CVertexBuffer* vb = model ? model->GetVertexBuffer(0) : nullptr;
    if (!vb) return false;
    const auto& bytes = vb->Data();
    out.resize(bytes.size() / 24);
    for (size_t i = 0; i < out.size(); ++i) std::memcpy(&out[i], bytes.data() + i * 24, sizeof(qelmath::Vec3));
    return true;
}

qelmath::Vec3 Mix(const qelmath::Vec3& a, const qelmath::Vec3& b, float f)
{
    // f 0 gives a, and f 1 gives b.
    return a * (1.0f - f) + b * f;
}
} // namespace

CMaxAnim::CMaxAnim(qelgame::CGameCore* core) : qelgame::CBaseGeometryObject(core) {}

CMaxAnim::~CMaxAnim()
{
    CMaxAnim::Release();
}

void CMaxAnim::Release(int flags)
{
    (void)flags;
    // Only the model loaded here is owned and deleted. A target given through SetTarget is only
    // forgotten.
    delete m_model;
    m_model = nullptr;
    m_target = nullptr;
    m_data = SMaxAnimData();
    m_loadedBinary = false;
}

bool CMaxAnim::LoadModelPart(const std::wstring& file, const std::wstring& name, int flags)
{
    auto* model = new qelgame::CStaticObject3D(m_core);
    // The given flags are always combined with 9. On failure the model is deleted and m_model and
    // m_target keep their previous values.
    if (model->LoadModel(file, name, flags | 9, 0) <= 0) {
        delete model;
        return false;
    }
    model->SetRender2D(0);
    // The owned model hangs under this object: placing the animation places the model.
    model->SetParent(this);
    m_model = model;
    m_target = model;
    return true;
}

bool CMaxAnim::LoadKeys(const std::wstring& keyFile, const std::wstring& node)
{
    qelfile::CFileSystem* fs = m_core ? m_core->GetFileSystem() : nullptr;
    if (!fs) return false;
    const std::wstring binary = CAnimFile::BinaryName(keyFile, node);
    // The key file is optional and the data ships none: the load's listings
    // answer for it without a look at the disk.
    if (fs->MayExist(binary, kKeyPaths)) {
        std::string bytes;
        if (fs->ReadAll(binary, kKeyPaths, bytes) && CAnimFile::Parse(bytes, m_data)) {
            m_loadedBinary = true;
            return true;
        }
        // A short or inconsistent key file would leave frames undefined: the XML serves instead.
        qelcore::LogWarning(L"Key file refused: " + binary);
    }
    std::string text;
    if (!fs->ReadAll(keyFile, kKeyPaths, text)) return false;
    std::vector<qelmath::Vec3> rest;
    const bool haveMesh = RestPositions(m_target, rest);
    // The XML reader gets the target mesh's rest positions when there is a static mesh, else null.
    return CXafReader::Read(text, node, haveMesh ? &rest : nullptr, m_data);
}

int CMaxAnim::Load(const std::wstring& modelFile, const std::wstring& modelName, const std::wstring& keyFile,
                   const std::wstring& nodeName, int flags)
{
    Release();
    // A failed model load is not reported: the result depends only on the keys.
    LoadModelPart(modelFile, modelName, flags);
    // Figures loaded this way must move: a zero speed would freeze them.
    m_speed = 1.0f;
    return LoadKeys(keyFile, nodeName) ? 1 : 0;
}

int CMaxAnim::LoadFromXml(TiXmlElement* element)
{
    Release();
    if (!element) return 0;
    const std::wstring file = qelxml::AttrText(element, L"FileModel");
    const std::wstring name = qelxml::AttrText(element, L"NameModel");
    if (!file.empty()) LoadModelPart(file, name, 9);
    const TiXmlElement* anim = qelxml::FirstChildElementUpper(element, L"Anim");
    if (!anim) return 0;
    // Speed defaults to 0 here, and Update multiplies dt by it, so an Anim without Speed keeps its
    // time standing still.
    m_speed = qelxml::AttrFloat(anim, L"Speed", 0.0f);
    return LoadKeys(qelxml::AttrText(anim, L"FileAnim"), qelxml::AttrText(anim, L"NameAnim")) ? 1 : 0;
}

void CMaxAnim::SetTarget(qelgame::CBaseGeometryObject* target)
{
    // The target is not owned, and Release does not delete it.
    m_target = target;
    if (target) target->SetRender2D(0);
}

int CMaxAnim::Load(int flags)
{
    // Loading and unloading pass to the target; with no target both report 1.
    return m_target ? m_target->Load(flags) : 1;
}

int CMaxAnim::UnLoad(int flags)
{
    return m_target ? m_target->UnLoad(flags) : 1;
}

void CMaxAnim::LoadTransformForMesh()
{
    qelgame::CBaseGeometryObject::LoadTransformForMesh();
    if (m_target) m_target->LoadTransformForMesh();
}

void CMaxAnim::UpdateTempMatrix()
{
    qelgame::CBaseGeometryObject::UpdateTempMatrix();
    // A target hung under this object reads this matrix by itself (and asking it here would recurse).
    if (m_target && m_target->GetParent() != this) m_target->UpdateTempMatrix();
}

qelmath::Vec3 CMaxAnim::GetPosition3D() const
{
    return m_target ? m_target->GetPosition3D() : m_position;
}

// Playing the frames: time, blending, the target's placement and vertices.
void CMaxAnim::Play(int mode)
{
    m_time = 0.0f;
    m_mode = mode;
    // Update with dt 0 applies the first frame at once, unless mode is stopped or finished.
    Update(0.0f, nullptr);
}

void CMaxAnim::ApplyPlacement(const SMaxAnimFrameRecord& r)
{
    if (!m_target) return;
    SMaxAnimFrame f;
    f.rec = r;
    m_target->SetPosition3D(f.Position());
    m_target->SetDirection3D(f.Direction());
    m_target->SetUp3D(f.Up());
    m_target->SetScale(f.Scale());
    m_target->SetAlpha(m_alphaFactor * r.alpha);
}

void CMaxAnim::StopAtLastKey()
{
    m_time = 0.0f;
    // Update returns early for kStopped, so the last key is applied directly below, along with its
    // texture offset.
    m_mode = kStopped;
    Update(0.0f, nullptr);
    if (m_data.frames.empty()) return;
    const SMaxAnimFrame& last = m_data.frames.back();
    m_curU = last.rec.u;
    m_curV = last.rec.v;
    ApplyPlacement(last.rec);
}

int CMaxAnim::Update(float dt, qelgame::CMouseCursor* cursor)
{
    (void)cursor;
    // Speed scales the time step; stopped and finished animations do not advance.
    dt *= m_speed;
    if (m_mode == kStopped || m_mode == kFinished) return 0;
    m_time += dt;
    const float length = m_data.length;
    if (m_time > length) {
        // A once-played animation ends finished with time 0, and Render then draws nothing.
        if (m_mode == kOnce) {
            m_mode = kFinished;
            m_time = 0.0f;
            return 0;
        }
        if (m_mode == kOnceAndHold) {
            StopAtLastKey();
            return 0;
        }
        // Other modes loop. With length 2, time 2.5 becomes 0.5, and a zero length holds at 0.
        m_time = length > 0.0f ? std::fmod(m_time, length) : 0.0f;
    }
    ApplyFrame();
    return 0;
}

void CMaxAnim::ApplyFrame()
{
    const int n = m_data.FrameCount();
    if (n == 0) return;
    const float rate = static_cast<float>(m_data.frameRate);
    // Clamped as a float: a huge rate or time from a file must not overflow the cast.
    const int i = static_cast<int>(std::clamp(rate * m_time - 0.001f, 0.0f, static_cast<float>(n - 1)));
    const float f = std::clamp((m_time - static_cast<float>(i) / rate) * rate, 0.0f, 1.0f);
    // The last frame has no successor: it blends with itself.
    const SMaxAnimFrame& a = m_data.frames[static_cast<size_t>(i)];
    const SMaxAnimFrame& b = m_data.frames[static_cast<size_t>(std::min(i + 1, n - 1))];
    const float g = 1.0f - f;
    SMaxAnimFrameRecord r{};
    for (int k = 0; k < 3; ++k) {
        r.position[k] = g * a.rec.position[k] + f * b.rec.position[k];
        r.direction[k] = g * a.rec.direction[k] + f * b.rec.direction[k];
        r.up[k] = g * a.rec.up[k] + f * b.rec.up[k];
        r.scale[k] = g * a.rec.scale[k] + f * b.rec.scale[k];
    }
    r.alpha = g * a.rec.alpha + f * b.rec.alpha;
    r.u = m_curU = g * a.rec.u + f * b.rec.u;
    r.v = m_curV = g * a.rec.v + f * b.rec.v;
    ApplyPlacement(r);
    // Vertex keys are written only when the frame carries vertices; otherwise only the placement
    // moves.
    if (!a.vertices.empty()) WriteVertices(a, b, f);
}

void CMaxAnim::WriteVertices(const SMaxAnimFrame& a, const SMaxAnimFrame& b, float f)
{
    auto* model = dynamic_cast<qelgame::CBaseStaticObject*>(m_target);
    qelcore::CVertexBuffer* vb = model ? model->GetVertexBuffer(0) : nullptr;
    if (!vb) return;
    // Never more positions than the mesh holds, whatever the key data announce.
    const size_t count = std::min({a.vertices.size(), vb->GetSize() / 24,
                                   static_cast<size_t>(std::max(model->GetNumVertices(), 0))});
    auto* bytes = static_cast<uint8_t*>(vb->Lock());
    if (!bytes) return;
    for (size_t k = 0; k < count; ++k) {
        // Where b has fewer positions than a, a's position is written unblended.
        const qelmath::Vec3 p = k < b.vertices.size() ? Mix(a.vertices[k], b.vertices[k], f) : a.vertices[k];
        std::memcpy(bytes + k * 24, &p, sizeof p);
    }
    vb->Unlock();
}

int CMaxAnim::Render()
{
    if (m_mode == kFinished || !m_target) return 0;
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    // Only keys that animate the texture shift it. The offset goes into the third row of the
    // texture transform, and the transform and stage state are restored after the draw so that
    // later objects are not shifted.
    const bool shift = m_data.textureAnimated && render;
    if (shift) {
        qelmath::Mat4 m;
        m.m[2][0] = m_curU;
        m.m[2][1] = m_curV;
        render->SetTransform(qelcore::TS_TEXTURE0, m);
        render->SetTextureStageState(0, 24, 2);
    }
    m_target->Render();
    if (shift) {
        render->SetTransform(qelcore::TS_TEXTURE0, qelmath::Mat4());
        render->SetTextureStageState(0, 24, 0);
    }
    return 0;
}
