// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/BaseObject.h"
#include <algorithm>
#include <cmath>

namespace qelgame {

CBaseObject::CBaseObject(CGameCore* core) : m_core(core) {}
CBaseObject::~CBaseObject() = default;

// The default reads nothing and returns 0, which is not the < 0 failure value.
int CBaseObject::LoadProperty(TiXmlElement*, int, int) { return 0; }
int CBaseObject::Load(int) { return 1; }
int CBaseObject::Load(TiXmlElement* element, const std::wstring& name) {
    // The name is stored even when the load that follows fails.
    m_name = name;
    return Load(element);
}
// Forwards to the virtual LoadProperty with both extra arguments 0.
int CBaseObject::Load(TiXmlElement* element) { return LoadProperty(element, 0, 0); }
int CBaseObject::Render() { return 0; }
int CBaseObject::Update(float, CMouseCursor*) { return 0; }
void CBaseObject::Release(int) {}
// Any non-zero value is stored as 1.
void CBaseObject::SetVisible(int visible) { m_visible = visible ? 1 : 0; }
int CBaseObject::GetVisible() const { return m_visible; }
const std::wstring& CBaseObject::GetName() const { return m_name; }
void CBaseObject::SetName(const std::wstring& name) { m_name = name; }
int CBaseObject::UnLoad(int) { return 1; }
void CBaseObject::LoadTransformForMesh() {}
void CBaseObject::SetAlpha(float alpha) { m_alpha = alpha; }
float CBaseObject::GetAlpha() const { return m_alpha; }
void CBaseObject::Stop(int) {}
int CBaseObject::OnEvent(int, void*) { return 0; }

float DrawAlpha(float alpha) {
    // std::clamp would pass a NaN through unchanged, so it is mapped to 0 first. Example: 1.5
    // gives 1 and -0.2 gives 0.
    if (std::isnan(alpha)) return 0.0f;
    return std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace qelgame
