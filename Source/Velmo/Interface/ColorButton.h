// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour button of the body colour picker: a layout button with a flat
// swatch model drawn in the button's colour (the pressed model while held).
#include "ColorConvert.h"
#include "qelmath/Vec.h"

namespace qelgame {
class CGameCore;
class CGUIBaseObject;
class CStaticObject3D;
} // namespace qelgame

class CColorButton {
public:
    enum EKind { kBig = 0, kSmall = 1 };

    explicit CColorButton(qelgame::CGameCore* core) : m_core(core) {}
    ~CColorButton() { Release(); }
    CColorButton(const CColorButton&) = delete;
    CColorButton& operator=(const CColorButton&) = delete;

    // Drops old models and loads the two of the button's kind; a model that fails stays null.
    void Create();
    void SetKind(int kind) { m_kind = kind; }
    void SetColor(const SColorRGBA& c) { m_color = c; }
    void SetLayoutButton(qelgame::CGUIBaseObject* button) { m_button = button; }
    // Moves the layout button and both models.
    void SetPosition(const qelmath::Vec3& p);
    // Nothing without a layout button; the pressed model while it is held down.
    void Render();
    void Load(int flags);
    void UnLoad(int flags);
    void Release();

    int GetKind() const { return m_kind; }
    const SColorRGBA& GetColor() const { return m_color; }
    qelgame::CGUIBaseObject* GetLayoutButton() const { return m_button; }
    qelgame::CStaticObject3D* GetNormalModel() const { return m_normal; }
    qelgame::CStaticObject3D* GetPressedModel() const { return m_pressed; }

private:
    qelgame::CStaticObject3D* LoadModel(const wchar_t* name);

    qelgame::CGameCore* m_core;
    int m_kind = kSmall;
    SColorRGBA m_color{1.0f, 1.0f, 1.0f, 1.0f};
    qelgame::CGUIBaseObject* m_button = nullptr;   // belongs to the form
    qelgame::CStaticObject3D* m_normal = nullptr;
    qelgame::CStaticObject3D* m_pressed = nullptr;
};
