// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Root of every loadable engine object. Objects are made with new, owned
// through raw pointers and deleted through the virtual destructor.
#include <string>

class TiXmlElement;

namespace qelgame {

class CGameCore;
class CMouseCursor;

class CBaseObject {
public:
    explicit CBaseObject(CGameCore* core);
    CBaseObject(const CBaseObject&) = default;
    CBaseObject& operator=(const CBaseObject&) = default;

    // Reads the object's own settings from its element; < 0 on failure.
    virtual int LoadProperty(TiXmlElement* element, int a = 0, int b = 0);
    // Load flags: 0x1 geometry and buffers, 0x2 textures.
    virtual int Load(int flags);
    virtual int Load(TiXmlElement* element, const std::wstring& name);
    virtual int Load(TiXmlElement* element);
    virtual int Render();
    virtual int Update(float dt, CMouseCursor* cursor);
    virtual void Release(int flags = 0);
    virtual void SetVisible(int visible);
    virtual int GetVisible() const;
    virtual const std::wstring& GetName() const;
    virtual void SetName(const std::wstring& name);
    virtual int UnLoad(int flags);
    virtual void LoadTransformForMesh();
    // Stored as given (values outside 0..1 are allowed); clamped when drawing.
    virtual void SetAlpha(float alpha);
    virtual float GetAlpha() const;
    virtual void Stop(int how);
    virtual int OnEvent(int event, void* data);
    virtual ~CBaseObject();

    int IsVisible() const { return GetVisible(); }
    CGameCore* GetCore() const { return m_core; }

protected:
    CGameCore* m_core;
    std::wstring m_name;
    int m_visible = 1;
    float m_alpha = 1.0f;
};

// The alpha a draw uses: the stored one clamped to 0..1.
float DrawAlpha(float alpha);

} // namespace qelgame
