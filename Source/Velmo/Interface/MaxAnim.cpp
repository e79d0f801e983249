// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaxAnim.h"

#include <cstring>

#include "AnimFile.h"
#include "XafReader.h"
#include "qelcore/Log.h"
#include "qelcore/VertexBuffer.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace {
constexpr unsigned kKeyPaths = qelfile::PATH_ANIMATIONS | qelfile::PATH_XML;

// Rest positions of a model's first sub-mesh (stride 24, positions first).
bool RestPositions(qelgame::CBaseGeometryObject* target, std::vector<qelmath::Vec3>& out)
{
    auto* model = dynamic_cast<qelgame::CBaseStaticObject*>(target);
    qelcore::CVertexBuffer* vb = model ? model->GetVertexBuffer(0) : nullptr;
    if (!vb) return false;
    const auto& bytes = vb->Data();
    out.resize(bytes.size() / 24);
    for (size_t i = 0; i < out.size(); ++i) std::memcpy(&out[i], bytes.data() + i * 24, sizeof(qelmath::Vec3));
    return true;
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
    delete m_model;
    m_model = nullptr;
    m_target = nullptr;
    m_data = SMaxAnimData();
    m_loadedBinary = false;
}

bool CMaxAnim::LoadModelPart(const std::wstring& file, const std::wstring& name, int flags)
{
    auto* model = new qelgame::CStaticObject3D(m_core);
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
    return CXafReader::Read(text, node, haveMesh ? &rest : nullptr, m_data);
}

int CMaxAnim::Load(const std::wstring& modelFile, const std::wstring& modelName, const std::wstring& keyFile,
                   const std::wstring& nodeName, int flags)
{
    Release();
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
    m_speed = qelxml::AttrFloat(anim, L"Speed", 0.0f);
    return LoadKeys(qelxml::AttrText(anim, L"FileAnim"), qelxml::AttrText(anim, L"NameAnim")) ? 1 : 0;
}

void CMaxAnim::SetTarget(qelgame::CBaseGeometryObject* target)
{
    m_target = target;
    if (target) target->SetRender2D(0);
}

int CMaxAnim::Load(int flags)
{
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
