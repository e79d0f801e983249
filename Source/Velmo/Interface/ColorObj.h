// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 3D object of up to seven model parts: three colour parts drawn flat in
// colours of the object's own, two plain models and two shadows drawn last.
// Parts are shared between copies (a catalogue object and the card that
// previews it); the last owner destroys them.
#include <array>
#include <memory>
#include <string>

#include "ColorConvert.h"
#include "qelcore/Types.h"
#include "qelgame/BaseGeometryObject.h"

namespace qelgame { class CStaticObject3D; }

class CColorObj : public qelgame::CBaseGeometryObject {
public:
    enum EPart { kColor1, kColor2, kColor3, kModel, kModel2, kShadow, kShadow2, kPartCount };
    using PartPtr = std::shared_ptr<qelgame::CStaticObject3D>;

    // No core, no parts, ids -1, one colour field and three random colours.
    explicit CColorObj(qelgame::CGameCore* core = nullptr);
    // Reads Name, ItemID, GroupID and, with FileName, the parts named by ModelName,
    // ModelName2, ColorModelName, ColorModelName2, ShadowModelName, ShadowModelName2.
    // An optional Color ("r g b a") is the piece's own: colours 1 and 2 start in it.
    CColorObj(qelgame::CGameCore* core, const TiXmlElement* element);
    CColorObj(const CColorObj&) = default;
    CColorObj& operator=(const CColorObj&) = default;
    ~CColorObj() override;

    void SetColor(float r, float g, float b, float a) { m_colors[0] = {r, g, b, a}; }
    void SetColor2(float r, float g, float b, float a) { m_colors[1] = {r, g, b, a}; }
    void SetColor3(float r, float g, float b, float a) { m_colors[2] = {r, g, b, a}; }
    const SColorRGBA& GetColor(int index) const { return m_colors[static_cast<size_t>(index)]; }
    // Colours 1 and 2 back to the piece's own colour (white for a piece without one).
    void ResetColor();

    // Parts: owners that build an object in code set them; null clears one.
    const PartPtr& GetPart(EPart part) const { return m_parts[part]; }
    void SetPart(EPart part, PartPtr object) { m_parts[part] = std::move(object); }
    qelgame::CStaticObject3D* GetModel() const { return m_parts[kModel].get(); }
    int GetColorParts() const { return m_colorParts; }
    void SetColorParts(int count) { m_colorParts = count; }

    int GetItemID() const { return m_itemId; }
    int GetGroupID() const { return m_groupId; }

    void SetPartsPosition(const qelmath::Vec3& p);
    void SetPositionX3D(float x);
    void SetPositionZ3D(float z);
    void SetScaleX(float s) override;
    void RotateAxisY(float rad);
    void SetAlpha(float alpha) override;
    float GetAlpha() const override;
    qelmath::Vec3 GetPosition3D() const;

    virtual int LoadParts(int flags = 3);
    virtual int UnLoadParts(int flags = 3);
    using qelgame::CBaseGeometryObject::Load;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    // Drawn h higher, every part put back after: the tinted parts and the
    // models only when there is a model, the shadows always.
    int RenderRaised(float h);

    // A colour as the flat-draw colour word (ARGB bytes).
    static qelcore::DWORD_COLOR ToArgb(const SColorRGBA& c);

private:
    template <class F> void ForEachPart(F f) const
    {
        for (const PartPtr& p : m_parts)
            if (p) f(*p);
    }
    PartPtr LoadPart(const std::wstring& file, const std::wstring& name);
    float TintAlpha() const;

    std::array<PartPtr, kPartCount> m_parts;
    int m_groupId = -1;
    int m_itemId = -1;
    int m_colorParts = 1;
    std::array<SColorRGBA, 3> m_colors;
    SColorRGBA m_ownColor{1.0f, 1.0f, 1.0f, 1.0f};
};
