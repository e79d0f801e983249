// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A light of the scene. The interface draws unlit, so the light is kept as
// data for the code that reads it (type 3 = directional).
#include <string>
#include "qelmath/Vec.h"

namespace qelgame {

class CGameCore;

// A plain store of light settings. None of its setters act on anything beyond its own fields.
class CGameLight {
public:
    // The core pointer is not owned and may stay null.
    explicit CGameLight(CGameCore* core = nullptr) : m_core(core) {}
    CGameCore* GetCore() const { return m_core; }
    virtual ~CGameLight() = default;

    // Init sets only the name. Every other field keeps its default or its last set value.
    void Init(const std::wstring& name) { m_name = name; }
    const std::wstring& GetName() const { return m_name; }
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    void SetDiffuse(const qelmath::Vec4& c) { m_diffuse = c; }
    void SetAmbient(const qelmath::Vec4& c) { m_ambient = c; }
    void SetSpecular(const qelmath::Vec4& c) { m_specular = c; }
    void SetDirection(const qelmath::Vec3& d) { m_direction = d; }
    void SetPosition(const qelmath::Vec3& p) { m_position = p; }
    void SetRange(float r) { m_range = r; }
    void SetAttenuation(const qelmath::Vec3& a) { m_attenuation = a; }
    void Enable(bool on) { m_enabled = on; }
    const qelmath::Vec4& GetDiffuse() const { return m_diffuse; }
    const qelmath::Vec4& GetAmbient() const { return m_ambient; }
    const qelmath::Vec4& GetSpecular() const { return m_specular; }
    const qelmath::Vec3& GetDirection() const { return m_direction; }
    const qelmath::Vec3& GetPosition() const { return m_position; }
    float GetRange() const { return m_range; }
    const qelmath::Vec3& GetAttenuation() const { return m_attenuation; }
    bool IsEnabled() const { return m_enabled; }

private:
    CGameCore* m_core;
    std::wstring m_name;
    // Defaults: type 3, white diffuse and specular, opaque black ambient, and a direction straight
    // down -y. Attenuation (1,0,0) is constant only, and the position is whatever Vec3
    // default-constructs to.
    int m_type = 3;
    qelmath::Vec4 m_diffuse{1, 1, 1, 1}, m_ambient{0, 0, 0, 1}, m_specular{1, 1, 1, 1};
    qelmath::Vec3 m_direction{0, -1, 0}, m_position, m_attenuation{1, 0, 0};
    float m_range = 1000.0f;
    // A light is off until Enable(true).
    bool m_enabled = false;
};

} // namespace qelgame
