// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bar.h"

#include <cwctype>

#include "Effect/ParticleEffect.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

using qelmath::Vec3;

Embervane::CParticleEffect* g_barFullEffect = nullptr;

namespace {

template <class T>
void Destroy(T*& p)
{
    delete p;
    p = nullptr;
}

void LogNotLoaded(const std::wstring& what, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(L"%s don't loaded.", what.c_str());
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

} // namespace

CBar::CBar(qelgame::CGameCore* core) : m_core(core) {}

CBar::~CBar() { CBar::Release(); }

void CBar::Release()
{
    Destroy(m_full);
    Destroy(m_background);
    Destroy(m_fill);
    Destroy(m_icon);
    Destroy(m_pruning);
    Destroy(m_hintTrigger);
    Destroy(m_increase);
    Destroy(m_decrease);
    m_increaseRunning = 0;
    m_decreaseRunning = 0;
}

void CBar::SetScaleX(float s)
{
    for (auto* part : {m_background, m_fill, m_icon})
        if (part) part->SetScaleX(s);
}

void CBar::SetScaleY(float s)
{
    for (auto* part : {m_background, m_fill, m_icon})
        if (part) part->SetScaleZ(s);   // the screen's vertical axis
}

void CBar::LoadAndReset(TiXmlElement* description)
{
    LoadFromXml(description);
    m_maximum = m_fileMaximum;
    m_hovered = 0;
}

void CBar::LoadFromFile(const std::wstring& path)
{
    Release();
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) LogNotLoaded(path);
    else
        LoadFromXml(doc.Root());
    m_maximum = m_fileMaximum;
    m_hovered = 0;
    if (m_hintTrigger) SetHintOffset(m_hintTrigger->GetPosition3D().x, m_hintTrigger->GetPosition3D().z);
}

void CBar::ReadChildren(TiXmlElement* description)
{
    m_fileName.clear();
    if (!description || !qelxml::HasAttr(description, L"FileName")) return;
    m_fileName = qelxml::AttrText(description, L"FileName");
    if (m_fileName.empty()) {
        qelcore::InitError(L"String FileName is empty.");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    for (TiXmlElement* child = qelxml::FirstChildElementAny(description); child;
         child = qelxml::NextSiblingElementAny(child)) {
        std::wstring name = qelxml::ElementName(child);
        for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
        ReadChild(name, child);
    }
}

void CBar::LoadFromXml(TiXmlElement* description)
{
    ReadChildren(description);
    if (m_background) m_backgroundOffset = m_background->GetPosition3D();
    if (m_fill) m_fillOffset = m_fill->GetPosition3D();
    if (m_pruning) m_pruningOffset = m_pruning->GetPosition3D();
}

void CBar::LoadPart(qelgame::CStaticObject3D*& slot, TiXmlElement* child)
{
    if (!qelxml::HasAttr(child, L"ModelName")) return;
    const std::wstring name = qelxml::AttrText(child, L"ModelName");
    Destroy(slot);   // a repeated child replaces the part instead of leaking it
    slot = new qelgame::CStaticObject3D(m_core);
    if (slot->LoadModel(m_fileName + L".QELM", name, m_modelFlags, 0) <= 0) {
        Destroy(slot);
        LogNotLoaded(name);
    }
}

void CBar::LoadTrigger(qelgame::CTriangleObject3D*& slot, TiXmlElement* child)
{
    if (!qelxml::HasAttr(child, L"ModelName")) return;
    const std::wstring name = qelxml::AttrText(child, L"ModelName");
    Destroy(slot);
    slot = new qelgame::CTriangleObject3D(m_core);
    if (slot->LoadModel(m_fileName + L".QELT", name, 9, 0) < 0) {
        Destroy(slot);
        LogNotLoaded(name);
    }
}

bool CBar::ReadChild(const std::wstring& n, TiXmlElement* child)
{
    auto percents = [child](float& out) {
        if (qelxml::HasAttr(child, L"Percents")) out = qelxml::AttrFloat(child, L"Percents");
    };
    auto text = [child](const wchar_t* attr, std::wstring& out) {
        if (qelxml::HasAttr(child, attr)) out = qelxml::AttrText(child, attr);
    };
    if (n == L"BACKGROUND") LoadPart(m_background, child);
    else if (n == L"FILL") LoadPart(m_fill, child);
    else if (n == L"PRUNING") LoadPart(m_pruning, child);
    else if (n == L"ICON") LoadPart(m_icon, child);
    else if (n == L"MAXPROGRESS") percents(m_fileMaximum);
    else if (n == L"PROGRESS") percents(m_value);
    else if (n == L"HINTT") LoadTrigger(m_hintTrigger, child);
    else if (n == L"HINTSTRKEY") {
        if (qelxml::HasAttr(child, L"GroupName") && qelxml::HasAttr(child, L"KeyName") && m_core &&
            m_core->GetTextManager()) {
            m_hintText = m_core->GetTextManager()->GetText(qelxml::AttrText(child, L"GroupName"),
                                                           qelxml::AttrText(child, L"KeyName"));
            m_hasHintText = true;
        }
    } else if (n == L"INCREASEEFFECTPATH") text(L"Path", m_increaseFolder);
    else if (n == L"DECREASEEFFECTPATH") text(L"Path", m_decreaseFolder);
    else if (n == L"SOUNDONSETSMOOTHUP") text(L"Name", m_soundUp);
    else if (n == L"SOUNDONSETSMOOTHDOWN") text(L"Name", m_soundDown);
    else return false;
    return true;
}

void CBar::SetPosition(float x, float y, float z)
{
    const Vec3 p(x, y, z);
    if (m_background) m_background->SetPosition3D(m_backgroundOffset + p);
    if (m_fill) m_fill->SetPosition3D(m_fillOffset + p);
    if (m_pruning) m_pruning->SetPosition3D(m_pruningOffset + p);
}

void CBar::SetPositionY(float y)
{
    if (m_background) m_background->SetPositionY3D(m_backgroundOffset.y + y);
    if (m_fill) m_fill->SetPositionY3D(m_fillOffset.y + y);
    if (m_pruning) m_pruning->SetPositionY3D(m_pruningOffset.y + y);
}

Vec3 CBar::GetPosition() const
{
    return m_background ? m_background->GetPosition3D() - m_backgroundOffset : Vec3();
}

Vec3 CBar::GetIconPosition() const { return m_hintTrigger ? m_hintTrigger->GetPosition3D() : Vec3(); }

void CBar::SetAlpha(float a)
{
    if (m_background) m_background->SetAlpha(a);
    if (m_fill) m_fill->SetAlpha(a);
}

void CBar::LoadEffects()
{
    auto load = [this](Embervane::CParticleEffect*& effect, const std::wstring& folder) {
        if (effect) return;
        effect = new Embervane::CParticleEffect(m_core);
        if (effect->LoadEffect(folder, 0, 11) == 0) {
            Destroy(effect);
            qelcore::InitError(L"Load ParticleEffect from %s", folder.c_str());
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
            return;
        }
        effect->Stop(2);
    };
    load(m_increase, m_increaseFolder);
    m_increaseRunning = 0;
    load(m_decrease, m_decreaseFolder);
    m_decreaseRunning = 0;
}

void CBar::ReleaseEffects()
{
    Destroy(m_increase);
    Destroy(m_decrease);
}

void CBar::StopEffects()
{
    if (m_increase) m_increase->Stop(2);
    if (m_decrease) m_decrease->Stop(2);
    m_increaseRunning = 0;
    m_decreaseRunning = 0;
}
